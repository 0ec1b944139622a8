/*
 * Watches a widget and, once it has first been shown, its native window too. It calls the action
 * on show, on exposure and on a state change that leaves the window visible and not minimised.
 */
#include "camtools/reloadtrigger.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

ReloadTrigger::ReloadTrigger(QWidget& window, std::function<void()> action)
    : QObject(&window), window(window), action(std::move(action)) {
    window.installEventFilter(this);
}

bool ReloadTrigger::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        // The native window exists from the first show on; it is the one told of uncovering.
        if (!watchingSurface && window.windowHandle()) {
            window.windowHandle()->installEventFilter(this);
            watchingSurface = true;
        }
        action();
        break;
    case QEvent::Expose:
        // The filter sits on both the widget and its native window; only Expose events arriving at
        // the native window count.
        if (watched == window.windowHandle() && window.windowHandle()->isExposed()) action();
        break;
    case QEvent::WindowStateChange:
        if (!(window.windowState() & Qt::WindowMinimized) && window.isVisible()) action();
        break;
    default:
        break;
    }
    // Returning false lets every event go on to its normal handling.
    return false;
}
