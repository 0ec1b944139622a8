#pragma once
#include "platform/form.h"

class Label;
class QGroupBox;
class QLabel;
class QPushButton;

namespace forms {

// The deck-height warning: a window without border or title bar, shown while the main window
// is disabled; its OK is the only way back.
class torvwarning : public Form {
public:
    explicit torvwarning(Program& program) : Form(program, "torvwarning") {}

    QGroupBox* frmWarning = nullptr;
    QLabel* picDeckWarn = nullptr;
    Label* Label2 = nullptr;
    QPushButton* btnWarnOK = nullptr;

    void btnWarnOK_Click();

protected:
    void createControls(QWidget& window) override;
    void Form_Unload(bool& cancel) override;
};

}  // namespace forms
