/*
 * A tool button that shows a picture loaded from a file, scaled to the button, or its caption when
 * there is no picture. Loading and resizing both go through fitPicture, which switches the button
 * between icon-only and text-only. The background value is kept so that it can be read back.
 */
#include "platform/picturebutton.h"

#include "platform/controlkit.h"
#include "platform/qtext.h"

#include <QIcon>

namespace {
// Room left around the picture for the button's frame.
constexpr int frameRoom = 6;
}

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

bool PictureButton::LoadPicture(const std::string& path) {
    const bool loaded = picture.load(qs(path));
    // Clearing the picture on a failed load makes fitPicture fall back to the caption.
    if (!loaded) picture = QPixmap();
    fitPicture();
    return loaded;
}

void PictureButton::setBalloonHelp(const std::string& text) { setToolTip(qs(text)); }

void PictureButton::setCaption(const std::string& caption) { setText(qs(caption)); }

void PictureButton::setBackColor(std::uint32_t bgr) {
    backColor = bgr;
    kit::setBackColor(*this, bgr);
}

void PictureButton::resizeEvent(QResizeEvent* event) {
    // The base handler runs first, so fitPicture already sees the new size.
    QToolButton::resizeEvent(event);
    fitPicture();
}

// The picture fills the button, keeping its proportions, larger or smaller than drawn.
void PictureButton::fitPicture() {
    // A 40×30 button leaves 34×24 for the picture. The room never drops below 1×1, even for a tiny
    // button.
    const QSize room = (size() - QSize(frameRoom, frameRoom)).expandedTo(QSize(1, 1));
    if (picture.isNull()) {
        setIcon(QIcon());
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // For example, a 100×50 picture in a 34×24 room becomes 34×17.
    const QPixmap fitted = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setIconSize(fitted.size());
    setIcon(QIcon(fitted));
}
