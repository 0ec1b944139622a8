#pragma once
#include "platform/form.h"

class Label;
class QGroupBox;
class QPushButton;

namespace forms {

// "Active Setup": the build as the last summary update left it, and its engine sheet.
class torvsummary : public Form {
public:
    explicit torvsummary(Program& program) : Form(program, "torvsummary") {}

    QGroupBox* Frame1 = nullptr;
    // Caption labels. The one captioned "Throttle Body:" is named like the window itself.
    Label* lblFile = nullptr;
    Label* lblCID = nullptr;
    Label* lblBore = nullptr;
    Label* lblStroke = nullptr;
    Label* lblSumCR = nullptr;
    Label* sumCamlbl = nullptr;
    Label* sumCamlbl2 = nullptr;
    Label* Label4 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label5 = nullptr;
    Label* lblCarb = nullptr;
    Label* torvsummaryLabel = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    // Value labels, filled by the main window's summary update.
    Label* sumFile = nullptr;
    Label* sumEngType = nullptr;
    Label* sumCID = nullptr;
    Label* sumBore = nullptr;
    Label* sumStroke = nullptr;
    Label* sumCR = nullptr;
    Label* sumCamMFG = nullptr;
    Label* sumCamData = nullptr;
    Label* sumPistMFG = nullptr;
    Label* sumPistVol = nullptr;
    Label* sumPistCH = nullptr;
    Label* sumRodL = nullptr;
    Label* SumRodMFG = nullptr;
    Label* sumHeadMFG = nullptr;
    Label* sumHeadData = nullptr;
    Label* sumManData = nullptr;
    Label* summas = nullptr;
    Label* sumtbcfm = nullptr;
    Label* sumheader = nullptr;
    Label* sumhpipe = nullptr;
    Label* sumcatback = nullptr;
    QPushButton* btnPrint = nullptr;

    // Prints the engine sheet.
    void btnPrint_Click();

protected:
    void createControls(QWidget& window) override;
};

}  // namespace forms
