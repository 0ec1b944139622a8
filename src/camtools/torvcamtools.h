#pragma once
#include "camtools/core/camevents.h"
#include "platform/form.h"


class ArmedTextBox;
class Label;
class PictureBox;
class QPushButton;

namespace forms {

// The cam toolkit: the build's cam as durations, centrelines, separation, advance and valve
// events around a valve-timing picture; "Use This Cam" writes it back into the build's CAM.
// A companion window. Whenever it is shown, activated, uncovered or restored, its boxes are
// reloaded from CAM, so figures typed and not used are lost.
class torvcamtools : public Form {
public:
    explicit torvcamtools(Program& program) : Form(program, "torvcamtools") {}

    Label* lblDur1 = nullptr;
    Label* lblDur2 = nullptr;
    Label* lblDurExp1 = nullptr;
    Label* lblDurExp2 = nullptr;
    Label* lblTimingExp = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    ArmedTextBox* txtIntDur = nullptr;
    ArmedTextBox* txtExhDur = nullptr;
    ArmedTextBox* txtIntCL = nullptr;
    ArmedTextBox* txtExhCL = nullptr;
    ArmedTextBox* txtLobeSep = nullptr;
    ArmedTextBox* txtAdvance = nullptr;
    ArmedTextBox* txtIntOpen = nullptr;
    ArmedTextBox* txtIntClose = nullptr;
    ArmedTextBox* txtExhOpen = nullptr;
    ArmedTextBox* txtExhClose = nullptr;
    QPushButton* btnUse = nullptr;
    QPushButton* btnCancel = nullptr;
    // The window's own surface: its three lines and the valve-timing picture.
    PictureBox* surface = nullptr;

    // The cam arithmetic on the boxes.
    void CalcDur();
    void CalcEvents();
    void CalcCL();
    void CalcLSAdv();

    void btnUse_Click();
    void btnCancel_Click();

    // Enter (13) typed in a box, and leaving a box, run the arithmetic that box feeds.
    void txtIntDur_KeyPress(int& KeyAscii);
    void txtExhDur_KeyPress(int& KeyAscii);
    void txtIntCL_KeyPress(int& KeyAscii);
    void txtExhCL_KeyPress(int& KeyAscii);
    void txtLobeSep_KeyPress(int& KeyAscii);
    void txtAdvance_KeyPress(int& KeyAscii);
    void txtIntOpen_KeyPress(int& KeyAscii);
    void txtIntClose_KeyPress(int& KeyAscii);
    void txtExhOpen_KeyPress(int& KeyAscii);
    void txtExhClose_KeyPress(int& KeyAscii);
    void txtIntCL_LostFocus();
    void txtExhCL_LostFocus();
    void txtLobeSep_LostFocus();
    void txtAdvance_LostFocus();
    void txtIntOpen_LostFocus();
    void txtIntClose_LostFocus();
    void txtExhOpen_LostFocus();
    void txtExhClose_LostFocus();

    // Fills the boxes from CAM, the events by CalcEvents, and draws the valve-timing picture.
    void reload();

protected:
    void createControls(QWidget& window) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    ToolkitBoxes boxes() const;
    void setBoxes(const ToolkitBoxes& texts);
    template <typename Operation>
    void onBoxes(Operation operation);
    void drawTimingPicture();
    void drawLines();
    void fromCentrelines();           // CalcLSAdv, then CalcEvents
    void fromSeparationAndAdvance();  // CalcCL, then CalcEvents
};

}  // namespace forms
