/*
 * Fires skills, buffs and cooldown balls in an arena, steps simulated frames and reads the result
 * from lost health, positions and the numbers on the canvas. Launch sends off a delivery,
 * TimesOfHits then runs the frames until it is released, and ShownNumbers looks at the floating
 * texts as they stand. Deliveries and worn effects are reused objects, so several tests run one to
 * its end before they start the next. Many tests change a skill's fields before launching it, and
 * the next launch goes by the changed values.
 */
#include "battle/effects/CoolTimeBall.h"
#include "battle/effects/CreatureEffect.h"
#include "battle/effects/CreatureUI.h"
#include "battle/effects/DamageText.h"
#include "battle/effects/ThrowObject.h"
#include "battle/hud/TopPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/battle/ArenaFixture.h"

namespace {

// The two fighters are placed when the fixture is built, the wizard at 1 and the slime at 4. Tests
// that add fighters measure their places from these.
class Effects : public ArenaFixture {
protected:
    // Throws the skill from the wizard's body centre and returns the delivery without running a
    // frame.
    Handle<ThrowObject> Launch(std::shared_ptr<SkillBase> skill, const Fighter& target) {
        // Copied first because the call below also moves the skill away, and the order in which
        // arguments are evaluated is not fixed.
        const std::string name = skill->rsCode;
        return ThrowObject::CreateThrow(*wizard, target, wizard->BodyCenter(), std::move(skill), name, {});
    }
    /// The seconds after which the slime lost health, until the delivery is released.
    std::vector<double> TimesOfHits(const Handle<ThrowObject>& delivery) {
        std::vector<double> times;
        // A frame lasts a thirtieth of a second, so a loss in frame 15 is noted as 0.5. The bound
        // ends the loop just short of 20 seconds if the delivery is not released.
        for (int frame = 1; delivery->IsActive() && frame < 600; ++frame) {
            const double before = Lost(slime);
            RunFrames();
            // Several hits in one frame give one entry, so the size of the result counts frames
            // with a loss.
            if (Lost(slime) > before) times.push_back(frame / 30.0);
        }
        return times;
    }
    /// The floating texts that can be seen, by text, with their places on the canvas.
    static std::map<std::string, Rect> ShownNumbers() {
        std::map<std::string, Rect> shown;
        for (const auto& number : Scene::Get().FindAll<DamageText>()) {
            const auto label = number->node().GetInChildren<Text>();
            // A hidden number keeps its node and has an alpha of zero. Equal texts would overwrite
            // each other here, so the tests that use this deal damage of differing amounts.
            if (label->node().Get<CanvasGroup>()->alpha > 0) shown[label->PlainText()] = label->box().CanvasRect();
        }
        return shown;
    }

    const Fighter wizard = Place("Wizard", Side::Left, 1);
    const Fighter slime = Place("M01", Side::Right, 4);
};

// The slime stands in the centre and takes full damage. The share falls with distance, to half at
// half the range, and stops at a fifth for whoever is still touched.
TEST_F(Effects, ABlastWeakensTowardsItsRimButNotBelowAFifth) {
    const auto meteor = SkillOf(wizard, "Meteor");
    const float range = meteor->effectRangeCalcurated;
    // The blast reaches a body at its near edge, so half the range is counted from there and the
    // body radius is added. The one at the rim has its centre just beyond the range and is still
    // hit.
    const Fighter halfway = Place("M01", Side::Right, 4 + slime->BodyRadius() + range / 2);
    const Fighter rim = Place("M01", Side::Right, 4 + range + 0.1f);
    const Fighter outside = Place("M01", Side::Right, 4 + range + 0.6f);
    const double full = kAttack * meteor->abilityRate;
    const auto delivery = Launch(meteor, slime);
    // A meteor starts six above its target and not at the body centre that Launch hands over.
    EXPECT_EQ(delivery->node().Position(), slime->Position() + Vec2(0, 6));
    RunSeconds(1);
    // Each tolerance is about a tenth of the expected share, which leaves room for damage that
    // varies a little.
    EXPECT_NEAR(Lost(slime) / full, 1, 0.11);
    EXPECT_NEAR(Lost(halfway) / full, 0.5, 0.06);
    EXPECT_NEAR(Lost(rim) / full, 0.2, 0.021);
    EXPECT_EQ(Lost(outside), 0);
}

TEST_F(Effects, AnAreaTicksOverItsTimeAndFasterForAFastCaster) {
    const auto fire = SkillOf(wizard, "DragonBreath");
    fire->effectCount = 4;
    fire->effectTime = 2;
    std::vector<double> times = TimesOfHits(Launch(fire, slime));
    ASSERT_EQ(times.size(), 4u);
    // Four ticks have three gaps between them: 1.65 seconds make 0.55 a gap, and the 0.9 of the
    // fast caster below make 0.3.
    EXPECT_NEAR(times.back() - times.front(), 1.65, 0.2);

    wizard->creature->calAbility.attackSpd = 3;
    times = TimesOfHits(Launch(fire, slime));
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times.back() - times.front(), 0.9, 0.1);

