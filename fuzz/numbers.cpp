// The number rules: any text reads as a real number, and no number is written as inf or nan.
#include "common/core/numbertext.h"
#include "fuzzcheck.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {
bool readable(const std::string& text) {
    return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = lenientValue(text);
    FUZZ_CHECK(std::isfinite(value));
    const std::string written = numberText(value);
    FUZZ_CHECK(readable(written));
    // The number text of a double reads back strictly, to its fifteen digits.
    const double back = strictValue(written);
    FUZZ_CHECK(back == value || std::fabs(back - value) <= std::fabs(value) * 1e-14);
    try {
        FUZZ_CHECK(std::isfinite(strictValue(text)));
    } catch (const ConversionError&) {
    }
    try {
        wholeNumber(value);
    } catch (const OverflowError&) {
    }
    if (std::fabs(value) <= 3.4e38) FUZZ_CHECK(readable(numberText(static_cast<float>(value))));
    return 0;
}
