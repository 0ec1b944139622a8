#include "dyno/torvanalysis.h"

#include "app/program.h"
#include "platform/windowplacement.h"
#include "main/torvmain.h"
#include "platform/colours.h"
#include "platform/designfont.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/platform.h"
#include "platform/qtext.h"
#include "platform/twips.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QWidget>

namespace forms {

namespace {

using LabelSlot = Label* torvanalysis::*;
// The 1000-rpm label rows, 2000 to 7000 rpm, and where their columns stand.
constexpr std::array<LabelSlot, 6> hpLabels{&torvanalysis::HP2000, &torvanalysis::HP3000,
                                            &torvanalysis::HP4000, &torvanalysis::HP5000,
                                            &torvanalysis::HP6000, &torvanalysis::HP7000};
constexpr std::array<LabelSlot, 6> tqLabels{&torvanalysis::T2000, &torvanalysis::T3000,
                                            &torvanalysis::T4000, &torvanalysis::T5000,
                                            &torvanalysis::T6000, &torvanalysis::T7000};
constexpr std::array<LabelSlot, 6> oldHpLabels{
    &torvanalysis::OldHP2000, &torvanalysis::OldHP3000, &torvanalysis::oldHP4000,
    &torvanalysis::OldHP5000, &torvanalysis::OldHP6000, &torvanalysis::OldHP7000};
constexpr std::array<LabelSlot, 6> oldTqLabels{
    &torvanalysis::OldT2000, &torvanalysis::OldT3000, &torvanalysis::OldT4000,
    &torvanalysis::oldT5000, &torvanalysis::oldT6000, &torvanalysis::oldT7000};
constexpr std::array<LabelSlot, 6> scaleLabels{&torvanalysis::Label15, &torvanalysis::Label7,
                                               &torvanalysis::Label6,  &torvanalysis::Label5,
                                               &torvanalysis::Label4,  &torvanalysis::Label3};
constexpr std::array<LabelSlot, 6> rpmLabels{&torvanalysis::Label9,  &torvanalysis::Label10,
                                             &torvanalysis::Label11, &torvanalysis::Label12,
                                             &torvanalysis::Label13, &torvanalysis::Label14};
constexpr std::array<int, 6> comparisonLefts{1560, 2520, 3600, 4560, 5520, 6480};
constexpr std::array<int, 6> rpmLefts{1440, 2520, 3600, 4560, 5640, 6600};
constexpr std::array<int, 6> scaleTops{809, 1587, 2365, 3143, 3922, 4700};

const QColor grey(128, 128, 128);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

enum class Weight { Normal, Bold };

Label* label(QWidget& window, const std::string& caption, int left, int top, int width, int height,
             const QColor& colour = Qt::black, Weight weight = Weight::Normal) {
    auto* made = new Label(&window, caption);
    placeTwips(made, left, top, width, height);
    made->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    made->setFont(designFont(weight == Weight::Bold));
    QPalette palette = made->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, colour);
    made->setPalette(palette);
    made->setAutoFillBackground(true);
    return made;
}

QPushButton* button(QWidget& window, const char* caption, int left, int top, int width, int height) {
    auto* made = new QPushButton(QString::fromLatin1(caption), &window);
    placeTwips(made, left, top, width, height);
    return made;
}

}  // namespace

