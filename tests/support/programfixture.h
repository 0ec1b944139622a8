#pragma once
#include "app/program.h"
#include "main/torvmain.h"
#include "support/testplatform.h"

#include <string>
#include <vector>

// A program on test doubles with its main window shown, as the user finds it after start-up:
// the stock build chosen, no other window open. Window tests build on it:
//
//     struct Workshop : ProgramFixture {
//         forms::ms1& shop = program.ms1();
//     };
struct ProgramFixture {
    TestPlatform doubles;
    Program program{doubles.platform, PROGRAM_FOLDER};
    forms::Torvmain& main = program.Torvmain();

    ProgramFixture();

    // The message boxes shown so far, in order, and their texts alone.
    const std::vector<ScriptedMessageBoxes::Shown>& messageBoxes() const;
    std::vector<std::string> messages() const;
};
