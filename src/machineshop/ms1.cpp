/*
 * Builds the machine shop's captions, boxes, buttons and dividing lines from tables placed in
 * twips, then on OK copies each box into the main window's build record. A change in a head, rod,
 * piston or cam box sets its Temp maker flag, and OK copies every flag that reads "Custom" into
 * the record's maker field. The head figures go through customHead, starting from this form's HEAD
 * row. The cam row is rebuilt only when all six cam boxes hold text. OK and Cancel both re-enable
 * the main window, then hide and unload this one.
 */
#include "machineshop/ms1.h"

#include "app/program.h"
#include "common/armedtextbox.h"
#include "common/core/numbertext.h"
#include "common/core/columnform.h"
#include "machineshop/notepanel.h"
#include "main/torvmain.h"
#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/picturebutton.h"
#include "platform/qtext.h"
#include "platform/windowplacement.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

namespace forms {

namespace {

// The 5400-twip window leaves 90 twips on each side of the frame, so the frame is 5220 wide. The
// lines then run from 30 to 5190 inside it.
constexpr int frameInset = 90, frameWidth = 5400 - 2 * frameInset, lineInset = 30;

std::string textOf(const ArmedTextBox* box) { return ss(box->text()); }

// A box's figure as a build-record field stores it.
float figureOf(const ArmedTextBox* box) { return singleFigure(lenientValue(textOf(box))); }

}  // namespace

// Captions come first, then the boxes and the lines, all on the frame rather than on the window.
void ms1::createControls(QWidget& window) {
    kit::designWindow(window, "Machine Shop", 5400, 6300, kit::Sizing::Free);
    // The frame stands clear of the window's edges, and its caption clear of the lines.
    frmCustom = kit::frame(window, "Customize Parts", {frameInset, 0, frameWidth, 6255});
    QWidget& frame = *frmCustom;

    // Each entry binds a reference to an ms1 member, so the loop below can both create the label
    // and store it.
    struct Caption {
        Label*& label;
        const char* text;
        kit::Place place;
        bool bold;
    };
    // Places are left, top, width and height in twips inside the frame. The bold entries at left
    // 120 are section headings, and the others start at 1080, right of the upright line.
    const Caption captions[] = {
        {lblcusthead, "Heads:", {120, 360, 615, 255}, true},
        {lblCustCham, "Chamber Volume:", {1080, 240, 735, 375}, false},
        {lblCustHInt, "Intake Valve Diameter:", {2160, 240, 975, 375}, false},
        {lblCustHExh, "Exhaust Valve Diameter:", {3240, 240, 1095, 375}, false},
        {txtcc, " cc", {1830, 840, 255, 255}, false},
        {lblIn, " In.", {2640, 840, 255, 255}, false},
        {lblIn2, " In.", {3720, 840, 255, 255}, false},
        {lblCustStroke, "Stroke", {120, 1200, 735, 255}, true},
        {lblCustStroke2, "Stroke =", {1080, 1200, 735, 255}, false},
        {lblStroke3, " In.", {2520, 1320, 255, 255}, false},
        {lblCustRods, "Rods:", {120, 1800, 615, 255}, true},
        {lblCustCtC, "Center to Center Length =", {1080, 1800, 1935, 255}, false},
        {lblIn3, " In.", {3720, 1920, 375, 255}, false},
        {lblCustPist, "Pistons:", {120, 2400, 735, 255}, true},
        {lblCustPist1, "Dome                Compression                    ", {1080, 2400, 2175, 255},
         false},
        {lblCustPist2, "Volume                Height                   Bore", {1080, 2640, 3615, 255},
         false},
        {lblcc2, " cc", {1560, 3000, 375, 255}, false},
        {lblIn4, " In.", {2880, 3000, 375, 255}, false},
        {lblCustCam, "Cam:", {120, 3480, 495, 255}, true},
        {lblCustCam1,
         "  Duration                       Lift                   Center Lines       Int     Exh"
         "                 Int     Exh                Int      Exh",
         {1080, 3480, 3855, 495}, false},
        {lblCustMisc, "Misc.", {120, 4560, 495, 255}, true},
        {lblCustMisc1, "  Deck        Head Gasket         Rocker Arm ", {1080, 4560, 3135, 255},
         false},
        {lblCustMisc2, " Height         Thickness                 Ratio", {1080, 4800, 3015, 255},
         false},
        {lblIn5, " In.", {2520, 5040, 255, 255}, false},
        {Label1, "  : 1", {3960, 5040, 375, 255}, false},
    };
    for (const Caption& caption : captions)
        caption.label = kit::label(frame, caption.text, caption.place, {.bold = caption.bold});
    createBoxes(frame);
    createLines(frame);
}

// Each box's row gives its member, its place and up to three handlers. A null handler leaves that
// event unconnected.
void ms1::createBoxes(QWidget& frame) {
    using Order = ArmedTextBox::LeaveOrder;
    using Handler = void (ms1::*)();
    struct Box {
        ArmedTextBox*& box;
        int left, top, width;
        Handler change, gotFocus, lostFocus;
    };
    // In focus order; the noted boxes hide the note before the box takes its colours back.
    const Box boxes[] = {
        // The chamber box holds " 64.0 cc": the head columns stand further right for it.
        {txtCustHvol, 1080, 720, 750, &ms1::txtCustHvol_Change, nullptr, nullptr},
        {txtCustHInt, 2160, 720, 495, &ms1::txtCustHInt_Change, nullptr, nullptr},
        {txtCustHExh, 3240, 720, 495, &ms1::txtCustHExh_Change, nullptr, nullptr},
        {txtCustStroke, 1800, 1200, 735, nullptr, nullptr, nullptr},
        {txtCustRod, 3120, 1800, 615, &ms1::txtCustRod_Change, &ms1::txtCustRod_GotFocus,
         &ms1::txtCustRod_LostFocus},
        {txtCustDome, 1080, 2880, 495, &ms1::txtCustDome_Change, nullptr, nullptr},
        {txtCustCH, 2280, 2880, 615, &ms1::txtCustCH_Change, &ms1::txtCustCH_GotFocus,
         &ms1::txtCustCH_LostFocus},
        {txtCustBore, 3600, 2880, 615, &ms1::txtCustBore_Change, nullptr, nullptr},
        {txtCustIDur, 1080, 3960, 375, &ms1::txtCustIDur_Change, nullptr, nullptr},
        {txtCustEDur, 1560, 3960, 375, &ms1::txtCustEDur_Change, nullptr, nullptr},
        // A lift typed in inches comes back as " 480".
        {txtCustILift, 2520, 3960, 435, &ms1::txtCustILift_Change, nullptr, nullptr},
        {txtCustELift, 3000, 3960, 435, &ms1::txtCustELift_Change, nullptr, nullptr},
        {txtCustICL, 3960, 3960, 375, &ms1::txtCustICL_Change, nullptr, nullptr},
        {txtCustECL, 4440, 3960, 375, &ms1::txtCustECL_Change, nullptr, nullptr},
        {txtCustDeck, 1080, 5040, 615, nullptr, &ms1::txtCustDeck_GotFocus,
         &ms1::txtCustDeck_LostFocus},
        {txtCustGask, 2040, 5040, 495, nullptr, nullptr, nullptr},
        {txtCustRatio, 3480, 5040, 495, nullptr, &ms1::txtCustRatio_GotFocus,
         &ms1::txtCustRatio_LostFocus},
    };
    QWidget* previous = nullptr;
    for (const Box& entry : boxes) {
        // Only the four noted boxes (rod, compression height, deck, ratio) have a LostFocus
        // handler, so only they get WorkFirst. A box such as stroke, with no handlers, gets
        // ColoursFirst.
        const Order order = entry.lostFocus ? Order::WorkFirst : Order::ColoursFirst;
        // Every box is 285 twips high, and only its left, top and width come from the table.
        auto* box = kit::make<ArmedTextBox>(frame, {entry.left, entry.top, entry.width, 285}, order);
        entry.box = box;
        // Pairs each event with the entry's handler, so one loop connects all three and skips the
        // null ones.
        const std::pair<void (ArmedTextBox::*)(), Handler> events[] = {
            {&ArmedTextBox::Change, entry.change},
            {&ArmedTextBox::GotFocus, entry.gotFocus},
            {&ArmedTextBox::LostFocus, entry.lostFocus}};
        for (const auto& [signal, handler] : events)
            if (handler)
                QObject::connect(box, signal, [this, run = handler] { (this->*run)(); });
        // The tab order follows the table: the chamber box comes first and the ratio box last,
        // with no predecessor for the first box.
        if (previous) QWidget::setTabOrder(previous, box);
        previous = box;
    }

    btnCustOK = kit::button(frame, "OK", {1560, 5760, 735, 375}, [this] { btnCustOK_Click(); });
    btnCustCancel =
        kit::button(frame, "Cancel", {3360, 5760, 855, 375}, [this] { btnCustCancel_Click(); });
    // With auto-default off, neither button becomes the default that Enter would press while a box
    // has the focus. Both buttons follow the ratio box in the tab order, OK before Cancel.
    for (QPushButton* button : {btnCustOK, btnCustCancel}) {
        button->setAutoDefault(false);
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

// The dividing lines run inside the frame's border, the upright one from below its caption.
void ms1::createLines(QWidget& frame) {
    // These are the frame-relative ends of the horizontal lines: 30 and 5220 − 30 = 5190.
    const int left = lineInset, right = frameWidth - lineInset;
    // The lines lie between the sections' caption rows: heads (tops 240–840), stroke (1200), rods
    // (1800), pistons (2400–3000), cam (3480–3960), misc (4560–5040) and the buttons (5760).
    Line15 = kit::line(frame, left, 1080, right, 1080);
    Line16 = kit::line(frame, left, 1680, right, 1680);
    Line2 = kit::line(frame, left, 2280, right, 2280);
    Line3 = kit::line(frame, left, 3360, right, 3360);
    Line4 = kit::line(frame, left, 4440, right, 4440);
    Line1 = kit::line(frame, left, 5520, right, 5520);
    // This upright line at 960 separates the bold headings from the boxes starting at 1080. It
    // ends 30 twips above the frame's bottom at 6255.
    Line5 = kit::line(frame, 960, 300, 960, 6255 - lineInset);
}

void ms1::Form_Load() { placeAt(*window(), program.mainForm().window(), 0, 0); }

// Closed while a noted box holds the focus, the window leaves no note behind on the main window.
void ms1::Form_Unload(bool&) { hideNote(); }

// The fields are read in HeadBoxes order: chamber, intake valve, exhaust valve.
HeadBoxes ms1::headEntries() const {
    return {textOf(txtCustHvol), textOf(txtCustHInt), textOf(txtCustHExh)};
}

void ms1::fill(ArmedTextBox* box, const std::string& text) {
    box->setText(qs(text));
    box->setCursorPosition(0);
}

void ms1::setHeadEntries(const HeadBoxes& entries) {
    fill(txtCustHvol, entries.chamber);
    fill(txtCustHInt, entries.intakeValve);
    fill(txtCustHExh, entries.exhaustValve);
}

CamBoxes ms1::camEntries() const {
    return {textOf(txtCustIDur), textOf(txtCustEDur), textOf(txtCustILift),
            textOf(txtCustELift), textOf(txtCustICL),  textOf(txtCustECL)};
}

void ms1::setCamEntries(const CamBoxes& entries) {
    fill(txtCustIDur, entries.intakeDuration);
    fill(txtCustEDur, entries.exhaustDuration);
    fill(txtCustILift, entries.intakeLift);
    fill(txtCustELift, entries.exhaustLift);
    fill(txtCustICL, entries.intakeCentreLine);
    fill(txtCustECL, entries.exhaustCentreLine);
}

// Cancel writes nothing back to the record. Only this handler turns the boxes and the Temp flags
// into record fields.
void ms1::btnCustOK_Click() {
    auto& main = program.Torvmain();
    // The stroke, gasket and deck boxes have no Change handler, so editing them never marks a
    // maker "Custom".
    main.STROKE = figureOf(txtCustStroke);

    // Any flag that doesn't read "Custom" leaves the record's maker as it was.
    const std::pair<const std::string&, std::string&> makers[] = {
        {TempCamMfg, main.CamMfg},   {TempPistonMfg, main.PistonMfg}, {TempManMfg, main.ManMfg},
        {TempHeadMfg, main.HeadMfg}, {TempRodMfg, main.RodMfg}};
    for (const auto& [flag, maker] : makers)
        if (flag == "Custom") maker = "Custom";

    // An empty HEAD starts from the whole default row. If any head box is empty, the row comes
    // back empty and the build has no heads. The flow coefficient is still read from the completed
    // row; for a default-started row it is .520.
    CustomHead head = customHead(HEAD, headEntries());
    main.VCD = singleFigure(head.flowCoefficient);
    // The form's HEAD and the record take the same row, so the next edit starts from what OK
    // wrote.
    HEAD = head.row;
    main.HEAD = head.row;

    main.ROD = figureOf(txtCustRod);
    main.VOLP = figureOf(txtCustDome);
    main.CH = figureOf(txtCustCH);
    main.BORE = figureOf(txtCustBore);

    // A cam box left empty keeps the build's cam.
    CamBoxes cam = camEntries();
    const std::string* entries[] = {&cam.intakeDuration, &cam.exhaustDuration,
                                    &cam.intakeLift,     &cam.exhaustLift,
                                    &cam.intakeCentreLine, &cam.exhaustCentreLine};
    // For example, a lift typed as ".48" is refilled as " 480" before the row is built. The boxes
    // are then read again through camEntries, so customCamRow sees the thousandths. main.CAM is
    // passed so the new row keeps the build's lifter code from its last two characters.
    if (std::none_of(std::begin(entries), std::end(entries), [](auto* e) { return e->empty(); })) {
        fill(txtCustILift, liftInThousandths(cam.intakeLift));
        fill(txtCustELift, liftInThousandths(cam.exhaustLift));
        main.CAM = customCamRow(camEntries(), main.CAM);
    }

    main.GASKET = figureOf(txtCustGask);
    main.ROCKER = figureOf(txtCustRatio);
    main.DECK = figureOf(txtCustDeck);

    // All figures are written before the main window's clearance, deck and summary updates run.
    // This window is already hidden by then.
    main.setEnabled(true);
    Hide();
    main.Check_Clearance();
    main.CheckDeck();
    main.UpdateSum();
    setEnabled(false);
    Unload();
}

// Cancel discards the edits: HEAD and the Temp flags are not copied into the record.
void ms1::btnCustCancel_Click() {
    setEnabled(false);
    Hide();
    Unload();
    auto& main = program.Torvmain();
    main.setEnabled(true);
    main.Show();
}

// Each note method returns early on a null panel, so a focus change before the main window loads
// does nothing.
NotePanel* ms1::notePanel() {
    auto& main = program.Torvmain();
    return main.isLoaded() ? main.frmInfo : nullptr;
}

// A picture note shows the picture and lblInfo and hides the rocker caption, which the ratio note
// uses instead.
void ms1::showPictureNote(const std::string& picture, const std::string& text, bool toFront) {
    NotePanel* panel = notePanel();
    if (!panel) return;
    panel->imgInfo->setVisible(true);
    panel->lblInfo->setVisible(true);
    panel->lblInfoRocker->setVisible(false);
    // Without its picture the note still shows its stock figure.
    panel->imgInfo->LoadPicture(program.programPath("pics/" + picture));
    panel->lblInfo->setCaption(text);
    // Only the compression height note passes true to raise the panel above its siblings. The deck
    // and rod notes show it where it lies.
    if (toFront) panel->raise();
    panel->setVisible(true);
}

void ms1::txtCustCH_GotFocus() {
    showPictureNote("helpch.bmp", "Stock Compression Height = \r 1.600 ", true);
}

void ms1::txtCustDeck_GotFocus() {
    showPictureNote("help3.bmp", "Stock Deck Height = \r 8.206 ", false);
}

void ms1::txtCustRod_GotFocus() {
    showPictureNote("helprod.bmp", "Stock Rod Length = \r 5.090 ", false);
}

// The ratio note is text only: it hides the picture and lblInfo, and shows the rocker caption in
// their place.
void ms1::txtCustRatio_GotFocus() {
    NotePanel* panel = notePanel();
    if (!panel) return;
    panel->imgInfo->setVisible(false);
    panel->lblInfoRocker->setVisible(true);
    panel->lblInfo->setVisible(false);
    panel->lblInfoRocker->setCaption("Stock Rocker Ratio is: 1.60:1");
    panel->setVisible(true);
}

// Every LostFocus handler and Form_Unload call this, so whichever noted box last had the focus
// leaves no note.
void ms1::hideNote() {
    if (NotePanel* panel = notePanel()) panel->setVisible(false);
}

}  // namespace forms
