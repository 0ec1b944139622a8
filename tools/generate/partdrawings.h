#pragma once
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

// The part buttons' pictures, one per table row, in row order. Each table draws its own kind
// of part; the row's figures (bore, lift, valve size, runner length, pipe size) shape it.
constexpr int partWidth = 96, partHeight = 72;

std::vector<QImage> rotatingPictures();
std::vector<QImage> camPictures();
std::vector<QImage> headPictures();
std::vector<QImage> intakePictures();
std::vector<QImage> masPictures();
std::vector<QImage> tbPictures();
std::vector<QImage> headerPictures();
std::vector<QImage> hpipePictures();
std::vector<QImage> catbackPictures();

// One picture per row, drawn by `draw` from the row's figures.
template <class Rows, class Draw>
std::vector<QImage> drawRows(const Rows& rows, Draw draw) {
    std::vector<QImage> out;
    for (const auto& row : rows) out.push_back(draw(row));
    return out;
}

// A blank button picture and its painter's set-up.
QImage partCanvas();
// A small figure along the bottom edge of a button picture.
void partLabel(QPainter& p, const QString& text);
