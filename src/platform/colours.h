#pragma once
#include <QColor>
#include <cstdint>

// A colour value in the &HBBGGRR form.
inline QColor colourFromBGR(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The 16-colour palette by index 0-15.
QColor paletteColour(int index);
