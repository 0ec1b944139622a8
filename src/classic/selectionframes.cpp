// The selection frames of the classic window, each hidden until its opener shows it. They share
// one place over the work area, covering the main frames they stand in for.
#include "classic/f.h"

#include "platform/controlkit.h"
#include "platform/designfont.h"
#include "platform/label.h"
#include "platform/listbox.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

namespace {

// The one place every selection frame takes, in the same twips as the other places here: left and
// top 120, 9600 wide and 6240 high, so each frame covers the same stretch of the window.
constexpr kit::Place workArea{120, 120, 9600, 6240};

// Builds a frame at the shared place and hides it at once, so a frame appears only when its opener
// shows it. The filled background paints over whatever lies beneath in the same place, which an
// unfilled group box would let show through.
QGroupBox* selectionFrame(QWidget& window, const char* caption) {
    QGroupBox* frame = kit::frame(window, caption, workArea);
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

// Maker options stand in columns 2760 twips apart, one row every 270 twips.
QRadioButton* makerOption(QWidget& frame, const char* caption, int column, int row,
                          std::function<void()> clicked = {}) {
    // Worked example: column 1, row 6 lands at x = 240 + 2760 = 3000 and y = 330 + 6 × 270 = 1950.
    // Each option is 2640 wide, which leaves 120 between columns.
    return kit::option(frame, caption, {240 + column * 2760, 330 + row * 270, 2640, 255},
                       std::move(clicked));
}

// The OK and Cancel buttons side by side at the foot of a frame.
constexpr kit::Place okPlace{240, 5640, 1080, 390};
// Cancel starts at 1560 = 240 + 1080 + 240, that is, one button width plus a 240 gap to the right
// of OK. Both sit at 5640, just under the lists that end at 5520 in every frame that uses these
// places.
constexpr kit::Place cancelPlace{1560, 5640, 1080, 390};

}  // namespace

// Builds the engine type frame. Five family options run down the left, each 330 below the last.
// The bore and stroke list sits on the right under its header. The member pointers filled here are
// what the click handlers later read, and each callback calls back into this object.
void f::createEngineTypeFrame(QWidget& window) {
    frmEngineType = selectionFrame(window, "Engine Type");
    QWidget& frame = *frmEngineType;
    // The family buttons caption the options; the design captions are the options' own names.
    optBS1 = kit::option(frame, "optBS1", {360, 420, 3840, 285}, [this] { optBS1_Click(); });
    optBS2 = kit::option(frame, "optBS2", {360, 750, 3840, 285}, [this] { optBS2_Click(); });
    optBS3 = kit::option(frame, "optBS3", {360, 1080, 3840, 285}, [this] { optBS3_Click(); });
    optBS4 = kit::option(frame, "optBS4", {360, 1410, 3840, 285}, [this] { optBS4_Click(); });
    optBS5 = kit::option(frame, "optBS5", {360, 1740, 3840, 285}, [this] { optBS5_Click(); });
    // The help line sits at 2400, below the fifth option, which starts at 1740 and ends at 2025.
    lblBSHelp = kit::label(frame, "See instructions below.", {360, 2400, 3600, 285});
    lblBoreStroke = kit::label(frame, "CID        Bore      Stroke", {4560, 420, 3000, 285});
    lstBS = kit::listBox(frame, {4560, 720, 3000, 2880});
    // This frame keeps its own OK and Cancel places at 3840, just under its list, which ends at
    // 720 + 2880 = 3600. It does not use the shared foot-of-frame places.
    btnBSok = kit::button(frame, "OK", {4560, 3840, 1080, 390}, [this] { btnBSok_Click(); });
    btnBSCancel = kit::button(frame, "Cancel", {5880, 3840, 1080, 390}, [this] { btnBSCancel_Click(); });
}

// Fourteen camshaft makers in two columns of seven. The last row sits at 330 + 6 × 270 = 1950,
// then comes the two-line header at 2310, and the list starts at 2820, just under the header's
// 2310 + 480 = 2790.
void f::createCamsFrame(QWidget& window) {
    frmCams = selectionFrame(window, "Camshafts");
    QWidget& frame = *frmCams;
    optCamOEM = makerOption(frame, "OEM", 0, 0, [this] { optCamOEM_Click(); });
    optCamCamM = makerOption(frame, "Cam Motion", 0, 1, [this] { optCamCamM_Click(); });
    optCamCamT = makerOption(frame, "Cam Techniques", 0, 2, [this] { optCamCamT_Click(); });
    optCamComp = makerOption(frame, "Competition Cams", 0, 3, [this] { optCamComp_Click(); });
    optCamCrane = makerOption(frame, "Crane", 0, 4, [this] { optCamCrane_Click(); });
    optCamCrower = makerOption(frame, "Crower", 0, 5, [this] { optCamCrower_Click(); });
    optCamEdle = makerOption(frame, "Edelbrock", 0, 6, [this] { optCamEdle_Click(); });
    optCamIsky = makerOption(frame, "Isky", 1, 0, [this] { optCamIsky_Click(); });
    optCamLunati = makerOption(frame, "Lunati", 1, 1, [this] { optCamLunati_Click(); });
    optCamSchn = makerOption(frame, "Schneider", 1, 2, [this] { optCamSchn_Click(); });
    optCamSSI = makerOption(frame, "Super Stock Industries", 1, 3, [this] { optCamSSI_Click(); });
    optCamTRW = makerOption(frame, "TRW", 1, 4, [this] { optCamTRW_Click(); });
    optCamUltra = makerOption(frame, "Ultradyne", 1, 5, [this] { optCamUltra_Click(); });
    optCamWolv = makerOption(frame, "Wolverine", 1, 6, [this] { optCamWolv_Click(); });
    // The header's width breaks it after "Lifter": its second line heads the same columns.
    lblCam1 = kit::label(frame,
                         ".050 Dur          Lift          Centers   Lobe  Lifter                   "
                         "Int/Exh        Int/Exh      Int/Exh    Sep   Type",
                         {240, 2310, 4200, 480});
    lstCam = kit::listBox(frame, {240, 2820, 4200, 2700});
    btnCamOK = kit::button(frame, "OK", okPlace, [this] { btnCamOK_Click(); });
    btnCamCancel = kit::button(frame, "Cancel", cancelPlace, [this] { btnCamCancel_Click(); });
    // Only the OEM rows are on offer until the frame's opener says otherwise.
    for (QRadioButton* maker : {optCamCamM, optCamCamT, optCamComp, optCamCrane, optCamCrower,
                                optCamEdle, optCamIsky, optCamLunati, optCamSchn, optCamSSI,
                                optCamTRW, optCamUltra, optCamWolv})
        maker->setEnabled(false);
    // OEM starts as the chosen maker and is the only one the loop above leaves enabled.
    optCamOEM->setChecked(true);
}

// Fifteen piston makers: eight in the first column, whose last row sits at 330 + 7 × 270 = 2220,
// and seven in the second.
void f::createPistonsFrame(QWidget& window) {
    frmPistons = selectionFrame(window, "Pistons");
    QWidget& frame = *frmPistons;
    optPistOEM = makerOption(frame, "OEM", 0, 0, [this] { optPistOEM_Click(); });
    optPistArias = makerOption(frame, "Arias", 0, 1, [this] { optPistArias_Click(); });
    OptpistBRC = makerOption(frame, "BRC", 0, 2, [this] { OptpistBRC_Click(); });
    optPistCA = makerOption(frame, "Childs and Albert", 0, 3, [this] { optPistCA_Click(); });
    optPistDia = makerOption(frame, "Diamond", 0, 4, [this] { optPistDia_Click(); });
    optPistJE = makerOption(frame, "JE Pistons", 0, 5, [this] { optPistJE_Click(); });
    optPistLunati = makerOption(frame, "Lunati", 0, 6, [this] { optPistLunati_Click(); });
    optPistManley = makerOption(frame, "Manley", 0, 7, [this] { optPistManley_Click(); });
    OptpistProbe = makerOption(frame, "Probe", 1, 0, [this] { OptpistProbe_Click(); });
    optPistRoss = makerOption(frame, "Ross", 1, 1, [this] { optPistRoss_Click(); });
    optPistSilvo = makerOption(frame, "Silv-O-Lite", 1, 2, [this] { optPistSilvo_Click(); });
    optPistSpeed = makerOption(frame, "Speed-Pro", 1, 3, [this] { optPistSpeed_Click(); });
    OptpistSRP = makerOption(frame, "SRP", 1, 4, [this] { OptpistSRP_Click(); });
    optPistTRW = makerOption(frame, "TRW", 1, 5, [this] { optPistTRW_Click(); });
    optPistWiseco = makerOption(frame, "Wiseco", 1, 6, [this] { optPistWiseco_Click(); });
    // The header sits at 2580, below the last first-column option, which ends at 2220 + 255 =
    // 2475.
    lblPistons = kit::label(frame, " Bore        C.H.        Dome     Typ. C.R.", {240, 2580, 4200, 255});
    lstPistons = kit::listBox(frame, {240, 2850, 4200, 2670});
    btnPistOK = kit::button(frame, "OK", okPlace, [this] { btnPistOK_Click(); });
    btnPistCancel = kit::button(frame, "Cancel", cancelPlace, [this] { btnPistCancel_Click(); });
    // Eleven makers are disabled here. BRC, Probe and SRP are not in this list, so they stay
    // enabled beside OEM.
    for (QRadioButton* maker : {optPistArias, optPistCA, optPistDia, optPistJE, optPistLunati,
                                optPistManley, optPistRoss, optPistSilvo, optPistSpeed,
                                optPistTRW, optPistWiseco})
        maker->setEnabled(false);
    optPistOEM->setChecked(true);
}

// Eleven rod makers, six then five, with no header label. The list starts at 2100, under the last
// option row at 330 + 5 × 270 = 1680. No maker is disabled in this frame.
void f::createRodsFrame(QWidget& window) {
    frmRods = selectionFrame(window, "Rods");
    QWidget& frame = *frmRods;
    optRodOEM = makerOption(frame, "OEM", 0, 0, [this] { optRodOEM_Click(); });
    optRodCallies = makerOption(frame, "Callies", 0, 1, [this] { optRodCallies_Click(); });
    optRodCarri = makerOption(frame, "Carrillo", 0, 2, [this] { optRodCarri_Click(); });
    optRodCA = makerOption(frame, "Childs  Albert", 0, 3, [this] { optRodCA_Click(); });
    optRodCrower = makerOption(frame, "Crower", 0, 4, [this] { optRodCrower_Click(); });
    optRodFerrea = makerOption(frame, "Ferrea", 0, 5, [this] { optRodFerrea_Click(); });
    optRodLunati = makerOption(frame, "Lunati", 1, 0, [this] { optRodLunati_Click(); });
    optRodManley = makerOption(frame, "Manley", 1, 1, [this] { optRodManley_Click(); });
    optRodMerch = makerOption(frame, "Merchart", 1, 2, [this] { optRodMerch_Click(); });
    optRodOliver = makerOption(frame, "Oliver", 1, 3, [this] { optRodOliver_Click(); });
    optRodProbe = makerOption(frame, "Probe", 1, 4, [this] { optRodProbe_Click(); });
    lstRod = kit::listBox(frame, {240, 2100, 3000, 3420});
    btnRodOK = kit::button(frame, "OK", okPlace, [this] { btnRodOK_Click(); });
    btnRodCancel = kit::button(frame, "Cancel", cancelPlace, [this] { btnRodCancel_Click(); });
    optRodOEM->setChecked(true);
}

// Six head makers in two columns of three. The header starts at 1320 and is 480 high, so the list
// begins at 1830, just under 1320 + 480 = 1800.
void f::createHeadsFrame(QWidget& window) {
    frmHeads = selectionFrame(window, "Heads");
    QWidget& frame = *frmHeads;
    optHeadOEM = makerOption(frame, "OEM", 0, 0, [this] { optHeadOEM_Click(); });
    optHeadAFR = makerOption(frame, "Air Flow Res", 0, 1, [this] { optHeadAFR_Click(); });
    optHeadBrodix = makerOption(frame, "Brodix", 0, 2, [this] { optHeadBrodix_Click(); });
    optHeadEdel = makerOption(frame, "Edelbrock", 1, 0, [this] { optHeadEdel_Click(); });
    optHeadTwist = makerOption(frame, "Trick Flow Spl .", 1, 1, [this] { optHeadTwist_Click(); });
    optHeadWorld = makerOption(frame, "World", 1, 2, [this] { optHeadWorld_Click(); });
    // Two lines: chamber and valves above volume and valve.
    lblHead1 = kit::label(frame,
                          " Chamber      Intake      Exhaust       Volume       Valve        Valve",
                          {240, 1320, 2880, 480});
    lstHead = kit::listBox(frame, {240, 1830, 4200, 3690});
    btnHeadsOK = kit::button(frame, "OK", okPlace, [this] { btnHeadsOK_Click(); });
    btnHeadCancel = kit::button(frame, "Cancel", cancelPlace, [this] { btnHeadCancel_Click(); });
    optHeadOEM->setChecked(true);
}

// Five manifold makers, three then two. The list spans 240 to 9360, nearly the frame's full 9600
// width.
void f::createManifoldsFrame(QWidget& window) {
    frmMan = selectionFrame(window, "Manifolds");
    QWidget& frame = *frmMan;
    optManOEM = makerOption(frame, "OEM", 0, 0, [this] { optManOEM_Click(); });
    optManEdel = makerOption(frame, "Edelbrock", 0, 1, [this] { optManEdel_Click(); });
    optManHolley = makerOption(frame, "Holley", 0, 2, [this] { optManHolley_Click(); });
    optManOffen = makerOption(frame, "Offenhauser", 1, 0, [this] { optManOffen_Click(); });
    optManWei = makerOption(frame, "Weiand", 1, 1, [this] { optManWei_Click(); });
    // The longest rows reach 112 characters; the whole row shows in Arial 8.25 point.
    lstMan = kit::listBox(frame, {240, 1320, 9120, 4200});
    // A copy of the design font is resized, so the smaller size reaches this list alone.
    QFont arial = designFont();
    arial.setPointSizeF(8.25);
    lstMan->setFont(arial);
    btnManOK = kit::button(frame, "OK", okPlace, [this] { btnManOK_Click(); });
    btnManCancel = kit::button(frame, "Cancel", cancelPlace, [this] { btnManCancel_Click(); });
    optManOEM->setChecked(true);
}

// Four carburettor makers in two columns of two. Carter, not OEM, is the maker chosen at the
// start.
void f::createCarbsFrame(QWidget& window) {
    frmCarb = selectionFrame(window, "Carburetors");
    QWidget& frame = *frmCarb;
    optCrbCarter = makerOption(frame, "Carter", 0, 0, [this] { optCrbCarter_Click(); });
    optCrbEdel = makerOption(frame, "Edelbrock", 0, 1, [this] { optCrbEdel_Click(); });
    optCrbHolley = makerOption(frame, "Holley", 1, 0, [this] { optCrbHolley_Click(); });
    optCrbRoch = makerOption(frame, "Rochester", 1, 1, [this] { optCrbRoch_Click(); });
    // Never shown and never offered: it fills no list.
    optCrbOEM = makerOption(frame, "OEM", 0, 2);
    optCrbOEM->setVisible(false);
    optCrbOEM->setEnabled(false);
    lstCrb = kit::listBox(frame, {240, 1320, 4200, 4200});
    // The carburettor list is the only list in these frames that is given a click handler here,
    // through the ListBox's own Click signal.
    QObject::connect(lstCrb, &ListBox::Click, [this] { lstCrb_Click(); });
    btnCrbOK = kit::button(frame, "OK", okPlace, [this] { btnCrbOK_Click(); });
    btnCarbCancel = kit::button(frame, "Cancel", cancelPlace, [this] { btnCarbCancel_Click(); });
    optCrbCarter->setChecked(true);
}

// Three port options stacked 360 apart, with Stock chosen at the start. The frame has only an OK
// button and no Cancel.
void f::createPortsFrame(QWidget& window) {
    frmCustInt = selectionFrame(window, "Modify Ports");
    QWidget& frame = *frmCustInt;
    optPortStock = kit::option(frame, "Stock Casting", {360, 480, 4200, 285}, [this] { optPortStock_Click(); });
    optPortClean = kit::option(frame, "Ports Cleaned Up  + 3 Angle VJ ", {360, 840, 4200, 285},
                               [this] { optPortClean_Click(); });
    optPortProf = kit::option(frame, "Professional Flow Work", {360, 1200, 4200, 285},
                              [this] { optPortProf_Click(); });
    optPortStock->setChecked(true);
    btnIntOK = kit::button(frame, "OK", {360, 1800, 1080, 390}, [this] { btnIntOK_Click(); });
}

// A help list that fills the frame's height from 360 down to 5520, with only an OK button at the
// shared place.
void f::createHelpFrame(QWidget& window) {
    frmHelp = selectionFrame(window, "Engine Help");
    lstHelp = kit::listBox(*frmHelp, {240, 360, 4200, 5160});
    btnHelpOK = kit::button(*frmHelp, "OK", okPlace, [this] { btnHelpOK_Click(); });
}

}  // namespace forms
