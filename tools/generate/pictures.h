#pragma once
#include <QString>

// Each writes its pictures into the program folder's pics/ folder.
void writeHelpPictures(const QString& pics);   // the note panel's three dimension pictures
void writePartPictures(const QString& pics);   // one button picture per row of the nine part tables
void writeWindowPictures(const QString& pics); // the deck-height warning and the main window banner
// The classic window's button pictures, into the program folder's gvpics/ folder.
void writeClassicPictures(const QString& gvpics);
