// Arm selection: which of a maker's lists an engine type gets, reached through camRows.
#include "classic/cams/core/camcatalogue.h"

#include <QTest>

// Data-driven Qt tests check the cam catalogue through its two lookups, camArm and camRows.
// armTests feeds maker and engine-type pairs to camArm and expects an arm number, with 0 for a
// pair the maker has no list for. listsPerEngineType asks camRows for every maker's twelve engine
// types plus four texts outside that set, and checks the row count and the exact first row.
// rowsAsTheyStand checks single rows, shared storage and duplicates that the count-and-first-row
// check cannot see. Registering CamMaker as a metatype is what lets addColumn<CamMaker> and QFETCH
// carry it as a column value.
Q_DECLARE_METATYPE(CamMaker)

namespace {

// One expected camRows result for a single engine type of a maker, used only as input to addMaker.
struct EngineList {
    const char* enginetype;
    // Expected number of rows camRows returns for this engine type; 0 means the maker has no list
    // for it.
    int rows;
    // Expected text of the first row, character for character, including the leading blank and the
    // padding; it is not compared when rows is 0, so "" is used there.
    const char* firstRow;
};

// Every engine type of the list, then texts outside it.
void addMaker(const char* name, CamMaker maker, std::initializer_list<EngineList> lists)
{
    // Each row name joins the maker and the quoted engine type, for example Edelbrock, "Ford
    // 351W", so a failure names both; const char* values stream into the QString columns.
    for (const EngineList& list : lists)
        QTest::addRow("%s, \"%s\"", name, list.enginetype) << maker << list.enginetype << list.rows << list.firstRow;
    // These four texts each differ from a listed type: by letter case, by a trailing blank, by
    // being empty, or by not being listed at all. Every one must give zero rows, so camRows needs
    // an exact match and does no trimming or case folding. Each maker repeats them, so a maker
    // with its own special case is caught too.
    for (const char* outside : {"sb chevy - big journal", "Ford 289-302 ", "", "Chevy 350"})
        QTest::addRow("%s, \"%s\"", name, outside) << maker << outside << 0 << "";
}

}  // namespace

