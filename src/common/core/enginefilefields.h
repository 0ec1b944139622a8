#pragma once
#include "common/core/numbertext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// The form both engine files share: fields separated by commas, lines ended by CR LF, texts
// between double quotes, figures as file numbers and 16-bit integers as whole numbers. Each file
// names its own record and its fields, line by line, in a FileLayout.

// A field that is written as nothing and read and thrown away.
struct EmptyField {};

template <class Record>
using FileField = std::variant<std::string Record::*, float Record::*, std::int16_t Record::*,
                               EmptyField>;
template <class Record>
using FileLayout = std::vector<std::vector<FileField<Record>>>;

// A build writes well under a kilobyte; a file beyond this many bytes is no engine file and is
// refused before it is read.
inline constexpr long long maxEngineFileBytes = 64 * 1024;

// A text as the file holds it. A double quote inside is written as an apostrophe, since the
// form has no escape for it and a quote would end the text early when the file is opened.
std::string quotedField(std::string text);

// Up to `wanted` field texts. Commas and line ends both close a field. A quoted text runs to its
// closing quote (commas and blanks kept), and whatever stands after that quote up to the
// separator is skipped; an unquoted field has the blanks around it dropped. A text whose closing
// quote is missing was cut short: the splitting stops before it. A UTF-8 byte order mark at the
// very start is skipped.
std::vector<std::string> splitFields(const std::string& content, std::size_t wanted);

// A field text read as a figure or a 16-bit integer; false when it is no number of that kind.
bool readFigure(const std::string& text, float& figure);
bool readWhole(const std::string& text, std::int16_t& whole);

// The record's fields as the file's bytes.
template <class Record>
std::string fileText(const Record& record, const FileLayout<Record>& layout) {
    std::string text;
    for (const auto& line : layout) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) text += ',';
            text += std::visit(
                [&record](auto field) -> std::string {
                    using Field = decltype(field);
                    if constexpr (std::is_same_v<Field, EmptyField>) return {};
                    else if constexpr (std::is_same_v<Field, std::string Record::*>)
                        return quotedField(record.*field);
                    else if constexpr (std::is_same_v<Field, float Record::*>)
                        return fileNumber(record.*field);
                    else
                        return std::to_string(record.*field);
                },
                line[i]);
        }
        text += "\r\n";
    }
    return text;
}

// The record `base` with the file's fields read over it, or nothing when the file is not
// complete and valid: larger than the limit above, fewer fields than the layout, or a number
// field that holds no number of its kind. Anything after the last field is ignored.
template <class Record>
std::optional<Record> readFileFields(const std::string& content, const FileLayout<Record>& layout,
                                     Record base) {
    if (static_cast<long long>(content.size()) > maxEngineFileBytes) return std::nullopt;
    std::vector<FileField<Record>> order;
    for (const auto& line : layout) order.insert(order.end(), line.begin(), line.end());
    const std::vector<std::string> texts = splitFields(content, order.size());
    if (texts.size() < order.size()) return std::nullopt;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool read = std::visit(
            [&base, &text = texts[i]](auto field) {
                using Field = decltype(field);
                if constexpr (std::is_same_v<Field, EmptyField>) return true;
                else if constexpr (std::is_same_v<Field, std::string Record::*>) {
                    base.*field = text;
                    return true;
                } else if constexpr (std::is_same_v<Field, float Record::*>)
                    return readFigure(text, base.*field);
                else
                    return readWhole(text, base.*field);
            },
            order[i]);
        if (!read) return std::nullopt;
    }
    return base;
}
