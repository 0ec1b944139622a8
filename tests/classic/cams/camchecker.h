#pragma once
// The cam catalogue's constraint checker. Each maker has its own test file (tst_<maker>.cpp)
// holding one CamMakerTable, and runs it with verifyCamMaker(table), which checks the maker's
// row file as the program holds it. Writing a maker's table:
//
// - `file`: the row file's name ("cam-motion"). `arms`: one ArmTable per arm the maker has, and
//   no other; the checker fails an arm the file has and the table lacks, and the reverse.
// - ArmTable: `arm` (1-9) and `rows` (its count); `groups` as {code, rows} in list order, which
//   must be H, HM, HR, M, R, S; `bounds` for the arm, or per group inside its Group. A Bound
//   names one figure or several ({Figure::IntakeCentreline, Figure::ExhaustCentreline,
//   Figure::Separation} for "centrelines and separation 104-116"): every row of the arm (group)
//   stays within lowest..highest and both ends are attained; `lowestAt`/`highestAt` pin where
//   (a position in the arm, counted from 1). figureBounds({{178, 262}, {194, 273}, ...}) gives
//   the bounds of the figures in row order, rowBounds(...) those of a table that gives one range
//   for "centrelines and separation".
// - `sameAs = 4` for an arm that lists arm 4's rows, held once (its row file says
//   "[arm 5] = arm 4"); give it only `arm`, `rows` and `sameAs`.
// - `given`: rows at their place, {position, row}; the row in the short form
//   "194/214 398/442 107/117 112 H" or written out whole (starting with its blank);
//   givenRun(first, {...}) numbers a run of rows from `first` on.
// - Order: in a group the intake duration never falls, and at equal intake duration the
//   exhaust duration never falls; `orderExceptionsAt` lists positions whose row may break this
//   against the row before it (each must break it).
// - Repeats: no text stands twice in an arm; `repeatsAt` lists positions that repeat an earlier
//   row of the arm (each must).
// - 39-character rows: every row is 40 characters, except the rows of the codes in the arm's
//   `codesOf39` ({"R"}), which must all end at 39, right after the code.
// - Maker-wide: `distinctTexts`; `sharedTexts` as {{arms}, texts} for every set of arms whose
//   rows have texts in common (a text counts for exactly the set of arms that list it; an
//   unlisted set with common texts fails; `sameAs` arms do not count); `samePlaces` for rows
//   identical at two stated places.
// - Centreline and separation rules and other row rules: `rules` as {name, predicate, arms (all
//   when empty), exceptions as places}; the stock predicates are separationIsMean,
//   separationIsMeanHalfUp and centrelinesEqualSeparation, with equalDurations, longerExhaust,
//   codeIs("R"), separationIs(110), not_(...) and kin for rules and tallies alike. Every
//   exception must break its rule.
// - Tallies: {name, predicate, rows, arms}; `basis` says whether an arm that lists another
//   arm's rows counts again (EveryListedRow) or not (SharedListOnce).
// - `constructedLiftsGrow`: in a group, between two neighbouring rows not in `given`, a longer
//   intake duration never comes with a lower intake lift.
// - `otherChecks` for what none of the above says; each adds its faults. separationFamilies
//   (one grind at several separations), equalDurationNeighbours, exhaustLonger and
//   centrelineSplit (exhaust minus intake) serve them.
// Every maker is held to the catalogue-wide ranges of the figures and to one plausibility rule:
// each lift lies between 1.45 and 3.05 thousandths per degree of its own duration.
#include "common/core/catalogue.h"
#include "main/core/camspecrow.h"
#include "support/cataloguerows.h"
#include "support/faultreport.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace camcheck {

enum class Figure {
    IntakeDuration,
    ExhaustDuration,
    IntakeLift,
    ExhaustLift,
    IntakeCentreline,
    ExhaustCentreline,
    Separation,
};

inline const char* figureName(Figure figure)
{
    static const char* names[] = {"intake duration",    "exhaust duration",   "intake lift", "exhaust lift",
                                  "intake centreline", "exhaust centreline", "separation"};
    return names[static_cast<int>(figure)];
}

