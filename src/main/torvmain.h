#pragma once
#include "main/core/buildrecord.h"
#include "platform/form.h"

namespace forms {

// The start-up window and owner of the build record.
class Torvmain : public Form, public BuildRecord {
public:
    explicit Torvmain(Program& program) : Form(program, "Torvmain") {}

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
