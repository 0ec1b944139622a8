#pragma once
#include "main/core/buildrecord.h"
#include "platform/form.h"

class NotePanel;

namespace forms {

// The start-up window and owner of the build record.
class Torvmain : public Form, public BuildRecord {
public:
    explicit Torvmain(Program& program) : Form(program, "Torvmain") {}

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
