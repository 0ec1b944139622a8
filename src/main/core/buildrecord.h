#pragma once
#include <cstdint>
#include <string>

// The engine under construction: the main window's public variables, in declaration order.
// Figures are single precision; the chosen rows of the part tables are 16-bit integers.
struct BuildRecord {
    std::string wavfile;           // part-click sound; empty mutes it
    std::int16_t indexcam = 0;
    std::int16_t indexmas = 0;
    std::int16_t indextb = 0;
    std::int16_t indexhead = 0;
    std::int16_t indexintake = 0;
    std::int16_t index302 = 0;
    float startupComplete = 0;     // 1 while a close of the main window runs File, Exit
    std::string headstring;
    float headerindex = 0;
    std::string headerstring;
    float hpipeindex = 0;
    std::string hpipestring;
    float catbackindex = 0;
    std::string catbackstring;
    bool Baseline_Fixed = false;
    float header = 0;
    float hpipe = 0;
    float catback = 0;
    float mccd = 0;
    float masarea = 0;
    std::string masstring;
    std::string tbstring;
    float Stock_Rocker = 0;
    std::string GVDir;
    std::string Intake;            // port-work word, set only by an opened engine file
    bool helpON = false;
    bool Disabled = false;
    std::string Lfile;             // path of the current engine file
    float tbAREA = 0;
    float CCD = 0;
    float CAMADV = 0;
    float DECK = 0;
    std::string CarbMfg;
    std::string CamMfg;
    std::string PistonMfg;
    std::string HeadMfg;
    std::string RodMfg;
    std::string ManMfg;
    float ROCKER = 0;
    float VCD = 0;
    std::string HEAD;              // head spec row; empty means no heads
    float ROD = 0;
    float VOLP = 0;
    float CH = 0;
    float HEAT = 0;
    float RCD = 0;
    float PLNMCOEFF = 0;
    std::string Manifold;          // empty means no manifold
    std::string CAM;               // cam spec row; empty means no cam
    float tbCFM = 0;
    std::string engine;
    float CID = 0;
    float BORE = 0;
    float STROKE = 0;
    std::string JOUR;
    std::string enginetype;        // empty means there is nothing to save
    float GASKET = 0;
};
