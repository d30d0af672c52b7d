/*
 * Deals tips at random from a box that is refilled from the installed table once it runs empty.
 */
#include "model/TipBase.h"

#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "model/RowQueries.h"

static const RecordType<TipBase> kRecordType("Datas.TipBase");

void TipBase::SetBases(const Rows<TipBase>& bases) {
    // Tips left from the former table must not be dealt after the new one arrives.
    tipBox.clear();
    for (const auto& row : bases) row->tip = Localization::Format(row->tip);
    DefinitionTables::tipBases = bases;
}

std::string TipBase::GetRandomTip() {
    if (tipBox.empty()) tipBox = DefinitionTables::tipBases;
    return tipBox.empty() ? "" : TakeRandom(tipBox)->tip;
}

void TipBase::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("tip", tip);
    visit("type", type);
}
