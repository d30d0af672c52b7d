/*
 * Colors a treasure's title through the overridable `GetTitle` and `GetColor`, and saves the count
 * and source that treasures share.
 */
#include "model/Treasure.h"

#include "core/framework/ColorExtension.h"
#include "core/net/RecordType.h"

static const RecordType<Treasure> kRecordType("Datas.Treasure");

std::string Treasure::GetColorTitle() const {
    return ColorExtension::ConvertColorText(GetTitle(), GetColor());
}

void Treasure::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("count", count);
    visit("log", log);
}
