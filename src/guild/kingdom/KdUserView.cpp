/*
 * Draws the marker of the units that share a cell, with everything shown derived from the list
 * `users`. Init stores the list, hands its first unit to the base class and restarts two endless
 * tasks. UpdateUI then picks one of three looks: units of several guilds, several units of one
 * guild, or a single unit with its work and direction. Between updates one task moves the progress
 * bar and the other blinks the attack image, both reading `users` afresh at every step.
 */
#include "guild/kingdom/KdUserView.h"

#include <algorithm>

#include "core/app/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(KdUserView);

namespace {

constexpr float kBlinkSeconds = 0.3f;

}  // namespace

// The steps are uneven, so the angles come from a table: 3 gives -90, a quarter turn clockwise,
// and 5 gives 180. Index 0 only fills the place before the first direction, and a number outside 1
// to 8 gives 0.
float KdUserView::ArrowAngle(int direction) {
    static constexpr float kAngles[] = {0, -60, -90, -120, 180, 120, 90, 60, 0};
    return direction >= 1 && direction <= 8 ? kAngles[direction] : 0;
}

void KdUserView::Bind(Binder& bind) {
    KdObjectView::Bind(bind);
    bind.Field("flagImage", flagImage);
    bind.Field("markImage", markImage);
    // This label and `workTimeText` may be missing from a layout, so each use tests them first.
    // The other fields are used untested.
    bind.OptionalField("nameText", nameText);
    bind.Field("progressGroup", progressGroup);
    bind.Field("workProgressImage", workProgressImage);
    bind.Field("workImage", workImage);
    bind.Field("fatigueImage", fatigueImage);
    bind.Field("pathImage", pathImage);
    bind.Field("attackerImage", attackerImage);
    bind.OptionalField("workTimeText", workTimeText);
}

void KdUserView::Init(std::shared_ptr<KdObject> object) {
    const auto unit = std::dynamic_pointer_cast<KdUser>(object);
    Init(std::vector<std::shared_ptr<KdUser>>{unit});
}

void KdUserView::Init(std::vector<std::shared_ptr<KdUser>> units) {
    users = std::move(units);
    KdObjectView::Init(users.empty() ? nullptr : users.front());
    // The tasks never end by themselves. Without this, a second Init would leave two blinking
    // tasks working against each other on the same image.
    StopAllTasks();
    StartTask(RefreshProgress());
    StartTask(BlinkWhileAttacked());
}

void KdUserView::UpdateUI() {
    if (users.empty()) return;
    const KdUser& first = *users.front();
    // Comparing neighbours is enough, without sorting: if no pair differs, all guilds are equal.
    // Guilds 5, 5, 7 differ at the second pair.
    const bool isMixed = std::adjacent_find(users.begin(), users.end(), [](const auto& a, const auto& b) {
                             return a->guildId != b->guildId;
                         }) != users.end();
    if (nameText) {
        // Names are what players typed: never read as markup.
        nameText->SetLiteral(true);
        // One chaotic unit colours the label for the whole cell, even where it shows a number.
        const bool isChaotic = std::ranges::any_of(users, [](const auto& unit) { return unit->IsChaotic(); });
        nameText->SetColor(isChaotic ? kChaoticColor : kNameColor);
    }
    // Hidden before the early returns below, since only a single moving unit turns it on again. A
    // view that is updated anew would otherwise keep an old arrow.
    pathImage->node().SetActive(false);
    if (isMixed) {
        progressGroup->SetActive(false);
        fatigueImage->node().SetActive(false);
        flagImage->SetSprite(ResourceManager::kingdomUI.GetSprite("UserFlagDouble"));
        flagImage->SetColor(Color::White());
        SetObjectColor(Color::White());
        markImage->node().SetActive(false);
        if (nameText) nameText->SetText(std::to_string(users.size()));
        return;
    }
    const Color flag = first.GetFlagColor();
    flagImage->SetSprite(ResourceManager::kingdomUI.GetSprite("UserFlag"));
    flagImage->SetColor(flag);
    SetObjectColor(flag);
    markImage->node().SetActive(true);
    markImage->SetSprite(ResourceManager::guildMarks.FindSprite(first.markCode));
    // One guild from here on, so flag and mark are already right; fatigue and progress belong to
    // single units and give way to the count, such as "3".
    if (users.size() > 1) {
        fatigueImage->node().SetActive(false);
        progressGroup->SetActive(false);
        if (nameText) nameText->SetText(std::to_string(users.size()));
        return;
    }
    // Shown from 70 upwards, so 69 hides it; the colour then tells tired from worn out.
    fatigueImage->node().SetActive(first.fatigue >= kTiredFatigue);
    fatigueImage->SetColor(first.IsWornOut() ? kChaoticColor : Color::White());
    if (first.status != KdUser::Status::Idle) {
        progressGroup->SetActive(true);
        workProgressImage->SetFillAmount(first.GetProgress());
        workProgressImage->SetColor(kProgressColor);
        workImage->SetSprite(ResourceManager::kingdomUI.FindSprite(first.GetResourceIconSprite()));
        if (workTimeText) workTimeText->SetText(first.GetTimeText());
    } else {
        progressGroup->SetActive(false);
    }
    if (first.status == KdUser::Status::Move) {
        const int direction = KdUser::GetDirection(first.GetVector(), first.GetFirstPathVector());
        // Without a direction above 0 the arrow stays hidden, as set at the top.
        if (direction > 0) {
            pathImage->node().SetActive(true);
            pathImage->node().SetLocalRotation(ArrowAngle(direction));
        }
    }
    if (nameText) nameText->SetText(first.name);
}

void KdUserView::ForeseeLabels(const std::vector<std::shared_ptr<KdUser>>& units) const {
    if (nameText) {
        // The digits cover the count that replaces the name when several units share a cell.
        nameText->Foresee("0123456789");
        for (const auto& unit : units) nameText->Foresee(unit->name);
    }
    if (workTimeText) workTimeText->Foresee(KdObject::TimeTextCharacters());
}

Task KdUserView::RefreshProgress() {
    while (true) {
        co_await Seconds{1};
        // The group is active only for a single busy unit, so the first unit is the one on show.
        // Icon and time text change in UpdateUI alone.
        if (progressGroup->IsActiveSelf() && !users.empty()) {
            workProgressImage->SetFillAmount(users.front()->GetProgress());
        }
    }
}

Task KdUserView::BlinkWhileAttacked() {
    // An earlier task may have been stopped while the image was lit.
    attackerImage->SetColor(Color::Clear());
    bool isLit = false;
    while (true) {
        co_await Seconds{kBlinkSeconds};
        const bool isAttacked = std::ranges::any_of(users, [](const auto& unit) { return unit->attacker > 0; });
        // Under attack this flips at every step: 0.3 seconds lit, 0.3 dark. Once no unit has an
        // attacker it turns false, so the image goes dark at the next step.
        isLit = isAttacked && !isLit;
        attackerImage->SetColor(isLit ? kAttackedColor : Color::Clear());
    }
}
