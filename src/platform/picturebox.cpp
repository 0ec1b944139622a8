/*
 * Keeps a drawing on an off-screen image the size of the widget, in a user coordinate scale set by
 * Scale. Line and Circle check their numbers and map them to pixels with toPixels and pixelRadius.
 * They clamp the result to the canvas range and paint through draw, which refits the canvas and
 * asks for a repaint. paintEvent only copies the image, so the drawing survives repaints until Cls
 * or a new background fills it.
 */
#include "platform/picturebox.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

// A single NaN or infinity is enough to give false. The caller then does nothing.
bool finite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

// Far beyond any widget, yet safe to round to whole pixels.
constexpr double pixelLimit = 1 << 24;

// Clamping to ±2^24 keeps huge or far-off coordinates inside the int range when they are rounded
// to whole pixels.
QPointF onCanvas(QPointF point) {
    return {std::clamp(point.x(), -pixelLimit, pixelLimit), std::clamp(point.y(), -pixelLimit, pixelLimit)};
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // paintEvent covers the whole widget with the canvas, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitCanvas();
}

void PictureBox::Scale(double l, double t, double r, double b) {
    // Equal edges would divide by zero in toPixels.
    if (!finite({l, t, r, b}) || l == r || t == b) return;
    left = l;
    top = t;
    right = r;
    bottom = b;
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    if (!finite({x1, y1, x2, y2})) return;
    draw(colour, [&](QPainter& painter) {
        painter.drawLine(onCanvas(toPixels(x1, y1)).toPoint(), onCanvas(toPixels(x2, y2)).toPoint());
    });
}

void PictureBox::Circle(double x, double y, double radius, const QColor& colour) {
    if (!finite({x, y, radius})) return;
    draw(colour, [&](QPainter& painter) {
        const double r = pixelRadius(radius);
        painter.drawEllipse(onCanvas(toPixels(x, y)), r, r);
    });
}

void PictureBox::Circle(double x, double y, double radius, const QColor& colour, double start, double end) {
    if (!finite({x, y, radius, start, end})) return;
    constexpr double fullTurn = 2 * std::numbers::pi;
    // Only the size of an angle places the arc, and its sign only asks for a radius line. For
    // example, -π/2 and 2.5π both become π/2.
    const double from = std::fmod(std::abs(start), fullTurn);
    const double to = std::fmod(std::abs(end), fullTurn);
    double span = to - from;
    // For example, start 3π/2 and end π/2 give span π/2 - 3π/2 = -π, then +2π = π. That runs from
    // 270° through 0° to 90°.
    if (span <= 0) span += fullTurn;  // always counter-clockwise; equal ends give the whole circle
    draw(colour, [&](QPainter& painter) {
        const QPointF centre = onCanvas(toPixels(x, y));
        const double r = pixelRadius(radius);
        // drawArc takes sixteenths of a degree, so π/2 becomes 90 × 16 = 1440. A positive span
        // runs counter-clockwise.
        const auto degrees16 = [](double radians) { return qRound(radians * 180 / std::numbers::pi * 16); };
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), degrees16(from), degrees16(span));
        // Screen y grows downwards, so counter-clockwise angles go up: y minus the sine.
        const auto rim = [&](double angle) { return centre + QPointF(r * std::cos(angle), -r * std::sin(angle)); };
        // The original sign, not the folded angle, decides whether a radius line is drawn to that
        // end.
        if (start < 0) painter.drawLine(centre, rim(from));
        if (end < 0) painter.drawLine(centre, rim(to));
    });
}

void PictureBox::Cls() {
    fitCanvas();
    canvas.fill(back);
    update();
}

void PictureBox::setBackColor(const QColor& colour) {
    back = colour;
    Cls();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    fitCanvas();
    QWidget::resizeEvent(event);
}

QPointF PictureBox::toPixels(double x, double y) const {
    // The corners land on pixels 0 and size - 1. With top 600, bottom 0 and a height of 601, y =
    // 600 gives 0 and y = 0 gives 600.
    return {(x - left) * (canvas.width() - 1) / (right - left), (y - top) * (canvas.height() - 1) / (bottom - top)};
}

double PictureBox::pixelRadius(double radius) const {
    // The radius is measured on the x axis. The absolute value keeps it positive when that axis
    // runs backwards.
    return std::min(std::abs(radius * (canvas.width() - 1) / (right - left)), pixelLimit);
}

// The canvas follows the widget's size (also while hidden, when resize events wait for the
// show): what is drawn stays, new room is background.
void PictureBox::fitCanvas() {
    if (canvas.size() == size()) return;
    // An opaque format suits the opaque paint attribute set in the constructor.
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(back);
    // A zero-size widget gives a null image, which can be neither painted on nor copied from.
    if (!resized.isNull() && !canvas.isNull()) QPainter(&resized).drawImage(0, 0, canvas);
    canvas = resized;
}

void PictureBox::draw(const QColor& colour, const std::function<void(QPainter&)>& strokes) {
    fitCanvas();
    // Nothing is drawn while the widget has no area.
    if (canvas.isNull()) return;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A zero-width pen is a one-pixel line at any scale.
    painter.setPen(QPen(colour, 0));
    painter.setBrush(Qt::NoBrush);
    strokes(painter);
    update();
}
