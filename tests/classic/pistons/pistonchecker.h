#pragma once
// The piston catalogue checker: holds every maker's embedded rows to a declarative table of
// what each arm must be. The rows live in resources/catalogues/pistons/<maker>.txt, an arm a
// section in chain order; `[arm 9] also 37` lets an arm hold 37-character rows and
// `[arm 1] = trw arm 1` lists another maker's arm, held once there. Each maker's test file (tst_<maker>.cpp) writes one `pistoncheck::Maker`
// table and its chain cases, and runs `checkChain` and `checkCatalogue`:
//
//   const pistoncheck::Maker je{.maker = PistonMaker::JE, .rows = 411, .noRowInTwoArms = true,
//       .arms = {{.number = 1, .engineTypes = {sbBig, sbSmall}, .rows = 113,
//                 .bores = {{4.005f, 1}, {4.020f, 13}, ...}, .height = {1.000f, 1.560f}, ...}}};
//
// What an arm states (the fields of `Arm`, in order; leave out what the maker does not state):
// - `number`, `engineTypes`: the arm and the engine types whose tests reach it. With `inBand`
//   (the default) every row's bore, read as the Pistons OK reads it, must lead each of those
//   engine types back to this arm through the maker's chain; set `inBand = false` for an arm
//   that lists bores outside its band.
// - `rows`: how many rows the arm lists, doubled rows counted twice.
// - `bores`: the distinct bores in the order of their first row, each with its number of rows
//   (0 where the count is not stated).
// - `height`, `dome`, `ratio`: the smallest and largest value; both must be attained and no
//   row lies outside. A row that ends after its compression height takes part in the heights
//   only.
// - `order`: the sort keys the rows follow, compared one after another for each pair of
//   neighbouring rows (empty: free order). "Bore up, height down, dome down" is
//   {BoreUp, HeightDown, DomeDown}; JE's higher ratio first on a tie adds RatioDown; "dish first,
//   dome second" within a bore is {BoreUp, DishFirst}; "grouped by bore, free within" is
//   {BoreUp}; height up within a bore is {BoreUp, HeightUp}.
// - `outOfOrder`: filters for the rows a maker places against its order rule; the order check
//   skips them, and `sequences` state where they stand.
// - `quoted`: rows copied exactly, each at its place in the arm (1 first, -1 last, 0 anywhere).
// - `doubled`: rows the maker lists twice in succession; any other repeated text is a fault.
// - `forms`: how many rows take each departure from the common 38-column layout (`WholeDome`
//   "0cc"/"-10cc", `TwoDecimalRatio`, `BlanksForColon` in place of ":1", `RatioOneLeft` for the
//   37-character row, `EndsAfterHeight` for the row padded with blanks after its compression
//   height), bits joined with |; every other row must be common.
// - `sequences`: stated runs: the rows `where` a filter holds (bore, height, dome, dome text),
//   in list order, have these values of one field: the whole run, its start or its end.
// - `tallies`: the exact number of rows where a filter holds ("0.0cc" rows, 54.0 cc rows, ...).
// - `figureTies`: pairs of different rows sharing bore, height and dome (0: none may; -1: not
//   stated).
// - `repeatsPerBore`: every bore repeats one sequence of heights and domes, so its rows differ
//   from another bore's only in bore and ratio.
// A maker states its total rows and `noRowInTwoArms` where no row text may stand in two arms;
// its file must hold exactly the arms its table names. Every arm is also held to one rule of
// sense: at one bore and compression height a larger dome never has a lower ratio.
//
// The chain cases go through `chainData({{"name", enginetype, bore, arm}, ...})` in the test's
// `chain_data()` and `checkChain(maker)` in `chain()`: each engine type at its thresholds and at
// `below(threshold)`, at 0, at a bore read from a row, and in wrong case, with a trailing blank
// and empty (arm 0: nothing listed).
#include <QTest>

// A table names only what its maker states; the fields left out keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "classic/pistons/core/pistoncatalogue.h"
#include "common/core/catalogue.h"
#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "support/cataloguerows.h"
#include "support/faultreport.h"

