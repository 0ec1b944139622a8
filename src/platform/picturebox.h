#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

// A drawing surface whose drawing is kept (never lost on repaint, cleared only by Cls), with a
// user coordinate scale: (left, top) is the top-left corner, (right, bottom) the bottom-right;
// either axis may run backwards (top 600, bottom 0).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    // The corners land on the first and last pixel, so lines drawn along the edges show.
    // A scale whose edges coincide on an axis is ignored.
    void Scale(double left, double top, double right, double bottom);
    void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    // A circle, or with start and end angles (radians, counter-clockwise from 3 o'clock) an arc;
    // negative angles also join that end to the centre. The radius is in x-axis units.
    void Circle(double x, double y, double radius, const QColor& colour);
    void Circle(double x, double y, double radius, const QColor& colour, double start, double end);
    void Cls();
    // Also clears the drawing, as a new background does.
    void setBackColor(const QColor& colour);

    // What the box shows, for tests and printing.
    const QImage& image() const { return canvas; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF toPixels(double x, double y) const;
    double pixelRadius(double radius) const;
    void fitCanvas();
    void draw(const QColor& colour, const std::function<void(QPainter&)>& strokes);
    QImage canvas;
    QColor back = Qt::white;
    double left = 0, top = 0, right = 1, bottom = 1;
};
