/*
 * Decides where a save or a printed file goes, asking before replacing an existing file.
 * chooseSaveFile and choosePrinter loop on their dialog until the user cancels or mayReplace
 * allows the name. On a No, chooseSaveFile proposes the rejected name again.
 */
#include "platform/replacequestion.h"

#include "platform/platform.h"
#include "platform/qtext.h"

#include <QFileInfo>

namespace {
bool hasExtension(const std::string& path) {
    const std::size_t name = path.find_last_of('/');
    // Only a dot after the last slash counts. "dir.v/name" has no extension, while ".hidden" and
    // "name." count as having one.
    return path.find('.', name == std::string::npos ? 0 : name + 1) != std::string::npos;
}

// The dialog shown again proposes the name it gave, in its folder.
void proposeAgain(FileDialogRequest& request, const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // The folder keeps its trailing slash. A bare name leaves the request's folder as it was.
    if (slash != std::string::npos) request.initialFolder = path.substr(0, slash + 1);
    request.fileName = slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool mayReplace(Platform& platform, const std::string& path) {
    if (!QFileInfo::exists(qs(path))) return true;
    return platform.messageBoxes.MsgBox(path + " already exists.\rDo you want to replace it?",
                                        "Warning", MsgButtons::YesNo,
                                        MsgIcon::Exclamation) == MsgAnswer::Yes;
}

std::optional<std::string> chooseSaveFile(Platform& platform, FileDialogRequest request) {
    for (;;) {
        std::optional<std::string> path = platform.dialogs.ShowSave(request);
        if (!path) return std::nullopt;
        if (!request.defaultExtension.empty() && !hasExtension(*path))
            *path += request.defaultExtension;
        if (mayReplace(platform, *path)) return path;
        proposeAgain(request, *path);
    }
}

bool choosePrinter(Platform& platform) {
    for (;;) {
        if (!platform.dialogs.ShowPrinter()) return false;
        const std::string file = platform.printer.outputFile();
        // Output to a printer has no file name and needs no question. A No shows the printer
        // dialog again.
        if (file.empty() || mayReplace(platform, file)) return true;
    }
}
