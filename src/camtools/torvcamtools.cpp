/*
 * Builds the cam toolkit window and wires its ten armed boxes to the cam arithmetic. Every
 * calculation goes the same way: the ten box texts are copied into a ToolkitBoxes, a core function
 * from camevents rewrites them, and only the texts that changed are written back. reload fills the
 * boxes from program.build().CAM through loadCam and redraws the picture; a ReloadTrigger and
 * Form_Activate both call it. "Use This Cam" writes the boxes into the main form's CAM through
 * camWithBoxes, then hides the window.
 */
#include "camtools/torvcamtools.h"

#include "app/program.h"
#include "camtools/core/camrow.h"
#include "camtools/reloadtrigger.h"
#include "common/armedtextbox.h"
#include "main/torvmain.h"
#include "platform/colours.h"
#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/qtext.h"
#include "platform/windowplacement.h"

#include <QPushButton>
#include <QWidget>

namespace forms {

namespace {

// Colours are written in blue-green-red byte order, the order colourFromBGR reads, so Blue is
// 0xFF0000.
constexpr std::uint32_t Grey = 0xC0C0C0, Blue = 0xFF0000, Red = 0x0000FF, White = 0xFFFFFF;

// The window's labels are one line high, its boxes and buttons all of one height.
Label* label(QWidget& window, const char* caption, int left, int top, int width,
             std::uint32_t textColour = 0) {
    return kit::label(window, caption, {left, top, width, 255},
                      {.foreColor = textColour, .wrap = false});
}

// Every box is 495 by 285 and uses LeaveOrder::ColoursFirst.
ArmedTextBox* box(QWidget& window, int left, int top) {
    return kit::make<ArmedTextBox>(window, {left, top, 495, 285},
                                   ArmedTextBox::LeaveOrder::ColoursFirst);
}

QPushButton* button(QWidget& window, const char* caption, int left, int top, int width,
                    std::function<void()> clicked) {
    return kit::button(window, caption, {left, top, width, 375}, std::move(clicked));
}

}  // namespace

void torvcamtools::createControls(QWidget& window) {
    kit::designWindow(window, "Camshaft Timing Toolkit", 5940, 5610, kit::Sizing::Free);
    kit::setBackColor(window, Grey);
    // The design font, a little narrower: the longest captions just fill their labels.
    QFont font = window.font();
    font.setStretch(94);
    window.setFont(font);

    // The surface is created before any other control, so the labels, boxes and buttons created
    // after it stack above its drawing.
    surface = kit::make<PictureBox>(window, {0, 0, 5940, 5610});
    surface->setBackColor(colourFromBGR(Grey));
    // In twips, like the controls: the last pixel column and row sit 15 twips before the edge.
    surface->Scale(0, 0, twips(5940) * 15 - 15, twips(5610) * 15 - 15);

    // The headings' runs of blanks place each one over its boxes.
    lblDur1 = label(window,
                    "      Duration            Lobe Centers          Lobe Separation      Advance",
                    240, 0, 5055);
    // The sample cam further on shows why the order of steps matters; start here with the layout,
    // which follows the picture: events top and bottom, TDC above and BDC below.
    lblDur2 = label(window, " Intake/Exhaust     Intake/Exhaust", 240, 240, 4215);
    txtIntDur = box(window, 240, 480);
    txtExhDur = box(window, 840, 480);
    txtIntCL = box(window, 1560, 480);
    txtExhCL = box(window, 2160, 480);
    txtLobeSep = box(window, 3360, 480);
    txtAdvance = box(window, 4560, 480);
    lblDurExp1 = label(
        window, "You must enter      You may enter        or     You may enter your Separation",
        240, 840, 5535);
    lblDurExp2 = label(
        window,
        "    Durations             Centerlines                       and Advance information", 240,
        1080, 5415);
    lblTimingExp = label(window, "Or you can enter valve event information instead", 960, 1560,
                         3495);
    Label5 = label(window, "  TDC", 2520, 1920, 495);
    Label1 = label(window, "Intake Opens", 840, 2040, 1095, Blue);
    txtIntOpen = box(window, 1920, 2040);
    txtExhClose = box(window, 3120, 2040);
    Label2 = label(window, "Exhaust Closes", 3720, 2040, 1215, Red);
    Label4 = label(window, "Intake Closes", 480, 4200, 1095, Blue);
    txtIntClose = box(window, 1680, 4200);
    txtExhOpen = box(window, 3360, 4200);
    Label3 = label(window, "Exhaust Opens", 3960, 4200, 1095, Red);
    Label6 = label(window, "  BDC", 2520, 4560, 495);
    btnUse = button(window, "Use This Cam", 2880, 5040, 1575, [this] { btnUse_Click(); });
    btnCancel = button(window, "Cancel", 4800, 5040, 855, [this] { btnCancel_Click(); });

    // Tab goes across the top row, then through the event boxes in their drawn pairs, then Cancel
    // before Use.
    QWidget* focusOrder[] = {txtIntDur,  txtExhDur,   txtIntCL,    txtExhCL,
                             txtLobeSep, txtAdvance,  txtIntOpen,  txtExhClose,
                             txtIntClose, txtExhOpen, btnCancel,   btnUse};
    for (std::size_t i = 1; i < std::size(focusOrder); ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);

    // The duration boxes get no lost-focus handler, so leaving them runs nothing; Enter in them
    // still recomputes from separation and advance.
    const struct {
        ArmedTextBox* box;
        void (torvcamtools::*keyPress)(int&);
        void (torvcamtools::*lostFocus)();
    } handlers[] = {
        {txtIntDur, &torvcamtools::txtIntDur_KeyPress, nullptr},
        {txtExhDur, &torvcamtools::txtExhDur_KeyPress, nullptr},
        {txtIntCL, &torvcamtools::txtIntCL_KeyPress, &torvcamtools::txtIntCL_LostFocus},
        {txtExhCL, &torvcamtools::txtExhCL_KeyPress, &torvcamtools::txtExhCL_LostFocus},
        {txtLobeSep, &torvcamtools::txtLobeSep_KeyPress, &torvcamtools::txtLobeSep_LostFocus},
        {txtAdvance, &torvcamtools::txtAdvance_KeyPress, &torvcamtools::txtAdvance_LostFocus},
        {txtIntOpen, &torvcamtools::txtIntOpen_KeyPress, &torvcamtools::txtIntOpen_LostFocus},
        {txtIntClose, &torvcamtools::txtIntClose_KeyPress, &torvcamtools::txtIntClose_LostFocus},
        {txtExhOpen, &torvcamtools::txtExhOpen_KeyPress, &torvcamtools::txtExhOpen_LostFocus},
        {txtExhClose, &torvcamtools::txtExhClose_KeyPress, &torvcamtools::txtExhClose_LostFocus},
    };
    for (const auto& h : handlers) {
        // Each connection's context is its box, so it is dropped if the box is destroyed.
        QObject::connect(h.box, &ArmedTextBox::KeyPress, h.box,
                         [this, keyPress = h.keyPress](int& key) { (this->*keyPress)(key); });
        if (h.lostFocus)
            QObject::connect(h.box, &ArmedTextBox::LostFocus, h.box,
                             [this, lostFocus = h.lostFocus] { (this->*lostFocus)(); });
    }

    // The trigger is parented to the window by its constructor, so the pointer need not be kept.
    new ReloadTrigger(window, [this] { reload(); });
}

void torvcamtools::Form_Load() {
    // Loading leaves the main form shown and the toolkit hidden, then places the toolkit beside
    // the main window.
    program.mainForm().Show();
    Hide();
    placeBeside(*window(), program.mainForm().window());
}

void torvcamtools::Form_Activate() { reload(); }

void torvcamtools::reload() {
    // The trigger can fire before the form counts as loaded; reload then does nothing.
    if (!isLoaded()) return;
    // loadCam and CalcEvents between them replace all ten texts, so nothing typed before the
    // reload survives it.
    ToolkitBoxes texts = boxes();
    loadCam(program.build().CAM, texts);
    setBoxes(texts);
    // The picture goes first so that the three lines are drawn over it.
    drawTimingPicture();
    drawLines();
}

// The window's three lines lie over the drawing, as line controls do.
void torvcamtools::drawLines() {
    // Line2 and Line3 cross at (2760, 3360), the centre the timing picture is drawn around.
    surface->Line(0, 1440, 6000, 1440, colourFromBGR(0));         // Line1
    surface->Line(2760, 2160, 2760, 4440, colourFromBGR(White));  // Line2
    surface->Line(1440, 3360, 4200, 3360, colourFromBGR(White));  // Line3
}

// Centre where the white lines cross; intake arc light blue, exhaust arc light red, each with
// its two lines towards the labels of its events.
void torvcamtools::drawTimingPicture() {
    constexpr double x = 2760, y = 3360;
    const QColor intake = paletteColour(9), exhaust = paletteColour(12);
    surface->Circle(x, y, 600, intake, -4.0, -1.94);
    surface->Line(x, y, 2391, 2363, intake);
    surface->Line(x, y, 2116, 4125, intake);
    surface->Circle(x, y, 800, exhaust, -1.2, -5.4);
    surface->Line(x, y, 3129, 2363, exhaust);
    surface->Line(x, y, 3404, 4125, exhaust);
}

// The initialisers must follow ToolkitBoxes' member order: durations, centrelines, separation,
// advance, then IntOpen, IntClose, ExhOpen, ExhClose.
ToolkitBoxes torvcamtools::boxes() const {
    return {ss(txtIntDur->text()),  ss(txtExhDur->text()),   ss(txtIntCL->text()),
            ss(txtExhCL->text()),   ss(txtLobeSep->text()),  ss(txtAdvance->text()),
            ss(txtIntOpen->text()), ss(txtIntClose->text()), ss(txtExhOpen->text()),
            ss(txtExhClose->text())};
}

void torvcamtools::setBoxes(const ToolkitBoxes& texts) {
    const std::pair<ArmedTextBox*, const std::string*> pairs[] = {
        {txtIntDur, &texts.IntDur},   {txtExhDur, &texts.ExhDur},     {txtIntCL, &texts.IntCL},
        {txtExhCL, &texts.ExhCL},     {txtLobeSep, &texts.LobeSep},   {txtAdvance, &texts.Advance},
        {txtIntOpen, &texts.IntOpen}, {txtIntClose, &texts.IntClose}, {txtExhOpen, &texts.ExhOpen},
        {txtExhClose, &texts.ExhClose}};
    for (const auto& [control, text] : pairs) {
        const QString shown = qs(*text);
        // Unchanged boxes are not rewritten, so their cursor and edit state stay as the user left
        // them.
        if (control->text() != shown) control->setText(shown);
    }
}

template <typename Operation>
void torvcamtools::onBoxes(Operation operation) {
    // Each calculation takes a fresh snapshot of all ten boxes, so figures typed but not yet used
    // take part.
    ToolkitBoxes texts = boxes();
    operation(texts);
    setBoxes(texts);
}

// The :: prefix picks the free functions, which the members of the same name would otherwise hide.
void torvcamtools::CalcDur() { onBoxes(::CalcDur); }
void torvcamtools::CalcEvents() { onBoxes(::CalcEvents); }
void torvcamtools::CalcCL() { onBoxes(::CalcCL); }
void torvcamtools::CalcLSAdv() { onBoxes(::CalcLSAdv); }

void torvcamtools::btnUse_Click() {
    const ToolkitBoxes texts = boxes();
    // With a duration or centreline box empty, Use does nothing and gives no message.
    if (!durationsAndCentrelinesFilled(texts)) return;
    auto& main = program.Torvmain();
    // camWithBoxes works on a copy, so CAM stays untouched when the row is refused.
    const auto cam = camWithBoxes(main.CAM, texts);
    if (!cam) {
        MsgBox("An error has occured in the camshaft profile.  Please check you data and try again.",
               "camshaft error", MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // CAM is assigned before UpdateSum, so the summary is refreshed from the new row.
    main.CAM = *cam;
    main.UpdateSum();
    Hide();
}

// Cancel only hides the window; the next show or activation reloads from CAM, discarding what was
// typed.
void torvcamtools::btnCancel_Click() { Hide(); }

}  // namespace forms
