// The catalogue frames' OK: the chosen row taken apart into the build record, the maker's name
// recorded, the warnings the combination calls for, the engine checks and the summary. An OK
// without a chosen row says so and closes its frame, keeping the part already accepted.
#include "classic/core/partacceptance.h"
#include "classic/f.h"
#include "classic/pistons/core/pistoncatalogue.h"
#include "main/core/manifoldrow.h"
#include "platform/listbox.h"
#include "platform/qtext.h"

#include <QGroupBox>
#include <QRadioButton>

namespace forms {

namespace {
constexpr const char* fordFECams =
    "All Ford FE cams do not interchange because of differences in the oil passages in the blocks.  Make sure "
    "that this cam will work with your engine.";
constexpr const char* closedChambers =
    "Some pistons will not work with closed chamber heads.  Please check that these parts will work with your "
    "engine combination.";
constexpr const char* headWithoutManifold =
    "Although this head will bolt onto your engine, there is no manifold available for this combination.  "
    "Please choose another head.";
constexpr const char* manifoldsForHead =
    "Some manifolds will not work with this head.  Please check with the parts manufacturer that your manifold "
    "will actually bolt on to your heads.";
constexpr const char* manifoldsForEngine =
    "Some manifolds will not work with this particular engine combination.  Please check with the parts "
    "manufacturer that this manifold will actually bolt on to your heads.";
constexpr const char* fourBarrelCarb =
    "You cannot bolt a 4-Barrel carburetor onto a 2-Barrel manifold.  Please choose another carburetor";
}  // namespace

// True when the list has a row chosen; otherwise the message is shown, and closeSelectionFrame
// re-enables the main frames and hides the frame, so every caller returns at once and the record
// keeps the part it had.
bool f::rowChosen(const ListBox& list, QGroupBox* frame, const char* notSelected) {
    if (list.ListIndex() >= 0) return true;
    MsgBox(notSelected, "", MsgButtons::OK);
    closeSelectionFrame(frame);
    return false;
}

// Stores the checked option's caption, passed through storedMakerName; with no option checked the
// stored maker stays as it was.
void f::storeCheckedMaker(const QGroupBox& frame, std::string& maker) {
    for (const QRadioButton* option : frame.findChildren<QRadioButton*>())
        if (option->isChecked()) maker = storedMakerName(ss(option->text()));
}

// Runs after both a piston and a head are accepted, since the test reads the piston dome VOLP
// together with the head row HEAD.
void f::warnOfClosedChambers() {
    if (closedChamberWarning(VOLP, HEAD, enginetype)) MsgBox(closedChambers, "Warning", MsgButtons::OK);
}

void f::btnCamOK_Click() {
    if (!rowChosen(*lstCam, frmCams, "A cam was not selected")) return;
    storeCheckedMaker(*frmCams, CamMfg);
    CAM = lstCam->Text();
    // frmEnable comes before Check_Clearance because that check may call frmDisable and show the
    // collision warning; enabling afterwards would open the main frames under the warning.
    frmEnable();
    frmCams->hide();
    Check_Clearance();
    UpdateSum();
    // The Ford FE note follows the summary, and shows only for a non-empty cam and an engine type
    // of exactly "Ford FE block".
    if (!CAM.empty() && enginetype == "Ford FE block") MsgBox(fordFECams, "Warning", MsgButtons::OK);
}

void f::btnPistOK_Click() {
    if (!rowChosen(*lstPistons, frmPistons, "No pistons were selected")) return;
    storeCheckedMaker(*frmPistons, PistonMfg);
    frmPistons->hide();
    const PistonRowFigures piston = readPistonRow(lstPistons->Text());
    // The row's bore replaces BORE before figureDisplacement runs, so the displacement and the
    // deck and clearance checks below all use the new piston.
    BORE = piston.bore;
    CH = piston.compressionHeight;
    VOLP = piston.dome;
    figureDisplacement();
    warnOfClosedChambers();
    CheckDeck();
    frmEnable();
    Check_Clearance();
    UpdateSum();
}

void f::btnRodOK_Click() {
    if (!rowChosen(*lstRod, frmRods, "No rods were selected")) return;
    storeCheckedMaker(*frmRods, RodMfg);
    frmRods->hide();
    // CheckDeck runs after ROD is set, so the deck check sees the new rod length.
    ROD = readRodLength(lstRod->Text());
    CheckDeck();
    frmEnable();
    UpdateSum();
}

void f::btnHeadsOK_Click() {
    if (!rowChosen(*lstHead, frmHeads, "No heads were selected")) return;
    const std::string row = lstHead->Text();
    // A refused head closes the frame before its maker or row is stored.
    if (headRefused(row, enginetype)) {
        MsgBox(headWithoutManifold, "", MsgButtons::OK);
        closeSelectionFrame(frmHeads);
        return;
    }
    frmHeads->hide();
    storeCheckedMaker(*frmHeads, HeadMfg);
    // Stock heads keep their stock ports; aftermarket heads come cleaned up.
    if (optHeadOEM->isChecked()) {
        optPortStock_Click();
        optPortStock->setChecked(true);
    } else {
        optPortClean_Click();
        optPortClean->setChecked(true);
    }
    HEAD = row;
    VCD = readHeadFlow(row);
    warnOfClosedChambers();
    // The head's manifold note needs a manifold maker already recorded and help switched on.
    if (!ManMfg.empty() && helpON && manifoldFitNote(enginetype)) MsgBox(manifoldsForHead, "Warning", MsgButtons::OK);
    frmEnable();
    UpdateSum();
}

void f::btnManOK_Click() {
    if (!rowChosen(*lstMan, frmMan, "A manifold was not selected")) return;
    if (helpON && manifoldFitNote(enginetype)) MsgBox(manifoldsForEngine, "Warning", MsgButtons::OK);
    // ManMfg is stored first because readManifoldBarrels is given the new maker name along with
    // the row.
    storeCheckedMaker(*frmMan, ManMfg);
    frmMan->hide();
    const std::string row = lstMan->Text();
    ManBarrels = readManifoldBarrels(row, ManMfg);
    const ManifoldFigures manifold = parseManifoldRow(row);
    PLNMCOEFF = manifold.PLNMCOEFF;
    HEAT = manifold.HEAT;
    RCD = manifold.RCD;
    Manifold = manifold.Manifold;
    UpdateSum();
    frmEnable();
}

// A refused carburettor leaves the frame open for another choice and the record as it was.
void f::btnCrbOK_Click() {
    if (!rowChosen(*lstCrb, frmCarb, "A carburetor was not selected")) return;
    const CarbFigures carb = readCarbRow(lstCrb->Text());
    // Checked against the barrels of the manifold last accepted; the record is written only after
    // this test passes.
    if (carburettorRefused(carb.Barrels, ManBarrels)) {
        MsgBox(fourBarrelCarb, "Warning", MsgButtons::OK);
        return;
    }
    Barrels = carb.Barrels;
    storeCheckedMaker(*frmCarb, CarbMfg);
    tbCFM = carb.tbCFM;
    CCD = carb.CCD;
    VENTAREA = carb.VENTAREA;
    frmCarb->hide();
    UpdateSum();
    frmEnable();
}

}  // namespace forms
