#pragma once
#include "platform/messageboxes.h"

#include <deque>
#include <string>
#include <vector>

// Test double: records every box and answers from a queue (OK, or Yes, when the queue is empty).
class ScriptedMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        std::string text, title;
        MsgButtons buttons;
        MsgIcon icon;
    };
    std::vector<Shown> shown;
    std::deque<MsgAnswer> answers;

    MsgAnswer MsgBox(const std::string& text, const std::string& title, MsgButtons buttons,
                     MsgIcon icon) override;
};
