// The Camshafts frame's maker options on the classic window: each handler lists exactly its
// maker's rows for the engine type, from an emptied list, and touches nothing else.
#include "app/program.h"
#include "classic/cams/core/camcatalogue.h"
#include "classic/f.h"
#include "platform/listbox.h"
#include "support/listedrows.h"
#include "support/programfixture.h"

#include <QRadioButton>
#include <QTest>

namespace {

using Handler = void (forms::f::*)();

// Ties a test-row name and a handler of forms::f to the CamMaker whose catalogue rows that handler
// must list.
struct MakerOption {
    const char* name;
    Handler handler;
    CamMaker maker;
};

// The data rows index this array by position: 0 is OEM, 6 is Edelbrock and 10 is Super Stock
// Industries. Reordering the array changes what those rows test.
const MakerOption makerOptions[] = {
    {"OEM", &forms::f::optCamOEM_Click, CamMaker::OEM},
    {"Cam Motion", &forms::f::optCamCamM_Click, CamMaker::CamMotion},
    {"Cam Techniques", &forms::f::optCamCamT_Click, CamMaker::CamTechniques},
    {"Competition Cams", &forms::f::optCamComp_Click, CamMaker::CompetitionCams},
    {"Crane", &forms::f::optCamCrane_Click, CamMaker::Crane},
    {"Crower", &forms::f::optCamCrower_Click, CamMaker::Crower},
    {"Edelbrock", &forms::f::optCamEdle_Click, CamMaker::Edelbrock},
    {"Isky", &forms::f::optCamIsky_Click, CamMaker::Isky},
    {"Lunati", &forms::f::optCamLunati_Click, CamMaker::Lunati},
    {"Schneider", &forms::f::optCamSchn_Click, CamMaker::Schneider},
    {"Super Stock Industries", &forms::f::optCamSSI_Click, CamMaker::SuperStockIndustries},
    {"TRW", &forms::f::optCamTRW_Click, CamMaker::TRW},
    {"Ultradyne", &forms::f::optCamUltra_Click, CamMaker::Ultradyne},
    {"Wolverine", &forms::f::optCamWolv_Click, CamMaker::Wolverine},
};

// The classic window on test doubles, its engine type set.
struct CamsWindow : ClassicFixture {
    // The engine type is set before any handler runs, because the expected rows depend on it.
    explicit CamsWindow(const std::string& type) { w.enginetype = type; }

    std::vector<std::string> listed() const { return listedRows(*w.lstCam); }
    // Calls the handler through the member pointer on w, then reads the list back.
    std::vector<std::string> listedBy(Handler handler)
    {
        (w.*handler)();
        return listed();
    }
};

// The expected rows come straight from the catalogue through camRows, not from the window.
std::vector<std::string> rowsOf(CamMaker maker, const std::string& type)
{
    return rowTexts(camRows(maker, type));
}

}  // namespace

