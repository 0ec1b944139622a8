#pragma once
#include "platform/form.h"

namespace forms {

// A calculator opens over the disabled main window and gives it back, enabled and shown, when
// it closes. Closing unloads it, so the next opening starts from the design values.
class CalculatorWindow : public Form {
public:
    using Form::Form;

    // Disables the main window, enables this window and shows it.
    void open();

protected:
    void Form_QueryUnload(bool& cancel) override;
};

}  // namespace forms
