#pragma once
#include "machineshop/core/customcam.h"
#include "machineshop/core/customhead.h"
#include "platform/form.h"

#include <string>

class ArmedTextBox;
class Label;
class NotePanel;
class QFrame;
class QGroupBox;
class QPushButton;

namespace forms {

// The machine shop: custom head, stroke, rod, piston, cam and block figures that OK writes into
// the build record, marking the makers of the edited parts "Custom".
class ms1 : public Form {
public:
    explicit ms1(Program& program) : Form(program, "ms1") {}

    // Raised to "Custom" by a change of their boxes; the opener empties them after filling.
    std::string TempCamMfg;
    std::string TempPistonMfg;
    std::string TempManMfg;
    std::string TempHeadMfg;
    std::string TempRodMfg;
    // The head spec row being edited.
    std::string HEAD;

    QGroupBox* frmCustom = nullptr;
    Label* lblcusthead = nullptr;
    Label* lblCustCham = nullptr;
    Label* lblCustHInt = nullptr;
    Label* lblCustHExh = nullptr;
    ArmedTextBox* txtCustHvol = nullptr;
    Label* txtcc = nullptr;
    ArmedTextBox* txtCustHInt = nullptr;
    Label* lblIn = nullptr;
    ArmedTextBox* txtCustHExh = nullptr;
    Label* lblIn2 = nullptr;
    Label* lblCustStroke = nullptr;
    Label* lblCustStroke2 = nullptr;
    ArmedTextBox* txtCustStroke = nullptr;
    Label* lblStroke3 = nullptr;
    Label* lblCustRods = nullptr;
    Label* lblCustCtC = nullptr;
    ArmedTextBox* txtCustRod = nullptr;
    Label* lblIn3 = nullptr;
    Label* lblCustPist = nullptr;
    Label* lblCustPist1 = nullptr;
    Label* lblCustPist2 = nullptr;
    ArmedTextBox* txtCustDome = nullptr;
    Label* lblcc2 = nullptr;
    ArmedTextBox* txtCustCH = nullptr;
    Label* lblIn4 = nullptr;
    ArmedTextBox* txtCustBore = nullptr;
    Label* lblCustCam = nullptr;
    Label* lblCustCam1 = nullptr;
    ArmedTextBox* txtCustIDur = nullptr;
    ArmedTextBox* txtCustEDur = nullptr;
    ArmedTextBox* txtCustILift = nullptr;
    ArmedTextBox* txtCustELift = nullptr;
    ArmedTextBox* txtCustICL = nullptr;
    ArmedTextBox* txtCustECL = nullptr;
    Label* lblCustMisc = nullptr;
    Label* lblCustMisc1 = nullptr;
    Label* lblCustMisc2 = nullptr;
    ArmedTextBox* txtCustDeck = nullptr;
    ArmedTextBox* txtCustGask = nullptr;
    Label* lblIn5 = nullptr;
    ArmedTextBox* txtCustRatio = nullptr;
    Label* Label1 = nullptr;
    QPushButton* btnCustOK = nullptr;
    QPushButton* btnCustCancel = nullptr;
    QFrame* Line15 = nullptr;
    QFrame* Line16 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;
    QFrame* Line4 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line5 = nullptr;

    // Shows a text in a box from its start, as the program fills a box.
    static void fill(ArmedTextBox* box, const std::string& text);
    // The texts of the head and cam boxes, read and filled together.
    HeadBoxes headEntries() const;
    void setHeadEntries(const HeadBoxes& entries);
    CamBoxes camEntries() const;
    void setCamEntries(const CamBoxes& entries);

    void btnCustOK_Click();
    void btnCustCancel_Click();

    void txtCustHvol_Change() { TempHeadMfg = "Custom"; }
    void txtCustHInt_Change() { TempHeadMfg = "Custom"; }
    void txtCustHExh_Change() { TempHeadMfg = "Custom"; }
    void txtCustRod_Change() { TempRodMfg = "Custom"; }
    void txtCustDome_Change() { TempPistonMfg = "Custom"; }
    void txtCustCH_Change() { TempPistonMfg = "Custom"; }
    void txtCustBore_Change() { TempPistonMfg = "Custom"; }
    void txtCustIDur_Change() { TempCamMfg = "Custom"; }
    void txtCustEDur_Change() { TempCamMfg = "Custom"; }
    void txtCustILift_Change() { TempCamMfg = "Custom"; }
    void txtCustELift_Change() { TempCamMfg = "Custom"; }
    void txtCustICL_Change() { TempCamMfg = "Custom"; }
    void txtCustECL_Change() { TempCamMfg = "Custom"; }

    // The four boxes with a note on the main window's note panel.
    void txtCustCH_GotFocus();
    void txtCustDeck_GotFocus();
    void txtCustRod_GotFocus();
    void txtCustRatio_GotFocus();
    void txtCustCH_LostFocus() { hideNote(); }
    void txtCustDeck_LostFocus() { hideNote(); }
    void txtCustRod_LostFocus() { hideNote(); }
    void txtCustRatio_LostFocus() { hideNote(); }

protected:
    void createControls(QWidget& window) override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void createBoxes(QWidget& frame);
    void createLines(QWidget& frame);
    // The main window's note panel while the main window is loaded, else null.
    NotePanel* notePanel();
    void showPictureNote(const std::string& picture, const std::string& text, bool toFront);
    void hideNote();
};

}  // namespace forms
