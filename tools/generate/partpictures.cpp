/*
 * Supplies the blank part-button canvas and its bottom label, and writes every part table's
 * pictures into pics under the table's name and row number.
 */
#include "drawkit.h"
#include "partdrawings.h"
#include "pictures.h"

using namespace drawkit;

QImage partCanvas() {
    QImage image = canvas(partWidth, partHeight);
    QPainter p(&image);
    // A 1 px border a little darker than steelLight frames each button.
    p.setPen(QPen(steelLight.darker(110), 1));
    p.drawRect(0, 0, partWidth - 1, partHeight - 1);
    return image;
}

void partLabel(QPainter& p, const QString& s) {
    text(p, QRectF(2, partHeight - 13, partWidth - 4, 12), s, 9, ink);
}

void writePartPictures(const QString& pics) {
    struct Table { const char* name; std::vector<QImage> (*draw)(); };
    const Table tables[] = {{"rotating", rotatingPictures}, {"cam", camPictures},       {"head", headPictures},
                            {"intake", intakePictures},     {"mas", masPictures},       {"tb", tbPictures},
                            {"header", headerPictures},     {"hpipe", hpipePictures},   {"catback", catbackPictures}};
    for (const Table& table : tables) {
        const auto pictures = table.draw();
        for (std::size_t row = 0; row < pictures.size(); ++row)
            saveBmp(pictures[row], QString("%1/%2-%3.bmp").arg(pics, table.name).arg(row));
    }
}
