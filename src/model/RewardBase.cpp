/*
 * Installs reward rows by code in a shared table and finds them by exact code or by part of one.
 * The type and values are only stored here, not interpreted.
 */
#include "model/RewardBase.h"

#include "core/net/RecordType.h"
#include "model/RowQueries.h"

static const RecordType<RewardBase> kRecordType("Datas.RewardBase");

void RewardBase::SetBases(const Rows<RewardBase>& bases) {
    // Of two rows with one code, the later wins.
    for (const auto& row : bases) DefinitionTables::rewardBases[row->code] = row;
}

std::shared_ptr<RewardBase> RewardBase::GetBase(const std::string& code) {
    return FindRow(DefinitionTables::rewardBases, code);
}

Rows<RewardBase> RewardBase::GetSearchBases(std::string_view searchCode) {
    // An empty search text matches every row, and no match gives an empty list without logging.
    return RowsWhere(DefinitionTables::rewardBases,
                     [&](const RewardBase& row) { return row.code.find(searchCode) != std::string::npos; });
}

void RewardBase::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("code", code);
    visit("condition", condition);
    visit("rewardType", rewardType);
    visit("rewardValue", rewardValue);
    visit("subValue", subValue);
}

std::string RewardBase::GenerateKey() const {
    return RecordKey::Of(code, condition, rewardType, rewardValue, subValue);
}
