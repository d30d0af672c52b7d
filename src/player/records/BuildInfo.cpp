/*
 * Ties the build's description to the record name "Datas.BuildInfo" and lists its fields, version
 * and platform included, after the base ones.
 */
#include "player/records/BuildInfo.h"

#include "core/net/RecordType.h"

static const RecordType<BuildInfo> kRecordType("Datas.BuildInfo");

void BuildInfo::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("versionName", versionName);
    visit("versionCode", versionCode);
    visit("packageName", packageName);
    visit("productName", productName);
    visit("isPaid", isPaid);
    visit("lastUpdateTime", lastUpdateTime);
    visit("platform", platform);
}
