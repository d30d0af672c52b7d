/*
 * Words a bonus resource for the player, picking each text by type, and names its fields for the
 * visitor. An oasis goes with farms and food, an ancient ruin with mines and artifacts;
 * `MonsterTower` has no text of its own and gets the "unknown" one.
 */
#include "guild/kingdom/KdResource.h"

#include "core/net/RecordType.h"
#include "core/ui/Localization.h"

static const RecordType<KdResource> kRecordType("Datas.KdResource");

// Static, so that a title can be had from a type alone, without a resource.
std::string KdResource::GetTitle(Type type) {
    switch (type) {
        case Type::Oasis: return Localization::Format("오아시스");
        case Type::AncientRuin: return Localization::Format("고대유적");
        default: return Localization::Format("알수없음");
    }
}

std::string KdResource::GetDescription() const {
    switch (type) {
        case Type::Oasis: return Localization::Format("농장을 건설하면 재배 보너스를 얻습니다");
        case Type::AncientRuin: return Localization::Format("광산을 건설하면 채광 보너스를 얻습니다");
        default: return Localization::Format("알수없음");
    }
}

std::string KdResource::GetDetailDescription() const {
    switch (type) {
        case Type::Oasis:
            return Localization::Format(
                "농장을 건설하면 재배 보너스를 얻습니다.\n왕국에 무작위로 존재하며 보너스 자원을 제공합니다.\n제공되는 자원 "
                "총량이 한정되어 있으며 소진할 경우 효과가 사라집니다.");
        case Type::AncientRuin:
            return Localization::Format(
                "광산을 건설하면 채광 보너스를 얻습니다.\n왕국에 무작위로 존재하며 보너스 자원을 제공합니다.\n제공되는 자원 "
                "총량이 한정되어 있으며 소진할 경우 효과가 사라집니다.");
        default: return Localization::Format("알수없음");
    }
}

void KdResource::Fields(FieldVisitor& visit) {
    // The base's fields go first; a field not named here would never reach the visitor.
    KdObject::Fields(visit);
    visit("type", type);
    visit("bonus", bonus);
    visit("remain", remain);
    visit("total", total);
    visit("status", status);
}
