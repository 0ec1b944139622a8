#include "platform/picturebox.h"

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}
void PictureBox::Scale(double l, double t, double r, double b) { left = l; top = t; right = r; bottom = b; }
void PictureBox::Line(double, double, double, double, const QColor&) {}
void PictureBox::Circle(double, double, double, const QColor&) {}
void PictureBox::Circle(double, double, double, const QColor&, double, double) {}
void PictureBox::Cls() {}
void PictureBox::setBackColor(const QColor& colour) { back = colour; }
void PictureBox::paintEvent(QPaintEvent*) {}
void PictureBox::resizeEvent(QResizeEvent*) {}
QPointF PictureBox::toPixels(double x, double y) const { return {x, y}; }