// A row as it stands in its arm, its figures read from their columns (-1 where a figure is no
// three-digit number).
struct CamRow {
    std::string text;
    int arm = 0;
    int position = 0;
    int figures[7] = {};
    std::string code;  // without the blank after a one-letter code

    int operator[](Figure figure) const { return figures[static_cast<int>(figure)]; }
};

struct Place {
    int arm = 0;
    int position = 0;
};

struct Bound {
    std::vector<Figure> figures;
    int lowest = 0;
    int highest = 0;
    int lowestAt = 0;
    int highestAt = 0;
};

struct Group {
    std::string code;
    int rows = 0;
    std::vector<Bound> bounds = {};
};

struct Given {
    int position = 0;
    std::string row;
};

struct ArmTable {
    int arm = 0;
    int rows = 0;
    int sameAs = 0;
    std::vector<Group> groups = {};
    std::vector<Bound> bounds = {};
    std::vector<Given> given = {};
    std::vector<int> repeatsAt = {};
    std::vector<int> orderExceptionsAt = {};
    std::vector<std::string> codesOf39 = {};
};

using RowTest = std::function<bool(const CamRow&)>;

struct Rule {
    std::string name;
    RowTest holds;
    std::vector<int> arms = {};
    std::vector<Place> exceptions = {};
};

struct Tally {
    std::string name;
    RowTest counts;
    int rows = 0;
    std::vector<int> arms = {};
};

struct SharedTexts {
    std::vector<int> arms;
    int texts = 0;
};

struct SamePlace {
    Place first;
    Place second;
};

enum class TallyBasis { EveryListedRow, SharedListOnce };

using Faults = std::vector<std::string>;
using ParsedArms = std::map<int, std::vector<CamRow>>;

struct CamMakerTable {
    std::string file;
    std::vector<ArmTable> arms;
    int distinctTexts = 0;
    std::vector<Rule> rules = {};
    std::vector<Tally> tallies = {};
    TallyBasis basis = TallyBasis::EveryListedRow;
    std::vector<SharedTexts> sharedTexts = {};
    std::vector<SamePlace> samePlaces = {};
    bool constructedLiftsGrow = false;
    std::vector<std::function<void(const ParsedArms&, Faults&)>> otherChecks = {};
};

// ---- Stock rules and tallies -----------------------------------------------------------

inline bool separationIsMean(const CamRow& row)
{
    return 2 * row[Figure::Separation] == row[Figure::IntakeCentreline] + row[Figure::ExhaustCentreline];
}

// The mean of the centrelines, a half going up.
inline bool separationIsMeanHalfUp(const CamRow& row)
{
    return row[Figure::Separation] == (row[Figure::IntakeCentreline] + row[Figure::ExhaustCentreline] + 1) / 2;
}

inline bool centrelinesEqualSeparation(const CamRow& row)
{
    return row[Figure::IntakeCentreline] == row[Figure::Separation] &&
           row[Figure::ExhaustCentreline] == row[Figure::Separation];
}

inline int exhaustLonger(const CamRow& row) { return row[Figure::ExhaustDuration] - row[Figure::IntakeDuration]; }
inline int centrelineSplit(const CamRow& row) { return row[Figure::ExhaustCentreline] - row[Figure::IntakeCentreline]; }
inline bool equalDurations(const CamRow& row) { return row[Figure::ExhaustDuration] == row[Figure::IntakeDuration]; }
inline bool longerExhaust(const CamRow& row) { return row[Figure::ExhaustDuration] > row[Figure::IntakeDuration]; }
inline bool shorterExhaust(const CamRow& row) { return row[Figure::ExhaustDuration] < row[Figure::IntakeDuration]; }
inline bool equalLifts(const CamRow& row) { return row[Figure::ExhaustLift] == row[Figure::IntakeLift]; }
inline bool higherExhaustLift(const CamRow& row) { return row[Figure::ExhaustLift] > row[Figure::IntakeLift]; }
inline bool lowerExhaustLift(const CamRow& row) { return row[Figure::ExhaustLift] < row[Figure::IntakeLift]; }

