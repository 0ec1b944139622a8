#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The five drivetrain quantities by index: 0 car speed, 1 engine speed, 2 transmission gear,
// 3 rear gear, 4 tyre circumference. The caption of the button that solves for each, and the
// description of a box that holds it.
inline constexpr std::array<std::string_view, 5> drivetrainButtonCaptions{
    "MPH", "RPM ", "Trans. Gear", "Rear Gear", "Tire Rollout"};
inline constexpr std::array<std::string_view, 5> drivetrainDescriptions{
    "Car speed (MPH)", "Engine speed (RPM)", "Transmission gear", "Rear end gear",
    "Rear tire circumference (in.)"};

// The descriptions of the four known quantities, in index order, while `solvedFor` is solved for.
std::array<std::string_view, 4> knownQuantities(int solvedFor);

// Tyre revolutions per minute. Mode 1: engine rpm a ÷ transmission gear b ÷ rear gear c.
// Mode 2: speed a in mph × 1055.9997 ÷ circumference b in inches (c unused). Other modes: 0.
// Throws CalculationError when there is no real result (a zero divisor).
double tirerpm(double a, double b, double c, int mode);

// The answer sentence for the quantity `calcindex` from the values of the boxes A to D. `rpmtire`
// takes the tyre rpm as soon as it is worked out, so it keeps it when a later step fails.
// Throws CalculationError; an unknown index gives no answer.
std::optional<std::string> drivetrainAnswer(int calcindex, const std::array<double, 4>& boxes,
                                            double& rpmtire);
