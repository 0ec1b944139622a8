// The classic window's button pictures: a ready picture per tool or catalogue with a greyed
// "dis" twin for its waiting look, and a plain V8 picture per engine family.
#include "drawkit.h"
#include "pictures.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

using namespace drawkit;

namespace {

// Every picture is a 96 by 80 canvas, and all coordinates below are laid out for that size.
constexpr int width = 96, height = 80;
// Turns whole degrees into radians for std::sin and std::cos: 90 * degrees is pi / 2.
constexpr double degrees = std::numbers::pi / 180;

QImage blank() { return canvas(width, height); }

// A hand-held die grinder with its burr in an intake port, opened up in section.
QImage dieGrinder() {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    // The port curves from the lower left at (8, 70) up to a mouth at x = 44 between y = 30 and
    // 44, then back down along its inner wall.
    QPainterPath port;
    port.moveTo(8, 70);
    port.cubicTo(8, 40, 22, 30, 44, 30);
    port.lineTo(44, 44);
    port.cubicTo(30, 44, 24, 52, 24, 70);
    port.closeSubpath();
    QPainterPath casting;
    casting.addRect(QRectF(2, 22, 52, 54));
    // Cutting the port out of the casting rectangle leaves only the walls to fill and hatch, so
    // the port itself stays unpainted.
    const QPainterPath walls = casting.subtracted(port);
    // Fill without a pen, hatch, then outline last, so the outline lies on top of the hatching.
    p.setPen(Qt::NoPen);
    p.setBrush(section);
    p.drawPath(walls);
    hatch(p, walls, 5);
    p.setPen(outline(1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(walls);
    // The grinder reaches into the port from the upper right.
    p.save();
    // Between save and restore the origin sits at the port mouth and the x axis points up and to
    // the right at 28 degrees; in this frame the burr shaft spans x 2 to 18 and the body 18 to 62.
    p.translate(40, 37);
    p.rotate(-28);
    p.setPen(outline(1.0));
    p.setBrush(metal(QRectF(0, -2, 16, 4), steel, Qt::Vertical));
    p.drawRect(QRectF(2, -1.5, 16, 3));
    p.setBrush(steelDark);
    p.drawEllipse(QPointF(1, 0), 4, 3.5);
    p.setBrush(metal(QRectF(18, -8, 46, 16), QColor(0x3A, 0x6E, 0xA5), Qt::Vertical));
    p.drawRoundedRect(QRectF(18, -7, 44, 14), 5, 5);
    p.setPen(QPen(ink, 0.8));
    // Three grip lines across the body, in the turned frame.
    for (double x : {44.0, 48.0, 52.0}) p.drawLine(QPointF(x, -5), QPointF(x, 5));
    p.restore();
    // Chips flying from the burr.
    p.setPen(QPen(steelDark, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Round-capped points below and left of the burr, 1.2 wide.
    for (auto [x, y] : {std::pair{36.0, 46.0}, {32.0, 50.0}, {38.0, 52.0}}) p.drawPoint(QPointF(x, y));
    return image;
}

// A vernier calliper: the beam with its scale, the fixed and the sliding jaw.
QImage callipers() {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    const QRectF beam(8, 22, 84, 12);
    p.setPen(outline(1.0));
    p.setBrush(metal(beam, steel, Qt::Vertical));
    p.drawRect(beam);
    p.setPen(QPen(ink, 0.6));
    // 31 ticks 2.2 apart from x = 24 to 90; every fifth (i = 0, 5, ... 30) reaches down to y 28
    // rather than 25, so seven are long.
    for (int i = 0; i <= 30; ++i) {
        const double x = 24 + i * 2.2;
        p.drawLine(QPointF(x, 22), QPointF(x, i % 5 == 0 ? 28 : 25));
    }
    // The fixed jaw runs down from the beam at x 8 to 20 to its point at (14, 72), with a stub
    // above the beam at y 10 to 22.
    QPainterPath fixedJaw;
    fixedJaw.moveTo(8, 22);
    fixedJaw.lineTo(8, 66);
    fixedJaw.lineTo(14, 72);
    fixedJaw.lineTo(20, 66);
    fixedJaw.lineTo(20, 34);
    fixedJaw.lineTo(20, 22);
    fixedJaw.closeSubpath();
    fixedJaw.addRect(QRectF(8, 10, 8, 12));
    // The slider is three subpaths in one path: the box round the beam, the jaw pointing down to
    // (40, 72), and a small grip above.
    QPainterPath slider;
    slider.addRect(QRectF(46, 18, 22, 20));
    slider.moveTo(46, 38);
    slider.lineTo(46, 66);
    slider.lineTo(40, 72);
    slider.lineTo(34, 66);
    slider.lineTo(34, 38);
    slider.closeSubpath();
    slider.addRect(QRectF(50, 10, 6, 8));
    p.setPen(outline(1.0));
    // Each part's brush is fitted to that part's own bounding box.
    p.setBrush(metal(fixedJaw.boundingRect(), steelLight));
    p.drawPath(fixedJaw);
    p.setBrush(metal(slider.boundingRect(), steelLight));
    p.drawPath(slider);
    p.setPen(QPen(dimension, 0.6));
    // Eleven vernier ticks 1.8 apart on the slider's lower edge, set against the beam's 2.2
    // spacing.
    for (int i = 0; i <= 10; ++i) p.drawLine(QPointF(48 + i * 1.8, 34), QPointF(48 + i * 1.8, 37));
    // Spans the gap between the fixed jaw's inner edge at x = 20 and the sliding jaw's at x = 34.
    dimensionLine(p, QPointF(20, 60), QPointF(34, 60));
    return image;
}

// A four-barrel carburettor seen from above: body, four throttle bores, the float bowls.
QImage carburettor() {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    // The body spans x 18 to 78 and y 8 to 72, centred on (48, 40).
    const QRectF base(18, 8, 60, 64);
    p.setPen(outline(1.0));
    p.setBrush(metal(base, aluminium));
    p.drawRoundedRect(base, 4, 4);
    // One brush serves both float bowls, the one along the top edge and the one along the bottom.
    p.setBrush(metal(QRectF(22, 2, 52, 10), castIron, Qt::Vertical));
    p.drawRoundedRect(QRectF(24, 2, 48, 10), 3, 3);
    p.drawRoundedRect(QRectF(24, 68, 48, 10), 3, 3);
    // Four bores at the corners of a 24 by 24 square centred on (48, 40); each gradient runs from
    // ink at the centre through steelDark at 70% to steel at the 9-unit rim.
    for (double x : {36.0, 60.0})
        for (double y : {28.0, 52.0}) {
            QRadialGradient bore(QPointF(x, y), 9);
            bore.setColorAt(0, ink);
            bore.setColorAt(0.7, steelDark);
            bore.setColorAt(1, steel);
            p.setBrush(bore);
            p.drawEllipse(QPointF(x, y), 9, 9);
            // A throttle plate edge across each bore; the pen goes back to the outline so the next
            // bore's ring matches the body.
            p.setPen(QPen(steelLight, 1.2));
            p.drawLine(QPointF(x - 8, y), QPointF(x + 8, y));
            p.setPen(outline(1.0));
        }
    p.setBrush(steelDark);
    // A boss at (48, 40), midway between the four bores.
    p.drawEllipse(QPointF(48, 40), 3, 3);
    return image;
}

// A cylinder head from the deck side: four chambers with two valves each.
QImage cylinderHead() {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    const QRectF deck(4, 18, 88, 44);
    p.setPen(outline(1.0));
    p.setBrush(metal(deck, aluminium, Qt::Vertical));
    p.drawRoundedRect(deck, 3, 3);
    // Chambers 22 apart at x = 15, 37, 59 and 81 on the deck's middle line y = 40; in each, the
    // larger valve sits up and left of centre and the smaller down and right.
    for (int i = 0; i < 4; ++i) {
        const double cx = 15 + i * 22;
        p.setBrush(section);
        p.drawEllipse(QPointF(cx, 40), 10, 13);
        p.setBrush(metal(QRectF(cx - 5, 30, 10, 10), steel));
        p.drawEllipse(QPointF(cx - 1, 34.5), 5, 5);
        p.setBrush(metal(QRectF(cx - 4, 41, 8, 8), steelDark));
        p.drawEllipse(QPointF(cx + 1, 46), 4, 4);
    }
    p.setBrush(paper);
    // Bolt holes at the chambers' x positions, 4 in from the deck's top and bottom edges (y 22 and
    // 58).
    for (double x : {4.0 + 11, 4.0 + 33, 4.0 + 55, 4.0 + 77})
        for (double y : {22.0, 58.0}) p.drawEllipse(QPointF(x, y), 1.8, 1.8);
    return image;
}

// A camshaft: journals and egg-shaped lobes along the shaft, each lobe turned a little on.
QImage camshaft() {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    const double axis = 40;
    // The lambda only builds the straight path from (4, 40) to (92, 40) that tube is given.
    tube(p, [] {
        QPainterPath shaft;
        shaft.moveTo(4, 40);
        shaft.lineTo(92, 40);
        return shaft;
    }(), 6, steel);
    // Eight stations 10.5 apart from x = 10; i = 0, 3 and 6 are journals and the other five are
    // lobes.
    for (int i = 0; i < 8; ++i) {
        const double x = 10 + i * 10.5;
        if (i % 3 == 0) {
            p.setPen(outline(1.0));
            p.setBrush(metal(QRectF(x - 3, axis - 9, 6, 18), steelLight));
            p.drawRoundedRect(QRectF(x - 3, axis - 9, 6, 18), 1.5, 1.5);
            continue;
        }
        // The nose's control points sit at y = 22 + lift: 16 for odd i, 28 for even i, so
        // neighbouring lobes differ in height.
        const double lift = (i % 2 ? -1 : 1) * 6;
        QPainterPath lobe;
        lobe.moveTo(x - 3, axis - 8);
        lobe.cubicTo(x - 3, axis - 8 + lift - 10, x + 3, axis - 8 + lift - 10, x + 3, axis - 8);
        lobe.lineTo(x + 3, axis + 8);
        // The tail closes with a shallow round below the shaft, its control points at axis + 12.
        lobe.cubicTo(x + 3, axis + 12, x - 3, axis + 12, x - 3, axis + 8);
        lobe.closeSubpath();
        p.setPen(outline(1.0));
        p.setBrush(metal(lobe.boundingRect(), steelDark));
        p.drawPath(lobe);
    }
    // A block at the shaft's right end, over x 86 to 92.
    p.setBrush(metal(QRectF(84, 30, 8, 20), steelDark));
    p.drawRect(QRectF(86, 31, 6, 18));
    return image;
}

// A piston with its rings and wrist pin.
QImage piston() {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    const QRectF body(26, 10, 44, 58);
    p.setPen(outline(1.0));
    p.setBrush(metal(body, aluminium));
    QPainterPath crown;
    // The crown bows up: a quadratic from (26, 14) over a control point at (48, 6) to (70, 14),
    // then straight sides down to y 68.
    crown.moveTo(body.left(), body.top() + 4);
    crown.quadTo(body.center().x(), body.top() - 4, body.right(), body.top() + 4);
    crown.lineTo(body.right(), body.bottom());
    crown.lineTo(body.left(), body.bottom());
    crown.closeSubpath();
    p.drawPath(crown);
    p.setBrush(steelDark);
    // Ring grooves at y 18, 23 and 28, 2.5 deep and half a unit wider than the body on each side,
    // so their ends stand just outside the skirt.
    for (double y : {18.0, 23.0, 28.0}) p.drawRect(QRectF(body.left() - 0.5, y, body.width() + 1, 2.5));
    // The pin boss, radius 8 at (48, 48), with a paper bore of radius 4 over it.
    p.setBrush(metal(QRectF(36, 40, 24, 16), steel));
    p.drawEllipse(QPointF(48, 48), 8, 8);
    p.setBrush(paper);
    p.drawEllipse(QPointF(48, 48), 4, 4);
    return image;
}

// A connecting rod standing on its big end, with its cap bolts.
QImage connectingRod() {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    // Small end at (48, 14) above the big end at (48, 58); the beam widens from 10 at the small
    // end to 20 just above the big end.
    const QPointF small(48, 14), big(48, 58);
    QPainterPath beam;
    beam.moveTo(small + QPointF(-5, 4));
    beam.lineTo(big + QPointF(-10, -12));
    beam.lineTo(big + QPointF(10, -12));
    beam.lineTo(small + QPointF(5, 4));
    beam.closeSubpath();
    p.setPen(outline(1.0));
    p.setBrush(metal(beam.boundingRect(), steel));
    p.drawPath(beam);
    // The ends go on after the beam so they cover its joins; paper discs then open the bores,
    // radius 5 at the small end and 11 by 10 at the big end.
    p.setBrush(metal(QRectF(small.x() - 9, small.y() - 9, 18, 18), steel));
    p.drawEllipse(small, 9, 9);
    p.setBrush(metal(QRectF(big.x() - 18, big.y() - 18, 36, 36), steel));
    p.drawEllipse(big, 18, 16);
    p.setBrush(paper);
    p.drawEllipse(small, 5, 5);
    p.drawEllipse(big, 11, 10);
    p.setPen(QPen(ink, 1.0));
    // The cap's parting line across the big end's full 36-unit width.
    p.drawLine(big + QPointF(-18, 0), big + QPointF(18, 0));
    p.setBrush(steelDark);
    // Cap bolts 15 either side of centre, 4 wide and 10 tall from 3 above the parting line.
    for (double dx : {-15.0, 15.0}) p.drawRect(QRectF(big.x() + dx - 2, big.y() - 3, 4, 10));
    return image;
}

// An intake manifold from above: the carburettor pad in the middle, four runners to each side.
QImage intakeManifold() {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    p.setPen(outline(1.0));
    // For each side, -1 left and +1 right, four runners leave (48, 40) and end 38 out at y = 12,
    // 30.5, 49 and 67.5.
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            const double y = 12 + i * 18.5;
            QPainterPath runner;
            runner.moveTo(48, 40);
            runner.cubicTo(48 + side * 14, 40, 48 + side * 18, y, 48 + side * 38, y);
            tube(p, runner, 8, aluminium);
            // Pen and brush are set again after every tube call, so each flange is drawn alike
            // however tube left them.
            p.setPen(outline(1.0));
            p.setBrush(section);
            // The 6-wide flange sits just past the runner's end: x 86 to 92 on the right, and x 4
            // to 10 on the left, where the 6 is taken off first.
            p.drawRect(QRectF(48 + side * 38 - (side > 0 ? 0 : 6), y - 6, 6, 12));
        }
    // The pad is drawn last, over the runners' inner ends.
    const QRectF pad(34, 26, 28, 28);
    p.setBrush(metal(pad, aluminium));
    p.drawRoundedRect(pad, 3, 3);
    p.setBrush(steelDark);
    // Four bore openings 12 apart about the pad's centre (48, 40).
    for (double x : {42.0, 54.0})
        for (double y : {34.0, 46.0}) p.drawEllipse(QPointF(x, y), 4, 4);
    return image;
}

// A valve timing wheel: the intake and exhaust events around the crank's turn.
QImage timingWheel() {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    const QPointF centre(48, 40);
    p.setPen(outline(1.0));
    p.setBrush(steelLight);
    p.drawEllipse(centre, 34, 34);
    p.setPen(QPen(ink, 0.6));
    // A tick every 10 degrees, 0 at the top and turning clockwise (x by sin, y by minus cos);
    // marks on multiples of 90 reach in to radius 27, the others to 31.
    for (int d = 0; d < 360; d += 10) {
        const double a = d * degrees, r = d % 90 == 0 ? 27 : 31;
        p.drawLine(centre + QPointF(r * std::sin(a), -r * std::cos(a)),
                   centre + QPointF(34 * std::sin(a), -34 * std::cos(a)));
    }
    // Draws one event as an arc from open degrees past the top, span degrees clockwise; Qt counts
    // sixteenths of a degree anticlockwise from three o'clock, so event(-20, 250, ...) starts at
    // 110 * 16 = 1760 and sweeps -4000.
    auto event = [&](double open, double span, const QColor& colour, double radius) {
        QPen pen(colour, 4, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF ring(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        p.drawArc(ring, static_cast<int>((90 - open) * 16), static_cast<int>(-span * 16));
    };
    // Two 250-degree events on rings 22 and 16, one from 20 before the top to 230, the other from
    // 130 on, so they overlap from 130 to 230.
    event(-20, 250, dimension, 22);
    event(130, 250, warning, 16);
    p.setPen(outline(1.0));
    p.setBrush(steelDark);
    p.drawEllipse(centre, 4, 4);
    // The label's box, x 40 to 56, is centred on the wheel at the top.
    text(p, QRectF(40, 3, 16, 10), "TDC", 7, ink, true);
    return image;
}

// A dyno graph: grid, a horsepower curve and a torque curve.
QImage dynoGraph() {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    const QRectF plot(12, 8, 78, 60);
    p.fillRect(plot, Qt::white);
    p.setPen(QPen(steelLight.darker(115), 0.6));
    for (int i = 1; i < 6; ++i) p.drawLine(QPointF(plot.left() + i * 13, plot.top()), QPointF(plot.left() + i * 13, plot.bottom()));
    for (int i = 1; i < 5; ++i) p.drawLine(QPointF(plot.left(), plot.top() + i * 12), QPointF(plot.right(), plot.top() + i * 12));
    p.setPen(outline(1.2));
    // Axes along the plot's left and bottom edges, heavier than the grid.
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    QPainterPath power, torque;
    // Power starts 8 above the bottom at y 60 and climbs to y 18 at the right edge.
    power.moveTo(plot.left(), plot.bottom() - 8);
    power.cubicTo(plot.left() + 40, plot.bottom() - 30, plot.left() + 55, plot.top() + 4, plot.right(), plot.top() + 10);
    // Torque starts at y 34, bulges up towards its control points at y 22 and falls to y 48 at the
    // right.
    torque.moveTo(plot.left(), plot.top() + 26);
    torque.cubicTo(plot.left() + 24, plot.top() + 14, plot.left() + 40, plot.top() + 14, plot.right(), plot.top() + 40);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(warning, 2));
    p.drawPath(power);
    p.setPen(QPen(dimension, 2));
    p.drawPath(torque);
    text(p, QRectF(12, 68, 78, 12), "rpm", 8, ink);
    return image;
}

// The waiting look: the same picture, grey and faded.
QImage greyed(const QImage& picture) {
    // Format_RGB32 stores every pixel as an opaque 32-bit QRgb, so each scan line can be read and
    // written in place as QRgb values.
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int grey = qGray(line[x]);
            // Squeezes grey 0 to 255 into 150 to 245: black gives 150, white 245, and 128 gives
            // 150 + 12160 / 255 = 197.
            const int faded = 150 + grey * 95 / 255;
            line[x] = qRgb(faded, faded, faded);
        }
    }
    return out;
}

// An engine family: a plain V8 seen from the front, the family word under it in its colour.
QImage familyPicture(const QString& word, const QColor& colour) {
    QImage image = blank();
    QPainter p(&image);
    prepare(p);
    const QPointF crank(48, 46);
    p.setPen(outline(1.0));
    // Each bank is drawn in a frame turned 45 degrees either way about the crank, so the same
    // rectangles make both sides of a V with 90 degrees between them; restore undoes the turn.
    for (int side : {-1, 1}) {
        p.save();
        p.translate(crank);
        p.rotate(side * 45);
        // Along the turned axis the block reaches from 6 to 36 above the crank and its cap from 36
        // to 43.
        const QRectF bank(-9, -36, 18, 30);
        p.setBrush(metal(bank, colour.lighter(150)));
        p.drawRoundedRect(bank, 2, 2);
        p.setBrush(metal(QRectF(-10, -42, 20, 7), colour, Qt::Vertical));
        p.drawRoundedRect(QRectF(-11, -43, 22, 7), 2, 2);
        p.restore();
    }
    // The sump below the crank, 36 wide at the top and 28 at the bottom.
    QPainterPath sump;
    sump.moveTo(crank + QPointF(-18, -4));
    sump.lineTo(crank + QPointF(18, -4));
    sump.lineTo(crank + QPointF(14, 12));
    sump.lineTo(crank + QPointF(-14, 12));
    sump.closeSubpath();
    p.setBrush(metal(sump.boundingRect(), colour.lighter(130)));
    p.drawPath(sump);
    // A block between the banks, above the crank.
    p.setBrush(metal(QRectF(40, 18, 16, 12), aluminium));
    p.drawRoundedRect(QRectF(40, 18, 16, 12), 2, 2);
    p.setBrush(steelDark);
    p.drawEllipse(crank + QPointF(0, 2), 5, 5);
    // The word fills the strip from y 62 to 78 across the whole width.
    text(p, QRectF(0, 62, width, 16), word, 13, colour.darker(140), true);
    return image;
}

}  // namespace

// Each waiting picture is made from its ready picture, so the pair always share a layout; the
// names come in pairs because a waiting name is not always the ready name with a prefix, as with
// piston and dispist.
void writeClassicPictures(const QString& gvpics) {
    struct TwoLooks {
        const char* ready;
        const char* waiting;
        QImage (*draw)();
    };
    const TwoLooks buttons[] = {
        {"die", "disdie", dieGrinder},        {"cal", "discal", callipers},
        {"carb", "discarb", carburettor},     {"head", "dishead", cylinderHead},
        {"cam", "discam", camshaft},          {"piston", "dispist", piston},
        {"rod", "disrod", connectingRod},     {"man", "disman", intakeManifold},
        {"timing1", "distime", timingWheel},  {"analysis", "disanal", dynoGraph}};
    for (const TwoLooks& button : buttons) {
        // Drawn once, then used for both files.
        const QImage picture = button.draw();
        // Written as <name>.bmp in the gvpics folder.
        saveBmp(picture, QString("%1/%2.bmp").arg(gvpics, button.ready));
        saveBmp(greyed(picture), QString("%1/%2.bmp").arg(gvpics, button.waiting));
    }
    // The three family pictures, each a V8 in its own colour under its word; these have no waiting
    // twin.
    saveBmp(familyPicture("Chevy", QColor(0x1E, 0x5A, 0xA8)), gvpics + "/bowtie.bmp");
    saveBmp(familyPicture("Ford", QColor(0x2E, 0x7D, 0x32)), gvpics + "/ford.bmp");
    saveBmp(familyPicture("Mopar", QColor(0xC6, 0x62, 0x0E)), gvpics + "/mopar.bmp");
}
