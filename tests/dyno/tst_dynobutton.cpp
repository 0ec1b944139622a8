/*
 * Drives the main window's dyno button and menu item through the DynoProgram fixture and checks
 * what the user sees. When parts are missing, a single "Select more parts" box lists them in a
 * fixed order, and no analysis window loads and no sound plays. With the stock build, the analysis
 * window is shown and the main window stays enabled. The engine sound plays only when the rev menu
 * item is ticked and the part-click sound file is set. Each case edits a fresh fixture's build
 * before clicking.
 */
#include "dynoprogram.h"

#include <QTest>
#include <functional>

// Registers the build-changing callable as a metatype so QTest can carry it in a data column.
Q_DECLARE_METATYPE(std::function<void(BuildRecord&)>)

class DynoButtonTest : public QObject {
    Q_OBJECT
private slots:
    void missingParts_data() {
        using Change = std::function<void(BuildRecord&)>;
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("message");
        // Every message starts with this header. Each missing part then adds a line beginning with
        // a carriage return, except the cam line, which follows the header directly.
        const QString head = "Not enough parts to run:\r";
        QTest::newRow("no cam") << Change([](BuildRecord& r) { r.CAM.clear(); })
                                << head + "You still need to select a cam shaft";
        QTest::newRow("no pistons") << Change([](BuildRecord& r) { r.PistonMfg.clear(); })
                                    << head + "\rYou still need to select some pistons.";
        QTest::newRow("compression height 0")
            << Change([](BuildRecord& r) { r.CH = 0; })
            << head + "\rYour piston compression height is 0.  You need to select another "
                      "compression height.";
        // Missing pistons hide the zero compression height, and a missing carburettor maker hides
        // the missing throttle body, so each of these cases reports one cause.
        QTest::newRow("no pistons, compression height 0")
            << Change([](BuildRecord& r) { r.PistonMfg.clear(); r.CH = 0; })
            << head + "\rYou still need to select some pistons.";
        QTest::newRow("rod length 0") << Change([](BuildRecord& r) { r.ROD = 0; })
                                      << head + "\rYour rod length is 0.  You need to select a different rod length.";
        QTest::newRow("no carburettor maker")
            << Change([](BuildRecord& r) { r.CarbMfg.clear(); r.tbCFM = 0; })
            << head + "\rYou still need to select a carburetor.";
        QTest::newRow("no throttle body") << Change([](BuildRecord& r) { r.tbCFM = 0; })
                                          << head + "\rYou must select a throttle body and mass air sensor.";
        QTest::newRow("several, in order")
            << Change([](BuildRecord& r) {
                   r.CAM.clear();
                   r.Manifold.clear();
                   r.HEAD.clear();
                   r.RodMfg.clear();
               })
            << head + "You still need to select a cam shaft\rYou still need to select a manifold."
                      "\rYou still need to select some cylinder heads.\rYou still need to select "
                      "some connecting rods.";
    }
    void missingParts() {
        QFETCH(std::function<void(BuildRecord&)>, change);
        QFETCH(QString, message);
        DynoProgram p;
        change(p.main);
        p.main.btndyno_Click();
        // Exactly one box appears, and neither a loaded analysis window nor any sound follows, so
        // the click stops at the parts check.
        QCOMPARE(p.doubles.messageBoxes.shown.size(), std::size_t(1));
        const auto& box = p.doubles.messageBoxes.shown.front();
        QCOMPARE(QString::fromStdString(box.text), message);
        QCOMPARE(QString::fromStdString(box.title), QString("Select more parts"));
        QVERIFY(box.buttons == MsgButtons::OK);
        QVERIFY(!p.dyno.isLoaded());
        QVERIFY(p.doubles.sound.played.empty());
    }

    void negativeCompressionHeightIsNoMissingPart() {
        DynoProgram p;
        // Only a compression height of exactly 0 counts as missing; a negative one lets the
        // analysis window load.
        p.main.CH = -0.1f;
        p.main.btndyno_Click();
        for (const auto& box : p.doubles.messageBoxes.shown)
            QVERIFY(box.title != "Select more parts");
        QVERIFY(p.dyno.isLoaded());
    }

    void engineSoundThenTheAnalysisWindow_data() {
        QTest::addColumn<bool>("engineRev");
        QTest::addColumn<bool>("partClickSound");
        QTest::addColumn<bool>("played");
        QTest::newRow("engine rev ticked") << true << true << true;
        QTest::newRow("engine rev unticked") << false << true << false;
        QTest::newRow("part-click sound muted") << true << false << false;
    }
    void engineSoundThenTheAnalysisWindow() {
        QFETCH(bool, engineRev);
        QFETCH(bool, partClickSound);
        QFETCH(bool, played);
        DynoProgram p;
        p.main.mnurev->setChecked(engineRev);
        // An empty file name mutes the part-click sound. The case checks that the engine sound
        // obeys that mute as well as the rev menu item, and that the file name is left as it was.
        p.main.wavfile = partClickSound ? p.program.programPath("impwrnch.wav") : std::string();
        p.main.mnudyno_Click();
        QVERIFY(p.messages().empty());
        const std::vector<std::string> engine{p.program.programPath("engsound.wav")};
        QCOMPARE(p.doubles.sound.played, played ? engine : std::vector<std::string>{});
        QCOMPARE(QString::fromStdString(p.main.wavfile),
                 partClickSound ? QString::fromStdString(p.program.programPath("impwrnch.wav"))
                                : QString());
        QVERIFY(p.dyno.Visible());
        QVERIFY(p.main.Enabled());
    }
};

// Unlike the appless tests, this one creates an application object for the fixture's windows.
QTEST_MAIN(DynoButtonTest)
#include "tst_dynobutton.moc"