class CamHandlersTest : public QObject {
    Q_OBJECT
private slots:
    // There is one row per maker for the small-journal SB Chevy, then three edge cases: the type
    // in lower case, an empty type and a big-block type. Each case expects exactly what camRows
    // gives for that type string.
    void listsItsMakersRows_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("enginetype");
        for (int i = 0; i < int(std::size(makerOptions)); ++i)
            QTest::newRow(makerOptions[i].name) << i << "SB Chevy - small journal";
        QTest::newRow("OEM, a type in another case") << 0 << "sb chevy - small journal";
        QTest::newRow("Edelbrock, no engine type") << 6 << "";
        QTest::newRow("Super Stock Industries, a big block") << 10 << "BB Chevy - cast iron";
    }
    void listsItsMakersRows()
    {
        QFETCH(int, option);
        QFETCH(QString, enginetype);
        const MakerOption& maker = makerOptions[option];
        CamsWindow c(enginetype.toStdString());
        // A foreign row, selected, shows whether the handler empties the list and drops the
        // selection to -1 before filling it.
        c.w.lstCam->AddItem("a row of another maker");
        c.w.lstCam->setListIndex(0);
        // Copies only the ClassicBuildRecord part of the window. The comparison below must then
        // find no record field changed by the handler.
        const ClassicBuildRecord before = c.w;

        const auto expected = rowsOf(maker.maker, c.w.enginetype);
        QCOMPARE(c.listedBy(maker.handler), expected);
        QCOMPARE(c.w.lstCam->ListIndex(), -1);
        QVERIFY(static_cast<const ClassicBuildRecord&>(c.w) == before);
        // A second run must give the same list, not the rows twice.
        QCOMPARE(c.listedBy(maker.handler), expected);
    }

    void anotherMakerLeavesOnlyItsRows()
    {
        CamsWindow c("SB Chevy - big journal");
        // OEM lists 29 rows for this type. Edelbrock's 6 rows must then replace them, not follow
        // them.
        QCOMPARE(c.listedBy(&forms::f::optCamOEM_Click).size(), std::size_t(29));
        const auto edelbrock = c.listedBy(&forms::f::optCamEdle_Click);
        QCOMPARE(edelbrock.size(), std::size_t(6));
        QCOMPARE(edelbrock.front(), " 194/214   398/442   107/117   112    H ");
        QCOMPARE(edelbrock.back(), " 202/212   435/462   107/117   112    HR");
    }

    // The two engine types of one arm list the same rows with every maker.
    void pairedEngineTypesShareOneList_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("SB Chevy") << "SB Chevy - big journal" << "SB Chevy - small journal";
        QTest::newRow("Mopar RB/B") << "Mopar RB Block" << "Mopar B block";
        QTest::newRow("BB Chevy") << "BB Chevy - Aluminum" << "BB Chevy - cast iron";
    }
    // Each maker's handler runs on both windows, and the two lists must match row for row.
    void pairedEngineTypesShareOneList()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        CamsWindow one(first.toStdString()), other(second.toStdString());
        for (const MakerOption& maker : makerOptions)
            QCOMPARE(one.listedBy(maker.handler), other.listedBy(maker.handler));
    }

    void trwFord351WListsTheFord289List()
    {
        CamsWindow ford351W("Ford 351W"), ford289("Ford 289-302");
        const auto rows = ford351W.listedBy(&forms::f::optCamTRW_Click);
        QCOMPARE(rows, ford289.listedBy(&forms::f::optCamTRW_Click));
        // The list has 17 rows, and duplicates are kept: counting from 1, entries 5 and 6 are the
        // same text, and so are entries 7 and 8.
        QCOMPARE(rows.size(), std::size_t(17));
        QCOMPARE(rows[4], " 214/224   472/496   107/117   112    H ");
        QCOMPARE(rows[5], rows[4]);
        QCOMPARE(rows[6], " 218/218   460/460   107/119   113    H ");
        QCOMPARE(rows[7], rows[6]);
    }

    // OK stores the chosen row as it stands: Ultradyne's SB Chevy roller rows keep their 39
    // characters, their neighbours in the groups around them their 40.
    void okStoresTheRowUnpadded_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("length");
        QTest::newRow("row 44, the last before the roller group") << 44 << 40;
        QTest::newRow("row 45, the first roller row") << 45 << 39;
        QTest::newRow("row 81, the first after the roller group") << 81 << 40;
    }
    void okStoresTheRowUnpadded()
    {
        QFETCH(int, row);
        QFETCH(int, length);
        CamsWindow c("SB Chevy - big journal");
        c.w.BORE = 4.0f;
        c.w.STROKE = 3.48f;
        c.w.btnCams_Click();
        // QAbstractButton::click does nothing on a disabled button, so the option is enabled
        // first.
        c.w.optCamUltra->setEnabled(true);
        c.w.optCamUltra->click();
        // The data counts rows from 1, while the list index counts from 0.
        c.w.lstCam->setListIndex(row - 1);
        c.w.btnCamOK_Click();
        // CAM must equal the listed text exactly, so a 39-character roller row stays 39 long
        // rather than being padded to 40.
        QCOMPARE(c.w.CAM, c.listed()[row - 1]);
        QCOMPARE(int(c.w.CAM.size()), length);
        QCOMPARE(c.w.CamMfg, std::string("Ultradyne"));
        // Row 45 is also pinned to its full text, whose code R is its last character.
        if (row == 45)
            QCOMPARE(c.w.CAM, std::string(" 242/254   556/556   112/112   112    R"));
    }

    // The user's click on an enabled option runs its handler.
    void optionClickLists()
    {
        // For this type Edelbrock and OEM each list one row, and the second click replaces the
        // first list.
        CamsWindow c("Ford FE block");
        c.w.optCamEdle->setEnabled(true);
        c.w.optCamEdle->click();
        QCOMPARE(c.listed(), std::vector<std::string>{" 194/204   460/480   105/115   110    H "});
        c.w.optCamOEM->click();
        QCOMPARE(c.listed(), std::vector<std::string>{" 204/214   493/519   107/117   112    H "});
    }
};

// QTEST_MAIN is used rather than the appless form, because the window's widgets need an
// application object.
QTEST_MAIN(CamHandlersTest)
#include "tst_camhandlers.moc"
