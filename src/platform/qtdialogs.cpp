#include "platform/qtdialogs.h"

std::optional<std::string> QtDialogs::ShowOpen(const FileDialogRequest&) { return std::nullopt; }
std::optional<std::string> QtDialogs::ShowSave(const FileDialogRequest&) { return std::nullopt; }
bool QtDialogs::ShowPrinter() { return false; }
