// The makers the Camshafts, Rods, Heads and Manifolds frames offer against what their options
// list: a maker is offered exactly where it lists rows, so the frame never opens on an empty
// list and never greys a maker with parts for the engine.
#include "classic/cams/core/camcatalogue.h"
#include "classic/core/enginetypes.h"
#include "classic/core/makeravailability.h"

#include <QTest>

#include <cmath>
#include <set>

namespace {

// The bores an engine type meets through its bore/stroke rows, and those about the one bound
// the stock heads go by.
std::set<float> boresOf(const EngineType& type) {
    std::set<float> bores{4.13f, std::nextafter(4.13f, 0.0f)};
    for (std::string_view row : type.rows) bores.insert(rowBore(std::string(row)));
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
};

QTEST_APPLESS_MAIN(MakerListsTest)
#include "tst_makerLists.moc"
