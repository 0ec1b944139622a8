#pragma once
#include "platform/form.h"

namespace forms {

class torvsummary : public Form {
public:
    explicit torvsummary(Program& program) : Form(program, "torvsummary") {}

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
