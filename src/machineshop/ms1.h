#pragma once
#include "platform/form.h"

namespace forms {

class ms1 : public Form {
public:
    explicit ms1(Program& program) : Form(program, "ms1") {}

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
