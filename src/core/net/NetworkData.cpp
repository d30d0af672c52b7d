/*
 * Registers the reply envelope as a record type and lists its saved members after the base's.
 */
#include "core/net/NetworkData.h"

#include "core/net/RecordType.h"

static const RecordType<NetworkData> kRecordType("NetworkData");

void NetworkData::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("errorMessage", errorMessage);
    visit("errorCode", errorCode);
    visit("now", now);
    visit("items", items);
}
