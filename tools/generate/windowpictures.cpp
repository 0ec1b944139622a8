/*
 * Draws the deck-height warning (200 × 150) and the main window banner (480 × 90) and saves both
 * as BMPs. The warning shows hatched block walls, a piston rising above the deck with its overhang
 * tinted, the deck plane, a dimension of the overhang and a warning sign. The banner lays down a
 * gradient, draws accent lines that fade outward, builds the whole engine silhouette as one path
 * and fills it once, then strokes lighter detail over it.
 */
#include "drawkit.h"
#include "pictures.h"

#include <QPainterPath>

using namespace drawkit;

namespace {

// The deck-height warning: a cylinder in section whose piston crown stands above the deck.
QImage deckWarningPicture() {
    QImage image = canvas(200, 150);
    QPainter p(&image);
    prepare(p);
    // The crown at y 56 stands 16 px above the deck at y 72; that overhang is what the picture
    // warns about.
    const double deck = 72, boreLeft = 44, boreRight = 124, crown = 56;
    QPainterPath block;
    // The block spans x 16 to 152 and the bore 44 to 124, leaving walls 28 px wide.
    block.addRect(QRectF(16, deck, 136, 74));
    QPainterPath bore;
    bore.addRect(QRectF(boreLeft, deck, boreRight - boreLeft, 74));
    const QPainterPath walls = block.subtracted(bore);
    p.setPen(Qt::NoPen);
    p.setBrush(section);
    p.drawPath(walls);
    hatch(p, walls, 6);
    p.setPen(outline(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(walls);

    // The piston is inset 2 px from each wall and reaches y 138, inside the block's bottom at y
    // 146.
    const QRectF piston(boreLeft + 2, crown, boreRight - boreLeft - 4, 82);
    p.setBrush(metal(piston, aluminium));
    p.drawRoundedRect(piston, 3, 3);
    p.setPen(QPen(ink, 1.0));
    p.setBrush(steelDark);
    for (double y : {crown + 7, crown + 13, crown + 19}) p.drawRect(QRectF(piston.left() - 0.5, y, piston.width() + 1, 2.5));
    p.setPen(outline(1.0));
    p.setBrush(metal(QRectF(72, 96, 24, 24), steel));
    // The pin sits at x 84, midway between the bore walls.
    p.drawEllipse(QPointF(84, 108), 11, 11);
    p.setBrush(paper);
    p.drawEllipse(QPointF(84, 108), 5, 5);

    // The part of the piston above the deck, and the deck plane through it.
    QColor over = warning;
    over.setAlpha(90);
    p.setPen(Qt::NoPen);
    p.setBrush(over);
    p.drawRect(QRectF(piston.left(), crown, piston.width(), deck - crown));
    p.setPen(QPen(warning, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(piston.left(), crown, piston.width(), deck - crown));
    p.setPen(QPen(dimension, 2.2));
    // The deck is solid only over the walls and dashed across the bore, where the piston breaks
    // through it.
    p.drawLine(QPointF(16, deck), QPointF(boreLeft, deck));
    p.drawLine(QPointF(boreRight, deck), QPointF(152, deck));
    QPen plane(dimension, 1.2, Qt::DashLine);
    p.setPen(plane);
    p.drawLine(QPointF(boreLeft, deck), QPointF(boreRight, deck));
    text(p, QRectF(152, deck - 2, 46, 14), "deck", 11, dimension, true);
    // The dimension at x 134 runs from crown to deck right of the bore. The thin line from x 126
    // to 140 carries the crown's height out to it.
    dimensionLine(p, QPointF(134, crown), QPointF(134, deck), warning);
    p.setPen(QPen(ink, 0.8));
    p.drawLine(QPointF(piston.right() + 2, crown), QPointF(140, crown));
    warningSign(p, QPointF(172, 52), 42);
    return image;
}

// The main window's banner: a V8 seen from the front, its two banks at ninety degrees with the
// plenum in the vee and the pulleys in front, between thin accent lines.
QImage bannerPicture() {
    const int width = 480, height = 90;
    QImage image = canvas(width, height);
    QPainter p(&image);
    prepare(p);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, paper);
    sky.setColorAt(1, QColor(0xDD, 0xE4, 0xEC));
    p.fillRect(image.rect(), sky);

    const double cx = width / 2.0;
    const QPointF crank(cx, 62);
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 the lines sit at y 50, 57 and 64 with widths 1.8, 1.3 and 0.8. Each
        // starts 30 px further in and stops 90 px short of the centre.
        const double y = 50 + i * 7, w = 1.8 - i * 0.5;
        QLinearGradient left(0, 0, cx - 90, 0), right(cx + 90, 0, width, 0);
        left.setColorAt(0, Qt::transparent);
        left.setColorAt(1, dimension);
        right.setColorAt(0, dimension);
        right.setColorAt(1, Qt::transparent);
        p.setPen(QPen(QBrush(left), w));
        p.drawLine(QPointF(20 + i * 30, y), QPointF(cx - 90, y));
        p.setPen(QPen(QBrush(right), w));
        p.drawLine(QPointF(cx + 90, y), QPointF(width - 20 - i * 30, y));
    }

    const QColor body{0x3A, 0x43, 0x50}, detail{0x9A, 0xA6, 0xB5};
    QPainterPath engine;
    // Winding fill keeps every overlapping part filled. simplified() later merges them into one
    // outline, so the single fill has no seams.
    engine.setFillRule(Qt::WindingFill);
    engine.addRoundedRect(QRectF(cx - 36, 64, 72, 22), 4, 4);                   // oil pan
    engine.addPolygon(QPolygonF{QPointF(cx - 40, 68), QPointF(cx - 40, 44),      // block skirt
                                QPointF(cx, 20), QPointF(cx + 40, 44), QPointF(cx + 40, 68)});
    engine.addRoundedRect(QRectF(cx - 22, 12, 44, 14), 4, 4);                   // plenum
    engine.addPolygon(QPolygonF{QPointF(cx - 26, 16), QPointF(cx + 26, 16),     // intake in the vee
                                QPointF(cx, 42)});
    engine.addRoundedRect(QRectF(cx - 8, 4, 16, 10), 2, 2);                     // throttle body
    for (double side : {-1.0, 1.0}) {
        // Each bank is drawn pointing up and then rotated ±45° about the crank centre (240, 62),
        // which puts 90° between the banks.
        QTransform bank;
        bank.translate(crank.x(), crank.y());
        bank.rotate(side * 45);
        QPainterPath b;
        b.addRect(QRectF(-15, -50, 30, 34));              // cylinder bank
        b.addRect(QRectF(-17, -59, 34, 10));              // head
        b.addRoundedRect(QRectF(-15, -67, 30, 9), 4, 4);  // valve cover
        engine.addPath(bank.map(b));
        QPainterPath manifold;                            // exhaust manifold on the outside
        // For side = 1 the manifold spans x 16 to 24, and for side = −1 it spans −24 to −16, in
        // both cases just outside the bank's ±15 edge.
        manifold.addRoundedRect(QRectF(side * 16 - (side < 0 ? 8 : 0), -54, 8, 26), 3, 3);
        engine.addPath(bank.map(manifold));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(engine.simplified());

    // Detail in a lighter tone: pulleys and belt, cover ribs, the plenum's seam.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(detail, 1.3));
    const QPointF pump(cx, 42), alternator(cx + 30, 36);
    p.drawEllipse(crank, 13, 13);
    p.drawEllipse(crank, 5, 5);
    p.drawEllipse(pump, 9, 9);
    p.drawEllipse(alternator, 8, 8);
    p.drawLine(QPointF(cx - 18, 19), QPointF(cx + 18, 19));
    for (double side : {-1.0, 1.0}) {
        QTransform bank;
        bank.translate(crank.x(), crank.y());
        bank.rotate(side * 45);
        for (double x : {-9.0, -3.0, 3.0, 9.0}) p.drawLine(bank.map(QLineF(x, -65, x, -60)));
        p.drawLine(bank.map(QLineF(-15, -50, 15, -50))); // head gasket
        // x = −side × 15 picks the bank's edge that faces the vee.
        p.drawLine(bank.map(QLineF(-side * 15, -48, -side * 15, -20))); // bank's inner wall
    }
    return image;
}

} // namespace

void writeWindowPictures(const QString& pics) {
    saveBmp(deckWarningPicture(), pics + "/deckwarning.bmp");
    saveBmp(bannerPicture(), pics + "/banner.bmp");
}
