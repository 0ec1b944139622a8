#include "platform/windowplacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
// The window manager's frame around a shown window's client area.
QMargins frameOf(const QWidget& window) {
    const QRect client = window.geometry(), frame = window.frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// Moves the frame `wanted` (a rectangle of the frame's size) into the area: the left and top
// edges win where the frame is larger than the area.
QPoint keptInside(const QRect& wanted, const QRect& area) {
    if (!area.isValid()) return wanted.topLeft();
    return {std::max(area.left(), std::min(wanted.left(), area.right() + 1 - wanted.width())),
            std::max(area.top(), std::min(wanted.top(), area.bottom() + 1 - wanted.height()))};
}

// The frame moved down below every title bar of another shown window that its own title bar
// would cover, so that each stays in reach.
QRect belowTitleBars(QRect wanted, const QWidget& window, int titleHeight) {
    if (titleHeight <= 0) return wanted;
    const auto titleBar = [titleHeight](const QRect& frame) {
        return QRect(frame.topLeft(), QSize(frame.width(), titleHeight));
    };
    for (bool moved = true; moved;) {
        moved = false;
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            const Qt::WindowType kind = other->windowType();
            if (other == &window || !other->isVisible() || (kind != Qt::Window && kind != Qt::Dialog))
                continue;
            const QRect otherFrame = other->frameGeometry();
            if (titleBar(wanted).intersects(titleBar(otherFrame))) {
                wanted.moveTop(otherFrame.top() + titleHeight);
                moved = true;
            }
        }
    }
    return wanted;
}

// Puts the frame of `window` at `frameTopLeft`, kept within the main window's screen.
void placeFrame(QWidget& window, const QWidget& mainWindow, QPoint frameTopLeft,
                bool clearTitleBars = true) {
    const QMargins frame = window.isVisible() ? frameOf(window) : frameOf(mainWindow);
    const QScreen* screen = mainWindow.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QRect wanted(frameTopLeft, window.size().grownBy(frame));
    wanted.moveTopLeft(keptInside(wanted, area));
    if (clearTitleBars) wanted = belowTitleBars(wanted, window, frame.top());
    const QPoint at = keptInside(wanted, area);
    // A created window's move() places the frame that the window system has reported for it,
    // and the client area where it has reported none yet (on X11, until the window is shown).
    window.winId();
    const QMargins known = frameOf(window);
    window.move(at + QPoint(frame.left() - known.left(), frame.top() - known.top()));
}
}  // namespace

void placeBeside(QWidget& companion, const QWidget* mainWindow) {
    if (!mainWindow) return;
    const QRect main = mainWindow->frameGeometry();
    placeFrame(companion, *mainWindow, QPoint(main.right() + 1, main.top()));
}

void placeOver(QWidget& tool, QWidget* mainWindow) {
    if (!mainWindow) return;
    // On X11 the link to the main window only holds for a window marked as a dialog.
    tool.setWindowFlag(Qt::Dialog);
    const QMargins frame = frameOf(*mainWindow);
    const QRect outer = QRect(QPoint(), tool.size().grownBy(frame));
    placeFrame(tool, *mainWindow, mainWindow->frameGeometry().center() - outer.center());
    mainWindow->winId();
    tool.windowHandle()->setTransientParent(mainWindow->windowHandle());
}

void placeAt(QWidget& window, const QWidget* mainWindow, int left, int top) {
    if (mainWindow) placeFrame(window, *mainWindow, QPoint(left, top), false);
}
