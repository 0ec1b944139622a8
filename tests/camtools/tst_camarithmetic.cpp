// The cam toolkit's arithmetic on its ten box texts, and the cam spec row it reads and writes.
#include "camtools/core/camrow.h"

#include <QTest>

namespace {

// Short for QString::fromStdString, so that rows compare as Qt lists and print on failure.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// A fixed-column cam row: intake/exhaust duration, a pair these tests never change, intake/exhaust
// centreline, lobe separation and a trailing field.
const std::string stockCam = " 214/204   444/444   116/116   116    HR";

ToolkitBoxes stockBoxes() {
    ToolkitBoxes boxes;
    loadCam(stockCam, boxes);
    return boxes;
}

}  // namespace

class CamArithmeticTest : public QObject {
    Q_OBJECT
private slots:
    // Durations and centrelines come over as they appear in the row, without the leading blank;
    // the rest is worked out and shown with a blank before non-negative figures. Separation is
    // (116 + 116) / 2 = 116 and advance is (116 - 116) / 2 = 0. Intake opens at 214 / 2 - 116 = -9
    // and closes at 116 + 107 - 180 = 43. Exhaust opens at 116 + 102 - 180 = 38 and closes at 102
    // - 116 = -14.
    void stockCamFillsTheTenBoxes() {
        const ToolkitBoxes b = stockBoxes();
        QCOMPARE(b.IntDur, "214");
        QCOMPARE(b.ExhDur, "204");
        QCOMPARE(b.IntCL, "116");
        QCOMPARE(b.ExhCL, "116");
        QCOMPARE(b.LobeSep, " 116");
        QCOMPARE(b.Advance, " 0");
        QCOMPARE(b.IntOpen, "-9");
        QCOMPARE(b.IntClose, " 43");
        QCOMPARE(b.ExhOpen, " 38");
        QCOMPARE(b.ExhClose, "-14");
    }

    void emptyCamEmptiesEveryBox() {
        ToolkitBoxes b = stockBoxes();
        loadCam("", b);
        for (const auto* text : {&b.IntDur, &b.ExhDur, &b.IntCL, &b.ExhCL, &b.LobeSep, &b.Advance,
                                 &b.IntOpen, &b.IntClose, &b.ExhOpen, &b.ExhClose})
            QVERIFY(text->empty());
    }

    void shortCamFillsWhatItHolds() {
        ToolkitBoxes b;
        loadCam(" 214/204   444/444   11", b);
        QCOMPARE(b.IntDur, "214");
        QCOMPARE(b.IntCL, "11");
        QCOMPARE(b.ExhCL, "");
        // With the exhaust centreline missing, the separation is worked out from 11 and 0: (11 +
        // 0) / 2 = 5.5.
        QCOMPARE(b.LobeSep, " 5.5");
        QCOMPARE(b.IntOpen, "");  // an empty centreline empties the events
    }

