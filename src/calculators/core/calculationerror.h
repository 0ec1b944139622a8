#pragma once
#include <stdexcept>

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
