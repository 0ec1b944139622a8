#include "common/core/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Where the number text keeps its leading blank and whether a blank follows it.
enum class Blanks { Leading, None, LeadingAndTrailing };

// Writes the number text of `value`, rounded to `digits` significant digits, into a stack buffer
// and builds the one resulting string. Magnitudes from 10^digits on, or below 1E-4, take the
// exponent form (" 1E+15", " 1.5E-07"). Not-a-number reads " 0" and an infinity the largest
// finite magnitude, so no text ever says "inf" or "nan".
template <typename T>
std::string format(T value, int digits, Blanks blanks) {
    if (std::isnan(value)) value = 0;
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<T>::max(), value);

    char out[64];
    std::size_t n = 0;
    if (value < 0) {
        out[n++] = '-';
    } else if (blanks != Blanks::None) {
        out[n++] = ' ';
    }

    if (value == 0) {
        out[n++] = '0';
    } else {
        // "d.ddddddde+XX": the rounded digits and the decimal exponent.
        char sci[48];
        auto result = std::to_chars(sci, sci + sizeof sci, std::fabs(value),
                                    std::chars_format::scientific, digits - 1);
        const char* e = std::find(sci, result.ptr, 'e');
        int exponent = 0;
        std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, exponent);

        char mantissa[24];
        int count = 0;
        for (const char* p = sci; p < e; ++p)
            if (*p != '.') mantissa[count++] = *p;
        while (count > 1 && mantissa[count - 1] == '0') --count;

        if (exponent >= digits || exponent < -4) {
            out[n++] = mantissa[0];
            if (count > 1) {
                out[n++] = '.';
                for (int i = 1; i < count; ++i) out[n++] = mantissa[i];
            }
            out[n++] = 'E';
            out[n++] = exponent < 0 ? '-' : '+';
            int magnitude = std::abs(exponent);  // at most 324
            if (magnitude >= 100) out[n++] = static_cast<char>('0' + magnitude / 100);
            out[n++] = static_cast<char>('0' + magnitude / 10 % 10);
            out[n++] = static_cast<char>('0' + magnitude % 10);
        } else if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i) out[n++] = i < count ? mantissa[i] : '0';
            if (count > exponent + 1) {
                out[n++] = '.';
                for (int i = exponent + 1; i < count; ++i) out[n++] = mantissa[i];
            }
        } else {
            out[n++] = '.';
            for (int i = -1; i > exponent; --i) out[n++] = '0';
            for (int i = 0; i < count; ++i) out[n++] = mantissa[i];
        }
    }

    if (blanks == Blanks::LeadingAndTrailing) out[n++] = ' ';
    return std::string(out, n);
}

