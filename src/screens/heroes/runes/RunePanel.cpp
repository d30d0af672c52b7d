/*
 * Shows the owned runes on a ladder of levels, with the unopened ones in a list of their own.
 * OnCreated wires the ladder's icons and buttons once, and Show refills them for the current
 * parent and pick list. After that, player events update single upgrade buttons or add single new
 * runes. Combining begins with a click for one step or a press for as many as possible, passes
 * through a question and ends in Player::UpgradeRune.
 */
#include "screens/heroes/runes/RunePanel.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "core/ui/NestedInstance.h"
#include "core/ui/PressedButton.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/RuneDice.h"
#include "player/Player.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(RunePanel);

namespace {

constexpr Vec2 kNewRuneSize{80, 80};
constexpr float kInformationHeight = 80;
constexpr int kSimulatedDrops = 10000;

/// The question names the rune, how many of it, and what they become.
Handle<QZMsgBox> AskToUpgrade(std::string_view question, const RuneBase& rune, int count, int steps) {
    const std::string countText = ColorExtension::ConvertColorText(std::to_string(count), rune.GetColor());
    // The next level must exist, since its base is dereferenced. OnCreated keeps this true by
    // hiding the button of a level that has none.
    const std::string product = RuneBase::GetBase(rune.level + 1)->GetColorTitle();
    // The code is copied, so the answer doesn't rely on the rune passed in.
    return AskFirst(Localization::Format(question, rune.GetColorTitle(), countText, product),
                    [code = rune.code, steps] { Player::main().UpgradeRune(code, steps); });
}

}  // namespace

void RunePanel::Bind(Binder& bind) {
    bind.Field("runeInstances", runeInstances);
    bind.Field("upgradeButtons", upgradeButtons);
    bind.Field("newRuneContent", newRuneContent);
    bind.Field("noNewRunePanel", noNewRunePanel);
    bind.Field("debugPanel", debugPanel);
    bind.Field("stgCntField", stgCntField);
    bind.Value("informationSprite", informationSprite);
    bind.Handler("TouchedDebugAddButton", &RunePanel::TouchedDebugAddButton);
    bind.Handler("TouchedDebugSimulateButton", &RunePanel::TouchedDebugSimulateButton);
}

void RunePanel::OnCreated() {
    for (const auto& instance : runeInstances) runeItems.push_back(instance->Init<RuneItem>());
    int level = 0;
    for (const auto& button : upgradeButtons) {
        // Buttons are in level order and the increment comes first, so the first button gets level
        // 1.
        const auto rune = RuneBase::GetBase(++level);
        button->SetInteractable(false);
        // The top level has nothing to combine into. If level 10 were the last one defined, the
        // tenth button would be hidden and left without listeners.
        button->SetVisible(rune && RuneBase::GetBase(level + 1));
        if (!button->IsVisible()) continue;
        button->node().GetInChildren<Text>()->SetText(FormatText("{0}→1", rune->GetUpgradeCount()));
        PressedButton& presses = *button->node().Get<PressedButton>();
        // The captured pointer keeps alive the definition that the handler receives by reference.
        ListenAlways(presses.ClickEvent, [this, rune] { TouchedUpgradeButton(*rune); });
        ListenAlways(presses.PressedEvent, [this, rune] { TouchedAllUpgradeButton(*rune); });
    }
}

void RunePanel::OnActivated() {
    Listen(Player::ChangedNewRuneEvent, &RunePanel::ChangedNewRuneEvent);
    Listen(Player::UpdatedRuneEvent, &RunePanel::UpdateUpgradeButton);
}

void RunePanel::Show(const Handle<Node>& parent, const std::optional<Rows<RuneBase>>& availableRuneBases,
                     const RuneItem::Selected& SelectedAction) {
    SingleInstanceUI::Show(parent);
    debugPanel->SetActive(GameManager::isDebug());
    for (const auto& rune : RuneBase::GetAllBases()) {
        const auto place = PlaceOf(*rune);
        if (!place) continue;
        RuneItem& item = *runeItems[*place];
        item.InitRuneBase(rune, SelectedAction);
        // InitRuneBase has just turned picking off, so this must follow it, and without a list
        // nothing can be picked. The comparison is by pointer, so the list has to hold the same
        // objects that GetAllBases returns.
        if (availableRuneBases) item.SetInteractive(std::ranges::count(*availableRuneBases, rune) > 0);
        UpdateUpgradeButton(rune->code);
    }
    UpdateAllNewRunes();
    ResourceManager::PlayUISound("OpenSubPanel");
}

