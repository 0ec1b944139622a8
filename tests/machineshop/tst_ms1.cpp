/*
 * Drives the machine shop window (forms::ms1) inside the running program. The Workshop fixture
 * starts the main window on the stock build and opens the shop through the main window's button.
 * Tests then type into the shop's boxes with simulated keys and press OK or Cancel in code. They
 * read the results back from the main window's build fields, its warning panel, the summary and
 * dyno windows, and the note panel frmInfo. The build is checked only after btnCustOK_Click or
 * btnCustCancel_Click, and the cancel test expects none of the typed figures to reach the build.
 */
#include "app/program.h"
#include "common/armedtextbox.h"
#include "dyno/torvanalysis.h"
#include "machineshop/ms1.h"
#include "machineshop/notepanel.h"
#include "main/torvmain.h"
#include "main/torvsummary.h"
#include "main/torvwarning.h"
#include "platform/label.h"
#include "platform/picturebutton.h"
#include "support/programfixture.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <clocale>
#include <map>
#include <string>

namespace {

using Box = ArmedTextBox* forms::ms1::*;

// Test names mapped to the shop's boxes as pointers to members, so the fixture can reach each box
// on its own shop instance; std::map::at throws on a name not listed here.
const std::map<QString, Box> boxes = {
    {"chamber", &forms::ms1::txtCustHvol},    {"intake valve", &forms::ms1::txtCustHInt},
    {"exhaust valve", &forms::ms1::txtCustHExh}, {"stroke", &forms::ms1::txtCustStroke},
    {"rod", &forms::ms1::txtCustRod},         {"dome", &forms::ms1::txtCustDome},
    {"compression height", &forms::ms1::txtCustCH}, {"bore", &forms::ms1::txtCustBore},
    {"intake duration", &forms::ms1::txtCustIDur}, {"exhaust duration", &forms::ms1::txtCustEDur},
    {"intake lift", &forms::ms1::txtCustILift}, {"exhaust lift", &forms::ms1::txtCustELift},
    {"intake centre line", &forms::ms1::txtCustICL},
    {"exhaust centre line", &forms::ms1::txtCustECL}, {"deck", &forms::ms1::txtCustDeck},
    {"gasket", &forms::ms1::txtCustGask},     {"rocker ratio", &forms::ms1::txtCustRatio},
};

// What the machine shop reads and writes of the build record, one "name=value" a field.
QStringList shopFields(const BuildRecord& build) {
    // Each figure is printed with 9 significant digits, enough to tell any two floats apart.
    // Comparing two lists therefore catches any change to a stored float.
    QStringList fields;
    auto figure = [&](const char* name, float value) {
        fields << QString("%1=%2").arg(name).arg(value, 0, 'g', 9);
    };
    auto text = [&](const char* name, const std::string& value) {
        fields << QString("%1=%2").arg(name, QString::fromStdString(value));
    };
    figure("STROKE", build.STROKE);
    figure("ROD", build.ROD);
    figure("VOLP", build.VOLP);
    figure("CH", build.CH);
    figure("BORE", build.BORE);
    figure("GASKET", build.GASKET);
    figure("ROCKER", build.ROCKER);
    figure("DECK", build.DECK);
    figure("VCD", build.VCD);
    text("HEAD", build.HEAD);
    text("CAM", build.CAM);
    text("CamMfg", build.CamMfg);
    text("PistonMfg", build.PistonMfg);
    text("ManMfg", build.ManMfg);
    text("HeadMfg", build.HeadMfg);
    text("RodMfg", build.RodMfg);
    return fields;
}

// The main window started on the stock build, and the machine shop opened on it by the main
// window's opener.
struct Workshop : ProgramFixture {
    // A reference to the program's own shop form; the fixture does not own it.
    forms::ms1& shop = program.ms1();

