// The build's figures, checks, engine file and sheet, without windows.
#include "common/core/numbertext.h"
#include "main/core/enginechecks.h"
#include "main/core/enginefile.h"
#include "main/core/enginesheet.h"
#include "main/core/manifoldrow.h"
#include "main/core/parttables.h"
#include "main/core/summaryfigures.h"
#include "support/datafile.h"
#include "support/stockbuild.h"
#include "support/zeroclearance.h"

#include <QTest>

namespace {
// The stock build as the start-up leaves it, with its displacement computed.
BuildRecord stockBuild() {
    BuildRecord r;
    setStockBuild(r);
    r.CID = displacement(r.BORE, r.STROKE);
    return r;
}

std::string readData(const char* name) { return dataFile(name).toStdString(); }

// Replaces only the first occurrence of from. If from is absent, find returns npos and
// std::string::replace throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}
}  // namespace

class MainCoreTest : public QObject {
    Q_OBJECT
private slots:
    void displacementAndRatio_data() {
        QTest::addColumn<int>("assembly");
        QTest::addColumn<int>("head");
        QTest::addColumn<float>("cid");
        QTest::addColumn<QString>("ratio");
        struct Row { int assembly; float cid; const char* ratio64; const char* ratio60; };
        // The displacement depends only on the rotating assembly, while the smaller 60cc chamber
        // raises the ratio: 8.90 becomes 9.33 for assembly 0. Ratios of ten and above keep one
        // decimal, as in " 10.4 : 1".
        const Row rows[] = {{0, 301.5f, " 8.90 : 1", " 9.33 : 1"}, {1, 306.1f, " 9.00 : 1", " 9.44 : 1"},
                            {2, 316.3f, " 9.39 : 1", " 9.85 : 1"}, {3, 331.6f, " 9.92 : 1", " 10.4 : 1"},
                            {4, 346.9f, " 10.0 : 1", " 10.5 : 1"}};
        for (const Row& row : rows) {
            // Row names are taken from the table's own captions, so a renamed row only renames the
            // case.
            const std::string& name = rowCaption(PartTable::Rotating, row.assembly);
            QTest::addRow("%s 64cc", name.c_str()) << row.assembly << 0 << row.cid << row.ratio64;
            QTest::addRow("%s 60cc", name.c_str()) << row.assembly << 1 << row.cid << row.ratio60;
        }
    }
    void displacementAndRatio() {
        QFETCH(int, assembly);
        QFETCH(int, head);
        QFETCH(float, cid);
        QFETCH(QString, ratio);
        BuildRecord r = stockBuild();
        choosePartRow(r, PartTable::Rotating, assembly);
        choosePartRow(r, PartTable::Head, head);
        // Recomputed because the assembly row may change bore and stroke.
        r.CID = displacement(r.BORE, r.STROKE);
        QCOMPARE(r.CID, cid);
        QCOMPARE(QString::fromStdString(summaryTexts(r, compressionRatio(engineFigures(r))).sumCR), ratio);
    }

    void stockSummaryTexts() {
        BuildRecord r = stockBuild();
        SummaryTexts t = summaryTexts(r, compressionRatio(engineFigures(r)));
        const std::vector<std::string> shown{
            t.sumCR,      t.sumEngType,  t.sumCID,     t.sumBore,    t.sumStroke,  t.summas,
            t.sumtbcfm,   t.sumCamMFG,   t.sumCamData, t.sumPistMFG, t.sumPistVol, t.sumPistCH,
            t.sumManData, t.sumRodL,     t.SumRodMFG,  t.sumHeadMFG, t.sumHeadData};
        // These must follow the same field order as the list of shown texts above.
        const std::vector<std::string> expected{
            " 8.90 : 1", "Ford 289-302", " 301.5", " 4", " 3", "58mm stock", "60mm stock", "OEM",
            " 214/204   444/444   116/116   116", "Custom", "-3cc", " 1.6in", "Ford Stock",
            " 5.09 in", "Custom", "OEM", " 64cc 1.78/1.45"};
        QCOMPARE(shown, expected);
    }

