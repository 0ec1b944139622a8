#pragma once
#include <stdexcept>
#include <string>

// A calculation without a real result: a division by zero, an overflow, a cube root of a
// negative quotient. The drivetrain and quarter-mile windows answer it with one message.
struct CalculationError : std::runtime_error {
    CalculationError() : std::runtime_error("calculation without a real result") {}
};

inline constexpr const char* calculationErrorMessage =
    "An error occured, please check your data and try again.";
inline constexpr const char* calculationErrorTitle = "Error";

// The value itself when it is a real number; CalculationError for an infinity or not-a-number,
// which is what a division by zero, an overflow or a negative cube root leaves behind.
double real(double value);

// The first n characters of a figure's text, as an answer shows it. CalculationError when the cut
// would drop a digit before the point or the text is in exponent form ("1.5E-05"), since the
// answer would then show another figure.
std::string cutFigure(const std::string& figure, std::size_t n);