namespace pistoncheck {

inline constexpr const char* sbSmall = "SB Chevy - small journal";
inline constexpr const char* sbBig = "SB Chevy - big journal";
inline constexpr const char* bbIron = "BB Chevy - cast iron";
inline constexpr const char* bbAluminum = "BB Chevy - Aluminum";
inline constexpr const char* ford302 = "Ford 289-302";
inline constexpr const char* ford351W = "Ford 351W";
inline constexpr const char* ford400 = "Ford 351-400";
inline constexpr const char* fordFE = "Ford FE block";
inline constexpr const char* ford460 = "Ford 429-460";
inline constexpr const char* moparA = "Mopar A block";
inline constexpr const char* moparB = "Mopar B block";
inline constexpr const char* moparRB = "Mopar RB Block";

enum class Key { BoreUp, HeightDown, HeightUp, DomeDown, DomeUp, DishFirst, RatioDown, RatioUp };
// The order most arms keep: bore up, then compression height down, then dome down.
inline const std::vector<Key> boreHeightDome{Key::BoreUp, Key::HeightDown, Key::DomeDown};
enum Form : unsigned {
    Common = 0,
    WholeDome = 1,
    TwoDecimalRatio = 2,
    BlanksForColon = 4,
    RatioOneLeft = 8,
    EndsAfterHeight = 16,
};
enum class Field { Height, Dome, Ratio };
enum class Place { Whole, Start, End };

struct Range {
    float low = 0, high = 0;
};
struct Bore {
    float bore = 0;
    int rows = 0;
};
struct Quoted {
    int place = 0;
    std::string row;
};
struct FormCount {
    unsigned form = Common;
    int rows = 0;
};
struct Filter {
    std::optional<float> bore, height, dome;
    std::optional<std::string> domeText;  // columns 17-25 without their blanks: "0", "0.0", "-10"
};
struct Sequence {
    Filter where;
    Field field = Field::Height;
    Place place = Place::Whole;
    std::vector<float> values;
};
struct Tally {
    Filter where;
    int rows = 0;
};

struct Arm {
    int number = 0;
    std::vector<std::string> engineTypes;
    int rows = 0;
    std::vector<Bore> bores;
    Range height, dome, ratio;
    std::vector<Key> order;
    std::vector<Filter> outOfOrder;
    std::vector<Quoted> quoted;
    std::vector<std::string> doubled;
    std::vector<FormCount> forms;
    std::vector<Sequence> sequences;
    std::vector<Tally> tallies;
    int figureTies = -1;
    bool repeatsPerBore = false;
    bool inBand = true;
};

struct Maker {
    PistonMaker maker = PistonMaker::OEM;
    int rows = 0;
    bool noRowInTwoArms = false;
    std::vector<Arm> arms;
};

// One row as the checker sees it: its figures, its form, or why it is no piston spec row.
struct Row {
    std::string text;
    float bore = 0, height = 0, dome = 0, ratio = 0;
    std::string domeText;
    unsigned form = Common;
    std::string fault;

