#include "machineshop/notepanel.h"

#include "platform/controlkit.h"
#include "platform/designfont.h"
#include "platform/label.h"
#include "platform/picturebutton.h"
#include "platform/twips.h"

#include <algorithm>

NotePanel::NotePanel(QWidget* mainWindow) : QGroupBox(QStringLiteral("Note"), mainWindow) {
    placeTwips(this, 7560, 720, 3255, 4575);
    setFont(designFont());
    kit::showAsPanel(*this);  // the note lies over the part buttons of the main window
    imgInfo = kit::pictureButton(*this, {360, 240, 2535, 2655});
    // The notes' lines take the panel's width, so that none of them breaks.
    lblInfo = kit::label(*this, {}, {360, 3000, 2775, 975});
    lblInfoRocker = kit::label(*this, {}, {120, 240, 3015, 1815});
    hide();
}

void NotePanel::showEvent(QShowEvent* event) {
    int bottom = 0;
    for (QWidget* part : {static_cast<QWidget*>(imgInfo), static_cast<QWidget*>(lblInfo),
                          static_cast<QWidget*>(lblInfoRocker)}) {
        if (!part->isVisibleTo(this)) continue;
        auto* text = qobject_cast<QLabel*>(part);
        bottom = std::max(bottom, part->y() + (text ? text->heightForWidth(text->width()) : part->height()));
    }
    resize(width(), bottom + twips(180));
    QGroupBox::showEvent(event);
}
