/*
 * Plays effects and one piece of music at a time through SDL_mixer. Open() sets up the audio
 * subsystem and the mixer before it makes the object, and the destructor undoes both in reverse.
 * Effects stay loaded from their first use until then, while music is loaded anew for each play.
 * The held flag ties the two together: while it is set, effects are dropped and music waits
 * paused.
 */
#include "engine/audio/SoundDevice.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kEveryVoice = -1;
constexpr int kForEver = -1;

/// Discards what is written to standard error for as long as it lives.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // Runs before the constructor's body, so it saves the real standard error before that is
    // redirected.
    int original = dup(STDERR_FILENO);
};

template <class Sound>
Sound* Load(const std::string& file, Sound* (*load)(const char*)) {
    const auto location = Resources::Locate(file);
    Sound* sound = location ? load(location->c_str()) : nullptr;
    if (!sound) Log::Error(fmt::format("{}: {}", file, SDL_GetError()));
    return sound;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    // ALSA fills the terminal with complaints about a machine that merely has no sound card.
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        // No object exists yet whose destructor would do this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    return std::unique_ptr<SoundDevice>(new SoundDevice);
}

SoundDevice::~SoundDevice() {
    StopMusic();
    // Sounds must be freed while the mixer is still open.
    for (const auto& [file, effect] : effects) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::PlayEffect(const std::string& file, float volume) {
    if (isHeld) return;
    // A failed load is stored as null, so a bad file is tried and logged once, not at each play.
    if (!effects.contains(file)) effects[file] = Load(file, Mix_LoadWAV);
    if (!effects[file]) return;
    int voice = Mix_GroupAvailable(kEveryVoice);
    // With all voices busy, the effect that has played longest gives way.
    if (voice < 0) voice = Mix_GroupOldest(kEveryVoice);
    // A voice keeps its volume from the last effect, so it is set for each play; 0.5 of 128 gives
    // 64.
    Mix_Volume(voice, RoundToInt(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, effects[file], 0);
}

void SoundDevice::StopEffects() {
    Mix_HaltChannel(kEveryVoice);
}

void SoundDevice::PlayMusic(const std::string& file, bool loop) {
    StopMusic();
    music = Load(file, Mix_LoadMUS);
    if (!music) return;
    Mix_PlayMusic(music, loop ? kForEver : 1);
    // Music begun while held is loaded and started but stays paused until SetHeld(false).
    if (isHeld) Mix_PauseMusic();
}

void SoundDevice::StopMusic() {
    if (music) Mix_FreeMusic(std::exchange(music, nullptr));
}

void SoundDevice::SetMusicMuted(bool muted) {
    Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

void SoundDevice::SetHeld(bool held) {
    isHeld = held;
    if (held) {
        // Effects are halted, not paused, so releasing the hold brings back only the music.
        StopEffects();
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}
