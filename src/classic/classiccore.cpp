// The window core: staged enabling of the main frames, the summary, the reset, the engine
// checks and the exhaust, fuel and baseline menus.
#include "app/program.h"
#include "classic/core/helptexts.h"
#include "classic/f.h"
#include "common/core/numbertext.h"
#include "main/core/enginechecks.h"
#include "main/core/summaryfigures.h"
#include "main/torvwarning.h"
#include "platform/label.h"
#include "platform/picturebutton.h"

#include <QAction>
#include <QGroupBox>

namespace forms {

namespace {
// These are the two BackColor values that showLook writes; frmDisable and frmEnable compare a
// button's colour with them to learn which look it was last given.
constexpr std::uint32_t waitingGrey = 0xC0C0C0;
constexpr std::uint32_t readyCyan = 0xFFFF00;
}  // namespace

// A picture that cannot be loaded leaves the button showing its caption.
void f::showPicture(PictureButton* button, const char* file) {
    // The file is looked for under gvpics/ in the program's folder.
    button->LoadPicture(program.programPath(std::string("gvpics/") + file));
}

void f::showLook(PictureButton* button, Look look) {
    struct Pictures {
        PictureButton* button;
        const char* ready;
        const char* waiting;
    };
    const Pictures looks[] = {
        {btnCustInt, "die.bmp", "disdie.bmp"},     {btnCustom, "cal.bmp", "discal.bmp"},
        {btnCarbs, "carb.bmp", "discarb.bmp"},     {btnHeads, "head.bmp", "dishead.bmp"},
        {btnCams, "cam.bmp", "discam.bmp"},        {btnPistons, "piston.bmp", "dispist.bmp"},
        {btnRods, "rod.bmp", "disrod.bmp"},        {btnMan, "man.bmp", "disman.bmp"},
        {btnCamTime, "timing1.bmp", "distime.bmp"}, {btnAnalGraph, "analysis.bmp", "disanal.bmp"}};
    // A button missing from the table gets neither colour nor picture; for a listed one the colour
    // and picture always change together.
    for (const Pictures& pictures : looks) {
        if (pictures.button != button) continue;
        button->setBackColor(look == Look::Ready ? readyCyan : waitingGrey);
        showPicture(button, look == Look::Ready ? pictures.ready : pictures.waiting);
    }
}

void f::setInstruction(std::string_view text) { lblInst->setCaption(std::string(text)); }

void f::frmDisable() {
    Disabled = true;
    for (QGroupBox* frame : {frmEngine, frmMach, frmParts, frmDyno}) frame->setEnabled(false);
    // Nothing may replace or leave the engine while a frame is taking a part for it.
    for (QAction* item : {mnuNew, mnuOpen, mnuSave, mnuDelete, mnuHelp, mnuCamSel, mnuCrossRef})
        item->setEnabled(false);
    // btnCarbs stands for the whole group: once the engine has a bore of 0 again, all ten buttons
    // go back to waiting.
    if (btnCarbs->BackColor() == readyCyan && BORE == 0) {
        for (PictureButton* button : {btnCustInt, btnCustom, btnCarbs, btnHeads, btnCams,
                                      btnPistons, btnRods, btnMan, btnCamTime, btnAnalGraph})
            showLook(button, Look::Waiting);
    }
    const bool makerMissing = ManMfg.empty() || RodMfg.empty() || HeadMfg.empty() ||
                              PistonMfg.empty() || CamMfg.empty() || CarbMfg.empty();
    // The analysis button greys again as soon as any of the six maker names is empty.
    if (btnAnalGraph->BackColor() == readyCyan && makerMissing) showLook(btnAnalGraph, Look::Waiting);
    // While the engine-type frame is shown and help is on, the instruction panel appears with the
    // shortType text.
    if (!frmEngineType->isHidden() && helpON) {
        frmInst->show();
        setInstruction(instruction::shortType);
    }
}

// Only the engine frame and five menu items come back at once; the parts, machining and dyno
// frames and the two camshaft menus each wait for their own figures.
void f::frmEnable() {
    Disabled = false;
    frmEngine->setEnabled(true);
    for (QAction* item : {mnuNew, mnuOpen, mnuSave, mnuDelete, mnuHelp}) item->setEnabled(true);
    if (BORE > 0) {
        frmParts->setEnabled(true);
        frmMach->setEnabled(true);
    }
    // The dyno frame needs a carb CFM, compression height, rod length, cam and head row, but of
    // the maker names only ManMfg.
    if (tbCFM > 0 && CH > 0 && ROD > 0 && !CAM.empty() && !ManMfg.empty() && !HEAD.empty()) {
        if (btnAnalGraph->BackColor() == waitingGrey) showLook(btnAnalGraph, Look::Ready);
        frmDyno->setEnabled(true);
    }
    if (BORE > 0 && !mnuCamSel->isEnabled()) {
        mnuCamSel->setEnabled(true);
        mnuCrossRef->setEnabled(true);
    }
    // btnAnalGraph is left out here: it turns ready only through the dyno test above.
    if (BORE > 0 && btnCarbs->BackColor() == waitingGrey) {
        for (PictureButton* button : {btnCustInt, btnCustom, btnCarbs, btnHeads, btnCams,
                                      btnPistons, btnRods, btnMan, btnCamTime})
            showLook(button, Look::Ready);
        frmParts->setEnabled(true);
        frmMach->setEnabled(true);
    }
    // With help on, the instruction follows progress: no bore gives family, all six makers give
    // dyno, anything between gives parts.
    if (!helpON) return;
    if (BORE == 0) {
        setInstruction(instruction::family);
        return;
    }
    frmInst->show();
    const bool allMakers = !CamMfg.empty() && !CarbMfg.empty() && !PistonMfg.empty() &&
                           !RodMfg.empty() && !ManMfg.empty() && !HeadMfg.empty();
    setInstruction(allMakers ? instruction::dyno : instruction::parts);
}

// The displacement by the cut rule; 0 for figures whose cut text would show another figure.
void f::figureDisplacement() {
    try {
        // displacement signals an unshowable figure by throwing SummaryFigureError; CID then holds
        // 0 rather than a stale value.
        CID = displacement(BORE, STROKE);
    } catch (const SummaryFigureError&) {
        CID = 0;
    }
}

// A ratio over a clearance volume of exactly 0, or one whose cut text would show another figure,
// has no real result: the summary shows " 0 : 1".
EngineSummaryTexts f::summaryTexts() const {
    const EngineFigures engine = engineFigures(*this);
    try {
        // On the error the texts are built again with a ratio of 0, so every other summary line
        // still shows.
        return engineSummaryTexts(engine, compressionRatio(engine));
    } catch (const SummaryFigureError&) {
        return engineSummaryTexts(engine, 0);
    }
}

void f::UpdateSum() {
    // The displacement is refigured before the texts are built; Lfile, CarbMfg, the CFM and
    // HeadMfg are shown straight from the record, the rest through summaryTexts.
    figureDisplacement();
    const EngineSummaryTexts t = summaryTexts();
    sumFile->setCaption(Lfile);
    sumCR->setCaption(t.sumCR);
    sumEngType->setCaption(t.sumEngType);
    sumCID->setCaption(t.sumCID);
    sumBore->setCaption(t.sumBore);
    sumStroke->setCaption(t.sumStroke);
    sumCarbMFG->setCaption(CarbMfg);
    sumCarbCFM->setCaption(numberText(tbCFM));
    sumCamMFG->setCaption(t.sumCamMFG);
    sumCamData->setCaption(t.sumCamData);
    sumPistMFG->setCaption(t.sumPistMFG);
    sumPistVol->setCaption(t.sumPistVol);
    sumPistCH->setCaption(t.sumPistCH);
    sumManData->setCaption(t.sumManData);
    sumRodL->setCaption(t.sumRodL);
    SumRodMFG->setCaption(t.SumRodMFG);
    sumHeadMFG->setCaption(HeadMfg);
    sumHeadData->setCaption(t.sumHeadData);
}

void f::clear() {
    // After the record is cleared, the three calls click the stock port option and set Fuel to
    // "gasoline" and Exhaust to "street", with the menu checks to match.
    clearEngine(*this);
    optPortStock_Click();
    mnuFuelGas_Click();
    mnuExhStreet_Click();
}

void f::CheckDeck() {
    if (pistonAboveDeck(engineFigures(*this))) program.classicwarning().showOverServed();
}

void f::Check_Clearance() {
    // A clearance at risk disables the main frames under the collision warning;
    // btnWarnCollide_Click enables them again.
    if (!valveClearanceAtRisk(engineFigures(*this))) return;
    frmDisable();
    frmWarnCollide->show();
    frmWarnCollide->raise();
}

void f::btnWarnCollide_Click() {
    frmWarnCollide->hide();
    frmEnable();
}

void f::mnuExhCast_Click() { chooseExhaust(mnuExhCast, "cast"); }
void f::mnuExhStreet_Click() { chooseExhaust(mnuExhStreet, "street"); }
void f::mnuExhRace_Click() { chooseExhaust(mnuExhRace, "race"); }

void f::chooseExhaust(QAction* item, const char* exhaust) {
    // Exactly one of the three items stays checked, the one chosen.
    for (QAction* each : {mnuExhCast, mnuExhStreet, mnuExhRace}) each->setChecked(each == item);
    Exhaust = exhaust;
}

void f::mnuFuelGas_Click() { chooseFuel(mnuFuelGas, "gasoline"); }
void f::mnuFuelMeth_Click() { chooseFuel(mnuFuelMeth, "methanol"); }

void f::chooseFuel(QAction* item, const char* fuel) {
    for (QAction* each : {mnuFuelGas, mnuFuelMeth}) each->setChecked(each == item);
    Fuel = fuel;
}

void f::mnuoptbase_Click() {
    // The check mark is toggled first and Baseline_Fixed read back from it, so the two never
    // differ.
    mnuOptBase->setChecked(!mnuOptBase->isChecked());
    Baseline_Fixed = mnuOptBase->isChecked();
}

}  // namespace forms
