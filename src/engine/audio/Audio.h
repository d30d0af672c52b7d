#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

class SoundDevice;

/// Sound effects and one music track, by resource path without ".ogg". Until `OpenDevice` succeeds everything works
/// the same, but silently.
class Audio {
public:
    /// Raised with the path of each effect that starts.
    Event<std::string_view> Played;

    Audio();
    ~Audio();
    /// The audio of the running engine.
    static Audio& Get();

    /// False when the machine has no audio device.
    bool OpenDevice();
    bool Exists(std::string_view path);
    /// False when there is no such sound. The same effect starts once a frame at most.
    bool PlayEffect(std::string_view path, float volume = 1);
    /// Replaces the track; false, changing nothing, when there is no such file.
    bool PlayMusic(std::string_view path, bool loop);
    /// The path of the loaded track, which stays after it has ended; empty when there is none.
    const std::string& MusicPath() const;
    /// Worked out from the track's length and the engine's real time, so the answer does not depend on a device.
    bool IsMusicPlaying() const;
    void StopMusic();

    void SetEffectsMuted(bool muted);
    void SetMusicMuted(bool muted);
    bool AreEffectsMuted() const;
    bool IsMusicMuted() const;
    /// Holds all output. The engine's background state holds it too, independently.
    void SetPaused(bool paused);
    bool IsPaused() const;

private:
    struct Effect {
        bool exists = false;
        int64_t lastFrame = -1;
    };

    Effect& EffectAt(std::string_view path);
    /// Real seconds, without those spent paused.
    double PlayedSeconds() const;
    void UpdateDevice();

    std::unique_ptr<SoundDevice> device;
    Subscription backgroundSubscription;
    std::map<std::string, Effect, std::less<>> effects;
    std::string musicPath;
    double musicEnd = 0;
    std::optional<double> pausedAt;
    double pausedSeconds = 0;
    bool areEffectsMuted = false;
    bool isMusicMuted = false;
};
