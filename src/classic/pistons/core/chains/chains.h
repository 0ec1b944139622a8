#pragma once
#include <string_view>

// One chain of tests per maker, each in its own file: the arm of the first test that holds,
// 0 when none does.
int oemPistonArm(std::string_view enginetype, float bore);
int ariasPistonArm(std::string_view enginetype, float bore);
int childsAndAlbertPistonArm(std::string_view enginetype, float bore);
int diamondPistonArm(std::string_view enginetype, float bore);
int jePistonArm(std::string_view enginetype, float bore);
int lunatiPistonArm(std::string_view enginetype, float bore);
int manleyPistonArm(std::string_view enginetype, float bore);
int rossPistonArm(std::string_view enginetype, float bore);
int silvOLitePistonArm(std::string_view enginetype, float bore);
int speedProPistonArm(std::string_view enginetype, float bore);
int trwPistonArm(std::string_view enginetype, float bore);
int wisecoPistonArm(std::string_view enginetype, float bore);
int probePistonArm(std::string_view enginetype, float bore);
int brcPistonArm(std::string_view enginetype, float bore);
int srpPistonArm(std::string_view enginetype, float bore);
