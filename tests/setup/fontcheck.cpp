// Set-up check run before the tests: every caption, label and printed sheet needs a font, and a
// bare machine may have none. Without one the window tests would fail in many puzzling ways.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

int refuse(const char* why) {
    std::fprintf(stderr, "%s: install the package fonts-dejavu-core\n", why);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (QFontDatabase::families().isEmpty()) return refuse("No font is installed");
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(QFont("DejaVu Sans", 14));
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, "Analyze 302ci");
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return 0;
    return refuse("Text draws nothing: no usable font");
}
