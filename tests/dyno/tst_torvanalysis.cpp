/*
 * Drives the torvanalysis window through DynoProgram's analyze and reads back its labels, its rpm,
 * power and torque tables, the graph's pixels and the kept DynoRuns. Over successive computations
 * the first run compares with itself and each later one with the run before it. Once the baseline
 * lock is on, a run compares with the held baseline instead. The tests also cover each way a
 * computation can end: refused for its short block, skipped, failed part-way, or computed with
 * steps too weak to plot. For each they check how the window and the kept runs are left.
 */
#include "dynoprogram.h"
#include "dyno/core/dynomodel.h"
#include "platform/picturebox.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace {

using forms::torvanalysis;

QString caption(const Label* label) { return QString::fromStdString(label->Caption()); }

// The entries of a table column: its caption is a run of CR-led rows.
QStringList rows(const Label* column) {
    // Unlike a plain SkipEmptyParts split, inner empty rows stay. Only the empty piece before the
    // leading CR goes, so an empty caption gives an empty list.
    QStringList entries = caption(column).split('\r');
    if (!entries.isEmpty() && entries.front().isEmpty()) entries.removeFirst();
    return entries;
}

QStringList texts(const torvanalysis& dyno, Label* (torvanalysis::*row)(int) const) {
    QStringList captions;
    // Labels 2 to 7 stand at 2000 to 7000 rpm, one per 1000 rpm, matching the six entries of
    // stockHp.
    for (int k = 2; k <= 7; ++k) captions << caption((dyno.*row)(k));
    return captions;
}

// The fourteen comparison labels are shown or hidden together.
bool comparisonShown(const torvanalysis& dyno) {
    std::vector<const Label*> labels{dyno.lblHPprev, dyno.lblTQprev};
    for (int k = 2; k <= 7; ++k) {
        labels.push_back(dyno.oldHpLabel(k));
        labels.push_back(dyno.oldTqLabel(k));
    }
    int shown = 0;
    // isVisibleTo asks whether the label would show with the window, so the count holds while the
    // window itself is hidden.
    for (const Label* label : labels) shown += label->isVisibleTo(dyno.window());
    // A comparison shown in part is no state any test allows, so it aborts the whole run rather
    // than failing one check.
    if (shown != 0 && shown != int(labels.size())) qFatal("comparison labels shown in part");
    return shown != 0;
}

// How many pixels of the graph show the colour.
int pixelsOf(const torvanalysis& dyno, const QColor& colour) {
    const QImage& image = dyno.picdyno->image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}

// Teal marks the rpm grid; red and blue must each cover over 100 pixels after one run, and silver
// shows only once a second run is drawn.
const QColor navy(0, 0, 128), teal(0, 128, 128), red(255, 0, 0), blue(0, 0, 255),
    silver(192, 192, 192);

// The stock build's captions at 2000 to 7000 rpm, each led by a space; the 4000-rpm torque shows
// as " 258.0".
const QStringList stockHp{" 97.92", " 149.8", " 196.5", " 216.9", " 179.6", " 71.49"};
const QStringList stockTq{" 257.1", " 262.3", " 258.0", " 227.9", " 157.2", " 53.63"};

}  // namespace

class AnalysisWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstComputationOfTheStockBuild() {
        DynoProgram p;
        p.analyze();
        const torvanalysis& dyno = p.dyno;
        QVERIFY(dyno.Visible());
        QVERIFY(p.main.Enabled());
        // The first computation has nothing to compare with, so the comparison labels stay hidden
        // though their heading reads Prev HP.
        QVERIFY(!comparisonShown(dyno));
        QCOMPARE(caption(dyno.lblHPprev), QString("Prev HP"));
        QCOMPARE(texts(dyno, &torvanalysis::hpLabel), stockHp);
        QCOMPARE(texts(dyno, &torvanalysis::tqLabel), stockTq);

        QStringList rpm;
        // 26 rows from 2000 to 7000 in 200-rpm steps, each led by a space.
        for (int r = 2000; r <= 7000; r += 200) rpm << " " + QString::number(r);
        QCOMPARE(rows(dyno.txtTblRPM), rpm);
        QVERIFY(caption(dyno.txtTblRPM).startsWith('\r'));
        const QStringList hp = rows(dyno.txtTblPower), tq = rows(dyno.txtTblTorque);
        QCOMPARE(hp.size(), 26);
        QCOMPARE(tq.size(), 26);
        for (int k = 0; k < 6; ++k) {  // every fifth row stands at a 1000-rpm step
            QCOMPARE(hp.at(5 * k), stockHp.at(k));
            QCOMPARE(tq.at(5 * k), stockTq.at(k));
        }
        QCOMPARE(QString::fromStdString(dyno.oldenginetype), QString("Ford 289-302"));

