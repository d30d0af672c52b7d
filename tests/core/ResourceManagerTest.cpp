/*
 * Checks which music, sprites, colours and badges the resource manager picks. Stage events raised
 * on Player reach the manager built for the test, and the result is read from the global Audio.
 * Running simulated time lets tracks come to their end, so no test waits for real music.
 */
#include "core/app/ResourceManager.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "player/Player.h"
#include "player/stage/Stage.h"
#include "support/engine/EngineFixture.h"

namespace {

using enum Stage::StageType;

class Resource : public EngineFixture {
protected:
    static std::shared_ptr<Stage> StageOf(Stage::StageType type) {
        const auto stage = std::make_shared<Stage>();
        stage->stageType = type;
        return stage;
    }
    // Compares only the beginning of the path, so the extension does not matter. It tells which
    // track is set, not whether it can be heard: a muted one counts too.
    static bool Plays(std::string_view track) {
        return Audio::Get().MusicPath().starts_with(fmt::format("Music/{}", track));
    }

    void AddPicture(const std::string& path) {
        AddResource("Images/" + path + ".svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><path/></svg>)");
    }

    const Handle<ResourceManager> manager = Build("<ResourceManager/>")->Get<ResourceManager>();
};

// Expedition music runs on through a victory and into a boss stage, while PvP and a defeat there
// bring tracks of their own.
TEST_F(Resource, MusicFollowsTheStages) {
    manager->MuteMusic(false);
    Player::ArrivedStageEvent(StageOf(Normal));
    Player::VictoryStageEvent(StageOf(Normal));
    EXPECT_TRUE(Plays("Fellowship1"));
    EXPECT_TRUE(RunUntil([] { return Plays("Fellowship2"); }, 300));
    Player::ArrivedStageEvent(StageOf(StageBoss));
    EXPECT_TRUE(Plays("Fellowship2"));

    Player::ArrivedStageEvent(StageOf(PvP));
    EXPECT_TRUE(Plays("PvP"));
    Player::DefeatStageEvent(StageOf(PvP));
    EXPECT_TRUE(Plays("Lose"));

    Player::ArrivedStageEvent(StageOf(Normal));
    Player::ArrivedStageEvent(StageOf(PetDungeon));
    // Time enough for the change to Fellowship2 above, but after the arrival in a PetDungeon the
    // first track stays.
    RunSeconds(300);
    EXPECT_TRUE(Plays("Fellowship1"));
}

// The new manager meets the same kind of stage as the old one and must start the music all the
// same, since the old one stopped it when destroyed.
TEST_F(Resource, TheNextWorldSceneStartsTheExpeditionMusicAgain) {
    manager->MuteMusic(false);
    Player::ArrivedStageEvent(StageOf(Normal));
    manager->node().Destroy();
    EXPECT_FALSE(Audio::Get().IsMusicPlaying());

    Build("<ResourceManager/>")->Get<ResourceManager>()->MuteMusic(false);
    Player::ArrivedStageEvent(StageOf(Normal));
    EXPECT_TRUE(Audio::Get().IsMusicPlaying());
}

TEST_F(Resource, MutingHoldsTheTrackAndBothSwitchesHoldAllOutput) {
    manager->MuteSound(true);
    EXPECT_FALSE(Audio::Get().IsPaused());
    // While sound is muted, even an unknown name counts as played; once it is on again, the same
    // call reports failure.
    EXPECT_TRUE(ResourceManager::PlayBattleSound("NoSuchSound"));
    manager->StartMusic(*StageOf(Normal));
    manager->MuteMusic(true);
    EXPECT_TRUE(Audio::Get().IsPaused());

    manager->MuteSound(false);
    EXPECT_FALSE(ResourceManager::PlayBattleSound("NoSuchSound"));
    // The track does not change while the music is muted, however long that lasts, and moves on
    // within two seconds afterwards.
    RunSeconds(300);
    EXPECT_TRUE(Plays("Fellowship1"));
    manager->MuteMusic(false);
    RunSeconds(2);
    EXPECT_TRUE(Plays("Fellowship2"));
}

TEST_F(Resource, EveryCurrencyAndGradeHasItsLook) {
    for (const auto& [type, name] : Enumerators<Jewel::Type>()) {
        EXPECT_TRUE(ResourceManager::GetJewelSprite(type, "Fox")) << name;
        EXPECT_NO_THROW(ResourceManager::GetJewelColor(type)) << name;
    }
    // Starts below zero, so grades outside the usual range must also yield a picture and a colour
    // instead of failing.
    for (int grade = -1; grade <= 8; ++grade) {
        EXPECT_TRUE(ResourceManager::gradeFrameSprites(grade) && ResourceManager::gradeStarSprites(grade) &&
                    ResourceManager::gradeBoxSprites(grade));
        EXPECT_NO_THROW(ResourceManager::gradeColors(grade));
    }
}

// The best badge is the one with the smallest number not below the rank: rank 2 passes over R001
// and takes R010. Rank 101 is beyond all three and rank 0 is no place at all, so both get the
// last, R100. The pictures are added out of order so that the result cannot depend on it.
TEST_F(Resource, ARankTakesTheBestBadgeThatReachesIt) {
    for (const char* badge : {"R010", "R001", "R100"}) AddPicture(std::string("RankBadge/") + badge);
    Resources::SetFolder(scratch / "resources");
    const std::pair<int, const char*> cases[] = {{1, "R001"}, {2, "R010"}, {10, "R010"}, {101, "R100"}, {0, "R100"}};
    for (const auto& [rank, badge] : cases) EXPECT_EQ(ResourceManager::GetRankBadge(rank).Name(), badge) << rank;
}

}  // namespace
