#include "drawkit.h"
#include "partdrawings.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

using namespace drawkit;

namespace {

constexpr double degrees = std::numbers::pi / 180;

// Rotating assembly rows: bore, stroke, rod length, compression height (inches).
struct Assembly { double bore, stroke, rod, ch; };
constexpr Assembly assemblies[] = {
    {4.0, 3.0, 5.09, 1.6}, {4.03, 3.0, 5.09, 1.6}, {4.03, 3.1, 5.4, 1.25}, {4.03, 3.25, 5.4, 1.18}, {4.03, 3.4, 5.315, 1.18}};

// Crank, rod and piston a little past top centre. The throw, rod and piston heights are
// stretched so that a tenth of an inch of stroke shows.
QImage rotatingPicture(const Assembly& a) {
    QImage image = partCanvas();
    QPainter p(&image);
    prepare(p);
    const QPointF crank(48, 44);
    const double throwRadius = 4 + (a.stroke - 2.8) * 11, rod = 19 + (a.rod - 5.0) * 16, ch = 3 + a.ch * 5;
    const double angle = 35 * degrees;
    const QPointF crankPin = crank + QPointF(throwRadius * std::sin(angle), -throwRadius * std::cos(angle));
    const double reach = std::sqrt(rod * rod - std::pow(crankPin.x() - crank.x(), 2));
    const QPointF wristPin(crank.x(), crankPin.y() - reach);
    const double pistonTop = wristPin.y() - ch, pistonHalf = 15 + (a.bore - 4.0) * 30;

    // Cylinder walls and the path of the crank pin, which is the stroke.
    p.setPen(QPen(steelDark, 0.8, Qt::DashLine));
    p.drawLine(QPointF(crank.x() - pistonHalf - 1, pistonTop - 2), QPointF(crank.x() - pistonHalf - 1, crank.y() - 14));
    p.drawLine(QPointF(crank.x() + pistonHalf + 1, pistonTop - 2), QPointF(crank.x() + pistonHalf + 1, crank.y() - 14));
    p.setPen(QPen(dimension, 0.8, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(crank, throwRadius, throwRadius);

    // Counterweight opposite the pin, and the web from journal to pin.
    QPainterPath counterweight;
    counterweight.moveTo(crank);
    counterweight.arcTo(QRectF(crank - QPointF(14, 14), QSizeF(28, 28)), -90 - 35 - 65, 130);
    counterweight.closeSubpath();
    p.setPen(outline(1.0));
    p.setBrush(metal(counterweight.boundingRect(), steelDark));
    p.drawPath(counterweight);
    QPen web(ink, 10, Qt::SolidLine, Qt::RoundCap);
    p.setPen(web);
    p.drawLine(crank, crankPin);
    web.setColor(steel);
    web.setWidthF(8);
    p.setPen(web);
    p.drawLine(crank, crankPin);

    // Rod, tapering from big end to small end.
    const QPointF along = (wristPin - crankPin) / rod, across(-along.y(), along.x());
    p.setPen(outline(1.0));
    p.setBrush(steelLight);
    p.drawPolygon(QPolygonF{crankPin + across * 4.5, crankPin - across * 4.5, wristPin - across * 2.5, wristPin + across * 2.5});
    p.setBrush(steel);
    p.drawEllipse(crankPin, 5.5, 5.5);
    p.setBrush(steelLight);
    p.drawEllipse(crankPin, 2.5, 2.5);

    // Piston with its rings.
    const QRectF piston(crank.x() - pistonHalf, pistonTop, 2 * pistonHalf, wristPin.y() + 5 - pistonTop);
    p.setBrush(metal(piston, aluminium));
    p.drawRoundedRect(piston, 1.5, 1.5);
    p.setPen(QPen(steelDark, 0.9));
    for (double y = pistonTop + 2.5; y < pistonTop + 8; y += 2.2) p.drawLine(QPointF(piston.left() + 0.5, y), QPointF(piston.right() - 0.5, y));
    p.setPen(outline(0.9));
    p.setBrush(steel);
    p.drawEllipse(wristPin, 3, 3);
    p.setBrush(steelLight);
    p.drawEllipse(crank, 4, 4);
    partLabel(p, QString("%1 x %2").arg(a.bore, 0, 'f', 2).arg(a.stroke, 0, 'f', 2));
    return image;
}

// Camshaft rows: intake lift (thousandths of an inch) and duration at 0.050 in. (crank degrees).
struct Cam { int lift, duration; };
constexpr Cam cams[] = {{444, 214}, {480, 224}, {498, 220}, {512, 226}, {542, 224}, {530, 208},
                        {533, 216}, {513, 214}, {542, 224}, {480, 220}, {448, 204}, {509, 221}};

// The lobe's radius at an angle from its nose: base circle plus a smooth rise over the opening.
double lobeRadius(double angle, double base, double lift, double halfOpening) {
    if (std::abs(angle) >= halfOpening) return base;
    const double c = std::cos(std::numbers::pi / 2 * angle / halfOpening);
    return base + lift * c * c;
}

// An end view of one lobe, whose nose grows with the lift and widens with the duration, beside
// a length of the shaft with its lobes and journals.
QImage camPicture(const Cam& c) {
    QImage image = partCanvas();
    QPainter p(&image);
    prepare(p);
    const double base = 14, lift = 5 + (c.lift - 440) / 125.0 * 12, halfOpening = (c.duration - 150) / 1.2 * degrees;
    const QPointF centre(20, 37);
    QPolygonF lobe;
    for (int i = 0; i < 240; ++i) {
        const double a = (i / 240.0 * 360 - 180) * degrees;
        const double r = lobeRadius(a, base, lift, halfOpening);
        lobe << centre + QPointF(r * std::sin(a), -r * std::cos(a));
    }
    p.setPen(outline(1.0));
    p.setBrush(metal(lobe.boundingRect(), steel));
    p.drawPolygon(lobe);
    p.setBrush(steelDark);
    p.drawEllipse(centre, 5, 5);
    p.setPen(QPen(dimension, 0.8, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, base, base);

    // Side view: lobes shown at different turns of the shaft.
    const double axis = 37, x0 = 40, x1 = 93;
    const QRectF shaft(x0, axis - 4, x1 - x0, 8);
    p.setPen(outline(0.9));
    p.setBrush(metal(shaft, steel, Qt::Vertical));
    p.drawRect(shaft);
    const double turns[] = {1.0, 0.3, 0.75, 0.05, 0.55};
    double x = x0 + 5;
    for (int i = 0; i < 5; ++i, x += 10.5) {
        const bool journal = i == 0 || i == 4;
        const QRectF r = journal ? QRectF(x - 3, axis - 11, 6, 22)
                                 : QRectF(x - 3.2, axis - base - lift * turns[i], 6.4, base * 2 + lift * turns[i]);
        p.setBrush(metal(r, journal ? steelLight : steel));
        p.drawRoundedRect(r, 1.2, 1.2);
    }
    partLabel(p, QString(".%1 in / %2\u00B0").arg(c.lift).arg(c.duration));
    return image;
}

// Cylinder head rows: chamber (cc), intake and exhaust valve diameters (inches), and whether
// the head is cast iron (the stock one) rather than aluminium.
struct Head { int chamber; double intake, exhaust; bool iron = false; };
constexpr Head heads[] = {{64, 1.78, 1.45, true}, {60, 1.85, 1.46}, {60, 1.94, 1.54}, {60, 1.90, 1.60},
                          {60, 2.02, 1.60}, {60, 1.94, 1.60}, {68, 2.08, 1.60}, {61, 1.90, 1.60},
                          {61, 2.02, 1.60}, {60, 1.90, 1.60}, {61, 2.02, 1.60}, {60, 2.02, 1.60}};

void valve(QPainter& p, QPointF at, double radius) {
    p.setPen(outline(0.8));
    p.setBrush(steelDark);
    p.drawEllipse(at, radius + 1.2, radius + 1.2);
    p.setBrush(metal(QRectF(at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), steel));
    p.drawEllipse(at, radius, radius);
}

// The deck face of the head, two chambers of a bank, with valves sized by the row's figures.
QImage headPicture(const Head& h) {
    QImage image = partCanvas();
    QPainter p(&image);
    prepare(p);
    const QRectF face(4, 5, 88, 50);
    p.setPen(outline(1.1));
    p.setBrush(metal(face, h.iron ? castIron : aluminium, Qt::Vertical));
    p.drawRoundedRect(face, 4, 4);
    p.setPen(outline(0.7));
    p.setBrush(paper);
    for (double bx : {8.0, 48.0, 88.0})
        for (double by : {10.0, 50.0}) p.drawEllipse(QPointF(bx, by), 2, 2);
    const double intakeRadius = 3.5 + (h.intake - 1.7) * 10, exhaustRadius = 3 + (h.exhaust - 1.4) * 10;
    for (double cx : {27.0, 69.0}) {
        const QPointF c(cx, 31);
        p.setPen(QPen(steelDark, 0.7, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 19, 19);
        p.setPen(outline(0.9));
        p.setBrush(QColor(0x9A, 0xA2, 0xAC));
        p.drawEllipse(c, 17.5, 14 + (h.chamber - 60) * 0.3);
        valve(p, c + QPointF(-8, 1), intakeRadius);
        valve(p, c + QPointF(9, 1), exhaustRadius);
        p.setBrush(QColor(0xC8, 0xA0, 0x50));
        p.drawEllipse(c + QPointF(1, -10.5), 2.2, 2.2);
    }
    partLabel(p, QString("%1cc  %2/%3").arg(h.chamber).arg(h.intake, 0, 'f', 2).arg(h.exhaust, 0, 'f', 2));
    return image;
}

} // namespace

std::vector<QImage> rotatingPictures() { return drawRows(assemblies, rotatingPicture); }
std::vector<QImage> camPictures() { return drawRows(cams, camPicture); }
std::vector<QImage> headPictures() { return drawRows(heads, headPicture); }
