/*
 * Checks the hero detail panel, the skill choice it leads to and the panel for naming a hero. Most
 * cases give a hero, open the shared CreatureDetailPanel on it, then touch its buttons and compare
 * levels, balances or the controls left active. Which controls appear depends on where the hero
 * is, on the installed guild link and on the running stage, so the first test changes these one
 * after another.
 */
#include "battle/hud/BuyButton.h"
#include "core/ui/UIOver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "model/UpgradeBase.h"
#include "player/GuildLink.h"
#include "screens/heroes/equipment/EnchantConfirmPanel.h"
#include "screens/heroes/heroes/CreatureDetailPanel.h"
#include "screens/heroes/heroes/HeroNameInputPanel.h"
#include "support/battle/SideStages.h"
#include "support/screens/ScreenFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the guild and reports the player as being in their own castle with the tile panel
// open, which makes heroes lent to the kingdom reachable.
class InCastle : public GuildLink {
public:
    bool IsKingdomTilePanelOpen() const override { return true; }
    bool IsInMyCastle() const override { return true; }
};

class HeroDetails : public ScreenFixture {
protected:
    static Node& OpenDetails(const std::shared_ptr<Creature>& hero) {
        CreatureDetailPanel::Instance()->Show(UIOver::Instance()->popupContainer, hero);
        return CreatureDetailPanel::Instance()->node();
    }
    static std::vector<std::string> ControlsFor(const std::shared_ptr<Creature>& hero) {
        const Node& panel = OpenDetails(hero);
        std::vector<std::string> names{"levelUpButton", "gradeUpButton", "moveButton", "sellButton"};
        // Inactive buttons stay in the tree, so they are found and then dropped here. The order of
        // the result is that of the list above, not that of the screen.
        std::erase_if(names, [&](const std::string& name) { return !panel.Find(name)->IsActive(); });
        return names;
    }

    /// A hero with every passive there is but that many, whose first one the player asks and agrees to change.
    void ChangeSkillOfHeroLacking(int count) {
        const auto hero = GiveHero("Knight");
        hero->AddRandomPassiveSkill(100);
        // Dropping skills from the end leaves exactly that many to offer: 0 leaves no alternative,
        // 1 leaves a single one. The count must not exceed the number of skills, or the unsigned
        // size would wrap round.
        hero->passiveSkillCodes.resize(hero->passiveSkillCodes.size() - count);
        OpenDetails(hero).Find("PassiveSkill1")->GetInChildren<BuyButton>()->OnTouched();
        Confirm();
        RunSeconds(1);
    }
};

TEST_F(HeroDetails, AHeroCanBeChangedOnlyWhereItIsAtHand) {
    const auto marching = player().heroes[0];
    const auto lent = GiveHero("Bard");
    player().MoveHero(lent, Creature::Type::Kingdom);
    EXPECT_THAT(ControlsFor(marching), ElementsAre("levelUpButton", "gradeUpButton", "moveButton"));
    EXPECT_THAT(ControlsFor(player().heroesInStore[0]), IsEmpty());
    EXPECT_THAT(ControlsFor(lent), IsEmpty());
    {
        // The link lasts for this block only. If it were still installed for the last check, the
        // marching hero would show no controls for that reason and the stage would prove nothing.
        const GuildLink::Installed<InCastle> guild;
        EXPECT_THAT(ControlsFor(lent), ElementsAre("levelUpButton", "gradeUpButton"));
        EXPECT_THAT(ControlsFor(marching), IsEmpty());
    }
    field().StartStage(MakeSideStage(Stage::StageType::WeekDungeon));
    EXPECT_THAT(ControlsFor(marching), IsEmpty());
}

TEST_F(HeroDetails, TranscendingIsOfferedAtTheCapAndLiftsIt) {
    // Large enough stocks that a level which does not rise can only mean the cap.
    player().AddJewel(1e12, Jewel::Type::HeroScroll, "", "");
    player().AddJewel(1e6, Jewel::Type::HeroBook, "", "");
    const int cap = static_cast<int>(UpgradeBase::Require("HeroLevelUp")->maxLevel);
    const auto hero = GiveHero("Knight", Creature::kMaxGrade, cap - 1);
    const Node& panel = OpenDetails(hero);
    const auto levelUp = panel.Find("levelUpButton")->Get<BuyButton>();
    const auto transcend = panel.Find("gradeUpButton")->Get<BuyButton>();
    EXPECT_FALSE(transcend->IsActive());
    // Two touches from one level below the cap: the first reaches it and the second must do
    // nothing.
    levelUp->OnTouched();
    levelUp->OnTouched();
    EXPECT_EQ(hero->level, cap);
    ASSERT_TRUE(transcend->IsActive());

    transcend->OnTouched();
    Confirm();
    levelUp->OnTouched();
    EXPECT_EQ(hero->level, cap + 1);
    EXPECT_FALSE(transcend->IsActive());
}

TEST_F(HeroDetails, ASkillChangeOffersOnlyWhatExistsAndIsFreeWithoutAnOffer) {
    player().AddJewel(1000, Jewel::Type::Diamond, "", "");
    // Read after the gift, so that later comparisons see only what the change costs.
    const double diamonds = player().diamond;
    ChangeSkillOfHeroLacking(0);
    // The player agreed to the change, yet nothing is charged, as there was no other skill to
    // offer.
    EXPECT_EQ(player().diamond, diamonds);
    EXPECT_THAT(Scene::Get().FindAll<EnchantConfirmPanel>(), IsEmpty());

    ChangeSkillOfHeroLacking(1);
    EXPECT_LT(player().diamond, diamonds);
    const auto choices = Scene::Get().FindAll<EnchantConfirmPanel>().at(0)->node().GetAllInChildren<Toggle>();
    // The panel holds more toggles than it offers, so only the active ones count: one for the
    // single missing skill.
    EXPECT_EQ(std::ranges::count_if(choices, [](const auto& choice) { return choice->IsActive(); }), 1);
}

TEST_F(HeroDetails, NamesAreThreeToTwelveWideAndNotOnlyDigits) {
    const auto panel = HeroNameInputPanel::Show([](const std::string&) {});
    // A Hangul syllable is two wide and a Latin letter or digit one. Six syllables make 12 and
    // pass, seven make 14 and fail; "ab" is 2 and "ab1" is 3.
    const std::pair<const char*, bool> cases[] = {
        {"ab", false},  {"ab1", true},  {"가나다라마바", true}, {"가나다라마바사", false},
        {"123", false}, {"a b", false}, {"<size=9>", false}};
    for (const auto& [name, isValid] : cases) {
        panel->node().GetInChildren<InputField>()->SetText(name);
        std::string help;
        EXPECT_EQ(panel->CheckInputText(help), isValid) << name << ": " << help;
    }
}

}  // namespace
