#pragma once
#include <string>

// Synchronous sound: plays a PCM WAV file and returns when it has ended. A missing file or no
// sound device returns at once and silently.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlaySound(const std::string& path) = 0;
};

class AlsaSound : public SoundPlayer {
public:
    void PlaySound(const std::string& path) override;
};
