/*
 * Works out the drivetrain answers. tirerpm gives tyre revolutions per minute, either from engine
 * rpm and the two gears or from speed and circumference, and drivetrainAnswer turns that into the
 * missing quantity and its sentence. Each division passes through real, so a zero divisor ends the
 * calculation as a CalculationError rather than leaving an infinite figure.
 */
#include "calculators/core/drivetrain.h"

#include "calculators/core/calculationerror.h"
#include "common/core/numbertext.h"

#include <cmath>

namespace {

// Inches per minute to miles per hour, and its inverse.
constexpr double mphPerInchPerMinute = 0.00094697;
constexpr double inchesPerMinutePerMph = 1055.9997;

// "2999": the whole part, cut down and never rounded up, without a leading blank.
std::string wholePart(double value) { return plainText(std::floor(value)); }

}  // namespace

// Fills the four boxes with every description except the solved one: solving for 2 gives car
// speed, engine speed, rear end gear and tyre circumference.
std::array<std::string_view, 4> knownQuantities(int solvedFor) {
    std::array<std::string_view, 4> known{};
    std::size_t box = 0;
    for (int i = 0; i < static_cast<int>(drivetrainDescriptions.size()); ++i)
        if (i != solvedFor && box < known.size()) known[box++] = drivetrainDescriptions[i];
    return known;
}

double tirerpm(double a, double b, double c, int mode) {
    switch (mode) {
    case 1: return real(real(a / b) / c);
    case 2: return real(real(a * inchesPerMinutePerMph) / b);
    default: return 0;
    }
}

std::optional<std::string> drivetrainAnswer(int calcindex, const std::array<double, 4>& boxes,
                                            double& rpmtire) {
    const auto [A, B, C, D] = boxes;
    switch (calcindex) {
    case 0:
        // A is engine rpm, B the transmission gear, C the rear gear and D the circumference: 3000
        // ÷ 1 ÷ 3 = 1000 tyre rpm, × 80 in = 80000 in/min, about 75.76 mph.
        rpmtire = tirerpm(A, B, C, 1);
        return "The cars speed is " +
               cutFigure(numberText(real(D * rpmtire * mphPerInchPerMinute)), 6) + " mph.";
    case 1:
        rpmtire = tirerpm(A, D, 0, 2);
        // Engine rpm = tyre rpm × transmission gear × rear gear, floored, so 2999.9 shows as 2999.
        return "The engine speed is " + wholePart(real(B * rpmtire * C)) + " rpm.";
    case 2:
    case 3: {
        rpmtire = tirerpm(A, D, 0, 2);
        // The same quotient serves both gears, engine rpm B ÷ tyre rpm ÷ the other gear C; only
        // the sentence differs.
        const std::string gear = cutFigure(numberText(real(real(B / rpmtire) / C)), 4);
        return (calcindex == 2 ? "The transmission gear needs to be around "
                               : "The rearend gear needs to be around ") +
               gear;
    }
    case 4:
        // B, C and D give the tyre rpm; the circumference is then the speed in inches per minute ÷
        // tyre rpm.
        rpmtire = tirerpm(B, C, D, 1);
        return "The rear tire circumference needs to be around " +
               wholePart(real(real(A * inchesPerMinutePerMph) / rpmtire)) + " inches.";
    default: return std::nullopt;
    }
}