    bool short_() const { return form & EndsAfterHeight; }
};

inline bool same(float a, float b)
{
    return std::fabs(a - b) < 0.0005f;
}

inline std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A right-aligned field: blanks, then a number with `decimals` allowed digits after the point
// (an empty set: a whole number). Returns the digits' decimal count, or -1 when it is no such field.
inline int fieldDecimals(const std::string& field, bool signedField)
{
    const std::string text = trimmed(field);
    if (text.empty() || field.size() - field.find_first_not_of(' ') != text.size())
        return -1;
    std::size_t i = (signedField && text[0] == '-') ? 1 : 0;
    const std::size_t digitsStart = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    if (i == digitsStart)
        return -1;
    if (i == text.size())
        return 0;
    if (text[i] != '.')
        return -1;
    const std::size_t point = i++;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    return (i == text.size() && i > point + 1) ? int(i - point - 1) : -1;
}

inline bool figureAt(const std::string& text, int first)
{
    const std::string f = columns(text, first, first + 4);
    return f.size() == 5 && std::isdigit((unsigned char)f[0]) && f[1] == '.' &&
           std::isdigit((unsigned char)f[2]) && std::isdigit((unsigned char)f[3]) && std::isdigit((unsigned char)f[4]);
}

inline Row readRow(const std::string& text)
{
    Row row;
    row.text = text;
    const PistonRowFigures figures = readPistonRow(text);
    row.bore = figures.bore;
    row.height = figures.compressionHeight;
    row.dome = figures.dome;
    row.ratio = float(lenientValue(columns(text, 28, 38)));
    row.domeText = trimmed(columns(text, 17, 25));
    auto refuse = [&](const std::string& why) {
        row.fault = why;
        return row;
    };
    if (text.size() != 38 && text.size() != 37)
        return refuse(std::to_string(text.size()) + " characters");
    if (text[0] != ' ' || !figureAt(text, 2) || columns(text, 7, 11) != "     " || !figureAt(text, 12))
        return refuse("bore or compression height out of their columns");
    if (text.size() == 38 && trimmed(columns(text, 17, 38)).empty()) {
        row.form = EndsAfterHeight;
        return row;
    }
    const int domeDecimals = fieldDecimals(columns(text, 17, 25), true);
    if (domeDecimals < 0 || domeDecimals > 1 || row.domeText.size() > 5 || columns(text, 26, 27) != "cc")
        return refuse("dome volume out of columns 17-27");
    if (domeDecimals == 0)
        row.form |= WholeDome;
    const bool oneLeft = text.size() == 37;
    const int ratioEnd = oneLeft ? 35 : 36;
    const int ratioDecimals = fieldDecimals(columns(text, 28, ratioEnd), false);
    if (ratioDecimals < 1 || ratioDecimals > 2)
        return refuse("ratio out of its columns");
    if (ratioDecimals == 2)
        row.form |= TwoDecimalRatio;
    if (oneLeft)
        row.form |= RatioOneLeft;
    const std::string end = columns(text, ratioEnd + 1, ratioEnd + 2);
    if (end == "  " && !oneLeft)
        row.form |= BlanksForColon;
    else if (end != ":1")
        return refuse("no \":1\" after the ratio");
    return row;
}

inline bool holds(const Filter& where, const Row& row)
{
    return (!where.bore || same(*where.bore, row.bore)) && (!where.height || same(*where.height, row.height)) &&
           (!where.dome || (!row.short_() && same(*where.dome, row.dome))) &&
           (!where.domeText || (!row.short_() && *where.domeText == row.domeText));
}

inline float fieldOf(const Row& row, Field field)
{
    return field == Field::Height ? row.height : field == Field::Dome ? row.dome : row.ratio;
}

// <0 when a comes before b by the key, >0 when after, 0 on a tie.
inline int compareBy(Key key, const Row& a, const Row& b)
{
    auto up = [](float x, float y) { return same(x, y) ? 0 : (x < y ? -1 : 1); };
    switch (key) {
    case Key::BoreUp: return up(a.bore, b.bore);
    case Key::HeightDown: return -up(a.height, b.height);
    case Key::HeightUp: return up(a.height, b.height);
    case Key::DomeDown: return -up(a.dome, b.dome);
    case Key::DomeUp: return up(a.dome, b.dome);
    case Key::DishFirst: return up(a.dome < 0 ? 0.f : 1.f, b.dome < 0 ? 0.f : 1.f);
    case Key::RatioDown: return -up(a.ratio, b.ratio);
    case Key::RatioUp: return up(a.ratio, b.ratio);
    }
    return 0;
}

inline std::string figure(float value)
{
    return " " + trimmed(numberText(value));
}

class ArmCheck {
public:
    ArmCheck(const Maker& maker, const Arm& arm, const std::vector<std::string>& texts, std::vector<std::string>& faults)
        : maker(maker), arm(arm), faults(faults)
    {
        for (const std::string& text : texts)
            rows.push_back(readRow(text));
    }

    void run()
    {
        if (int(rows.size()) != arm.rows)
            fault(std::to_string(rows.size()) + " rows, not " + std::to_string(arm.rows));
        layout();
        bores();
        bounds();
        order();
        quoted();
        repeats();
        sequences();
        tallies();
        ties();
        repetitionPerBore();
        band();
        sense();
    }

private:
    const Maker& maker;
    const Arm& arm;
    std::vector<std::string>& faults;
    std::vector<Row> rows;

    void fault(const std::string& why)
    {
        faults.push_back("arm " + std::to_string(arm.number) + ": " + why);
    }
    void fault(const Row& row, const std::string& why)
    {
        fault("\"" + row.text + "\" " + why);
    }

    void layout()
    {
        std::map<unsigned, int> counts;
        for (const Row& row : rows) {
            if (!row.fault.empty())
                fault(row, "breaks the row layout: " + row.fault);
            else if (row.form != Common)
                ++counts[row.form];
        }
        for (const FormCount& stated : arm.forms)
            if (counts[stated.form] != stated.rows)
                fault(std::to_string(counts[stated.form]) + " rows of form " + std::to_string(stated.form) + ", not " +
                      std::to_string(stated.rows));
        for (const auto& [form, count] : counts)
            if (count && std::none_of(arm.forms.begin(), arm.forms.end(), [counted = form](const FormCount& f) { return f.form == counted; }))
                fault(std::to_string(count) + " rows of the undeclared form " + std::to_string(form));
    }