    // Intake opens and closes, exhaust opens and closes give durations, centrelines,
    // separation and advance; the events stay as typed.
    void eventsGiveDurationsAndCentrelines_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("stock cam") << QStringList{"-9", "43", "38", "-14"}
                                   << QStringList{" 214", " 204", " 116", " 116", " 116", " 0"};
        // Worked through: intake duration is -2.5 + 37.5 + 180 = 215 and its centreline 107.5 +
        // 2.5 = 110; exhaust duration is 40 + 0.25 + 180 = 220.25 and its centreline 110.125 -
        // 0.25 = 109.875; advance (109.875 - 110) / 2 shows as "-.0625", without a leading 0.
        QTest::newRow("fractions kept")
            << QStringList{"-2.5", "37.5", "40", "0.25"}
            << QStringList{" 215", " 220.25", " 110", " 109.875", " 109.9375", "-.0625"};
    }
    void eventsGiveDurationsAndCentrelines() {
        QFETCH(QStringList, events);
        ToolkitBoxes b;
        b.IntOpen = events[0].toStdString();
        b.IntClose = events[1].toStdString();
        b.ExhOpen = events[2].toStdString();
        b.ExhClose = events[3].toStdString();
        CalcDur(b);
        const QStringList figures{qs(b.IntDur), qs(b.ExhDur), qs(b.IntCL),
                                  qs(b.ExhCL),  qs(b.LobeSep), qs(b.Advance)};
        QTEST(figures, "figures");
        QCOMPARE(QStringList({qs(b.IntOpen), qs(b.IntClose), qs(b.ExhOpen), qs(b.ExhClose)}), events);
    }

    void durationNeedsAllFourEvents() {
        ToolkitBoxes b = stockBoxes();
        b.ExhClose.clear();
        b.IntOpen = "0";
        // With one event empty nothing is recomputed; otherwise the new IntOpen of 0 would give an
        // intake duration of 0 + 43 + 180 = 223.
        CalcDur(b);
        QCOMPARE(b.IntDur, "214");
        QCOMPARE(b.IntCL, "116");
    }

    void oddDurationGivesHalfDegrees() {
        ToolkitBoxes b = stockBoxes();
        // 215 / 2 = 107.5, so intake opens at 107.5 - 110 = -2.5 and closes at 110 + 107.5 - 180 =
        // 37.5.
        b.IntDur = "215";
        b.IntCL = "110";
        CalcEvents(b);
        QCOMPARE(b.IntOpen, "-2.5");
        QCOMPARE(b.IntClose, " 37.5");
    }

    void anEmptyInputEmptiesTheEvents_data() {
        QTest::addColumn<int>("emptied");
        QTest::newRow("intake duration") << 0;
        QTest::newRow("exhaust duration") << 1;
        QTest::newRow("intake centreline") << 2;
        QTest::newRow("exhaust centreline") << 3;
    }
    void anEmptyInputEmptiesTheEvents() {
        QFETCH(int, emptied);
        ToolkitBoxes b = stockBoxes();
        std::string* inputs[] = {&b.IntDur, &b.ExhDur, &b.IntCL, &b.ExhCL};
        // Emptying any one of the four inputs clears all four events.
        inputs[emptied]->clear();
        CalcEvents(b);
        QVERIFY(b.IntOpen.empty() && b.IntClose.empty() && b.ExhOpen.empty() && b.ExhClose.empty());
    }

    void blanksCountAsFilledAndReadZero() {
        ToolkitBoxes b = stockBoxes();
        // Blanks are not empty: they read 0, so intake opens at 107 - 0 = 107 and closes at 0 +
        // 107 - 180 = -73, and separation and advance both come to (116 ± 0) / 2 = 58.
        b.IntCL = "  ";
        CalcEvents(b);
        QCOMPARE(b.IntOpen, " 107");
        QCOMPARE(b.IntClose, "-73");
        CalcLSAdv(b);
        QCOMPARE(b.LobeSep, " 58");
        QCOMPARE(b.Advance, " 58");
    }

    void separationAndAdvanceGiveCentrelines_data() {
        QTest::addColumn<QString>("separation");
        QTest::addColumn<QString>("advance");
        QTest::addColumn<QString>("intakeCL");
        QTest::addColumn<QString>("exhaustCL");
        // The intake centreline is separation minus advance and the exhaust centreline is
        // separation plus advance: 116 - 2 = 114 and 116 + 2 = 118. An empty box leaves the loaded
        // centrelines as they were, without the leading blank.
        QTest::newRow("advanced 2") << "116" << "2" << " 114" << " 118";
        QTest::newRow("retarded 4") << "110" << "-4" << " 114" << " 106";
        QTest::newRow("half degrees") << "112.5" << "1" << " 111.5" << " 113.5";
        QTest::newRow("no separation") << "" << "2" << "116" << "116";
        QTest::newRow("no advance") << "110" << "" << "116" << "116";
    }
    void separationAndAdvanceGiveCentrelines() {
        QFETCH(QString, separation);
        QFETCH(QString, advance);
        ToolkitBoxes b = stockBoxes();
        b.LobeSep = separation.toStdString();
        b.Advance = advance.toStdString();
        CalcCL(b);
        QTEST(QString::fromStdString(b.IntCL), "intakeCL");
        QTEST(QString::fromStdString(b.ExhCL), "exhaustCL");
    }

    void centrelinesGiveSeparationAndAdvance() {
        ToolkitBoxes b = stockBoxes();
        b.IntCL = "107";
        b.ExhCL = "118";
        CalcLSAdv(b);
        // (107 + 118) / 2 = 112.5 and (118 - 107) / 2 = 5.5; after that, an empty exhaust
        // centreline stops CalcLSAdv, so the separation stays as it was.
        QCOMPARE(b.LobeSep, " 112.5");
        QCOMPARE(b.Advance, " 5.5");
        b.ExhCL.clear();
        b.IntCL = "100";
        CalcLSAdv(b);
        QCOMPARE(b.LobeSep, " 112.5");
    }

    void advanceIsHeldWithinEightDegrees_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Beyond ±8 the text becomes a bare "8" or "-8"; values within the limit keep their text
        // as typed, blanks and trailing zeros included.
        QTest::newRow("10") << "10" << "8";
        QTest::newRow("-12") << "-12" << "-8";
        QTest::newRow("8.0 stays as typed") << "8.0" << "8.0";
        QTest::newRow("-8 stays") << "-8" << "-8";
        QTest::newRow("8.5") << " 8.5" << "8";
        QTest::newRow("within") << " 2" << " 2";
        QTest::newRow("empty stays empty") << "" << "";
    }
    void advanceIsHeldWithinEightDegrees() {
        QFETCH(QString, typed);
        std::string advance = typed.toStdString();
        limitAdvance(advance);
        QTEST(QString::fromStdString(advance), "kept");
    }

    // The durations, centrelines and separation written over their columns.
    void useThisCam_data() {
        QTest::addColumn<QString>("cam");
        QTest::addColumn<QString>("intDur");
        QTest::addColumn<QString>("exhDur");
        QTest::addColumn<QString>("intCL");
        QTest::addColumn<QString>("exhCL");
        QTest::addColumn<QString>("written");  // empty: no cam, the camshaft error
        const QString stock = QString::fromStdString(stockCam);
        // The separation is the rounded mean of the centrelines, here (114 + 118) / 2 = 116; each
        // figure is right-aligned in a three-character field.
        QTest::newRow("advance 2")
            << stock << "214" << "204" << " 114" << " 118" << " 214/204   444/444   114/118   116    HR";
        QTest::newRow("separation 112.5 goes to 112")
            << stock << "214" << "204" << "107" << "118" << " 214/204   444/444   107/118   112    HR";
        // Halves go to the even neighbour: 112.5 becomes 112 and 113.5 becomes 114, just as 215.5
        // becomes 216 and 204.5 becomes 204 below.
        QTest::newRow("separation 113.5 goes to 114")
            << stock << "214" << "204" << "108" << "119" << " 214/204   444/444   108/119   114    HR";
        QTest::newRow("two digits right-aligned")
            << stock << "214" << "204" << "99" << "101" << " 214/204   444/444    99/101   100    HR";
        QTest::newRow("halves rounded to even")
            << stock << " 215.5" << "204.5" << "111.5" << "116" << " 216/204   444/444   112/116   114    HR";
        QTest::newRow("single digit and negative")
            << stock << "214" << "204" << "5" << "-5" << " 214/204   444/444     5/ -5     0    HR";
        // When the row ends inside the separation column, the durations and centrelines are
        // written but the short separation stays as it was.
        QTest::newRow("row ending inside the separation")
            << " 214/204   444/444   116/116   11" << "220" << "210" << "110" << "114"
            << " 220/210   444/444   110/114   11";
        // There is no answer when the row is empty, when it ends before the separation column, or
        // when a rounded figure needs more than three characters: 1000, 999.5 rounded to 1000,
        // -99.5 rounded to -100, or a figure too large for a double.
        QTest::newRow("empty cam") << "" << "214" << "204" << "116" << "116" << "";
        QTest::newRow("row ending before the separation")
            << " 214/204   444/444   116/116  " << "214" << "204" << "116" << "116" << "";
        QTest::newRow("a thousand degrees")
            << stock << "1000" << "204" << "116" << "116" << "";
        QTest::newRow("999.4 still fits")
            << stock << "999.4" << "204" << "116" << "116" << " 999/204   444/444   116/116   116    HR";
        QTest::newRow("999.5 rounds to a thousand") << stock << "999.5" << "204" << "116" << "116" << "";
        QTest::newRow("-99.5 rounds to -100") << stock << "214" << "204" << "-99.5" << "116" << "";
        QTest::newRow("beyond any double") << stock << "214" << "204" << "1E999" << "116" << "";
    }
    void useThisCam() {
        QFETCH(QString, cam);
        ToolkitBoxes b;
        QFETCH(QString, intDur);
        QFETCH(QString, exhDur);
        QFETCH(QString, intCL);
        QFETCH(QString, exhCL);
        b.IntDur = intDur.toStdString();
        b.ExhDur = exhDur.toStdString();
        b.IntCL = intCL.toStdString();
        b.ExhCL = exhCL.toStdString();
        b.LobeSep = "999";  // never read
        // An absent result is compared as an empty string, which the error rows expect.
        const auto written = camWithBoxes(cam.toStdString(), b);
        QTEST(QString::fromStdString(written.value_or("")), "written");
    }

    void useThisCamNeedsDurationsAndCentrelines() {
        ToolkitBoxes b = stockBoxes();
        // Separation and advance may be empty; an empty exhaust centreline on its own makes the
        // check fail.
        QVERIFY(durationsAndCentrelinesFilled(b));
        b.LobeSep.clear();
        b.Advance.clear();
        QVERIFY(durationsAndCentrelinesFilled(b));
        b.ExhCL.clear();
        QVERIFY(!durationsAndCentrelinesFilled(b));
    }
};

QTEST_APPLESS_MAIN(CamArithmeticTest)
#include "tst_camarithmetic.moc"
