/*
 * Splits an engine file's text into field texts and reads number fields strictly. The conversion
 * errors thrown while reading become a false result, so readFileFields can refuse the whole file
 * instead of throwing.
 */
#include "common/core/enginefilefields.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {
constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Runs `read`, which reads a field as a number; false where the field is no number or the
// number is out of range.
template <class Read>
bool readsAsNumber(Read read) {
    try {
        read();
        return true;
    } catch (const ConversionError&) {
        return false;
    } catch (const OverflowError&) {
        return false;
    }
}
}  // namespace

std::string quotedField(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return '"' + text + '"';
}

std::vector<std::string> splitFields(const std::string& content, std::size_t wanted) {
    std::vector<std::string> fields;
    // Some text editors begin a file they save with the UTF-8 byte order mark: it is no field.
    std::size_t pos = content.starts_with(utf8ByteOrderMark) ? utf8ByteOrderMark.size() : 0;
    const std::size_t size = content.size();
    // Worked example: "a,b" x, 12 followed by CR LF gives the texts a,b and 12. The quoted field
    // keeps its comma, the x after the quote is skipped, the blank before 12 is dropped, and CR LF
    // is taken as one separator. An empty line gives an empty field.
    while (fields.size() < wanted && pos < size) {
        while (pos < size && (content[pos] == ' ' || content[pos] == '\t')) ++pos;
        std::string text;
        if (pos < size && content[pos] == '"') {
            std::size_t close = content.find('"', pos + 1);
            // A missing closing quote stops the split here, so the caller gets fewer fields than
            // it wanted.
            if (close == std::string::npos) break;
            text = content.substr(pos + 1, close - pos - 1);
            pos = close + 1;
            while (pos < size && content[pos] != ',' && !isLineEnd(content[pos])) ++pos;
        } else {
            std::size_t start = pos;
            while (pos < size && content[pos] != ',' && !isLineEnd(content[pos])) ++pos;
            text = content.substr(start, pos - start);
            std::size_t last = text.find_last_not_of(" \t");
            text.erase(last == std::string::npos ? 0 : last + 1);
        }
        if (pos < size) {
            if (content[pos] == '\r' && pos + 1 < size && content[pos + 1] == '\n') ++pos;
            ++pos;
        }
        fields.push_back(std::move(text));
    }
    return fields;
}

bool readFigure(const std::string& text, float& figure) {
    double value = 0;
    if (!readsAsNumber([&] { value = strictValue(text); })) return false;
    // A number beyond single precision is refused rather than clamped, and the figure is left
    // untouched on any failure.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return false;
    figure = static_cast<float>(value);
    return true;
}

bool readWhole(const std::string& text, std::int16_t& whole) {
    // whole is assigned only if wholeNumber returns, so a failed read leaves it as it was.
    return readsAsNumber([&] { whole = wholeNumber(strictValue(text)); });
}
