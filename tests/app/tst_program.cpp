/*
 * Checks one Program session: Torvmain() returns the same window object on each call, showing it
 * loads it and makes it the active form, and unloading it after a scripted No keeps field values
 * such as BORE.
 */
#include "app/program.h"
#include "main/torvmain.h"
#include "support/testplatform.h"

#include <QTest>
#include <QWidget>

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void windowsAreCreatedOnceAndKeepTheirDataAcrossUnload() {
        TestPlatform doubles;
        Program program(doubles.platform, PROGRAM_FOLDER);
        auto& main = program.Torvmain();
        QCOMPARE(&main, &program.Torvmain());
        main.Show();
        main.BORE = 4.125f;
        QVERIFY(main.isLoaded());
        QCOMPARE(program.activeForm, &main);
        doubles.messageBoxes.answers = {MsgAnswer::No};  // not saved before the end
        QVERIFY(main.Unload());
        QVERIFY(!main.isLoaded());
        QCOMPARE(main.BORE, 4.125f);
    }
};

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
