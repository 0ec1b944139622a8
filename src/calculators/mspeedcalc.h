#pragma once
#include "platform/form.h"

namespace forms {

class mspeedcalc : public Form {
public:
    explicit mspeedcalc(Program& program) : Form(program, "mspeedcalc") {}

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
