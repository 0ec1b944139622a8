/*
 * Builds the dyno window's controls and handles its activation and buttons. createControls places
 * every label and button in design units. The six labels of each 1000-rpm row are member pointers
 * in tables, so one loop places a whole column, and hpLabel and its siblings index the same tables
 * by k = rpm / 1000. Activation retitles the comparison captions from the build's Baseline_Fixed
 * flag and recomputes through Calc_and_Draw. The base button works the main window's baseline
 * option and recomputes. Return, unload and termination each end any open print document.
 */
#include "dyno/torvanalysis.h"

#include "app/program.h"
#include "platform/windowplacement.h"
#include "main/torvmain.h"
#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/platform.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QWidget>

#include <cstdint>

namespace forms {

namespace {

using LabelSlot = Label* torvanalysis::*;
// The 1000-rpm label rows, 2000 to 7000 rpm, and where their columns stand.
constexpr std::array<LabelSlot, 6> hpLabels{&torvanalysis::HP2000, &torvanalysis::HP3000,
                                            &torvanalysis::HP4000, &torvanalysis::HP5000,
                                            &torvanalysis::HP6000, &torvanalysis::HP7000};
// Each table runs 2000 to 7000 rpm, so entry k - 2 belongs to k * 1000 rpm.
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
// The comparison rows use comparisonLefts, and the rpm, horsepower and torque rows under the graph
// use rpmLefts. The scale labels stand about 778 units apart from scaleTops.
constexpr std::array<int, 6> comparisonLefts{1560, 2520, 3600, 4560, 5520, 6480};
constexpr std::array<int, 6> rpmLefts{1440, 2520, 3600, 4560, 5640, 6600};
constexpr std::array<int, 6> scaleTops{809, 1587, 2365, 3143, 3922, 4700};

constexpr std::uint32_t Black = 0x000000, Grey = 0x808080, Red = 0x0000FF, Blue = 0xFF0000,
                        White = 0xFFFFFF;

// The window's labels all stand on white, on one line each unless their caption breaks it.
Label* label(QWidget& window, const std::string& caption, kit::Place place,
             std::uint32_t colour = Black, bool bold = false) {
    // Every label gets a white background and no wrapping, whatever colour its text has.
    return kit::label(window, caption, place,
                      {.foreColor = colour, .backColor = White, .bold = bold, .wrap = false});
}

}  // namespace

void torvanalysis::createControls(QWidget& window) {
    kit::designWindow(window, "", 9555, 6915);

    picdyno = kit::make<PictureBox>(window, {600, 960, 6255, 4575});
    // The graph area takes the palette's Base colour rather than a fixed one.
    picdyno->setBackColor(window.palette().color(QPalette::Base));

    lblHPprev = label(window, "Prev HP", {240, 120, 975, 255}, Grey, true);
    lblTQprev = label(window, "Prev TQ", {240, 360, 975, 255}, Grey, true);
    for (int c = 0; c < 6; ++c) {
        this->*oldHpLabels[c] = label(window, {}, {comparisonLefts[c], 120, 495, 255}, Grey);
        this->*oldTqLabels[c] = label(window, {}, {comparisonLefts[c], 360, 495, 255}, Grey);
        // The scale reads 600, 500, ... 100 from the top down.
        this->*scaleLabels[c] =
            label(window, std::to_string(600 - 100 * c), {120, scaleTops[c], 375, 255});
    }
    Label8 = label(window, "RPM", {120, 5640, 495, 255}, Black, true);
    Label2 = label(window, "Horse Power", {120, 5880, 1095, 255}, Red, true);
    Label1 = label(window, "Torque", {120, 6120, 735, 255}, Blue, true);
    for (int c = 0; c < 6; ++c) {
        this->*rpmLabels[c] =
            label(window, std::to_string(2000 + 1000 * c), {rpmLefts[c], 5640, 375, 255});
        this->*hpLabels[c] = label(window, {}, {rpmLefts[c], 5880, 495, 255}, Red);
        this->*tqLabels[c] = label(window, {}, {rpmLefts[c], 6120, 495, 255}, Blue);
    }

    lblRPM = label(window, "RPM", {7320, 240, 615, 255}, Black, true);
    lblHP = label(window, "HP", {8040, 240, 735, 255}, Black, true);
    lblTorque = label(window, "TQ", {8760, 240, 735, 255}, Black, true);
    txtTblRPM = label(window, {}, {7320, 600, 615, 6135});
    txtTblPower = label(window, {}, {8040, 600, 735, 6015}, Red);
    txtTblTorque = label(window, {}, {8760, 600, 735, 6135}, Blue);
    // The 27 lines of a full table (a blank one, then 26 rows) must fit the design's heights,
    // which were made for a tighter face than the one a desktop may put in its place.
    for (Label* column : {txtTblRPM, txtTblPower, txtTblTorque}) {
        QFont font = column->font();
        // Each pass shrinks the face by one pixel until 27 line spacings fit, or the size reaches
        // 8. QFontInfo gives the real pixel size, because QFont::pixelSize is -1 for a face sized
        // in points. For example, a 24 px spacing needs 648 px, so on a 600 px column the loop
        // shrinks the face until the spacing is 22 px (594 px). Every column is measured against
        // txtTblPower, the shortest of the three.
        while (QFontMetrics(font).lineSpacing() * 27 > txtTblPower->height() && font.pixelSize() != 8) {
            font.setPixelSize(QFontInfo(font).pixelSize() - 1);
        }
        column->setFont(font);
    }

    btnBase = kit::button(window, "Set Current Run As Baseline", {2640, 6360, 2175, 375},
                          [this] { btnBase_Click(); });
    btnReturn = kit::button(window, "Return", {5040, 6360, 855, 375}, [this] { btnReturn_Click(); });
    btnPrint = kit::button(window, "Print", {6120, 6360, 855, 375}, [this] { btnPrint_Click(); });

    // A companion: beside the main window, whose part tabs stay within reach.
    placeBeside(window, program.mainForm().window());
}

// at() throws std::out_of_range for any k outside 2 to 7.
Label* torvanalysis::hpLabel(int k) const { return this->*hpLabels.at(k - 2); }
Label* torvanalysis::tqLabel(int k) const { return this->*tqLabels.at(k - 2); }
Label* torvanalysis::oldHpLabel(int k) const { return this->*oldHpLabels.at(k - 2); }
Label* torvanalysis::oldTqLabel(int k) const { return this->*oldTqLabels.at(k - 2); }

void torvanalysis::Form_Activate() {
    // The captions follow the lock as the build holds it at each activation.
    const bool locked = program.build().Baseline_Fixed;
    lblHPprev->setCaption(locked ? "Base HP" : "Prev HP");
    lblTQprev->setCaption(locked ? "Base TQ" : "Prev TQ");
    // Re-enabled on every activation because a click on it disables it.
    btnBase->setEnabled(true);
    Calc_and_Draw();
}

void torvanalysis::btnBase_Click() {
    setMousePointer(MousePointer::Hourglass);
    Torvmain& main = program.Torvmain();
    // The option is worked once, and a second time when the first call leaves Baseline_Fixed off.
    main.mnuoptbase_Click();
    if (!main.Baseline_Fixed) main.mnuoptbase_Click();
    Calc_and_Draw();
    if (isLoaded()) btnBase->setEnabled(false);  // a failed computation unloads the window
    setMousePointer(MousePointer::Default);
}

void torvanalysis::btnReturn_Click() {
    // The print document is ended before hiding, so a half-made sheet does not outlast the window.
    program.platform.printer.KillDoc();
    Hide();
}

void torvanalysis::Form_QueryUnload(bool&) { program.platform.printer.KillDoc(); }

void torvanalysis::Form_Terminate() { program.platform.printer.KillDoc(); }

}  // namespace forms
