#include "platform/sound.h"

void AlsaSound::PlaySound(const std::string&) {}
