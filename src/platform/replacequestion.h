#pragma once
#include "platform/commondialogs.h"

#include <optional>
#include <string>

struct Platform;

// Choosing where a save or a printed sheet goes, without replacing a file unasked.

// True when no file stands at `path`, or the user answers Yes to replacing it.
bool mayReplace(Platform& platform, const std::string& path);

// The save dialog's name, with the request's default extension added when the typed name has
// none (a name with any extension is kept exactly). An existing file of that final name is
// replaced only after a Yes; No shows the dialog again. Nothing when the dialog is cancelled.
std::optional<std::string> chooseSaveFile(Platform& platform, FileDialogRequest request);

// The printer dialog; when its choice prints to a file that exists, Yes replaces it and No shows
// the dialog again. False when the dialog is cancelled.
bool choosePrinter(Platform& platform);
