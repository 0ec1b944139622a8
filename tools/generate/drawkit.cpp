/*
 * Shared drawing helpers for the generator's pictures. A picture starts from canvas, gets a
 * QPainter, and is set up with prepare before any helper draws on it. metal, outline and font only
 * build and return a brush, pen or font. The helpers that draw save the painter first and restore
 * it at the end, so the pen, brush, font or clip they set does not carry over to the caller's
 * later drawing. saveBmp writes the result out and ends the process if writing fails.
 */
#include "drawkit.h"

#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace drawkit {

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(paper);
    return image;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QBrush metal(const QRectF& r, const QColor& base, Qt::Orientation across) {
    // Horizontal shades left to right, across the width; anything else shades top to bottom. The
    // highlight sits at 35% rather than the middle, and the far edge (darker 135) ends darker than
    // the near one (darker 125).
    QLinearGradient g = across == Qt::Horizontal ? QLinearGradient(r.topLeft(), r.topRight())
                                                 : QLinearGradient(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, base.darker(125));
    g.setColorAt(0.35, base.lighter(118));
    g.setColorAt(0.55, base.lighter(108));
    g.setColorAt(1.0, base.darker(135));
    return g;
}

QPen outline(qreal width) {
    QPen pen(ink, width);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QFont font(int pixels, bool bold) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void text(QPainter& p, const QRectF& box, const QString& s, int pixels, const QColor& colour, bool bold) {
    p.save();
    p.setFont(font(pixels, bold));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, s);
    p.restore();
}

namespace {
// Builds a unit vector u from `from` toward `tip` and its normal n. The triangle's base lies 6 px
// behind the tip and is 4.8 px wide. A zero-length line returns early because u would divide by
// zero. The triangle is filled with the caller's brush.
void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len == 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const qreal l = 6, w = 2.4;
    p.drawPolygon(QPolygonF{tip, tip - u * l + n * w, tip - u * l - n * w});
}
} // namespace

void dimensionLine(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.save();
    p.setPen(QPen(colour, 1.0));
    p.setBrush(colour);
    p.drawLine(from, to);
    // Each head points outward, away from the other end.
    arrowHead(p, from, to);
    arrowHead(p, to, from);
    p.restore();
}

void centreLine(QPainter& p, QPointF from, QPointF to) {
    p.save();
    QPen pen(dimension, 0.9);
    // Qt measures dash lengths in pen widths, so at 0.9 px this is a 7.2 px dash, a gap, a short
    // dot and another gap.
    pen.setDashPattern({8, 2.5, 1.5, 2.5});
    p.setPen(pen);
    p.drawLine(from, to);
    p.restore();
}

void centreMark(QPainter& p, QPointF c, qreal size) {
    p.save();
    p.setPen(QPen(dimension, 1.0));
    p.drawLine(c - QPointF(size, 0), c + QPointF(size, 0));
    p.drawLine(c - QPointF(0, size), c + QPointF(0, size));
    p.setBrush(dimension);
    p.drawEllipse(c, 1.6, 1.6);
    p.restore();
}

void hatch(QPainter& p, const QPainterPath& area, qreal spacing) {
    p.save();
    // IntersectClip keeps any clip the caller has already set.
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(QPen(ink.lighter(180), 0.7));
    const QRectF r = area.boundingRect();
    // Each line rises one height over one height, which gives 45 degrees. Starting one height left
    // of the box also fills the lower-left corner. For a 20 by 10 box with spacing 5, six lines
    // start at x = -10, -5 … 15.
    for (qreal x = r.left() - r.height(); x < r.right(); x += spacing)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

void warningSign(QPainter& p, QPointF base, qreal size) {
    p.save();
    // 0.87 is about √3/2, the height of an equilateral triangle with side `size`.
    const qreal h = size * 0.87;
    QPainterPath tri;
    tri.moveTo(base + QPointF(-size / 2, 0));
    tri.lineTo(base + QPointF(size / 2, 0));
    tri.lineTo(base + QPointF(0, -h));
    tri.closeSubpath();
    QPen pen(warning, size * 0.09);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(QColor(0xFF, 0xF4, 0xD6));
    p.drawPath(tri);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const qreal w = size * 0.085;
    // The bar runs from 0.72h down to 0.32h above the base, and the dot sits at 0.18h.
    p.drawRoundedRect(QRectF(base.x() - w / 2, base.y() - h * 0.72, w, h * 0.4), w / 2, w / 2);
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.18), w * 0.6, w * 0.6);
    p.restore();
}

void tube(QPainter& p, const QPainterPath& centre, qreal diameter, const QColor& colour) {
    p.save();
    p.setBrush(Qt::NoBrush);
    auto stroke = [&](const QColor& c, qreal w) {
        QPen pen(c, w);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.drawPath(centre);
    };
    // Four strokes go over the same path, each narrower than the last, and each covers the middle
    // of the one before. For diameter 8 the widths are 10, 8, 5.6 and 2. Flat caps end every
    // stroke at the path's endpoints.
    stroke(ink, diameter + 2);
    stroke(colour.darker(115), diameter);
    stroke(colour, diameter * 0.7);
    stroke(colour.lighter(125), diameter * 0.25);
    p.restore();
}

void saveBmp(const QImage& image, const QString& path) {
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "generate: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

} // namespace drawkit