constexpr int singleDigits = 7;
constexpr int doubleDigits = 15;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isLineSpace(char c) { return isBlank(c) || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Reads one number from the start of a text: a decimal number with optional sign, point and
// exponent ("E" or "D"), or an "&H"/"&O" whole number. The lenient reading skips blanks, tabs and
// line feeds wherever they stand; the strict one takes the characters as they are.
class NumberScanner {
public:
    NumberScanner(std::string_view text, bool skipBlanks) : text(text), skipBlanks(skipBlanks) {}

    double value = 0;
    bool hasDigits = false;

    // The characters after the number, blanks not skipped.
    std::string_view rest() const { return text.substr(pos); }

    void scan() {
        if (peek() == '&') {
            char base = peek(1);
            if (base == 'H' || base == 'h') return scanWhole(16);
            if (base == 'O' || base == 'o') return scanWhole(8);
            return;
        }
        scanDecimal();
    }

private:
    std::string_view text;
    bool skipBlanks;
    std::size_t pos = 0;

    void skip() {
        while (skipBlanks && pos < text.size() && isBlank(text[pos])) ++pos;
    }
    // The character `ahead` places on (blanks skipped in the lenient reading), or '\0'.
    char peek(int ahead = 0) {
        skip();
        std::size_t p = pos;
        for (;;) {
            while (skipBlanks && p < text.size() && isBlank(text[p])) ++p;
            if (p >= text.size()) return '\0';
            if (ahead-- == 0) return text[p];
            ++p;
        }
    }
    char take() {
        char c = peek();
        ++pos;
        return c;
    }

    void scanWhole(int base) {
        take();
        take();
        double whole = 0;
        while (digitValue(peek()) < base) {
            whole = whole * base + digitValue(take());
            hasDigits = true;
        }
        value = std::fmin(whole, std::numeric_limits<double>::max());
    }

    void scanDecimal() {
        // The number's own characters, gathered without blanks for the conversion.
        char local[64];
        std::unique_ptr<char[]> large;
        char* buf = local;
        if (text.size() + 1 > sizeof local) {
            large = std::make_unique<char[]>(text.size() + 1);
            buf = large.get();
        }
        std::size_t n = 0;

        bool negative = false;
        if (peek() == '+' || peek() == '-') negative = take() == '-';
        if (negative) buf[n++] = '-';

        // The decimal place of the first significant digit, to tell overflow from underflow.
        long long place = 0;
        bool significant = false;
        while (isDigit(peek())) {
            char c = take();
            buf[n++] = c;
            hasDigits = true;
            if (significant || c != '0') ++place;
            significant = significant || c != '0';
        }
        if (peek() == '.') {
            buf[n++] = take();
            while (isDigit(peek())) {
                char c = take();
                buf[n++] = c;
                hasDigits = true;
                if (!significant) --place;
                significant = significant || c != '0';
            }
        }
        if (!hasDigits) return;

        char marker = peek();
        char sign = peek(1);
        bool signedExponent = sign == '+' || sign == '-';
        if ((marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') &&
            isDigit(peek(signedExponent ? 2 : 1))) {
            take();
            buf[n++] = 'e';
            if (signedExponent) buf[n++] = take();
            // Held far beyond any count of digits a text can have, so that the sum with the
            // place still tells overflow from underflow.
            long long exponent = 0;
            while (isDigit(peek())) {
                char c = take();
                buf[n++] = c;
                exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000'000LL);
            }
            place += sign == '-' ? -exponent : exponent;
        }

        auto result = std::from_chars(buf, buf + n, value);
        if (result.ec == std::errc::result_out_of_range) {
            double magnitude = place > 0 ? std::numeric_limits<double>::max() : 0.0;
            value = negative ? -magnitude : magnitude;
        }
    }
};

}  // namespace

std::string numberText(float value) { return format(value, singleDigits, Blanks::Leading); }
std::string numberText(double value) { return format(value, doubleDigits, Blanks::Leading); }

std::string printedNumber(float value) { return format(value, singleDigits, Blanks::LeadingAndTrailing); }
std::string printedNumber(double value) { return format(value, doubleDigits, Blanks::LeadingAndTrailing); }

std::string fileNumber(float value) { return format(value, singleDigits, Blanks::None); }
std::string fileNumber(double value) { return format(value, doubleDigits, Blanks::None); }

std::string plainText(float value) { return fileNumber(value); }
std::string plainText(double value) { return fileNumber(value); }

std::string cut(const std::string& text, std::size_t n) { return text.substr(0, n); }

std::optional<std::string> faithfulCut(const std::string& text, std::size_t n) {
    const std::size_t wholeEnd = std::min(text.find('.'), text.size());
    if (text.find('E') != std::string::npos || wholeEnd > n) return std::nullopt;
    return cut(text, n);
}

double lenientValue(std::string_view text) {
    NumberScanner scanner(text, true);
    scanner.scan();
    return scanner.value;
}

std::int16_t wholeNumber(double value) {
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2 * std::round(value / 2);
    if (!(rounded >= -32768 && rounded <= 32767))
        throw OverflowError("Overflow");
    return static_cast<std::int16_t>(rounded);
}

double strictValue(std::string_view text) {
    while (!text.empty() && isLineSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isLineSpace(text.back())) text.remove_suffix(1);
    NumberScanner scanner(text, false);
    scanner.scan();
    if (!scanner.hasDigits || !scanner.rest().empty())
        throw ConversionError("Type mismatch");
    return scanner.value;
}
