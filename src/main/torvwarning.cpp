#include "main/torvwarning.h"

#include "app/program.h"
#include "platform/label.h"
#include "platform/windowplacement.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace forms {

void torvwarning::createControls(QWidget& window) {
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(520, 260);

    auto* layout = new QVBoxLayout(&window);
    frmWarning = new QGroupBox("WARNING", &window);
    layout->addWidget(frmWarning);
    auto* inside = new QVBoxLayout(frmWarning);
    auto* row = new QHBoxLayout;
    picDeckWarn = new QLabel(frmWarning);
    picDeckWarn->setPixmap(QPixmap(QString::fromStdString(program.programPath("pics/deckwarning.bmp"))));
    Label2 = new Label(frmWarning,
                       "Your engine's stroke/2, plus its rod length, plus its piston's compression "
                       "height is greater than your engine's deck height.  You will need to select "
                       "other parts or extensively modify the current parts for the engine to run "
                       "properly.");
    Label2->setWordWrap(true);
    row->addWidget(picDeckWarn);
    row->addWidget(Label2, 1);
    inside->addLayout(row, 1);
    btnWarnOK = new QPushButton("OK", frmWarning);
    QObject::connect(btnWarnOK, &QPushButton::clicked, btnWarnOK, [this] { btnWarnOK_Click(); });
    // Enter takes the warning as read, as a click does: the window has nothing else to answer.
    btnWarnOK->setAutoDefault(true);
    inside->addWidget(btnWarnOK, 0, Qt::AlignHCenter);

    // Kept above the disabled window it serves, which it alone gives back.
    placeOver(window, served().window());
}

// A close the window system sends in spite of the missing close box must not leave the served
// window disabled for good.
void torvwarning::Form_Unload(bool& cancel) {
    (void)cancel;
    if (served().isLoaded()) served().setEnabled(true);
}

void torvwarning::showOverServed() {
    served().setEnabled(false);
    setEnabled(true);
    Show();
}

void torvwarning::btnWarnOK_Click() {
    served().setEnabled(true);
    setEnabled(false);
    Hide();
    Unload();
}

}  // namespace forms
