/*
 * Draws one mission of the new-user page: its text, the count against the goal, a bar and the
 * reward slot. The text comes from matching known keys against the mission part of the row's code,
 * and the count from `NoticeEventPanel::CounterOf`. The panel reuses these rows between day tabs,
 * so `SetUI` can run again with another mission after `Hide` and must set each part anew.
 */
#include <fmt/format.h>

#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/RewardBase.h"
#include "screens/meta/events/NoticeEventListItem.h"
#include "screens/meta/events/NoticeEventNewUserPanel.h"
#include "screens/meta/events/NoticeEventPanel.h"

REGISTER_COMPONENT(NoticeEventNewUserItemList);

namespace {

struct MissionText {
    const char* key;
    const char* text;
};

// The first key that a mission's code holds chooses its text; {0} is the count to reach.
constexpr MissionText kMissionTexts[] = {
    {"x2TownReturn", "두배 보상으로 마을 귀환 {0}회"},
    {"HeroEnhance", "용사 강화 {0}회"},
    {"WeaponEnhance", "희귀 무기 강화"},
    {"ArmorEnhance", "희귀 방어구 강화"},
    {"AccessoriesEnhance", "희귀 장신구 강화"},
    {"ReturnBonus", "'영웅의 인장' 레벨업 {0}회"},
    {"MonsterGold", "'하급 골드 획득' 레벨업 {0}회"},
    {"WatchAdAsTreasureChest", "모험 보물상자로 광고 시청 {0}회"},
    {"WatchAdAsGoldCharge", "골드 충전으로 광고 시청 {0}회"},
    {"WatchAdAsTrans-Potion", "초월 물약으로 광고 시청 {0}회"},
    {"HeroGradeUp", "용사 보조효과 레벨업 {0}회"},
    {"WeaponGradeUptoRare", "희귀 무기를 승급하여 영웅 무기 획득"},
    {"ArmorGradeUptoRare", "희귀 방어구를 승급하여 영웅 방어구 획득"},
    {"AccessoriesGradeUptoRare", "희귀 장신구를 승급하여 영웅 장신구 획득"},
    {"MaterialSynthesis", "재료 합성 {0}회"},
    {"EquipmentInsertMagic", "장비 마법부여 {0}회"},
    {"RuneSynthesis", "룬 합성 {0}회"},
    {"EqupimentInsertRune", "장비 룬 세공 {0}회"},
    {"AllClear", "모든 이벤트 보상 받기"},
};

std::string MissionOf(const RewardBase& row) {
    // Takes what lies between the first two dots: for "A.HeroEnhance.B", `start` is 2 and the
    // length 13 - 2 = 11. Without a second dot the rest of the code is taken, and without any dot
    // `npos + 1` wraps to 0, so the whole code is.
    const size_t start = row.code.find('.') + 1;
    const std::string mission = row.code.substr(start, row.code.find('.', start) - start);
    for (const MissionText& entry : kMissionTexts) {
        // Keys match anywhere within the mission, so a key that is contained in another one has to
        // stand after it in the table.
        if (mission.find(entry.key) != std::string::npos) return Localization::Format(entry.text, ToInt(row.condition));
    }
    // A mission with no entry in the table shows its own name from the code.
    return mission;
}

}  // namespace

Handle<NoticeEventNewUserItemList> NoticeEventNewUserItemList::Create(const Handle<Node>& parent) {
    return Instantiate<NoticeEventNewUserItemList>("Prefabs/UI/Event/NoticeEventNewUserItemList", parent);
}

void NoticeEventNewUserItemList::Bind(Binder& bind) {
    bind.Field("questText", questText);
    bind.Field("valueText", valueText);
    bind.Field("barImg", barImg);
    bind.Field("buttonParent", buttonParent);
}

void NoticeEventNewUserItemList::SetUI(std::shared_ptr<RewardBase> row) {
    rewardBase = std::move(row);
    SetVisible(true);
    // One slot is made for the life of the row and refilled by the `SetUI` call at the end, which
    // also makes it visible again after `Hide`.
    if (!noticeEventListItem) {
        noticeEventListItem = NoticeEventListItem::Create(NoticeEventListItem::EventType::defaultEvent, rewardBase);
    }
    questText->SetText(MissionOf(*rewardBase));
    const int condition = ToInt(rewardBase->condition);
    const int counter = NoticeEventPanel::CounterOf(rewardBase->code);
    // The count shown stops at the goal: 7 of 5 reads "5/5".
    valueText->SetText(fmt::format("{}/{}", std::min(counter, condition), condition));
    // A goal of 0 or less counts as reached, which also avoids the division.
    barImg->SetFillAmount(condition <= 0 ? 1
                                         : std::min(static_cast<float>(counter) / static_cast<float>(condition), 1.f));
    noticeEventListItem->SetUI(buttonParent, rewardBase);
}

void NoticeEventNewUserItemList::Hide() {
    // A row that was never filled has no slot yet.
    if (noticeEventListItem) noticeEventListItem->Hide();
    SetVisible(false);
}
