/*
 * Plays effects and one music track, keeping its own account of what is muted, paused and playing
 * so that the answers hold without a device. Changes of that state go through UpdateDevice, which
 * passes all of it on.
 */
#include "engine/audio/Audio.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/OggLength.h"
#include "engine/audio/SoundDevice.h"
#include "engine/time/Time.h"

namespace {

std::string FileOf(std::string_view path) {
    return std::string(path) + ".ogg";
}

}  // namespace

// Defined here, where SoundDevice is a complete type, as its unique_ptr needs.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    if (!device) device = SoundDevice::Open();
    backgroundSubscription = Engine::Get().BackgroundChanged.Subscribe([this](bool) { UpdateDevice(); });
    // Passes on what was muted or paused before there was a device.
    UpdateDevice();
    return device != nullptr;
}

void Audio::UpdateDevice() {
    if (!device) return;
    if (areEffectsMuted) device->StopEffects();
    device->SetMusicMuted(isMusicMuted);
    device->SetHeld(IsPaused() || Engine::Get().IsBackground());
}

Audio::Effect& Audio::EffectAt(std::string_view path) {
    if (const auto found = effects.find(path); found != effects.end()) return found->second;
    // A missing file is remembered too, so each path is looked up once.
    return effects[std::string(path)] = {Resources::Locate(FileOf(path)).has_value()};
}

bool Audio::Exists(std::string_view path) {
    return EffectAt(path).exists;
}

bool Audio::PlayEffect(std::string_view path, float volume) {
    Effect& effect = EffectAt(path);
    if (!effect.exists) return false;
    // The exchange notes this frame and yields the previous one, so a second call in the same
    // frame stops here. While muted, the frame is not noted and Played is not raised.
    if (areEffectsMuted || std::exchange(effect.lastFrame, Time::FrameCount()) == Time::FrameCount()) return true;
    if (device) device->PlayEffect(FileOf(path), volume);
    Played(path);
    return true;
}

bool Audio::PlayMusic(std::string_view path, bool loop) {
    const auto file = Resources::Locate(FileOf(path));
    if (!file) return false;
    musicPath = path;
    // The end is a time on the PlayedSeconds clock: a track of 30 seconds started at 10 ends at
    // 40, however long a pause lies between.
    musicEnd = loop ? std::numeric_limits<double>::infinity() : PlayedSeconds() + OggLength(*file);
    if (device) device->PlayMusic(FileOf(path), loop);
    return true;
}

const std::string& Audio::MusicPath() const {
    return musicPath;
}

bool Audio::IsMusicPlaying() const {
    return PlayedSeconds() < musicEnd;
}

void Audio::StopMusic() {
    musicPath.clear();
    musicEnd = 0;
    if (device) device->StopMusic();
}

void Audio::SetEffectsMuted(bool muted) {
    areEffectsMuted = muted;
    UpdateDevice();
}

void Audio::SetMusicMuted(bool muted) {
    isMusicMuted = muted;
    UpdateDevice();
}

bool Audio::AreEffectsMuted() const {
    return areEffectsMuted;
}

bool Audio::IsMusicMuted() const {
    return isMusicMuted;
}

void Audio::SetPaused(bool paused) {
    // A repeated pause must not move `pausedAt`, or the time already spent paused would count as
    // played.
    if (paused == IsPaused()) return;
    if (paused) {
        pausedAt = Time::RealNow();
    } else {
        pausedSeconds += Time::RealNow() - *pausedAt;
        pausedAt.reset();
    }
    UpdateDevice();
}

bool Audio::IsPaused() const {
    return pausedAt.has_value();
}

double Audio::PlayedSeconds() const {
    // The clock stands still during a pause. Paused at 100 with 20 seconds of earlier pauses, it
    // stays at 80; resuming at 110 makes `pausedSeconds` 30, and it goes on from 80.
    return pausedAt.value_or(Time::RealNow()) - pausedSeconds;
}
