#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The four quarter-mile quantities by index: 0 horsepower, 1 trap speed, 2 elapsed time,
// 3 weight; the caption of the button that solves for each.
inline constexpr std::array<std::string_view, 4> quarterMileButtonCaptions{
    "Horsepower", "Trap Speed", "E.T.", "Weight"};

// What boxes A and B ask for while a quantity is solved for.
struct QuarterMilePrompts {
    std::string_view boxA;
    std::string_view boxB;
};
QuarterMilePrompts quarterMilePrompts(int calcindex);

inline constexpr const char* missingInformationMessage =
    "You must enter all the required information.";

// The answer for `calcindex` from the values of boxes A and B, such as " 366hp.": the figure's
// text cut to a few characters, read back and written again, so trailing zeros and a trailing
// point vanish. Elapsed time = 5.825 × (weight ÷ hp)^(1/3); trap speed = 234 × (hp ÷ weight)^(1/3).
// Throws CalculationError for a zero divisor or a negative quotient under a cube root; an
// unknown index gives no answer.
std::optional<std::string> quarterMileAnswer(int calcindex, double a, double b);
