// The classic engine sheet on the printer.
#include "app/program.h"
#include "classic/core/classicsheet.h"
#include "classic/f.h"
#include "platform/label.h"
#include "platform/platform.h"
#include "platform/replacequestion.h"

namespace forms {

// Cancel in the printer dialog prints nothing; a printer that fails abandons the sheet.
void f::btnPrint_Click() {
    if (!choosePrinter(program.platform)) {
        setMousePointer(MousePointer::Default);
        return;
    }
    setMousePointer(MousePointer::Hourglass);
    if (!printLines(program.platform.printer, classicSheetLines(*this, sumCR->Caption())))
        MsgBox("Encountered an error while printing", "Error", MsgButtons::OK, MsgIcon::None);
    setMousePointer(MousePointer::Default);
}

}  // namespace forms