    // Without any time to spread over, the whole loss falls into a single frame.
    fire->effectTime = 0;
    EXPECT_EQ(TimesOfHits(Launch(fire, slime)).size(), 1u);
}

TEST_F(Effects, SlowMotionHoldsUpTicksButNotFlights) {
    field().StartCast(wizard);
    Launch(SkillOf(wizard, "HolyBolt"), slime);
    // The bolt has to arrive within half a second although the cast is slowing the field.
    EXPECT_TRUE(RunUntil([&] { return Lost(slime) > 0; }, 0.5));
    const auto fire = SkillOf(wizard, "DragonBreath");
    // At full speed 60 ticks in 24 seconds come every 0.4 seconds, so nearly fifty would fall into
    // the time that TimesOfHits watches. The delivery also outlasts that watch, so its end does
    // not explain why only three are seen.
    fire->effectCount = 60;
    fire->effectTime = 24;
    EXPECT_EQ(TimesOfHits(Launch(fire, slime)).size(), 3u);
}

TEST_F(Effects, AHellCircleFollowsAndBurnsOnlyItsVictim) {
    const Fighter neighbour = Place("M01", Side::Right, 6.4f);
    const auto circle = Launch(SkillOf(wizard, "HellCircle"), slime);
    RunFrames(3);
    // Takes the slime from 4 to 6, right beside the neighbour at 6.4, where damage to an area
    // would reach both.
    slime->node().SetPosition(slime->Position() + Vec2{2, 0});
    // One tick fell in the three frames before the move, so the watch sees one fewer than the
    // skill has.
    EXPECT_EQ(TimesOfHits(circle).size(), SkillOf(wizard, "HellCircle")->effectCount - 1u);
    EXPECT_EQ(circle->node().Position(), slime->Position());
    EXPECT_EQ(Lost(neighbour), 0);
}

TEST_F(Effects, AShotOfSomeoneWhoHasSinceDiedDoesNothing) {
    const auto bolt = Launch(SkillOf(wizard, "HolyBolt"), slime);
    wizard->Die();
    EXPECT_THAT(TimesOfHits(bolt), testing::IsEmpty());
    // Tells a bolt that was released from one that merely flew on without hitting until the watch
    // ended.
    EXPECT_FALSE(bolt->IsActive());
}

TEST_F(Effects, AReusedDeliveryTakesItsNewSizeAndColour) {
    const auto quake = SkillOf(wizard, "Quake");
    quake->effectRangeCalcurated = 2 * quake->effectRange;
    wizard->defaultSkillColor = {1, 0, 0};
    const auto first = Launch(quake, slime);
    // Runs the first quake until it is released, since only then can the next launch get the same
    // object.
    TimesOfHits(first);
    quake->effectRangeCalcurated = 3 * quake->effectRange;
    wizard->defaultSkillColor = Color::White();
    // Without this check a fresh object would pass the rest and prove nothing about reuse.
    ASSERT_EQ(Launch(quake, slime), first);
    const auto particles = first->node().GetInChildren<ParticleSystem>();
    EXPECT_FLOAT_EQ(particles->sizeScale, 3);
    EXPECT_FALSE(particles->tint);
}

TEST_F(Effects, AnEffectThatRanOutIsNotTakenFromItsNextWearer) {
    slime->AddBuff(*wizard, *SkillOf(wizard, "ShieldUp"));
    const auto effect = slime->node().GetInChildren<CreatureEffect>();
    // Emptying the particles makes the effect run out while the slime still has its buff. The wait
    // that follows lets it be handed back.
    effect->node().Get<ParticleSystem>()->Clear();
    RunSeconds(0.3);
    wizard->AddBuff(*wizard, *SkillOf(wizard, "ShieldUp"));
    // The wizard now wears the very object that the slime had, so the slime's death must leave it
    // running.
    ASSERT_EQ(effect->creatureSprite, wizard);
    slime->Die();
    EXPECT_TRUE(effect->IsActive());
}

TEST_F(Effects, ABallWaitsForATouchAndThenHelpsWhoeverNeedsIt) {
    const Fighter knight = Place("Knight", Side::Left, 2);
    // With no cooldown of his own the knight needs no help, so what he touches off goes to the
    // wizard.
    knight->creature->RemoveCoolTime();
    const auto ball = CoolTimeBall::Create(knight->Position() + Vec2{1, 0.1f});
    RunSeconds(2);
    // Taken after two seconds in which the ball lay untouched, so only the time from the touch on
    // is measured.
    const float before = wizard->creature->remainCoolTime;
    knight->node().SetPosition(knight->Position() + Vec2{1, 0});
    RunSeconds(1.4);
    EXPECT_NEAR(before - wizard->creature->remainCoolTime, 1.4, 0.05);
    RunSeconds(1.6);
    // Three seconds have passed since the touch, and the ball takes off another three.
    EXPECT_NEAR(before - wizard->creature->remainCoolTime, 3 + 3, 0.05);
    EXPECT_FALSE(ball->IsActive());
}

