/*
 * Draws the exhaust parts (headers, H or X crossover pipes, and cat-backs), one picture per row of
 * each table. Each picture starts from partCanvas with a prepared painter. The crossover and
 * cat-back pictures end with partLabel, but the header pictures have no label. The public
 * functions at the end pass each table and its drawer to drawRows. Whatever is painted later
 * covers what came before, so the drawing order is what hides tube ends under flanges, cones,
 * catalysts and muffler bodies.
 */
#include "drawkit.h"
#include "partdrawings.h"

#include <QPainterPath>

using namespace drawkit;

namespace {

const QColor headerSteel{0xA8, 0xA4, 0x9C};
const QColor chrome{0xDE, 0xE3, 0xE8};
const QColor catShell{0xC4, 0xB8, 0x9E};

// The list must hold at least one point, because the first point is read before the loop runs.
QPainterPath line(std::initializer_list<QPointF> points) {
    QPainterPath path;
    auto at = points.begin();
    path.moveTo(*at);
    for (++at; at != points.end(); ++at) path.lineTo(*at);
    return path;
}

// The head's exhaust flange with its four ports, down the left edge.
constexpr double ports[] = {12, 24, 36, 48};

// The flange spans y 5–55, which covers every port. It is drawn last so it hides the tube starts
// at x = 10.
void headFlange(QPainter& p) {
    const QRectF flange(3, 5, 8, 50);
    p.setPen(outline(1.0));
    p.setBrush(metal(flange, steel));
    p.drawRoundedRect(flange, 1.5, 1.5);
}

// A collector cone gathering the tubes at `mouth` and leaving as one pipe to the right edge.
void collector(QPainter& p, QPointF mouth, double outletY) {
    // The outlet begins 8 px inside the mouth, and the cone drawn next covers the join.
    tube(p, line({mouth + QPointF(8, 0), QPointF(94, outletY)}), 8, headerSteel);
    // The cone is 14 px tall at its open left end and narrows to 8 px where the outlet leaves it.
    QPolygonF cone{mouth + QPointF(-4, -7), mouth + QPointF(10, -4), mouth + QPointF(10, 4), mouth + QPointF(-4, 7)};
    p.setPen(outline(1.0));
    p.setBrush(metal(cone.boundingRect(), headerSteel, Qt::Vertical));
    p.drawPolygon(cone);
}

// Header rows: the stock cast log, unequal-length shorties, equal-length shorties, long tubes.
QImage headerPicture(int row) {
    QImage image = partCanvas();
    QPainter p(&image);
    prepare(p);
    if (row == 0) {
        // The outlet is drawn before the log so the log's body covers the tube's start.
        tube(p, line({QPointF(17, 50), QPointF(22, 62), QPointF(94, 62)}), 8, headerSteel);
        const QRectF log(9, 7, 16, 48);
        p.setPen(outline(1.1));
        p.setBrush(metal(log, castIron));
        p.drawRoundedRect(log, 7, 7);
        for (double y : ports) {
            p.setPen(QPen(castIron.darker(140), 0.8));
            p.drawLine(QPointF(12, y), QPointF(22, y));
        }
    } else {
        // Unequal shorties run straight to a near collector; equal shorties loop out so the lower
        // ports' tubes match the upper ones; long tubes run far back before they meet.
        const QPointF mouth = row == 1 ? QPointF(40, 56) : row == 2 ? QPointF(50, 58) : QPointF(76, 52);
        // Each port gets its own tube from the flange to just short of the mouth.
        for (std::size_t i = 0; i < std::size(ports); ++i) {
            // `fan` is -3, -1, 1, 3 for ports 0–3, so the tube ends arrive stacked one above
            // another at the cone.
            const double y = ports[i], fan = i * 2.0 - 3;
            const QPointF end = mouth + QPointF(-4, fan);
            QPainterPath t;
            t.moveTo(10, y);
            if (row == 1)
                t.quadTo(QPointF(18, y), end);
            else if (row == 2)
                t.cubicTo(QPointF(22 + i * 10, y - 8), QPointF(40 + i * 8, end.y() - 10), end);
            else
                t.cubicTo(QPointF(46, y), QPointF(52, end.y()), end);
            tube(p, t, 5, headerSteel);
        }
        // Long tubes leave almost level with the mouth (y 54). The other rows drop to y 64.
        collector(p, mouth, row == 3 ? mouth.y() + 2 : 64);
    }
    headFlange(p);
    return image;
}

void catalyst(QPainter& p, QPointF centre) {
    // The shell is 22 by 15 and centred on the given point. Its ribs are drawn every 3.5 px,
    // starting 6 px in.
    const QRectF shell(centre.x() - 11, centre.y() - 7.5, 22, 15);
    p.setPen(outline(1.0));
    p.setBrush(metal(shell, catShell, Qt::Vertical));
    p.drawRoundedRect(shell, 6, 6);
    p.setPen(QPen(catShell.darker(130), 0.7));
    for (double x = shell.left() + 6; x < shell.right() - 4; x += 3.5) p.drawLine(QPointF(x, shell.top() + 2), QPointF(x, shell.bottom() - 2));
}

// H/X-pipe rows: the two banks' pipes from left to right, joined by an H balance tube or
// crossed in an X, with catalysts where the row has them.
struct Crossover { bool x, cats; };
// `x` picks crossed pipes over an H tube, and `cats` adds catalysts.
constexpr Crossover crossovers[] = {{false, true}, {false, false}, {true, false}, {true, true}};

QImage hpipePicture(const Crossover& c) {
    QImage image = partCanvas();
    QPainter p(&image);
    prepare(p);
    const double top = 18, bottom = 48, d = 8.5;
    // With catalysts the joint moves right to 62, clear of the shells, which span x 11–33.
    const double joint = c.cats ? 62 : 48;
    if (c.x) {
        // Each pipe runs straight to joint − 22, then takes two S-curves through the midpoint
        // height (33) at the joint, and ends on the other bank's level at the right edge.
        for (const auto& [from, to] : {std::pair{top, bottom}, std::pair{bottom, top}}) {
            QPainterPath path;
            path.moveTo(2, from);
            path.lineTo(joint - 22, from);
            path.cubicTo(joint - 8, from, joint - 8, (from + to) / 2, joint, (from + to) / 2);
            path.cubicTo(joint + 8, (from + to) / 2, joint + 8, to, joint + 22, to);
            path.lineTo(94, to);
            tube(p, path, d);
        }
    } else {
        // The balance tube is drawn first and is thinner, so the bank pipes painted after it cover
        // its ends.
        tube(p, line({QPointF(joint, top), QPointF(joint, bottom)}), d * 0.8);
        tube(p, line({QPointF(2, top), QPointF(94, top)}), d);
        tube(p, line({QPointF(2, bottom), QPointF(94, bottom)}), d);
    }
    // Drawing the catalysts after the pipes puts them on top.
    if (c.cats) {
        catalyst(p, QPointF(22, top));
        catalyst(p, QPointF(22, bottom));
    }
    partLabel(p, QString(c.x ? "X" : "H") + (c.cats ? " + cats" : ""));
    return image;
}

// Cat-back rows: pipe size and muffler kind.
enum class Muffler { StockOval, TurboOval, StraightThrough, Chambered };
struct CatBack { double pipe; Muffler muffler; };
constexpr CatBack catbacks[] = {{2.25, Muffler::StockOval}, {2.5, Muffler::TurboOval}, {2.5, Muffler::StraightThrough}, {2.5, Muffler::Chambered}};

QImage catbackPicture(const CatBack& c) {
    QImage image = partCanvas();
    QPainter p(&image);
    prepare(p);
    // The drawn width grows 10 px per inch over 2 in. For example, 2.25 gives 7.0 and 2.5 gives
    // 9.5.
    const double d = (c.pipe - 2.0) * 10 + 4.5;
    const bool straight = c.muffler == Muffler::StraightThrough;
    // A straight-through stays level at 30. The others enter at 24 and leave at 38.
    const double inY = straight ? 30 : 24, outY = straight ? 30 : 38;
    QRectF body;
    switch (c.muffler) {
    case Muffler::StockOval: body = QRectF(24, 13, 46, 34); break;
    case Muffler::TurboOval: body = QRectF(26, 15, 42, 30); break;
    case Muffler::StraightThrough: body = QRectF(20, 21, 56, 18); break;
    case Muffler::Chambered: body = QRectF(28, 16, 38, 28); break;
    }
    // Both tubes stop at the body's centre, and the body painted after them covers their inner
    // ends.
    tube(p, line({QPointF(2, inY), QPointF(body.center().x(), inY)}), d);
    tube(p, line({QPointF(body.center().x(), outY), QPointF(80, outY)}), d);
    // The tip is 3 px taller than the pipe and overlaps the outlet tube, which ends at x 80.
    const QRectF tip(78, outY - d / 2 - 1.5, 15, d + 3);
    p.setPen(outline(1.0));
    p.setBrush(metal(tip, chrome, Qt::Vertical));
    p.drawRoundedRect(tip, 1.5, 1.5);

    p.setPen(outline(1.1));
    p.setBrush(metal(body, c.muffler == Muffler::StockOval ? steelDark : steel, Qt::Vertical));
    // Height / 2.2 nearly rounds the ends into an oval (34 / 2.2 ≈ 15.5 for the stock body). The
    // chambered body keeps square-ish corners.
    const double rounding = c.muffler == Muffler::Chambered ? 3 : body.height() / 2.2;
    p.drawRoundedRect(body, rounding, rounding);
    p.setPen(QPen(ink.lighter(160), 0.8, Qt::DotLine));
    switch (c.muffler) {
    case Muffler::StockOval:
    case Muffler::TurboOval: // inner tubes, in at one side and out at the other
        p.drawLine(QPointF(body.left() + 4, inY), QPointF(body.right() - 6, inY));
        p.drawLine(QPointF(body.left() + 6, outY), QPointF(body.right() - 4, outY));
        break;
    case Muffler::StraightThrough: // one perforated core through the packing
        // The core is shown by its two walls, drawn at the pipe's edges.
        p.drawLine(QPointF(body.left() + 3, outY - d / 2), QPointF(body.right() - 3, outY - d / 2));
        p.drawLine(QPointF(body.left() + 3, outY + d / 2), QPointF(body.right() - 3, outY + d / 2));
        break;
    case Muffler::Chambered: // angled baffles
        p.setPen(QPen(ink.lighter(160), 1.0));
        // Two chevrons at 11 and 23 px in, each pointing right to the centre line.
        for (double x : {body.left() + 11, body.left() + 23}) {
            p.drawLine(QPointF(x, body.top() + 3), QPointF(x + 6, body.center().y()));
            p.drawLine(QPointF(x + 6, body.center().y()), QPointF(x, body.bottom() - 3));
        }
        break;
    }
    // The default number format gives labels such as "2.25 in" and "2.5 in".
    partLabel(p, QString("%1 in").arg(c.pipe));
    return image;
}

// headerPicture takes a plain row index, so the table is just the indices 0–3.
constexpr int headerRows[] = {0, 1, 2, 3};

} // namespace

std::vector<QImage> headerPictures() { return drawRows(headerRows, headerPicture); }
std::vector<QImage> hpipePictures() { return drawRows(crossovers, hpipePicture); }
std::vector<QImage> catbackPictures() { return drawRows(catbacks, catbackPicture); }
