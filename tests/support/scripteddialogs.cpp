/*
 * Records what each dialog was asked and answers it from that dialog's own queue, front first,
 * treating an empty queue as a cancel.
 */
#include "support/scripteddialogs.h"

namespace {
// Takes and removes the front answer, so each queued answer is used once; whenEmpty comes back
// once the queue is exhausted.
template <class T>
T nextOr(std::deque<T>& queue, T whenEmpty) {
    if (queue.empty()) return whenEmpty;
    T answer = queue.front();
    queue.pop_front();
    return answer;
}
}  // namespace

std::optional<std::string> ScriptedDialogs::ShowOpen(const FileDialogRequest& request) {
    opened.push_back(request);
    return nextOr<std::optional<std::string>>(openAnswers, std::nullopt);
}

std::optional<std::string> ScriptedDialogs::ShowSave(const FileDialogRequest& request) {
    saved.push_back(request);
    return nextOr<std::optional<std::string>>(saveAnswers, std::nullopt);
}

bool ScriptedDialogs::ShowPrinter() {
    ++printerDialogsShown;
    return nextOr(printerAnswers, false);
}
