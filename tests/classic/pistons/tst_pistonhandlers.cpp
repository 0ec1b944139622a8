// The Pistons frame's maker options on the classic window: each handler lists exactly its
// maker's rows for the engine, from an emptied list, and touches nothing else.
#include "app/program.h"
#include "classic/f.h"
#include "classic/pistons/core/pistoncatalogue.h"
#include "platform/listbox.h"
#include "support/listedrows.h"
#include "support/programfixture.h"

#include <QRadioButton>
#include <QTest>

namespace {

using Handler = void (forms::f::*)();

// One maker option of the Pistons frame. It holds a row name, the click handler, the maker whose
// catalogue rows the handler must list, and the radio button, reached as a member pointer.
struct MakerOption {
    const char* name;
    Handler handler;
    PistonMaker maker;
    QRadioButton* forms::f::*option;
};

// Data rows pick options by index into this array, so the order matters: 0 is OEM and 4 is JE
// Pistons.
const MakerOption makerOptions[] = {
    {"OEM", &forms::f::optPistOEM_Click, PistonMaker::OEM, &forms::f::optPistOEM},
    {"Arias", &forms::f::optPistArias_Click, PistonMaker::Arias, &forms::f::optPistArias},
    {"Childs and Albert", &forms::f::optPistCA_Click, PistonMaker::ChildsAndAlbert, &forms::f::optPistCA},
    {"Diamond", &forms::f::optPistDia_Click, PistonMaker::Diamond, &forms::f::optPistDia},
    {"JE Pistons", &forms::f::optPistJE_Click, PistonMaker::JE, &forms::f::optPistJE},
    {"Lunati", &forms::f::optPistLunati_Click, PistonMaker::Lunati, &forms::f::optPistLunati},
    {"Manley", &forms::f::optPistManley_Click, PistonMaker::Manley, &forms::f::optPistManley},
    {"Ross", &forms::f::optPistRoss_Click, PistonMaker::Ross, &forms::f::optPistRoss},
    {"Silv-O-Lite", &forms::f::optPistSilvo_Click, PistonMaker::SilvOLite, &forms::f::optPistSilvo},
    {"Speed-Pro", &forms::f::optPistSpeed_Click, PistonMaker::SpeedPro, &forms::f::optPistSpeed},
    {"TRW", &forms::f::optPistTRW_Click, PistonMaker::TRW, &forms::f::optPistTRW},
    {"Wiseco", &forms::f::optPistWiseco_Click, PistonMaker::Wiseco, &forms::f::optPistWiseco},
    {"Probe", &forms::f::OptpistProbe_Click, PistonMaker::Probe, &forms::f::OptpistProbe},
    {"BRC", &forms::f::OptpistBRC_Click, PistonMaker::BRC, &forms::f::OptpistBRC},
    {"SRP", &forms::f::OptpistSRP_Click, PistonMaker::SRP, &forms::f::OptpistSRP},
};

// The classic window on test doubles, with an engine of the given type and bore.
struct PistonsWindow : ClassicFixture {
    // The expected rows are later looked up from these same fields, so the handler and rowsOf see
    // the same type and bore.
    PistonsWindow(const std::string& type, float bore)
    {
        w.enginetype = type;
        w.BORE = bore;
        w.STROKE = 3.48f;
    }

    // The texts currently shown in lstPistons, in list order.
    std::vector<std::string> listed() const { return listedRows(*w.lstPistons); }
};

// The catalogue's rows for this maker, type and bore, as the texts the list box should end up
// showing.
std::vector<std::string> rowsOf(PistonMaker maker, const std::string& type, float bore)
{
    return rowTexts(pistonRows(maker, type, bore));
}

}  // namespace

class PistonHandlersTest : public QObject {
    Q_OBJECT
private slots:
    void listsItsMakersRows_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("enginetype");
        QTest::addColumn<float>("bore");
        for (int i = 0; i < int(std::size(makerOptions)); ++i)
            QTest::newRow(makerOptions[i].name) << i << "SB Chevy - small journal" << 4.03f;
        // FE at 4.230 lies beyond OEM's last FE arm, so the OEM handler must leave the list empty.
        // Index 4 is JE, whose single-row arm 4 begins at 4.440 for aluminum.
        QTest::newRow("OEM, nothing for the engine") << 0 << "Ford FE block" << 4.23f;
        QTest::newRow("JE at 4.440") << 4 << "BB Chevy - Aluminum" << 4.44f;
    }
    void listsItsMakersRows()
    {
        QFETCH(int, option);
        QFETCH(QString, enginetype);
        QFETCH(float, bore);
        const MakerOption& maker = makerOptions[option];
        PistonsWindow p(enginetype.toStdString(), bore);
        // A foreign row is added and selected so the test can show that the handler both clears
        // the list and drops the selection. The copy keeps only the ClassicBuildRecord part of the
        // window.
        p.w.lstPistons->AddItem("a row of another maker");
        p.w.lstPistons->setListIndex(0);
        const ClassicBuildRecord before = p.w;

        (p.w.*maker.handler)();
        const auto expected = rowsOf(maker.maker, p.w.enginetype, p.w.BORE);
        QCOMPARE(p.listed(), expected);
        QCOMPARE(p.w.lstPistons->ListIndex(), -1);
        // Compares through the base type, so only the record's fields are weighed: the handler may
        // change the list but nothing in the record.
        QVERIFY(static_cast<const ClassicBuildRecord&>(p.w) == before);

        (p.w.*maker.handler)();
        QCOMPARE(p.listed(), expected);
    }

    void anotherMakerLeavesOnlyItsRows()
    {
        PistonsWindow p("SB Chevy - small journal", 4.0f);
        p.w.optPistOEM_Click();
        // OEM's arm 7 gives small journal at 4.000 its 8 rows. After Speed-Pro the list holds 37
        // rows, not 45, so the OEM rows are gone.
        QCOMPARE(p.listed().size(), std::size_t(8));
        p.w.optPistSpeed_Click();
        QCOMPARE(p.listed(), rowsOf(PistonMaker::SpeedPro, "SB Chevy - small journal", 4.0f));
        QCOMPARE(p.listed().size(), std::size_t(37));
    }

    // The user's click on an option runs its handler.
    void optionClickLists()
    {
        PistonsWindow p("Ford FE block", 4.23f);
        // click() does nothing on a disabled button, so TRW is enabled first.
        p.w.optPistTRW->setEnabled(true);
        p.w.optPistTRW->click();
        QCOMPARE(p.listed(), std::vector<std::string>{" 4.249     1.755     11.4cc     12.2:1"});
        p.w.optPistOEM->click();
        // OEM has no FE arm from 4.230, so clicking it must clear the TRW row and list nothing.
        QVERIFY(p.listed().empty());
    }
};

// QTEST_MAIN creates the application object that the radio buttons and list box need, unlike the
// appless files.
QTEST_MAIN(PistonHandlersTest)
#include "tst_pistonhandlers.moc"