inline RowTest not_(RowTest test)
{
    return [test](const CamRow& row) { return !test(row); };
}

inline RowTest codeIs(std::string code)
{
    return [code](const CamRow& row) { return row.code == code; };
}

inline RowTest separationIs(int degrees)
{
    return [degrees](const CamRow& row) { return row[Figure::Separation] == degrees; };
}

// ---- Rows -------------------------------------------------------------------------------

// The whole cam spec row of a short form "194/214 398/442 107/117 112 H"; with `ends39` a
// one-letter code ends the row at 39 characters.
inline std::string camSpecRow(const std::string& shortForm, bool ends39 = false)
{
    std::istringstream words(shortForm);
    std::string durations, lifts, centrelines, separation, code;
    words >> durations >> lifts >> centrelines >> separation >> code;
    std::string row = " " + durations + "   " + lifts + "   " + centrelines + "   " + separation + "    " + code;
    if (code.size() == 1 && !ends39)
        row += ' ';
    return row;
}

// A three-digit figure, or -1.
inline int threeDigits(const std::string& text)
{
    if (text.size() != 3)
        return -1;
    int value = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9')
            return -1;
        value = value * 10 + (digit - '0');
    }
    return value;
}

inline CamRow readCamRow(const std::string& text, int arm, int position)
{
    CamRow row;
    row.text = text;
    row.arm = arm;
    row.position = position;
    const ColumnSpan spans[] = {CamSpecRow::intakeDuration,   CamSpecRow::exhaustDuration,
                                CamSpecRow::intakeLift,       CamSpecRow::exhaustLift,
                                CamSpecRow::intakeCentreLine, CamSpecRow::exhaustCentreLine,
                                CamSpecRow::lobeSeparation};
    for (int i = 0; i < 7; ++i)
        row.figures[i] = threeDigits(columns(text, spans[i]));
    for (char c : lastColumns(text, CamSpecRow::lifterCodeLength))
        if (c != ' ')
            row.code += c;
    return row;
}

inline std::string placeName(int arm, int position)
{
    return "arm " + std::to_string(arm) + " row " + std::to_string(position);
}

inline std::string placeName(const CamRow& row)
{
    return placeName(row.arm, row.position) + " \"" + row.text + "\"";
}

// Bounds of the figures in row order, from the intake duration on: {lowest, highest} each.
inline std::vector<Bound> figureBounds(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<Bound> bounds;
    int figure = 0;
    for (const auto& [lowest, highest] : ranges)
        bounds.push_back({{static_cast<Figure>(figure++)}, lowest, highest});
    return bounds;
}

// Bounds of durations and lifts, then one range that both centrelines and the separation share.
inline std::vector<Bound> rowBounds(std::pair<int, int> intakeDuration, std::pair<int, int> exhaustDuration,
                                    std::pair<int, int> intakeLift, std::pair<int, int> exhaustLift,
                                    std::pair<int, int> centrelinesAndSeparation)
{
    std::vector<Bound> bounds = figureBounds({intakeDuration, exhaustDuration, intakeLift, exhaustLift});
    bounds.push_back({{Figure::IntakeCentreline, Figure::ExhaustCentreline, Figure::Separation},
                      centrelinesAndSeparation.first, centrelinesAndSeparation.second});
    return bounds;
}

inline std::vector<Given> givenRun(int first, std::initializer_list<const char*> rows)
{
    std::vector<Given> given;
    for (const char* row : rows)
        given.push_back({first++, row});
    return given;
}

// ---- Groupings for a maker's own checks --------------------------------------------------

