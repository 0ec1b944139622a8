// Exit and the close box: the save question, then the program ends.
#include "app/program.h"
#include "classic/f.h"
#include "main/torvwarning.h"
#include "platform/platform.h"

namespace forms {

// Cancel at the question, or a save that was cancelled or failed, leaves the window as it was:
// under an open selection frame the main frames stay disabled.
void f::mnuExit_Click() {
    const bool frameOpen = Disabled;
    frmDisable();
    if (askToSave("Do you wish to save your work before ending?") != Proceed::GoOn) {
        if (frameOpen) frmDisable();
        else frmEnable();
        return;
    }
    program.platform.printer.KillDoc();
    program.classicwarning().Unload();
    program.End();
}

// The close box takes Exit's path; an unload by code (the main window's failed start) asks
// nothing and ends the program.
void f::Form_QueryUnload(bool& cancel) {
    if (closedByUser()) {
        cancel = true;
        mnuExit_Click();
        return;
    }
    program.platform.printer.KillDoc();
    program.End();
}

}  // namespace forms
