/*
 * Builds the calculators' controls as children of the window, each placed by converting twips, so
 * the parent widget owns and deletes them. Captions become labels that wrap from the top left. The
 * row mark takes the system's fixed-pitch font at the window's type size, read when the mark is
 * made, so designWindow comes first. solveForRow pairs an uncaptioned radio indicator with a
 * button whose click reports the row index.
 */
#include "calculators/calculatorcontrols.h"

#include "platform/designfont.h"
#include "platform/label.h"
#include "platform/twips.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void designWindow(QWidget& window, const char* caption, int width, int height) {
    window.setWindowTitle(caption);
    window.setFixedSize(twips(width), twips(height));
    window.setFont(designFont());
}

Label* label(QWidget& window, std::string_view caption, int left, int top, int width, int height) {
    auto* shown = new Label(&window, std::string(caption));
    shown->setWordWrap(true);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(shown, left, top, width, height);
    return shown;
}

Label* boldLabel(QWidget& window, std::string_view caption, double pointSize, int left, int top,
                 int width, int height) {
    Label* shown = label(window, caption, left, top, width, height);
    QFont font = shown->font();
    font.setBold(true);
    if (pointSize > 0) font.setPointSizeF(pointSize);
    shown->setFont(font);
    return shown;
}

Label* rowMark(QWidget& window, std::string_view caption, int left, int top) {
    Label* mark = label(window, caption, left, top, 255, 255);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The window's type may be sized in pixels or in points; the mark keeps that size.
    const QFont windowType = mark->font();
    // Qt gives pixelSize -1 when the type was set in points, so the else branch then copies the
    // point size.
    if (windowType.pixelSize() > 0)
        font.setPixelSize(windowType.pixelSize());
    else
        font.setPointSizeF(windowType.pointSizeF());
    mark->setFont(font);
    return mark;
}

QPushButton* button(QWidget& window, std::string_view caption, int left, int top, int width,
                    int height) {
    // The caption is read as UTF-8 by its given length, so the view needs no terminating null.
    auto* pressed = new QPushButton(QString::fromUtf8(caption.data(), caption.size()), &window);
    placeTwips(pressed, left, top, width, height);
    return pressed;
}

QLineEdit* textBox(QWidget& window, int left, int top, int width, int height) {
    auto* box = new QLineEdit(&window);
    placeTwips(box, left, top, width, height);
    return box;
}

QFrame* verticalLine(QWidget& window, int x, int top, int bottom) {
    auto* line = new QFrame(&window);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    line->setBackgroundRole(QPalette::WindowText);
    // The height is the difference of the two converted ends, so the line ends where other
    // controls placed at those twips begin; its colour is the text colour, filled in by the
    // background role.
    line->setGeometry(twips(x), twips(top), 1, twips(bottom) - twips(top));
    return line;
}

void clearIndicator(QRadioButton& indicator) {
    // With autoExclusive on, Qt will not uncheck the checked button of its set; it is switched off
    // just for the uncheck.
    indicator.setAutoExclusive(false);
    indicator.setChecked(false);
    indicator.setAutoExclusive(true);
}

// The indicator sits 120 twips below the button's top: with index 2 and pitch 600 the button's top
// is 1680 and the indicator's 1800.
void solveForRow(QWidget& window, std::string_view caption, int index, int pitch,
                 QPushButton*& chooser, QRadioButton*& indicator,
                 const std::function<void(int)>& chosen) {
    indicator = new QRadioButton(&window);
    placeTwips(indicator, 120, 600 + pitch * index, 255, 255);
    chooser = button(window, caption, 480, 480 + pitch * index, 1335, 495);
    // chosen and index are captured by value, so the connection outlives the caller's function
    // object and each button reports its own row.
    QObject::connect(chooser, &QPushButton::clicked, [chosen, index] { chosen(index); });
}
