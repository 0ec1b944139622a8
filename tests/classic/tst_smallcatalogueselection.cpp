// Which rows each maker lists for an engine type (with the bore or the carburettor's barrels
// where they matter).
#include "classic/core/carburettorcatalogue.h"
#include "classic/core/enginetypes.h"
#include "classic/core/headcatalogue.h"
#include "classic/core/manifoldcatalogue.h"
#include "classic/core/rodcatalogue.h"
#include "common/core/catalogue.h"
#include "platform/qtext.h"

#include <QTest>

#include <set>

namespace {

// Accepts any range of rows convertible to string_view, since the catalogue functions are used
// here without naming their return types.
QStringList texts(auto rows)
{
    QStringList list;
    for (std::string_view row : rows)
        list << qs(std::string(row));
    return list;
}

// What a maker option of the catalogue lists, with the build's bore and barrels.
QStringList listed(const QString& catalogue, int maker, const std::string& type, float bore, int barrels)
{
    // Maker numbers arrive as plain ints and are cast back to each catalogue's maker enum.
    if (catalogue == "carburettors")
        return texts(carburettorRows(CarbMaker(maker)));
    if (catalogue == "heads")
        return texts(headRows(HeadMaker(maker), type, bore));
    // Manifolds take the barrels but no bore, and heads take the bore but no barrels.
    if (catalogue == "manifolds")
        return texts(manifoldRows(ManifoldMaker(maker), type, std::int16_t(barrels)));
    // Any catalogue name that is not one of the three above falls through to rods.
    return texts(rodRows(RodMaker(maker), type));
}

}  // namespace

class ArmSelectionTest : public QObject {
    Q_OBJECT
private slots:
    void selection_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("maker");
        QTest::addColumn<QString>("enginetype");
        QTest::addColumn<float>("bore");
        QTest::addColumn<int>("barrels");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");

        // Heads do not read the barrels, so the helper always passes 0.
        const auto head = [](const char* name, HeadMaker maker, const char* type, float bore, int count, const char* first) {
            QTest::newRow(name) << "heads" << int(maker) << type << bore << 0 << count << first;
        };
        // Bore 4.12 lists the 3 small-chamber rows led by 59.7 cc, and 4.13 or more lists 15 rows
        // led by 71.2 cc.
        head("FE stock, bore 4.12", HeadMaker::OEM, "Ford FE block", 4.12f, 3, "  59.7 cc        2.04         1.57             .470");
        head("FE stock, bore 4.13", HeadMaker::OEM, "Ford FE block", 4.13f, 15, "  71.2 cc        2.04         1.57             .470");
        head("FE stock, bore 4.23", HeadMaker::OEM, "Ford FE block", 4.23f, 15, "  71.2 cc        2.04         1.57             .470");
        // The largest float below 4.13f still gives 3 rows, so the switch happens exactly at
        // 4.13f.
        head("FE stock, bore just under 4.13", HeadMaker::OEM, "Ford FE block", std::nextafter(4.13f, 0.0f), 3,
             "  59.7 cc        2.04         1.57             .470");
        head("stock 429-460", HeadMaker::OEM, "Ford 429-460", 4.36f, 7, "  65.0 cc        2.25         1.73 CJ          .495");
        head("stock RB Block", HeadMaker::OEM, "Mopar RB Block", 4.32f, 9, "  73.5 cc        2.08         1.74             .470");
        // The B block gets the same 9 rows as the RB Block.
        head("stock B block shares it", HeadMaker::OEM, "Mopar B block", 4.25f, 9, "  73.5 cc        2.08         1.74             .470");
        // "RB block" with a lower-case b matches nothing, so engine type names are compared with
        // their case.
        head("stock RB block, wrong case", HeadMaker::OEM, "Mopar RB block", 4.32f, 0, "");
        head("stock, no engine type", HeadMaker::OEM, "", 0.0f, 0, "");
        head("World 351W", HeadMaker::World, "Ford 351W", 4.0f, 2, "  58.0 cc        1.94         1.50             .490");
        head("World Aluminum", HeadMaker::World, "BB Chevy - Aluminum", 4.44f, 2, " 109.0 cc        2.19         1.88             .577");
        head("Brodix small journal", HeadMaker::Brodix, "SB Chevy - small journal", 4.0f, 4,
             "  64.0 cc        2.02         1.60 ST          .487");
        head("Edelbrock, Ford 289-302", HeadMaker::Edelbrock, "Ford 289-302", 4.0f, 0, "");

