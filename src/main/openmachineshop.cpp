/*
 * Opens the machine shop window filled with the build's figures, once bore and stroke are nonzero.
 * The head and cam entries are filled only when headBoxes or camBoxes accept the build's HEAD and
 * CAM texts.
 */
#include "main/torvmain.h"

#include "app/program.h"
#include "common/core/numbertext.h"
#include "machineshop/ms1.h"
#include "platform/platform.h"

namespace forms {

void Torvmain::btnms_Click() {
    if (BORE == 0 || STROKE == 0) {
        MsgBox("You must first select an engine", "Error");
        return;
    }
    auto& shop = program.ms1();
    shop.Load();
    shop.setEnabled(true);
    shop.Show();

    auto fill = [](ArmedTextBox* box, float figure) { forms::ms1::fill(box, numberText(figure)); };
    fill(shop.txtCustStroke, STROKE);
    if (auto head = headBoxes(HEAD)) {
        shop.HEAD = HEAD;
        shop.setHeadEntries(*head);
    }
    fill(shop.txtCustRod, ROD);
    fill(shop.txtCustDome, VOLP);
    fill(shop.txtCustCH, CH);
    fill(shop.txtCustBore, BORE);
    if (auto cam = camBoxes(CAM)) {
        shop.setCamEntries(*cam);
    } else {
        shop.setCamEntries({});
        CAM.clear();
    }
    fill(shop.txtCustGask, GASKET);
    fill(shop.txtCustRatio, ROCKER);
    fill(shop.txtCustDeck, DECK);

    // The filling raised the flags; from here on they tell what the user edits.
    for (std::string* flag : {&shop.TempCamMfg, &shop.TempPistonMfg, &shop.TempManMfg,
                              &shop.TempHeadMfg, &shop.TempRodMfg})
        flag->clear();
}

void Torvmain::mnums_Click() { btnms_Click(); }

}  // namespace forms