void torvanalysis::createControls(QWidget& window) {
    window.setWindowTitle(QString());
    window.setFont(designFont(false));
    window.setFixedSize(twips(9555), twips(6915));

    picdyno = new PictureBox(&window);
    placeTwips(picdyno, 600, 960, 6255, 4575);
    picdyno->setBackColor(window.palette().color(QPalette::Base));

    lblHPprev = label(window, "Prev HP", 240, 120, 975, 255, grey, Weight::Bold);
    lblTQprev = label(window, "Prev TQ", 240, 360, 975, 255, grey, Weight::Bold);
    for (int c = 0; c < 6; ++c) {
        this->*oldHpLabels[c] = label(window, {}, comparisonLefts[c], 120, 495, 255, grey);
        this->*oldTqLabels[c] = label(window, {}, comparisonLefts[c], 360, 495, 255, grey);
        this->*scaleLabels[c] =
            label(window, std::to_string(600 - 100 * c), 120, scaleTops[c], 375, 255);
    }
    Label8 = label(window, "RPM", 120, 5640, 495, 255, Qt::black, Weight::Bold);
    Label2 = label(window, "Horse Power", 120, 5880, 1095, 255, red, Weight::Bold);
    Label1 = label(window, "Torque", 120, 6120, 735, 255, blue, Weight::Bold);
    for (int c = 0; c < 6; ++c) {
        this->*rpmLabels[c] = label(window, std::to_string(2000 + 1000 * c), rpmLefts[c], 5640, 375, 255);
        this->*hpLabels[c] = label(window, {}, rpmLefts[c], 5880, 495, 255, red);
        this->*tqLabels[c] = label(window, {}, rpmLefts[c], 6120, 495, 255, blue);
    }

    lblRPM = label(window, "RPM", 7320, 240, 615, 255, Qt::black, Weight::Bold);
    lblHP = label(window, "HP", 8040, 240, 735, 255, Qt::black, Weight::Bold);
    lblTorque = label(window, "TQ", 8760, 240, 735, 255, Qt::black, Weight::Bold);
    txtTblRPM = label(window, {}, 7320, 600, 615, 6135);
    txtTblPower = label(window, {}, 8040, 600, 735, 6015, red);
    txtTblTorque = label(window, {}, 8760, 600, 735, 6135, blue);
    // The 27 lines of a full table (a blank one, then 26 rows) must fit the design's heights,
    // which were made for a tighter face than the one a desktop may put in its place.
    for (Label* column : {txtTblRPM, txtTblPower, txtTblTorque}) {
        QFont font = column->font();
        while (QFontMetrics(font).lineSpacing() * 27 > txtTblPower->height() && font.pixelSize() != 8) {
            font.setPixelSize(QFontInfo(font).pixelSize() - 1);
        }
        column->setFont(font);
    }

    btnBase = button(window, "Set Current Run As Baseline", 2640, 6360, 2175, 375);
    btnReturn = button(window, "Return", 5040, 6360, 855, 375);
    btnPrint = button(window, "Print", 6120, 6360, 855, 375);
    QObject::connect(btnBase, &QPushButton::clicked, [this] { btnBase_Click(); });
    QObject::connect(btnReturn, &QPushButton::clicked, [this] { btnReturn_Click(); });
    QObject::connect(btnPrint, &QPushButton::clicked, [this] { btnPrint_Click(); });

    // A companion: beside the main window, whose part tabs stay within reach.
    placeBeside(window, program.Torvmain().window());
}

Label* torvanalysis::hpLabel(int k) const { return this->*hpLabels.at(k - 2); }
Label* torvanalysis::tqLabel(int k) const { return this->*tqLabels.at(k - 2); }
Label* torvanalysis::oldHpLabel(int k) const { return this->*oldHpLabels.at(k - 2); }
Label* torvanalysis::oldTqLabel(int k) const { return this->*oldTqLabels.at(k - 2); }

void torvanalysis::Form_Activate() {
    const bool locked = program.Torvmain().Baseline_Fixed;
    lblHPprev->setCaption(locked ? "Base HP" : "Prev HP");
    lblTQprev->setCaption(locked ? "Base TQ" : "Prev TQ");
    btnBase->setEnabled(true);
    Calc_and_Draw();
}

void torvanalysis::btnBase_Click() {
    setMousePointer(MousePointer::Hourglass);
    Torvmain& main = program.Torvmain();
    main.mnuoptbase_Click();
    if (!main.Baseline_Fixed) main.mnuoptbase_Click();
    Calc_and_Draw();
    if (isLoaded()) btnBase->setEnabled(false);  // a failed computation unloads the window
    setMousePointer(MousePointer::Default);
}

void torvanalysis::btnReturn_Click() {
    program.platform.printer.KillDoc();
    Hide();
}

void torvanalysis::Form_QueryUnload(bool&) { program.platform.printer.KillDoc(); }

void torvanalysis::Form_Terminate() { program.platform.printer.KillDoc(); }

}  // namespace forms