    void ratioIsZeroWithoutItsParts_data() {
        QTest::addColumn<int>("missing");
        QTest::newRow("no heads") << 0;
        QTest::newRow("no compression height") << 1;
        QTest::newRow("no rod") << 2;
        QTest::newRow("no engine type") << 3;
    }
    // Each missing part makes compressionRatio return 0 instead of throwing. The summary then
    // shows " 0 : 1" but keeps the displacement, and a missing head shows as " 0cc /".
    void ratioIsZeroWithoutItsParts() {
        QFETCH(int, missing);
        BuildRecord r = stockBuild();
        if (missing == 0) r.HEAD.clear();
        if (missing == 1) r.CH = 0;
        if (missing == 2) r.ROD = 0;
        if (missing == 3) r.enginetype.clear();
        QCOMPARE(compressionRatio(engineFigures(r)), 0.0);
        SummaryTexts t = summaryTexts(r, 0);
        QCOMPARE(t.sumCR, std::string(" 0 : 1"));
        QCOMPARE(t.sumCID, std::string(" 301.5"));
        if (missing == 0) QCOMPARE(t.sumHeadData, std::string(" 0cc /"));
    }

    // A cut that would drop a digit before the point, or an exponent, would show another figure.
    void cutFiguresKeepTheirWholePart_data() {
        QTest::addColumn<float>("bore");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("shown");
        // Bore 40 and stroke 3 give the five-digit displacement 30159, which still fits; 10.41
        // shows as 10.4.
        QTest::newRow("bore 40 fits") << 40.f << 10.41 << " 30159 /  10.4 : 1";
        // -1234.56 keeps all of its whole digits and drops the decimals.
        QTest::newRow("negative ratio fits") << 4.f << -1234.56 << " 301.5 / -1234 : 1";
        // A case with an empty text expects SummaryFigureError. Here it is thrown for a
        // displacement or ratio too large for its field, or for a ratio that would print in
        // exponent form.
        QTest::newRow("bore 32768") << 32768.f << 9.0 << "";
        QTest::newRow("bore 1e30") << 1e30f << 9.0 << "";
        QTest::newRow("ratio of five whole digits") << 4.f << 12345.6 << "";
        QTest::newRow("negative ratio of five whole digits") << 4.f << -12345.6 << "";
        QTest::newRow("ratio in exponent form") << 4.f << 1.5e-5 << "";
    }
    void cutFiguresKeepTheirWholePart() {
        QFETCH(float, bore);
        QFETCH(double, ratio);
        QFETCH(QString, shown);
        try {
            // Either the formatting throws, or the joined text must match exactly.
            const std::string figures = numberText(displacement(bore, 3)) + " / " + ratioText(ratio);
            QCOMPARE(QString::fromStdString(figures), shown);
        } catch (const SummaryFigureError&) {
            QVERIFY(shown.isEmpty());
        }
    }

    void ratioWithoutClearanceVolumeFails() {
        BuildRecord r = stockBuild();
        // With no clearance volume, the ratio cannot be computed and compressionRatio throws.
        setNoClearanceVolume(r);
        QVERIFY_THROWS_EXCEPTION(SummaryFigureError, compressionRatio(engineFigures(r)));
        // A piston above the deck is no failure: the ratio comes out with its sign.
        r.DECK = 7;
        QVERIFY(compressionRatio(engineFigures(r)) < 0);
    }

    void deckCheck_data() {
        QTest::addColumn<float>("stroke");
        QTest::addColumn<float>("deck");
        QTest::addColumn<bool>("above");
        // Rotating row 3 with its 3.25 stroke reaches 8.205. A deck at exactly 8.205, level with
        // the piston, does not count as above.
        QTest::newRow("331ci reaches 8.205 below 8.206") << 3.25f << 8.206f << false;
        // Stroke 3.3 reaches 8.23, past the 8.206 deck.
        QTest::newRow("custom stroke 3.3 reaches 8.23") << 3.3f << 8.206f << true;
        QTest::newRow("level with the deck") << 3.25f << 8.205f << false;
    }
    void deckCheck() {
        QFETCH(float, stroke);
        QFETCH(float, deck);
        QFETCH(bool, above);
        BuildRecord r = stockBuild();
        choosePartRow(r, PartTable::Rotating, 3);
        r.STROKE = stroke;
        r.DECK = deck;
        QCOMPARE(pistonAboveDeck(engineFigures(r)), above);
    }

