#pragma once
#include "platform/form.h"

namespace forms {

class torvcamtools : public Form {
public:
    explicit torvcamtools(Program& program) : Form(program, "torvcamtools") {}

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
