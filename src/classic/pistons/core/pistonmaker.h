#pragma once
#include <array>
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

inline constexpr std::array<PistonMaker, 15> allPistonMakers{
    PistonMaker::OEM,     PistonMaker::Arias,     PistonMaker::ChildsAndAlbert, PistonMaker::Diamond,
    PistonMaker::JE,      PistonMaker::Lunati,    PistonMaker::Manley,          PistonMaker::Ross,
    PistonMaker::SilvOLite, PistonMaker::SpeedPro, PistonMaker::TRW,            PistonMaker::Wiseco,
    PistonMaker::Probe,   PistonMaker::BRC,       PistonMaker::SRP,
};

// The maker's row file under resources/catalogues/pistons/, without ".txt".
std::string_view pistonRowFile(PistonMaker maker);
