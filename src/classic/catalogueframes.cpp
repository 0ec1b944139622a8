// Opening and closing the selection frames: the six catalogue frames and "Modify Ports". An
// opener offers the makers that the engine takes and opens on the default maker's rows; Cancel
// closes the frame and changes nothing.
#include "classic/core/makeravailability.h"
#include "classic/core/pistonavailability.h"
#include "classic/f.h"

#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace forms {

namespace {

// Enables the listed maker options that are offered and greys the others.
template <class Maker, class Offered>
void offerMakers(std::initializer_list<std::pair<QRadioButton*, Maker>> options, Offered offered) {
    for (auto [option, maker] : options) option->setEnabled(offered(maker));
}

template <class Maker>
auto inSet(MakerSet<Maker> set) {
    return [set](Maker maker) { return set.contains(maker); };
}

}  // namespace

bool f::engineChosen() {
    if (BORE != 0 && STROKE != 0) return true;
    MsgBox("You must first select an engine", "Error");
    return false;
}

// Every frame but the carburettors' needs a bore and stroke; the main frames come back without one.
bool f::engineChosenForCatalogue() {
    frmDisable();
    if (engineChosen()) return true;
    frmEnable();
    return false;
}

// The frames share one place: the one opened comes to the front.
void f::showSelectionFrame(QGroupBox* frame) {
    ShowPartsIns();
    frame->raise();
    frame->show();
}

void f::closeSelectionFrame(QGroupBox* frame) {
    frmEnable();
    frame->hide();
}

// Cams, rods, heads and manifolds offer "OEM" from the start and never grey it.
void f::btnCams_Click() {
    if (!engineChosenForCatalogue()) return;
    using Cam = CamMaker;
    offerMakers<Cam>({{optCamCamM, Cam::CamMotion}, {optCamCamT, Cam::CamTechniques},
                      {optCamComp, Cam::CompetitionCams}, {optCamCrane, Cam::Crane}, {optCamCrower, Cam::Crower},
                      {optCamEdle, Cam::Edelbrock}, {optCamIsky, Cam::Isky}, {optCamLunati, Cam::Lunati},
                      {optCamSchn, Cam::Schneider}, {optCamSSI, Cam::SuperStockIndustries}, {optCamTRW, Cam::TRW},
                      {optCamUltra, Cam::Ultradyne}, {optCamWolv, Cam::Wolverine}},
                     inSet(camMakersOffered(enginetype)));
    optCamOEM_Click();
    optCamOEM->setChecked(true);
    showSelectionFrame(frmCams);
}

void f::btnPistons_Click() {
    if (!engineChosenForCatalogue()) return;
    using Piston = PistonMaker;
    const PistonOffer offer = pistonOffer(enginetype, BORE);
    const auto offered = [&](Piston maker) {
        return std::ranges::find(offer.aftermarket, maker) != offer.aftermarket.end();
    };
    offerMakers<Piston>({{optPistArias, Piston::Arias}, {OptpistBRC, Piston::BRC}, {optPistCA, Piston::ChildsAndAlbert},
                         {optPistDia, Piston::Diamond}, {optPistJE, Piston::JE}, {optPistLunati, Piston::Lunati},
                         {optPistManley, Piston::Manley}, {OptpistProbe, Piston::Probe}, {optPistRoss, Piston::Ross},
                         {optPistSilvo, Piston::SilvOLite}, {optPistSpeed, Piston::SpeedPro}, {OptpistSRP, Piston::SRP},
                         {optPistTRW, Piston::TRW}, {optPistWiseco, Piston::Wiseco}},
                        offered);
    optPistOEM->setEnabled(offer.oemEnabled);
    // The bands without stock pistons open on JE or TRW.
    if (offer.defaultMaker == Piston::JE) {
        optPistJE_Click();
        optPistJE->setChecked(true);
    } else if (offer.defaultMaker == Piston::TRW) {
        optPistTRW_Click();
        optPistTRW->setChecked(true);
    } else {
        optPistOEM_Click();
        optPistOEM->setChecked(true);
    }
    showSelectionFrame(frmPistons);
}

void f::btnRods_Click() {
    if (!engineChosenForCatalogue()) return;
    using Rod = RodMaker;
    offerMakers<Rod>({{optRodCallies, Rod::Callies}, {optRodCarri, Rod::Carrillo}, {optRodCA, Rod::ChildsAndAlbert},
                      {optRodCrower, Rod::Crower}, {optRodFerrea, Rod::Ferrea}, {optRodLunati, Rod::Lunati},
                      {optRodManley, Rod::Manley}, {optRodMerch, Rod::Merchart}, {optRodOliver, Rod::Oliver},
                      {optRodProbe, Rod::Probe}},
                     inSet(rodMakersOffered(enginetype)));
    optRodOEM_Click();
    optRodOEM->setChecked(true);
    showSelectionFrame(frmRods);
}

void f::btnHeads_Click() {
    if (!engineChosenForCatalogue()) return;
    using Head = HeadMaker;
    offerMakers<Head>({{optHeadAFR, Head::AirFlowRes}, {optHeadBrodix, Head::Brodix}, {optHeadEdel, Head::Edelbrock},
                       {optHeadTwist, Head::TrickFlow}, {optHeadWorld, Head::World}},
                      inSet(headMakersOffered(enginetype)));
    optHeadOEM_Click();
    optHeadOEM->setChecked(true);
    showSelectionFrame(frmHeads);
}

void f::btnMan_Click() {
    if (!engineChosenForCatalogue()) return;
    using Man = ManifoldMaker;
    offerMakers<Man>({{optManEdel, Man::Edelbrock}, {optManHolley, Man::Holley}, {optManOffen, Man::Offenhauser},
                      {optManWei, Man::Weiand}},
                     inSet(manifoldMakersOffered(enginetype)));
    optManOEM_Click();
    optManOEM->setChecked(true);
    showSelectionFrame(frmMan);
}

// Carburettors fit every engine, and none: every maker is always offered.
void f::btnCarbs_Click() {
    frmDisable();
    optCrbCarter_Click();
    optCrbCarter->setChecked(true);
    showSelectionFrame(frmCarb);
}

// The port work needs no engine and leaves the instruction as it is.
void f::btnCustInt_Click() {
    frmDisable();
    frmCustInt->raise();
    frmCustInt->show();
}

// The port option clicked has already set the port word.
void f::btnIntOK_Click() {
    frmCustInt->hide();
    frmEnable();
}

void f::btnCamCancel_Click() { closeSelectionFrame(frmCams); }
void f::btnPistCancel_Click() { closeSelectionFrame(frmPistons); }
void f::btnRodCancel_Click() { closeSelectionFrame(frmRods); }
void f::btnHeadCancel_Click() { closeSelectionFrame(frmHeads); }
void f::btnManCancel_Click() { closeSelectionFrame(frmMan); }
void f::btnCarbCancel_Click() { closeSelectionFrame(frmCarb); }

// Clicking a carburettor only selects it.
void f::lstCrb_Click() {}

}  // namespace forms
