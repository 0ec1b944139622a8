/*
 * Builds the Active Setup window as a four-column grid inside one group box: caption labels sit in
 * column 0 and value labels beside them. Its Print button prints the build's engine sheet. The
 * value labels are created with no text; the main window's summary update sets their captions. The
 * window is placed beside the main window.
 */
#include "main/torvsummary.h"

#include "app/program.h"
#include "platform/windowplacement.h"
#include "main/core/enginesheet.h"
#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/platform.h"
#include "platform/replacequestion.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace forms {

void torvsummary::createControls(QWidget& window) {
    window.setWindowTitle("Active Setup");
    window.resize(430, 480);

    auto* layout = new QVBoxLayout(&window);
    Frame1 = new QGroupBox("Your Engine Combination", &window);
    layout->addWidget(Frame1, 1);
    auto* grid = new QGridLayout(Frame1);
    grid->setColumnStretch(3, 1);
    int row = 0;

    // The lambdas share row by reference. caption and value place a label in the current row,
    // divider takes a row and advances it itself, and each layout line ends with ++row to move on.
    auto caption = [&](Label*& label, const char* text) {
        label = new Label(Frame1, text);
        grid->addWidget(label, row, 0);
    };
    auto value = [&](Label*& label, int column, int span = 1) {
        label = new Label(Frame1);
        // Every value label gets the same fore colour, which sets values apart from their
        // captions.
        kit::setForeColor(*label, 0x800000);
        grid->addWidget(label, row, column, 1, span);
    };
    auto divider = [&] {
        auto* line = new QFrame(Frame1);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        grid->addWidget(line, row++, 0, 1, 4);
    };

    caption(lblFile, "File Name:"), value(sumFile, 1, 3), ++row;
    value(sumEngType, 0, 4), ++row;
    caption(lblCID, "CID:"), value(sumCID, 1), ++row;
    caption(lblBore, "Bore:"), value(sumBore, 1), ++row;
    caption(lblStroke, "Stroke:"), value(sumStroke, 1), ++row;
    caption(lblSumCR, "Compression Ratio:"), value(sumCR, 1, 3), ++row;
    divider();
    caption(sumCamlbl, "Cam:"), value(sumCamMFG, 1, 3), ++row;
    // The spaced-out headings sit over sumCamData, which spans all four columns in the next row.
    sumCamlbl2 = new Label(Frame1, "      Dur               Lift            Centers      Sep");
    grid->addWidget(sumCamlbl2, row++, 0, 1, 4);
    value(sumCamData, 0, 4), ++row;
    divider();
    caption(Label4, "Pistons:"), value(sumPistMFG, 1), value(sumPistVol, 2), value(sumPistCH, 3),
        ++row;
    caption(Label6, "Rods:"), value(sumRodL, 1), value(SumRodMFG, 2, 2), ++row;
    caption(Label7, "Heads:"), value(sumHeadMFG, 1, 3), ++row;
    value(sumHeadData, 1, 3), ++row;
    divider();
    caption(Label5, "Manifold:"), value(sumManData, 1, 3), ++row;
    caption(lblCarb, "Mas:"), value(summas, 1, 3), ++row;
    caption(torvsummaryLabel, "Throttle Body:"), value(sumtbcfm, 1, 3), ++row;
    divider();
    caption(Label1, "Header:"), value(sumheader, 1, 3), ++row;
    caption(Label2, "Hpipe:"), value(sumhpipe, 1, 3), ++row;
    caption(Label3, "Catback:"), value(sumcatback, 1, 3), ++row;
    // The row after the last one takes the spare height, keeping the rows at the top of the box.
    grid->setRowStretch(row, 1);

    btnPrint = new QPushButton("Print", &window);
    QObject::connect(btnPrint, &QPushButton::clicked, btnPrint, [this] { btnPrint_Click(); });
    layout->addWidget(btnPrint, 0, Qt::AlignHCenter);

    placeBeside(window, program.mainForm().window());
}

// Cancel in the printer dialog prints nothing; a printer that fails abandons the sheet.
void torvsummary::btnPrint_Click() {
    // The hourglass is shown on torvsummaryLabel and set back to default whether printing succeeds
    // or fails.
    if (!choosePrinter(program.platform)) return;
    ::setMousePointer(torvsummaryLabel, MousePointer::Hourglass);
    // The compression ratio printed is the text sumCR shows, so the sheet carries the figure from
    // the last summary update, not a new calculation.
    if (!printLines(program.platform.printer, engineSheetLines(program.build(), sumCR->Caption())))
        MsgBox("The engine sheet could not be printed.", "Error", MsgButtons::OK,
               MsgIcon::Exclamation);
    ::setMousePointer(torvsummaryLabel, MousePointer::Default);
}

}  // namespace forms