TEST_F(Effects, NumbersTellHealsAndCriticalHitsApartAndThenGo) {
    slime->AddDamage(12, true);
    wizard->AddDamage(7, false);
    wizard->AddDamage(-5, false);
    std::vector<std::pair<std::string, Color>> shown;
    for (const auto& number : Scene::Get().FindAll<DamageText>()) {
        const auto label = number->node().GetInChildren<Text>();
        shown.emplace_back(label->PlainText(), label->GetColor());
    }
    // The numbers come in the order they were made. Negative damage is a heal and is shown with a
    // plus sign.
    EXPECT_THAT(shown, testing::ElementsAre(testing::Pair("Critical\n12", Color::FromBytes(255, 237, 0)),
                                            testing::Pair("7", Color::FromBytes(230, 30, 30)),
                                            testing::Pair("+5", Color::FromBytes(52, 168, 83))));
    RunSeconds(2.1);
    EXPECT_EQ(CountShown("DamageText"), 0);
}

TEST_F(Effects, CrowdedNumbersNeverCoverEachOtherAndTheNewestShows) {
    for (int damage = 101; damage <= 110; ++damage) slime->AddDamage(damage, false);
    RunSeconds(0.3);
    const std::map<std::string, Rect> shown = ShownNumbers();
    // Crowded numbers may be hidden, but the latest two have to be visible.
    EXPECT_TRUE(shown.contains("110") && shown.contains("109"));
    for (const auto& [text, rect] : shown) {
        // Shrinking by one on each side lets neighbours touch edges. The one overlap that is
        // allowed is that of the number with itself.
        const Rect inner = Rect::Between(rect.Min() + Vec2{1, 1}, rect.Max() - Vec2{1, 1});
        EXPECT_EQ(std::ranges::count_if(shown,
                                        [&](const auto& other) { return !inner.Intersection(other.second).IsEmpty(); }),
                  1)
            << text;
    }
}

TEST_F(Effects, NumbersOverATallBossRiseBelowItsBarAndStillStack) {
    const Fighter boss = Place("M15", Side::Right, 4, 0, 1.8f);
    TopPanel& hud = *TopPanel::Instance();
    const float belowTitle = hud.FieldTop();
    hud.SetBoss(boss->creature);
    RunSeconds(0.5);
    const float fieldTop = hud.FieldTop();
    ASSERT_LT(fieldTop, belowTitle);
    // Both conditions are needed: the bar lowers the top of the field, and the boss's head stands
    // above it. Otherwise the numbers would stay below the bar without being held there.
    ASSERT_GT(Camera::Main()->WorldToCanvas(boss->Position() + Vec2{0, boss->GetWorldSize().y}).y, fieldTop);

    size_t mostAtOnce = 0;
    // A hit comes every six frames, a fifth of a second, so earlier numbers are still up when the
    // next appears. The amounts differ from hit to hit, which keeps their texts apart in the map.
    for (int hit = 1; hit <= 12; ++hit) {
        // Heals rise for longest, and critical hits are the tallest.
        boss->AddDamage(hit % 2 ? 100 * hit : -100 * hit, hit % 3 == 0);
        for (int frame = 0; frame < 6; ++frame) {
            RunFrames();
            const std::map<std::string, Rect> shown = ShownNumbers();
            mostAtOnce = std::max(mostAtOnce, shown.size());
            for (const auto& [text, rect] : shown) EXPECT_LE(rect.Max().y, fieldTop) << text;
        }
    }
    // Rules out that the limit was kept by showing one number at a time.
    EXPECT_GE(mostAtOnce, 2);
}

TEST_F(Effects, TheOverlayShowsAsManyBuffsAsFitAndNothingOverTheDead) {
    const Node& overlay = slime->creatureUI->node();
    // Icons that are not in use stay in the tree as inactive images, so only active ones are
    // listed, in their order on screen.
    const auto icons = [&] {
        std::vector<std::string> names;
        for (const auto& image : overlay.Find("buff")->GetAllInChildren<Image>()) {
            if (image->IsActive()) names.emplace_back(image->GetSprite().Name());
        }
        return names;
    };
    for (BuffType type : {BuffType::Wound, BuffType::Stun, BuffType::Revenge, BuffType::Judgment, BuffType::ShieldUp,
                          BuffType::Endurance}) {
        slime->AddBuff(type, 1, 4, 10, false);
    }
    slime->creature->hp = kHealth / 2;
    RunFrames(2);
    // Six buffs went on and four icons show, in the order of adding. Stun is passed over and
    // leaves no gap.
    EXPECT_THAT(icons(), testing::ElementsAre("wound", "revenge", "judgment", "shieldup"));
    EXPECT_EQ(overlay.Find("hpImage")->Get<Image>()->FillAmount(), 0.5f);
    EXPECT_EQ(overlay.Find("shieldImage")->Get<Image>()->FillAmount(), 0.25f);
    slime->Die();
    RunFrames(2);
    EXPECT_THAT(icons(), testing::IsEmpty());
    EXPECT_FALSE(overlay.Find("bar")->IsActive());
}

}  // namespace
