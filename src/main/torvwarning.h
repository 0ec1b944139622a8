#pragma once
#include "platform/form.h"

#include <functional>

class Label;
class QGroupBox;
class QLabel;
class QPushButton;

namespace forms {

// The deck-height warning: a window without border or title bar, shown over the builder window
// it serves while that window is disabled; its OK is the only way back. The main window and the
// classic window each have their own.
class torvwarning : public Form {
public:
    torvwarning(Program& program, std::function<Form&()> served)
        : Form(program, "torvwarning"), served(std::move(served)) {}

    QGroupBox* frmWarning = nullptr;
    QLabel* picDeckWarn = nullptr;
    Label* Label2 = nullptr;
    QPushButton* btnWarnOK = nullptr;

    // Disables the served window and shows the warning over it, until its OK gives it back.
    void showOverServed();
    void btnWarnOK_Click();

protected:
    void createControls(QWidget& window) override;
    void Form_Unload(bool& cancel) override;

private:
    std::function<Form&()> served;
};

}  // namespace forms