        // Manifolds do not read the bore, so the helper always passes 4.0.
        const auto manifold = [](const char* name, ManifoldMaker maker, const char* type, int barrels, int count, const char* display) {
            QTest::newRow(name) << "manifolds" << int(maker) << type << 4.0f << barrels << count << display;
        };
        const char* stock2 = "  Stock 2-barrel         180 deg - dual plane                     #1.0 1750 .620 Stock 2-barrel";
        const char* stock4 = "  Stock 4-barrel         180 deg - dual plane                     #1.0 1750 .620 Stock 4-barrel";
        manifold("stock 289-302, no carburettor", ManifoldMaker::OEM, "Ford 289-302", 0, 3, stock2);
        manifold("stock 289-302, 2 barrels", ManifoldMaker::OEM, "Ford 289-302", 2, 3, stock2);
        // For the 289-302, 0 and 2 barrels both give 3 rows led by the 2-barrel manifold, while 4
        // barrels gives 2 rows led by the 4-barrel one.
        manifold("stock 289-302, 4 barrels", ManifoldMaker::OEM, "Ford 289-302", 4, 2, stock4);
        manifold("stock cast iron, no carburettor", ManifoldMaker::OEM, "BB Chevy - cast iron", 0, 2, stock2);
        manifold("stock cast iron, 2 barrels", ManifoldMaker::OEM, "BB Chevy - cast iron", 2, 2, stock2);
        manifold("stock cast iron, 4 barrels", ManifoldMaker::OEM, "BB Chevy - cast iron", 4, 1, stock4);
        // The B block lists the same two rows, led by the 4-barrel manifold, whatever the barrels.
        manifold("stock B block, no carburettor", ManifoldMaker::OEM, "Mopar B block", 0, 2, stock4);
        manifold("stock B block, 2 barrels", ManifoldMaker::OEM, "Mopar B block", 2, 2, stock4);
        manifold("stock B block, 4 barrels", ManifoldMaker::OEM, "Mopar B block", 4, 2, stock4);
        manifold("stock 351-400, 4 barrels", ManifoldMaker::OEM, "Ford 351-400", 4, 1, stock4);
        // -4 barrels gives three rows led by the 2-barrel manifold.
        manifold("stock, barrels below 0 count", ManifoldMaker::OEM, "Ford 351W", -4, 3, stock2);
        // Unlike the stock heads and rods, the stock manifold list here keeps one 4-barrel row
        // even for a misspelt or empty engine type.
        manifold("stock RB block, wrong case", ManifoldMaker::OEM, "Mopar RB block", 0, 1, stock4);
        manifold("stock, no engine type", ManifoldMaker::OEM, "", 0, 1, stock4);
        manifold("Weiand FE", ManifoldMaker::Weiand, "Ford FE block", 0, 1,
                 "  Hi-Rise                       360 deg - dual plane                            #2.0 1150 .550 Weiand Hi-Rise");
        manifold("Weiand 351W", ManifoldMaker::Weiand, "Ford 351W", 0, 0, "");
        manifold("Holley 429-460", ManifoldMaker::Holley, "Ford 429-460", 0, 0, "");
        manifold("Edelbrock RB Block", ManifoldMaker::Edelbrock, "Mopar RB Block", 0, 3,
                 "  Performer             180 deg - dual plane                         #1.0 1450 .620 Edelbrock Performer");
        manifold("Edelbrock RB block, wrong case", ManifoldMaker::Edelbrock, "Mopar RB block", 0, 0, "");
        manifold("Offenhauser, no engine type", ManifoldMaker::Offenhauser, "", 0, 0, "");

