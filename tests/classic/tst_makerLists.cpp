// The makers a catalogue frame offers against what their options list: an offered maker lists
// rows and the frame never opens on an empty list; where a maker's rows exist for no engine a
// frame withholds it. The pistons' offer is a table of its own that holds back some makers with
// rows, so there only the stock option follows its list.
#include "classic/cams/core/camcatalogue.h"
#include "classic/core/enginetypes.h"
#include "classic/core/makeravailability.h"
#include "classic/pistons/core/pistoncatalogue.h"
#include "common/core/catalogue.h"

#include <QTest>

#include <cmath>
#include <map>
#include <set>

namespace {

// The piston band bounds each engine type's offer changes at.
const std::map<std::string_view, std::vector<float>> pistonBounds{
    {"SB Chevy - small journal", {3.875f, 4.0f}}, {"SB Chevy - big journal", {3.875f, 4.0f}},
    {"BB Chevy - cast iron", {4.125f, 4.25f, 4.44f, 4.5f}}, {"BB Chevy - Aluminum", {4.125f, 4.25f, 4.44f, 4.5f}},
    {"Ford FE block", {4.13f, 4.23f}}, {"Mopar A block", {4.0f, 4.04f}},
    {"Mopar B block", {4.25f, 4.32f}}, {"Mopar RB Block", {4.25f, 4.32f}},
};

// The bores an engine type meets: those of its bore/stroke rows, and each band bound with the
// bore just under it.
std::set<float> boresOf(const EngineType& type) {
    std::set<float> bores;
    for (std::string_view row : type.rows) bores.insert(rowBore(std::string(row)));
    if (auto bounds = pistonBounds.find(type.name); bounds != pistonBounds.end())
        for (float bound : bounds->second) bores.insert({bound, std::nextafter(bound, 0.0f)});
    return bores;
}

template <class Maker>
QString label(Maker maker, std::string_view type) {
    return QString("maker %1, %2").arg(int(maker)).arg(QString::fromUtf8(type.data(), type.size()));
}

}  // namespace

class MakerListsTest : public QObject {
    Q_OBJECT
private slots:
    void camsFollowTheirLists() {
        for (const EngineType& type : engineTypes())
            for (CamMaker maker : camMakers) {
                if (!findCatalogue("cams", camCatalogueName(maker))) continue;  // rows still to come
                QVERIFY2(camMakersOffered(type.name).contains(maker) == !camRows(maker, type.name).empty(),
                         qPrintable(label(maker, type.name)));
            }
    }

    void rodsHeadsManifoldsFollowTheirLists() {
        for (const EngineType& type : engineTypes()) {
            for (int m = 0; m <= int(RodMaker::Probe); ++m)
                QVERIFY2(rodMakersOffered(type.name).contains(RodMaker(m)) == !rodRows(RodMaker(m), type.name).empty(),
                         qPrintable(label(m, type.name)));
            for (float bore : boresOf(type))
                for (int m = 0; m <= int(HeadMaker::World); ++m)
                    QVERIFY2(headMakersOffered(type.name).contains(HeadMaker(m)) ==
                                 !headRows(HeadMaker(m), type.name, bore).empty(),
                             qPrintable(label(m, type.name)));
            for (std::int16_t barrels : {0, 4})
                for (int m = 0; m <= int(ManifoldMaker::Weiand); ++m)
                    QVERIFY2(manifoldMakersOffered(type.name).contains(ManifoldMaker(m)) ==
                                 !manifoldRows(ManifoldMaker(m), type.name, barrels).empty(),
                             qPrintable(label(m, type.name)));
        }
    }

    void offeredPistonsListRows() {
        for (const EngineType& type : engineTypes())
            for (float bore : boresOf(type)) {
                const PistonOffer offer = pistonMakersOffered(type.name, bore);
                const QString where = label(int(offer.defaultMaker), type.name) + QString(" bore %1").arg(bore, 0, 'f', 6);
                QVERIFY2(!pistonRows(offer.defaultMaker, type.name, bore).empty(), qPrintable(where));
                QCOMPARE(offer.makers.contains(PistonMaker::OEM), !pistonRows(PistonMaker::OEM, type.name, bore).empty());
                for (PistonMaker maker : allPistonMakers) {
                    if (!offer.makers.contains(maker) || !findCatalogue("pistons", pistonRowFile(maker))) continue;
                    QVERIFY2(!pistonRows(maker, type.name, bore).empty(),
                             qPrintable(label(int(maker), type.name) + QString(" bore %1").arg(bore, 0, 'f', 6)));
                }
            }
    }
};

QTEST_MAIN(MakerListsTest)
#include "tst_makerLists.moc"
