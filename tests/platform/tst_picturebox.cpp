/*
 * Tests PictureBox drawing into its backing image. Scale maps user coordinates onto the box's
 * pixels, Line and Circle draw in those units, and Cls or a new background colour clears the
 * drawing. The image must keep the drawing through show, repaint and resize, and it must match
 * what the screen shows. Pixel checks use inkAt for exact hits and inkNear where rounding can move
 * an arc by one pixel.
 */
#include "platform/picturebox.h"

#include <QLineF>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// Ink and background colours differ, so any ink pixel can only come from drawing.
const QColor ink(255, 0, 0);
const QColor paper(192, 192, 192);

// Whether the colour lies on the pixel or one of its neighbours (arcs are rounded to pixels).
bool inkNear(const QImage& image, QPoint at) {
    // Checks the 3×3 block around `at`, and image.valid skips neighbours that fall off the image.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.valid(p) && image.pixelColor(p) == ink) return true;
        }
    return false;
}

bool inkAt(const QImage& image, QPoint at) { return image.pixelColor(at) == ink; }

// A point at `fraction` of the radius from the centre, at an angle counter-clockwise from 3 o'clock.
QPoint polar(QPoint centre, double radius, double angle) {
    // The y offset is negated because image rows grow downward. With centre (100, 100), radius 50
    // and angle pi/2, the point is (100, 50).
    return centre + QPoint(qRound(radius * std::cos(angle)), -qRound(radius * std::sin(angle)));
}

}  // namespace

