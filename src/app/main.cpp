#include "app/program.h"
#include "platform/designpalette.h"
#include "platform/form.h"
#include "platform/qtplatform.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The application object takes the desktop's number form; the program's figures never follow it.
    std::setlocale(LC_NUMERIC, "C");
    useDesignPalette();
    QApplication::setQuitOnLastWindowClosed(false);  // only File, Exit ends the program
    QtPlatform qt;
    Program program(qt.platform, QCoreApplication::applicationDirPath().toStdString());
    program.mainForm().Show();
    if (program.hasEnded()) return 0;
    return app.exec();
}
