#pragma once
#include "platform/form.h"

namespace forms {

class torvwarning : public Form {
public:
    explicit torvwarning(Program& program) : Form(program, "torvwarning") {}

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
