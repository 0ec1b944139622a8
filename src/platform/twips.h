#pragma once
#include <QRect>
#include <QWidget>
#include <cmath>

// Positions and sizes given in twips: 15 twips to a pixel at 96 dpi.
inline int twips(double value) { return static_cast<int>(std::lround(value / 15.0)); }

inline QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

inline void placeTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}
