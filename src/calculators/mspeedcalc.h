#pragma once
#include "calculators/calculatorwindow.h"

#include <array>
#include <cstdint>

class Label;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace forms {

// Drivetrain calculator: car speed, engine speed, transmission gear, rear gear and tyre
// circumference; one is solved for from the other four.
class mspeedcalc : public CalculatorWindow {
public:
    explicit mspeedcalc(Program& program) : CalculatorWindow(program, "mspeedcalc") {}

    // The quantity solved for (0 car speed ... 4 tyre circumference).
    std::int16_t calcindex = 0;
    // The tyre rpm the last calculation worked out.
    double rpmtire = 0;

    Label* Label5 = nullptr;
    std::array<QPushButton*, 5> btnselect{};
    std::array<QRadioButton*, 5> optselect{};
    QFrame* Line1 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    std::array<QLineEdit*, 4> txtinput{};
    std::array<Label*, 4> Lbldesc{};
    QPushButton* btncalc = nullptr;
    Label* Lblanswer = nullptr;

    void btnselect_Click(int index);
    void optunselect();
    void labelselect(int index);
    double tirerpm(double a, double b, double c, int mode);
    void btncalc_Click();

protected:
    void createControls(QWidget& window) override;
    void Form_Load() override;
};

}  // namespace forms
