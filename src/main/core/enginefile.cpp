#include "main/core/enginefile.h"

#include "common/core/numbertext.h"
#include "main/core/parttables.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

namespace {

struct EmptyField {};
using Field = std::variant<std::string BuildRecord::*, float BuildRecord::*,
                           std::int16_t BuildRecord::*, EmptyField>;
using R = BuildRecord;

// The fields in file order, line by line.
const std::array<std::vector<Field>, 10> fileLines{{
    {&R::enginetype, &R::tbAREA, &R::CCD, &R::CAMADV, &R::DECK},
    {&R::CarbMfg, &R::CamMfg, &R::PistonMfg, &R::HeadMfg},
    {&R::RodMfg, &R::ManMfg, &R::ROCKER, &R::VCD, &R::HEAD, &R::ROD},
    {&R::VOLP, &R::CH, &R::HEAT, &R::RCD, &R::PLNMCOEFF, &R::Manifold},
    {&R::CAM, &R::tbCFM, &R::engine, &R::CID, &R::BORE, &R::STROKE},
    {&R::JOUR, &R::GASKET, EmptyField{}, &R::Intake},
    {&R::masstring, &R::tbstring, &R::mccd, &R::masarea},
    {&R::headerindex, &R::hpipeindex, &R::catbackindex},
    {&R::indexmas, &R::indextb, &R::indexintake},
    {&R::indexhead, &R::indexcam, &R::index302, &R::headstring},
}};

std::string quoted(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return '"' + text + '"';
}

struct FieldWriter {
    const BuildRecord& r;
    std::string operator()(std::string BuildRecord::*text) const { return quoted(r.*text); }
    std::string operator()(float BuildRecord::*number) const { return fileNumber(r.*number); }
    std::string operator()(std::int16_t BuildRecord::*whole) const {
        return std::to_string(r.*whole);
    }
    std::string operator()(EmptyField) const { return {}; }
};

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Splits off up to `wanted` fields. A quoted text runs to its closing quote (commas and blanks
// kept), and whatever stands after that quote up to the separator is skipped; an unquoted field
// runs to the next comma or line end, blanks around it dropped. A text whose closing quote is
// missing was cut short: the splitting stops before it.
std::vector<std::string> splitFields(const std::string& content, std::size_t wanted) {
    std::vector<std::string> fields;
    std::size_t pos = 0, size = content.size();
    while (fields.size() < wanted && pos < size) {
        while (pos < size && (content[pos] == ' ' || content[pos] == '\t')) ++pos;
        std::string text;
        if (pos < size && content[pos] == '"') {
            std::size_t close = content.find('"', pos + 1);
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

struct FieldReader {
    BuildRecord& r;
    const std::string& text;
    // False when a number field does not hold a number in its kind's range.
    bool operator()(std::string BuildRecord::*field) const {
        r.*field = text;
        return true;
    }
    bool operator()(float BuildRecord::*field) const {
        double value = strictValue(text);
        if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return false;
        r.*field = static_cast<float>(value);
        return true;
    }
    bool operator()(std::int16_t BuildRecord::*field) const {
        r.*field = wholeNumber(strictValue(text));
        return true;
    }
    bool operator()(EmptyField) const { return true; }
};

bool rowsInTables(const BuildRecord& r) {
    return std::all_of(allPartTables.begin(), allPartTables.end(), [&r](PartTable table) {
        int row = chosenRow(r, table);
        return row >= 0 && row < rowCount(table);
    });
}

}  // namespace

std::string engineFileText(const BuildRecord& record) {
    std::string text;
    for (const auto& line : fileLines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) text += ',';
            text += std::visit(FieldWriter{record}, line[i]);
        }
        text += "\r\n";
    }
    return text;
}

std::optional<BuildRecord> readEngineFile(const std::string& content, const BuildRecord& base) {
    if (static_cast<long long>(content.size()) > maxEngineFileBytes) return std::nullopt;
    std::vector<Field> order;
    for (const auto& line : fileLines) order.insert(order.end(), line.begin(), line.end());
    std::vector<std::string> texts = splitFields(content, order.size());
    if (texts.size() < order.size()) return std::nullopt;

    BuildRecord read = base;
    try {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (!std::visit(FieldReader{read, texts[i]}, order[i])) return std::nullopt;
        if (!rowsInTables(read)) return std::nullopt;
    } catch (const ConversionError&) {
        return std::nullopt;
    } catch (const OverflowError&) {
        return std::nullopt;
    }
    return read;
}
