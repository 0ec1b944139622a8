#pragma once
#include "platform/form.h"

namespace forms {

class injector : public Form {
public:
    explicit injector(Program& program) : Form(program, "injector") {}

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
