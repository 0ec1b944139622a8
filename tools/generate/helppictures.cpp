/*
 * Draws three dimensioned pictures for the note panel, a piston, an engine block and a connecting
 * rod, and saves each as a BMP. Each picture function makes a width × height canvas, prepares a
 * painter and draws the part with drawkit helpers. It then hands two marked points to
 * drawDimension. drawDimension draws extension lines from both points to just past a vertical
 * arrow, puts the dimension's name beside the arrow and puts each point's name above or below its
 * point. writeHelpPictures is the only entry point and fixes the three file names.
 */
#include "drawkit.h"
#include "pictures.h"

#include <QPainterPath>

using namespace drawkit;

namespace {

// The note panel's picture box is 2535 x 2655 twips.
constexpr int width = 169, height = 177;

// A vertical dimension from `top` to `bottom` at x = `arrowX`: extension lines from the marked
// points, a name over the upper point and under the lower one, and the dimension's name beside
// the arrow.
struct Dimension {
    // The labels are placed as if top lies above bottom: topName sits just above top.y(),
    // bottomName just below bottom.y(), and the name is centred between them.
    QPointF top, bottom;
    QString topName, bottomName, name;
    // A centre end gets a centre line instead of a thin solid line. Because bottomIsCentre
    // defaults to true, the piston's pin and the block's crank centre get centre lines without
    // naming the flags.
    bool topIsCentre = false;
    bool bottomIsCentre = true;
};

// Solid extension lines start 3 px right of the point to leave a gap at the part. Centre lines
// start at the point itself.
void extension(QPainter& p, QPointF from, qreal toX, bool isCentre) {
    if (isCentre) {
        centreLine(p, from, QPointF(toX, from.y()));
        return;
    }
    p.save();
    p.setPen(QPen(ink, 0.8));
    p.drawLine(from + QPointF(3, 0), QPointF(toX, from.y()));
    p.restore();
}

// Extension lines run to arrowX + 8, past the arrow, and every label box ends at right = 167. For
// the rod, arrowX = 116, so the name box runs from 120 to 167 (47 px) and the point-name boxes
// from 56 to 167, right-aligned.
void drawDimension(QPainter& p, const Dimension& d, qreal arrowX) {
    const qreal right = width - 2;
    extension(p, d.top, arrowX + 8, d.topIsCentre);
    extension(p, d.bottom, arrowX + 8, d.bottomIsCentre);
    dimensionLine(p, QPointF(arrowX, d.top.y()), QPointF(arrowX, d.bottom.y()));
    const qreal labelLeft = arrowX + 4;
    const qreal mid = (d.top.y() + d.bottom.y()) / 2;
    p.save();
    p.setFont(font(10, true));
    p.setPen(dimension);
    // The box is 28 px tall and centred on mid, so a two-word name such as "compression height"
    // can wrap onto two lines. For the rod, mid = (32 + 138) / 2 = 85.
    p.drawText(QRectF(labelLeft, mid - 14, right - labelLeft, 28), Qt::AlignCenter | Qt::TextWordWrap, d.name);
    p.setFont(font(9));
    p.setPen(ink);
    // The upper name's 12 px box ends 2 px above the top point. The lower one starts 3 px below
    // the bottom point.
    p.drawText(QRectF(arrowX - 60, d.top.y() - 14, right - arrowX + 60, 12), Qt::AlignRight | Qt::AlignVCenter, d.topName);
    p.drawText(QRectF(arrowX - 60, d.bottom.y() + 3, right - arrowX + 60, 12), Qt::AlignRight | Qt::AlignVCenter, d.bottomName);
    p.restore();
}

QImage pistonPicture() {
    QImage image = canvas(width, height);
    QPainter p(&image);
    prepare(p);
    // The body is 66 × 114 px, from the crown at y 36 to the skirt at y 150.
    const qreal left = 8, right = 74, crown = 36, pinY = 92, skirt = 150;
    const QRectF body(left, crown, right - left, skirt - crown);
    QPainterPath shape;
    shape.addRoundedRect(body, 4, 4);
    p.setPen(outline(1.2));
    p.setBrush(metal(body, aluminium));
    p.drawPath(shape);
    // Ring grooves and the lands between them.
    p.setPen(QPen(ink, 1.0));
    // The grooves sit at y 44, 51 and 58, each 3 px high and 1 px wider than the body, so they cut
    // across its outline.
    for (qreal y : {44.0, 51.0, 58.0}) {
        p.setBrush(steelDark);
        p.drawRect(QRectF(left - 0.5, y, right - left + 1, 3));
    }
    // The skirt's relief below the pin boss.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.lighter(170), 0.8));
    // The relief lines start at y 68, clear of the lowest groove, and stop 6 px above the skirt.
    p.drawLine(QPointF(left + 4, 68), QPointF(left + 4, skirt - 6));
    p.drawLine(QPointF(right - 4, 68), QPointF(right - 4, skirt - 6));
    // Wrist pin end in its boss.
    const QPointF pin((left + right) / 2, pinY);
    p.setPen(outline(1.0));
    // The boss has radius 15 with a 7 px bore painted paper. The centre mark reaches 19, past the
    // boss.
    p.setBrush(metal(QRectF(pin - QPointF(15, 15), QSizeF(30, 30)), steel));
    p.drawEllipse(pin, 15, 15);
    p.setBrush(paper);
    p.drawEllipse(pin, 7, 7);
    centreMark(p, pin, 19);
    // The crown is the top surface.
    p.setPen(QPen(dimension, 2.2));
    p.drawLine(QPointF(left + 1, crown), QPointF(right - 1, crown));
    // The top point is the crown's right end (74, 36). The bottom point is the pin centre (41,
    // 92), which gets the default centre line.
    drawDimension(p, {QPointF(right, crown), pin, "crown", "wrist pin centre", "compression height"}, 90);
    return image;
}

QImage blockPicture() {
    QImage image = canvas(width, height);
    QPainter p(&image);
    prepare(p);
    // mid = 50 is the bore's and the crank's centre line.
    const qreal deck = 24, centreY = 140, left = 8, right = 92, mid = (left + right) / 2;
    QPainterPath block;
    block.moveTo(left, deck);
    block.lineTo(right, deck);
    // The outline steps out from x 92 at y 108 to x 98 at y 124, so the crankcase part is wider
    // than the cylinder part.
    block.lineTo(right, 108);
    block.lineTo(right + 6, 124);
    block.lineTo(right + 6, 168);
    block.lineTo(left - 4, 168);
    block.lineTo(left - 4, 124);
    block.lineTo(left, 108);
    block.closeSubpath();
    QPainterPath bore;
    // The bore is 52 px wide from x 24 and ends at y 110.
    bore.addRect(QRectF(left + 16, deck, right - left - 32, 86));
    QPainterPath mainBore;
    mainBore.addEllipse(QPointF(mid, centreY), 22, 22);
    // Subtracting the bore and the 22 px main bore leaves the sectioned metal with holes. It is
    // filled, then hatched, then outlined, so the outline stays on top of the hatching.
    const QPainterPath metalPart = block.subtracted(bore).subtracted(mainBore);
    p.setPen(Qt::NoPen);
    p.setBrush(section);
    p.drawPath(metalPart);
    hatch(p, metalPart, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(1.2));
    p.drawPath(metalPart);
    // The crankshaft's main journal in its bearing.
    p.setBrush(metal(QRectF(mid - 18, centreY - 18, 36, 36), steel));
    // The journal's radius of 18 inside the 22 px bore leaves a visible bearing gap.
    p.drawEllipse(QPointF(mid, centreY), 18, 18);
    centreLine(p, QPointF(left - 6, centreY), QPointF(mid, centreY));
    centreMark(p, QPointF(mid, centreY), 24);
    // The deck surface.
    p.setPen(QPen(dimension, 2.2));
    p.drawLine(QPointF(left, deck), QPointF(right, deck));
    drawDimension(p, {QPointF(right, deck), QPointF(mid, centreY), "deck surface", "crank centre", "deck height"}, 118);
    return image;
}

QImage rodPicture() {
    QImage image = canvas(width, height);
    QPainter p(&image);
    prepare(p);
    const qreal x = 52;
    const QPointF smallEnd(x, 32), bigEnd(x, 138);
    // Beam, tapering from the small end to the big end.
    QPainterPath beam;
    beam.moveTo(x - 7, smallEnd.y());
    beam.lineTo(x + 7, smallEnd.y());
    // The beam widens from half-width 7 to 14 and stops 10 px above the big-end centre. The
    // big-end ellipse drawn afterwards covers the join.
    beam.lineTo(x + 14, bigEnd.y() - 10);
    beam.lineTo(x - 14, bigEnd.y() - 10);
    beam.closeSubpath();
    p.setPen(outline(1.2));
    p.setBrush(metal(QRectF(x - 14, smallEnd.y(), 28, bigEnd.y() - smallEnd.y()), steel));
    p.drawPath(beam);
    // The I-beam's channel.
    QPainterPath channel;
    channel.moveTo(x - 3, smallEnd.y() + 18);
    channel.lineTo(x + 3, smallEnd.y() + 18);
    channel.lineTo(x + 7, bigEnd.y() - 30);
    channel.lineTo(x - 7, bigEnd.y() - 30);
    channel.closeSubpath();
    p.setPen(QPen(ink, 0.8));
    p.setBrush(steelDark);
    p.drawPath(channel);
    // Big end with its cap and bolts.
    p.setPen(outline(1.2));
    p.setBrush(metal(QRectF(x - 30, bigEnd.y() - 30, 60, 60), steel));
    p.drawEllipse(bigEnd, 29, 27);
    for (qreal side : {-1.0, 1.0}) {
        p.setBrush(steelDark);
        // The cap bolts sit at x ± 30, on the big end's rim.
        p.drawRoundedRect(QRectF(x + side * 30 - 5, bigEnd.y() - 12, 10, 24), 2, 2);
    }
    p.setPen(QPen(ink, 1.0));
    // This 70 px line across the big end marks the cap's parting line.
    p.drawLine(QPointF(x - 35, bigEnd.y()), QPointF(x + 35, bigEnd.y()));
    p.setPen(outline(1.0));
    p.setBrush(paper);
    p.drawEllipse(bigEnd, 18, 18);
    // Small end and its bushing.
    p.setBrush(metal(QRectF(x - 15, smallEnd.y() - 15, 30, 30), steel));
    p.drawEllipse(smallEnd, 15, 15);
    p.setBrush(QColor(0xD9, 0xB3, 0x6C));
    // The bushing ring of radius 9 over the 7 px paper hole leaves a 2 px band of bushing colour.
    p.drawEllipse(smallEnd, 9, 9);
    p.setBrush(paper);
    p.drawEllipse(smallEnd, 7, 7);
    centreMark(p, smallEnd, 18);
    centreMark(p, bigEnd, 24);
    // Both ends are centres, so both flags are set and both extension lines are centre lines.
    drawDimension(p, {smallEnd, bigEnd, "small end centre", "big end centre", "rod length", true, true}, 116);
    return image;
}

} // namespace

void writeHelpPictures(const QString& pics) {
    saveBmp(pistonPicture(), pics + "/helpch.bmp");
    saveBmp(blockPicture(), pics + "/help3.bmp");
    saveBmp(rodPicture(), pics + "/helprod.bmp");
}
