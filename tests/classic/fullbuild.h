#pragma once
#include "classic/f.h"
#include "platform/listbox.h"
#include "platform/picturebutton.h"

#include <QPushButton>
#include <QRadioButton>

// A classic build with every part, as the frames leave it: a 350 small-block Chevrolet with its
// block dimensions, parts from the catalogues' forms, professional port work, open race headers
// and methanol. The manifold's name holds a comma and the cam maker's a double quote.
inline void chooseFullBuild(forms::f& w) {
    w.btnChevy->click();
    w.optBS2->click();
    w.lstBS->setListIndex(4);
    w.btnBSok->click();
    w.HEAD = "  64.0 cc        2.02         1.60             .470";
    w.HeadMfg = "OEM";
    w.VCD = 0.47f;
    w.CH = 1.56f;
    w.VOLP = -5.2f;
    w.PistonMfg = "Speed-Pro";
    w.ROD = 5.7f;
    w.RodMfg = "OEM";
    w.CAM = " 214/224   442/465   108/118   113  H  ";
    w.CamMfg = "Crane \"Gold\"";
    w.Manifold = "Performer, RPM";
    w.ManMfg = "Edelbrock";
    w.HEAT = 940;
    w.RCD = 2.2f;
    w.PLNMCOEFF = 1;
    w.ManBarrels = 4;
    w.CarbMfg = "Holley";
    w.tbCFM = 650;
    w.VENTAREA = 4.38f;
    w.CCD = 3.5f;
    w.Barrels = 4;
    w.optPortProf->click();
    w.mnuExhRace_Click();
    w.mnuFuelMeth_Click();
    w.UpdateSum();
    w.frmDisable();
    w.frmEnable();
}
