#pragma once
#include <string>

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
