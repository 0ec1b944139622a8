#pragma once
#include "platform/form.h"

namespace forms {

class torvanalysis : public Form {
public:
    explicit torvanalysis(Program& program) : Form(program, "torvanalysis") {}

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
