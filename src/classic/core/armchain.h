#pragma once
#include <array>
#include <span>
#include <string_view>

// One link of a maker's chain of catalogue arms: the arm and the engine types that meet it (one
// text, or two that share the arm). An engine type meets the arm only when it equals one of
// them exactly: case and blanks count, and the empty text meets nothing.
struct ArmTest {
    int arm;
    std::array<std::string_view, 2> enginetypes;
};

// The arm of the first link that `enginetype` meets, testing in the chain's order; 0 when none.
int firstArm(std::span<const ArmTest> chain, std::string_view enginetype);

// The rows of arm `arm` of the maker's row file in the catalogue `kind`; none for arm 0.
std::span<const std::string_view> armRows(std::string_view kind, std::string_view maker, int arm);