// Levels start at 1 and places at 0. With ten places, level 10 gives 9, while levels 0 and 11 give
// nothing.
std::optional<size_t> RunePanel::PlaceOf(const RuneBase& runeBase) const {
    if (runeBase.level < 1 || runeBase.level > std::ssize(runeItems)) return std::nullopt;
    return runeBase.level - 1;
}

void RunePanel::UpdateUpgradeButton(const std::string& code) {
    // An unknown code gives no rune and changes nothing. For a rune that takes 5 pieces, the
    // button is locked with 4 usable ones and open with 5.
    const auto rune = RuneBase::GetBase(code);
    if (const auto place = rune ? PlaceOf(*rune) : std::nullopt) {
        upgradeButtons.at(*place)->SetInteractable(Player::main().GetUsableRuneCount(code) >= rune->GetUpgradeCount());
    }
}

void RunePanel::TouchedUpgradeButton(const RuneBase& runeBase) {
    AskToUpgrade("{0} {1}개를 합성하여 {2}을 만드시겠습니까?", runeBase, runeBase.GetUpgradeCount(), 1);
}

// The question names the full usable count, and the largest int stands for no limit on the steps.
void RunePanel::TouchedAllUpgradeButton(const RuneBase& runeBase) {
    const auto question =
        AskToUpgrade("{0} {1}개를 모두 합성하여 {2}로 만드시겠습니까?", runeBase,
                     Player::main().GetUsableRuneCount(runeBase.code), std::numeric_limits<int>::max());
    question->ShowImage(informationSprite, kInformationHeight);
    question->TintImageLikeText();
}

// Returns the icon so that the caller can move it; left alone, it keeps the order in which it was
// added.
Handle<RuneItem> RunePanel::InsertNewRune(std::shared_ptr<RuneDice> runeDice) {
    const auto item = RuneItem::Create(newRuneContent);
    item->box().SetSize(kNewRuneSize);
    item->InitRuneDice(std::move(runeDice), false);
    noNewRunePanel->SetActive(false);
    return item;
}

void RunePanel::UpdateAllNewRunes() {
    newRuneContent->DestroyChildren();
    // Each insertion hides this notice again, so it remains only when there are no new runes.
    noNewRunePanel->SetActive(true);
    for (const auto& runeDice : Player::main().newRunes) InsertNewRune(runeDice);
}

void RunePanel::ChangedNewRuneEvent(std::shared_ptr<RuneDice> runeDice, bool /*isAdded*/) {
    // The event also comes for runes that aren't in the list, which get no icon. Icons already
    // there are untouched until the next Show rebuilds them.
    if (std::ranges::count(Player::main().newRunes, runeDice) == 0) return;
    // A rune that arrives while the panel is open goes to the front.
    InsertNewRune(std::move(runeDice))->node().SetSiblingIndex(0);
}

int RunePanel::TypedStage() const {
    const std::string& typed = stgCntField->GetText();
    int stage = 0;
    // Reads the leading digits: "12a" gives 12. Empty text, text that starts with another
    // character or a number too large for int leaves 0.
    std::from_chars(typed.data(), typed.data() + typed.size(), stage);
    return stage;
}

void RunePanel::TouchedDebugAddButton() {
    Player::main().AddRune(std::make_shared<RuneDice>(TypedStage(), 1, "DEBUG"));
}

void RunePanel::TouchedDebugSimulateButton() {
    const int stage = TypedStage();
    std::map<std::string, int> drops;
    // Each die is rolled and thrown away, so the player gets nothing. A code that never drops has
    // no entry and is missing from the log.
    for (int roll = 0; roll < kSimulatedDrops; ++roll) ++drops[RuneDice(stage, 1, "DEBUG").GetRuneCode(0)];
    for (const auto& [code, count] : drops) {
        GameManager::DebugLog(FormatText("Stage {0}: {1} dropped {2} of {3}", stage, code, count, kSimulatedDrops));
    }
}