    // Opening goes through the main window's button, as a user would. The test stops at once if
    // the form did not load or its window never became active, because the focus and typing checks
    // need an active window.
    bool open() {
        main.btnms_Click();
        return shop.isLoaded() && QTest::qWaitForWindowActive(shop.window());
    }
    ArmedTextBox* box(const QString& name) { return shop.*boxes.at(name); }
    // The box gets focus first so the keystrokes pass through its own key handling, as typing
    // would.
    void type(const QString& name, const QString& text) {
        ArmedTextBox* entry = box(name);
        entry->setFocus();
        QTest::keyClicks(entry, text);
    }
};

// The C library's number conversions switched, for one test, to a desktop language that writes
// decimals with a comma; the language before comes back at the end.
class CommaDecimals {
public:
    // When this locale is missing from the system, the test that uses it is skipped rather than
    // failed.
    static constexpr const char* locale = "de_DE.UTF-8";
    // setlocale with a null name returns the current name. It is copied into a std::string because
    // the next setlocale call may overwrite the buffer it points to.
    CommaDecimals() : before(std::setlocale(LC_NUMERIC, nullptr)) {
        installed = std::setlocale(LC_NUMERIC, locale) != nullptr;
    }
    // Restoring the old locale matters because the other tests run in the same process and expect
    // a decimal point.
    ~CommaDecimals() { std::setlocale(LC_NUMERIC, before.c_str()); }
    // Copies are deleted so that only one object restores the locale.
    CommaDecimals(const CommaDecimals&) = delete;
    CommaDecimals& operator=(const CommaDecimals&) = delete;
    // False when setlocale returned null, meaning the locale could not be set.
    bool installed = false;

private:
    std::string before;
};

}  // namespace

class MachineShopTest : public QObject {
    Q_OBJECT
private slots:
    // Opening on the stock build fills every box with the build's own spacing. Positive figures
    // get a leading blank, the dome shows "-3", the chamber keeps "cc" and lifts show in
    // thousandths.
    void opensWithTheStockFigures() {
        Workshop w;
        QVERIFY(w.open());
        const std::map<QString, QString> shown = {
            {"stroke", " 3"},        {"bore", " 4"},         {"rod", " 5.09"},
            {"dome", "-3"},          {"compression height", " 1.6"}, {"gasket", " .038"},
            {"rocker ratio", " 1.6"}, {"deck", " 8.206"},   {"chamber", " 64.0 cc"},
            {"intake valve", "1.78"}, {"exhaust valve", "1.45"}, {"intake duration", "214"},
            {"exhaust duration", "204"}, {"intake lift", "444"}, {"exhaust lift", "444"},
            {"intake centre line", "116"}, {"exhaust centre line", "116"}};
        for (const auto& [name, text] : shown) QCOMPARE(w.box(name)->text(), text);
        // The shop keeps its own copy of the build's head row, equal to the main window's.
        QCOMPARE(w.shop.HEAD, w.main.HEAD);
        QVERIFY(w.main.Enabled());
        // The filling raised the flags; the opener empties them.
        for (const std::string* flag : {&w.shop.TempCamMfg, &w.shop.TempPistonMfg, &w.shop.TempManMfg,
                                        &w.shop.TempHeadMfg, &w.shop.TempRodMfg})
            QVERIFY(flag->empty());
    }

