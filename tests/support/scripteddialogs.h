#pragma once
#include "platform/commondialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Test double: records the requests; answers from queues (cancel when a queue is empty).
class ScriptedDialogs : public CommonDialogs {
public:
    std::vector<FileDialogRequest> opened, saved;
    int printerDialogsShown = 0;
    std::deque<std::optional<std::string>> openAnswers, saveAnswers;
    std::deque<bool> printerAnswers;

    std::optional<std::string> ShowOpen(const FileDialogRequest& request) override;
    std::optional<std::string> ShowSave(const FileDialogRequest& request) override;
    bool ShowPrinter() override;
};
