#pragma once
#include <string_view>

// The fifteen piston makers, in the Pistons frame's control order.
enum class PistonMaker {
    OEM,
    Arias,
    ChildsAndAlbert,
    Diamond,
    JE,
    Lunati,
    Manley,
    Ross,
    SilvOLite,
    SpeedPro,
    TRW,
    Wiseco,
    Probe,
    BRC,
    SRP,
};

// The maker's row file under resources/catalogues/pistons/, without ".txt".
std::string_view pistonRowFile(PistonMaker maker);
