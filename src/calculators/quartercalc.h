#pragma once
#include "platform/form.h"

namespace forms {

class quartercalc : public Form {
public:
    explicit quartercalc(Program& program) : Form(program, "quartercalc") {}

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
