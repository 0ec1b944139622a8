// Every row of the carburettor, head, manifold and rod catalogues, read where the selection
// frames' OK handlers read it.
#include "classic/core/carburettorcatalogue.h"
#include "classic/core/headcatalogue.h"
#include "classic/core/manifoldcatalogue.h"
#include "classic/core/rodcatalogue.h"
#include "common/core/catalogue.h"
#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "main/core/headspecrow.h"
#include "platform/qtext.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>

namespace {

// One row file as findCatalogue names it, with rowsPerArm[i] holding the expected row count of arm
// i + 1.
struct MakerFile {
    const char* kind;
    const char* maker;
    std::vector<int> rowsPerArm;  // in arm order
};

// The counts add up to the totals of the layout tests: carburettors 4+4+21+9 = 38, heads 17 + 76 =
// 93, manifolds 3+32+12+27+21 = 95, and rods 222.
const std::vector<MakerFile> makerFiles{
    {"carburettors", "carter", {4}},
    {"carburettors", "edelbrock", {4}},
    {"carburettors", "holley", {21}},
    {"carburettors", "rochester", {9}},
    {"heads", "air-flow-res", {2}},
    {"heads", "brodix", {4}},
    {"heads", "edelbrock", {4}},
    {"heads", "trick-flow", {1}},
    {"heads", "world", {2, 2, 2}},
    {"heads", "oem", {11, 4, 15, 7, 2, 3, 15, 4, 6, 9}},
    {"manifolds", "oem", {1, 1, 1}},
    {"manifolds", "edelbrock", {6, 4, 4, 4, 3, 1, 2, 3, 2, 3}},
    {"manifolds", "holley", {4, 3, 1, 2, 1, 1}},
    {"manifolds", "offenhauser", {4, 4, 3, 2, 3, 3, 1, 3, 2, 2}},
    {"manifolds", "weiand", {5, 4, 2, 2, 1, 1, 2, 2, 2}},
    {"rods", "oem", {1, 3, 1, 2, 1, 2, 2, 4, 1, 1, 6}},
    {"rods", "childs-and-albert", {5, 7, 8, 3, 1, 1, 2}},
    {"rods", "callies", {7, 7}},
    {"rods", "carrillo", {3, 4, 5, 3, 1}},
    {"rods", "crower", {4, 6, 7, 3, 1, 1, 1, 1}},
    {"rods", "ferrea", {3, 5, 6}},
    {"rods", "lunati", {4, 4}},
    {"rods", "manley", {6, 8, 7, 2, 2}},
    {"rods", "merchart", {2, 4, 6, 1, 2, 2, 1, 2, 1, 2}},
    {"rods", "oliver", {7, 11, 9, 2, 1}},
    {"rods", "probe", {2, 6, 5, 3, 1}},
};

// Runs `check` on every row of the catalogue `kind`, naming the row where it fails.
void forEveryRow(const char* kind, const std::function<void(const std::string&, const MakerFile&, int arm)>& check)
{
    // Only files of the requested kind are visited; the others are skipped.
    for (const MakerFile& file : makerFiles) {
        if (std::string_view(file.kind) != kind)
            continue;
        // findCatalogue gives null for a pair it does not know, and QVERIFY2 then ends this helper
        // with the maker's name.
        const Catalogue* catalogue = findCatalogue(file.kind, file.maker);
        QVERIFY2(catalogue, file.maker);
        for (const CatalogueArm& arm : catalogue->arms)
            for (std::string_view row : arm.rows) {
                // A failed check inside the lambda only returns from the lambda, so the loop tests
                // the failure flag afterwards.
                check(std::string(row), file, arm.number);
                if (QTest::currentTestFailed())
                    qWarning("%s arm %d: \"%s\"", file.maker, arm.number, std::string(row).c_str());
                // Stops at the first bad row instead of reporting the same fault for every row
                // after it.
                QVERIFY(!QTest::currentTestFailed());
            }
    }
}

// Removes leading and trailing blanks by going through QString and back.
std::string trimmed(const std::string& text)
{
    return ss(qs(text).trimmed());
}

bool matches(const char* pattern, const std::string& text)
{
    // anchoredPattern makes the whole text match, so "\\d{3,4}" rejects "5000x" as well as "50".
    // The pattern is read as Latin-1.
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern))).match(qs(text)).hasMatch();
}

}  // namespace

