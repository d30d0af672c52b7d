/*
 * Works in two modes, told apart by whether runeDice is set: a definition with its owned count, or
 * a single rolled rune. A touch starts a short timer for the tooltip, and its release may open a
 * face-down rune or hand a definition to the action. Changes to the player's runes arrive through
 * UpdatedRuneEvent and end in UpdateUI, which reads the count afresh.
 */
#include "screens/heroes/runes/RuneItem.h"

#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "model/RuneDice.h"
#include "player/Player.h"

REGISTER_COMPONENT(RuneItem);

namespace {

constexpr float kUnpickableAlpha = 0.3f;
constexpr float kTooltipSeconds = 0.07f;
constexpr double kLongestTapSeconds = 0.2;
constexpr float kTapSlack = 20;
constexpr int kTouchesPerDebugRune = 10;

}  // namespace

Handle<RuneItem> RuneItem::Create(const Handle<Node>& parent) {
    return Instantiate<RuneItem>("Prefabs/UI/RuneItem", parent);
}

void RuneItem::Bind(Binder& bind) {
    bind.Field("runeImage", runeImage);
    bind.Field("countText", countText);
    bind.Field("animator", animator);
    bind.Field("alphaGroup", alphaGroup);
    bind.Handler("OnPointerDown", &RuneItem::OnPointerDown);
    bind.Handler("OnPointerUp", &RuneItem::OnPointerUp);
}

void RuneItem::OnActivated() {
    Listen(Player::UpdatedRuneEvent, &RuneItem::UpdatedRuneEvent);
}

void RuneItem::InitRuneBase(std::shared_ptr<RuneBase> rune, Selected action) {
    runeBase = std::move(rune);
    SelectedAction = std::move(action);
    ResetLook();
    UpdateUI();
}

void RuneItem::InitRuneDice(std::shared_ptr<RuneDice> dice, bool addAnimation) {
    runeDice = std::move(dice);
    runeBase = runeDice->runeBase();
    ResetLook();
    if (addAnimation) animator->SetTrigger("Add");
    countText->SetVisible(false);
    UpdateUI();
}

// Icons are reused, and a trigger not yet consumed would play on the next rune. This also turns
// interactivity off, so SetInteractive has to come after either Init method.
void RuneItem::ResetLook() {
    isInteractive = false;
    alphaGroup->alpha = 1;
    animator->SetBool("Active", false);
    animator->ResetTrigger("Open");
    animator->ResetTrigger("Add");
}

// A rune that can't be picked is dimmed to 0.3, but its tooltip still works.
void RuneItem::SetInteractive(bool interactive) {
    isInteractive = interactive;
    alphaGroup->alpha = interactive ? 1 : kUnpickableAlpha;
    animator->SetBool("Active", interactive);
}

int RuneItem::GetRuneCount() const {
    return runeBase ? Player::main().GetUsableRuneCount(runeBase->code) : 0;
}

bool RuneItem::IsFaceDown() const {
    return runeDice && !runeDice->isOpen;
}

void RuneItem::OpenRune() {
    // Definitions and runes already open end here, so opening all slots at once does nothing to
    // those tapped before.
    if (!IsFaceDown()) return;
    animator->SetTrigger("Open");
    Player::main().OpenRune(runeDice);
}

void RuneItem::UpdatedRuneEvent(const std::string& code) {
    if (!runeBase || runeBase->code != code) return;
    // A definition plays this when its count changes. A rolled rune plays it in OpenRune instead,
    // and must not react here to another rune with the same code.
    if (!runeDice) animator->SetTrigger("Open");
    UpdateUI();
}

void RuneItem::UpdateUI() {
    const int count = GetRuneCount();
    countText->SetText(count > 0 ? std::to_string(count) : "");
    // A definition of which none is owned shows no picture, while a rolled rune shows regardless
    // of the count.
    runeImage->SetVisible(runeBase && (runeDice || count > 0));
    if (!runeBase) return;
    countText->SetColor(runeBase->GetColor());
    runeImage->SetSprite(runeDice ? runeDice->GetIconSprite() : ResourceManager::runes.GetSprite(runeBase->code));
}

void RuneItem::OnPointerDown() {
    isTouchDown = true;
    touchStartTime = Time::RealNow();
    touchPosition = Input::Get().PointerPosition();
    // The delay is shorter than the longest tap: a touch released after 0.1 seconds has shown the
    // tooltip and still counts as a quick tap.
    pendingTooltip = After(kTooltipSeconds, [this] { ShowTooltip(); });
}

void RuneItem::OnPointerUp() {
    // Ignores a release without a press, including one whose press was cancelled by deactivation.
    if (!std::exchange(isTouchDown, false)) return;
    pendingTooltip.Stop();
    // Opening depends on the pointer having stayed within the slack, not on time; picking below
    // depends on time, not on movement.
    if (HasPointerStayed()) OpenRune();
    if (GameManager::isDebug()) CountDebugTouch();

    const bool isQuick = Time::RealNow() - touchStartTime < kLongestTapSeconds;
    if (isQuick && isInteractive && !runeDice && SelectedAction && GetRuneCount() > 0) SelectedAction(runeBase);
}

bool RuneItem::HasPointerStayed() const {
    return Distance(Input::Get().PointerPosition(), touchPosition) < kTapSlack;
}

void RuneItem::ShowTooltip() {
    // A tooltip on a face-down rune would give away what it is.
    if (!runeBase || IsFaceDown() || !HasPointerStayed()) return;
    SimpleInfoPopup::Instance()->Show(node().Position(), runeImage->GetSprite(), runeBase->GetTitle(),
                                      runeBase->GetDescription(), runeBase->GetColor());
}

void RuneItem::CountDebugTouch() {
    // Without a rune the counter stands still; otherwise each tenth release adds a rune of this
    // level and starts the count over.
    if (!runeBase || ++touches < kTouchesPerDebugRune) return;
    touches = 0;
    Player::main().AddRune(std::make_shared<RuneDice>(runeBase->level, runeBase->level, 1, "DEBUG"));
}