    // The longest figure the build or the shop puts in each box shows whole in the design font.
    void everyFigureShowsWhole_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("figure");
        QTest::newRow("chamber") << "chamber" << " 64.0 cc";
        for (const char* valve : {"intake valve", "exhaust valve"}) QTest::newRow(valve) << valve << "2.02";
        QTest::newRow("stroke") << "stroke" << " 3.25";
        QTest::newRow("rod") << "rod" << " 5.315";
        QTest::newRow("dome") << "dome" << "-4";
        QTest::newRow("compression height") << "compression height" << " 1.25";
        QTest::newRow("bore") << "bore" << " 4.03";
        for (const char* cam : {"intake duration", "exhaust duration", "intake centre line",
                                "exhaust centre line"})
            QTest::newRow(cam) << cam << "214";
        // A lift typed in inches comes back in thousandths, with the number text's blank.
        for (const char* lift : {"intake lift", "exhaust lift"}) QTest::newRow(lift) << lift << " 480";
        QTest::newRow("deck") << "deck" << " 8.206";
        QTest::newRow("gasket") << "gasket" << " .038";
        QTest::newRow("rocker ratio") << "rocker ratio" << " 1.72";
    }
    // The text area is found with the same style calls a line edit uses: the frame gets the
    // style's default width, and the contents rectangle minus the text margins is what remains. A
    // figure narrower than that, less the inner margin, shows without scrolling.
    void everyFigureShowsWhole() {
        QFETCH(QString, box);
        QFETCH(QString, figure);
        Workshop w;
        QVERIFY(w.open());
        const ArmedTextBox* shown = w.box(box);
        QStyleOptionFrame frame;
        frame.initFrom(shown);
        frame.lineWidth = shown->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, shown);
        const QRect text = shown->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, shown)
                               .marginsRemoved(shown->textMargins());
        const int lineEditMargins = 4;  // a line edit keeps 2 pixels each side of its text
        QVERIFY2(shown->fontMetrics().horizontalAdvance(figure) <= text.width() - lineEditMargins,
                 qPrintable(QString("%1 in %2 pixels").arg(figure).arg(text.width())));
    }

    // OK without typing anything must give back every shop field digit for digit, and the cam row
    // must keep its lifter code.
    void stockBuildComesBackUnchanged() {
        Workshop w;
        const QStringList before = shopFields(w.main);
        QVERIFY(w.open());
        w.shop.btnCustOK_Click();
        QCOMPARE(shopFields(w.main), before);
        QVERIFY(w.main.CAM.ends_with("HR"));
        // OK also closes the form and leaves the main window enabled.
        QVERIFY(!w.shop.isLoaded());
        QVERIFY(w.main.Enabled());
    }

    // On a comma-decimal desktop the head row keeps its points, so the dyno still reads the stock
    // valves and not valves of one inch.
    void okKeepsTheHeadRowOnACommaDecimalDesktop() {
        // comma is declared before w, so the fixture is destroyed while the comma locale is still
        // in force, and the locale is restored last.
        CommaDecimals comma;
        if (!comma.installed)
            QSKIP(qPrintable(QString("the %1 locale is not installed").arg(CommaDecimals::locale)));
        Workshop w;
        QVERIFY(w.open());
        w.shop.btnCustOK_Click();
        QCOMPARE(w.main.HEAD, std::string("  64.0 cc        1.78         1.45             .555"));
        w.main.btndyno_Click();
        // 216.9 horsepower at 5000 rpm is the figure expected from the stock build.
        QCOMPARE(w.program.torvanalysis().HP5000->Caption(), std::string(" 216.9"));
    }

    // Each row gives the box, the text typed into it and the maker field that must become
    // "Custom"; an empty maker means no maker field changes.
    void aKeystrokeMarksItsPartCustom_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("maker");
        // Typing "4" into a bore box that already shows 4 still marks the pistons custom.
        QTest::newRow("bore, same figure again") << "bore" << "4" << "PistonMfg";
        QTest::newRow("dome") << "dome" << "5" << "PistonMfg";
        QTest::newRow("rod") << "rod" << "5.4" << "RodMfg";
        QTest::newRow("chamber") << "chamber" << "58" << "HeadMfg";
        QTest::newRow("exhaust valve") << "exhaust valve" << "1.6" << "HeadMfg";
        QTest::newRow("centre line") << "intake centre line" << "112" << "CamMfg";
        // Stroke, deck, gasket and rocker ratio belong to no maker field, so all five makers keep
        // their values.
        QTest::newRow("stroke") << "stroke" << "3.25" << "";
        QTest::newRow("deck") << "deck" << "9.5" << "";
        QTest::newRow("gasket") << "gasket" << ".04" << "";
        QTest::newRow("rocker ratio") << "rocker ratio" << "1.6" << "";
    }
    void aKeystrokeMarksItsPartCustom() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, maker);
        Workshop w;
        // In the stock build the piston and rod makers are already "Custom", as the summary test
        // in the main core tests shows. Both are set to another name so that a change to "Custom"
        // can be seen.
        w.main.PistonMfg = w.main.RodMfg = "Stock maker";
        QVERIFY(w.open());
        const std::pair<QString, std::string*> makers[] = {
            {"CamMfg", &w.main.CamMfg},   {"PistonMfg", &w.main.PistonMfg}, {"ManMfg", &w.main.ManMfg},
            {"HeadMfg", &w.main.HeadMfg}, {"RodMfg", &w.main.RodMfg}};
        std::map<QString, std::string> expected;
        // The named maker is expected to become "Custom"; every other maker keeps the value it had
        // before the shop opened.
        for (const auto& [name, field] : makers) expected[name] = name == maker ? "Custom" : *field;
        w.type(box, typed);
        // The box must then hold only the typed text, not the typed text added to the figure it
        // showed.
        QCOMPARE(w.box(box)->text(), typed);
        w.shop.btnCustOK_Click();
        for (const auto& [name, field] : makers) QCOMPARE(*field, expected[name]);
    }

    void headEntries_data() {
        QTest::addColumn<QString>("buildHead");
        QTest::addColumn<QStringList>("typed");  // chamber, intake, exhaust; "-" empties the box
        QTest::addColumn<QString>("head");
        QTest::addColumn<float>("vcd");
        const QString stock = "  64.0 cc        1.78         1.45             .555";
        // Emptying the exhaust box empties the head row, while VCD keeps the .555 of the row
        // before.
        QTest::newRow("one box emptied") << stock << QStringList{"", "", "-"} << "" << 0.555f;
        QTest::newRow("no head, all three typed")
            << "" << QStringList{"60", "2.02", "1.60"}
            << "  60.0 cc        2.02         1.60             .520" << 0.52f;
        QTest::newRow("chamber 58 over the stock row")
            << stock << QStringList{"58", "", ""}
            << "  58.0 cc        1.78         1.45             .555" << 0.555f;
    }
    void headEntries() {
        QFETCH(QString, buildHead);
        QFETCH(QStringList, typed);
        QFETCH(QString, head);
        QFETCH(float, vcd);
        Workshop w;
        // HEAD is set before opening so the shop fills its boxes from this row.
        w.main.HEAD = buildHead.toStdString();
        QVERIFY(w.open());
        const QString names[] = {"chamber", "intake valve", "exhaust valve"};
        for (int i = 0; i < 3; ++i) {
            // clear empties the box without any key events; the case still expects the head maker
            // to become "Custom".
            if (typed[i] == "-") w.box(names[i])->clear();
            else if (!typed[i].isEmpty()) w.type(names[i], typed[i]);
        }
        w.shop.btnCustOK_Click();
        // Both the main window's and the shop's copies of the row must match, and VCD takes the
        // row's flow coefficient.
        QCOMPARE(QString::fromStdString(w.main.HEAD), head);
        QCOMPARE(QString::fromStdString(w.shop.HEAD), head);
        QCOMPARE(w.main.VCD, vcd);
        QCOMPARE(w.main.HeadMfg, std::string("Custom"));
    }

    void camEntriesReachTheBuild() {
        Workshop w;
        QVERIFY(w.open());
        w.type("intake lift", ".480");
        w.type("exhaust lift", "480");
        w.type("intake centre line", "95");
        w.type("exhaust centre line", "101");
        w.shop.btnCustOK_Click();
        QCOMPARE(w.main.CAM, std::string(" 214/204   480/480    95/101    98    HR"));
        QCOMPARE(w.main.CamMfg, std::string("Custom"));
    }

    // With one cam box empty, the cam row from before is kept whole, and the duration typed into
    // another box is dropped.
    void aCamBoxLeftEmptyKeepsTheBuildsCam() {
        Workshop w;
        const std::string cam = w.main.CAM;
        QVERIFY(w.open());
        w.box("exhaust lift")->clear();
        w.type("intake duration", "230");
        w.shop.btnCustOK_Click();
        QCOMPARE(w.main.CAM, cam);
    }

    void aBuildWithoutCamOpensWithEmptyCamBoxes() {
        Workshop w;
        // With no cam row, the boxes open empty, and OK must not build a row out of empty boxes.
        w.main.CAM.clear();
        QVERIFY(w.open());
        for (const char* name : {"intake duration", "exhaust duration", "intake lift",
                                 "exhaust lift", "intake centre line", "exhaust centre line"})
            QVERIFY(w.box(name)->text().isEmpty());
        w.shop.btnCustOK_Click();
        QVERIFY(w.main.CAM.empty());
    }

    void cancelLeavesTheBuildUnchanged() {
        Workshop w;
        const QStringList before = shopFields(w.main);
        QVERIFY(w.open());
        // Types "7" into every box before cancelling, so any figure that leaked into the build
        // would show up in the comparison.
        for (const auto& [name, box] : boxes) w.type(name, "7");
        w.shop.btnCustCancel_Click();
        QCOMPARE(shopFields(w.main), before);
        QVERIFY(!w.shop.isLoaded());
        QVERIFY(w.main.Enabled());
    }

    void withoutEngineTheShopStaysClosed() {
        Workshop w;
        // A zero bore counts as no engine chosen. The menu entry then shows one error box,
        // recorded by the test doubles, and the shop never loads.
        w.main.BORE = 0;
        w.main.mnums_Click();
        QCOMPARE(w.doubles.messageBoxes.shown.size(), std::size_t(1));
        QCOMPARE(w.doubles.messageBoxes.shown[0].text, std::string("You must first select an engine"));
        QCOMPARE(w.doubles.messageBoxes.shown[0].title, std::string("Error"));
        QVERIFY(!w.shop.isLoaded());
    }

    void okRunsTheChecksAndTheSummaryOnTheNewFigures() {
        Workshop w;
        auto& summary = w.program.torvsummary();
        // The summary is loaded first, so the check after OK sees it refreshed.
        summary.Load();
        QVERIFY(w.open());
        // Rocker ratio 1.7 with the stock dished piston puts valve clearance at risk, so the
        // collision warning shows. The compression ratio is unchanged by the rocker ratio and
        // stays 8.90.
        w.type("rocker ratio", "1.7");
        w.shop.btnCustOK_Click();
        QCOMPARE(w.main.ROCKER, 1.7f);
        QVERIFY(w.main.frmWarnCollide->isVisibleTo(w.main.window()));
        QVERIFY(!w.program.torvwarning().Visible());
        QCOMPARE(summary.sumCR->Caption(), std::string(" 8.90 : 1"));
        QVERIFY(w.main.Enabled());
    }

    void aTallShortBlockShowsTheDeckWarningAfterTheShopHasGone() {
        Workshop w;
        auto& summary = w.program.torvsummary();
        summary.Load();
        QVERIFY(w.open());
        // Stroke 3.3 puts the piston above the 8.206 deck. The deck warning window appears once
        // the shop has closed, with the main window disabled and the collision warning hidden.
        w.type("stroke", "3.3");
        w.shop.btnCustOK_Click();
        QVERIFY(!w.shop.isLoaded());
        QVERIFY(w.program.torvwarning().Visible());
        QVERIFY(!w.main.Enabled());
        QVERIFY(!w.main.frmWarnCollide->isVisibleTo(w.main.window()));
        QCOMPARE(summary.sumStroke->Caption(), std::string(" 3.3"));
    }

    // Each line of the note stays one line, and the panel ends just below the note: the whole
    // note inside, no large empty area.
    void notePanelFitsItsNote_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("compression height, picture and two lines") << "compression height";
        QTest::newRow("rocker ratio, one line") << "rocker ratio";
    }
    void notePanelFitsItsNote() {
        QFETCH(QString, box);
        Workshop w;
        QVERIFY(w.open());
        w.box(box)->setFocus();
        NotePanel* panel = w.main.frmInfo;
        QVERIFY(panel->isVisible());
        // The rocker-ratio note uses its own label; the other notes use lblInfo.
        Label* note = panel->lblInfoRocker->isVisibleTo(panel) ? panel->lblInfoRocker : panel->lblInfo;
        // Captions break lines with '\r', so each piece must fit the label's width on its own.
        for (const QString& line : QString::fromStdString(note->Caption()).split('\r'))
            QVERIFY2(note->fontMetrics().horizontalAdvance(line) <= note->contentsRect().width(),
                     qPrintable(line));
        // heightForWidth gives the height of the wrapped note at the label's width. The panel must
        // reach that point but end no more than two text lines below it.
        const int noteEnd = note->y() + note->heightForWidth(note->width());
        const int line = panel->fontMetrics().height();
        QVERIFY2(noteEnd <= panel->height() && panel->height() <= noteEnd + 2 * line,
                 qPrintable(QString("note ends at %1, panel at %2").arg(noteEnd).arg(panel->height())));
    }

    void notesFollowTheFocus() {
        Workshop w;
        QVERIFY(w.open());
        NotePanel* panel = w.main.frmInfo;
        // Describes what the panel shows as text: "hidden", or "picture " followed by the visible
        // captions.
        auto note = [&] {
            if (!panel->isVisibleTo(w.main.window())) return QString("hidden");
            QString shown;
            if (panel->imgInfo->isVisibleTo(panel)) shown += "picture ";
            if (panel->lblInfo->isVisibleTo(panel))
                shown += QString::fromStdString(panel->lblInfo->Caption());
            if (panel->lblInfoRocker->isVisibleTo(panel))
                shown += QString::fromStdString(panel->lblInfoRocker->Caption());
            return shown;
        };
        auto tab = [&](bool back = false) {
            // Tab goes to whichever widget has focus, so the tab order of the shop's boxes is
            // exercised as well.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
        };
        const QString rod = "picture Stock Rod Length = \r 5.090 ";
        const QString height = "picture Stock Compression Height = \r 1.600 ";
        const QString deck = "picture Stock Deck Height = \r 8.206 ";
        const QString rocker = "Stock Rocker Ratio is: 1.60:1";

        w.box("rod")->setFocus();
        QCOMPARE(note(), rod);
        QVERIFY(!panel->imgInfo->icon().isNull());
        tab();  // dome
        QCOMPARE(note(), "hidden");
        tab();  // compression height
        QCOMPARE(note(), height);
        tab();  // bore: the note goes as soon as the box is left
        QCOMPARE(QApplication::focusWidget(), w.box("bore"));
        QCOMPARE(note(), "hidden");
        w.box("deck")->setFocus();
        QCOMPARE(note(), deck);
        tab();  // gasket
        tab();  // rocker ratio: no picture, no deck text
        QCOMPARE(note(), rocker);
        tab(true);
        tab(true);  // back on the deck: picture and text return
        QCOMPARE(QApplication::focusWidget(), w.box("deck"));
        QCOMPARE(note(), deck);

        w.box("compression height")->setFocus();
        // Closing the shop while a note shows must hide the panel, which belongs to the main
        // window.
        w.shop.window()->close();
        QCOMPARE(note(), "hidden");
    }
};

// QTEST_MAIN creates the full application object that the windows need.
QTEST_MAIN(MachineShopTest)
#include "tst_ms1.moc"
