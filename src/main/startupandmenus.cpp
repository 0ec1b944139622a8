// Start-up, File New and Exit, the close guard, the switches and the tab pages.
#include "app/program.h"
#include "calculators/injector.h"
#include "calculators/mspeedcalc.h"
#include "calculators/quartercalc.h"
#include "camtools/torvcamtools.h"
#include "classic/f.h"
#include "dyno/torvanalysis.h"
#include "machineshop/ms1.h"
#include "main/core/summaryfigures.h"
#include "main/torvmain.h"
#include "main/torvsummary.h"
#include "main/torvwarning.h"
#include "platform/label.h"
#include "platform/platform.h"
#include "platform/richtextbox.h"

#include <QAction>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QTabBar>

#include <exception>

namespace forms {

// startupComplete is set first so the close guard applies. wavfile is cleared so the nine row
// choices make no sound. The defaults are set before row 0 of each table is chosen, and the sound
// is restored last. Any std::exception, such as one from a table lookup, ends the program through
// startupFailed.
void Torvmain::Form_Load() {
    try {
        startupComplete = 1.0f;
        wavfile.clear();
        mnuimpact->setChecked(true);
        mnurev->setChecked(true);
        selectTab(8);
        setStartupDefaults(*this);
        btnintake_Click(0);
        btncamshaft_Click(0);
        btnhead_Click(0);
        btnhpipe_Click(0);
        btncatback_Click(0);
        btnheader_Click(0);
        btnmas_Click(0);
        btntb_Click(0);
        btn302_Click(0);
        wavfile = program.programPath("impwrnch.wav");
    } catch (const std::exception&) {
        startupFailed();
    }
}

// Reports the failure, ends any print job, unloads every window and ends the program.
void Torvmain::startupFailed() {
    MsgBox(
        "An error occured while loading Torvane Engine Builder.  Please Try reloading the software.",
        "Error", MsgButtons::OK, MsgIcon::Exclamation);
    program.platform.printer.KillDoc();
    Form* windows[] = {&program.injector(),    &program.f(),            &program.mspeedcalc(),   &program.ms1(),
                       &program.torvcamtools(), &program.torvanalysis(), &program.torvwarning(),
                       &program.torvsummary(),  &program.Torvmain(),     &program.quartercalc()};
    for (Form* window : windows) window->Unload();
    program.End();
}

// Before start-up has completed, or once exit has zeroed the flag, closing goes ahead. Otherwise
// closing is cancelled and goes through exit's save question.
void Torvmain::Form_QueryUnload(bool& cancel) {
    if (startupComplete != 1.0f) return;
    cancel = true;
    mnuExit_Click();
}

Proceed Torvmain::askToSave(const std::string& question) {
    // With no engine type there is nothing to save, so the question is skipped.
    if (enginetype.empty()) return Proceed::GoOn;
    return saveQuestion(program.platform.messageBoxes, question, [this] { return saveEngineFile(); });
}

void Torvmain::mnuExit_Click() {
    if (askToSave("Do you wish to save your work before ending?") != Proceed::GoOn) return;
    // Zeroed before the windows unload so that unloading this window passes the close guard
    // instead of asking again.
    startupComplete = 0;
    program.platform.printer.KillDoc();
    Form* windows[] = {&program.ms1(),         &program.torvcamtools(), &program.torvanalysis(),
                       &program.torvwarning(), &program.torvsummary(),  &program.Torvmain(),
                       &program.mspeedcalc(),  &program.injector(),     &program.quartercalc()};
    for (Form* window : windows) window->Unload();
    program.End();
}

// Any answer other than GoOn is handed back without a reset; otherwise the start-up runs again to
// restore the defaults and row 0 of each table.
Proceed Torvmain::newBuild() {
    Proceed answer =
        askToSave("Would you like to save the current data before opening a new file?");
    if (answer != Proceed::GoOn) return answer;
    lblFile->setCaption("");
    Form_Load();
    UpdateSum();
    return Proceed::GoOn;
}

void Torvmain::mnuNew_Click() { newBuild(); }

void Torvmain::mnuoptbase_Click() {
    // The new setting is the opposite of the menu's current check, and the check is then set to
    // match it.
    Baseline_Fixed = !mnuOptBase->isChecked();
    mnuOptBase->setChecked(Baseline_Fixed);
}

void Torvmain::mnuimpact_Click() { mnuimpact->setChecked(!mnuimpact->isChecked()); }
void Torvmain::mnurev_Click() { mnurev->setChecked(!mnurev->isChecked()); }

void Torvmain::frminvisible() {
    // Frmprod is used 1-based, pages 1 to 8.
    for (int page = 1; page <= 8; ++page) Frmprod[page]->hide();
}

void Torvmain::TabStrip1_Click() {
    frminvisible();
    // The tab at index 0 is page 1. Pages 1-7 load rtf/info<page+1>.rtf, so page 1 loads
    // info2.rtf; page 8 loads no file.
    int page = TabStrip1->currentIndex() + 1;
    Frmprod[page]->show();
    if (page < 8)
        prodinfo[page]->LoadFile(program.programPath("rtf/info" + std::to_string(page + 1) + ".rtf"));
}

// index is 1-based. The signal is blocked so that TabStrip1_Click runs once, by the explicit call
// below, and not also from the index change.
void Torvmain::selectTab(int index) {
    {
        QSignalBlocker quiet(TabStrip1);
        TabStrip1->setCurrentIndex(index - 1);
    }
    TabStrip1_Click();
}

// Index is shifted down by one before the 1-based selectTab.
void Torvmain::pinfo_Click(int Index) { selectTab(Index - 1); }
void Torvmain::pinfo2_Click(int Index) { selectTab(Index - 1); }
void Torvmain::pinfo3_Click() { selectTab(6); }
void Torvmain::pinfo4_Click() { selectTab(7); }

}  // namespace forms
