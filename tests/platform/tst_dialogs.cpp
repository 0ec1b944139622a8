/*
 * Tests the Qt side of the dialog layer: translating filter strings with qtNameFilters, the open
 * and save file dialogs of QtDialogs, and QtMessageBoxes' text, titles and key answers. Modal
 * dialogs are driven by whenShown, which must be called before the blocking call so that its
 * queued timer runs inside that dialog's event loop and acts as the user. Each test builds its own
 * QtPrinter because QtDialogs is constructed from one.
 */
#include "platform/messageboxes.h"
#include "platform/qtdialogs.h"
#include "platform/qtprinter.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {
// Runs `user` on the modal dialog the next call opens, as the user would act on it; a check
// that fails there still closes the dialog, so the test cannot hang.
void whenShown(std::function<void(QDialog&)> user) {
    // A zero-delay timer fires only once an event loop runs, and the modal call that follows
    // starts that loop. If QVERIFY fails inside `user`, it returns from that lambda only, and the
    // reject below still closes the dialog. When no modal dialog is found, the check returns
    // before anything is dereferenced.
    QTimer::singleShot(0, [user] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        user(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
}
}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Each description is paired with its pattern. When the description already ends with the
    // pattern in parentheses, it stays as is, as in "engines(*.tvx)". Otherwise the pattern is
    // appended, as in "Engines" becoming "Engines (*.tvx)". Semicolons between patterns become
    // spaces, an empty description is replaced by the pattern, and a description with no pattern
    // yields no filter.
    void filtersBecomeQtNameFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("nameFilters");
        QTest::newRow("engine file") << "engines(*.tvx)|*.tvx" << "engines(*.tvx)";
        QTest::newRow("classic engine file") << "engines(*.eng)|*.eng" << "engines(*.eng)";
        QTest::newRow("plain description") << "Engines|*.tvx" << "Engines (*.tvx)";
        QTest::newRow("several pairs") << "Engines|*.tvx|All files|*"
                                       << "Engines (*.tvx);;All files (*)";
        QTest::newRow("several patterns") << "Pictures|*.bmp;*.png"
                                          << "Pictures (*.bmp *.png)";
        QTest::newRow("other patterns in the description")
            << "engines(*.tvx)|*.eng" << "engines(*.tvx) (*.eng)";
        QTest::newRow("no description") << "|*.tvx" << "*.tvx (*.tvx)";
        QTest::newRow("no extension") << "All|*.*" << "All (*.*)";
        QTest::newRow("pattern missing") << "engines" << "";
        QTest::newRow("none") << "" << "";
    }
    void filtersBecomeQtNameFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, nameFilters);
        const QStringList filters = qtNameFilters(filter.toStdString());
        // Joining with ";;" lets each row compare the whole list in one step; an empty list joins
        // to "".
        QCOMPARE(filters.join(";;"), nameFilters);
    }

    // The fourth request field is empty here, and the dialog must then be titled "Save As". It
    // must open in the asked folder with the given filter and default name. The typed "my build"
    // must come back joined to the folder, with no extension added from the filter.
    void saveDialogStartsAsAskedAndKeepsTheNameAsTyped() {
        QTemporaryDir folder;
        QtPrinter printer;
        QtDialogs dialogs(printer);
        whenShown([&](QDialog& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Save As"));
            QCOMPARE(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
            QCOMPARE(dialog->nameFilters(), QStringList{"engines(*.tvx)"});
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            QCOMPARE(name->text(), QString("stock"));
            name->setText("my build");
            QTest::keyClick(name, Qt::Key_Return);
        });
        // value_or gives a cancelled dialog a readable mismatch instead of reading an empty
        // optional.
        const auto path = dialogs.ShowSave({"engines(*.tvx)|*.tvx", folder.path().toStdString(),
                                            "stock", "", ""});
        QCOMPARE(QString::fromStdString(path.value_or("cancelled")),
                 folder.filePath("my build"));
    }

    // Escape cancels the dialog, so ShowOpen returns an empty optional. The fourth request field
    // becomes the window title.
    void openDialogCancelGivesNoPath() {
        QtPrinter printer;
        QtDialogs dialogs(printer);
        whenShown([](QDialog& window) {
            QCOMPARE(window.windowTitle(), QString("Load engine"));
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        QVERIFY(!dialogs.ShowOpen({"engines(*.tvx)|*.tvx", "", "", "Load engine", ""}));
    }

    // Escape picks Cancel where the box has one, No on Yes/No, and OK on a lone OK. Return picks
    // the default, Yes.
    void messageBoxAnswersTheKey_data() {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("escape on yes/no/cancel") << MsgButtons::YesNoCancel << int(Qt::Key_Escape)
                                                 << MsgAnswer::Cancel;
        QTest::newRow("enter on yes/no/cancel") << MsgButtons::YesNoCancel << int(Qt::Key_Return)
                                                << MsgAnswer::Yes;
        QTest::newRow("escape on yes/no") << MsgButtons::YesNo << int(Qt::Key_Escape)
                                          << MsgAnswer::No;
        QTest::newRow("escape on OK") << MsgButtons::OK << int(Qt::Key_Escape) << MsgAnswer::OK;
        QTest::newRow("escape on OK/cancel") << MsgButtons::OKCancel << int(Qt::Key_Escape)
                                             << MsgAnswer::Cancel;
    }
    void messageBoxAnswersTheKey() {
        QFETCH(MsgButtons, buttons);
        QFETCH(int, key);
        QFETCH(MsgAnswer, answer);
        QtMessageBoxes boxes;
        whenShown([key](QDialog& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QString("Warning"));
            QCOMPARE(box->text(), QString("Do you wish\nto save?\nNow"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QTest::keyClick(box, Qt::Key(key));
        });
        // The "\r" and "\r\n" breaks in the message must each appear as one "\n" in the box, and
        // the Exclamation icon must show as QMessageBox::Warning.
        QCOMPARE(boxes.MsgBox("Do you wish\rto save?\r\nNow", "Warning", buttons,
                              MsgIcon::Exclamation),
                 answer);
    }

    // The window system would fill an empty title with the program's name.
    void messageBoxKeepsAnEmptyTitleEmpty() {
        // An empty title must become a single space, both on the widget and on its native window.
        QtMessageBoxes boxes;
        whenShown([](QDialog& window) {
            QCOMPARE(window.windowTitle(), QString(" "));
            QCOMPARE(window.windowHandle()->title(), QString(" "));
        });
        boxes.MsgBox("Link is not part of this program.", "", MsgButtons::OK, MsgIcon::None);
    }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
