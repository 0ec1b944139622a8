// Every window the main window opens keeps its frame, title bar first, on the screen: on a
// 1024x768 screen and on a 1280x1024 one.
#include "main/torvmain.h"
#include "support/programfixture.h"

#include <QApplication>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QWidget>

namespace {
void screens() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("1024x768") << "small";
    QTest::newRow("1280x1024") << "large";
}

// The main window at the top left of the screen the test row names; none when no screen has
// that name.
QScreen* placeMain(ProgramFixture& p) {
    QFETCH(QString, screen);
    for (QScreen* each : QGuiApplication::screens()) {
        if (each->name() != screen) continue;
        p.main.window()->setScreen(each);
        p.main.window()->move(each->availableGeometry().topLeft());
        return each;
    }
    return nullptr;
}
}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void framesStayOnTheScreen_data() { screens(); }
    void framesStayOnTheScreen() {
        ProgramFixture p;
        QScreen* shown = placeMain(p);
        QVERIFY(shown);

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

    // Every page fits the window's design size: no tab widens the window.
    void mainWindowKeepsItsSizeOnEveryTab_data() { screens(); }
    void mainWindowKeepsItsSizeOnEveryTab() {
        ProgramFixture p;
        QScreen* shown = placeMain(p);
        QVERIFY(shown);
        QWidget* window = p.main.window();
        QCoreApplication::processEvents();
        const QSize design = window->frameGeometry().size();
        for (int tab = 0; tab < 8; ++tab) {
            p.main.TabStrip1->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            const QString shownTab = p.main.TabStrip1->tabText(tab);
            QVERIFY2(window->frameGeometry().size() == design, qPrintable(shownTab));
            QVERIFY2(shown->availableGeometry().contains(window->frameGeometry()), qPrintable(shownTab));
        }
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
