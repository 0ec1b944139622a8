/*
 * Builds and runs the quarter-mile calculator window. A "solve for" column holds four buttons with
 * radio indicators, and the right side holds two input rows A and B, a Calculate button and a
 * large bold answer label. Choosing a quantity unchecks every indicator, checks the chosen one,
 * stores the index in calcindex, relabels both rows from quarterMilePrompts and clears the boxes.
 * Calculate refuses to run while either box is empty. Otherwise it passes both figures and the
 * index to quarterMileAnswer, and shows a message box if that throws a CalculationError.
 */
#include "calculators/quartercalc.h"

#include "app/program.h"
#include "calculators/calculatorlayout.h"
#include "calculators/core/calculationerror.h"
#include "calculators/core/quartermile.h"
#include "common/core/numbertext.h"
#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/qtext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace forms {

void quartercalc::createControls(QWidget& window) {
    kit::designWindow(window, "1/4 Mile Calculator", 6660, 4470);

    Label4 = kit::label(window, "solve for", {360, 120, 1575, 255}, {.bold = true});
    solveForColumn(window, quarterMileButtonCaptions, 960, btnchoice, Optchoice,
                   [this](int index) { btnchoice_Click(index); });
    Line1 = kit::line(window, 2040, -120, 2040, 4680);

    // The two rows are placed one by one, 960 apart, at tops 840 and 1800.
    lbla = rowMark(window, "A:", 2400, 840);
    txtinput[0] = kit::box(window, {2880, 840, 855, 285});
    Lbldesc[0] = kit::label(window, "", {3840, 840, 2655, 495});
    lblb = rowMark(window, "B:", 2400, 1800);
    txtinput[1] = kit::box(window, {2880, 1800, 855, 285});
    Lbldesc[1] = kit::label(window, "", {3840, 1800, 2655, 495});

    btncalc = kit::button(window, "Calculate", {2880, 2760, 2895, 375}, [this] { btncalc_Click(); });
    Lblanswer = kit::label(window, "", {2280, 3360, 4095, 975}, {.bold = true, .pointSize = 13.5});
}

void quartercalc::Form_Load() { btnchoice_Click(0); }

void quartercalc::btnchoice_Click(int index) {
    // Unlike the drivetrain window, the indicators are only unchecked here, never disabled.
    option_uncheck();
    Lblanswer->setCaption("");
    Optchoice[index]->setChecked(true);
    // calcindex is a float; indices 0 to 3 are exact in it, and they convert back unchanged where
    // Calculate casts to int.
    calcindex = static_cast<float>(index);
    const QuarterMilePrompts prompts = quarterMilePrompts(index);
    Lbldesc[0]->setCaption(std::string(prompts.boxA));
    Lbldesc[1]->setCaption(std::string(prompts.boxB));
    // The boxes are cleared after relabelling, so a figure typed for one quantity never carries
    // over to another.
    for (QLineEdit* box : txtinput) box->clear();
}

void quartercalc::option_uncheck() {
    for (QRadioButton* indicator : Optchoice) kit::clearOption(*indicator);
}

void quartercalc::btncalc_Click() {
    // QString::isEmpty is false for a box of blanks, so only a truly empty box stops the
    // calculation here.
    if (txtinput[0]->text().isEmpty() || txtinput[1]->text().isEmpty()) {
        MsgBox(missingInformationMessage, "Error", MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    const double a = lenientValue(ss(txtinput[0]->text()));
    const double b = lenientValue(ss(txtinput[1]->text()));
    try {
        // Without an answer, the label keeps its previous caption; only choosing a quantity clears
        // it.
        if (auto answer = quarterMileAnswer(static_cast<int>(calcindex), a, b))
            Lblanswer->setCaption(*answer);
    } catch (const CalculationError&) {
        MsgBox(calculationErrorMessage, calculationErrorTitle, MsgButtons::OK, MsgIcon::Exclamation);
    }
}

}  // namespace forms
