// Which makers each catalogue frame offers, by engine type and, for the pistons, by bore band.
#include "classic/core/makeravailability.h"
#include "classic/core/pistonavailability.h"

#include <QTest>

#include <cmath>

namespace {

// The frames' maker captions in the order of their maker enumerations.
const QStringList camCaptions{"OEM",       "Cam Motion", "Cam Techniques", "Competition Cams", "Crane",
                              "Crower",    "Edelbrock",  "Isky",           "Lunati",           "Schneider",
                              "Super Stock Industries", "TRW", "Ultradyne", "Wolverine"};
// The double space in the rod caption is kept as written, since the lists are compared as exact
// text.
const QStringList rodCaptions{"OEM",    "Childs  Albert", "Callies",  "Carrillo", "Crower", "Ferrea",
                              "Lunati", "Manley",         "Merchart", "Oliver",   "Probe"};
const QStringList headCaptions{"OEM", "Air Flow Res", "Brodix", "Edelbrock", "Trick Flow Spl .", "World"};
const QStringList manifoldCaptions{"OEM", "Edelbrock", "Holley", "Offenhauser", "Weiand"};
const QStringList pistonCaptions{"OEM",    "Arias",  "Childs and Albert", "Diamond",   "JE Pistons",
                                 "Lunati", "Manley", "Ross",              "Silv-O-Lite", "Speed-Pro",
                                 "TRW",    "Wiseco", "Probe",             "BRC",       "SRP"};

// Casts each caption index to the maker enumeration and keeps the captions whose maker the set
// contains; only makers below the caption count are ever asked about. Sorting makes the comparison
// independent of the enumeration's order.
template <class Maker>
QStringList offered(MakerSet<Maker> set, const QStringList& captions) {
    QStringList names;
    for (int n = 0; n < captions.size(); ++n)
        if (set.contains(Maker(n))) names << captions[n];
    names.sort();
    return names;
}

// Works on its own copy, so the caption lists above keep their enumeration order.
QStringList sortedList(QStringList names) {
    names.sort();
    return names;
}

// Returns the sorted names of all that are not in left; a name in left that all lacks changes
// nothing.
QStringList except(const QStringList& all, const QStringList& left) {
    QStringList names;
    for (const QString& name : all)
        if (!left.contains(name)) names << name;
    return sortedList(names);
}

const QStringList allPistons = except(pistonCaptions, {"OEM"});
// Unknown or empty engine types get only the OEM maker in every frame.
const QStringList oemOnly{"OEM"};

}  // namespace

class MakerAvailabilityTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives an engine type and the sorted caption lists the cam, rod, head and manifold
    // frames must offer for it.
    void camsRodsHeadsManifolds_data() {
        QTest::addColumn<QString>("enginetype");
        QTest::addColumn<QStringList>("cams");
        QTest::addColumn<QStringList>("rods");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<QStringList>("manifolds");

        // Most types offer every cam maker except Super Stock Industries.
        const QStringList camsNoSSI = except(camCaptions, {"Super Stock Industries"});
        const QStringList allRods = sortedList(rodCaptions), allHeads = sortedList(headCaptions);
        const QStringList allManifolds = sortedList(manifoldCaptions);
        const QStringList worldHeads = sortedList({"OEM", "World"});
        const QStringList fordManifolds = sortedList({"OEM", "Edelbrock", "Offenhauser", "Weiand"});

        // The small-journal block loses only Callies and Lunati rods; its heads and manifolds are
        // the full lists.
        QTest::newRow("SB small journal") << "SB Chevy - small journal" << sortedList(camCaptions)
                                          << except(rodCaptions, {"Callies", "Lunati"}) << allHeads << allManifolds;
        QTest::newRow("SB big journal") << "SB Chevy - big journal" << sortedList(camCaptions) << allRods << allHeads
                                        << allManifolds;
        // The big blocks offer only OEM and World heads.
        QTest::newRow("BB cast iron") << "BB Chevy - cast iron" << camsNoSSI << allRods << worldHeads << allManifolds;
        QTest::newRow("BB Aluminum") << "BB Chevy - Aluminum" << camsNoSSI << allRods << worldHeads << allManifolds;
        QTest::newRow("Ford 289-302") << "Ford 289-302" << camsNoSSI
                                      << sortedList({"OEM", "Carrillo", "Childs  Albert", "Crower", "Manley", "Merchart",
                                                 "Oliver", "Probe"})
                                      << worldHeads << allManifolds;
        // The 351W also drops Ultradyne cams and offers three manifold makers.
        QTest::newRow("Ford 351W") << "Ford 351W" << except(camCaptions, {"Super Stock Industries", "Ultradyne"})
                                   << sortedList({"OEM", "Crower", "Merchart", "Probe"}) << worldHeads
                                   << sortedList({"OEM", "Edelbrock", "Offenhauser"});
        QTest::newRow("Ford 351-400") << "Ford 351-400" << camsNoSSI << sortedList({"OEM", "Carrillo", "Merchart"})
                                      << oemOnly << fordManifolds;
        // The FE block drops Cam Motion, not Ultradyne, and offers only OEM rods and heads.
        QTest::newRow("Ford FE") << "Ford FE block" << except(camCaptions, {"Super Stock Industries", "Cam Motion"})
                                 << oemOnly << oemOnly << fordManifolds;
        QTest::newRow("Ford 429-460") << "Ford 429-460" << camsNoSSI << sortedList({"OEM", "Crower", "Merchart"})
                                      << oemOnly << fordManifolds;
        QTest::newRow("Mopar A") << "Mopar A block" << camsNoSSI
                                 << sortedList({"OEM", "Childs  Albert", "Crower", "Merchart"}) << oemOnly << allManifolds;
        QTest::newRow("Mopar B") << "Mopar B block" << camsNoSSI << sortedList({"OEM", "Childs  Albert", "Merchart"})
                                 << oemOnly << allManifolds;
        // The capital B in "RB Block" is the form the lookup knows; the next row's lower-case b
        // leaves every frame with only OEM, so the type match is case-sensitive.
        QTest::newRow("Mopar RB") << "Mopar RB Block" << camsNoSSI
                                  << sortedList({"OEM", "Childs  Albert", "Crower", "Manley", "Merchart", "Oliver"})
                                  << oemOnly << allManifolds;
        QTest::newRow("wrong case") << "Mopar RB block" << oemOnly << oemOnly << oemOnly << oemOnly;
        QTest::newRow("no engine type") << "" << oemOnly << oemOnly << oemOnly << oemOnly;
    }

    void camsRodsHeadsManifolds() {
        QFETCH(QString, enginetype);
        QFETCH(QStringList, cams);
        QFETCH(QStringList, rods);
        QFETCH(QStringList, heads);
        QFETCH(QStringList, manifolds);
        const std::string type = enginetype.toStdString();
        // Each frame's set goes through offered with its own captions, so the enumeration orders
        // must match those lists.
        QCOMPARE(offered(camMakersOffered(type), camCaptions), cams);
        QCOMPARE(offered(rodMakersOffered(type), rodCaptions), rods);
        QCOMPARE(offered(headMakersOffered(type), headCaptions), heads);
        QCOMPARE(offered(manifoldMakersOffered(type), manifoldCaptions), manifolds);
    }

    // Each row gives an engine type, a bore, the sorted makers offered and the maker the frame
    // opens on.
    void pistons_data() {
        QTest::addColumn<QString>("enginetype");
        QTest::addColumn<float>("bore");
        QTest::addColumn<QStringList>("makers");
        QTest::addColumn<QString>("opensOn");

        // Each band at its lower bound, and the band below it just under that bound.
        const auto band = [](const char* type, float from, const QStringList& below, const QStringList& above,
                             const char* opensBelow = "OEM", const char* opensAbove = "OEM") {
            // nextafter towards 0 gives the largest float below from, so each pair shows from
            // belongs to the upper band and anything under it to the lower.
            const float under = std::nextafter(from, 0.0f);
            QTest::addRow("%s %.4f", type, double(under)) << type << under << sortedList(below) << opensBelow;
            QTest::addRow("%s %.4f", type, double(from)) << type << from << sortedList(above) << opensAbove;
        };
        const QStringList speedProTRW{"OEM", "Speed-Pro", "TRW"};
        const QStringList everyPiston = sortedList(pistonCaptions);
        const QStringList bbChevyTop{"Arias", "BRC", "Diamond", "JE Pistons", "Manley", "Probe",
                                     "Ross", "Speed-Pro", "SRP", "Wiseco"};
        // The two small blocks differ only below 3.875: the small journal offers OEM alone, the
        // big journal five makers. From 3.875 both offer OEM, Speed-Pro and TRW, and from 4.0
        // every maker.
        for (const char* sb : {"SB Chevy - small journal", "SB Chevy - big journal"}) {
            const QStringList smallest = QString(sb).contains("small")
                                             ? oemOnly
                                             : QStringList{"OEM", "Childs and Albert", "Silv-O-Lite", "Speed-Pro", "TRW"};
            band(sb, 3.875f, smallest, speedProTRW);
            band(sb, 4.0f, speedProTRW, everyPiston);
        }
        for (const char* bb : {"BB Chevy - cast iron", "BB Chevy - Aluminum"}) {
            // The big blocks share four bounds; from 4.44 OEM is no longer offered, so the frame
            // opens on JE Pistons instead.
            band(bb, 4.125f, {"OEM", "Silv-O-Lite", "Speed-Pro"}, {"OEM", "Childs and Albert", "Silv-O-Lite", "Speed-Pro"});
            band(bb, 4.25f, {"OEM", "Childs and Albert", "Silv-O-Lite", "Speed-Pro"}, except(pistonCaptions, {"Lunati"}));
            band(bb, 4.44f, except(pistonCaptions, {"Lunati"}), {"JE Pistons", "Wiseco"}, "OEM", "JE Pistons");
            band(bb, 4.5f, {"JE Pistons", "Wiseco"}, bbChevyTop, "JE Pistons", "JE Pistons");
        }
        const QStringList fordFEsmall{"OEM", "Ross", "Silv-O-Lite", "Speed-Pro", "TRW"};
        // QStringList(fordFEsmall) copies the list before Wiseco is appended, leaving fordFEsmall
        // unchanged. From 4.23 OEM drops out and the frame opens on TRW.
        band("Ford FE block", 4.13f, fordFEsmall, QStringList(fordFEsmall) << "Wiseco");
        band("Ford FE block", 4.23f, QStringList(fordFEsmall) << "Wiseco", {"Arias", "JE Pistons", "Ross", "TRW", "Wiseco"},
             "OEM", "TRW");
        const QStringList moparAmiddle{"OEM", "Arias", "Childs and Albert", "Diamond", "Ross",
                                       "Silv-O-Lite", "Speed-Pro", "SRP", "TRW", "Wiseco"};
        // The Mopar A block changes at bores of 4.0 and 4.04, keeping OEM in every band.
        band("Mopar A block", 4.0f, speedProTRW, moparAmiddle);
        band("Mopar A block", 4.04f, moparAmiddle, {"OEM", "Diamond", "Ross", "Speed-Pro", "SRP", "TRW"});
        const QStringList moparBmiddle{"OEM", "Childs and Albert", "Silv-O-Lite", "Speed-Pro", "TRW"};
        // The B and RB blocks share the bounds 4.25 and 4.32; below 4.25 only OEM is offered.
        for (const char* b : {"Mopar B block", "Mopar RB Block"}) {
            band(b, 4.25f, oemOnly, moparBmiddle);
            band(b, 4.32f, moparBmiddle, {"OEM", "Arias", "Ross", "Silv-O-Lite", "TRW", "Wiseco"});
        }
        // The types of one band at every bore.
        for (float bore : {3.5f, 4.0f, 4.36f}) {
            QTest::addRow("Ford 289-302 %.2f", double(bore)) << "Ford 289-302" << bore
                                                             << except(pistonCaptions, {"Lunati"}) << "OEM";
            QTest::addRow("Ford 351W %.2f", double(bore)) << "Ford 351W" << bore
                                                          << except(pistonCaptions, {"Arias", "Lunati", "Manley"}) << "OEM";
            QTest::addRow("Ford 351-400 %.2f", double(bore))
                << "Ford 351-400" << bore
                << sortedList({"OEM", "Arias", "BRC", "Childs and Albert", "Probe", "Ross", "Silv-O-Lite", "Speed-Pro",
                           "TRW", "Wiseco"})
                << "OEM";
            QTest::addRow("Ford 429-460 %.2f", double(bore))
                << "Ford 429-460" << bore
                << sortedList({"OEM", "Arias", "BRC", "Childs and Albert", "JE Pistons", "Silv-O-Lite", "Speed-Pro", "SRP",
                           "TRW", "Wiseco"})
                << "OEM";
        }
        // Lower-case "aluminum" is not a known type, so only OEM is offered.
        QTest::newRow("wrong case") << "BB Chevy - aluminum" << 4.5f << oemOnly << "OEM";
        QTest::newRow("no engine type") << "" << 4.5f << oemOnly << "OEM";
        // A bore far under the lowest bound still falls in the small journal's lowest band.
        QTest::newRow("SB Chevy far under") << "SB Chevy - small journal" << 0.5f << oemOnly << "OEM";
    }

    void pistons() {
        QFETCH(QString, enginetype);
        QFETCH(float, bore);
        QFETCH(QStringList, makers);
        QFETCH(QString, opensOn);
        // OEM enters the list only through oemEnabled; the aftermarket makers are named by their
        // index into pistonCaptions.
        const PistonOffer offer = pistonOffer(enginetype.toStdString(), bore);
        QStringList names;
        if (offer.oemEnabled) names << "OEM";
        for (PistonMaker maker : offer.aftermarket) names << pistonCaptions[int(maker)];
        QCOMPARE(sortedList(names), makers);
        // defaultMaker is a maker enumeration value, looked up in the same captions; where OEM is
        // not offered it names an aftermarket maker.
        QCOMPARE(pistonCaptions[int(offer.defaultMaker)], opensOn);
    }
};

// QTEST_APPLESS_MAIN runs without a QApplication, since these checks create no widgets.
QTEST_APPLESS_MAIN(MakerAvailabilityTest)
#include "tst_makerAvailability.moc"
