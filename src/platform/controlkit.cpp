/*
 * Builds the kit's controls: make parents each one and places it in twips, then it gets its
 * caption, its click handler and, for labels, the font, colours and grown height its Look asks
 * for. Colours go through colourFromBGR into the control's palette roles.
 */
#include "platform/controlkit.h"

#include "platform/colours.h"
#include "platform/designfont.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/picturebutton.h"
#include "platform/qtext.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kit {

namespace {

// A button of any kind; the user's click runs the handler, a control without one only shows.
template <class Control>
Control* clickable(QWidget& parent, std::string_view caption, Place place,
                   std::function<void()> clicked) {
    auto* control = make<Control>(parent, place);
    // An empty caption leaves the control's own text alone, so a picture button, made with none,
    // shows no text.
    if (!caption.empty()) control->setText(qs(caption));
    // The control is the connection's context, so the handler goes with the control; an empty
    // function connects nothing.
    if (clicked)
        QObject::connect(control, &QAbstractButton::clicked, control,
                         [clicked = std::move(clicked)] { clicked(); });
    return control;
}

}  // namespace

void designWindow(QWidget& window, std::string_view caption, int width, int height,
                  Sizing sizing) {
    window.setWindowTitle(windowTitle(caption));
    // Fixed makes the design size both the smallest and the largest, so the user cannot resize;
    // Free only sets the starting size.
    if (sizing == Sizing::Fixed)
        window.setFixedSize(twips(width), twips(height));
    else
        window.resize(twips(width), twips(height));
    window.setFont(designFont());
}

Label* label(QWidget& parent, std::string_view caption, Place place, const Look& look) {
    auto* shown = make<Label>(parent, place, std::string(caption));
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shown->setWordWrap(look.wrap);
    // The font is replaced only when the Look asks; otherwise the label keeps the window's design
    // font.
    if (look.bold || look.pointSize > 0 || look.fixedPitch) {
        QFont font = shown->font();
        font.setBold(look.bold);
        // Setting points drops the pixel size, so with pointSize 10 and fixedPitch the fixed-pitch
        // font takes 10 points too.
        if (look.pointSize > 0) font.setPointSizeF(look.pointSize);
        shown->setFont(look.fixedPitch ? fixedPitchLike(font) : font);
    }
    if (look.foreColor) setForeColor(*shown, *look.foreColor);
    if (look.backColor) setBackColor(*shown, *look.backColor);
    if (look.wrap) {
        // The label only grows: one whose caption needs three lines at its design width takes
        // their height, one needing less keeps its design height.
        const int needed = shown->heightForWidth(shown->width());
        if (needed > shown->height()) shown->resize(shown->width(), needed);
    }
    return shown;
}

QPushButton* button(QWidget& parent, std::string_view caption, Place place,
                    std::function<void()> clicked) {
    return clickable<QPushButton>(parent, caption, place, std::move(clicked));
}

QLineEdit* box(QWidget& parent, Place place) { return make<QLineEdit>(parent, place); }

QGroupBox* frame(QWidget& parent, std::string_view caption, Place place) {
    auto* framed = make<QGroupBox>(parent, place);
    framed->setTitle(qs(caption));
    return framed;
}

void showAsPanel(QGroupBox& frame) {
    // Filling its own background keeps the controls beneath the frame from showing through it.
    frame.setAutoFillBackground(true);
    frame.setStyleSheet(QStringLiteral(
        "QGroupBox { background: palette(window); border: 1px solid palette(shadow);"
        " margin-top: 0.6em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"));
}

QRadioButton* option(QWidget& parent, std::string_view caption, Place place,
                     std::function<void()> clicked) {
    return clickable<QRadioButton>(parent, caption, place, std::move(clicked));
}

QCheckBox* checkBox(QWidget& parent, std::string_view caption, Place place,
                    std::function<void()> clicked) {
    return clickable<QCheckBox>(parent, caption, place, std::move(clicked));
}

ListBox* listBox(QWidget& parent, Place place) { return make<ListBox>(parent, place); }

PictureButton* pictureButton(QWidget& parent, Place place, std::function<void()> clicked) {
    return clickable<PictureButton>(parent, {}, place, std::move(clicked));
}

QFrame* line(QWidget& parent, int x1, int y1, int x2, int y2) {
    auto* drawn = new QFrame(&parent);
    // Equal x coordinates give a line down; any other pair gives a line across.
    drawn->setFrameShape(x1 == x2 ? QFrame::VLine : QFrame::HLine);
    drawn->setFrameShadow(QFrame::Plain);
    // The thin side would otherwise be zero: line(parent, 0, 600, 4000, 600) has y2 equal to y1,
    // and its height becomes 1 pixel.
    drawn->setGeometry(twips(x1), twips(y1), std::max(1, twips(x2) - twips(x1)),
                       std::max(1, twips(y2) - twips(y1)));
    return drawn;
}

void setForeColor(QWidget& control, std::uint32_t bgr) {
    QPalette palette = control.palette();
    palette.setColor(control.foregroundRole(), colourFromBGR(bgr));
    control.setPalette(palette);
}

void setBackColor(QWidget& control, std::uint32_t bgr) {
    QPalette palette = control.palette();
    palette.setColor(control.backgroundRole(), colourFromBGR(bgr));
    control.setPalette(palette);
    // Without auto fill a child control does not paint its palette background at all.
    control.setAutoFillBackground(true);
}

void clearOption(QRadioButton& option) {
    // An auto-exclusive option refuses to be unchecked, so exclusivity is turned off for the
    // change and then restored.
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

}  // namespace kit
