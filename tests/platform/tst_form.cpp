/*
 * Tests the Form life cycle through CountingForm, whose hooks count loads, activations and
 * unloads, on a real Program built over test doubles. A second Load does nothing. Unload destroys
 * the controls, so the next Load rebuilds them from createControls. A cancelled query keeps the
 * window as it is. Show fires Activate only when another form was active, and program.activeForm
 * follows the active form.
 */
#include "app/program.h"
#include "platform/form.h"
#include "support/testplatform.h"

#include <QLineEdit>
#include <QTest>

namespace {

// A window with one box, counting its events; it refuses to close while `keepOpen` is set.
class CountingForm : public Form {
public:
    explicit CountingForm(Program& program, const char* name) : Form(program, name) {}
    QLineEdit* Text1 = nullptr;
    int loads = 0, activations = 0, unloads = 0;
    bool keepOpen = false;

protected:
    // This runs on each load, so after a reload Text1 points to a new box holding its design text.
    void createControls(QWidget& window) override { Text1 = new QLineEdit("design", &window); }
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    // Cancelling the unload is decided by `keepOpen` alone, both for Unload() and for the close
    // box.
    void Form_QueryUnload(bool& cancel) override { cancel = keepOpen; }
    void Form_Unload(bool&) override { ++unloads; }
};

}  // namespace

class FormTest : public QObject {
    Q_OBJECT
private slots:
    // The second Load must not re-run Form_Load. Unload on a form that is not loaded returns true
    // without calling Form_Unload. Reloading shows "design" again, so typed text does not survive
    // an unload.
    void reloadingBuildsTheControlsFromTheirDesignValues() {
        TestPlatform doubles;
        Program program(doubles.platform, PROGRAM_FOLDER);
        CountingForm form(program, "form");
        form.Load();
        form.Load();
        QCOMPARE(form.loads, 1);
        form.Text1->setText("typed");
        QVERIFY(form.Unload());
        QCOMPARE(form.unloads, 1);
        QVERIFY(!form.isLoaded());
        QVERIFY(form.Unload());  // not loaded: nothing happens
        QCOMPARE(form.unloads, 1);
        form.Load();
        QCOMPARE(form.Text1->text(), QString("design"));
        QCOMPARE(form.loads, 2);
    }

    // With `keepOpen` set, Unload returns false and the close box is refused too. The form stays
    // loaded and visible, keeps its typed text, and records no unload. Clearing `keepOpen` lets
    // the next close unload it once.
    void aCancelledUnloadKeepsTheWindowAndItsControls() {
        TestPlatform doubles;
        Program program(doubles.platform, PROGRAM_FOLDER);
        CountingForm form(program, "form");
        form.Show();
        form.keepOpen = true;
        form.Text1->setText("typed");
        QVERIFY(!form.Unload());
        form.window()->close();  // the close box asks the same question
        QVERIFY(form.isLoaded());
        QVERIFY(form.Visible());
        QCOMPARE(form.Text1->text(), QString("typed"));
        QCOMPARE(form.unloads, 0);
        form.keepOpen = false;
        form.window()->close();
        QVERIFY(!form.isLoaded());
        QCOMPARE(form.unloads, 1);
    }

    // Showing an already active form does not fire Activate again. Switching to another form and
    // back does. Unloading the active form resets program.activeForm to null.
    void activateFiresWhenAnotherWindowWasActive() {
        TestPlatform doubles;
        Program program(doubles.platform, PROGRAM_FOLDER);
        CountingForm first(program, "first"), second(program, "second");
        first.Show();
        first.Show();
        QCOMPARE(first.activations, 1);
        second.Show();
        first.Show();
        QCOMPARE(first.activations, 2);
        QCOMPARE(second.activations, 1);
        QCOMPARE(program.activeForm, &first);
        QVERIFY(first.Unload());
        QCOMPARE(program.activeForm, nullptr);
    }
};

QTEST_MAIN(FormTest)
#include "tst_form.moc"
