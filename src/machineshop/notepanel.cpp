#include "machineshop/notepanel.h"

#include "platform/designfont.h"
#include "platform/label.h"
#include "platform/picturebutton.h"
#include "platform/twips.h"

NotePanel::NotePanel(QWidget* mainWindow) : QGroupBox(QStringLiteral("Note"), mainWindow) {
    placeTwips(this, 7560, 720, 3255, 4575);
    setFont(designFont());
    setAutoFillBackground(true);  // the note covers what lies under it on the main window
    imgInfo = new PictureButton(this);
    placeTwips(imgInfo, 360, 240, 2535, 2655);
    lblInfo = new Label(this);
    placeTwips(lblInfo, 360, 3000, 2535, 975);
    lblInfoRocker = new Label(this);
    placeTwips(lblInfoRocker, 120, 240, 2535, 1815);
    for (Label* label : {lblInfo, lblInfoRocker}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    hide();
}
