/*
 * Runs the dyno model for the current build and shows the result. Calc_and_Draw clears the table
 * columns, shows or hides the comparison rows held in runs_, then builds a DynoRun and acts on its
 * outcome. A computed run is pulled one point per rpm step through nextPoint. Each step can add
 * table rows on multiples of 200 rpm, set the 1000-rpm labels and draw curve segments between
 * plotted steps, and the run is then kept in runs_. A point that fails, or whose text will not cut
 * to six characters, ends in failComputation, which closes this form and returns to the main form.
 * oldenginetype carries the engine type from one call to the next.
 */
#include "app/program.h"
#include "common/core/numbertext.h"
#include "dyno/core/dynomodel.h"
#include "dyno/torvanalysis.h"
#include "main/core/buildrecord.h"
#include "platform/colours.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/platform.h"

namespace forms {

namespace {

const QColor teal = colourFromBGR(0x808000);
const QColor silver = colourFromBGR(0xC0C0C0);

// A table row or a 1000-rpm text: the number text cut to six characters; nothing when the cut
// would show another figure, which fails the computation.
std::optional<std::string> shortFigure(double value) { return faithfulCut(numberText(value), 6); }

void appendRow(Label* column, const std::string& row) {
    // Rows are joined with '\r', and the caption is emptied first, so every row, the first one
    // too, follows a '\r'.
    column->setCaption(column->Caption() + '\r' + row);
}

}  // namespace

void torvanalysis::Calc_and_Draw() {
    Load();
    const BuildRecord& build = program.build();
    const bool locked = build.Baseline_Fixed;

    txtTblRPM->setCaption({});
    txtTblPower->setCaption({});
    txtTblTorque->setCaption({});
    // A changed engine type makes runs_ forget its previous run before the comparison rows are
    // filled.
    if (oldenginetype != build.enginetype) runs_.forgetPreviousRun();
    showComparisonRows(runs_.comparisonHeld(locked));
    for (int k = 2; k <= 7; ++k) {
        oldHpLabel(k)->setCaption(runs_.comparisonHpAt(locked, k));
        oldTqLabel(k)->setCaption(runs_.comparisonTqAt(locked, k));
    }
    oldenginetype = build.enginetype;

    DynoRun run(build);
    switch (run.outcome()) {
    case DynoOutcome::Refused:
        MsgBox(
            "You need to select a different short block combination for this engine to run.",
            "Problem", MsgButtons::OK, MsgIcon::None);
        btnReturn_Click();
        return;
    case DynoOutcome::Failed:
        failComputation();
        return;
    case DynoOutcome::Skipped:
        runs_.keepRun(locked);
        return;
    case DynoOutcome::Computed:
        break;
    }

    drawGrid();
    // 0 stands for no plotted step yet, so the first plotted step draws no segment.
    int lastPlotted = 0;
    for (int rpm = DynoRun::firstRpm; rpm <= DynoRun::lastRpm; rpm += DynoRun::rpmStep) {
        const int cell = DynoRuns::cellOf(rpm);
        runs_.clearStep(cell);
        const std::optional<DynoPoint> point = run.nextPoint();
        if (!point) {
            failComputation();
            return;
        }
        // Every 1000 rpm is also a table row.
        if (rpm % 200 == 0) {
            // E.g. 352.4567 reads " 352.4567" and cuts to " 352.4"; a text in E form, or whose
            // point comes after the sixth character, fails the run.
            const std::optional<std::string> hp = shortFigure(point->HP), tq = shortFigure(point->TQ);
            if (!hp || !tq) {
                failComputation();
                return;
            }
            appendRow(txtTblRPM, *shortFigure(rpm));
            appendRow(txtTblPower, *hp);
            appendRow(txtTblTorque, *tq);
            if (rpm % 1000 == 0) {
                const int k = rpm / 1000;
                hpLabel(k)->setCaption(*hp);
                tqLabel(k)->setCaption(*tq);
                runs_.keepThousandTexts(k, *hp, *tq, locked);
            }
        }
        // An unplotted step leaves lastPlotted as it is, so the next segment spans from the last
        // plotted step.
        if (!DynoRuns::plotted(*point)) continue;
        runs_.keepPlotted(cell, *point);
        if (lastPlotted != 0) drawSegments(cell, lastPlotted, locked);
        lastPlotted = cell;
    }
    runs_.keepRun(locked);
}

void torvanalysis::showComparisonRows(bool shown) {
    lblHPprev->setVisible(shown);
    lblTQprev->setVisible(shown);
    for (int k = 2; k <= 7; ++k) {
        oldHpLabel(k)->setVisible(shown);
        oldTqLabel(k)->setVisible(shown);
    }
}

// Horsepower and lb-ft share the scale; the graph is drawn over, never cleared.
void torvanalysis::drawGrid() {
    picdyno->Scale(1000, 600, 7000, 0);
    // Level lines every 100 units, upright lines every 1000 rpm from 2000.
    for (int y = 100; y <= 600; y += 100) picdyno->Line(1000, y, 7000, y, paletteColour(1));
    for (int x = 2000; x <= 7000; x += 1000) picdyno->Line(x, 0, x, 600, paletteColour(3));
}

// The comparison run's segment into this step (from 0 where it did not plot the step before),
// then the current run's from its last plotted step.
void torvanalysis::drawSegments(int cell, int lastCell, bool locked) {
    const auto& rpm = runs_.comparisonRpm(locked);
    const auto& hp = runs_.comparisonHp(locked);
    const auto& tq = runs_.comparisonTq(locked);
    if (rpm[cell] != 0) {
        picdyno->Line(rpm[cell - 1], hp[cell - 1], rpm[cell], hp[cell], teal);
        // Comparison torque is teal when Baseline_Fixed is set, silver otherwise.
        picdyno->Line(rpm[cell - 1], tq[cell - 1], rpm[cell], tq[cell], locked ? teal : silver);
    }
    const DynoRuns& r = runs_;
    picdyno->Line(r.curRpm[lastCell], r.curHp[lastCell], r.curRpm[cell], r.curHp[cell],
                  paletteColour(12));
    picdyno->Line(r.curRpm[lastCell], r.curTq[lastCell], r.curRpm[cell], r.curTq[cell],
                  paletteColour(9));
}

void torvanalysis::failComputation() {
    MsgBox(
        "An error has occured while trying to calculate your engines torque and horspower.  "
        "Please check your data and try again.",
        "Check Your Data", MsgButtons::OK, MsgIcon::Exclamation);
    // This form is disabled, hidden and unloaded before the main form is enabled and shown again.
    setEnabled(false);
    Hide();
    Unload();
    Form& main = program.mainForm();
    main.setEnabled(true);
    main.Show();
}

}  // namespace forms
