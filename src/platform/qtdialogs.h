#pragma once
#include "platform/commondialogs.h"

#include <QString>
#include <QStringList>

class QtPrinter;

// The file dialogs and the printer dialog on Qt; the printer dialog sets up `printer`.
class QtDialogs : public CommonDialogs {
public:
    explicit QtDialogs(QtPrinter& printer) : printer(printer) {}
    std::optional<std::string> ShowOpen(const FileDialogRequest& request) override;
    std::optional<std::string> ShowSave(const FileDialogRequest& request) override;
    bool ShowPrinter() override;

private:
    QtPrinter& printer;
};

// "engines(*.tvx)|*.tvx|all|*.a;*.b" -> {"engines(*.tvx)", "all (*.a *.b)"}: one Qt name
// filter per description|pattern pair.
QStringList qtNameFilters(const std::string& filter);