    void bores()
    {
        std::vector<Bore> found;
        for (const Row& row : rows) {
            auto it = std::find_if(found.begin(), found.end(), [&](const Bore& b) { return same(b.bore, row.bore); });
            if (it == found.end())
                found.push_back({row.bore, 1});
            else
                ++it->rows;
        }
        bool match = found.size() == arm.bores.size();
        for (std::size_t i = 0; match && i < found.size(); ++i)
            match = same(found[i].bore, arm.bores[i].bore) && (!arm.bores[i].rows || arm.bores[i].rows == found[i].rows);
        if (!match) {
            std::string listed;
            for (const Bore& b : found)
                listed += figure(b.bore) + " (" + std::to_string(b.rows) + ")";
            fault("bores listed:" + listed);
        }
    }

    void bound(const char* what, Field field, Range range, bool shortRowsToo)
    {
        bool low = false, high = false;
        for (const Row& row : rows) {
            if (!row.fault.empty() || (row.short_() && !shortRowsToo))
                continue;
            const float value = fieldOf(row, field);
            low = low || same(value, range.low);
            high = high || same(value, range.high);
            if (value < range.low - 0.0005f || value > range.high + 0.0005f)
                fault(row, std::string("has a ") + what + " outside" + figure(range.low) + " to" + figure(range.high));
        }
        if (!low || !high)
            fault(std::string("the ") + what + " bounds" + figure(range.low) + " and" + figure(range.high) +
                  " are not both attained");
    }

    void bounds()
    {
        bound("compression height", Field::Height, arm.height, true);
        bound("dome volume", Field::Dome, arm.dome, false);
        bound("ratio", Field::Ratio, arm.ratio, false);
    }

    void order()
    {
        std::vector<const Row*> ordered;
        for (const Row& row : rows)
            if (std::none_of(arm.outOfOrder.begin(), arm.outOfOrder.end(), [&](const Filter& f) { return holds(f, row); }))
                ordered.push_back(&row);
        for (std::size_t i = 1; i < ordered.size(); ++i)
            for (Key key : arm.order) {
                const int c = compareBy(key, *ordered[i - 1], *ordered[i]);
                if (c > 0)
                    fault(*ordered[i], "stands out of order after \"" + ordered[i - 1]->text + "\"");
                if (c != 0)
                    break;
            }
    }

    void quoted()
    {
        for (const Quoted& q : arm.quoted) {
            const int n = int(rows.size());
            const int index = q.place > 0 ? q.place - 1 : n + q.place;
            const bool found = q.place == 0
                                   ? std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.text == q.row; })
                                   : index >= 0 && index < n && rows[index].text == q.row;
            if (!found)
                fault("the quoted row \"" + q.row + "\" is not at place " + std::to_string(q.place));
        }
    }

    void repeats()
    {
        std::map<std::string, std::vector<std::size_t>> places;
        for (std::size_t i = 0; i < rows.size(); ++i)
            places[rows[i].text].push_back(i);
        for (const auto& [text, at] : places) {
            const bool declared = std::find(arm.doubled.begin(), arm.doubled.end(), text) != arm.doubled.end();
            if (declared && !(at.size() == 2 && at[1] == at[0] + 1))
                fault("\"" + text + "\" is not listed twice in succession");
            if (!declared && at.size() > 1)
                fault("\"" + text + "\" is repeated without being declared");
        }
        for (const std::string& text : arm.doubled)
            if (!places.count(text))
                fault("the doubled row \"" + text + "\" is missing");
    }

    void sequences()
    {
        for (const Sequence& s : arm.sequences) {
            std::vector<float> run;
            for (const Row& row : rows)
                if (holds(s.where, row))
                    run.push_back(fieldOf(row, s.field));
            const std::size_t n = s.values.size();
            bool match = s.place == Place::Whole ? run.size() == n : run.size() >= n;
            const std::size_t from = s.place == Place::End ? run.size() - n : 0;
            for (std::size_t i = 0; match && i < n; ++i)
                match = same(run[from + i], s.values[i]);
            if (!match)
                fault("a stated sequence does not hold (" + std::to_string(run.size()) + " rows filtered)");
        }
    }

    void tallies()
    {
        for (const Tally& t : arm.tallies) {
            const auto count = std::count_if(rows.begin(), rows.end(), [&](const Row& r) { return holds(t.where, r); });
            if (count != t.rows)
                fault("a stated tally counts " + std::to_string(count) + " rows, not " + std::to_string(t.rows));
        }
    }

    void ties()
    {
        if (arm.figureTies < 0)
            return;
        int count = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                count += rows[i].text != rows[j].text && same(rows[i].bore, rows[j].bore) &&
                         same(rows[i].height, rows[j].height) && same(rows[i].dome, rows[j].dome);
        if (count != arm.figureTies)
            fault(std::to_string(count) + " pairs of rows share bore, height and dome, not " + std::to_string(arm.figureTies));
    }

    void repetitionPerBore()
    {
        if (!arm.repeatsPerBore)
            return;
        std::map<float, std::vector<std::string>> perBore;
        for (const Row& row : rows)
            perBore[row.bore].push_back(columns(row.text, 7, 27));
        for (const auto& [bore, sequence] : perBore)
            if (sequence != perBore.begin()->second)
                fault("bore" + figure(bore) + " does not repeat the heights and domes of bore" + figure(perBore.begin()->first));
    }

    void band()
    {
        if (!arm.inBand)
            return;
        for (const Row& row : rows)
            for (const std::string& type : arm.engineTypes)
                if (pistonArm(maker.maker, type, row.bore) != arm.number)
                    fault(row, "leads \"" + type + "\" to another arm when accepted");
    }

    void sense()
    {
        for (const Row& a : rows)
            for (const Row& b : rows)
                if (!a.short_() && !b.short_() && same(a.bore, b.bore) && same(a.height, b.height) &&
                    a.dome > b.dome + 0.0005f && a.ratio < b.ratio - 0.0005f)
                    fault(a, "has a larger dome but a lower ratio than \"" + b.text + "\"");
    }
};

