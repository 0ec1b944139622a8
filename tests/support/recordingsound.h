#pragma once
#include "platform/sound.h"

#include <string>
#include <vector>

// Test double: records the paths played.
class RecordingSound : public SoundPlayer {
public:
    std::vector<std::string> played;
    void PlaySound(const std::string& path) override { played.push_back(path); }
};
