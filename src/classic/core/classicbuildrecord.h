#pragma once
#include <cstdint>
#include <string>

// The engine under construction in the classic builder window: its public variables, in
// declaration order. Separate from the main window's build record: the names are shared, the
// storage is not. Figures are single precision; the barrel counts are 16-bit integers.
struct ClassicBuildRecord {
    bool Baseline_Fixed = false;   // the "&Lock Baseline" check mark; not saved
    std::int16_t ManBarrels = 0;   // barrels of the accepted manifold
    std::int16_t Barrels = 0;      // barrels of the accepted carburettor
    float Stock_Rocker = 0;        // stock rocker ratio of the engine type; not saved or cleared
    std::string GVDir;             // picture folder; nothing reads it
    std::string Intake;            // port work: "stock", "clean", "prof"
    std::string Fuel;              // "gasoline", "methanol"
    std::string Exhaust;           // "cast", "street", "race"
    bool helpON = false;           // the instructions are on
    bool Disabled = false;         // the main frames are disabled under a selection frame
    std::string Lfile;             // path of the current classic engine file
    float VENTAREA = 0;            // venturi area of the carburettor
    float CCD = 0;                 // coefficient of the carburettor
    float CAMADV = 0;
    float DECK = 0;
    std::string CarbMfg;           // the makers; empty means no such part yet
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
    float tbCFM = 0;               // rated airflow of the carburettor; 0 means none
    std::string engine;            // engine family: "Chevy", "Ford", "Mopar"
    float CID = 0;
    float BORE = 0;                // 0 means no engine chosen
    float STROKE = 0;
    std::string JOUR;              // rod journal of the small-block Chevrolet types
    std::string enginetype;        // empty means there is nothing to save
    float GASKET = 0;

    bool operator==(const ClassicBuildRecord&) const = default;
};

// Empties the engine's figures, makers and parts. The family and type, the stock rocker ratio,
// the file path and the window's own flags stay; the port, fuel and exhaust words are the
// window's to set back, through their handlers.
void clearEngine(ClassicBuildRecord& record);