class CatalogueRowsTest : public QObject {
    Q_OBJECT
private slots:
    // One data row for each maker file, named "kind/maker".
    void armsAndCounts_data()
    {
        QTest::addColumn<int>("file");
        for (std::size_t i = 0; i < makerFiles.size(); ++i)
            QTest::newRow((std::string(makerFiles[i].kind) + "/" + makerFiles[i].maker).c_str()) << int(i);
    }
    void armsAndCounts()
    {
        QFETCH(int, file);
        const MakerFile& expected = makerFiles[file];
        const Catalogue* catalogue = findCatalogue(expected.kind, expected.maker);
        QVERIFY(catalogue);
        std::vector<int> counts;
        for (const CatalogueArm& arm : catalogue->arms) {
            // Arms must be numbered 1, 2, 3 and so on, in order and with no gaps.
            QCOMPARE(arm.number, int(counts.size()) + 1);
            counts.push_back(int(arm.rows.size()));
        }
        // Comparing the whole vector checks the number of arms as well as each arm's size.
        QCOMPARE(counts, expected.rowsPerArm);
    }

    // The carburettors OK reads the airflow from 2-5, the barrel digit at 11 (12 where column 11
    // is blank), the coefficient at 32-35 and the venturi area at 38-43; the row follows from them.
    void carburettorLayout()
    {
        // Counts the rows visited, so a catalogue that silently loses rows fails the total below.
        int rows = 0;
        forEveryRow("carburettors", [&](const std::string& row, const MakerFile&, int) {
            ++rows;
            const std::string cfm = trimmed(columns(row, 2, 5));
            // In " 500 CFM  4 bbl" the digit is at column 11, but in " 1000 CFM  4 bbl" the longer
            // airflow pushes it to column 12 and leaves 11 blank.
            const std::string barrels = columns(row, 11, 11) == " " ? columns(row, 12, 12) : columns(row, 11, 11);
            const std::string coefficient = columns(row, 32, 35);
            const std::string venturi = columns(row, 38, 43);
            QVERIFY(matches("\\d{3,4}", cfm));
            QVERIFY(barrels == "2" || barrels == "4");
            // Column 11 is blank exactly when the airflow has four digits, so the two layouts can
            // never be mixed up.
            QCOMPARE(columns(row, 11, 11) == " ", cfm.size() == 4);
            QVERIFY(matches("\\.\\d{3}", coefficient));
            QVERIFY(matches("\\d\\.\\d{4}", venturi));
            // Rebuilt text: " 500 CFM  4 bbl" is 15 characters padded to 31, then the coefficient
            // in 32-35, two blanks and the venturi area in 38-43.
            std::string built = " " + cfm + " CFM  " + barrels + " bbl";
            built.resize(31, ' ');
            // An exact rebuild means any stray character anywhere in the row fails.
            QCOMPARE(row, built + coefficient + "  " + venturi);
        });
        QCOMPARE(rows, 38);
    }

    // Heads: the chamber volume in 1-6, the valves at 18-21 and 31-34, a note of at most 11
    // characters from 36, and the last five characters a blank and the coefficient.
    void headLayout()
    {
        int rows = 0, wholeNumberRows = 0;
        forEveryRow("heads", [&](const std::string& row, const MakerFile& file, int arm) {
            ++rows;
            // "  51 cc" has " cc" at columns 5-7, while "  71.2 cc" has "2 c" there, so this tells
            // whole and decimal volumes apart.
            const bool wholeNumber = columns(row, 5, 7) == " cc";
            const std::string volume = trimmed(columns(row, 1, wholeNumber ? 4 : 6));
            QVERIFY(matches(wholeNumber ? "\\d{2}" : "\\d{2,3}\\.\\d", volume));
            if (wholeNumber) {
                ++wholeNumberRows;
                // Whole-number volumes may appear only in the stock arm 9; that arm has 6 rows,
                // which matches the count checked below.
                QCOMPARE(std::string(file.maker) + " " + std::to_string(arm), std::string("oem 9"));
            }
            // The chamber columns of HeadSpecRow must give the same value as the volume read here,
            // whichever of the two layouts the row uses.
            QCOMPARE(lenientValue(columns(row, HeadSpecRow::chamber)), lenientValue(volume));
            const std::string intake = columns(row, HeadSpecRow::intakeValve), exhaust = columns(row, HeadSpecRow::exhaustValve);
            QVERIFY(matches("\\d\\.\\d\\d", intake) && matches("\\d\\.\\d\\d", exhaust));
            const std::string note = trimmed(columns(row, 36, 46));
            // The only notes that may appear; an empty note is allowed.
            static const std::set<std::string> notes{"", "#190", "#191", "ST", "pro ST", "-8", "-10", "TP", "CJ"};
            QVERIFY(notes.count(note));
            QVERIFY(matches(" \\.\\d{3}", lastColumns(row, HeadSpecRow::flowLength)));
            // Both forms are 17 characters (4+3+10 or 6+3+8), so the intake valve always starts at
            // column 18.
            const std::string chamber = wholeNumber ? (std::string(4 - volume.size(), ' ') + volume + " cc" + std::string(10, ' '))
                                                    : (std::string(6 - volume.size(), ' ') + volume + " cc" + std::string(8, ' '));
            std::string notePadded = note;
            notePadded.resize(11, ' ');
            // Intake 18-21, nine blanks, exhaust 31-34, one blank, note 36-46, then the last five
            // characters, giving a row of 51 characters.
            QCOMPARE(row, chamber + intake + std::string(9, ' ') + exhaust + " " + notePadded + lastColumns(row, HeadSpecRow::flowLength));
        });
        QCOMPARE(rows, 93);
        QCOMPARE(wholeNumberRows, 6);
    }

