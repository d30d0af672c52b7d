/*
 * Checks what units look like on the field: their sprites, tints, layering and the objects that go
 * with them, such as pets and breath effects. Figures are placed with their AI stopped or through
 * Place, and their parts are looked up by node name. Several expectations follow a change with no
 * frame in between, which means the change has to take effect at once. Handles are kept across
 * such changes because they test false once their object is gone.
 */
#include "battle/units/FollowPet.h"
#include "battle/units/HeroSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/battle/ArenaFixture.h"

namespace {

class Figures : public ArenaFixture {
protected:
    // The part must exist under the figure, since the lookup is used without a check.
    static SpriteRenderer& Part(const Component& figure, std::string_view name) {
        return *figure.node().Find(name)->Get<SpriteRenderer>();
    }
    static Handle<HeroSprite> PlaceHero(const std::shared_ptr<Creature>& hero) {
        const Fighter unit = field().PlaceCreature(hero, {3, 0});
        unit->StopAI();
        return unit.As<HeroSprite>();
    }
};

TEST_F(Figures, AHeroWearsANewSkinAndWeaponAtOnce) {
    const auto hero = GiveHero("Thief");
    const auto thief = PlaceHero(hero);
    // A second thief shows that the new skin stays with the hero who wears it and does not spread
    // to others of the same class.
    const auto other = PlaceHero(GiveHero("Thief"));
    hero->EquipChange(GiveEquip("Skin_Thief_Devil_G6"), EquipBase::Type::Skin);
    hero->EquipChange(GiveEquip("Wpn_Dagger_Kris_G5"), EquipBase::Type::Wpn);
    EXPECT_EQ(Part(*thief, "Head").sprite.Path(), "Images/Hero/ThiefDevil/Head");
    EXPECT_EQ(Part(*other, "Head").sprite.Path(), "Images/Hero/Thief/Head");
    // One dagger supplies the sprite for both hands and for the throw.
    for (const char* part : {"WeaponR", "WeaponL", "Throw"}) {
        EXPECT_EQ(Part(*thief, part).sprite.Name(), "Wpn_Dagger_Kris_G5") << part;
    }

    const Fighter hunter = Place("Hunter", Side::Right, 5);
    // With no weapon equipped the hand is empty, and the throw falls back on the picture in the
    // hunter's own folder.
    EXPECT_FALSE(Part(*hunter, "WeaponR").sprite);
    EXPECT_EQ(hunter->GetThrowSprite().Path(), "Images/Hero/Hunter/Throw");
    // The unit on the right side has an outline and the one on the left has none.
    EXPECT_GT(Part(*hunter, "Head").outline.a, 0);
    EXPECT_EQ(Part(*thief, "Head").outline.a, 0);
}

TEST_F(Figures, APetFollowsItsHeroThroughDeathAndLeavesWithItsItem) {
    const auto hero = GiveHero("Knight");
    hero->EquipChange(GiveEquip("Pet_All_Fox_G4"), EquipBase::Type::Pet);
    const auto knight = PlaceHero(hero);
    const Handle<FollowPet> fox = knight->followPet;
    ASSERT_TRUE(fox);
    fox->Cast();
    // Gives the fox time to finish its cast and settle at its distance of about 1.55 from the
    // hero.
    RunSeconds(2);
    EXPECT_NEAR(Distance(fox->node().Position(), knight->Position()), 1.55, 0.1);
    EXPECT_EQ(Part(*fox, "Head").color, Color::White());

    knight->Die();
    // The fade takes less than 0.8 s in either direction, and the fox survives it: the same handle
    // is used after the resurrection.
    RunSeconds(0.8);
    EXPECT_EQ(Part(*fox, "Head").color.a, 0);
    knight->Resurrect(1, Side::Left);
    RunSeconds(0.8);
    EXPECT_EQ(Part(*fox, "Head").color.a, 1);

    // Changing another kind of item must leave the pet alone; replacing the pet item removes the
    // old pet immediately.
    hero->EquipChange(GiveEquip("Wpn_LongSwd_Sword_G3"), EquipBase::Type::Wpn);
    EXPECT_TRUE(fox);
    hero->EquipChange(GiveEquip("Pet_All_Owl_G5"), EquipBase::Type::Pet);
    EXPECT_FALSE(fox);
    const Handle<FollowPet> owl = knight->followPet;
    ASSERT_TRUE(owl);
    // Starting a stage, even the same one again, takes the pet off the field along with its hero.
    field().StartStage(field().stageInfo);
    EXPECT_FALSE(owl);
}

TEST_F(Figures, PartsKeepTheirLayeringWhereverTheUnitHasStood) {
    const Fighter knight = Place("Knight", Side::Left, 3, 0);
    const int headOrder = Part(*knight, "Head").order;
    const Fighter behind = Place("Knight", Side::Left, 5, 0.1f);
    RunFrames(30);
    EXPECT_EQ(Part(*knight, "Head").order, headOrder);
    // The front unit's group must lead by more than the head's own order, not merely by one, so
    // that the two figures' layers stay apart.
    EXPECT_GT(knight->node().Get<SortingGroup>()->order, behind->node().Get<SortingGroup>()->order + headOrder);
}

TEST_F(Figures, AGateKeeperIsUnseenAndUnharmedUntilTheCameraComesNear) {
    const Fighter knight = Place("Knight", Side::Left, 14);
    const Fighter keeper = Place("HellGateKeeper", Side::Right, 18);
    // Even after three seconds, a knight 4 units away has not woken the keeper, so the hit does
    // nothing and the body stays transparent.
    RunSeconds(3);
    Hit(knight, keeper);
    EXPECT_EQ(Lost(keeper), 0);
    EXPECT_EQ(keeper->GetBodyColor().a, 0);

    // Moving from 14 to 15.5 brings the camera near enough for the keeper to appear and become
    // valid.
    knight->node().SetPosition(knight->Position() + Vec2{1.5f, 0});
    EXPECT_TRUE(RunUntil([&] { return keeper->creature->IsValid(); }, 5));
    EXPECT_EQ(keeper->GetBodyColor(), Color::White());
}

TEST_F(Figures, ADragonsFireDiesWithIt) {
    Place("Knight", Side::Left, 3);
    const Fighter dragon = Place("HellGoldDragon", Side::Right, 5);
    // The skill is performed directly, without waiting for the AI or a cooldown.
    dragon->PerformSkill(dragon->creature->activeSkill);
    RunSeconds(0.5);
    EXPECT_EQ(CountShown("DragonBreath"), 1);
    // No time runs after the death, so the breath has to vanish in the same call.
    dragon->Die();
    EXPECT_EQ(CountShown("DragonBreath"), 0);
}

TEST_F(Figures, AMissingFigureIsReported) {
    // A missing prefab yields an empty handle and exactly one reported fault, rather than a crash.
    EXPECT_FALSE(UnitSprite::InstantiateSprite<CreatureSprite>("Prefabs/Monsters/M99", GiveHero("Knight")));
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Not Found Resource")));
}

}  // namespace
