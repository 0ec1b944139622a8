#pragma once
#include "main/core/buildrecord.h"
#include "platform/form.h"

class NotePanel;
class QAction;

namespace forms {

// The start-up window and owner of the build record.
class Torvmain : public Form, public BuildRecord {
public:
    explicit Torvmain(Program& program) : Form(program, "Torvmain") {}

    // Menu items whose ticks other handlers read.
    QAction* mnuimpact = nullptr;
    QAction* mnurev = nullptr;
    QAction* mnuOptBase = nullptr;

    // Summary update and engine checks; the baseline lock.
    void UpdateSum();
    void CheckDeck();
    void Check_Clearance();
    void mnuoptbase_Click();

    // The note panel the machine shop's boxes fill, show and hide.
    NotePanel* frmInfo = nullptr;

    // Dyno button and the "Dyno Graph" menu item (dynobutton.cpp).
    void btndyno_Click();
    void mnudyno_Click();
    // Side-window openers: machine shop (openmachineshop.cpp), cam toolkit (opencamtoolkit.cpp),
    // calculators (opencalculators.cpp).
    void btnms_Click();
    void mnums_Click();
    void Command2_Click();
    void mnucamtool_Click();
    void btninjector_Click();
    void btndtc_Click();
    void btnet_Click();

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
