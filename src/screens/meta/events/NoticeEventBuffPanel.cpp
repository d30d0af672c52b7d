#include "screens/meta/events/NoticeEventBuffPanel.h"

#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(NoticeEventBuffPanel);

namespace {

struct DayBuff {
    const char* main;
    /// Empty for a day with one buff.
    const char* sub;
};

constexpr DayBuff kDayBuffs[] = {
    {"골드획득(+300%)", ""},
    {"고급장비 발견(+300%)", ""},
    {"고급재료 발견(+300%)", ""},
    {"골드획득(+300%)", ""},
    {"고급장비 발견(+300%)", ""},
    {"재료획득량 2배(12시간)", "고급재료 발견(+300%)"},
    {"대량 초월물약 무한(12시간)", "골드획득(+300%)"},
};

}  // namespace

void NoticeEventBuffPanel::Bind(Binder& bind) {
    NoticeEventContentPanel::Bind(bind);
    bind.Field("buffDescriptionTexts", buffDescriptionTexts);
}

void NoticeEventBuffPanel::ShowContent() {
    for (size_t day = 0; day < buffDescriptionTexts.size() && day < std::size(kDayBuffs); ++day) {
        const DayBuff& buff = kDayBuffs[day];
        const std::string main = Localization::Format(buff.main);
        buffDescriptionTexts[day]->SetText(
            *buff.sub ? Localization::Format("{0}\n{1}", main, Localization::Format(buff.sub)) : main);
    }
}