// Rows of one arm that agree in all but the centrelines and separation (the same grind ground
// at several separations): two or more rows a family, each family's places in list order.
inline std::vector<std::vector<Place>> separationFamilies(const ParsedArms& arms)
{
    std::vector<std::vector<Place>> families;
    for (const auto& [arm, rows] : arms) {
        std::map<std::string, std::vector<Place>> grinds;
        for (const CamRow& row : rows)
            grinds[row.text.substr(0, 18) + row.code].push_back({arm, row.position});
        for (const auto& [grind, places] : grinds)
            if (places.size() > 1)
                families.push_back(places);
    }
    return families;
}

// A row of a group equal in both durations to the row before it, and how its intake lift
// compares with that row's: 1 higher, 0 equal, -1 lower.
struct NeighbourPair {
    Place second;
    int intakeLift = 0;
};

inline std::vector<NeighbourPair> equalDurationNeighbours(const ParsedArms& arms)
{
    std::vector<NeighbourPair> pairs;
    for (const auto& [arm, rows] : arms)
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const CamRow& before = rows[i - 1];
            const CamRow& row = rows[i];
            if (row.code != before.code || row[Figure::IntakeDuration] != before[Figure::IntakeDuration] ||
                row[Figure::ExhaustDuration] != before[Figure::ExhaustDuration])
                continue;
            const int difference = row[Figure::IntakeLift] - before[Figure::IntakeLift];
            pairs.push_back({{arm, row.position}, (difference > 0) - (difference < 0)});
        }
    return pairs;
}

// ---- The checks --------------------------------------------------------------------------

