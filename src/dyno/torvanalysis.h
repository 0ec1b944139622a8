#pragma once
#include "dyno/core/dynoruns.h"
#include "platform/form.h"

#include <array>
#include <string>

class Label;
class PictureBox;
class QPushButton;

namespace forms {

// The dyno room: runs the dyno model on the build, draws horsepower and torque over a grid,
// lists the run every 200 rpm, shows it every 1000 rpm, and compares it with the previous run
// or the locked baseline run. A companion window; every activation computes afresh.
class torvanalysis : public Form {
public:
    explicit torvanalysis(Program& program) : Form(program, "torvanalysis") {}
    ~torvanalysis() override { Form_Terminate(); }

    // The engine type of the last computation.
    std::string oldenginetype;

    PictureBox* picdyno = nullptr;
    Label* lblHPprev = nullptr;
    Label *OldHP2000 = nullptr, *OldHP3000 = nullptr, *oldHP4000 = nullptr, *OldHP5000 = nullptr,
          *OldHP6000 = nullptr, *OldHP7000 = nullptr;
    Label* lblTQprev = nullptr;
    Label *OldT2000 = nullptr, *OldT3000 = nullptr, *OldT4000 = nullptr, *oldT5000 = nullptr,
          *oldT6000 = nullptr, *oldT7000 = nullptr;
    Label *Label15 = nullptr, *Label7 = nullptr, *Label6 = nullptr, *Label5 = nullptr,
          *Label4 = nullptr, *Label3 = nullptr;
    Label* Label8 = nullptr;
    Label *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
          *Label13 = nullptr, *Label14 = nullptr;
    Label* Label2 = nullptr;
    Label *HP2000 = nullptr, *HP3000 = nullptr, *HP4000 = nullptr, *HP5000 = nullptr,
          *HP6000 = nullptr, *HP7000 = nullptr;
    Label* Label1 = nullptr;
    Label *T2000 = nullptr, *T3000 = nullptr, *T4000 = nullptr, *T5000 = nullptr,
          *T6000 = nullptr, *T7000 = nullptr;
    Label *lblRPM = nullptr, *lblHP = nullptr, *lblTorque = nullptr;
    Label *txtTblRPM = nullptr, *txtTblPower = nullptr, *txtTblTorque = nullptr;
    QPushButton *btnBase = nullptr, *btnReturn = nullptr, *btnPrint = nullptr;

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Terminate();

    // One computation with all its effects in this window (calcanddraw.cpp).
    void Calc_and_Draw();
    void btnBase_Click();
    void btnReturn_Click();
    // The dyno sheet (dynosheet.cpp).
    void btnPrint_Click();

    // The kept runs, for the dyno sheet and for inspection.
    const DynoRuns& runs() const { return runs_; }

    // The 1000-rpm value labels by k = rpm / 1000, 2 to 7.
    Label* hpLabel(int k) const;
    Label* tqLabel(int k) const;
    Label* oldHpLabel(int k) const;
    Label* oldTqLabel(int k) const;

protected:
    void createControls(QWidget& window) override;

private:
    void showComparisonRows(bool shown);
    void drawGrid();
    void drawSegments(int cell, int lastCell, bool locked);
    void failComputation();

    DynoRuns runs_;
    // The dyno sheet's table as read back from the window, row i at 2000 + 200 i rpm.
    std::array<double, 28> printRpm{}, printHp{}, printTq{};
};

}  // namespace forms
