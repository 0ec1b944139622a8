#include "app/program.h"
#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "dyno/torvanalysis.h"
#include "main/core/buildrecord.h"
#include "platform/label.h"
#include "platform/platform.h"
#include "platform/replacequestion.h"

#include <exception>

namespace forms {

namespace {

constexpr std::uint32_t darkBlue = 0x800000;  // &HBBGGRR: palette colour 1
constexpr std::uint32_t darkCyan = 0x808000;  // palette colour 3
constexpr std::uint32_t black = 0x000000;

// A figure on the sheet: the last five of the first six characters of its number text, which
// drops the leading blank of a long figure. A negative figure keeps all six, so that a loss
// never prints as a gain.
std::string sheetFigure(double value) {
    const std::string text = cut(numberText(value), 6);
    if (value < 0) return text;
    return text.size() > 5 ? text.substr(text.size() - 5) : text;
}

// A table cell read back, nudged away from zero so that cutting its text keeps the figure the
// screen shows (toward zero, a loss would lose one in its last digit).
double nudged(double cell) { return cell < 0 ? cell - 0.00001 : cell + 0.00001; }

void printAt(SystemPrinter& printer, double x, double y, const std::string& text) {
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.Print(text);
}

// The table rows stand one text line apart from y = 580 down, each row only placing its x.
template <class Rows>
void printColumn(SystemPrinter& printer, double x, const Rows& rows) {
    printer.setCurrentX(x);
    printer.setCurrentY(580);
    for (const std::string& row : rows) {
        printer.setCurrentX(x);
        printer.Print(row);
    }
}

}  // namespace

void torvanalysis::btnPrint_Click() {
    SystemPrinter& printer = program.platform.printer;
    try {
        if (!choosePrinter(program.platform)) {
            printer.KillDoc();
            return;
        }

        // The table as the last computation wrote it: CR-led entries of a fixed width. A skipped
        // computation left it empty, which reads as no number.
        const std::string rpmColumn = txtTblRPM->Caption();
        const std::string hpColumn = txtTblPower->Caption();
        const std::string tqColumn = txtTblTorque->Caption();
        std::array<std::string, 26> rpmRows, hpRows, tqRows;
        for (int i = 0; i < 26; ++i) {
            printRpm[i] = strictValue(columns(rpmColumn, 3 + 6 * i, 6 + 6 * i));
            printHp[i] = strictValue(columns(hpColumn, 2 + 7 * i, 7 + 7 * i));
            printTq[i] = strictValue(columns(tqColumn, 2 + 7 * i, 7 + 7 * i));
            rpmRows[i] = printedNumber(printRpm[i]);
            hpRows[i] = sheetFigure(nudged(printHp[i]));
            tqRows[i] = sheetFigure(nudged(printTq[i]));
        }
        std::array<std::string, 6> hpValues, tqValues;
        for (int k = 2; k <= 7; ++k) {
            hpValues[k - 2] = sheetFigure(strictValue(hpLabel(k)->Caption()));
            tqValues[k - 2] = sheetFigure(strictValue(tqLabel(k)->Caption()));
        }

        setMousePointer(MousePointer::Hourglass);
        printer.Scale(640, 1024);
        printColumn(printer, 25, rpmRows);
        printColumn(printer, 100, hpRows);
        printColumn(printer, 175, tqRows);
        printAt(printer, 25, 560, "RPM");
        printAt(printer, 85, 560, "Horse Power");
        printAt(printer, 175, 560, "Torque");
        printAt(printer, 0, 525, "File: " + program.build().Lfile);
        printAt(printer, 0, 505, "Torque");
        printAt(printer, 0, 485, "Horse Power");

        // Graph: 0.07 page units a rpm across, 0.625 down a horsepower or lb-ft from 512.5.
        printer.Line(40, 10, 40, 450);
        printer.Line(40, 450, 600, 450);
        for (int value = 700; value >= 200; value -= 100) {
            const double y = 512.5 - 0.625 * value;
            printer.Line(40, y, 600, y, darkBlue);
            printAt(printer, 0, y, std::to_string(value));
        }
        printAt(printer, 0, 465, "RPM");
        for (int rpm = 2000; rpm <= 7000; rpm += 1000) {
            const double x = rpm * 7 / 100.0;
            printer.Line(x, 450, x, 10, darkCyan);
            printAt(printer, x - 10, 465, std::to_string(rpm));
        }
        int last = 0;
        for (int cell = 1; cell <= 51; ++cell) {
            if (runs_.curHp[cell] == 0) continue;
            if (last != 0) {
                printer.Line(runs_.printX[last], runs_.printHpY[last], runs_.printX[cell],
                             runs_.printHpY[cell], black);
                printer.Line(runs_.printX[last], runs_.printTqY[last], runs_.printX[cell],
                             runs_.printTqY[cell], black);
            }
            last = cell;
        }
        for (int c = 0; c < 6; ++c) printAt(printer, 130 + 70 * c, 485, hpValues[c]);
        for (int c = 0; c < 6; ++c) printAt(printer, 130 + 70 * c, 505, tqValues[c]);

        printer.EndDoc();
        printer.KillDoc();
        setMousePointer(MousePointer::Default);
    } catch (const std::exception&) {  // a text that is no number; a printer that fails
        MsgBox("Problem encountered while trying to print", "Error");
        setMousePointer(MousePointer::Default);
        printer.KillDoc();
        return;
    }
    Calc_and_Draw();
}

}  // namespace forms
