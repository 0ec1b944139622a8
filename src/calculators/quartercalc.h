#pragma once
#include "calculators/calculatorwindow.h"

#include <array>

class Label;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace forms {

// Quarter-mile calculator: horsepower, trap speed, elapsed time or weight from the other two
// figures the window asks for.
class quartercalc : public CalculatorWindow {
public:
    explicit quartercalc(Program& program) : CalculatorWindow(program, "quartercalc") {}

    // The quantity solved for (0 horsepower, 1 trap speed, 2 elapsed time, 3 weight).
    float calcindex = 0;

    Label* Label4 = nullptr;
    std::array<QPushButton*, 4> btnchoice{};
    std::array<QRadioButton*, 4> Optchoice{};
    QFrame* Line1 = nullptr;
    Label* lbla = nullptr;
    Label* lblb = nullptr;
    std::array<QLineEdit*, 2> txtinput{};
    std::array<Label*, 2> Lbldesc{};
    QPushButton* btncalc = nullptr;
    Label* Lblanswer = nullptr;

    void btnchoice_Click(int index);
    void option_uncheck();
    void btncalc_Click();

protected:
    void createControls(QWidget& window) override;
    void Form_Load() override;
};

}  // namespace forms
