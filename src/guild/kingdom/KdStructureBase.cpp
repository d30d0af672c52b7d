/*
 * Keeps the table of structure kinds and words their names, prices and help. `SetBases` has to
 * fill the shared map before `GetBase` can find a row; until then a lookup logs an error and
 * returns null, which callers must expect. The static texts need only a type, while the price
 * title and the detailed help read the numbers of their own row.
 */
#include "guild/kingdom/KdStructureBase.h"

#include "core/framework/NumberFormat.h"

#include "core/net/RecordKey.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "engine/base/Log.h"

static const RecordType<KdStructureBase> kRecordType("Datas.KdStructureBase");

void KdStructureBase::SetBases(const std::vector<std::shared_ptr<KdStructureBase>>& bases) {
    // Cleared first, so that a type absent from the new list does not live on from the old one.
    // Whoever still holds an old row keeps it alive through the shared pointer. The new rows must
    // not be null, as their type is read at once.
    kdStructureBase.clear();
    for (const auto& row : bases) kdStructureBase.insert_or_assign(row->type, row);
}

std::shared_ptr<KdStructureBase> KdStructureBase::GetBase(Type type) {
    // `find` leaves the map alone on a miss, where `operator[]` would insert a null row for the
    // type.
    const auto found = kdStructureBase.find(type);
    if (found != kdStructureBase.end()) return found->second;
    Log::Error("Not Found Code(" + EnumName(type) + ")");
    return nullptr;
}

std::string KdStructureBase::GetTypeName(Type type) {
    switch (type) {
        case Type::Territory: return Localization::Format("영토");
        case Type::Castle: return Localization::Format("길드성");
        case Type::Farm: return Localization::Format("농장");
        case Type::Mine: return Localization::Format("광산");
        case Type::WatchT: return Localization::Format("감시탑");
    }
    // Reached only by a value outside the enum. Having no `default` above lets a compiler warn
    // when a new type is not handled.
    return Localization::Format("알수없음");
}

std::string KdStructureBase::GetTypeDescription(Type type) {
    switch (type) {
        case Type::Territory:
            return Localization::Format("길드성의 자원 생산량을 증가시키고 추가 시설을 건설할 수 있습니다");
        case Type::Castle: return Localization::Format("영토를 개척하고 자원을 수집합니다");
        case Type::Farm: return Localization::Format("영토와 보너스 자원에서 식량을 재배할 수 있습니다");
        case Type::Mine: return Localization::Format("영토와 보너스 자원에서 유물을 채굴할 수 있습니다");
        case Type::WatchT: return Localization::Format("주변 3칸의 시야를 제공합니다");
    }
    return Localization::Format("알수없음");
}

std::string KdStructureBase::GetPriceTitle() const {
    return FormatNumber(buildPrice) + " " + KdResourceTexts::GetResourceTypeName(priceType);
}

std::string KdStructureBase::GetTypeDetailDescription() const {
    std::string head;
    // Integer division gives whole minutes: 3600 seconds read "60" and 90 read "1".
    std::string turn = std::to_string(workTime / 60);
    std::string price = GetPriceTitle();
    switch (type) {
        case Type::Territory:
            head = Localization::Format(
                "길드성의 자원 생산량을 증가시키고 추가 시설을 건설할 수 있습니다.\n주위 맞닿은 지역에 길드성이나 영토가 "
                "있어야 합니다.\n길드성까지의 거리와 주변 영토의 개수에 따라 건설비용이 변동됩니다.");
            // A territory shows no turn, and its price depends on where it is built, so only the
            // resource is named and no amount.
            turn = "-";
            price = KdResourceTexts::GetResourceTypeName(priceType);
            break;
        case Type::Castle:
            head = Localization::Format(
                "영토를 개척하고 자원을 수집합니다.\n턴마다 모든 영토에 포함된 식량과 유물을 획득합니다. (보너스 자원 제외)");
            break;
        case Type::Farm:
            head = Localization::Format(
                "{0}명의 길드원이 재배를 할 수 있습니다.\n턴마다 영토와 보너스 자원에서 식량을 획득합니다.", workMax);
            break;
        case Type::Mine:
            head = Localization::Format(
                "{0}명의 길드원이 채광을 할 수 있습니다.\n턴마다 영토와 보너스 자원에서 유물을 획득합니다.", workMax);
            break;
        case Type::WatchT: head = Localization::Format("주변 3칸의 시야를 제공합니다"); break;
        // Leaves at once, without the line of figures that the known types get.
        default: return Localization::Format("알수없음");
    }
    return head + "\n" +
           Localization::Format("- 턴 : {0}분\n- 건설비용 : {1}\n- 건설시간 : {2}분\n- 건설 참여제한 : {3}명", turn,
                                price, buildTime / 60, buildMax);
}

void KdStructureBase::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("type", type);
    visit("workTime", workTime);
    visit("buildTime", buildTime);
    visit("buildPrice", buildPrice);
    visit("priceType", priceType);
    visit("workMax", workMax);
    visit("buildMax", buildMax);
}

std::string KdStructureBase::GenerateKey() const {
    // Takes the same seven fields as `Fields`; a field added to only one of the two would put the
    // key and the record out of step.
    return RecordKey::Of(type, workTime, buildTime, buildPrice, priceType, workMax, buildMax);
}
