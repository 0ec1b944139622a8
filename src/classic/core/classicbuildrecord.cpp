/*
 * Zeroes or empties the engine's fields. This makes the emptiness tests (BORE 0, tbCFM 0, empty
 * CAM, HEAD or Manifold) read as no engine or part chosen.
 */
#include "classic/core/classicbuildrecord.h"

void clearEngine(ClassicBuildRecord& r) {
    r.ManBarrels = 0;
    r.Barrels = 0;
    r.VENTAREA = 0;
    r.CCD = 0;
    r.CAMADV = 0;
    r.DECK = 0;
    r.CarbMfg.clear();
    r.CamMfg.clear();
    r.PistonMfg.clear();
    r.HeadMfg.clear();
    r.RodMfg.clear();
    r.ManMfg.clear();
    r.ROCKER = 0;
    r.VCD = 0;
    r.HEAD.clear();
    r.ROD = 0;
    r.VOLP = 0;
    r.CH = 0;
    r.HEAT = 0;
    r.RCD = 0;
    r.PLNMCOEFF = 0;
    r.Manifold.clear();
    r.CAM.clear();
    r.tbCFM = 0;
    r.CID = 0;
    r.BORE = 0;
    r.STROKE = 0;
    r.JOUR.clear();
    r.GASKET = 0;
}
