/*
 * Runs a hero's row in the party picker: picks the caption and colours of its button, and adds the
 * hero to the edited entry or takes it out. A touch changes the entry's hero list or shows why it
 * can't, and the row is then refreshed, so membership is read back from that list and not kept in
 * the row. Heroes are matched by id, because a row may hold a copy of the hero that the entry
 * lists.
 */
#include "battle/field/BattleField.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/records/Rank.h"
#include "screens/heroes/heroes/HeroListItem.h"
#include "screens/heroes/heroes/HeroLooks.h"

namespace {

constexpr Color kBenchedTint{1, 1, 1, 0.6f};
constexpr Color kLeaveButtonTint = Color::FromBytes(255, 120, 120);

}  // namespace

const RankInfo& HeroListItem::season() const {
    return *DataManager::Instance()->rankInfos.at(selectionRank->type);
}

void HeroListItem::UpdateSelection() {
    TintBackground(kBenchedTint);
    const bool isKingdomEntry = selectionRank->type == RankInfo::Type::Kingdom;
    if (isKingdomEntry) {
        // The two sides exclude each other: the kingdom can't take a hero on the expedition, and
        // the other entries can't take one that serves the kingdom.
        if (creature->type == Creature::Type::Battle || BattleField::Instance()->IsInField(*creature)) {
            return ShowSelectionCaption(Localization::Format("원정중"), false);
        }
    } else if (creature->type == Creature::Type::Kingdom) {
        return ShowSelectionCaption(Localization::Format("왕국"), false);
    } else if (!season().CanHero(*selectionRank, *creature)) {
        return ShowSelectionCaption(Localization::Format("입장 제한"), false);
    }
    if (!selectionRank->GetHeroById(creature->id)) return ShowSelectionCaption(Localization::Format("출전"), true);

    ShowSelectionCaption(Localization::Format("출전 취소"), true);
    // Must follow ShowSelectionCaption, which resets the button to white so that a hero who has
    // just left loses this tint.
    selectionButton->node().Get<Image>()->SetColor(kLeaveButtonTint);
    TintBackground(kAwayHeroTint);
    detailButton->SetVisible(isKingdomEntry);
}

void HeroListItem::ShowSelectionCaption(const std::string& caption, bool isSelectable) {
    selectionText->SetText(caption);
    selectionButton->SetInteractable(isSelectable);
    selectionButton->node().Get<Image>()->SetColor(Color::White());
}

void HeroListItem::TouchedSelectionButton() {
    if (selectionRank->GetHeroById(creature->id)) {
        LeaveEntry();
    } else {
        JoinEntry();
    }
    UpdateUI();
}

void HeroListItem::LeaveEntry() {
    const bool isKingdomEntry = selectionRank->type == RankInfo::Type::Kingdom;
    // A kingdom entry may be emptied, but another entry with one hero left keeps it.
    if (!isKingdomEntry && selectionRank->heroList.size() <= 1) {
        QZMsgBox::Show(Localization::Format("최소 1명 이상 출전해야 합니다"));
        return;
    }
    // Erasing compares pointers, so the entry's own object is looked up by id first; the row's may
    // be a different copy.
    std::erase(selectionRank->heroList, selectionRank->GetHeroById(creature->id));
    // Other entries are rebuilt by whoever opened the picker, when it closes.
    if (isKingdomEntry) selectionRank->VerifyAndRebuidPlayerRank();
}

void HeroListItem::JoinEntry() {
    const int heroMax = season().heroMax;
    // A limit of zero or less means no limit. With a limit of 5, the fifth hero still joins (4 in
    // the list) and a sixth is refused.
    if (!season().CanHero(*selectionRank, *creature)) {
        QZMsgBox::Show(Localization::Format("출전이 제한된 용사입니다"));
    } else if (heroMax > 0 && std::ssize(selectionRank->heroList) >= heroMax) {
        QZMsgBox::Show(Localization::Format("최대 {0}명까지 출전할 수 있습니다", heroMax));
    } else {
        selectionRank->heroList.push_back(creature);
        selectionRank->VerifyAndRebuidPlayerRank();
    }
}
