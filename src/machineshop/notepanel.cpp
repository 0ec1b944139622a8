#include "machineshop/notepanel.h"

#include "platform/controlkit.h"
#include "platform/designfont.h"
#include "platform/label.h"
#include "platform/picturebutton.h"
#include "platform/twips.h"

NotePanel::NotePanel(QWidget* mainWindow) : QGroupBox(QStringLiteral("Note"), mainWindow) {
    placeTwips(this, 7560, 720, 3255, 4575);
    setFont(designFont());
    setAutoFillBackground(true);  // the note covers what lies under it on the main window
    imgInfo = kit::pictureButton(*this, {360, 240, 2535, 2655});
    lblInfo = kit::label(*this, {}, {360, 3000, 2535, 975});
    lblInfoRocker = kit::label(*this, {}, {120, 240, 2535, 1815});
    hide();
}
