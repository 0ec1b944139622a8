// The maker options of the Carburetors, Heads, Manifolds and Rods frames fill their lists.
#include "app/program.h"
#include "classic/core/carburettorcatalogue.h"
#include "classic/core/headcatalogue.h"
#include "classic/core/manifoldcatalogue.h"
#include "classic/core/rodcatalogue.h"
#include "classic/f.h"
#include "platform/listbox.h"
#include "platform/qtext.h"
#include "support/listedrows.h"
#include "support/programfixture.h"

#include <QRadioButton>
#include <QTest>

namespace {

using forms::f;

// A maker option, its frame's list and the rows the catalogue gives it for a build.
struct MakerOption {
    // Passed as the message of QVERIFY2, so a failing check names the option it was testing.
    const char* name;
    // Pointer to the radio button member, applied to the fixture's window with .* so one table can
    // drive every frame.
    QRadioButton* f::*option;
    // Several options share one list, for example all four carburettor options use lstCrb, so a
    // click must replace what the previous maker left.
    ListBox* f::*list;
    // Takes the window rather than a fixed build, so the expected rows come from whatever engine
    // type, bore and barrels the window holds when the test calls it.
    std::function<std::vector<std::string>(const f&)> rows;
};

// Carburettor rows depend only on the maker, so the window argument is ignored.
auto carbs(CarbMaker maker) { return [=](const f&) { return rowTexts(carburettorRows(maker)); }; }
// The engine type and bore are read from the window each time the lambda runs, not when the table
// is built.
auto heads(HeadMaker maker) { return [=](const f& w) { return rowTexts(headRows(maker, w.enginetype, w.BORE)); }; }
// Manifold rows depend on the engine type and the chosen carburettor's barrels, not on the bore.
auto manifolds(ManifoldMaker maker) { return [=](const f& w) { return rowTexts(manifoldRows(maker, w.enginetype, w.Barrels)); }; }
// Rod rows depend on the engine type alone.
auto rods(RodMaker maker) { return [=](const f& w) { return rowTexts(rodRows(maker, w.enginetype)); }; }

// Frame by frame, in the order of the frames' options.
const std::vector<MakerOption> makerOptions{
    {"optCrbCarter", &f::optCrbCarter, &f::lstCrb, carbs(CarbMaker::Carter)},
    {"optCrbEdel", &f::optCrbEdel, &f::lstCrb, carbs(CarbMaker::Edelbrock)},
    {"optCrbHolley", &f::optCrbHolley, &f::lstCrb, carbs(CarbMaker::Holley)},
    {"optCrbRoch", &f::optCrbRoch, &f::lstCrb, carbs(CarbMaker::Rochester)},
    {"optHeadOEM", &f::optHeadOEM, &f::lstHead, heads(HeadMaker::OEM)},
    {"optHeadAFR", &f::optHeadAFR, &f::lstHead, heads(HeadMaker::AirFlowRes)},
    {"optHeadBrodix", &f::optHeadBrodix, &f::lstHead, heads(HeadMaker::Brodix)},
    {"optHeadEdel", &f::optHeadEdel, &f::lstHead, heads(HeadMaker::Edelbrock)},
    {"optHeadTwist", &f::optHeadTwist, &f::lstHead, heads(HeadMaker::TrickFlow)},
    {"optHeadWorld", &f::optHeadWorld, &f::lstHead, heads(HeadMaker::World)},
    {"optManOEM", &f::optManOEM, &f::lstMan, manifolds(ManifoldMaker::OEM)},
    {"optManEdel", &f::optManEdel, &f::lstMan, manifolds(ManifoldMaker::Edelbrock)},
    {"optManHolley", &f::optManHolley, &f::lstMan, manifolds(ManifoldMaker::Holley)},
    {"optManOffen", &f::optManOffen, &f::lstMan, manifolds(ManifoldMaker::Offenhauser)},
    {"optManWei", &f::optManWei, &f::lstMan, manifolds(ManifoldMaker::Weiand)},
    {"optRodOEM", &f::optRodOEM, &f::lstRod, rods(RodMaker::OEM)},
    {"optRodCA", &f::optRodCA, &f::lstRod, rods(RodMaker::ChildsAndAlbert)},
    {"optRodCallies", &f::optRodCallies, &f::lstRod, rods(RodMaker::Callies)},
    {"optRodCarri", &f::optRodCarri, &f::lstRod, rods(RodMaker::Carrillo)},
    {"optRodCrower", &f::optRodCrower, &f::lstRod, rods(RodMaker::Crower)},
    {"optRodFerrea", &f::optRodFerrea, &f::lstRod, rods(RodMaker::Ferrea)},
    {"optRodLunati", &f::optRodLunati, &f::lstRod, rods(RodMaker::Lunati)},
    {"optRodManley", &f::optRodManley, &f::lstRod, rods(RodMaker::Manley)},
    {"optRodMerch", &f::optRodMerch, &f::lstRod, rods(RodMaker::Merchart)},
    {"optRodOliver", &f::optRodOliver, &f::lstRod, rods(RodMaker::Oliver)},
    {"optRodProbe", &f::optRodProbe, &f::lstRod, rods(RodMaker::Probe)},
};

// The classic window of a program on test doubles, its engine set as the frames would find it.
struct ClassicWindow : ClassicFixture {
    // Writes the build straight into the fixture's window before any click, so the handlers see it
    // on their first run.
    ClassicWindow(const char* enginetype, float bore, std::int16_t barrels)
    {
        w.enginetype = enginetype;
        w.BORE = bore;
        w.Barrels = barrels;
    }
};

}  // namespace

