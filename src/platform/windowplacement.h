#pragma once
class QWidget;

// Puts a companion window beside the main window: to its right where the screen has room,
// otherwise as far right as the screen allows, level with its top.
void placeBeside(QWidget& companion, const QWidget* mainWindow);

// Centres a tool window over the (disabled) main window and keeps it above it as its dialog, so
// that a click on the main window cannot bury it.
void placeOver(QWidget& tool, QWidget* mainWindow);
