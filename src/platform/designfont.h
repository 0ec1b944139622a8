#pragma once
#include <QFont>
#include <QFontDatabase>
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

// Fixed-pitch type at the size of `type`, whether that is sized in pixels or in points.
inline QFont fixedPitchLike(const QFont& type) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (type.pixelSize() > 0)
        font.setPixelSize(type.pixelSize());
    else
        font.setPointSizeF(type.pointSizeF());
    font.setBold(type.bold());
    return font;
}