// Drives the real option handlers and compares what they list with what the catalogue functions
// give for the same build.
class SmallCatalogueOptionsTest : public QObject {
    Q_OBJECT
private slots:
    // Every maker has rows for the big-journal small block: each click lists them once, in
    // order, with no row selected, and replaces what the last maker listed.
    void everyOptionFillsItsList()
    {
        // This one build (big journal, bore 4.0, 2 barrels) must give every maker at least one
        // row.
        ClassicWindow c("SB Chevy - big journal", 4.0f, 2);
        for (const MakerOption& maker : makerOptions) {
            ListBox& list = *(c.w.*maker.list);
            // Computed once before the clicks, from the same build the handlers will read.
            const std::vector<std::string> rows = maker.rows(c.w);
            // Without this, an empty expected list would pass trivially and the selection check
            // would test nothing.
            QVERIFY2(!rows.empty(), maker.name);
            // A second click proves the handler clears the list before filling it, because
            // appended rows would double the count.
            for (int click = 0; click < 2; ++click) {
                // Selects the last row before each click, so the -1 check below shows that the
                // click dropped the selection.
                list.setListIndex(list.ListCount() - 1);
                (c.w.*maker.option)->click();
                QVERIFY2(listedRows(list) == rows, maker.name);
                QCOMPARE(list.ListIndex(), -1);
            }
        }
        // The test doubles record every message box, and no click here may raise one.
        QVERIFY(c.doubles.messageBoxes.shown.empty());
    }

    // The handlers read the build as it stands when they run.
    void listsFollowTheBuild_data()
    {
        // option is an index into makerOptions, for example 3 Rochester, 4 stock heads, 9 World
        // heads, 10 stock manifolds, 15 stock rods and 17 Callies.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("enginetype");
        QTest::addColumn<float>("bore");
        QTest::addColumn<int>("barrels");
        QTest::addColumn<int>("count");
        const auto row = [](const char* name, int option, const char* type, float bore, int barrels, int count) {
            QTest::newRow(name) << option << type << bore << barrels << count;
        };
        // For the Ford FE block the stock head list grows from 3 rows to 15 once the bore reaches
        // 4.13.
        row("stock FE heads, bore 4.12", 4, "Ford FE block", 4.12f, 0, 3);
        row("stock FE heads, bore 4.13", 4, "Ford FE block", 4.13f, 0, 15);
        // With 4 barrels the cast iron stock list has 1 row, and with none chosen it has 2.
        row("stock manifolds, cast iron, 4 barrels", 10, "BB Chevy - cast iron", 4.25f, 4, 1);
        row("stock manifolds, cast iron, none chosen", 10, "BB Chevy - cast iron", 4.25f, 0, 2);
        row("stock manifolds, no engine type", 10, "", 0.0f, 0, 1);
        // Rows with a count of 0 show that the second click empties a list the first click filled.
        row("World heads, Ford 351-400", 9, "Ford 351-400", 4.0f, 0, 0);
        row("stock rods, no engine type", 15, "", 0.0f, 0, 0);
        row("Callies, small journal", 17, "SB Chevy - small journal", 4.0f, 0, 0);
        row("Rochester, no engine type", 3, "", 0.0f, 0, 9);
    }
    void listsFollowTheBuild()
    {
        QFETCH(int, option);
        QFETCH(QString, enginetype);
        QFETCH(float, bore);
        QFETCH(int, barrels);
        QFETCH(int, count);
        // The first click uses a build that lists something, so an empty result after the change
        // can only come from clearing.
        ClassicWindow c("SB Chevy - big journal", 4.0f, 0);
        const MakerOption& maker = makerOptions[option];
        ListBox& list = *(c.w.*maker.list);
        (c.w.*maker.option)->click();
        QVERIFY(list.ListCount() > 0);
        // The build changes between the clicks without a new window, so the second click must read
        // the current values.
        c.w.enginetype = ss(enginetype);
        c.w.BORE = bore;
        c.w.Barrels = std::int16_t(barrels);
        (c.w.*maker.option)->click();
        // The count is checked on its own as well, so the catalogue function behind maker.rows is
        // also pinned to these numbers.
        QCOMPARE(list.ListCount(), count);
        QVERIFY(listedRows(list) == maker.rows(c.w));
        QVERIFY(c.doubles.messageBoxes.shown.empty());
    }
};

// QTEST_MAIN is used because the frames' widgets need an application object.
QTEST_MAIN(SmallCatalogueOptionsTest)
#include "tst_smallcatalogueoptions.moc"
