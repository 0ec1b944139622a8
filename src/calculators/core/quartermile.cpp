/*
 * Answers the quarter-mile calculator from the figures in boxes A and B, choosing by index both
 * the prompts that name them and the formula that solves for the fourth quantity. Every answer
 * passes through answer, which cuts the figure's plain text to a few characters and rewrites it as
 * number text. real and cutFigure turn an infinite, not-a-number or uncuttable figure into a
 * CalculationError.
 */
#include "calculators/core/quartermile.h"

#include "calculators/core/calculationerror.h"
#include "common/core/numbertext.h"

#include <cmath>

namespace {

constexpr std::string_view weightPrompt = "Enter your vehicles weight in pounds here.";
constexpr std::string_view elapsedTimePrompt = "Enter your vehicles elapse time in seconds here.";
constexpr std::string_view horsepowerPrompt = "Enter your vehicles peak horsepower here.";

constexpr double timeFactor = 5.825;
constexpr double speedFactor = 234;

// A negative quotient makes pow return not-a-number, which real refuses.
double cubeRoot(double value) { return real(std::pow(value, 1.0 / 3.0)); }

// The answer text: the plain text of x cut to `kept` characters, read back strictly, written as
// number text with the unit right after it.
std::string answer(double x, std::size_t kept, const char* unit) {
    return numberText(strictValue(cutFigure(plainText(real(x)), kept))) + unit;
}

}  // namespace

QuarterMilePrompts quarterMilePrompts(int calcindex) {
    switch (calcindex) {
    case 0: return {weightPrompt, elapsedTimePrompt};
    case 1:
    case 2: return {weightPrompt, horsepowerPrompt};
    case 3: return {horsepowerPrompt, elapsedTimePrompt};
    default: return {};
    }
}

std::optional<std::string> quarterMileAnswer(int calcindex, double a, double b) {
    switch (calcindex) {
    case 0: return answer(a / real(std::pow(b / timeFactor, 3)), 5, "hp.");
    case 1: return answer(speedFactor * cubeRoot(real(b / a)), 5, "mph.");
    case 2: return answer(timeFactor * cubeRoot(real(a / b)), 4, "sec.");
    case 3: return answer(std::pow(b / timeFactor, 3) * a, 6, "lbs.");
    default: return std::nullopt;
    }
}