    void valveClearance_data() {
        QTest::addColumn<float>("rocker");
        QTest::addColumn<float>("dome");
        QTest::addColumn<bool>("cam");
        QTest::addColumn<bool>("risk");
        // Rocker 1.7 with the -3 dish is at risk while 1.6 is not; a 0.5 dome is at risk, but only
        // when the build has a cam row.
        QTest::newRow("rocker 1.7, dished piston") << 1.7f << -3.f << true << true;
        QTest::newRow("stock rocker, dished piston") << 1.6f << -3.f << true << false;
        QTest::newRow("domed piston") << 1.6f << 0.5f << true << true;
        QTest::newRow("domed piston, no cam") << 1.6f << 0.5f << false << false;
    }
    void valveClearance() {
        QFETCH(float, rocker);
        QFETCH(float, dome);
        QFETCH(bool, cam);
        QFETCH(bool, risk);
        BuildRecord r = stockBuild();
        r.ROCKER = rocker;
        r.VOLP = dome;
        if (!cam) r.CAM.clear();
        QCOMPARE(valveClearanceAtRisk(engineFigures(r)), risk);
    }

    void partRows() {
        BuildRecord r = stockBuild();
        // Choosing a part row copies that row's figures into the build, and rotating row 4 also
        // sets the piston maker to "Custom".
        choosePartRow(r, PartTable::Rotating, 4);
        QCOMPARE(r.BORE, 4.03f);
        QCOMPARE(r.STROKE, 3.4f);
        QCOMPARE(r.CH, 1.18f);
        QCOMPARE(r.ROD, 5.315f);
        QCOMPARE(r.VOLP, -4.f);
        QCOMPARE(r.PistonMfg, std::string("Custom"));
        choosePartRow(r, PartTable::Head, 4);
        // Head row 4 sets both HEAD and VCD, with VCD taken from the row's last column, .598.
        QCOMPARE(r.HEAD, std::string("  60.0 cc        2.02         1.60             .598"));
        QCOMPARE(r.VCD, 0.598f);
        choosePartRow(r, PartTable::Intake, 8);
        QCOMPARE(r.Manifold, std::string("Edelbrock Performer RPM"));
        QCOMPARE(r.HEAT, 860.f);
        QCOMPARE(r.RCD, 3.64f);
        choosePartRow(r, PartTable::Header, 3);
        QCOMPARE(r.headerstring, std::string("Long Tube"));
        QCOMPARE(r.header, 0.30f);
        choosePartRow(r, PartTable::Hpipe, 3);
        QCOMPARE(r.hpipestring, std::string("High Flow Cat Xpipe"));
        QCOMPARE(r.hpipe, 0.28f);
    }

    void manifoldRow() {
        // Format: the figure after '#' is the plenum coefficient, then heat, RCD and the manifold
        // name.
        ManifoldFigures m = parseManifoldRow("  #1.0 1180 2.20 Holley Systemax");
        QCOMPARE(m.PLNMCOEFF, 1.f);
        QCOMPARE(m.HEAT, 1180.f);
        QCOMPARE(m.RCD, 2.2f);
        QCOMPARE(m.Manifold, std::string("Holley Systemax"));
        // The name after a display name and plane type, cut at 23 characters.
        m = parseManifoldRow("  Victor Jr  single #1.0 0860 .620 Edelbrock Victor Jr 289-302 long");
        // ".620" is read as 0.62.
        QCOMPARE(m.RCD, 0.62f);
        QCOMPARE(m.Manifold, std::string("Edelbrock Victor Jr 289"));
        // A row without figures leaves the name empty.
        QCOMPARE(parseManifoldRow("no figures").Manifold, std::string());
    }

    void stockEngineFile() {
        // The stock build must write exactly the stored stock.tvx file.
        QCOMPARE(engineFileText(stockBuild()), readData("stock.tvx"));
    }

    // Accepted forms: fields on CRLF lines, all fields on one line separated by commas, an empty
    // field that holds text, and LF line ends with extra fields after the last one. Each must read
    // back as the stock build.
    void engineFileForms_data() {
        QTest::addColumn<QByteArray>("file");
        std::string tenLines = readData("stock.tvx");
        std::string oneLine = tenLines;
        for (std::size_t at; (at = oneLine.find("\r\n")) != std::string::npos;)
            oneLine.replace(at, 2, ",");
        QTest::newRow("ten lines") << QByteArray::fromStdString(tenLines);
        QTest::newRow("one line") << QByteArray::fromStdString(oneLine);
        QTest::newRow("empty field holds text")
            << QByteArray::fromStdString(replaced(tenLines, "\"\",.038,,\"\"", "\"\",.038,\"anything\",\"\""));
        std::string lineFeeds = tenLines;
        for (std::size_t at; (at = lineFeeds.find("\r\n")) != std::string::npos;)
            lineFeeds.replace(at, 2, "\n");
        QTest::newRow("line feeds, more after the last field")
            << QByteArray::fromStdString(lineFeeds + "\"more\",1,2\n");
    }
    void engineFileForms() {
        QFETCH(QByteArray, file);
        BuildRecord base;
        std::optional<BuildRecord> read = readEngineFile(file.toStdString(), base);
        QVERIFY(read);
        // Comparing the written file text covers every field the engine file holds in one
        // comparison.
        QCOMPARE(engineFileText(*read), engineFileText(stockBuild()));
        QCOMPARE(read->HEAD, stockBuild().HEAD);
    }

