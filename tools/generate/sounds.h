#pragma once
#include <cstdint>
#include <vector>

// The part-click sound: an air impact wrench rattling a nut home, under one second.
std::vector<std::int16_t> impactWrench();

// The dyno's engine sound: a V8 revving from idle to about 6000 rpm and back.
std::vector<std::int16_t> engineRev();