namespace detail {

inline bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

inline bool appliesTo(const std::vector<int>& arms, int arm) { return arms.empty() || contains(arms, arm); }

inline void checkLayout(const ArmTable& table, const CamRow& row, Faults& faults)
{
    const bool short39 = std::find(table.codesOf39.begin(), table.codesOf39.end(), row.code) != table.codesOf39.end();
    const std::size_t length = short39 ? 39 : 40;
    if (row.text.size() != length)
        faults.push_back(placeName(row) + " has " + std::to_string(row.text.size()) + " characters, not " +
                         std::to_string(length));
    static const std::set<std::string> codes{"H", "HM", "HR", "M", "R", "S"};
    if (row.text != camSpecRow(row.text, short39) || !codes.count(row.code))
        faults.push_back(placeName(row) + " is not laid out as a cam spec row");
}

inline void checkBound(const Bound& bound, std::span<const CamRow> rows, const std::string& where, Faults& faults)
{
    bool lowestSeen = false, highestSeen = false;
    for (const CamRow& row : rows)
        for (Figure figure : bound.figures) {
            const int value = row[figure];
            if (value < bound.lowest || value > bound.highest)
                faults.push_back(placeName(row) + ": " + figureName(figure) + " " + std::to_string(value) +
                                 " outside " + std::to_string(bound.lowest) + "-" + std::to_string(bound.highest));
            if (value == bound.lowest && (!bound.lowestAt || row.position == bound.lowestAt))
                lowestSeen = true;
            if (value == bound.highest && (!bound.highestAt || row.position == bound.highestAt))
                highestSeen = true;
        }
    const std::string figures = figureName(bound.figures.front()) + std::string(bound.figures.size() > 1 ? " and kin" : "");
    if (!lowestSeen)
        faults.push_back(where + ": lowest " + figures + " " + std::to_string(bound.lowest) + " not attained" +
                         (bound.lowestAt ? " at row " + std::to_string(bound.lowestAt) : std::string()));
    if (!highestSeen)
        faults.push_back(where + ": highest " + figures + " " + std::to_string(bound.highest) + " not attained" +
                         (bound.highestAt ? " at row " + std::to_string(bound.highestAt) : std::string()));
}

inline void checkGroups(const ArmTable& table, const std::vector<CamRow>& rows, Faults& faults)
{
    const std::string where = "arm " + std::to_string(table.arm);
    std::size_t first = 0;
    std::vector<std::string> seenCodes;
    for (std::size_t g = 0; first < rows.size(); ++g) {
        std::size_t end = first;
        while (end < rows.size() && rows[end].code == rows[first].code)
            ++end;
        const std::string& code = rows[first].code;
        if (!seenCodes.empty() && code <= seenCodes.back())
            faults.push_back(where + ": the " + code + " group at row " + std::to_string(first + 1) +
                             " breaks the order H, HM, HR, M, R, S");
        seenCodes.push_back(code);
        if (g >= table.groups.size() || table.groups[g].code != code ||
            table.groups[g].rows != static_cast<int>(end - first))
            faults.push_back(where + ": group " + std::to_string(g + 1) + " is " + code + " " +
                             std::to_string(end - first) + ", not as the table says");
        else
            for (const Bound& bound : table.groups[g].bounds)
                checkBound(bound, std::span(rows).subspan(first, end - first), where + " " + code, faults);
        for (std::size_t i = first + 1; i < end; ++i) {
            const CamRow& before = rows[i - 1];
            const CamRow& row = rows[i];
            const bool falls = row[Figure::IntakeDuration] < before[Figure::IntakeDuration] ||
                               (row[Figure::IntakeDuration] == before[Figure::IntakeDuration] &&
                                row[Figure::ExhaustDuration] < before[Figure::ExhaustDuration]);
            const bool excepted = contains(table.orderExceptionsAt, row.position);
            if (falls != excepted)
                faults.push_back(placeName(row) + (falls ? " falls behind the row before it"
                                                         : " is declared out of order but is not"));
        }
        first = end;
    }
    if (seenCodes.size() != table.groups.size())
        faults.push_back(where + ": " + std::to_string(seenCodes.size()) + " groups, not " +
                         std::to_string(table.groups.size()));
}

inline bool isGiven(const ArmTable& table, int position)
{
    return std::any_of(table.given.begin(), table.given.end(), [&](const Given& g) { return g.position == position; });
}

inline void checkGiven(const ArmTable& table, const std::vector<CamRow>& rows, Faults& faults)
{
    for (const Given& given : table.given) {
        std::string expected = given.row;
        if (expected.empty() || expected.front() != ' ') {
            const std::string code = expected.substr(expected.find_last_of(' ') + 1);
            const bool short39 =
                std::find(table.codesOf39.begin(), table.codesOf39.end(), code) != table.codesOf39.end();
            expected = camSpecRow(expected, short39);
        }
        if (given.position < 1 || given.position > static_cast<int>(rows.size()))
            faults.push_back(placeName(table.arm, given.position) + " is missing; the table gives \"" + expected + "\"");
        else if (rows[given.position - 1].text != expected)
            faults.push_back(placeName(rows[given.position - 1]) + " is not the given \"" + expected + "\"");
    }
}

inline void checkRepeats(const ArmTable& table, const std::vector<CamRow>& rows, Faults& faults)
{
    std::set<std::string> earlier;
    for (const CamRow& row : rows) {
        const bool repeats = !earlier.insert(row.text).second;
        const bool declared = contains(table.repeatsAt, row.position);
        if (repeats != declared)
            faults.push_back(placeName(row) + (repeats ? " repeats an earlier row of its arm"
                                                       : " is declared a repeat but is not"));
    }
}

inline void checkLiftsGrow(const ArmTable& table, const std::vector<CamRow>& rows, Faults& faults)
{
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const CamRow& before = rows[i - 1];
        const CamRow& row = rows[i];
        if (row.code != before.code || isGiven(table, row.position) || isGiven(table, before.position))
            continue;
        if (row[Figure::IntakeDuration] > before[Figure::IntakeDuration] &&
            row[Figure::IntakeLift] < before[Figure::IntakeLift])
            faults.push_back(placeName(row) + " has a longer duration but a lower lift than the row before it");
    }
}

