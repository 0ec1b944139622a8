#include "app/program.h"
#include "calculators/quartercalc.h"
#include "dyno/torvanalysis.h"
#include "main/torvmain.h"
#include "main/torvsummary.h"
#include "platform/designpalette.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/richtextbox.h"
#include "support/programfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

namespace {

// The colours a dark desktop scheme hands every program: near-black faces and boxes, white text.
QPalette darkDesktop() {
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    for (QPalette::ColorRole text : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        dark.setColor(text, Qt::white);
    return dark;
}

// A style whose standard palette is the desktop's dark one, as Fusion's is under a platform theme
// that hands Qt a dark system palette (GTK 3 with a dark theme, KDE with a dark scheme).
class DarkDesktopStyle : public QProxyStyle {
public:
    DarkDesktopStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    QPalette standardPalette() const override { return darkDesktop(); }
};

// The text colour the style paints a button's caption in, enabled or not.
QColor captionColour(const QPushButton& button) {
    QStyleOption option;
    option.initFrom(&button);
    return option.palette.color(QPalette::ButtonText);
}

bool isLight(const QColor& colour) { return colour.lightness() >= 200; }

const QColor navy(0, 0, 128);  // the summary's values

}  // namespace

// The program started on a dark desktop: the start-up gives every window the light design colours.
class DesignPaletteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setStyle(new DarkDesktopStyle);
        QApplication::setPalette(darkDesktop());
        useDesignPalette();
    }

    void windowsShowTheLightDesignColours() {
        ProgramFixture p;
        const QPalette window = p.main.window()->palette();
        QCOMPARE(window.color(QPalette::Window), QColor(0xef, 0xef, 0xef));
        QCOMPARE(window.color(QPalette::WindowText), QColor(Qt::black));

        // A disabled button still looks disabled: its caption is lighter than an enabled one's.
        p.main.btnms->setEnabled(false);
        QCOMPARE(captionColour(*p.main.btndyno), QColor(Qt::black));
        QVERIFY(captionColour(*p.main.btnms).lightness() >= 150);

        // The help pane's dark-blue headings stand on white.
        const QPalette help = p.main.prodinfo[3]->palette();
        QCOMPARE(help.color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(help.color(QPalette::Text), QColor(Qt::black));

        // The summary's values keep their navy on the light window face.
        auto& summary = p.program.torvsummary();
        summary.Show();
        QVERIFY(isLight(summary.sumCID->palette().color(summary.sumCID->backgroundRole())));
        QCOMPARE(summary.sumCID->palette().color(summary.sumCID->foregroundRole()), navy);

        // The graph's grid and curves are drawn on white: a point at 1500 rpm and 550, inside the
        // first cell of the grid.
        p.main.btndyno_Click();
        const QImage& graph = p.program.torvanalysis().picdyno->image();
        QCOMPARE(graph.pixelColor(graph.width() / 12, graph.height() / 12), QColor(Qt::white));

        auto& quarter = p.program.quartercalc();
        quarter.Show();
        const QPalette box = quarter.txtinput[0]->palette();
        QCOMPARE(box.color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(box.color(QPalette::Text), QColor(Qt::black));
    }
};

QTEST_MAIN(DesignPaletteTest)
#include "tst_designpalette.moc"
