#pragma once
#include <deque>
#include <string>
#include <vector>

// Message boxes: the text (a lone CR shows as a line break), title, buttons and icon; the answer.
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Exclamation, Critical, Information, Question };
enum class MsgAnswer { OK, Cancel, Yes, No };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer MsgBox(const std::string& text, const std::string& title,
                             MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer MsgBox(const std::string& text, const std::string& title, MsgButtons buttons,
                     MsgIcon icon) override;
};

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
