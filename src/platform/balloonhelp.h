#pragma once
#include <QObject>
#include <functional>
#include <optional>
#include <string>

class QWidget;

// Balloon help: before showing a balloon over a control, asks the window whether to, by the
// control's name; the window answers and may set the balloon's text first.
class BalloonHelp : public QObject {
    Q_OBJECT
public:
    using Question = std::function<void(const std::string& controlName, bool& show)>;
    // Watches the controls that `window` holds now.
    BalloonHelp(QWidget& window, Question question);

    const std::string& Text() const { return text; }
    void setText(const std::string& shown) { text = shown; }

    // What the balloon over `control` would say; nothing when the window answers no.
    std::optional<std::string> balloonFor(const QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Question question;
    std::string text;
};