// Every fault of the maker's rows against its table; empty when they meet it.
inline std::vector<std::string> faultsOf(const Maker& maker, const ArmRows& source)
{
    std::vector<std::string> faults;
    int total = 0;
    std::set<int> stated;
    for (const Arm& arm : maker.arms) {
        stated.insert(arm.number);
        const auto found = source.find(arm.number);
        if (found == source.end()) {
            faults.push_back("arm " + std::to_string(arm.number) + " is missing");
            continue;
        }
        total += int(found->second.size());
        ArmCheck(maker, arm, found->second, faults).run();
    }
    for (const auto& [number, texts] : source)
        if (!stated.count(number))
            faults.push_back("arm " + std::to_string(number) + " is not in the table");
    if (total != maker.rows)
        faults.push_back(std::to_string(total) + " rows in all, not " + std::to_string(maker.rows));
    if (maker.noRowInTwoArms) {
        std::map<std::string, int> armOf;
        for (const auto& [number, texts] : source)
            for (const std::string& text : texts)
                if (const auto [it, fresh] = armOf.emplace(text, number); !fresh && it->second != number)
                    faults.push_back("\"" + text + "\" stands in arms " + std::to_string(it->second) + " and " +
                                     std::to_string(number));
    }
    return faults;
}

inline void checkCatalogue(const Maker& maker)
{
    const ArmRows rows = armRowsOf(findCatalogue("pistons", pistonRowFile(maker.maker)));
    const std::vector<std::string> faults = faultsOf(maker, rows);
    QVERIFY2(faults.empty(), faultReport(faults).c_str());
}

// The chain cases of a maker: an engine type and bore, and the arm its chain must select.
struct ChainCase {
    const char* name;
    std::string enginetype;
    float bore;
    int arm;
};

// The next float below a threshold: the largest bore that still fails `bore >= threshold`.
inline float below(float threshold)
{
    return std::nextafter(threshold, 0.f);
}

inline void chainData(const std::vector<ChainCase>& cases)
{
    QTest::addColumn<QString>("enginetype");
    QTest::addColumn<float>("bore");
    QTest::addColumn<int>("arm");
    for (const ChainCase& c : cases)
        QTest::newRow(c.name) << QString::fromStdString(c.enginetype) << c.bore << c.arm;
}

inline void checkChain(PistonMaker maker)
{
    QFETCH(QString, enginetype);
    QFETCH(float, bore);
    QFETCH(int, arm);
    QCOMPARE(pistonArm(maker, enginetype.toStdString(), bore), arm);
    // The rows follow the arm: none without one, and the arm's own rows with one.
    const auto rows = pistonRows(maker, enginetype.toStdString(), bore);
    if (arm == 0)
        QVERIFY(rows.empty());
    else {
        const Catalogue* catalogue = findCatalogue("pistons", pistonRowFile(maker));
        QVERIFY(catalogue);
        QCOMPARE(rows.data(), catalogue->rows(arm).data());
    }
}

}  // namespace pistoncheck
