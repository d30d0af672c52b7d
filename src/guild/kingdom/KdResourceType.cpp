/*
 * Maps a resource kind to its localized name and help text; `None` and values outside the enum
 * fall to the "unknown" text, so a caller gets something printable in every case.
 */
#include "guild/kingdom/KdResourceType.h"

#include "core/ui/Localization.h"

// The name also follows the amount in prices, as in "300 월드코인", so it has to read well after a
// number.
std::string KdResourceTexts::GetResourceTypeName(KdResourceType type) {
    switch (type) {
        case KdResourceType::Food: return Localization::Format("식량");
        case KdResourceType::Coin: return Localization::Format("월드코인");
        case KdResourceType::Artifact: return Localization::Format("유물");
        default: return Localization::Format("알수없음");
    }
}

std::string KdResourceTexts::GetResourceTypeDescription(KdResourceType type) {
    switch (type) {
        case KdResourceType::Food:
            return Localization::Format(
                "영토 확장에 사용되는 필수 자원입니다. \n길드성, 영토, 농장에서 획득할 수 있습니다.");
        case KdResourceType::Coin:
            return Localization::Format("길드성, 농장, 광산 건설에 필요합니다.\n길드 활동으로 획득할 수 있습니다.");
        case KdResourceType::Artifact:
            return Localization::Format(
                "신비한 고대 보석입니다. 수집한 유물 수로 시즌 순위가 결정됩니다.\n길드성, 영토, 광산에서 획득할 수 있습니다.");
        default: return Localization::Format("알수없음");
    }
}
