#pragma once
class QWidget;

// Puts a companion window beside the main window: to its right where the screen has room,
// otherwise as far right as the screen allows, level with its top.
void placeBeside(QWidget& companion, const QWidget* mainWindow);
