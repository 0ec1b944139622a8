#pragma once
#include "app/program.h"
#include "classic/f.h"
#include "main/torvmain.h"
#include "support/testplatform.h"

#include <string>
#include <vector>

// A program on test doubles, no window shown yet; `folder` is its program folder.
struct ProgramOnDoubles {
    explicit ProgramOnDoubles(const std::string& folder);

    TestPlatform doubles;
    Program program;

    // The message boxes shown so far, in order, and their texts alone.
    const std::vector<ScriptedMessageBoxes::Shown>& messageBoxes() const;
    std::vector<std::string> messages() const;
};

// The program with its main window shown, as the user finds it after start-up: the stock build
// chosen, no other window open. Window tests build on it:
//
//     struct Workshop : ProgramFixture {
//         forms::ms1& shop = program.ms1();
//     };
struct ProgramFixture : ProgramOnDoubles {
    explicit ProgramFixture(const std::string& folder = PROGRAM_FOLDER);
    forms::Torvmain& main = program.Torvmain();
};

// The program with the classic builder window shown, on its own: no engine chosen yet.
struct ClassicFixture : ProgramOnDoubles {
    explicit ClassicFixture(const std::string& folder = PROGRAM_FOLDER);
    forms::f& w = program.f();
};
