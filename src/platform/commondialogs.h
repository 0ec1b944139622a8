#pragma once
#include <optional>
#include <string>

class SystemPrinter;

// What a file dialog is asked: filter in the "description|pattern" form, initial folder, file name.
// A save with a default extension (".tvx") is made through chooseSaveFile, which adds it to a
// name typed without one and asks before replacing the final name; the dialog itself then
// does not ask.
struct FileDialogRequest {
    std::string filter;
    std::string initialFolder;
    std::string fileName;
    std::string title;
    std::string defaultExtension;
};

// The open, save and printer dialogs. Cancel gives no path (open, save) or false (printer).
class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    virtual std::optional<std::string> ShowOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> ShowSave(const FileDialogRequest& request) = 0;
    // Lets the user choose the printer of the following print.
    virtual bool ShowPrinter() = 0;
};