        // Rods read only the engine type, so the bore and barrels are fixed.
        const auto rod = [](const char* name, RodMaker maker, const char* type, int count, const char* first) {
            QTest::newRow(name) << "rods" << int(maker) << type << 4.0f << 0 << count << first;
        };
        rod("stock big journal", RodMaker::OEM, "SB Chevy - big journal", 3, "  5.565 stock 400        ");
        rod("stock small journal", RodMaker::OEM, "SB Chevy - small journal", 1, "  5.700                  ");
        rod("stock RB Block", RodMaker::OEM, "Mopar RB Block", 6, "  6.768                  ");
        rod("stock RB block, wrong case", RodMaker::OEM, "Mopar RB block", 0, "");
        rod("stock, no engine type", RodMaker::OEM, "", 0, "");
        rod("Crower cast iron", RodMaker::Crower, "BB Chevy - cast iron", 7, "  6.136                  ");
        // The aluminium block gets the same 7 Crower rows as the cast iron block.
        rod("Crower Aluminum shares it", RodMaker::Crower, "BB Chevy - Aluminum", 7, "  6.136                  ");
        rod("Carrillo 289-302", RodMaker::Carrillo, "Ford 289-302", 3, "  5.089                  ");
        rod("Merchart A block", RodMaker::Merchart, "Mopar A block", 2, "  6.125                  ");
        rod("Callies small journal", RodMaker::Callies, "SB Chevy - small journal", 0, "");
        rod("Oliver big journal", RodMaker::Oliver, "SB Chevy - big journal", 11, "  5.400                  ");
        rod("Merchart FE", RodMaker::Merchart, "Ford FE block", 0, "");

        // Carburettors need no engine type; the Rochester list still has its 9 rows.
        QTest::newRow("carburettors, no engine type") << "carburettors" << int(CarbMaker::Rochester) << "" << 0.0f << 0 << 9
                                                      << " 352 CFM  2 bbl                .627  1.1075";
    }
    void selection()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, maker);
        QFETCH(QString, enginetype);
        QFETCH(float, bore);
        QFETCH(int, barrels);
        QFETCH(int, count);
        QFETCH(QString, first);
        const QStringList rows = listed(catalogue, maker, ss(enginetype), bore, barrels);
        QCOMPARE(rows.size(), count);
        // For an empty list, value(0) gives an empty QString, which the "" in the data row
        // matches.
        QCOMPARE(rows.value(0), first);
    }

    // Every arm of every row file is the list of some engine type: an arm no engine type reaches
    // is a chain that names its engine type wrongly.
    void everyArmIsListed_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("maker");
        QTest::addColumn<QString>("file");
        // m is cast straight to the maker enum and paired with the file at position m, so each
        // array must follow the enum's order.
        const char* heads[] = {"oem", "air-flow-res", "brodix", "edelbrock", "trick-flow", "world"};
        for (int m = 0; m < 6; ++m)
            QTest::newRow((std::string("heads/") + heads[m]).c_str()) << "heads" << m << heads[m];
        const char* manifolds[] = {"oem", "edelbrock", "holley", "offenhauser", "weiand"};
        // Starts at 1, so the stock manifold file is not part of this check.
        for (int m = 1; m < 5; ++m)
            QTest::newRow((std::string("manifolds/") + manifolds[m]).c_str()) << "manifolds" << m << manifolds[m];
        const char* rods[] = {"oem", "childs-and-albert", "callies", "carrillo", "crower", "ferrea",
                              "lunati", "manley", "merchart", "oliver", "probe"};
        for (int m = 0; m < 11; ++m)
            QTest::newRow((std::string("rods/") + rods[m]).c_str()) << "rods" << m << rods[m];
    }
    void everyArmIsListed()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, maker);
        QFETCH(QString, file);
        // Collects every arm number that some engine type reaches; 0 means the maker lists nothing
        // for that type.
        std::set<int> reached;
        for (const EngineType& engineType : engineTypes())
            for (float bore : {4.0f, 4.13f}) {
                const std::string_view type = engineType.name;
                const int arm = catalogue == "heads" ? headArm(HeadMaker(maker), type, bore)
                              : catalogue == "manifolds" ? manifoldArm(ManifoldMaker(maker), type)
                                                         : rodArm(RodMaker(maker), type);
                if (arm)
                    reached.insert(arm);
            }
        std::set<int> arms;
        for (const CatalogueArm& arm : findCatalogue(ss(catalogue), ss(file))->arms)
            arms.insert(arm.number);
        // Equal sets mean every arm is reached and no reachable arm number is missing from the
        // file.
        QCOMPARE(reached, arms);
    }

    // For all four makers, a full RB Block build with 4 barrels lists exactly what an empty build
    // lists.
    void carburettorsIgnoreTheEngine()
    {
        for (int maker = 0; maker < 4; ++maker)
            QCOMPARE(listed("carburettors", maker, "Mopar RB Block", 4.32f, 4), listed("carburettors", maker, "", 0.0f, 0));
    }
};

QTEST_APPLESS_MAIN(ArmSelectionTest)
#include "tst_smallcatalogueselection.moc"
