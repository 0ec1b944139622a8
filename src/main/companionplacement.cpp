/*
 * Moves a companion window just past the main window's right edge at its top. Where the screen's
 * area is known, x is kept within it.
 */
#include "main/companionplacement.h"

#include <QScreen>
#include <QWidget>

void placeBeside(QWidget& companion, const QWidget* mainWindow) {
    if (!mainWindow) return;
    QRect main = mainWindow->frameGeometry();
    QScreen* screen = mainWindow->screen();
    QRect room = screen ? screen->availableGeometry() : QRect();
    int x = main.right() + 1;
    if (room.isValid()) x = std::max(room.left(), std::min(x, room.right() - companion.width()));
    companion.move(x, main.top());
}
