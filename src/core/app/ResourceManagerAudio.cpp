/*
 * Chooses the background music from stage events and passes sound requests to the shared Audio
 * object, which holds the mute flags, the pause state and the current track. The listeners set up
 * on activation lead to PlayMusic, which drops a request while the music is muted or when that
 * track is already current. The expedition also keeps a delayed task that follows its opening
 * track with a looping one.
 */
#include "core/app/ResourceManager.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "model/BattleLink.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

namespace {

constexpr std::string_view kBossMusic = "Boss_ArmyOfDeath";
constexpr float kReservedDelaySeconds = 3;
constexpr float kReservedCheckSeconds = 1;

std::string MusicPath(std::string_view name) {
    return fmt::format("Music/{}", name);
}

/// The track of a fight that is played out to a fanfare; empty for the expedition and the pet dungeon.
std::string_view SideModeMusic(const Stage& stage) {
    using enum Stage::StageType;
    switch (stage.stageType) {
        case WorldBoss:
        case TreasureDungeon:
        case WeekDungeon:
        case Sky: return "Dungeon_BattleTheme1";
        case PvP:
        case KingdomPvP: return "PvP_Epic";
        default: return {};
    }
}

/// False when it should have been heard but does not exist.
bool PlayEffect(std::string_view folder, std::string_view name, float volume) {
    // Silence that was asked for counts as success, so PlayUISound does not log a muted effect as
    // a missing clip.
    if (!ResourceManager::IsInstanced() || Audio::Get().AreEffectsMuted()) return true;
    return Audio::Get().PlayEffect(fmt::format("Sounds/{}/{}", folder, name), volume);
}

// Pausing needs both mutes at once, since either kind of sound may still be heard alone. OnCreated
// pauses the audio, and a mute call that leaves one kind audible resumes it.
void PauseWhileAllIsMuted() {
    Audio& audio = Audio::Get();
    audio.SetPaused(audio.AreEffectsMuted() && audio.IsMusicMuted());
}

}  // namespace

void ResourceManager::OnCreated() {
    Audio::Get().SetPaused(true);
}

void ResourceManager::OnActivated() {
    Listen(Player::ArrivedStageEvent, [this](const std::shared_ptr<Stage>& stage) { StartMusic(*stage); });
    Listen(Player::WakeUpCreatureEvent, &ResourceManager::OnWakeUp);
    Listen(Player::VictoryStageEvent, [this](const std::shared_ptr<Stage>& stage) { OnVictory(*stage); });
    Listen(Player::DefeatStageEvent, [this](const std::shared_ptr<Stage>& stage) { OnDefeat(*stage); });
}

void ResourceManager::OnDestroyed() {
    Audio::Get().StopMusic();
}

void ResourceManager::PlayUISound(std::string_view name, float volume) {
    if (!PlayEffect("UI", name, volume)) Log::Error(fmt::format("[ResourceManager] Not Found AudioClip Name:{}", name));
}

bool ResourceManager::PlayBattleSound(std::string_view name, float volume) {
    return PlayEffect("Battle", name, volume);
}

void ResourceManager::MuteSound(bool mute) {
    Audio::Get().SetEffectsMuted(mute);
    PauseWhileAllIsMuted();
}

void ResourceManager::MuteMusic(bool mute) {
    Audio::Get().SetMusicMuted(mute);
    PauseWhileAllIsMuted();
}

void ResourceManager::PlayMusic(std::string_view name, bool loop) {
    Audio& audio = Audio::Get();
    const std::string path = MusicPath(name);
    if (!audio.IsMusicMuted() && audio.MusicPath() != path) audio.PlayMusic(path, loop);
}

void ResourceManager::StartMusic(const Stage& stage) {
    if (stage.IsFellowshipStage()) return StartExpeditionMusic();
    // Without this the expedition's second track could break into another fight.
    reservedMusic.Stop();
    if (const std::string_view track = SideModeMusic(stage); !track.empty()) PlayMusic(track, true);
}

void ResourceManager::StartExpeditionMusic() {
    // Both expedition tracks share this prefix, so entering another expedition stage neither
    // restarts the opening nor cancels the task that waits to follow it.
    if (Audio::Get().MusicPath().starts_with(MusicPath("Fellowship"))) return;
    PlayMusic("Fellowship1_MyKingdom", false);
    reservedMusic.Stop();
    reservedMusic = StartTask(PlayReserved("Fellowship2_BattleTheme3"));
}

// The name is taken by value because the coroutine outlives the call that starts it. The first
// check comes after 3 + 1 = 4 seconds.
Task ResourceManager::PlayReserved(std::string name) {
    co_await Seconds{kReservedDelaySeconds};
    // A track that ends while the music is muted could otherwise never be followed.
    do {
        co_await Seconds{kReservedCheckSeconds};
    } while (Audio::Get().IsMusicPlaying() || Audio::Get().IsMusicMuted());
    PlayMusic(name, true);
}

void ResourceManager::OnWakeUp(const Handle<CreatureSprite>& unit) {
    if (BattleLink::Get().IsKingBoss(unit)) PlayMusic(kBossMusic, true);
}

void ResourceManager::OnVictory(const Stage& stage) {
    // Outside the side modes the fanfare needs the boss's track to be current, so an ordinary
    // expedition victory leaves the music alone.
    if (!SideModeMusic(stage).empty() || Audio::Get().MusicPath() == MusicPath(kBossMusic))
        PlayMusic("Win_Triumph", false);
}

void ResourceManager::OnDefeat(const Stage& stage) {
    if (!SideModeMusic(stage).empty()) PlayMusic("Lose", false);
}