    // Manifolds: a display name from column 3, a plane text, one "#" and after it the figures
    // where the manifolds OK reads them and a name of at most 23 characters.
    void manifoldLayout()
    {
        int rows = 0;
        forEveryRow("manifolds", [&](const std::string& row, const MakerFile&, int) {
            ++rows;
            // Exactly one "#", so finding it locates the figures without ambiguity.
            QCOMPARE(std::count(row.begin(), row.end(), '#'), 1);
            QVERIFY(row.size() >= 92 && row.size() <= 112);
            // p is the 1-based column of the "#". In "#1.0 1750 .620 Stock 2-barrel", "1.0" is at
            // p+1 to p+3, "1750" at p+5 to p+8, ".620" at p+10 to p+13, and the name starts at
            // p+15.
            const int p = int(row.find('#')) + 1;
            QVERIFY(matches("\\d\\.\\d", columns(row, p + 1, p + 3)));
            QVERIFY(matches("\\d{4}", columns(row, p + 5, p + 8)));
            QVERIFY(matches("\\.\\d{3}", columns(row, p + 10, p + 13)));
            QVERIFY(matches(" \\d{4} ", columns(row, p + 4, p + 9)) && columns(row, p + 14, p + 14) == " ");
            // The 0-based index p+14 is the 1-based column p+15, so this takes everything from the
            // name to the end of the row.
            const std::string name = row.substr(p + 14);
            QVERIFY(!name.empty() && name.size() <= 23 && name.front() != ' ');
            // Reading 23 columns from p+15 must give back exactly the name, so nothing may follow
            // it.
            QCOMPARE(columns(row, p + 15, p + 37), name);
            // Shape before the "#": two blanks, a display name, 4 to 23 blanks, one of three plane
            // texts, then 19 to 31 blanks.
            QVERIFY(matches("  \\S.*\\S {4,23}(180 deg - dual plane|360 deg - single plane|360 deg - dual plane) {19,31}#.*",
                            row));
        });
        QCOMPARE(rows, 95);
    }

    // Rods: the length at 3-7 as the rods OK reads it, then a blank and a left-aligned note.
    void rodLayout()
    {
        int rows = 0;
        forEveryRow("rods", [&](const std::string& row, const MakerFile& file, int arm) {
            ++rows;
            // Anchored, so every rod row is exactly 25 characters: two blanks, a length d.ddd, a
            // blank and 17 note characters.
            QVERIFY(matches("  \\d\\.\\d{3} .{17}", row));
            const std::string length = columns(row, 3, 7);
            double strict = 0;
            // The length must parse strictly with no characters left over, and the lenient reading
            // must give the same number.
            QVERIFY(std::from_chars(length.data(), length.data() + length.size(), strict).ptr ==
                    length.data() + length.size());
            QCOMPARE(lenientValue(length), strict);
            const std::string note = columns(row, 9, 25);
            QVERIFY(note == std::string(17, ' ') || note == "stock 400        " || note == "stock all others ");
            // A non-blank note is allowed only in the stock arm 2.
            QVERIFY(note == std::string(17, ' ') || (std::string(file.maker) == "oem" && arm == 2));
        });
        QCOMPARE(rows, 222);
    }