// Within every row: the catalogue's ranges, and each lift 1.45 to 3.05 thousandths a degree.
inline void checkPlausible(const CamRow& row, Faults& faults)
{
    struct Range {
        Figure figure;
        int lowest, highest;
    };
    static const Range ranges[] = {
        {Figure::IntakeDuration, 178, 302},   {Figure::ExhaustDuration, 184, 320},
        {Figure::IntakeLift, 350, 882},       {Figure::ExhaustLift, 375, 830},
        {Figure::IntakeCentreline, 100, 120}, {Figure::ExhaustCentreline, 103, 122},
        {Figure::Separation, 103, 120},
    };
    for (const Range& range : ranges)
        if (row[range.figure] < range.lowest || row[range.figure] > range.highest)
            faults.push_back(placeName(row) + ": " + figureName(range.figure) + " outside the catalogue's " +
                             std::to_string(range.lowest) + "-" + std::to_string(range.highest));
    const auto plausible = [](int lift, int duration) { return lift >= 1.45 * duration && lift <= 3.05 * duration; };
    if (!plausible(row[Figure::IntakeLift], row[Figure::IntakeDuration]) ||
        !plausible(row[Figure::ExhaustLift], row[Figure::ExhaustDuration]))
        faults.push_back(placeName(row) + " has a lift out of proportion to its duration");
}

inline void checkSharing(const CamMakerTable& table, const ParsedArms& arms, Faults& faults)
{
    std::map<std::string, std::set<int>> armsOfText;
    for (const auto& [arm, rows] : arms)
        for (const CamRow& row : rows)
            armsOfText[row.text].insert(arm);
    std::map<std::set<int>, int> textsOfArms;
    std::map<std::set<int>, std::string> exampleOfArms;
    for (const auto& [text, armSet] : armsOfText)
        if (armSet.size() > 1) {
            ++textsOfArms[armSet];
            exampleOfArms[armSet] = text;
        }
    const auto armsName = [](const std::set<int>& armSet) {
        std::string name = "arms";
        for (int arm : armSet)
            name += " " + std::to_string(arm);
        return name;
    };
    std::set<std::set<int>> declared;
    for (const SharedTexts& shared : table.sharedTexts) {
        const std::set<int> armSet(shared.arms.begin(), shared.arms.end());
        declared.insert(armSet);
        if (textsOfArms[armSet] != shared.texts)
            faults.push_back(armsName(armSet) + " have " + std::to_string(textsOfArms[armSet]) +
                             " texts in common, not " + std::to_string(shared.texts));
    }
    for (const auto& [armSet, count] : textsOfArms)
        if (count && !declared.count(armSet))
            faults.push_back(armsName(armSet) + " have " + std::to_string(count) + " undeclared texts in common, such as \"" +
                             exampleOfArms[armSet] + "\"");
}

inline const CamRow* rowAt(const ParsedArms& arms, const Place& place)
{
    const auto arm = arms.find(place.arm);
    if (arm == arms.end() || place.position < 1 || place.position > static_cast<int>(arm->second.size()))
        return nullptr;
    return &arm->second[place.position - 1];
}

inline void checkRule(const Rule& rule, const ParsedArms& arms, Faults& faults)
{
    for (const Place& place : rule.exceptions)
        if (!rowAt(arms, place))
            faults.push_back("the exception to \"" + rule.name + "\" at " + placeName(place.arm, place.position) +
                             " is no row");
    for (const auto& [arm, rows] : arms) {
        if (!appliesTo(rule.arms, arm))
            continue;
        for (const CamRow& row : rows) {
            const bool excepted = std::any_of(rule.exceptions.begin(), rule.exceptions.end(), [&](const Place& p) {
                return p.arm == row.arm && p.position == row.position;
            });
            if (rule.holds(row) == excepted)
                faults.push_back(placeName(row) + (excepted ? " is declared an exception to \"" : " breaks \"") +
                                 rule.name + "\"");
        }
    }
}

}  // namespace detail

