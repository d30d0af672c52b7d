/*
 * Writes a fixed text for each weekday into the labels bound by the scene, translating each part
 * before joining them.
 */
#include "screens/meta/events/NoticeEventBuffPanel.h"

#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(NoticeEventBuffPanel);

namespace {

// One entry a weekday, from Monday; a day with two buffs has a second line.
constexpr const char* mainBuffDescriptions[] = {
    "골드획득(+300%)",      "고급장비 발견(+300%)",   "고급재료 발견(+300%)",       "골드획득(+300%)",
    "고급장비 발견(+300%)", "재료획득량 2배(12시간)", "대량 초월물약 무한(12시간)",
};
// Read with the same index as mainBuffDescriptions, so both need the same length and order; an
// empty entry means no second line.
constexpr const char* subBuffDescriptions[] = {"", "", "", "", "", "고급재료 발견(+300%)", "골드획득(+300%)"};

}  // namespace

void NoticeEventBuffPanel::Bind(Binder& bind) {
    NoticeEventContentPanel::Bind(bind);
    bind.Field("buffDescriptionTexts", buffDescriptionTexts);
}

void NoticeEventBuffPanel::ShowContent() {
    // Stops at the shorter of labels and days; surplus labels keep their text.
    for (size_t day = 0; day < buffDescriptionTexts.size() && day < std::size(mainBuffDescriptions); ++day) {
        const std::string main = Localization::Format(mainBuffDescriptions[day]);
        const char* sub = subBuffDescriptions[day];
        // `*sub` is the terminating zero for an empty text.
        buffDescriptionTexts[day]->SetText(*sub ? Localization::Format("{0}\n{1}", main, Localization::Format(sub))
                                                : main);
    }
}