        const DynoRuns& runs = dyno.runs();
        // Cells run at 100 rpm each, cell 1 at 2000 and cell 51 at 7000, so 200-rpm steps fill
        // every other cell.
        QCOMPARE(runs.curRpm[1], 2000);
        QCOMPARE(runs.curRpm[51], 7000);
        QCOMPARE(runs.prevHp, runs.curHp);
        // The sheet's x is 0.07 per rpm: 0.07 × 7000 = 490.
        QCOMPARE(runs.printX[51], 490.0);
        // The sheet's y falls 0.625 per horsepower from 512.5: the stock 97.92 hp at 2000 rpm
        // gives 512.5 − 61.2 = 451.3.
        QCOMPARE(runs.printHpY[1], 512.5 - 0.625 * runs.curHp[1]);
        QCOMPARE(runs.baseHp[DynoRuns::heldCell], 0.0);  // unlocked: no baseline
    }

    // One program: each computation compares with the run before it, or with the baseline
    // once the lock is on; another engine type forgets the previous run.
    void previousAndBaselineRuns() {
        DynoProgram p;
        const torvanalysis& dyno = p.dyno;
        p.analyze();
        const DynoRuns stockRun = dyno.runs();

        p.main.CAMADV = 4;
        p.analyze();
        // With the advance changed the comparison shows, its labels holding the stock run.
        QVERIFY(comparisonShown(dyno));
        QCOMPARE(caption(dyno.lblHPprev), QString("Prev HP"));
        QCOMPARE(caption(dyno.lblTQprev), QString("Prev TQ"));
        QCOMPARE(texts(dyno, &torvanalysis::oldHpLabel), stockHp);
        QCOMPARE(texts(dyno, &torvanalysis::oldTqLabel), stockTq);
        const QStringList advancedHp = texts(dyno, &torvanalysis::hpLabel);
        QVERIFY(advancedHp != stockHp);
        const DynoRuns advancedRun = dyno.runs();
        // Once done, each computation is kept as the previous run for the next one.
        QCOMPARE(advancedRun.prevHp, advancedRun.curHp);

        p.main.mnuoptbase_Click();  // "&Lock Baseline"
        QVERIFY(p.main.Baseline_Fixed);
        p.analyze();  // locked, no baseline held: this run becomes it
        QCOMPARE(caption(dyno.lblHPprev), QString("Base HP"));
        QCOMPARE(caption(dyno.lblTQprev), QString("Base TQ"));
        // Taking the baseline shows no comparison, though the headings already read Base.
        QVERIFY(!comparisonShown(dyno));
        QCOMPARE(dyno.runs().baseHp, advancedRun.curHp);
        // baseHpAt keeps the label's caption, leading space and all, with index 2 at 2000 rpm.
        QCOMPARE(dyno.runs().baseHpAt[2], advancedHp.front().toStdString());

        p.main.CAMADV = 0;
        p.analyze();  // the baseline stays, and shows
        QVERIFY(comparisonShown(dyno));
        QCOMPARE(texts(dyno, &torvanalysis::oldHpLabel), advancedHp);
        QCOMPARE(texts(dyno, &torvanalysis::hpLabel), stockHp);
        QCOMPARE(dyno.runs().baseHp, advancedRun.curHp);
        // Under the lock the previous run still moves with each computation; only the baseline
        // stays put.
        QCOMPARE(dyno.runs().prevHp, stockRun.curHp);

        p.main.mnuoptbase_Click();
        QVERIFY(!p.main.Baseline_Fixed);
        p.analyze();  // the same build again: the comparison repeats the current values
        QCOMPARE(caption(dyno.lblHPprev), QString("Prev HP"));
        QCOMPARE(texts(dyno, &torvanalysis::oldHpLabel), stockHp);

        p.main.enginetype = "Ford 351W";
        p.analyze();
        QVERIFY(!comparisonShown(dyno));
        QCOMPARE(texts(dyno, &torvanalysis::oldHpLabel), stockHp);  // texts stay, hidden
        QCOMPARE(QString::fromStdString(dyno.oldenginetype), QString("Ford 351W"));
        QCOMPARE(dyno.runs().baseHp, advancedRun.curHp);  // never cleared
    }

    void baselineButton() {
        DynoProgram p;
        torvanalysis& dyno = p.dyno;
        p.analyze();
        const DynoRuns stockRun = dyno.runs();
        QVERIFY(dyno.btnBase->isEnabled());

        dyno.btnBase_Click();  // lock off, none held: lock, compute, keep as baseline
        QVERIFY(p.main.Baseline_Fixed);
        QVERIFY(p.main.mnuOptBase && p.main.mnuOptBase->isChecked());
        // While a baseline is held the button is disabled; the next computation enables it again.
        QVERIFY(!dyno.btnBase->isEnabled());
        QCOMPARE(caption(dyno.lblHPprev), QString("Prev HP"));  // until the next activation
        QCOMPARE(dyno.runs().baseHp, stockRun.curHp);

        p.main.CAMADV = 4;
        p.analyze();
        QVERIFY(dyno.btnBase->isEnabled());
        dyno.btnBase_Click();  // a held baseline is not replaced; the lock stays on
        QVERIFY(p.main.Baseline_Fixed);
        QCOMPARE(dyno.runs().baseHp, stockRun.curHp);
        QVERIFY(dyno.runs().prevHp != stockRun.curHp);
    }

    void shortBlockAboveTheDeckIsRefused() {
        DynoProgram p;
        p.analyze();
        const DynoRuns before = p.dyno.runs();
        // A DECK of 8 leaves the short block above the deck, and the build is refused before any
        // step.
        p.main.DECK = 8.0f;
        p.analyze();
        QCOMPARE(p.doubles.messageBoxes.shown.size(), std::size_t(1));
        const auto& box = p.doubles.messageBoxes.shown.front();
        QCOMPARE(QString::fromStdString(box.text),
                 QString("You need to select a different short block combination for this engine to run."));
        QCOMPARE(QString::fromStdString(box.title), QString("Problem"));
        QVERIFY(box.icon == MsgIcon::None);
        // The refused window stays loaded but hidden, its rpm table empty and the kept runs
        // untouched.
        QVERIFY(p.dyno.isLoaded());
        QVERIFY(!p.dyno.Visible());
        QVERIFY(rows(p.dyno.txtTblRPM).isEmpty());
        QCOMPARE(p.dyno.runs().prevHp, before.prevHp);
    }

    void skippedComputationKeepsTheLastRun() {
        DynoProgram p;
        p.analyze();
        const DynoRuns before = p.dyno.runs();
        // A zero HEAT skips the computation without any message.
        p.main.HEAT = 0;
        p.main.CAMADV = 4;
        p.analyze();
        QVERIFY(p.doubles.messageBoxes.shown.empty());
        QVERIFY(p.dyno.Visible());
        // The tables are emptied while the six labels keep the stock figures.
        QVERIFY(caption(p.dyno.txtTblRPM).isEmpty());
        QVERIFY(caption(p.dyno.txtTblPower).isEmpty());
        QCOMPARE(texts(p.dyno, &torvanalysis::hpLabel), stockHp);
        // Even a skipped computation moves the last run into the previous one, and the comparison
        // shows it.
        QCOMPARE(p.dyno.runs().prevHp, before.curHp);
        QVERIFY(comparisonShown(p.dyno));
    }

    // A failure part-way keeps what the steps before it wrote, but not the run.
    void failedComputationClosesTheWindow() {
        DynoProgram p;
        p.analyze();
        const DynoRuns before = p.dyno.runs();
        p.main.CAM = " 214/204   444/444   116/552   116    HR";  // fails at 6200 rpm
        p.analyze();
        QCOMPARE(p.doubles.messageBoxes.shown.size(), std::size_t(1));
        const auto& box = p.doubles.messageBoxes.shown.front();
        QCOMPARE(QString::fromStdString(box.text),
                 QString("An error has occured while trying to calculate your engines torque and "
                         "horspower.  Please check your data and try again."));
        QCOMPARE(QString::fromStdString(box.title), QString("Check Your Data"));
        QVERIFY(box.icon == MsgIcon::Exclamation);
        // A failure unloads the window and leaves the main form enabled and visible.
        QVERIFY(!p.dyno.isLoaded());
        QVERIFY(p.main.Enabled());
        QVERIFY(p.main.Visible());
        const DynoRuns& runs = p.dyno.runs();
        // The previous run is not replaced, yet the steps before the failure have overwritten the
        // current cells.
        QCOMPARE(runs.prevHp, before.prevHp);
        QCOMPARE(runs.curRpm[1], 2000);
        QVERIFY(runs.curHp[1] != before.curHp[1]);
        QCOMPARE(runs.curHp[43], 0.0);  // 6200 rpm began, then failed
        // The failing run wrote its 6000-rpm loss at index 6 but never reached 7000, which keeps
        // the stock caption.
        QCOMPARE(runs.prevHpAt[6], std::string("-92.59"));
        QCOMPARE(runs.prevHpAt[7], stockHp.back().toStdString());

        p.main.CAM = " 214/204   444/444   116/116   116    HR";
        p.analyze();  // a fresh window, the kept run compared
        QVERIFY(p.dyno.Visible());
        QVERIFY(comparisonShown(p.dyno));
        QCOMPARE(texts(p.dyno, &torvanalysis::hpLabel), stockHp);
    }

    // A zero bore has no run; a bore whose figures the six-character cut would falsify fails
    // like it, while a mistyped bore whose figures fit still shows them.
    void boreFigures_data() {
        QTest::addColumn<float>("bore");
        QTest::addColumn<QString>("hpAt2000");  // empty: the computation fails
        QTest::newRow("zero bore") << 0.f << "";
        QTest::newRow("bore 32768, nine whole digits") << 32768.f << "";
        // The 2000-rpm horsepower cut to six characters: a minus, four digits and the point.
        QTest::newRow("bore 40, four whole digits") << 40.f << "-1113.";
    }
    void boreFigures() {
        QFETCH(float, bore);
        QFETCH(QString, hpAt2000);
        DynoProgram p;
        p.analyze();
        const DynoRuns before = p.dyno.runs();
        p.main.BORE = bore;
        p.analyze();
        // A row with a figure must compute and show it in both table and label. An empty one must
        // fail and leave the previous run and its captions as they were.
        if (!hpAt2000.isEmpty()) {
            QVERIFY(p.doubles.messageBoxes.shown.empty());
            QCOMPARE(rows(p.dyno.txtTblPower).size(), 26);
            QCOMPARE(rows(p.dyno.txtTblPower).front(), hpAt2000);
            QCOMPARE(caption(p.dyno.hpLabel(2)), hpAt2000);
            return;
        }
        QCOMPARE(p.doubles.messageBoxes.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(p.doubles.messageBoxes.shown.front().title),
                 QString("Check Your Data"));
        QVERIFY(!p.dyno.isLoaded());
        QCOMPARE(p.dyno.runs().prevHp, before.prevHp);
        QCOMPARE(p.dyno.runs().prevHpAt, before.prevHpAt);
    }

    // The grid and the current curves, then the previous run's curves under a changed build;
    // the graph is drawn over, never cleared.
    void curvesOverTheGrid() {
        DynoProgram p;
        p.analyze();
        const torvanalysis& dyno = p.dyno;
        QVERIFY(pixelsOf(dyno, navy) > 0);
        QVERIFY(pixelsOf(dyno, teal) > 0);  // the rpm grid
        QVERIFY(pixelsOf(dyno, red) > 100);
        QVERIFY(pixelsOf(dyno, blue) > 100);
        QCOMPARE(pixelsOf(dyno, silver), 0);
        // The teal count with one run drawn, to measure what a second run adds.
        const int tealGrid = pixelsOf(dyno, teal);

        p.main.CAMADV = 8;
        p.analyze();
        QVERIFY(pixelsOf(dyno, silver) > 100);
        // The second computation draws over the first: silver appears, and teal grows by more than
        // 100 pixels beyond the grid's.
        QVERIFY(pixelsOf(dyno, teal) > tealGrid + 100);
    }

    // Steps under 35 hp are listed and labelled but neither plotted nor placed on the sheet.
    void weakStepsAreListedNotPlotted() {
        DynoProgram p;
        p.main.CAM = " 214/204   444/444   116/260   116    HR";  // loses power at the top
        p.analyze();
        const DynoRuns& runs = p.dyno.runs();
        // A fresh DynoRun of the same build replays the points the window received, so each can be
        // checked against its cell.
        DynoRun model(p.main);
        int unplotted = 0;
        while (auto point = model.nextPoint()) {
            const int cell = DynoRuns::cellOf(point->rpm);
            const bool plotted = point->HP >= 35;
            unplotted += !plotted;
            QCOMPARE(runs.curRpm[cell], plotted ? point->rpm : 0);
            QCOMPARE(runs.curHp[cell], plotted ? point->HP : 0.0);
            // A weak step leaves its rpm, horsepower and x all at 0.
            QCOMPARE(runs.printX[cell], plotted ? 0.07 * point->rpm : 0.0);
        }
        // At least six of this cam's steps fall under 35 hp.
        QVERIFY(unplotted >= 6);
        QCOMPARE(rows(p.dyno.txtTblPower).size(), 26);
        QVERIFY(caption(p.dyno.hpLabel(7)).startsWith('-'));
        // The 7000-rpm caption is kept in prevHpAt even though the step was never plotted.
        QCOMPARE(runs.prevHpAt[7], p.dyno.hpLabel(7)->Caption());
    }

    void returnHidesAndAbandonsThePrintJob() {
        DynoProgram p;
        p.analyze();
        // Cleared so the log holds only what Return does.
        p.doubles.printer.calls.clear();
        p.dyno.btnReturn_Click();
        QVERIFY(p.dyno.isLoaded());
        QVERIFY(!p.dyno.Visible());
        // Return hides the window but leaves it loaded, and its only printer call is KillDoc.
        QCOMPARE(p.doubles.printer.calls, std::vector<std::string>{"KillDoc"});
    }
};

// The full main rather than the app-less one, since the window's widgets and graph image need an
// application object.
QTEST_MAIN(AnalysisWindowTest)
#include "tst_torvanalysis.moc"
