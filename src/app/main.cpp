#include "app/program.h"
#include "platform/designpalette.h"
#include "platform/form.h"
#include "platform/qtplatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    useDesignPalette();
    QApplication::setQuitOnLastWindowClosed(false);  // only File, Exit ends the program
    QtPlatform qt;
    Program program(qt.platform, QCoreApplication::applicationDirPath().toStdString());
    program.mainForm().Show();
    if (program.hasEnded()) return 0;
    return app.exec();
}