// Each test slot pairs with a slot named with the suffix _data, which fills the rows; QTest runs
// the plain slot once per row.
class CamCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    // Rows pairing a maker and an engine-type text with the arm number camArm must return.
    void armTests_data()
    {
        QTest::addColumn<CamMaker>("maker");
        QTest::addColumn<QString>("enginetype");
        QTest::addColumn<int>("arm");
        // The twelve engine types in the order their arms are numbered for Wolverine, which has a
        // list for all of them.
        const char* types[] = {"SB Chevy - big journal", "SB Chevy - small journal", "Mopar A block",
                               "Mopar RB Block", "Mopar B block", "Ford 289-302", "Ford 351W", "Ford 351-400",
                               "Ford FE block", "Ford 429-460", "BB Chevy - Aluminum", "BB Chevy - cast iron"};
        // Arm numbers line up with types by index. Pairs of types share an arm: both SB Chevy
        // journals get 1, RB and B block get 3, and both BB Chevy types get 9. That gives nine
        // arms for twelve types.
        const int arms[] = {1, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 9};
        // The bound 12 must match the length of both types and arms; adding a type means growing
        // all three together.
        for (int i = 0; i < 12; ++i)
            QTest::addRow("Wolverine, %s", types[i]) << CamMaker::Wolverine << types[i] << arms[i];
        // Cam Motion has no Ford FE list, and camArm gives 0 for it, which matches the zero rows
        // listsPerEngineType expects for the same pair.
        QTest::newRow("Cam Motion has no Ford FE arm") << CamMaker::CamMotion << "Ford FE block" << 0;
        // The next type still gets 8, the same number it has for Wolverine, so a missing list
        // leaves a gap and does not shift the later arms down.
        QTest::newRow("Cam Motion past it") << CamMaker::CamMotion << "Ford 429-460" << 8;
        // Ultradyne likewise lacks Ford 351W and gets 0 for it.
        QTest::newRow("Ultradyne has no Ford 351W arm") << CamMaker::Ultradyne << "Ford 351W" << 0;
        // Ford 351-400 keeps arm 6 for Ultradyne as it does for Wolverine, again showing that arms
        // are numbered by engine type and not packed per maker.
        QTest::newRow("Ultradyne past it") << CamMaker::Ultradyne << "Ford 351-400" << 6;
        // Super Stock Industries has lists only for the two SB Chevy types, so only those give a
        // non-zero arm.
        QTest::newRow("Super Stock Industries, small block") << CamMaker::SuperStockIndustries << "SB Chevy - small journal" << 1;
        QTest::newRow("Super Stock Industries, Mopar") << CamMaker::SuperStockIndustries << "Mopar A block" << 0;
        QTest::newRow("Super Stock Industries, big block") << CamMaker::SuperStockIndustries << "BB Chevy - cast iron" << 0;
        // This text differs from "Mopar RB Block" only in the case of one letter, and it gets 0
        // even though OEM has 12 rows for the correctly cased text.
        QTest::newRow("letter case counts") << CamMaker::OEM << "Mopar RB block" << 0;
        // A single leading blank is enough to miss the OEM Ford 351W list, which otherwise has 8
        // rows.
        QTest::newRow("a leading blank counts") << CamMaker::OEM << " Ford 351W" << 0;
    }
    void armTests()
    {
        QFETCH(CamMaker, maker);
        QFETCH(QString, enginetype);
        QFETCH(int, arm);
        // The QString from the data row is converted to std::string before the call, and the
        // result is compared as an int.
        QCOMPARE(camArm(maker, enginetype.toStdString()), arm);
    }

    // Rows for every maker: the twelve engine types with expected counts and first rows, then the
    // four outside texts that addMaker appends with zero rows.
    void listsPerEngineType_data()
    {
        QTest::addColumn<CamMaker>("maker");
        QTest::addColumn<QString>("enginetype");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstRow");
        // Types that share an arm share a list, so their counts and first rows are equal. Here
        // both SB Chevy journals give 6 rows starting with the same text.
        addMaker("Edelbrock", CamMaker::Edelbrock,
                 {{"SB Chevy - big journal", 6, " 194/214   398/442   107/117   112    H "},
                  {"SB Chevy - small journal", 6, " 194/214   398/442   107/117   112    H "},
                  {"Mopar A block", 2, " 204/240   420/420   106/114   110    H "},
                  {"Mopar RB Block", 2, " 204/214   420/442   107/117   112    H "},
                  {"Mopar B block", 2, " 204/214   420/442   107/117   112    H "},
                  {"Ford 289-302", 3, " 204/214   488/472   107/117   112    H "},
                  {"Ford 351W", 2, " 204/214   448/472   107/117   112    H "},
                  {"Ford 351-400", 1, " 204/214   484/510   107/117   112    H "},
                  {"Ford FE block", 1, " 194/204   460/480   105/115   110    H "},
                  {"Ford 429-460", 2, " 194/204   460/480   105/115   110    H "},
                  {"BB Chevy - Aluminum", 3, " 218/228   500/500   109/119   114    H "},
                  {"BB Chevy - cast iron", 3, " 218/228   500/500   109/119   114    H "}});
        // Rows with the same count and first row within a maker show two types reading one list.
        // For OEM, Ford 289-302 and Ford 351W match in both, while the Mopar A block stands alone
        // with 34.
        addMaker("OEM", CamMaker::OEM,
                 {{"SB Chevy - big journal", 29, " 194/204   401/423   104/104   104    H "},
                  {"SB Chevy - small journal", 29, " 194/204   401/423   104/104   104    H "},
                  {"Mopar A block", 34, " 204/211   405/410   110/110   110    H "},
                  {"Mopar RB Block", 12, " 221/221   430/430   113/113   113    H "},
                  {"Mopar B block", 12, " 221/221   430/430   113/113   113    H "},
                  {"Ford 289-302", 8, " 204/214   448/472   107/117   112    H "},
                  {"Ford 351W", 8, " 204/214   448/472   107/117   112    H "},
                  {"Ford 351-400", 3, " 214/224   510/536   107/117   112    H "},
                  {"Ford FE block", 1, " 204/214   493/519   107/117   112    H "},
                  {"Ford 429-460", 4, " 204/214   484/510   107/117   112    H "},
                  {"BB Chevy - Aluminum", 13, " 208/218   475/500   112/112   112    H "},
                  {"BB Chevy - cast iron", 13, " 208/218   475/500   112/112   112    H "}});
        addMaker("Cam Techniques", CamMaker::CamTechniques,
                 {{"SB Chevy - big journal", 33, " 192/202   383/405   112/112   112    H "},
                  {"SB Chevy - small journal", 33, " 192/202   383/405   112/112   112    H "},
                  {"Mopar A block", 10, " 208/208   420/420   111/111   111    H "},
                  {"Mopar RB Block", 10, " 208/208   420/420   111/111   111    H "},
                  {"Mopar B block", 10, " 208/208   420/420   111/111   111    H "},
                  {"Ford 289-302", 13, " 192/202   410/432   112/112   112    H "},
                  {"Ford 351W", 3, " 208/208   448/448   111/111   111    H "},
                  {"Ford 351-400", 15, " 208/208   484/484   111/111   111    H "},
                  {"Ford FE block", 2, " 208/208   493/493   111/111   111    H "},
                  {"Ford 429-460", 7, " 206/206   484/484   111/111   111    H "},
                  {"BB Chevy - Aluminum", 18, " 208/208   476/476   112/112   112    H "},
                  {"BB Chevy - cast iron", 18, " 208/208   476/476   112/112   112    H "}});
        // Every type except the two SB Chevy journals expects 0 rows and "", which matches the arm
        // test where this maker's Mopar and BB Chevy types give 0.
        addMaker("Super Stock Industries", CamMaker::SuperStockIndustries,
                 {{"SB Chevy - big journal", 16, " 184/194   368/398   109/109   109    H "},
                  {"SB Chevy - small journal", 16, " 184/194   368/398   109/109   109    H "},
                  {"Mopar A block", 0, ""},
                  {"Mopar RB Block", 0, ""},
                  {"Mopar B block", 0, ""},
                  {"Ford 289-302", 0, ""},
                  {"Ford 351W", 0, ""},
                  {"Ford 351-400", 0, ""},
                  {"Ford FE block", 0, ""},
                  {"Ford 429-460", 0, ""},
                  {"BB Chevy - Aluminum", 0, ""},
                  {"BB Chevy - cast iron", 0, ""}});
        // For TRW, Ford 289-302 and Ford 351W expect the same 17 rows; rowsAsTheyStand goes
        // further and checks that they are the very same storage.
        addMaker("TRW", CamMaker::TRW,
                 {{"SB Chevy - big journal", 28, " 189/202   373/410   102/116   109    H "},
                  {"SB Chevy - small journal", 28, " 189/202   373/410   102/116   109    H "},
                  {"Mopar A block", 10, " 181/192   373/400   110/108   109    H "},
                  {"Mopar RB Block", 7, " 204/214   420/443   107/117   112    H "},
                  {"Mopar B block", 7, " 204/214   420/443   107/117   112    H "},
                  {"Ford 289-302", 17, " 184/189   369/380   114/104   109    H "},
                  {"Ford 351W", 17, " 184/189   369/380   114/104   109    H "},
                  {"Ford 351-400", 9, " 192/198   428/433   109/111   110    H "},
                  {"Ford FE block", 3, " 192/199   428/431   113/111   112    H "},
                  {"Ford 429-460", 3, " 193/206   442/487   110/116   113    H "},
                  {"BB Chevy - Aluminum", 16, " 242/242   500/496   108/120   114    S "},
                  {"BB Chevy - cast iron", 16, " 242/242   500/496   108/120   114    S "}});
        // Ford FE block is the only type without rows for Cam Motion, which matches its arm of 0
        // in armTests.
        addMaker("Cam Motion", CamMaker::CamMotion,
                 {{"SB Chevy - big journal", 81, " 206/206   422/422   110/110   110    H "},
                  {"SB Chevy - small journal", 81, " 206/206   422/422   110/110   110    H "},
                  {"Mopar A block", 26, " 209/209   428/428   110/110   110    H "},
                  {"Mopar RB Block", 37, " 209/209   428/428   110/110   110    H "},
                  {"Mopar B block", 37, " 209/209   428/428   110/110   110    H "},
                  {"Ford 289-302", 36, " 200/200   440/440   110/110   110    H "},
                  {"Ford 351W", 29, " 206/206   450/450   110/110   110    H "},
                  {"Ford 351-400", 26, " 200/200   426/426   109/109   109    H "},
                  {"Ford FE block", 0, ""},
                  {"Ford 429-460", 28, " 206/206   436/436   110/110   110    H "},
                  {"BB Chevy - Aluminum", 38, " 206/206   428/428   110/110   110    H "},
                  {"BB Chevy - cast iron", 38, " 206/206   428/428   110/110   110    H "}});
        // Competition Cams has the longest SB Chevy list here, at 170 rows, so a count check
        // catches a list that is cut short or runs into the next one.
        addMaker("Competition Cams", CamMaker::CompetitionCams,
                 {{"SB Chevy - big journal", 170, " 192/200   390/390   108/108   108    H "},
                  {"SB Chevy - small journal", 170, " 192/200   390/390   108/108   108    H "},
                  {"Mopar A block", 41, " 203/219   422/462   110/110   110    H "},
                  {"Mopar RB Block", 38, " 205/213   422/451   110/110   110    H "},
                  {"Mopar B block", 38, " 205/213   422/451   110/110   110    H "},
                  {"Ford 289-302", 63, " 192/200   416/416   108/108   108    H "},
                  {"Ford 351W", 60, " 203/216   434/467   110/110   110    H "},
                  {"Ford 351-400", 46, " 203/206   465/468   110/110   110    H "},
                  {"Ford FE block", 44, " 203/216   469/495   110/110   110    H "},
                  {"Ford 429-460", 55, " 203/216   469/495   110/110   110    H "},
                  {"BB Chevy - Aluminum", 132, " 203/212   460/485   110/110   110    H "},
                  {"BB Chevy - cast iron", 132, " 203/212   460/485   110/110   110    H "}});
        addMaker("Crower", CamMaker::Crower,
                 {{"SB Chevy - big journal", 169, " 180/184   371/384   112/112   112    H "},
                  {"SB Chevy - small journal", 169, " 180/184   371/384   112/112   112    H "},
                  {"Mopar A block", 36, " 184/188   372/380   108/108   108    H "},
                  {"Mopar RB Block", 37, " 186/192   376/394   114/114   114    H "},
                  {"Mopar B block", 37, " 186/192   376/394   114/114   114    H "},
                  {"Ford 289-302", 41, " 180/184   395/400   110/110   110    H "},
                  {"Ford 351W", 23, " 192/198   426/440   112/112   112    H "},
                  {"Ford 351-400", 34, " 192/196   460/465   108/108   108    H "},
                  {"Ford FE block", 33, " 186/192   445/466   110/110   110    H "},
                  {"Ford 429-460", 32, " 191/195   453/460   114/114   114    H "},
                  {"BB Chevy - Aluminum", 66, " 184/192   425/445   112/112   112    H "},
                  {"BB Chevy - cast iron", 66, " 184/192   425/445   112/112   112    H "}});
        // Ford 351W is the only empty list for Ultradyne, and the types after it still expect
        // their own counts, consistent with the unshifted arm 6.
        addMaker("Ultradyne", CamMaker::Ultradyne,
                 {{"SB Chevy - big journal", 106, " 192/199   393/401   110/110   110    H "},
                  {"SB Chevy - small journal", 106, " 192/199   393/401   110/110   110    H "},
                  {"Mopar A block", 15, " 207/217   432/454   112/112   112    H "},
                  {"Mopar RB Block", 18, " 207/217   432/454   112/112   112    H "},
                  {"Mopar B block", 18, " 207/217   432/454   112/112   112    H "},
                  {"Ford 289-302", 32, " 207/217   461/485   112/112   112    H "},
                  {"Ford 351W", 0, ""},
                  {"Ford 351-400", 26, " 207/217   499/524   112/112   112    H "},
                  {"Ford FE block", 16, " 207/207   507/507   112/112   112    H "},
                  {"Ford 429-460", 16, " 204/208   470/464   112/112   112    H "},
                  {"BB Chevy - Aluminum", 78, " 207/217   490/515   112/112   112    H "},
                  {"BB Chevy - cast iron", 78, " 207/217   490/515   112/112   112    H "}});
        // Wolverine is also the maker used for the full arm table, so its twelve counts here show
        // the nine distinct lists behind arms 1 to 9.
        addMaker("Wolverine", CamMaker::Wolverine,
                 {{"SB Chevy - big journal", 42, " 184/194   368/398   107/117   112    H "},
                  {"SB Chevy - small journal", 42, " 184/194   368/398   107/117   112    H "},
                  {"Mopar A block", 16, " 184/194   368/398   105/115   110    H "},
                  {"Mopar RB Block", 18, " 184/194   368/398   105/115   110    H "},
                  {"Mopar B block", 18, " 184/194   368/398   105/115   110    H "},
                  {"Ford 289-302", 20, " 184/189   368/381   114/104   109    H "},
                  {"Ford 351W", 11, " 184/194   392/424   105/115   110    H "},
                  {"Ford 351-400", 13, " 194/204   458/484   105/115   110    H "},
                  {"Ford FE block", 17, " 184/194   424/458   105/115   110    H "},
                  {"Ford 429-460", 7, " 194/204   458/484   105/115   110    H "},
                  {"BB Chevy - Aluminum", 21, " 196/196   398/398   110/117   114    H "},
                  {"BB Chevy - cast iron", 21, " 196/196   398/398   110/117   114    H "}});
        addMaker("Lunati", CamMaker::Lunati,
                 {{"SB Chevy - big journal", 37, " 232/236   425/425   102/110   106    H "},
                  {"SB Chevy - small journal", 37, " 232/236   425/425   102/110   106    H "},
                  {"Mopar A block", 20, " 210/210   441/441   110/110   110    H "},
                  {"Mopar RB Block", 20, " 210/210   441/441   110/110   110    H "},
                  {"Mopar B block", 20, " 210/210   441/441   110/110   110    H "},
                  {"Ford 289-302", 23, " 205/215   455/483   112/112   112    H "},
                  {"Ford 351W", 15, " 205/215   455/483   112/112   112    H "},
                  {"Ford 351-400", 21, " 205/215   492/522   112/112   112    H "},
                  {"Ford FE block", 22, " 201/201   453/453   112/112   112    H "},
                  {"Ford 429-460", 24, " 201/201   453/453   112/112   112    H "},
                  {"BB Chevy - Aluminum", 77, " 205/215   484/513   112/112   112    H "},
                  {"BB Chevy - cast iron", 77, " 205/215   484/513   112/112   112    H "}});
        addMaker("Schneider", CamMaker::Schneider,
                 {{"SB Chevy - big journal", 62, " 194/204   398/420   112/112   112    H "},
                  {"SB Chevy - small journal", 62, " 194/204   398/420   112/112   112    H "},
                  {"Mopar A block", 26, " 194/204   400/420   112/112   112    H "},
                  {"Mopar RB Block", 24, " 204/214   420/440   112/112   112    H "},
                  {"Mopar B block", 24, " 204/214   420/440   112/112   112    H "},
                  {"Ford 289-302", 23, " 194/204   425/448   110/110   110    H "},
                  {"Ford 351W", 23, " 194/204   425/448   110/110   110    H "},
                  {"Ford 351-400", 16, " 204/204   465/465   110/110   110    H "},
                  {"Ford FE block", 20, " 194/204   460/473   112/112   112    H "},
                  {"Ford 429-460", 27, " 207/217   499/524   112/112   112    H "},
                  {"BB Chevy - Aluminum", 52, " 194/204   460/460   112/112   112    H "},
                  {"BB Chevy - cast iron", 52, " 194/204   460/460   112/112   112    H "}});
        addMaker("Isky", CamMaker::Isky,
                 {{"SB Chevy - big journal", 118, " 202/202   425/425   108/108   108    H "},
                  {"SB Chevy - small journal", 118, " 202/202   425/425   108/108   108    H "},
                  {"Mopar A block", 25, " 186/186   375/375   108/108   108    H "},
                  {"Mopar RB Block", 29, " 202/202   425/425   106/118   112    H "},
                  {"Mopar B block", 29, " 202/202   425/425   106/118   112    H "},
                  {"Ford 289-302", 31, " 202/202   450/450   106/118   112    H "},
                  {"Ford 351W", 6, " 194/194   400/400   108/108   108    H "},
                  {"Ford 351-400", 20, " 202/202   492/492   106/118   112    H "},
                  {"Ford FE block", 18, " 202/202   492/492   106/118   112    H "},
                  {"Ford 429-460", 24, " 202/208   492/488   110/110   110    H "},
                  {"BB Chevy - Aluminum", 62, " 202/202   490/490   106/118   112    H "},
                  {"BB Chevy - cast iron", 62, " 202/202   490/490   106/118   112    H "}});
        addMaker("Crane", CamMaker::Crane,
                 {{"SB Chevy - big journal", 124, " 184/194   378/401   104/104   104    H "},
                  {"SB Chevy - small journal", 124, " 184/194   378/401   104/104   104    H "},
                  {"Mopar A block", 48, " 182/192   373/400   112/112   112    H "},
                  {"Mopar RB Block", 46, " 192/192   392/390   113/113   113    H "},
                  {"Mopar B block", 46, " 192/192   392/390   113/113   113    H "},
                  {"Ford 289-302", 32, " 182/187   368/380   109/109   109    H "},
                  {"Ford 351W", 40, " 192/204   427/456   105/115   110    H "},
                  {"Ford 351-400", 42, " 192/198   428/433   110/110   110    H "},
                  {"Ford FE block", 30, " 186/186   408/408   113/113   113    H "},
                  {"Ford 429-460", 27, " 192/204   456/487   105/115   110    H "},
                  {"BB Chevy - Aluminum", 91, " 192/203   398/430   111/111   111    H "},
                  {"BB Chevy - cast iron", 91, " 192/203   398/430   111/111   111    H "}});
    }
    // The row count is checked first, and the first row is compared only when rows is non-zero.
    void listsPerEngineType()
    {
        QFETCH(CamMaker, maker);
        QFETCH(QString, enginetype);
        QFETCH(int, rows);
        QFETCH(QString, firstRow);
        // camRows receives a std::string made from the data row, the same conversion armTests uses
        // for camArm.
        const auto list = camRows(maker, enginetype.toStdString());
        // The size is cast to int so that QCOMPARE sees two values of the same type.
        QCOMPARE(int(list.size()), rows);
        // This guard keeps front() from being called on an empty result, which the zero-row cases
        // and outside texts would otherwise hit.
        if (rows)
            QCOMPARE(QString::fromUtf8(list.front().data(), list.front().size()), firstRow);
    }

    // These checks look at individual rows as stored, beyond what the count and first-row test
    // covers.
    void rowsAsTheyStand()
    {
        const auto sbChevy = camRows(CamMaker::Edelbrock, "SB Chevy - small journal");
        // The last of the 6 Edelbrock SB Chevy rows ends in "HR" where most rows end in " H ", so
        // rows are returned as written, with no normalising of the final column.
        QCOMPARE(sbChevy.back(), std::string_view(" 202/212   435/462   107/117   112    HR"));
        const auto ford351W = camRows(CamMaker::TRW, "Ford 351W");
        // Equal data pointers mean TRW's Ford 351W and Ford 289-302 read one shared list rather
        // than two equal copies, which fits both having 17 rows.
        QCOMPARE(ford351W.data(), camRows(CamMaker::TRW, "Ford 289-302").data());
        // Rows 4 and 5 of that list are equal, so duplicate rows are kept rather than merged, and
        // they count toward the 17.
        QCOMPARE(ford351W[5], ford351W[4]);
        // Row 7 is checked by index to pin a row from the middle of the shared 17-row list.
        QCOMPARE(ford351W[7], std::string_view(" 218/218   460/460   107/119   113    H "));
    }
};

// This macro generates main without creating a QApplication, so the tests must not need an event
// loop or widgets. The moc include below is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_APPLESS_MAIN(CamCatalogueTest)
#include "tst_camcatalogue.moc"
