/*
 * Turns the file and printer requests into Qt dialogs. qtNameFilters converts
 * "description|patterns" filter strings into Qt name filters. ShowOpen and ShowSave share
 * showFileDialog and differ only in mode and default title. ShowPrinter edits the shared
 * QPrinter's settings in place.
 */
#include "platform/qtdialogs.h"

#include "platform/qtext.h"
#include "platform/qtprinter.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>

QStringList qtNameFilters(const std::string& filter) {
    // Parts are read in pairs. A trailing part without a partner is ignored because of the i + 1
    // test.
    const QStringList parts = qs(filter).split('|');
    QStringList nameFilters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Splitting on ';' and skipping empty entries turns "*.a;*.b;" into "*.a *.b".
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        const QString& description = parts[i];
        // A description that already ends in its patterns ("engines(*.tvx)") is a Qt filter.
        if (description.endsWith('(' + patterns + ')')) nameFilters << description;
        else nameFilters << (description.isEmpty() ? patterns : description) + " (" + patterns + ')';
    }
    return nameFilters;
}

namespace {
std::optional<std::string> showFileDialog(const FileDialogRequest& request,
                                          QFileDialog::AcceptMode mode, const QString& title) {
    // An empty request title falls back to "Open" or "Save As".
    QFileDialog dialog(QApplication::activeWindow(),
                       request.title.empty() ? title : qs(request.title),
                       qs(request.initialFolder));
    dialog.setAcceptMode(mode);
    // Open accepts only an existing file, while Save accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // The name comes back exactly as typed. Replacing a file asks first: here, or in
    // chooseSaveFile once the default extension is on the name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.defaultExtension.empty());
    if (!request.fileName.empty()) dialog.selectFile(qs(request.fileName));
    // Cancelling, or accepting with nothing selected, gives no name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ss(dialog.selectedFiles().first());
}
}  // namespace

std::optional<std::string> QtDialogs::ShowOpen(const FileDialogRequest& request) {
    return showFileDialog(request, QFileDialog::AcceptOpen, QStringLiteral("Open"));
}

std::optional<std::string> QtDialogs::ShowSave(const FileDialogRequest& request) {
    return showFileDialog(request, QFileDialog::AcceptSave, QStringLiteral("Save As"));
}

bool QtDialogs::ShowPrinter() {
    // An accepted dialog leaves the choice in the QPrinter that QtPrinter prints through.
    QPrintDialog dialog(&printer.printer(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
