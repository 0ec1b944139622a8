// File New, Open, Save and Delete: the classic engine to and from a classic engine file.
#include "app/program.h"
#include "classic/core/classicenginefile.h"
#include "classic/core/enginetypes.h"
#include "classic/f.h"
#include "common/core/enginefilefields.h"
#include "platform/platform.h"
#include "platform/qtext.h"
#include "platform/replacequestion.h"
#include "platform/wholefile.h"

#include <QFile>
#include <QRadioButton>

namespace forms {

// Open and Save set the dialog up afresh; Delete takes it as the last use left it. A name typed
// without an extension is saved as an engine file, so that Open lists it.
void f::useEngineFileDialog() {
    CommonDialog1 = {"engines(*.eng)|*.eng", program.programPath("engine files/"), "", "", ".eng"};
}

Proceed f::askToSave(const std::string& question) {
    if (enginetype.empty()) return Proceed::GoOn;
    return saveQuestion(program.platform.messageBoxes, question, [this] { return saveEngine(); });
}

// A save that failed keeps the engine and the file as they were, and Lfile with them.
SaveOutcome f::saveEngine() {
    frmDisable();
    useEngineFileDialog();
    const std::optional<std::string> path = chooseSaveFile(program.platform, CommonDialog1);
    if (!path) {
        frmEnable();
        return SaveOutcome::Cancelled;
    }
    CommonDialog1.fileName = *path;
    if (!saveOrTell(program.platform.messageBoxes, *path, classicEngineFileText(*this))) {
        frmEnable();
        return SaveOutcome::Failed;
    }
    Lfile = *path;
    UpdateSum();
    frmEnable();
    return SaveOutcome::Saved;
}

void f::mnuSave_Click() { saveEngine(); }

Proceed f::newEngine() {
    frmDisable();
    const Proceed answer =
        askToSave("Would you like to save the current data before opening a new file?");
    if (answer != Proceed::GoOn) {
        frmEnable();
        return answer;
    }
    clear();
    CommonDialog1.fileName.clear();
    frmDisable();
    frmEnable();
    UpdateSum();
    return Proceed::GoOn;
}

void f::mnuNew_Click() { newEngine(); }

void f::mnuOpen_Click() {
    frmDisable();
    useEngineFileDialog();
    const std::optional<std::string> path = program.platform.dialogs.ShowOpen(CommonDialog1);
    if (!path) {
        frmEnable();
        return;
    }
    CommonDialog1.fileName = *path;
    // Cancel at New's question, or a save there that was cancelled or failed, leaves the engine
    // and abandons the Open.
    if (newEngine() != Proceed::GoOn) return;
    openEngine(*path);
}

// The file is read whole and checked before any of it is taken: a file that is not a complete
// classic engine file leaves the engine as New left it and Lfile as it was.
void f::openEngine(const std::string& path) {
    // One byte beyond the limit is enough to refuse a file, however large it is.
    const std::optional<std::string> content = readFileUpTo(path, maxEngineFileBytes + 1);
    const std::optional<ClassicBuildRecord> read =
        content ? readClassicEngineFile(*content, *this) : std::nullopt;
    if (!read) {
        MsgBox("An error has occured while opening this file.  Please check that the file is a "
               "valid Garvix data file.",
               "Error", MsgButtons::OK, MsgIcon::Exclamation);
        frmDisable();
        frmEnable();
        return;
    }
    static_cast<ClassicBuildRecord&>(*this) = *read;
    Lfile = path;
    // The file keeps no stock ratio: the engine type's own, so that the valve-clearance check
    // compares the file's rocker ratio with the stock one, or the file's where the type has none.
    Stock_Rocker = stockRockerRatio(enginetype, BORE, STROKE).value_or(ROCKER);

    if (Fuel == "methanol") mnuFuelMeth_Click();
    else mnuFuelGas_Click();
    if (Exhaust == "cast") mnuExhCast_Click();
    else if (Exhaust == "race") mnuExhRace_Click();
    else if (Exhaust == "street") mnuExhStreet_Click();
    if (Intake == "clean") {
        optPortClean_Click();
        optPortClean->setChecked(true);
    } else if (Intake == "prof") {
        optPortProf_Click();
        optPortProf->setChecked(true);
    } else if (Intake == "stock") {
        optPortStock_Click();
        optPortStock->setChecked(true);
    }
    UpdateSum();
    frmEnable();
    frmDisable();
    frmEnable();
}

// Lfile changes only when the file it names is deleted.
void f::mnuDelete_Click() {
    frmDisable();
    FileDialogRequest request = CommonDialog1;
    request.title = "Delete";
    const std::optional<std::string> path = program.platform.dialogs.ShowOpen(request);
    if (!path) {
        frmEnable();
        return;
    }
    CommonDialog1.fileName = *path;
    if (MsgBox("Delete " + *path + " ?", "Warning", MsgButtons::YesNo, MsgIcon::Exclamation) ==
        MsgAnswer::Yes) {
        if (!QFile::remove(qs(*path))) {
            MsgBox("An error has occured while trying to delete this file.", "Error",
                   MsgButtons::OK, MsgIcon::Exclamation);
            frmEnable();
            return;
        }
        if (*path == Lfile) {
            Lfile.clear();
            UpdateSum();
        }
    }
    CommonDialog1.fileName.clear();
    frmEnable();
}

}  // namespace forms
