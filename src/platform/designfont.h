#pragma once
#include <QFont>
#include <QStringList>

// The small sans font the windows' twips layouts are drawn for: captions with runs of blanks
// place headings over their boxes, and captions fit their labels. Pixel-sized, like the layout.
inline QFont designFont(bool bold = false) {
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}
