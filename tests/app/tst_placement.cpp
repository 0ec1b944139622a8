// Every window the main window opens keeps its frame, title bar first, on the screen: on a
// 1024x768 screen and on a 1280x1024 one.
#include "main/torvmain.h"
#include "support/programfixture.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void framesStayOnTheScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("1024x768") << "small";
        QTest::newRow("1280x1024") << "large";
    }
    void framesStayOnTheScreen() {
        QFETCH(QString, screen);
        QScreen* shown = nullptr;
        for (QScreen* each : QGuiApplication::screens())
            if (each->name() == screen) shown = each;
        QVERIFY(shown);
        ProgramFixture p;
        p.main.window()->setScreen(shown);
        p.main.window()->move(shown->availableGeometry().topLeft());

        p.main.Command3_Click();  // the summary
        p.main.btndyno_Click();   // the analysis window
        p.main.Command2_Click();  // the cam toolkit
        p.main.btnms_Click();     // the machine shop
        p.main.DECK = 7;
        p.main.CheckDeck();  // the deck-height warning
        p.main.btninjector_Click();
        p.main.btndtc_Click();
        p.main.btnet_Click();

        QStringList placed;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            placed << window->windowTitle();
            QVERIFY2(shown->availableGeometry().contains(window->frameGeometry()),
                     qPrintable(window->windowTitle()));
        }
        QCOMPARE(placed.size(), 9);
    }
};

// The screens are the offscreen platform's, as the data file sets them.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_DATA "/screens.json");
    QApplication application(argc, argv);
    PlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
