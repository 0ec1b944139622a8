#pragma once
class QWidget;

// Windows are placed by their frames, title bar included, and every frame is kept within the
// screen's available area (the title bar first, where a window is taller than the area), so
// that each window can be reached and moved. Until a window is shown its frame is not known:
// it is taken to be like the main window's. A companion or tool window whose title bar would
// cover another window's steps down below it.

// Puts a companion window beside the main window: to its right where the screen has room,
// otherwise as far right as the screen allows, level with its top.
void placeBeside(QWidget& companion, const QWidget* mainWindow);

// Centres a tool window over the (disabled) main window and keeps it above it as its dialog, so
// that a click on the main window cannot bury it.
void placeOver(QWidget& tool, QWidget* mainWindow);

// Puts a window's frame at `left`, `top` of the main window's screen, kept within its area,
// whatever it covers.
void placeAt(QWidget& window, const QWidget* mainWindow, int left, int top);
