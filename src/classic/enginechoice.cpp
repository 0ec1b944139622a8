// Engine family and type: the family buttons, the engine type options and the Engine Type frame.
#include "classic/core/enginetypes.h"
#include "classic/core/helptexts.h"
#include "classic/f.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/qtext.h"

#include <QGroupBox>
#include <QRadioButton>
#include <array>

namespace forms {

void f::btnChevy_Click() { familyButton("Chevy"); }
void f::btnFord_Click() { familyButton("Ford"); }
void f::btnMopar_Click() { familyButton("Mopar"); }

void f::familyButton(const char* family) {
    if (BORE != 0 || STROKE != 0) {
        const MsgAnswer answer = MsgBox(
            "Do you wish to abandon the current engine combination?", "Warning", MsgButtons::YesNo);
        if (answer == MsgAnswer::No) return;
        clear();
        UpdateSum();
    }
    frmDisable();
    setInstruction(instruction::type);
    engine = family;
    const std::array options{optBS1, optBS2, optBS3, optBS4, optBS5};
    for (int n = 1; n <= 5; ++n)
        if (const EngineType* type = engineTypeOf(family, n))
            options[n - 1]->setText(qs(type->caption));
    for (int n = 1; n <= 5; ++n) options[n - 1]->setEnabled(engineTypeOf(family, n) != nullptr);
    for (int n = 1; n <= 5; ++n) options[n - 1]->setVisible(engineTypeOf(family, n) != nullptr);
    optBS1_Click();
    frmEngineType->show();
    frmEngineType->raise();
    // With the frame now shown, this puts the type instruction in the instructions frame.
    frmDisable();
}

void f::optBS1_Click() {
    // The family buttons run it from code, so it checks its own option.
    optBS1->setChecked(true);
    engineTypeOption(1);
}
void f::optBS2_Click() { engineTypeOption(2); }
void f::optBS3_Click() { engineTypeOption(3); }
void f::optBS4_Click() { engineTypeOption(4); }
void f::optBS5_Click() { engineTypeOption(5); }

// A family without an n-th type leaves the list empty and the engine type as it was.
void f::engineTypeOption(int option) {
    lstBS->Clear();
    const EngineType* type = engineTypeOf(engine, option);
    if (!type) return;
    enginetype = std::string(type->name);
    for (std::string_view row : type->rows) lstBS->AddItem(std::string(row));
}

void f::btnBSok_Click() {
    const std::string row = lstBS->Text();
    if (row.empty()) MsgBox("An engine was not selected", "", MsgButtons::OK);
    // A bore already set (by pistons) stays.
    if (BORE == 0) BORE = rowBore(row);
    STROKE = rowStroke(row);
    figureDisplacement();
    frmEngineType->hide();
    const BlockDimensions block = blockDimensions(enginetype, BORE, STROKE);
    if (block.DECK) DECK = *block.DECK;
    if (block.ROCKER) ROCKER = Stock_Rocker = *block.ROCKER;
    if (block.GASKET) GASKET = *block.GASKET;
    // "B" goes with the small-journal option, the first.
    if (block.setsJournal) {
        if (optBS1->isChecked()) JOUR = "B";
        else if (optBS2->isChecked()) JOUR = "S";
    }
    for (QRadioButton* option : {optBS1, optBS2, optBS3, optBS4, optBS5}) option->setEnabled(false);
    for (QRadioButton* option : {optBS1, optBS2, optBS3, optBS4, optBS5}) option->setVisible(false);
    UpdateSum();
    frmEnable();
}

void f::btnBSCancel_Click() {
    frmEnable();
    frmEngineType->hide();
}

}  // namespace forms
