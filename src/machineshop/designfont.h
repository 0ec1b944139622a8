#pragma once
#include <QFont>

// The small sans font the machine shop's twips layout is drawn for: its captions' runs of blanks
// place the headings over their boxes, and the notes' captions fit their lines.
inline QFont designFont() {
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
    font.setPixelSize(11);
    return font;
}
