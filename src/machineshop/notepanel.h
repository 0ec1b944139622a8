#pragma once
#include <QGroupBox>

class Label;
class PictureButton;

// The main window's "Note" frame that the machine shop's four noted boxes fill, show and hide.
class NotePanel : public QGroupBox {
    Q_OBJECT
public:
    // Placed on the main window at its design position, hidden.
    explicit NotePanel(QWidget* mainWindow);

    PictureButton* imgInfo = nullptr;
    Label* lblInfo = nullptr;
    Label* lblInfoRocker = nullptr;

protected:
    // The panel ends a little below the note it shows: a one-line note leaves no large panel.
    void showEvent(QShowEvent* event) override;
};
