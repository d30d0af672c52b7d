#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

/// The machine's loudspeakers. Sounds are named by their resource files.
class SoundDevice {
public:
    /// Null when there is no audio device.
    static std::unique_ptr<SoundDevice> Open();
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    void PlayEffect(const std::string& file, float volume);
    void StopEffects();
    void PlayMusic(const std::string& file, bool loop);
    void StopMusic();
    void SetMusicMuted(bool muted);
    void SetHeld(bool held);

private:
    SoundDevice() = default;

    std::map<std::string, Mix_Chunk*> effects;
    _Mix_Music* music = nullptr;
    bool isHeld = false;
};
