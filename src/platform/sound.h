#pragma once
#include <string>
#include <vector>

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

// Test double: records the paths played.
class RecordingSound : public SoundPlayer {
public:
    std::vector<std::string> played;
    void PlaySound(const std::string& path) override { played.push_back(path); }
};
