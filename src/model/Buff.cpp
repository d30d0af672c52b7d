/*
 * Names the buff record and lists its saved fields after those of the base class.
 */
#include "model/Buff.h"

#include "core/net/RecordType.h"

static const RecordType<Buff> kRecordType("Datas.Buff");

void Buff::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("type", type);
    visit("value", value);
    visit("maxValue", maxValue);
    visit("remainTime", remainTime);
}
