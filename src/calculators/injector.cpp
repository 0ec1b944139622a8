#include "calculators/injector.h"

#include "app/program.h"
#include "calculators/calculatorlayout.h"
#include "calculators/core/injectorsizing.h"
#include "common/armedtextbox.h"
#include "common/core/numbertext.h"
#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/qtext.h"
#include "platform/richtextbox.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace forms {

namespace {

ArmedTextBox* inputBox(QWidget& window, const char* text, int top) {
    auto* box = kit::make<ArmedTextBox>(window, {3360, top, 1095, 285},
                                        ArmedTextBox::LeaveOrder::WorkFirst);
    box->setText(text);
    return box;
}

}  // namespace

void injector::createControls(QWidget& window) {
    kit::designWindow(window, "Fuel Injector Calculator", 7290, 3240);

    Label2 = rowMark(window, "A:", 120, 480);
    Label1 = kit::label(window, "Fuel Injector Size (lb/hr)", {480, 480, 2775, 255});
    Text1 = inputBox(window, injectorSizeRange.reset, 480);
    Label3 = rowMark(window, "B:", 120, 960);
    Label4 = kit::label(window, "Brake Specific Fuel Consumption", {480, 960, 2655, 255});
    Text2 = inputBox(window, fuelConsumptionRange.reset, 960);
    btncalc = kit::button(window, "Calculate Supported Horsepower", {120, 1440, 4335, 375},
                          [this] { btncalc_Click(); });
    Label5 = kit::label(window, "", {120, 2040, 4335, 975}, {.bold = true, .pointSize = 12});
    txtboxinjector = kit::make<RichTextBox>(window, {4560, 120, 2655, 3015});

    QObject::connect(Text1, &ArmedTextBox::LostFocus, [this] { Text1_LostFocus(); });
    QObject::connect(Text2, &ArmedTextBox::LostFocus, [this] { Text2_LostFocus(); });
}

// A missing or unreadable help file leaves the help box empty; the calculator still works.
void injector::Form_Load() {
    txtboxinjector->LoadFile(program.programPath("rtf/injectorinfo.rtf"));
}

void injector::btncalc_Click() {
    const double fuelConsumption = lenientValue(ss(Text2->text()));
    const double injectorFlow = lenientValue(ss(Text1->text()));
    Label5->setCaption(supportedPowerAnswer(supportedHorsepower(injectorFlow, fuelConsumption)));
}

void injector::Text1_LostFocus() { checkRange(*Text1, injectorSizeRange); }

void injector::Text2_LostFocus() { checkRange(*Text2, fuelConsumptionRange); }

// The box's colours return to black on white after this, by the box's own leave order.
void injector::checkRange(ArmedTextBox& box, const RangeCheck& range) {
    // Closing disables the window first, which takes the focus from the box: the user is not
    // leaving it for another control, and the typed figure goes with the window.
    if (!Enabled()) return;
    if (range.accepts(lenientValue(ss(box.text())))) return;
    MsgBox(range.message, range.title);
    box.setText(range.reset);
    // When a click on the button took the focus, the message box had the release of that click:
    // the press, handed to the button after the box closed, would leave it drawn down.
    QTimer::singleShot(0, btncalc, [this] {
        if (btncalc->isDown() && QGuiApplication::mouseButtons() == Qt::NoButton)
            btncalc->setDown(false);
    });
}

}  // namespace forms
