/*
 * Checks the machine shop's row helpers directly, with no windows. columnFigure and singleFigure
 * fit a number into a fixed field. customHead and headBoxes build a fixed-column cylinder-head row
 * from box texts and split one back into them. customCamRow, liftInThousandths and camBoxes do the
 * same for the cam row. Every expected value is a literal row, so the tests pin each column
 * position exactly. The stock rows below serve as the build's row from before in most cases.
 */
#include "common/core/columnform.h"
#include "machineshop/core/customcam.h"
#include "machineshop/core/customhead.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
// Stock head row: chamber, intake valve and exhaust valve, then a flow coefficient at the end that
// customHead either keeps or replaces.
const std::string stockHead = "  64.0 cc        1.78         1.45             .555";
// Stock cam row: intake/exhaust durations, lifts and centre lines, then one centre-line figure and
// the lifter code "HR".
const std::string stockCam = " 214/204   444/444   116/116   116    HR";
// Stands for a box the user has emptied; the head cases expect an empty row whenever one of the
// three boxes holds this.
const char* const noText = "";
}  // namespace

class CustomRowsTest : public QObject {
    Q_OBJECT
private slots:
    // Values beyond the width are held at the widest text that fits. For example, 1050 in three
    // columns becomes "999", and -500 becomes "-99", a minus followed by two nines. Halves round
    // to even: 112.5 gives 112 and 113.5 gives 114. A NaN shows as zero, and infinity is held like
    // any large number.
    void figuresAreBroughtIntoTheirColumns_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("columns");
        QTest::newRow("short whole number") << 5.0 << 3 << 0 << "  5";
        QTest::newRow("half to even, down") << 112.5 << 3 << 0 << "112";
        QTest::newRow("half to even, up") << 113.5 << 3 << 0 << "114";
        QTest::newRow("fraction") << 111.4 << 3 << 0 << "111";
        QTest::newRow("four digits held") << 1050.0 << 3 << 0 << "999";
        QTest::newRow("negative held") << -500.0 << 3 << 0 << "-99";
        QTest::newRow("small negative rounds to zero") << -0.4 << 3 << 0 << "  0";
        QTest::newRow("infinite held") << std::numeric_limits<double>::infinity() << 3 << 0 << "999";
        QTest::newRow("not a number") << std::nan("") << 3 << 0 << "  0";
        QTest::newRow("chamber") << 64.0 << 5 << 1 << " 64.0";
        QTest::newRow("chamber held") << 1234.56 << 5 << 1 << "999.9";
        QTest::newRow("negative chamber") << -3.0 << 5 << 1 << " -3.0";
        QTest::newRow("valve padded") << 2.1 << 4 << 2 << "2.10";
        QTest::newRow("valve rounded") << 1.7777 << 4 << 2 << "1.78";
        QTest::newRow("valve held") << 12.0 << 4 << 2 << "9.99";
        QTest::newRow("negative valve held") << -1.0 << 4 << 2 << "0.00";
    }
    // Each row is fed straight to columnFigure and must match its expected text character for
    // character, blanks included.
    void figuresAreBroughtIntoTheirColumns() {
        QFETCH(double, value);
        QFETCH(int, width);
        QFETCH(int, decimals);
        QFETCH(QString, columns);
        QCOMPARE(QString::fromStdString(columnFigure(value, width, decimals)), columns);
    }

    // Doubles beyond the float range, infinities included, are expected to come back as the
    // largest finite float with their sign. In-range values are simply narrowed.
    void singleFiguresStayFinite() {
        constexpr float largest = std::numeric_limits<float>::max();
        QCOMPARE(singleFigure(1e39), largest);
        QCOMPARE(singleFigure(-std::numeric_limits<double>::infinity()), -largest);
        QCOMPARE(singleFigure(1.6), 1.6f);
    }

    // Each row gives the build's head row, the three box texts (chamber, intake, exhaust), the row
    // customHead must produce and the flow coefficient it must report.
    void headRow_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("chamber");
        QTest::addColumn<QString>("intake");
        QTest::addColumn<QString>("exhaust");
        QTest::addColumn<QString>("row");
        QTest::addColumn<double>("flow");
        const QString stock = QString::fromStdString(stockHead);
        // Boxes that still show the row's own figures give back the row unchanged.
        QTest::newRow("stock as the opener shows it")
            << stock << " 64.0 cc" << "1.78" << "1.45" << stock << 0.555;
        // A bare "58" is laid out as "58.0 cc" in the chamber columns; the valves and the .555
        // flow from the row before stay.
        QTest::newRow("chamber 58 over the stock row")
            << stock << "58" << "1.78" << "1.45"
            << "  58.0 cc        1.78         1.45             .555" << 0.555;
        QTest::newRow("short valve fills its columns")
            << stock << " 64.0 cc" << "2.1" << "1.6"
            << "  64.0 cc        2.10         1.60             .555" << 0.555;
        // With no row before, or a row too short to reach the flow column, the flow coefficient
        // comes out as .520.
        QTest::newRow("no head, all three typed")
            << "" << "60" << "2.02" << "1.60"
            << "  60.0 cc        2.02         1.60             .520" << 0.52;
        QTest::newRow("row too short for the valves is completed")
            << "  64.0 cc" << "64" << "1.94" << "1.54"
            << "  64.0 cc        1.94         1.54             .520" << 0.52;
        // This row is 44 characters long, with .555 ten columns after the exhaust valve; the
        // expected result keeps that shorter tail and its .555.
        QTest::newRow("shorter row with room for the valves keeps its own flow")
            << stock.left(34) + "      .555" << "64" << "2.02" << "1.60"
            << "  64.0 cc        2.02         1.60      .555" << 0.555;
        // Emptying any box empties the whole row, while the flow coefficient still comes from the
        // row before, or .52 when there is none.
        QTest::newRow("one box emptied: no head, flow of the row before")
            << stock << " 64.0 cc" << "1.78" << noText << "" << 0.555;
        QTest::newRow("chamber emptied on a build without head")
            << "" << noText << "2.02" << "1.60" << "" << 0.52;
    }
    void headRow() {
        QFETCH(QString, start);
        QFETCH(QString, chamber);
        QFETCH(QString, intake);
        QFETCH(QString, exhaust);
        QFETCH(QString, row);
        QFETCH(double, flow);
        CustomHead head = customHead(start.toStdString(),
                                     {chamber.toStdString(), intake.toStdString(), exhaust.toStdString()});
        QCOMPARE(QString::fromStdString(head.row), row);
        QCOMPARE(head.flowCoefficient, flow);
    }

    // headBoxes is the reverse of customHead. The chamber text keeps its leading blank and its
    // "cc". An empty row gives no boxes, and so does the row defaultHeadRow returns.
    void headBoxesShowTheRowsFigures() {
        auto boxes = headBoxes(stockHead);
        QVERIFY(boxes);
        QCOMPARE(boxes->chamber, " 64.0 cc");
        QCOMPARE(boxes->intakeValve, "1.78");
        QCOMPARE(boxes->exhaustValve, "1.45");
        QVERIFY(!headBoxes(""));
        QVERIFY(!headBoxes(defaultHeadRow()));
    }

    // Each row gives the six box texts (durations, lifts, centre lines, intake before exhaust in
    // each pair), the build's cam row and the expected row.
    void camRow_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("buildCam");
        QTest::addColumn<QString>("row");
        const QString stock = QString::fromStdString(stockCam);
        QTest::newRow("stock as the opener shows it")
            << QStringList{"214", "204", "444", "444", "116", "116"} << stock << stock;
        // The fourth figure is the mean of the two centre lines, rounded half to even. Here 111
        // and 114 average 112.5, which shows as 112; in the next case, 113 and 114 average 113.5,
        // which shows as 114.
        QTest::newRow("centre lines 111 and 114")
            << QStringList{"214", "204", "444", "444", "111", "114"} << stock
            << " 214/204   444/444   111/114   112    HR";
        QTest::newRow("centre lines 113 and 114")
            << QStringList{"214", "204", "444", "444", "113", "114"} << stock
            << " 214/204   444/444   113/114   114    HR";
        // Two-digit centre lines are right-aligned in three columns, so the row keeps its width;
        // (95 + 101) / 2 = 98.
        QTest::newRow("centre lines 95 and 101")
            << QStringList{"214", "204", "444", "444", "95", "101"} << stock
            << " 214/204   444/444    95/101    98    HR";
        QTest::newRow("centre lines 98 and 108 stay in their columns")
            << QStringList{"214", "204", "444", "444", "98", "108"} << stock
            << " 214/204   444/444    98/108   103    HR";
        QTest::newRow("one-character entries")
            << QStringList{"1", "2", "3", "4", "5", "6"} << stock
            << "   1/  2     3/  4     5/  6     6    HR";
        // Box texts go through the same column rules as columnFigure: 111.5 gives 112, 1050 is
        // held at 999, -500 at -99, and "abc" counts as 0. The mean of the centre lines therefore
        // comes to 56.
        QTest::newRow("fractions and figures beyond the columns")
            << QStringList{"111.5", "1050", "444.4", "-500", "112.5", "abc"} << stock
            << " 112/999   444/-99   112/  0    56    HR";
        // The lifter code is copied from the build's cam row, so a build without a cam row leaves
        // the last columns blank.
        QTest::newRow("no cam before: no lifter code")
            << QStringList{"224", "224", "480", "480", "112", "112"} << ""
            << " 224/224   480/480   112/112   112    ";
        // The one-letter code "H" ends in the same last column as "HR" does, one place further
        // right than it stood in the build's row.
        QTest::newRow("one-letter lifter code")
            << QStringList{"224", "224", "480", "480", "112", "112"}
            << " 268/268   465/465   110/110   110    H"
            << " 224/224   480/480   112/112   112     H";
    }
    void camRow() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, buildCam);
        QFETCH(QString, row);
        // The six texts are passed on in the order camRow_data lists them.
        CamBoxes cam{boxes[0].toStdString(), boxes[1].toStdString(), boxes[2].toStdString(),
                     boxes[3].toStdString(), boxes[4].toStdString(), boxes[5].toStdString()};
        QCOMPARE(QString::fromStdString(customCamRow(cam, buildCam.toStdString())), row);
    }

    // Texts starting with a point or "0." count as inches: they are multiplied by 1000 and get a
    // leading blank, so ".480" gives " 480" and "0.5125" gives " 512.5". Whole numbers such as
    // "480" and "1" pass through untouched.
    void liftsTypedInInchesBecomeThousandths() {
        QCOMPARE(liftInThousandths(".480"), " 480");
        QCOMPARE(liftInThousandths("0.5125"), " 512.5");
        QCOMPARE(liftInThousandths("480"), "480");
        QCOMPARE(liftInThousandths("1"), "1");
    }

    // camBoxes splits a cam row into six box texts. It gives nothing for an empty row, for a row
    // of blanks, or for a row whose intake duration is 0.
    void camBoxesShowTheRowsFigures_data() {
        QTest::addColumn<QString>("cam");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("stock") << QString::fromStdString(stockCam)
                               << QStringList{"214", "204", "444", "444", "116", "116"};
        QTest::newRow("Holley Systemax") << " 221/223   509/509   102/112   107    HR"
                                         << QStringList{"221", "223", "509", "509", "102", "112"};
        QTest::newRow("centre line below 100") << " 214/204   444/444    98/108   103    HR"
                                               << QStringList{"214", "204", "444", "444", "98", "108"};
        QTest::newRow("no cam") << "" << QStringList{};
        QTest::newRow("blank row") << QString(40, ' ') << QStringList{};
        QTest::newRow("no intake duration") << "   0/204   444/444   116/116   116    HR"
                                            << QStringList{};
    }
    void camBoxesShowTheRowsFigures() {
        QFETCH(QString, cam);
        QFETCH(QStringList, boxes);
        auto shown = camBoxes(cam.toStdString());
        // The case expects boxes exactly when its list is non-empty; the texts are then compared
        // in member order.
        QCOMPARE(shown.has_value(), !boxes.isEmpty());
        if (!shown) return;
        QStringList texts;
        for (const std::string* text : {&shown->intakeDuration, &shown->exhaustDuration,
                                        &shown->intakeLift, &shown->exhaustLift,
                                        &shown->intakeCentreLine, &shown->exhaustCentreLine})
            texts << QString::fromStdString(*text);
        QCOMPARE(texts, boxes);
    }
};

// No application object is needed, since nothing here shows a window.
QTEST_APPLESS_MAIN(CustomRowsTest)
#include "tst_customrows.moc"
