#include "platform/picturebutton.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class PictureButtonTest : public QObject {
    Q_OBJECT
private slots:
    void pictureFillsTheButtonKeepingItsShape() {
        QTemporaryDir folder;
        const QString path = folder.filePath("wide.bmp");
        QImage wide(40, 20, QImage::Format_RGB32);
        wide.fill(Qt::red);
        QVERIFY(wide.save(path));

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
        const QString good = folder.filePath("good.bmp");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(good));
        const QString notPicture = folder.filePath("text.bmp");
        QFile file(notPicture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
        file.close();

        PictureButton button(nullptr);
        button.resize(40, 40);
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
