/*
 * Keeps the given names in two tables, one for each gender, and picks from them. `SetBases` has to
 * fill the tables before either lookup can find a row.
 */
#include "model/NameBase.h"

#include <algorithm>

#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "model/RowQueries.h"

namespace {

const RecordType<NameBase> kRecordType("Datas.NameBase");

DefinitionTables::Table<NameBase, int>& NamesOf(CreatureBase::Gender gender) {
    return gender == CreatureBase::Gender::M ? DefinitionTables::mailNameBases : DefinitionTables::femaleNameBases;
}

}  // namespace

void NameBase::SetBases(const Rows<NameBase>& bases) {
    for (const auto& row : bases) {
        // The localized name replaces the original in the shared row, so whoever else holds that
        // row sees the change.
        row->name = Localization::Format(row->name);
        NamesOf(row->gen)[row->code] = row;
    }
}

std::shared_ptr<NameBase> NameBase::GetBase(int code) {
    // The female row is the fallback, so a code present in both tables gives the male one.
    auto row = ValueOr(DefinitionTables::mailNameBases, code, ValueOr(DefinitionTables::femaleNameBases, code));
    if (!row) Log::Error("Not Found code(" + std::to_string(code) + ")");
    return row;
}

std::shared_ptr<NameBase> NameBase::GetBase(CreatureBase::Gender gender, const std::vector<int>& outCodes) {
    const auto isFree = [&](const NameBase& row) { return std::ranges::count(outCodes, row.code) == 0; };
    // Filtering before the draw gives a free name in one try, however many are taken.
    auto row = PickRandom(RowsWhere(NamesOf(gender), isFree));
    if (!row) Log::Warning("Not Found name");
    return row;
}

void NameBase::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("code", code);
    visit("gen", gen);
    visit("name", name);
}
