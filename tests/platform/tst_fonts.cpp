/*
 * Checks that text can be drawn at all. The test fails when the font database lists no families.
 * It then draws a caption in black onto a white image and counts the pixels that are not white. No
 * inked pixels means no usable font, even when some family is listed.
 */
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTest>

// Every caption, label and printed sheet needs a font; a bare machine may have none.
class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void aFontIsInstalledAndDrawsText() {
        if (QFontDatabase::families().isEmpty())
            QFAIL("No font is installed: install the package fonts-dejavu-core");
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter lives in its own block, so it ends and finishes drawing on the image
            // before the pixels are counted.
            QPainter painter(&image);
            painter.setFont(QFont("DejaVu Sans", 14));
            painter.setPen(Qt::black);
            painter.drawText(image.rect(), Qt::AlignCenter, "Analyze 302ci");
        }
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
        if (inked == 0) QFAIL("Text draws nothing: no usable font; install the package fonts-dejavu-core");
    }
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
