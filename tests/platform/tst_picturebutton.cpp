/*
 * Tests PictureButton's picture and tooltip. A loaded bitmap becomes an icon scaled to fill the
 * button while keeping its shape, and the icon is fitted again when the button is resized. A
 * failed load must remove any earlier picture. The balloon help text becomes the Qt tooltip.
 */
#include "platform/picturebutton.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A plain bitmap of the given size in the folder; its path.
QString writeBitmap(const QTemporaryDir& folder, const QString& name, QSize size) {
    // A failed save only warns here; the test's LoadPicture check then fails on the missing file.
    const QString path = folder.filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    if (!image.save(path)) qWarning() << "cannot write" << path;
    return path;
}

}  // namespace

class PictureButtonTest : public QObject {
    Q_OBJECT
private slots:
    // A 40×20 picture on a 66×66 button: fitting 60 wide gives 60×30. At 126×46, fitting 120 wide
    // would need 60 rows where only 40 are free, so the height bounds it and the icon becomes
    // 80×40. Both sizes leave 6 pixels of the button unused.
    void pictureFillsTheButtonKeepingItsShape() {
        QTemporaryDir folder;
        const QString path = writeBitmap(folder, "wide.bmp", {40, 20});

        PictureButton button(nullptr);
        button.resize(66, 66);
        QVERIFY(button.LoadPicture(path.toStdString()));
        QVERIFY(!button.icon().isNull());
        QCOMPARE(button.iconSize(), QSize(60, 30));

        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.resize(126, 46);
        QCOMPARE(button.iconSize(), QSize(80, 40));
    }

    void unreadablePictureLeavesNoPicture() {
        QTemporaryDir folder;
        const QString good = writeBitmap(folder, "good.bmp", {8, 8});
        const QString notPicture = folder.filePath("text.bmp");
        QFile file(notPicture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
        file.close();

        PictureButton button(nullptr);
        button.resize(40, 40);
        // Each bad path is loaded right after a good one. This proves that a failed load, whether
        // of a missing file or of text named .bmp, clears the previous icon.
        for (const QString& bad : {folder.filePath("missing.bmp"), notPicture}) {
            QVERIFY(button.LoadPicture(good.toStdString()));
            QVERIFY2(!button.LoadPicture(bad.toStdString()), qPrintable(bad));
            QVERIFY2(button.icon().isNull(), qPrintable(bad));
        }
    }

    void balloonHelpIsTheTooltip() {
        PictureButton button(nullptr);
        button.setBalloonHelp("Chevy engines");
        QCOMPARE(button.toolTip(), QString("Chevy engines"));
    }
};

QTEST_MAIN(PictureButtonTest)
#include "tst_picturebutton.moc"
