#include "platform/windowplacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

void placeBeside(QWidget& companion, const QWidget* mainWindow) {
    if (!mainWindow) return;
    QRect main = mainWindow->frameGeometry();
    QScreen* screen = mainWindow->screen();
    QRect room = screen ? screen->availableGeometry() : QRect();
    int x = main.right() + 1;
    if (room.isValid()) x = std::max(room.left(), std::min(x, room.right() - companion.width()));
    companion.move(x, main.top());
}

void placeOver(QWidget& tool, QWidget* mainWindow) {
    if (!mainWindow) return;
    // On X11 the link to the main window only holds for a window marked as a dialog.
    tool.setWindowFlag(Qt::Dialog);
    tool.move(mainWindow->geometry().center() - tool.rect().center());
    tool.winId();
    mainWindow->winId();
    tool.windowHandle()->setTransientParent(mainWindow->windowHandle());
}
