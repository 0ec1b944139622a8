// What the Pistons frame offers against what the makers list, for the twelve engine types at
// every band edge: an offered maker always lists pistons, "OEM" is withdrawn exactly where it
// lists none, and the default maker's list is never empty. The converse is not asked: some
// makers with rows are not offered.
#include <QTest>

#include <cmath>

#include "classic/core/pistonavailability.h"
#include "classic/pistons/core/pistoncatalogue.h"

namespace {

// The engine types spelled as they are matched. The defaults rows show that a spelling with a
// different case or an extra blank is treated as an unknown type.
const char* const engineTypes[] = {
    "SB Chevy - small journal", "SB Chevy - big journal", "BB Chevy - cast iron", "BB Chevy - Aluminum",
    "Ford 289-302", "Ford 351W", "Ford 351-400", "Ford FE block", "Ford 429-460",
    "Mopar A block", "Mopar B block", "Mopar RB Block",
};
// Bores where some maker's arm begins or ends. Each is tried at itself and just below, with 0 and
// 5 as outer points.
const float thresholds[] = {3.875f, 4.0f, 4.04f, 4.125f, 4.13f, 4.23f, 4.25f, 4.32f, 4.36f, 4.44f, 4.5f};

}  // namespace

class PistonAvailabilityTest : public QObject {
    Q_OBJECT
private slots:
    void offeredMakersList_data()
    {
        QTest::addColumn<QString>("enginetype");
        QTest::addColumn<float>("bore");
        for (const char* type : engineTypes) {
            QTest::addRow("%s at 0", type) << type << 0.f;
            QTest::addRow("%s at 5", type) << type << 5.f;
            for (float t : thresholds) {
                QTest::addRow("%s at %.3f", type, t) << type << t;
                // std::nextafter(t, 0.f) is the largest float under t, so this row sits on the
                // lower side of the edge with no gap in between.
                QTest::addRow("%s below %.3f", type, t) << type << std::nextafter(t, 0.f);
            }
        }
    }
    void offeredMakersList()
    {
        QFETCH(QString, enginetype);
        QFETCH(float, bore);
        const std::string type = enginetype.toStdString();
        const PistonOffer offer = pistonOffer(type, bore);
        for (PistonMaker maker : offer.aftermarket)
            QVERIFY2(!pistonRows(maker, type, bore).empty(), pistonRowFile(maker).data());
        // Checked in both directions: OEM must be enabled if and only if it has rows for this type
        // and bore.
        QCOMPARE(offer.oemEnabled, !pistonRows(PistonMaker::OEM, type, bore).empty());
        QVERIFY(!pistonRows(offer.defaultMaker, type, bore).empty());
    }

    void defaultsAndOtherTypes_data()
    {
        QTest::addColumn<QString>("enginetype");
        QTest::addColumn<float>("bore");
        QTest::addColumn<bool>("oemEnabled");
        QTest::addColumn<int>("defaultMaker");
        QTest::addColumn<int>("aftermarket");
        // At 4.440, OEM lists nothing for aluminum, so OEM is withdrawn and JE becomes the default
        // with 2 aftermarket makers. One float lower, OEM is back as the default with 13
        // aftermarket makers.
        QTest::newRow("aluminum at 4.440") << "BB Chevy - Aluminum" << 4.44f << false << int(PistonMaker::JE) << 2;
        QTest::newRow("aluminum below 4.440") << "BB Chevy - Aluminum" << std::nextafter(4.44f, 0.f) << true
                                              << int(PistonMaker::OEM) << 13;
        QTest::newRow("cast iron at 4.500") << "BB Chevy - cast iron" << 4.5f << false << int(PistonMaker::JE) << 10;
        QTest::newRow("FE at 4.230") << "Ford FE block" << 4.23f << false << int(PistonMaker::TRW) << 5;
        // 4.229 falls within OEM's FE arm 12, so OEM stays enabled and is the default. At 4.230 it
        // lists nothing and TRW takes over.
        QTest::newRow("FE at 4.229") << "Ford FE block" << 4.229f << true << int(PistonMaker::OEM) << 5;
        QTest::newRow("small journal below 3.875") << "SB Chevy - small journal" << 3.8f << true << int(PistonMaker::OEM) << 0;
        // For a spelling outside the twelve, the offer keeps OEM enabled and as default even
        // though OEM lists no rows for it. This is why offeredMakersList runs only on the twelve.
        QTest::newRow("wrong case") << "ford 289-302" << 4.0f << true << int(PistonMaker::OEM) << 0;
        QTest::newRow("empty") << "" << 0.f << true << int(PistonMaker::OEM) << 0;
    }
    void defaultsAndOtherTypes()
    {
        QFETCH(QString, enginetype);
        QFETCH(float, bore);
        QFETCH(bool, oemEnabled);
        QFETCH(int, defaultMaker);
        QFETCH(int, aftermarket);
        const PistonOffer offer = pistonOffer(enginetype.toStdString(), bore);
        QCOMPARE(offer.oemEnabled, oemEnabled);
        QCOMPARE(int(offer.defaultMaker), defaultMaker);
        QCOMPARE(int(offer.aftermarket.size()), aftermarket);
    }
};

QTEST_APPLESS_MAIN(PistonAvailabilityTest)
#include "tst_pistonavailability.moc"
