/*
 * Turns tool tip requests on a window's controls into questions to the window, by the control's
 * object name; a yes shows the current text at the pointer, a no hides any tool tip showing.
 */
#include "platform/balloonhelp.h"

#include "platform/qtext.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

BalloonHelp::BalloonHelp(QWidget& window, Question question)
    : QObject(&window), question(std::move(question)) {
    for (QWidget* control : window.findChildren<QWidget*>()) control->installEventFilter(this);
}

std::optional<std::string> BalloonHelp::balloonFor(const QWidget& control) {
    bool show = false;
    question(ss(control.objectName()), show);
    if (!show) return std::nullopt;
    return text;
}

bool BalloonHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return false;
    auto* control = qobject_cast<QWidget*>(watched);
    const auto balloon = control ? balloonFor(*control) : std::nullopt;
    // The event is consumed on a no as well, so a control's own tool tip never appears in its
    // place.
    if (!balloon) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), qs(*balloon), control);
    return true;
}
