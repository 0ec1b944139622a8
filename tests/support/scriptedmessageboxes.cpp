/*
 * Records every box shown, then returns the next queued answer or a default for its buttons.
 */
#include "support/scriptedmessageboxes.h"

MsgAnswer ScriptedMessageBoxes::MsgBox(const std::string& text, const std::string& title,
                                       MsgButtons buttons, MsgIcon icon) {
    shown.push_back({text, title, buttons, icon});
    // With no answer queued, OK and OKCancel boxes get OK and every other button set gets Yes.
    if (answers.empty()) return buttons == MsgButtons::OK || buttons == MsgButtons::OKCancel
                                    ? MsgAnswer::OK
                                    : MsgAnswer::Yes;
    MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}
