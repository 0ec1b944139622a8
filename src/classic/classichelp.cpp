// Help, instructions and balloons of the classic window.
#include "classic/core/helptexts.h"
#include "classic/f.h"
#include "platform/balloonhelp.h"
#include "platform/label.h"
#include "platform/listbox.h"

#include <QAction>
#include <QGroupBox>

namespace forms {

void f::mnuHelp_Click() {
    lstHelp->Clear();
    for (std::string_view entry : engineHelpEntries()) lstHelp->AddItem(std::string(entry));
    frmDisable();
    frmHelp->raise();
    frmHelp->show();
}

void f::btnHelpOK_Click() {
    frmHelp->hide();
    frmEnable();
}

void f::mnuOptInsOn_Click() {
    helpON = true;
    frmInst->show();
    mnuOptInsOn->setChecked(true);
    mnuOptInsOff->setChecked(false);
}

void f::mnuOptInsOff_Click() { instructionsOff(); }
void f::btnInstHide_Click() { instructionsOff(); }

// The hint "See instructions below." goes for the rest of the run.
void f::instructionsOff() {
    helpON = false;
    frmInst->hide();
    mnuOptInsOn->setChecked(false);
    mnuOptInsOff->setChecked(true);
    lblBSHelp->hide();
}

void f::ShowPartsIns() { setInstruction(instruction::partChoice); }

// None while a selection frame has the window; none for a control without a text.
void f::vaBln1_BalloonQuery(const std::string& controlName, bool& show) {
    show = false;
    if (Disabled) return;
    const auto text = balloonText(controlName);
    if (!text) return;
    vaBln1->setText(std::string(*text));
    show = true;
}

}  // namespace forms