// Every way the rows break the maker's table; none when they keep it.
inline Faults camFaults(const CamMakerTable& table, const ArmRows& armRows)
{
    Faults faults;
    ParsedArms arms;  // arms with rows of their own
    ParsedArms listed;  // every arm as listed, for tallies counting every listed row
    for (const auto& [arm, rows] : armRows)
        if (std::none_of(table.arms.begin(), table.arms.end(),
                         [number = arm](const ArmTable& a) { return a.arm == number; }))
            faults.push_back("arm " + std::to_string(arm) + " is not in the table");
    for (const ArmTable& armTable : table.arms) {
        const auto found = armRows.find(armTable.arm);
        if (found == armRows.end()) {
            faults.push_back("arm " + std::to_string(armTable.arm) + " is missing");
            continue;
        }
        const std::vector<std::string>& texts = found->second;
        if (static_cast<int>(texts.size()) != armTable.rows)
            faults.push_back("arm " + std::to_string(armTable.arm) + " has " + std::to_string(texts.size()) +
                             " rows, not " + std::to_string(armTable.rows));
        std::vector<CamRow> rows;
        for (std::size_t i = 0; i < texts.size(); ++i)
            rows.push_back(readCamRow(texts[i], armTable.arm, static_cast<int>(i + 1)));
        listed[armTable.arm] = rows;
        if (armTable.sameAs) {
            const auto named = armRows.find(armTable.sameAs);
            if (named == armRows.end() || named->second != texts)
                faults.push_back("arm " + std::to_string(armTable.arm) + " does not list the rows of arm " +
                                 std::to_string(armTable.sameAs));
            continue;
        }
        for (const CamRow& row : rows) {
            detail::checkLayout(armTable, row, faults);
            detail::checkPlausible(row, faults);
        }
        detail::checkGroups(armTable, rows, faults);
        for (const Bound& bound : armTable.bounds)
            detail::checkBound(bound, rows, "arm " + std::to_string(armTable.arm), faults);
        detail::checkGiven(armTable, rows, faults);
        detail::checkRepeats(armTable, rows, faults);
        if (table.constructedLiftsGrow)
            detail::checkLiftsGrow(armTable, rows, faults);
        arms[armTable.arm] = std::move(rows);
    }

    std::set<std::string> distinct;
    for (const auto& [arm, rows] : arms)
        for (const CamRow& row : rows)
            distinct.insert(row.text);
    if (static_cast<int>(distinct.size()) != table.distinctTexts)
        faults.push_back(std::to_string(distinct.size()) + " distinct texts, not " + std::to_string(table.distinctTexts));

    detail::checkSharing(table, arms, faults);
    for (const SamePlace& same : table.samePlaces) {
        const CamRow* first = detail::rowAt(arms, same.first);
        const CamRow* second = detail::rowAt(arms, same.second);
        if (!first || !second || first->text != second->text)
            faults.push_back(placeName(same.first.arm, same.first.position) + " and " +
                             placeName(same.second.arm, same.second.position) + " are not the same row");
    }
    for (const Rule& rule : table.rules)
        detail::checkRule(rule, arms, faults);
    const ParsedArms& counted = table.basis == TallyBasis::EveryListedRow ? listed : arms;
    for (const Tally& tally : table.tallies) {
        int count = 0;
        for (const auto& [arm, rows] : counted)
            if (detail::appliesTo(tally.arms, arm))
                count += static_cast<int>(std::count_if(rows.begin(), rows.end(), tally.counts));
        if (count != tally.rows)
            faults.push_back("\"" + tally.name + "\": " + std::to_string(count) + " rows, not " + std::to_string(tally.rows));
    }
    for (const auto& check : table.otherChecks)
        check(arms, faults);
    return faults;
}

// The maker's row file as the program holds it must keep its table; an arm listing another
// arm's rows must hold them once, not as a copy.
inline void verifyCamMaker(const CamMakerTable& table)
{
    const Catalogue* catalogue = findCatalogue("cams", table.file);
    QVERIFY2(catalogue, ("no row file " + table.file).c_str());
    Faults faults = camFaults(table, armRowsOf(catalogue));
    for (const ArmTable& arm : table.arms)
        if (arm.sameAs && catalogue->rows(arm.arm).data() != catalogue->rows(arm.sameAs).data())
            faults.push_back("arm " + std::to_string(arm.arm) + " holds a copy of arm " + std::to_string(arm.sameAs));
    QVERIFY2(faults.empty(), faultReport(faults).c_str());
}

}  // namespace camcheck
