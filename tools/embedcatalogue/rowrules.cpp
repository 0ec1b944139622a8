#include "rowrules.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// Whether `row` from column `first` on has the layout `pattern`, character for character: '9'
// stands for a digit, '_' for a digit or a blank (a right-aligned figure), '?' for any
// character; every other pattern character stands for itself.
bool fitsLayout(const std::string& row, std::size_t first, const std::string& pattern)
{
    if (row.size() < first - 1 + pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = row[first - 1 + i];
        const bool digit = std::isdigit(static_cast<unsigned char>(c));
        switch (pattern[i]) {
        case '9': if (!digit) return false; break;
        case '_': if (!digit && c != ' ') return false; break;
        case '?': break;
        default: if (c != pattern[i]) return false;
        }
    }
    return true;
}

// A cam spec row: figures of three digits, "/" and blanks where they stand, a known lifter code.
std::string camRowFault(const std::string& row)
{
    if (!fitsLayout(row, 1, " 999/999   999/999   999/999   999    "))
        return "a cam row has three-digit figures, \"/\" and blanks in their columns up to column 38";
    static const std::set<std::string> codes{"H ", "HM", "HR", "M ", "R ", "S ", "H", "M", "R", "S"};
    if (!codes.count(row.substr(38)))
        return "the lifter code \"" + row.substr(38) + "\" is not known";
    return {};
}

// A carb spec row: airflow, barrel digit and " bbl" (one column further right for a four-digit
// airflow), then the coefficient at 32-35 and the venturi area at 38-43 in every row.
std::string carburettorRowFault(const std::string& row)
{
    if (!fitsLayout(row, 1, " 999 CFM  9 bbl ") && !fitsLayout(row, 1, " 9999 CFM  9 bbl"))
        return "a carburettor row starts with its airflow, \" CFM  \", the barrel digit and \" bbl\"";
    if (!fitsLayout(row, 17, "               .999  9.9999") || row.size() != 43)
        return "a carburettor row has its coefficient at 32-35 and its venturi area at 38-43";
    return {};
}

// A head spec row: the chamber volume with " cc" (one decimal, or the whole-number layout two
// columns further left), the valves at 18-21 and 31-34, an 11-character note, a blank and the
// coefficient.
std::string headRowFault(const std::string& row)
{
    if (!fitsLayout(row, 1, "__99.9 cc        ") && !fitsLayout(row, 1, "__99 cc          "))
        return "a head row starts with its chamber volume and \" cc\"";
    if (!fitsLayout(row, 18, "9.99         9.99 ??????????? .999") || row.size() != 51)
        return "a head row has its valves at 18-21 and 31-34 and ends with a blank and its coefficient";
    return {};
}

// A rod spec row: two blanks, the length at 3-7, a blank and a note.
std::string rodRowFault(const std::string& row)
{
    if (!fitsLayout(row, 1, "  9.999 "))
        return "a rod row starts with two blanks, its length at 3-7 and a blank";
    return {};
}

// A classic manifold row: a display name from column 3 and, after its only "#", the manifold
// spec row's figures and a name of at most 23 characters.
std::string manifoldRowFault(const std::string& row)
{
    const std::size_t hash = row.find('#');
    if (hash == std::string::npos || row.find('#', hash + 1) != std::string::npos)
        return "a manifold row holds exactly one \"#\"";
    if (!fitsLayout(row, 1, "  ?") || row[2] == ' ')
        return "a manifold row starts with two blanks and its display name";
    const std::size_t name = hash + 16;  // the name's first column
    if (!fitsLayout(row, hash + 1, "#9.9 9999 .999 ") || row.size() < name || row.size() - name + 1 > 23)
        return "after its \"#\" a manifold row holds the coefficient, heat and runner figures and a name of 1 to 23 characters";
    return {};
}

}  // namespace

std::optional<std::size_t> usualLength(const std::string& kind)
{
    static const std::map<std::string, std::size_t> lengths{
        {"cams", 40}, {"pistons", 38}, {"carburettors", 43}, {"heads", 51}, {"rods", 25},
        {"manifolds", 0}};
    const auto found = lengths.find(kind);
    if (found == lengths.end())
        return std::nullopt;
    return found->second;
}

std::string rowFault(const std::string& kind, const std::set<std::size_t>& alsoLengths, const std::string& row)
{
    const std::size_t usual = usualLength(kind).value_or(0);
    if (usual && row.size() != usual && !alsoLengths.count(row.size()))
        return "the row has " + std::to_string(row.size()) + " characters, not " + std::to_string(usual);
    if (kind == "cams")
        return camRowFault(row);
    if (kind == "carburettors")
        return carburettorRowFault(row);
    if (kind == "heads")
        return headRowFault(row);
    if (kind == "rods")
        return rodRowFault(row);
    if (kind == "manifolds")
        return manifoldRowFault(row);
    return {};
}
