/*
 * Turns the user's answer to a save warning into whether the interrupted command goes on. Cancel
 * stops it, No lets it go on, and Yes lets it go on only if the given save succeeds. saveOrTell
 * writes a file and reports a failure in an error box.
 */
#include "platform/savequestion.h"

#include "platform/messageboxes.h"
#include "platform/wholefile.h"

Proceed saveQuestion(MessageBoxes& boxes, const std::string& question,
                     const std::function<SaveOutcome()>& save) {
    switch (boxes.MsgBox(question, "Warning", MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
    case MsgAnswer::Cancel: return Proceed::Cancelled;
    case MsgAnswer::Yes:
        switch (save()) {
        case SaveOutcome::Saved: return Proceed::GoOn;
        case SaveOutcome::Cancelled: return Proceed::Cancelled;
        case SaveOutcome::Failed: return Proceed::SaveFailed;
        }
        // Reached only with a value outside the three enumerators, which is treated as a failed
        // save.
        return Proceed::SaveFailed;
    default: return Proceed::GoOn;
    }
}

bool saveOrTell(MessageBoxes& boxes, const std::string& path, const std::string& bytes) {
    if (writeWholeFile(path, bytes)) return true;
    boxes.MsgBox("The file " + path + " could not be saved.", "Error", MsgButtons::OK,
                 MsgIcon::Exclamation);
    return false;
}