class PictureBoxTest : public QObject {
    Q_OBJECT
private slots:
    // A 101 x 61 box: user corners land on pixels 0 and 100 across, 0 and 60 down.
    void userScaleMapsLinesToPixels_data() {
        // For `graph`, 6000 units span 100 pixels, or 60 units a pixel, with y 600 at the top and
        // 0 at the bottom. So x 2000 lands at (2000 − 1000) / 60 ≈ 16.7, which is pixel 17, and x
        // 4000 lands at 50. For twips, 1500 / 100 gives 15 units a pixel, so y 450 is row 30 and x
        // 750 is column 50. The zero-size scale is ignored, and the line still runs from corner to
        // corner.
        QTest::addColumn<QList<double>>("scale");
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<QList<QPoint>>("drawn");
        QTest::addColumn<QList<QPoint>>("blank");
        const QList<double> graph{1000, 600, 7000, 0};
        QTest::newRow("y upward: top edge") << graph << QLineF(1000, 600, 7000, 600)
                                            << QList<QPoint>{{0, 0}, {50, 0}, {100, 0}} << QList<QPoint>{{50, 1}};
        QTest::newRow("y upward: bottom edge") << graph << QLineF(1000, 0, 7000, 0)
                                               << QList<QPoint>{{0, 60}, {100, 60}} << QList<QPoint>{{0, 59}};
        QTest::newRow("middle to right edge") << graph << QLineF(4000, 300, 7000, 300)
                                              << QList<QPoint>{{50, 30}, {100, 30}}
                                              << QList<QPoint>{{49, 30}, {50, 29}, {50, 31}};
        QTest::newRow("vertical at 2000 rpm") << graph << QLineF(2000, 0, 2000, 600)
                                              << QList<QPoint>{{17, 0}, {17, 60}} << QList<QPoint>{{16, 30}, {18, 30}};
        QTest::newRow("x backwards") << QList<double>{10, 0, 0, 6} << QLineF(10, 0, 10, 6)
                                     << QList<QPoint>{{0, 0}, {0, 60}} << QList<QPoint>{{1, 30}, {100, 30}};
        QTest::newRow("twips, y downward") << QList<double>{0, 0, 1500, 900} << QLineF(0, 450, 750, 450)
                                           << QList<QPoint>{{0, 30}, {50, 30}} << QList<QPoint>{{51, 30}, {0, 29}};
        QTest::newRow("degenerate scale ignored") << QList<double>{5, 5, 5, 5} << QLineF(0, 0, 1, 1)
                                                  << QList<QPoint>{{0, 0}, {50, 30}, {100, 60}}
                                                  << QList<QPoint>{{100, 0}};
    }
    void userScaleMapsLinesToPixels() {
        QFETCH(QList<double>, scale);
        QFETCH(QLineF, line);
        QFETCH(QList<QPoint>, drawn);
        QFETCH(QList<QPoint>, blank);
        PictureBox box(nullptr);
        box.resize(101, 61);
        box.setBackColor(paper);
        box.Scale(scale[0], scale[1], scale[2], scale[3]);
        box.Line(line.x1(), line.y1(), line.x2(), line.y2(), ink);
        // The failure message names the pixel that broke.
        for (QPoint p : drawn) QVERIFY2(inkAt(box.image(), p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        for (QPoint p : blank) QVERIFY2(!inkAt(box.image(), p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    }

    // The line is drawn before the box is shown and must survive show and repaint. After a resize
    // to 201×121, the old drawing stays at the same pixels and the new area is background. Cls
    // clears the drawing, and so does setBackColor.
    void drawingSurvivesRepaintAndResize() {
        PictureBox box(nullptr);
        box.setGeometry(0, 0, 101, 61);
        box.setBackColor(paper);
        box.Scale(0, 0, 100, 60);
        box.Line(10, 10, 90, 10, ink);  // drawn before the box is ever shown
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.repaint();
        QVERIFY(inkAt(box.image(), {50, 10}));
        QCOMPARE(box.grab().toImage().pixelColor(50, 10), ink);  // what the screen shows

        box.resize(201, 121);
        QCOMPARE(box.image().size(), QSize(201, 121));
        QVERIFY(inkAt(box.image(), {50, 10}));
        QCOMPARE(box.image().pixelColor(150, 100), paper);
        QCOMPARE(box.grab().toImage().pixelColor(50, 10), ink);

        box.Cls();
        QCOMPARE(box.image().pixelColor(50, 10), paper);
        box.Line(0, 30, 100, 30, ink);
        box.setBackColor(Qt::white);  // a new background clears the drawing too
        QCOMPARE(box.image().pixelColor(100, 60), QColor(Qt::white));
    }

    // Angles run counter-clockwise from 3 o'clock on the screen; the radius is in x units.
    void circlesAndArcsCoverTheirPixels() {
        // On 201 pixels, Scale(0, 200, 400, 0) gives 2 x-units a pixel, with y 200 at the top.
        // User centre (200, 100) lands at pixel (100, 100), and a radius of 100 units is 50
        // pixels. Positive angles from 0 to pi/2 draw only the quarter arc, with no radii.
        PictureBox box(nullptr);
        box.resize(201, 201);
        box.setBackColor(paper);
        box.Scale(0, 200, 400, 0);  // x: 2 units a pixel, y upward
        const QPoint centre(100, 100);
        const double r = 50;  // pixels: 100 x units
        const double pi = std::numbers::pi;

        box.Circle(200, 100, 100, ink, 0, pi / 2);
        QVERIFY(inkNear(box.image(), polar(centre, r, pi / 4)));
        QVERIFY(inkNear(box.image(), polar(centre, r, 0.05)));
        QVERIFY(!inkNear(box.image(), polar(centre, r, 3 * pi / 4)));
        QVERIFY(!inkNear(box.image(), polar(centre, r, -pi / 4)));
        QVERIFY(!inkNear(box.image(), polar(centre, r / 2, 0)));  // no joining lines

        // The toolkit's intake arc: from 4.0 on through 3 o'clock to 1.94, both ends joined.
        box.Cls();
        // Negative angles draw the arc counter-clockwise from 4.0 through 0 to 1.94 radians, plus
        // radii at both ends. So 5.5 and 1.8 are inked, pi is not, and the half-radius points on
        // 4.0 and 1.94 are inked but not the one on 0.
        box.Circle(200, 100, 100, ink, -4.0, -1.94);
        QVERIFY(inkNear(box.image(), polar(centre, r, 0)));
        QVERIFY(inkNear(box.image(), polar(centre, r, 5.5)));
        QVERIFY(inkNear(box.image(), polar(centre, r, 1.8)));
        QVERIFY(!inkNear(box.image(), polar(centre, r, pi)));
        QVERIFY(inkNear(box.image(), polar(centre, r / 2, 4.0)));
        QVERIFY(inkNear(box.image(), polar(centre, r / 2, 1.94)));
        QVERIFY(!inkNear(box.image(), polar(centre, r / 2, 0)));

        box.Cls();
        // With no angles, the whole circle is drawn: all four compass points are inked, while the
        // centre and a point 5 pixels outside the circle stay clear.
        box.Circle(200, 100, 100, ink);
        for (double angle : {0.0, pi / 2, pi, 3 * pi / 2}) QVERIFY(inkNear(box.image(), polar(centre, r, angle)));
        QVERIFY(!inkNear(box.image(), centre));
        QVERIFY(!inkNear(box.image(), polar(centre, r + 5, 0)));
    }

    // Infinite or NaN coordinates draw nothing. A huge but finite line must still draw exactly row
    // 25 across and leave row 24 blank.
    void numbersWithoutValueDrawNothing() {
        PictureBox box(nullptr);
        box.resize(51, 51);
        box.setBackColor(paper);
        box.Scale(0, 0, 50, 50);
        box.Line(0, 25, qInf(), 25, ink);
        box.Line(0, 25, 50, qQNaN(), ink);
        box.Circle(25, 25, qInf(), ink);
        box.Line(-1e300, 25, 1e300, 25, ink);  // far out of range, still one line across
        QVERIFY(inkAt(box.image(), {25, 25}));
        QVERIFY(!inkAt(box.image(), {25, 24}));
    }
};

QTEST_MAIN(PictureBoxTest)
#include "tst_picturebox.moc"
