/*
 * Builds and runs the drivetrain calculator window. createControls lays out a "Solve for" column
 * of five buttons with radio indicators, then four input rows A to D, each with a box and a
 * description label, then the Calculate button and a bold answer label. Choosing a quantity clears
 * the boxes and the answer, leaves only that quantity's indicator checked and enabled, relabels
 * the rows, and stores the choice in calcindex. Calculate reads all four boxes and hands them,
 * with calcindex and rpmtire, to drivetrainAnswer. Any CalculationError it throws becomes a
 * message box.
 */
#include "calculators/mspeedcalc.h"

#include "app/program.h"
#include "calculators/calculatorlayout.h"
#include "calculators/core/calculationerror.h"
#include "calculators/core/drivetrain.h"
#include "common/core/numbertext.h"
#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/qtext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace forms {

void mspeedcalc::createControls(QWidget& window) {
    kit::designWindow(window, "Drivetrain Calculator  ", 6660, 4470);

    Label5 = kit::label(window, "Solve for", {480, 0, 1455, 255}, {.bold = true});
    solveForColumn(window, drivetrainButtonCaptions, 840, btnselect, optselect,
                   [this](int index) { btnselect_Click(index); });
    Line1 = kit::line(window, 2040, 0, 2040, 4440);

    Label* marks[4]{};
    for (int i = 0; i < 4; ++i) {
        const int top = 360 + 600 * i;
        // Rows are 600 apart: i = 0 gives "A:" at top 360, and i = 3 gives "D:" at top 2160.
        marks[i] = rowMark(window, std::string(1, char('A' + i)) + ":", 2520, top);
        txtinput[i] = kit::box(window, {3000, top, 855, 285});
        Lbldesc[i] = kit::label(window, "", {3960, top, 2535, 375});
    }
    Label1 = marks[0];
    Label2 = marks[1];
    Label3 = marks[2];
    Label4 = marks[3];

    btncalc = kit::button(window, "Calculate", {2880, 2880, 2895, 375}, [this] { btncalc_Click(); });
    Lblanswer = kit::label(window, "", {2280, 3480, 4215, 855}, {.bold = true, .pointSize = 12});
}

// Selecting quantity 0 at load sets the row captions and calcindex before the first Calculate can
// run.
void mspeedcalc::Form_Load() { btnselect_Click(0); }

void mspeedcalc::btnselect_Click(int index) {
    for (QLineEdit* box : txtinput) box->clear();
    Lblanswer->setCaption("");
    // optunselect disables every indicator, so the chosen one has to be re-enabled after it is
    // checked.
    optunselect();
    optselect[index]->setChecked(true);
    optselect[index]->setEnabled(true);
    labelselect(index);
    calcindex = static_cast<std::int16_t>(index);
}

void mspeedcalc::optunselect() {
    for (QRadioButton* indicator : optselect) {
        kit::clearOption(*indicator);
        indicator->setEnabled(false);
    }
}

void mspeedcalc::labelselect(int index) {
    const auto known = knownQuantities(index);
    // If knownQuantities returns fewer than four texts, the rows after the last one keep their
    // previous captions.
    for (std::size_t box = 0; box < known.size(); ++box)
        Lbldesc[box]->setCaption(std::string(known[box]));
}

double mspeedcalc::tirerpm(double a, double b, double c, int mode) {
    // The :: prefix names the free tirerpm, because inside the class the member of the same name
    // would hide it.
    return ::tirerpm(a, b, c, mode);
}

void mspeedcalc::btncalc_Click() {
    std::array<double, 4> boxes{};
    // No box has to be filled before this runs (quartercalc does check); each text goes straight
    // through lenientValue.
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = lenientValue(ss(txtinput[i]->text()));
    try {
        // With no answer, the label keeps whatever it last showed; it is cleared only when a
        // quantity is chosen.
        if (auto answer = drivetrainAnswer(calcindex, boxes, rpmtire))
            Lblanswer->setCaption(*answer);
    } catch (const CalculationError&) {
        MsgBox(calculationErrorMessage, calculationErrorTitle, MsgButtons::OK, MsgIcon::Exclamation);
    }
}

}  // namespace forms
