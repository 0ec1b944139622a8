#pragma once
#include "dyno/torvanalysis.h"
#include "platform/label.h"
#include "support/programfixture.h"

#include <QAction>
#include <QWidget>

// The program fixture with the dyno window at hand.
struct DynoProgram : ProgramFixture {
    forms::torvanalysis& dyno = program.torvanalysis();

    // "Analyze" clicked on the main window.
    void analyze() {
        main.Show();
        main.btndyno_Click();
    }
};
