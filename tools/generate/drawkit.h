#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

// The house style of the drawn pictures: a technical illustration on a light background, steel
// parts with dark outlines, dimensions in blue, warnings in red.
namespace drawkit {

const QColor paper{0xF5, 0xF7, 0xFA};
const QColor ink{0x26, 0x2B, 0x33};
const QColor steelLight{0xE3, 0xE7, 0xEC};
const QColor steel{0xB4, 0xBC, 0xC6};
const QColor steelDark{0x7C, 0x86, 0x93};
const QColor castIron{0x8E, 0x92, 0x98};
const QColor aluminium{0xD2, 0xD6, 0xDA};
const QColor dimension{0x1F, 0x5F, 0xB0};
const QColor warning{0xD3, 0x2F, 0x2F};
const QColor section{0xC9, 0xCF, 0xD6};

// A blank picture on paper, with a painter set for smooth lines.
QImage canvas(int width, int height);
void prepare(QPainter& p);

// A metal fill shaded across the rectangle: light in the middle, darker at the edges.
QBrush metal(const QRectF& r, const QColor& base, Qt::Orientation across = Qt::Horizontal);
QPen outline(qreal width = 1.0);

// A sans-serif font of the given pixel height.
QFont font(int pixels, bool bold = false);

// Text centred in a box.
void text(QPainter& p, const QRectF& box, const QString& s, int pixels, const QColor& colour = ink,
          bool bold = false);

// A dimension between two points: thin extension-free line with arrow heads at both ends.
void dimensionLine(QPainter& p, QPointF from, QPointF to, const QColor& colour = dimension);
// A thin dash-dot line, as a centre line is drawn.
void centreLine(QPainter& p, QPointF from, QPointF to);
// The cross of a centre point.
void centreMark(QPainter& p, QPointF centre, qreal size);
// Section hatching (45 degrees) inside a path.
void hatch(QPainter& p, const QPainterPath& area, qreal spacing = 5);
// A red warning triangle with an exclamation mark, standing on its base at `base`.
void warningSign(QPainter& p, QPointF baseCentre, qreal size);

// A round tube along a centre line: outlined, shaded, with a highlight down its middle.
void tube(QPainter& p, const QPainterPath& centre, qreal diameter, const QColor& colour = steel);

// Writes the picture as a Windows bitmap; stops the generator on failure.
void saveBmp(const QImage& image, const QString& path);

} // namespace drawkit