    void invalidEngineFiles_data() {
        QTest::addColumn<QByteArray>("file");
        std::string stock = readData("stock.tvx");
        // Each case breaks the stock file in a single way: cut short, empty, a bad or empty
        // number, a part row index outside its table or overflowing, a float beyond single
        // precision, an unclosed quote, or an oversized file.
        QTest::newRow("ends after line 9")
            << QByteArray::fromStdString(stock.substr(0, stock.find("0,0,0,\"OEM\"")));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("number field not a number")
            << QByteArray::fromStdString(replaced(stock, "4.38,3.5", "4.38,big"));
        QTest::newRow("empty number field")
            << QByteArray::fromStdString(replaced(stock, "4.38,3.5", "4.38,"));
        QTest::newRow("head row outside its table")
            << QByteArray::fromStdString(replaced(stock, "0,0,0,\"OEM\"", "12,0,0,\"OEM\""));
        QTest::newRow("header row outside its table")
            << QByteArray::fromStdString(replaced(stock, "\r\n0,0,0\r\n0,0,0\r\n", "\r\n4,0,0\r\n0,0,0\r\n"));
        QTest::newRow("exhaust row beyond a whole number")
            << QByteArray::fromStdString(replaced(stock, "\r\n0,0,0\r\n0,0,0\r\n", "\r\n8888888888888,0,0\r\n0,0,0\r\n"));
        QTest::newRow("row index overflows")
            << QByteArray::fromStdString(replaced(stock, "0,0,0,\"OEM\"", "0,40000,0,\"OEM\""));
        QTest::newRow("figure beyond single precision")
            << QByteArray::fromStdString(replaced(stock, "8.206", "1E+39"));
        QTest::newRow("cut inside the last text") << QByteArray::fromStdString(stock.substr(0, 306));
        QTest::newRow("quote never closed")
            << QByteArray::fromStdString(replaced(stock, "0,0,0,\"OEM\"", "0,0,0,\"OEM"));
        QTest::newRow("larger than any build writes")
            << QByteArray::fromStdString(replaced(stock, "\"OEM\"", '"' + std::string(70000, 'x') + '"'));
    }
    void invalidEngineFiles() {
        QFETCH(QByteArray, file);
        // Every one of these cases must make readEngineFile return no build.
        QVERIFY(!readEngineFile(file.toStdString(), BuildRecord{}));
    }

    void quoteInTextStillOpens() {
        BuildRecord r = stockBuild();
        // A double quote inside a text field must not stop the file from opening. It reads back as
        // a single quote, and the fields after it (BORE, headstring) still read correctly.
        r.CAM = " 2\"4/204   444/444   116/116   116    HR";
        r.HEAD = "  64.0\"cc        1.78         1.45             .555";
        std::optional<BuildRecord> read = readEngineFile(engineFileText(r), BuildRecord{});
        QVERIFY(read);
        QCOMPARE(read->CAM, std::string(" 2'4/204   444/444   116/116   116    HR"));
        QCOMPARE(read->HEAD, std::string("  64.0'cc        1.78         1.45             .555"));
        QCOMPARE(read->BORE, 4.f);
        QCOMPARE(read->headstring, std::string("OEM"));
    }

    void engineSheet() {
        BuildRecord r = stockBuild();
        // The sheet is compared with the stored stock-engine-sheet.txt file, one "\n" after each
        // line.
        std::vector<std::string> lines = engineSheetLines(r, " 8.90 : 1");
        std::string expected = readData("stock-engine-sheet.txt");
        std::string joined;
        for (const std::string& line : lines) joined += line + "\n";
        QCOMPARE(lines.size(), std::size_t(38));
        QCOMPARE(joined, expected);
        // Without a head row, the chamber and exhaust valve lines keep their labels with nothing
        // after them.
        r.HEAD.clear();
        lines = engineSheetLines(r, " 0 : 1");
        QCOMPARE(lines[23], std::string("  Chamber Volume: "));
        QCOMPARE(lines[25], std::string("  Exhaust Valve Diameter: "));
    }
};

QTEST_APPLESS_MAIN(MainCoreTest)
#include "tst_maincore.moc"
