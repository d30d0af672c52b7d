/*
 * Stores the id with the record, after the base fields.
 */
#include "model/Unit.h"

#include "core/net/RecordType.h"

static const RecordType<Unit> kRecordType("Datas.Unit");

void Unit::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
}
