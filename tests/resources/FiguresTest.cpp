/*
 * Plays the figures' animations and checks the pictures, sounds and particles that they need,
 * taking the names from the shipped tables. ExpectFights builds a node with an Animator and a
 * ClipListener side by side, drives the animator through its parameters and reads from the
 * listener how often the clips struck or cast. The picture and sound tests put resource paths
 * together from table columns and look them up without playing anything. The last two tests pin
 * down the transitions around death, stun and floating.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <ranges>
#include <set>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "support/engine/EngineFixture.h"

namespace {

/// Stands in for a fighter, and counts what its clips ask of it.
class ClipListener : public Component {
public:
    int hits = 0;
    int skills = 0;

    // Both skill events go to one counter, so a cast counts the same whichever of them its clip
    // sends. The names in the list are bound to a handler that does nothing, which keeps them out
    // of both counts.
    void Bind(Binder& bind) override {
        bind.ClipEvent("AttackEvent", &ClipListener::Hit);
        bind.ClipEvent("PerformSkillEvent", &ClipListener::Perform);
        bind.ClipEvent("PerformNoActionSkillEvent", &ClipListener::Perform);
        for (const char* name : {"PrepareSkillEvent", "MakeTwinEvent", "PerformPlaySoundEvent", "ShakeCameraEvent",
                                 "SlashLEvent", "SlashREvent", "PlayParticlesEvent", "RushToTargetEvent",
                                 "RushToAllySideEvent", "TeleportToTargetBackEvent"}) {
            bind.ClipEvent(name, &ClipListener::Ignore);
        }
    }

private:
    void Hit() { ++hits; }
    void Perform() { ++skills; }
    void Ignore() {}
};
REGISTER_COMPONENT(ClipListener);

class FiguresTest : public EngineFixture {
protected:
    static nlohmann::json Table(const std::string& name) {
        return nlohmann::json::parse(std::ifstream(ProjectFolder() / "content/tables" / (name + ".json")));
    }

    // The path names a set of animations, not a template. The listener must sit on the same node
    // as the animator, because ExpectFights fetches it from there.
    Handle<Animator> Animate(const std::string& path) {
        return Build(fmt::format(R"(<Node component="Animator ClipListener" animations="{}"/>)", path))
            ->Get<Animator>();
    }

    // Gives the animator up to three seconds and returns whether it got into the state in that
    // time.
    bool Reaches(const Handle<Animator>& animator, std::string_view state) {
        return RunUntil([&] { return animator->IsIn(state); }, 3);
    }

    // The steps build on one another: entrance, five seconds of attack, then one cast. A failed
    // ASSERT leaves only this helper, so the caller's loop goes on to its next figure.
    void ExpectFights(const std::string& path, int hitsPerSecond, bool hasEntrance) {
        SCOPED_TRACE(path);
        const Handle<Animator> animator = Animate(path);
        const Handle<ClipListener> listener = animator->node().Get<ClipListener>();
        RunSeconds(1);
        // A figure with an entrance must still be out of Idle after a second, since it waits for
        // the Create trigger. One without an entrance is in Idle by itself, and must also be there
        // after the trigger.
        EXPECT_EQ(animator->IsIn("Idle"), !hasEntrance);
        animator->SetTrigger("Create");
        ASSERT_TRUE(Reaches(animator, "Idle"));

        animator->SetBool("Attack", true);
        RunSeconds(5);
        // At two hits a second this expects exactly 10. A clip whose length is off the beat drifts
        // over the five seconds and shows up as a hit too many or too few.
        EXPECT_EQ(listener->hits, 5 * hitsPerSecond);

        animator->SetBool("Attack", false);
        animator->SetTrigger("Cast");
        // The skill has to be performed within 0.7 seconds of the trigger, while the cast clip may
        // run on for longer.
        RunSeconds(0.7);
        EXPECT_EQ(listener->skills, 1);
        EXPECT_TRUE(Reaches(animator, "Idle"));
        // Checked again once the clip is over, to catch a cast that performs its skill a second
        // time on its way back to Idle.
        EXPECT_EQ(listener->skills, 1);
        animator->node().Destroy();
    }
};

TEST_F(FiguresTest, EveryCreatureHasAFigureThatHitsOnTheBeatAndCastsPromptly) {
    for (const auto& row : Table("creatureBases")) {
        const std::string code = row["code"];
        const std::string kind = row["classType"];
        if (kind == "Hero") {
            // A hero whose handType is Both must strike twice a second, which makes 10 hits in the
            // five seconds, and any other hero once.
            ExpectFights("Prefabs/Hero/" + code, row["handType"] == "Both" ? 2 : 1, false);
        } else if (kind == "Monster") {
            // Monsters need only their template here, because their motions are played once for
            // each set in the loop further down.
            EXPECT_TRUE(Scene::HasTemplate("Prefabs/Monsters/" + code)) << code;
        } else if (kind != "Common") {
            // Pets share the folder Prefabs/Pet, while a figure of any other remaining kind lies
            // in a folder named after its own code. Rows of kind Common match no branch and are
            // passed over.
            const std::string path = fmt::format("Prefabs/{}/{}", kind == "Pet" ? kind : code, code);
            EXPECT_TRUE(Scene::HasTemplate(path)) << path;
            ExpectFights(path, 1, kind != "Pet");
        }
    }
    for (const std::string& path : Resources::List("Prefabs/Monsters/Motions", ".anim")) {
        // The Boss set is left out of the one hit a second that the other motions must keep.
        if (!path.ends_with("/Boss")) ExpectFights(path, 1, false);
    }
}

TEST_F(FiguresTest, EveryClassSkinWeaponAndPetHasItsPictures) {
    // The sets are folders of body parts, one for each class and each skin. They are multiplied by
    // the rig's parts below, while pictures collects complete paths from all the sources and is
    // checked in one go at the end.
    std::vector<std::string> sets;
    std::vector<std::string> pictures;
    for (const auto& row : Table("creatureBases")) {
        if (row["classType"] == "Hero") sets.push_back(row["code"]);
    }
    for (const auto& row : Table("equipBases")) {
        const std::string group = row["group"];
        const std::string line = row["line"];
        if (row["type"] == "Skin") sets.push_back(group + line);
        if (row["type"] == "Pet") pictures.push_back("Images/Pet/" + line);
        if (row["type"] == "Wpn") {
            // A weapon of group A, line B and grade 3 needs Images/Equip/Wpn_A_B_G3.
            pictures.push_back(fmt::format("Images/Equip/Wpn_{}_{}_G{}", group, line, row["grade"].get<int>()));
        }
    }
    const Handle<Node> rig = Scene::Get().Instantiate("Prefabs/Hero/HeroSprite", nullptr, false);
    // The part names are read from the rig itself, so a part added to its Body is at once demanded
    // of every set. Weapon and slash parts are skipped, as their pictures do not come from the
    // sets' folders.
    for (const auto& part : rig->Find("Body")->GetAllInChildren<SpriteRenderer>()) {
        const std::string& name = part->node().name;
        if (name.starts_with("Weapon") || name.starts_with("Slash")) continue;
        for (const std::string& set : sets) pictures.push_back(fmt::format("Images/Hero/{}/{}", set, name));
    }
    for (const std::string& path : pictures) EXPECT_TRUE(PictureLibrary::Find(path)) << path;
}

TEST_F(FiguresTest, EveryClipFindsTheSoundsAndParticlesThatItsEventsName) {
    std::vector<std::pair<std::string, std::string>> figures;  // template and its clips
    for (const auto& row : Table("creatureBases")) {
        const std::string code = row["code"];
        const std::string kind = row["classType"];
        // Heroes share one rig and differ in their clips, so the clips are named separately. The
        // other kinds leave the second name empty and are checked with the set that the template's
        // own animator holds.
        if (kind == "Hero") figures.emplace_back("Prefabs/Hero/HeroSprite", "Prefabs/Hero/" + code);
        if (kind == "Monster") figures.emplace_back("Prefabs/Monsters/" + code, "");
        if (kind == "Pet" || kind == "Custom") {
            figures.emplace_back(fmt::format("Prefabs/{}/{}", kind == "Pet" ? kind : code, code), "");
        }
    }
    for (const auto& [path, animations] : figures) {
        SCOPED_TRACE(path + ' ' + animations);
        const Handle<Node> figure = Scene::Get().Instantiate(path, nullptr, false);
        const AnimationSet* set =
            animations.empty() ? figure->GetInChildren<Animator>()->Animations() : &AnimationSet::Load(animations);
        // This stands in the test's own body, so a figure without a set ends the whole test,
        // whereas the EXPECT checks below let it go on to the next clip.
        ASSERT_TRUE(set);
        for (const Clip& clip : set->clips) {
            for (const Clip::Call& call : clip.events) {
                if (call.handler == "PerformPlaySoundEvent") {
                    EXPECT_TRUE(Audio::Get().Exists("Sounds/Battle/" + call.argument))
                        << clip.name << ' ' << call.argument;
                } else if (call.handler == "PlayParticlesEvent") {
                    // A particle event names a node under Body, and that node must carry a
                    // ParticleSystem. The null check comes first so that a missing node fails the
                    // check and is not dereferenced.
                    const Handle<Node> part = figure->Find("Body")->Find(call.argument);
                    EXPECT_TRUE(part && part->Get<ParticleSystem>()) << clip.name << ' ' << call.argument;
                }
            }
        }
        figure->Destroy();
    }
}

TEST_F(FiguresTest, EveryWeaponThatAClassSwingsHasItsSlashAndItsSound) {
    std::set<std::string> weaponGroups;
    for (const auto& row : Table("equipBases")) {
        if (row["type"] == "Wpn") weaponGroups.insert(row["group"].get<std::string>());
    }
    for (const auto& row : Table("creatureBases")) {
        if (row["classType"] != "Hero") continue;
        const std::string code = row["code"];
        const auto& clips = AnimationSet::Load("Prefabs/Hero/" + code).clips;
        // A class needs slash pictures only if at least one of its clips sends an event whose name
        // starts with Slash.
        const bool slashes = std::ranges::any_of(clips, [](const Clip& clip) {
            return std::ranges::any_of(clip.events,
                                       [](const Clip::Call& call) { return call.handler.starts_with("Slash"); });
        });
        if (!slashes) continue;
        // The column is a list parted by commas, so "A,B" gives A and B. Names that no weapon row
        // uses as its group are skipped.
        for (const auto& group : std::views::split(row["equipGroups"].get<std::string>(), ',')) {
            const std::string name(group.begin(), group.end());
            if (!weaponGroups.contains(name)) continue;
            SCOPED_TRACE(code + ' ' + name);
            // A slash has five frames, numbered 0 to 4.
            for (int frame = 0; frame <= 4; ++frame) {
                EXPECT_TRUE(PictureLibrary::Find(fmt::format("Images/Slash/{}/{}", name, frame))) << frame;
            }
            EXPECT_TRUE(Audio::Get().Exists("Sounds/Battle/" + name + "Melee"));
        }
    }
}

TEST_F(FiguresTest, DeathInterruptsEveryStateAndOnlyRevivalEndsIt) {
    for (const char* state : {"Idle", "Walk", "Run", "Attack", "Cast", "Stun", "Float"}) {
        SCOPED_TRACE(state);
        const Handle<Animator> animator = Animate("Prefabs/Hero/Common");
        animator->Play(state);
        animator->SetBool("Dead", true);
        // The Cast trigger tries to pull the animator out of death. RunUntil must then time out
        // after two seconds, and it would succeed at once if the animator had never entered Dead,
        // so the one check covers both faults.
        animator->SetTrigger("Cast");
        RunFrames();
        EXPECT_FALSE(RunUntil([&] { return !animator->IsIn("Dead"); }, 2));

        // Clears the trigger used above, so that a cast still waiting cannot start on revival and
        // hold up the return to Idle.
        animator->ResetTrigger("Cast");
        animator->SetBool("Dead", false);
        EXPECT_TRUE(Reaches(animator, "Idle"));
    }
}

TEST_F(FiguresTest, AStunnedUnitLandsFromAFloatWithoutAFrameInIdle) {
    const Handle<Animator> animator = Animate("Prefabs/Hero/Common");
    // Stun is set before the float starts, so it is already waiting when the unit lands.
    animator->SetBool("Stun", true);
    animator->SetTrigger("Float");
    ASSERT_TRUE(Reaches(animator, "Float"));
    // Stops at the first moment outside Float, so the next check sees the state that directly
    // follows it. A single frame of Idle in between would fail.
    RunUntil([&] { return !animator->IsIn("Float"); });
    EXPECT_TRUE(animator->IsIn("Stun"));

    animator->SetBool("Stun", false);
    animator->SetBool("Walk", true);
    EXPECT_TRUE(Reaches(animator, "Walk"));
}

}  // namespace
