#pragma once
#include "app/program.h"
#include "dyno/torvanalysis.h"
#include "main/torvmain.h"
#include "platform/label.h"
#include "platform/platform.h"

#include <QAction>
#include <QWidget>

// A program on test doubles, its main window shown: its start-up sets the stock build.
struct DynoProgram {
    TestPlatform doubles;
    Program program{doubles.platform, PROGRAM_FOLDER};
    forms::Torvmain& main = program.Torvmain();
    forms::torvanalysis& dyno = program.torvanalysis();

    DynoProgram() { main.Show(); }

    // "Analyze" clicked on the main window.
    void analyze() {
        main.Show();
        main.btndyno_Click();
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : doubles.messageBoxes.shown) texts.push_back(shown.text);
        return texts;
    }
};
