// The summary update, the deck and valve-clearance checks, and the summary window's opener.
#include "app/program.h"
#include "main/core/enginechecks.h"
#include "main/core/summaryfigures.h"
#include "main/torvmain.h"
#include "main/torvsummary.h"
#include "main/torvwarning.h"
#include "platform/label.h"
#include "platform/platform.h"

#include <QGroupBox>

namespace forms {

namespace {
// The support line the summary update's error names.
constexpr const char* supportTelephone = "1-800-555-0147";
}  // namespace

// A failing step ends the update: what it stored or filled before keeps its new value.
void Torvmain::UpdateSum() {
    try {
        CID = displacement(BORE, STROKE);
        fillSummary(compressionRatio(engineFigures(*this)));
    } catch (const SummaryFigureError&) {
        MsgBox(std::string("Please call Velmora at ") + supportTelephone +
                   " and report this error.  (UpdateSum)",
               "Error");
    }
}

// The labels in the update's order: a ratio whose text would show another figure stops it after
// the exhaust lines.
void Torvmain::fillSummary(double ratio) {
    auto& summary = program.torvsummary();
    summary.Load();
    summary.sumheader->setCaption(headerstring);
    summary.sumhpipe->setCaption(hpipestring);
    summary.sumcatback->setCaption(catbackstring);
    const SummaryTexts t = summaryTexts(*this, ratio);
    summary.sumCR->setCaption(t.sumCR);
    summary.sumEngType->setCaption(t.sumEngType);
    summary.sumCID->setCaption(t.sumCID);
    summary.sumBore->setCaption(t.sumBore);
    summary.sumStroke->setCaption(t.sumStroke);
    summary.summas->setCaption(t.summas);
    summary.sumtbcfm->setCaption(t.sumtbcfm);
    summary.sumCamMFG->setCaption(t.sumCamMFG);
    summary.sumCamData->setCaption(t.sumCamData);
    summary.sumPistMFG->setCaption(t.sumPistMFG);
    summary.sumPistVol->setCaption(t.sumPistVol);
    summary.sumPistCH->setCaption(t.sumPistCH);
    summary.sumManData->setCaption(t.sumManData);
    summary.sumRodL->setCaption(t.sumRodL);
    summary.SumRodMFG->setCaption(t.SumRodMFG);
    summary.sumHeadMFG->setCaption(t.sumHeadMFG);
    summary.sumHeadData->setCaption(t.sumHeadData);
}

void Torvmain::CheckDeck() {
    if (pistonAboveDeck(engineFigures(*this))) program.torvwarning().showOverServed();
}

void Torvmain::Check_Clearance() {
    if (!isLoaded() || !valveClearanceAtRisk(engineFigures(*this))) return;
    frmWarnCollide->show();
    frmWarnCollide->raise();
}

void Torvmain::btnWarnCollide_Click() { frmWarnCollide->hide(); }

void Torvmain::Command3_Click() {
    UpdateSum();
    program.torvsummary().Show();
}

void Torvmain::mnuactive_Click() { Command3_Click(); }

}  // namespace forms
