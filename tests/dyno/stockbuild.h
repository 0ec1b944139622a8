/*
 * Fills the fields the dyno tests depend on with one fixed, complete build, so each test can start
 * from it and change only what it examines. Fields not named here keep the values the record
 * already had.
 */
#pragma once
#include "main/core/buildrecord.h"

// The build record as the main window's start-up leaves it: the stock 302 with row 0 of every
// part table.
inline void setStockBuild(BuildRecord& r) {
    r.enginetype = "Ford 289-302";
    r.PistonMfg = r.RodMfg = r.CarbMfg = "Custom";
    r.CamMfg = "OEM";
    r.CAMADV = 0;
    r.DECK = 8.206f;
    r.GASKET = 0.038f;
    r.ROCKER = r.Stock_Rocker = 1.6f;
    r.PLNMCOEFF = 1.0f;
    r.HEAT = 940;
    r.RCD = 4.77f;
    r.Manifold = "Ford Stock";
    // Cam and head are fixed-column rows; the head row's last figure, .555, is also set as VCD.
    r.CAM = " 214/204   444/444   116/116   116    HR";
    r.HEAD = "  64.0 cc        1.78         1.45             .555";
    r.headstring = "OEM";
    r.VCD = 0.555f;
    r.header = r.hpipe = r.catback = 0.27f;
    r.headerstring = r.hpipestring = r.catbackstring = "Stock";
    r.mccd = 5.4f;
    r.masarea = 3.68f;
    r.masstring = "58mm stock";
    r.tbCFM = 530;
    r.CCD = 3.5f;
    r.tbAREA = 4.38f;
    r.tbstring = "60mm stock";
    r.BORE = 4.0f;
    r.STROKE = 3.0f;
    r.ROD = 5.09f;
    r.VOLP = -3;
    r.CH = 1.6f;
}
