/*
 * Declares the injector calculator window, which overrides CalculatorWindow's createControls and
 * Form_Load. Its controls are five labels, two armed input boxes, a Calculate button and a
 * rich-text output box. Clicking Calculate and leaving either box go to the three public handlers,
 * and the private checkRange tests one box against a RangeCheck.
 */
#pragma once
#include "calculators/calculatorwindow.h"

class ArmedTextBox;
class Label;
class QPushButton;
class RichTextBox;
struct RangeCheck;

namespace forms {

// Fuel injector calculator: the power eight injectors of a given flow can feed.
class injector : public CalculatorWindow {
public:
    explicit injector(Program& program) : CalculatorWindow(program, "injector") {}

    Label* Label2 = nullptr;
    Label* Label1 = nullptr;
    ArmedTextBox* Text1 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    ArmedTextBox* Text2 = nullptr;
    QPushButton* btncalc = nullptr;
    Label* Label5 = nullptr;
    RichTextBox* txtboxinjector = nullptr;

    void btncalc_Click();
    void Text1_LostFocus();
    void Text2_LostFocus();

protected:
    void createControls(QWidget& window) override;
    void Form_Load() override;

private:
    void checkRange(ArmedTextBox& box, const RangeCheck& range);
};

}  // namespace forms
