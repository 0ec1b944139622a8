#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// How every window turns numbers into text and text into numbers. The overload chosen is the
// precision: float rounds to 7 significant digits, double to 15.

// " 4", " 1.6", " .038", "-3": a leading blank when not negative, no "0" before the point.
std::string numberText(float value);
std::string numberText(double value);

// The number text followed by one blank: a number on a printed sheet.
std::string printedNumber(float value);
std::string printedNumber(double value);

// The number text without its leading blank: a number in an engine file.
std::string fileNumber(float value);
std::string fileNumber(double value);

// The same text as the file number; some calculator answers show it.
std::string plainText(float value);
std::string plainText(double value);

// The first n characters of a text: how a number text is rounded by cutting.
std::string cut(const std::string& text, std::size_t n);

// The cut of a number text while it still shows the same figure, rounded: nothing when the cut
// would drop a digit before the point or the text is in exponent form (" 1.5E-05"), since the
// cut would then show another figure.
std::optional<std::string> faithfulCut(const std::string& text, std::size_t n);

// The leading numerals of a text (blanks removed first; "&H"/"&O" read as hex/octal); else 0.
double lenientValue(std::string_view text);

struct OverflowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Rounded to the nearest integer, ties to even; outside -32768..32767 throws OverflowError.
std::int16_t wholeNumber(double value);

// One number with blanks and line breaks around it, or ConversionError (the empty text too).
double strictValue(std::string_view text);