    // Every arm lists ascending lengths, except Merchart's Mopar A block and RB Block arms.
    void rodLengthOrder()
    {
        // Row text is compared as a string, which works because every rod row begins with "
        // d.ddd".
        for (const MakerFile& file : makerFiles) {
            if (std::string_view(file.kind) != "rods")
                continue;
            for (const CatalogueArm& arm : findCatalogue(file.kind, file.maker)->arms) {
                const bool descendingPairs = std::string_view(file.maker) == "merchart" && (arm.number == 8 || arm.number == 10);
                // is_sorted together with no equal neighbours means strictly ascending, so a
                // repeated row also fails.
                const bool ascending = std::is_sorted(arm.rows.begin(), arm.rows.end()) &&
                                       std::adjacent_find(arm.rows.begin(), arm.rows.end()) == arm.rows.end();
                // Normal arms must be ascending, and the two Merchart arms must not be, so either
                // change is reported.
                QVERIFY2(ascending != descendingPairs, (std::string(file.maker) + " arm " + std::to_string(arm.number)).c_str());
            }
        }
    }

    // Reads real rows from the catalogue functions and compares them with quoted texts character
    // by character, blanks included.
    void quotedRows_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("quoted");
        // Turns a catalogue row into a QString, so it can be compared with the quoted literal.
        const auto row = [](std::string_view text) { return qs(std::string(text)); };
        QTest::newRow("Carter's first") << row(carburettorRows(CarbMaker::Carter)[0])
                                        << " 500 CFM  4 bbl                .447  1.8793";
        // Index 17 of the Holley list is the four-digit airflow, so the barrel digit sits at
        // column 12.
        QTest::newRow("Holley's 1000 cfm") << row(carburettorRows(CarbMaker::Holley)[17])
                                           << " 1000 CFM  4 bbl               .466  3.8374";
        QTest::newRow("Holley's 830 cfm, trailing zero") << row(carburettorRows(CarbMaker::Holley)[14])
                                                         << " 830 CFM  4 bbl                .676  3.8350";
        QTest::newRow("stock Mopar A block, whole-number chamber")
            << row(headRows(HeadMaker::OEM, "Mopar A block", 4.0f)[0]) << "  51 cc          2.02         1.60             .515";
        QTest::newRow("stock Ford FE block, big bore") << row(headRows(HeadMaker::OEM, "Ford FE block", 4.23f)[0])
                                                       << "  71.2 cc        2.04         1.57             .470";
        QTest::newRow("Air Flow Res note") << row(headRows(HeadMaker::AirFlowRes, "SB Chevy - big journal", 4.0f)[1])
                                           << "  68.0 cc        2.02         1.60 #191        .549";
        // With 2 barrels the stock Ford 289-302 list has three rows, and the next three data rows
        // quote them in order.
        const auto stock = manifoldRows(ManifoldMaker::OEM, "Ford 289-302", 2);
        QTest::newRow("Stock 2-barrel") << row(stock[0])
            << "  Stock 2-barrel         180 deg - dual plane                     #1.0 1750 .620 Stock 2-barrel";
        QTest::newRow("Stock 4-barrel") << row(stock[1])
            << "  Stock 4-barrel         180 deg - dual plane                     #1.0 1750 .620 Stock 4-barrel";
        QTest::newRow("HP 4-barrel") << row(stock[2])
            << "  HP 4-barrel              360 deg - single plane                   #2.0 1750 .620 HP 4-barrel";
        QTest::newRow("Performer RPM of the BB Chevy arm")
            << row(manifoldRows(ManifoldMaker::Edelbrock, "BB Chevy - cast iron", 0)[1])
            << "  Performer RPM     180 deg - dual plane                        #1.0 1200 .540 Edelbrock Performer RPM";
        QTest::newRow("stock rod with its note") << row(rodRows(RodMaker::OEM, "SB Chevy - big journal")[0])
                                                 << "  5.565 stock 400        ";
    }
    void quotedRows()
    {
        QFETCH(QString, listed);
        QFETCH(QString, quoted);
        QCOMPARE(listed, quoted);
    }
};

// No application object is created, because only catalogue functions run.
QTEST_APPLESS_MAIN(CatalogueRowsTest)
#include "tst_smallcataloguerows.moc"
