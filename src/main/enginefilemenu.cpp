// File, Save and File, Open: the build to and from an engine file.
#include "app/program.h"
#include "common/core/numbertext.h"
#include "common/core/enginefilefields.h"
#include "main/core/enginefile.h"
#include "main/torvmain.h"
#include "platform/label.h"
#include "platform/platform.h"
#include "platform/replacequestion.h"
#include "platform/savequestion.h"
#include "platform/wholefile.h"

namespace forms {

namespace {
// A name typed without an extension is saved as an engine file, so that Open lists it.
FileDialogRequest engineFileDialog(const Program& program) {
    return {"engines(*.tvx)|*.tvx", program.programPath("engine files/"), "", "", ".tvx"};
}
}  // namespace

// The new file is written whole before it replaces the old one, so a failed save leaves the
// previous file, Lfile and lblFile as they were.
SaveOutcome Torvmain::saveEngineFile() {
    std::optional<std::string> path = chooseSaveFile(program.platform, engineFileDialog(program));
    if (!path) return SaveOutcome::Cancelled;

    if (!saveOrTell(program.platform.messageBoxes, *path, engineFileText(*this)))
        return SaveOutcome::Failed;
    Lfile = *path;
    lblFile->setCaption(Lfile);
    UpdateSum();
    return SaveOutcome::Saved;
}

void Torvmain::mnuSave_Click() { saveEngineFile(); }

void Torvmain::mnuOpen_Click() {
    // Cancel to New's question (or Yes with the save dialog cancelled) skips the reset but opens
    // all the same.
    if (newBuild() == Proceed::SaveFailed) return;
    std::optional<std::string> path =
        program.platform.dialogs.ShowOpen(engineFileDialog(program));
    if (!path) return;
    Lfile = *path;
    lblFile->setCaption(Lfile);

    // One byte beyond the limit is enough to refuse a file, however large it is.
    const std::optional<std::string> content = readFileUpTo(*path, maxEngineFileBytes + 1);
    if (!content) return openFailed();
    std::optional<BuildRecord> read = readEngineFile(*content, *this);
    if (!read) return openFailed();
    static_cast<BuildRecord&>(*this) = *read;

    // Every caption is repainted, since a cancelled New question left the old choices red, and
    // the cam spec shows the opened cam rather than the one chosen before.
    for (PartTable table : {PartTable::Mas, PartTable::Tb, PartTable::Intake, PartTable::Head,
                            PartTable::Cam, PartTable::Rotating})
        paintCaptions(table, chosenRow(*this, table));
    lblcamspec->setCaption(CAM);
    wavfile.clear();
    btnheader_Click(wholeNumber(headerindex));
    btnhpipe_Click(wholeNumber(hpipeindex));
    btncatback_Click(wholeNumber(catbackindex));
    wavfile = program.programPath("impwrnch.wav");
    UpdateSum();
}

void Torvmain::openFailed() {
    MsgBox(
        "An error has occured while opening this file.  Please check that the file is a valid "
        "Torvane Engine Builder data file.",
        "Error", MsgButtons::OK, MsgIcon::Exclamation);
    lblFile->setCaption("");
    Lfile.clear();
}

}  // namespace forms
