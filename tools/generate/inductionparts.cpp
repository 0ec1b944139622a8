#include "drawkit.h"
#include "partdrawings.h"

#include <QPainterPath>
#include <algorithm>

using namespace drawkit;

namespace {

// Intake manifold rows: the runner figure and the heat figure of the manifold spec row. Long
// runners stand the plenum high; the heat figure sizes the plenum.
struct Manifold { double runner; int heat; };
constexpr Manifold manifolds[] = {{4.77, 940}, {4.00, 875}, {3.70, 820}, {2.20, 1180}, {4.00, 870},
                                  {3.60, 850}, {2.17, 1176}, {4.03, 875}, {3.64, 860}, {2.00, 1150}};

// Side view along one bank: the base on the head, four runners and the plenum with its inlet.
QImage intakePicture(const Manifold& m) {
    QImage image = partCanvas();
    QPainter p(&image);
    prepare(p);
    const double baseTop = 58, runner = 12 + (m.runner - 2.0) * 11, plenumHeight = 10 + (m.heat - 800) / 400.0 * 12;
    const double plenumBottom = baseTop - runner;
    for (double x : {25.0, 39.0, 53.0, 67.0}) {
        QPainterPath r;
        r.moveTo(x, baseTop + 1);
        r.lineTo(x + 4, plenumBottom + 2);
        tube(p, r, 9, aluminium);
    }
    const QRectF base(14, baseTop, 68, 8);
    p.setPen(outline(1.0));
    p.setBrush(metal(base, aluminium, Qt::Vertical));
    p.drawRoundedRect(base, 1.5, 1.5);
    const QRectF plenum(18, plenumBottom - plenumHeight, 66, plenumHeight);
    p.setBrush(metal(plenum, aluminium, Qt::Vertical));
    p.drawRoundedRect(plenum, 4, 4);
    const double inlet = std::min(plenumHeight - 2, 12.0);
    const QRectF mouth(8, plenum.center().y() - inlet / 2, 11, inlet);
    p.setBrush(metal(mouth, steel, Qt::Vertical));
    p.drawRoundedRect(mouth, 1.5, 1.5);
    return image;
}

// Mass-air sensor rows and throttle-body rows: bore in millimetres.
constexpr int masBores[] = {58, 70, 73, 75};
constexpr int tbBores[] = {60, 65, 70, 75};

// The meter's tube from the side, its diameter following the bore, with the sensor on top.
QImage masPicture(int bore) {
    QImage image = partCanvas();
    QPainter p(&image);
    prepare(p);
    const double d = 20 + (bore - 55) * 1.2, axis = 36;
    const QRectF pipe(14, axis - d / 2, 68, d);
    p.setPen(outline(1.0));
    p.setBrush(metal(pipe, aluminium, Qt::Vertical));
    p.drawRect(pipe);
    for (double x : {6.0, 82.0}) {
        const QRectF coupler(x, axis - d / 2 - 2, 8, d + 4);
        p.setBrush(metal(coupler, QColor(0x55, 0x5A, 0x62), Qt::Vertical));
        p.drawRoundedRect(coupler, 2, 2);
    }
    // The inlet screen seen through the tube wall.
    p.setPen(QPen(steelDark, 0.6));
    for (double y = axis - d / 2 + 3; y < axis + d / 2 - 1; y += 3) p.drawLine(QPointF(17, y), QPointF(21, y));
    const QRectF sensor(38, axis - d / 2 - 9, 22, 10);
    p.setPen(outline(1.0));
    p.setBrush(QColor(0x3A, 0x3F, 0x47));
    p.drawRoundedRect(sensor, 2, 2);
    p.setBrush(QColor(0x6A, 0x70, 0x7A));
    p.drawRect(QRectF(sensor.right() - 1, sensor.top() + 2, 6, 6));
    partLabel(p, QString("%1mm").arg(bore));
    return image;
}

// The throttle body from the front: its bore, the part-open plate on its shaft and the lever.
QImage tbPicture(int bore) {
    QImage image = partCanvas();
    QPainter p(&image);
    prepare(p);
    const double d = 18 + (bore - 55) * 1.3;
    const QPointF c(44, 31);
    const double side = d + 10;
    const QRectF body(c.x() - side / 2, c.y() - side / 2, side, side);
    p.setPen(outline(1.1));
    p.setBrush(metal(body, aluminium));
    p.drawRoundedRect(body, 4, 4);
    p.setBrush(paper);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) p.drawEllipse(c + QPointF(sx, sy) * (side / 2 - 3), 1.5, 1.5);
    p.setBrush(QColor(0x4A, 0x50, 0x58));
    p.drawEllipse(c, d / 2, d / 2);
    p.setBrush(metal(QRectF(c.x() - d / 2, c.y() - d / 6, d, d / 3), steel));
    p.drawEllipse(c, d / 2 - 1.5, d / 6);
    p.setPen(QPen(ink, 1.4));
    p.drawLine(c - QPointF(side / 2 + 3, 0), c + QPointF(side / 2 + 3, 0));
    // Throttle lever on the shaft's end.
    const QPointF lever = c + QPointF(side / 2 + 3, 0);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lever, lever + QPointF(8, -10));
    p.setPen(QPen(steelDark, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lever, lever + QPointF(8, -10));
    p.setPen(outline(0.8));
    p.setBrush(steelLight);
    p.drawEllipse(lever, 2.5, 2.5);
    partLabel(p, QString("%1mm").arg(bore));
    return image;
}

} // namespace

std::vector<QImage> intakePictures() { return drawRows(manifolds, intakePicture); }
std::vector<QImage> masPictures() { return drawRows(masBores, masPicture); }
std::vector<QImage> tbPictures() { return drawRows(tbBores, tbPicture); }
