// The classic builder window: engine choice, the staged frames, the checks, help and balloons.
#include "app/program.h"
#include "classic/f.h"
#include "main/torvmain.h"
#include "main/torvwarning.h"
#include "platform/balloonhelp.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/picturebutton.h"
#include "support/programfixture.h"
#include "support/zeroclearance.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// grey is the BackColor of a button that is still waiting and cyan that of one the build can use,
// as the fresh and chosen engine tests below show.
constexpr std::uint32_t grey = 0xC0C0C0, cyan = 0xFFFF00;

// The classic window shown through a program on test doubles.
struct ClassicProgram : ClassicFixture {
    using ClassicFixture::ClassicFixture;

    // A family button, then the engine type option and the bore/stroke row as the user picks them.
    void chooseEngine(PictureButton* family, int option, int row) {
        // The family click opens the type frame with option 1 checked and its rows listed;
        // clicking the option afterwards selects the wanted type, and only then is the row set and
        // confirmed. option counts from 1, like the optBS names, so it must be 1 to 5; row is a
        // list index from 0.
        family->click();
        QRadioButton* options[] = {w.optBS1, w.optBS2, w.optBS3, w.optBS4, w.optBS5};
        options[option - 1]->click();
        w.lstBS->setListIndex(row);
        w.btnBSok->click();
    }

    // These ten buttons switch between grey and cyan; btnAnalGraph is the one that stays grey
    // after an engine is chosen until every part is fitted.
    std::vector<PictureButton*> twoLookButtons() const {
        return {w.btnCustInt, w.btnCustom, w.btnCarbs, w.btnHeads, w.btnCams,
                w.btnPistons, w.btnRods,   w.btnMan,   w.btnCamTime, w.btnAnalGraph};
    }

    // Every part but the named gaps, as the catalogue frames would have set them.
    void fitParts() {
        // The fixed-width HEAD text is what UpdateSum cuts the head summary from: with these
        // figures sumHeadData reads " 64cc 2.02/1.60", sumPistVol "-5cc", sumRodL " 5.7 in" and
        // the ratio " 10.1 : 1". A VOLP of -5 is the dished piston of the clearance rows.
        w.HEAD = "  64.0 cc        2.02         1.60             .470";
        w.CH = 1.56f;
        w.VOLP = -5;
        w.ROD = 5.7f;
        w.CAM = " 214/224   442/465   108/118   113  H  ";
        w.tbCFM = 600;
        // Each maker string must be non-empty for the Dyno Room to open; clearing PistonMfg alone
        // greys the Graph button again.
        for (std::string* maker : {&w.CamMfg, &w.CarbMfg, &w.PistonMfg, &w.RodMfg, &w.ManMfg, &w.HeadMfg})
            *maker = "OEM";
        w.Manifold = "Stock 4-barrel";
    }
};

// Returns the caption as a std::string so it can be compared with std::string literals.
std::string caption(const Label* label) { return label->Caption(); }

}  // namespace

class ClassicWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Before any choice only the engine frame is enabled, every catalogue frame is hidden, and the
    // defaults are gasoline fuel, street exhaust and stock intake.
    void freshWindow() {
        ClassicProgram c;
        auto& w = c.w;
        QCOMPARE(w.window()->windowTitle(), QString("Garvix   version 3.6.06"));
        QVERIFY(w.frmEngine->isEnabled());
        for (QGroupBox* frame : {w.frmMach, w.frmParts, w.frmDyno}) QVERIFY(!frame->isEnabled());
        // All ten buttons start grey, btnAnalGraph included.
        for (PictureButton* button : c.twoLookButtons()) QCOMPARE(button->BackColor(), grey);
        // The picture is found in the default folder; the next test gives an empty one for
        // contrast.
        QVERIFY(!w.btnCams->icon().isNull());
        QVERIFY(w.mnuExhStreet->isChecked() && w.mnuFuelGas->isChecked());
        QVERIFY(!w.mnuExhCast->isChecked() && !w.mnuFuelMeth->isChecked() && !w.mnuOptBase->isChecked());
        QVERIFY(!w.mnuCrossRef->isEnabled() && !w.mnuCamSel->isEnabled());
        QCOMPARE(caption(w.lblInst), std::string("Begin by selecting an Engine Family"));
        QVERIFY(w.helpON && !w.Disabled);
        // Joining the three strings checks all three defaults in one comparison.
        QCOMPARE(w.Fuel + w.Exhaust + w.Intake, std::string("gasolinestreetstock"));
        for (QGroupBox* frame : {w.frmEngineType, w.frmCams, w.frmPistons, w.frmRods, w.frmHeads,
                                 w.frmMan, w.frmCarb, w.frmCustInt, w.frmHelp, w.frmWarnCollide})
            QVERIFY(frame->isHidden());
        // isVisibleTo is asked relative to frmCarb, so the answer does not depend on frmCarb
        // itself being hidden.
        QVERIFY(!w.optCrbOEM->isVisibleTo(w.frmCarb) && !w.optCrbOEM->isEnabled());
    }

    // With an empty picture folder the button has no icon and falls back to text only with its
    // caption, and a family click still opens the type frame without any message box.
    void missingPictureLeavesTheButtonWorkingWithItsCaption() {
        QTemporaryDir emptyFolder;
        ClassicProgram c(emptyFolder.path().toStdString());
        QVERIFY(c.w.btnCams->icon().isNull());
        QCOMPARE(c.w.btnCams->text(), QString("Cams"));
        QCOMPARE(c.w.btnCams->toolButtonStyle(), Qt::ToolButtonTextOnly);
        c.w.btnChevy->click();
        QVERIFY(!c.w.frmEngineType->isHidden());
        QVERIFY(c.doubles.messageBoxes.shown.empty());
    }

    // Each row names a family, an option from 1 and a list row from 0, then the CID, DECK, rocker,
    // GASKET and JOUR the choice must set. Only the two small-block Chevy options carry a JOUR
    // letter, B or S; every other row expects an empty one.
    void boreStrokeRows_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("row");
        QTest::addColumn<float>("cid");
        QTest::addColumn<float>("deck");
        QTest::addColumn<float>("rocker");
        QTest::addColumn<float>("gasket");
        QTest::addColumn<QString>("jour");
        struct Row {
            const char* family;
            int option, row;
            float cid, deck, rocker, gasket;
            const char* jour;
        };
        // The gasket of the 305 is left as it was: 0 in a fresh window.
        const Row rows[] = {
            {"Chevy", 1, 0, 283, 9.025f, 1.5f, 0.016f, "B"},  {"Chevy", 1, 1, 301.5f, 9.025f, 1.5f, 0.022f, "B"},
            {"Chevy", 1, 2, 326.7f, 9.025f, 1.5f, 0.022f, "B"}, {"Chevy", 2, 0, 301.5f, 9.025f, 1.5f, 0.022f, "S"},
            {"Chevy", 2, 1, 306.6f, 9.025f, 1.5f, 0.016f, "S"}, {"Chevy", 2, 2, 305.1f, 9.025f, 1.5f, 0, "S"},
            {"Chevy", 2, 3, 326.7f, 9.025f, 1.5f, 0.022f, "S"}, {"Chevy", 2, 4, 349.8f, 9.025f, 1.5f, 0.022f, "S"},
            {"Chevy", 2, 5, 357.8f, 9.025f, 1.5f, 0.022f, "S"}, {"Chevy", 2, 6, 376.9f, 9.025f, 1.5f, 0.022f, "S"},
            {"Chevy", 2, 7, 347.4f, 9.025f, 1.5f, 0.038f, "S"}, {"Chevy", 2, 8, 372, 9.025f, 1.5f, 0.038f, "S"},
            {"Chevy", 2, 9, 400.9f, 9.025f, 1.5f, 0.038f, "S"}, {"Chevy", 3, 0, 395.9f, 9.8f, 1.7f, 0.022f, ""},
            {"Chevy", 3, 1, 401.9f, 9.8f, 1.7f, 0.022f, ""},   {"Chevy", 3, 2, 426.7f, 9.8f, 1.7f, 0.022f, ""},
            {"Chevy", 3, 3, 453.9f, 9.8f, 1.7f, 0.022f, ""},   {"Chevy", 4, 0, 465.7f, 9.8f, 1.7f, 0.045f, ""},
            {"Chevy", 4, 1, 495.4f, 9.8f, 1.7f, 0.045f, ""},   {"Chevy", 4, 2, 508.9f, 9.8f, 1.7f, 0, ""},
            {"Ford", 1, 0, 288.5f, 8.206f, 1.6f, 0.047f, ""},  {"Ford", 1, 1, 301.5f, 8.206f, 1.61f, 0.047f, ""},
            {"Ford", 2, 0, 351.8f, 9.503f, 1.6f, 0.038f, ""},  {"Ford", 3, 0, 351.8f, 9.206f, 1.73f, 0.047f, ""},
            {"Ford", 3, 1, 402.1f, 10.302f, 1.73f, 0.038f, ""}, {"Ford", 4, 0, 389.5f, 10.17f, 1.76f, 0.04f, ""},
            {"Ford", 4, 1, 424.9f, 10.17f, 1.73f, 0.04f, ""},  {"Ford", 4, 2, 426.5f, 10.17f, 1.76f, 0.04f, ""},
            {"Ford", 5, 0, 428.7f, 10.322f, 1.75f, 0.041f, ""}, {"Ford", 5, 1, 459.8f, 10.322f, 1.75f, 0.041f, ""},
            {"Mopar", 1, 0, 317.9f, 9.6f, 1.5f, 0.04f, ""},    {"Mopar", 1, 1, 339.4f, 9.6f, 1.5f, 0.04f, ""},
            {"Mopar", 1, 2, 359.9f, 9.6f, 1.5f, 0.04f, ""},    {"Mopar", 2, 0, 350, 9.98f, 1.5f, 0.02f, ""},
            {"Mopar", 2, 1, 360.4f, 9.98f, 1.5f, 0.02f, ""},   {"Mopar", 2, 2, 383.5f, 9.98f, 1.5f, 0.02f, ""},
            {"Mopar", 2, 3, 400, 9.98f, 1.5f, 0.02f, ""},      {"Mopar", 3, 0, 382.6f, 10.725f, 1.5f, 0.02f, ""},
            {"Mopar", 3, 1, 394.6f, 10.725f, 1.5f, 0.02f, ""}, {"Mopar", 3, 2, 425.5f, 10.725f, 1.5f, 0.02f, ""},
            {"Mopar", 3, 3, 439.7f, 10.725f, 1.5f, 0.02f, ""}};
        // Row names read like "Chevy option 2 row 4", from the same three fields the test uses to
        // click.
        for (const Row& r : rows)
            QTest::addRow("%s option %d row %d", r.family, r.option, r.row)
                << r.family << r.option << r.row << r.cid << r.deck << r.rocker << r.gasket << r.jour;
    }
    void boreStrokeRows() {
        QFETCH(QString, family);
        QFETCH(int, option);
        QFETCH(int, row);
        QFETCH(float, cid);
        QFETCH(float, deck);
        QFETCH(float, rocker);
        QFETCH(float, gasket);
        QFETCH(QString, jour);
        ClassicProgram c;
        auto& w = c.w;
        // Any family other than Chevy or Ford is taken to be Mopar.
        PictureButton* button = family == "Chevy" ? w.btnChevy : family == "Ford" ? w.btnFord : w.btnMopar;
        c.chooseEngine(button, option, row);
        QCOMPARE(w.CID, cid);
        QCOMPARE(w.DECK, deck);
        QCOMPARE(w.ROCKER, rocker);
        // A fresh choice sets ROCKER and Stock_Rocker to the same figure, so one column checks
        // both.
        QCOMPARE(w.Stock_Rocker, rocker);
        QCOMPARE(w.GASKET, gasket);
        QCOMPARE(QString::fromStdString(w.JOUR), jour);
        QCOMPARE(QString::fromStdString(w.engine), family);
        // A valid choice never raises a message box.
        QVERIFY(c.doubles.messageBoxes.shown.empty());
    }

    void the351WindsorRowReadsAStrokeOf3point5() {
        ClassicProgram c;
        c.w.btnFord->click();
        c.w.optBS2->click();
        // The list row is fixed-width text of type, bore and stroke; this row's stroke column
        // reads 3.50, and choosing it must give exactly 3.5.
        QCOMPARE(c.w.lstBS->List(0), std::string(" 351    4.000      3.50"));
        c.w.lstBS->setListIndex(0);
        c.w.btnBSok->click();
        QCOMPARE(c.w.STROKE, 3.5f);
        QCOMPARE(c.w.enginetype, std::string("Ford 351W"));
    }

    // A family click relabels the options with its own types, checks the first and sets enginetype
    // from it. Mopar has three types, so the fourth and fifth options are hidden and disabled, and
    // the type frame holds the window disabled while it is open.
    void familyButtonsOfferTheirTypes() {
        ClassicProgram c;
        auto& w = c.w;
        w.btnMopar->click();
        QCOMPARE(w.optBS3->text(), QString("RB blk - 383, 413, 426, 440"));
        QVERIFY(w.optBS1->isChecked());
        QCOMPARE(w.enginetype, std::string("Mopar A block"));
        QCOMPARE(w.lstBS->ListCount(), 3);
        for (QRadioButton* gone : {w.optBS4, w.optBS5}) QVERIFY(!gone->isEnabled() && gone->isHidden());
        QVERIFY(w.Disabled && !w.frmEngine->isEnabled());
        QCOMPARE(caption(w.lblInst),
                 std::string("First select your Engine Type.  Then highlight a bore and stroke, and click OK"));
        // OK without a row is not refused: a message, and still no engine.
        w.btnBSok->click();
        // The message has an empty title, unlike the abandon warning below.
        QCOMPARE(c.doubles.messageBoxes.shown.at(0).text, std::string("An engine was not selected"));
        QCOMPARE(c.doubles.messageBoxes.shown.at(0).title, std::string());
        // BORE stays 0 while DECK already holds 9.6, the Mopar A block figure of the table above,
        // so the type sets the deck before any row is chosen.
        QCOMPARE(w.BORE, 0.f);
        QCOMPARE(w.DECK, 9.6f);
        // The type frame closes, so the family buttons can be used again but the parts stay
        // locked.
        QVERIFY(!w.frmParts->isEnabled() && w.frmEngine->isEnabled());
        for (QRadioButton* option : {w.optBS1, w.optBS2, w.optBS3, w.optBS4, w.optBS5})
            QVERIFY(!option->isEnabled() && option->isHidden());
    }

    // Chevy option 2 row 4 is the 349.8 CID engine of the table; the summary captions start with a
    // space, and the ratio shows 0 because no parts are fitted yet.
    void chosenEngine() {
        ClassicProgram c;
        auto& w = c.w;
        c.chooseEngine(w.btnChevy, 2, 4);
        QCOMPARE(caption(w.sumCID), std::string(" 349.8"));
        QCOMPARE(caption(w.sumBore), std::string(" 4"));
        QCOMPARE(caption(w.sumStroke), std::string(" 3.48"));
        QCOMPARE(caption(w.sumCR), std::string(" 0 : 1"));
        QCOMPARE(caption(w.sumEngType), std::string("SB Chevy - big journal"));
        // The parts and machine frames open once an engine is chosen, but the dyno frame waits for
        // the parts.
        QVERIFY(w.frmParts->isEnabled() && w.frmMach->isEnabled() && !w.frmDyno->isEnabled());
        for (PictureButton* button : c.twoLookButtons())
            QCOMPARE(button->BackColor(), button == w.btnAnalGraph ? grey : cyan);
        QVERIFY(w.mnuCamSel->isEnabled() && w.mnuCrossRef->isEnabled());
        QCOMPARE(caption(w.lblInst), std::string("You can build your engine with parts from the Parts "
                                                 "Catalogs, or make custom parts at the Machine Shop."));
    }

    // Setting fields directly does not refresh the window, so each frmDisable and frmEnable pair
    // stands in for a catalogue frame opening and closing, and the Dyno Room is judged again on
    // frmEnable. A tbCFM of 0 counts as a missing carburettor.
    void dynoRoomWaitsForEveryPart() {
        ClassicProgram c;
        auto& w = c.w;
        c.chooseEngine(w.btnChevy, 2, 4);
        c.fitParts();
        w.tbCFM = 0;
        w.frmDisable();
        w.frmEnable();
        QVERIFY(!w.frmDyno->isEnabled());
        QCOMPARE(w.btnAnalGraph->BackColor(), grey);
        w.tbCFM = 600;
        w.frmDisable();
        w.frmEnable();
        QVERIFY(w.frmDyno->isEnabled());
        QCOMPARE(w.btnAnalGraph->BackColor(), cyan);
        // Only the first 28 characters are checked, the part of the instruction that does not
        // change.
        QCOMPARE(caption(w.lblInst).substr(0, 28), std::string("You can go to the Dyno Room "));
        // A maker missing: opening a frame greys the Graph button, closing it turns it cyan again.
        w.PistonMfg.clear();
        w.frmDisable();
        QCOMPARE(w.btnAnalGraph->BackColor(), grey);
        w.frmEnable();
        QCOMPARE(w.btnAnalGraph->BackColor(), cyan);
    }

    void abandonPrompt() {
        ClassicProgram c;
        auto& w = c.w;
        c.chooseEngine(w.btnChevy, 2, 4);
        const std::string summary = caption(w.sumCID);

        // The test doubles hand out the queued answers in order, one for each message box that
        // asks.
        c.doubles.messageBoxes.answers = {MsgAnswer::No};
        w.btnFord->click();
        QCOMPARE(c.doubles.messageBoxes.shown.back().text,
                 std::string("Do you wish to abandon the current engine combination?"));
        QCOMPARE(c.doubles.messageBoxes.shown.back().title, std::string("Warning"));
        QCOMPARE(c.doubles.messageBoxes.shown.back().buttons, MsgButtons::YesNo);
        // No keeps the engine, its summary and the closed type frame exactly as they were.
        QCOMPARE(w.BORE, 4.f);
        QCOMPARE(w.enginetype, std::string("SB Chevy - big journal"));
        QVERIFY(w.frmEngineType->isHidden() && w.frmParts->isEnabled());
        QCOMPARE(caption(w.sumCID), summary);

        // Yes empties the engine first; a Cancel then leaves none, but the new family's type.
        c.doubles.messageBoxes.answers = {MsgAnswer::Yes};
        w.btnFord->click();
        // Yes clears the engine before the type frame opens, so the summary already reads " 0".
        QCOMPARE(w.BORE, 0.f);
        QCOMPARE(caption(w.sumCID), std::string(" 0"));
        w.btnBSCancel->click();
        QVERIFY(w.frmEngineType->isHidden());
        QCOMPARE(w.engine, std::string("Ford"));
        QCOMPARE(w.enginetype, std::string("Ford 289-302"));
        // After the Cancel, Stock_Rocker reads 1.5 rather than a Ford figure from the rows above,
        // since no Ford row was picked.
        QCOMPARE(w.Stock_Rocker, 1.5f);
        QVERIFY(!w.frmParts->isEnabled());
        // The next frame to open turns the buttons back to waiting.
        w.btnMopar->click();
        // With no engine left, the Mopar click asks nothing, so only the two abandon prompts have
        // been shown.
        QCOMPARE(c.doubles.messageBoxes.shown.size(), std::size_t(2));
        for (PictureButton* button : c.twoLookButtons()) QCOMPARE(button->BackColor(), grey);
        QVERIFY(!w.mnuCamSel->isEnabled());
    }

    void deckCheck_data() {
        QTest::addColumn<float>("rod");
        QTest::addColumn<bool>("warned");
        // Half of 3.48, 1.5 and 5.76 reach a deck of 9 exactly.
        QTest::newRow("level with the deck") << 5.76f << false;
        // 5.8 puts the top 0.04 above a deck of 9.
        QTest::newRow("above the deck") << 5.8f << true;
    }
    void deckCheck() {
        QFETCH(float, rod);
        QFETCH(bool, warned);
        ClassicProgram c;
        auto& w = c.w;
        // The main window is shown first so the test can see that the check leaves it enabled.
        auto& main = c.program.Torvmain();
        main.Show();
        c.chooseEngine(w.btnChevy, 2, 4);
        w.DECK = 9;
        w.CH = 1.5f;
        w.ROD = rod;
        // CheckDeck only warns: the classic warning, not the main program's, appears and the
        // classic window is disabled until it is answered.
        w.CheckDeck();
        auto& warning = c.program.classicwarning();
        QCOMPARE(warning.Visible(), warned);
        QCOMPARE(w.Enabled(), !warned);
        QVERIFY(main.Enabled());
        QVERIFY(&warning != &c.program.torvwarning());
        if (!warned) return;
        // Enter on the focused OK answers the warning, as a click does.
        QTest::keyClick(warning.btnWarnOK, Qt::Key_Return);
        // Answering unloads the warning and enables the classic window again, with the main window
        // untouched.
        QVERIFY(w.Enabled() && !warning.isLoaded() && main.Enabled());
    }

    void valveClearance_data() {
        QTest::addColumn<float>("dome");
        QTest::addColumn<float>("rocker");
        QTest::addColumn<bool>("warned");
        // dome sets VOLP, where negative is a dish and 0 a flat top; 1.5 is the stock rocker of
        // every Chevy option 2 row.
        QTest::newRow("dish, stock rocker") << -5.f << 1.5f << false;
        QTest::newRow("flat top, stock rocker") << 0.f << 1.5f << false;
        QTest::newRow("dome") << 4.f << 1.5f << true;
        // A rocker above stock warns even with the dished piston that passes at 1.5.
        QTest::newRow("rocker above stock") << -5.f << 1.6f << true;
    }
    void valveClearance() {
        QFETCH(float, dome);
        QFETCH(float, rocker);
        QFETCH(bool, warned);
        ClassicProgram c;
        auto& w = c.w;
        c.chooseEngine(w.btnChevy, 2, 4);
        c.fitParts();
        w.VOLP = dome;
        w.ROCKER = rocker;
        // A warning shows frmWarnCollide and sets Disabled, which locks the parts frame until
        // btnWarnCollide is clicked.
        w.Check_Clearance();
        QCOMPARE(!w.frmWarnCollide->isHidden(), warned);
        QCOMPARE(w.Disabled, warned);
        if (!warned) return;
        QVERIFY(!w.frmParts->isEnabled());
        w.btnWarnCollide->click();
        QVERIFY(w.frmWarnCollide->isHidden() && w.frmParts->isEnabled() && !w.Disabled);
    }

    // Figures without a real result, or whose cut text would show another figure, show 0.
    void figuresWithoutARealResultShowZero() {
        ClassicProgram c;
        auto& w = c.w;
        c.chooseEngine(w.btnChevy, 2, 4);
        c.fitParts();
        // UpdateSum recomputes every summary caption from the fields fitParts set.
        w.UpdateSum();
        QCOMPARE(caption(w.sumCR), std::string(" 10.1 : 1"));
        QCOMPARE(caption(w.sumHeadData), std::string(" 64cc 2.02/1.60"));
        QCOMPARE(caption(w.sumPistVol), std::string("-5cc"));
        QCOMPARE(caption(w.sumRodL), std::string(" 5.7 in"));
        QCOMPARE(caption(w.sumCarbCFM), std::string(" 600"));
        // A chamber that leaves no clearance volume at all: no division, no message.
        setNoClearanceVolume(w);
        w.UpdateSum();
        QCOMPARE(caption(w.sumCR), std::string(" 0 : 1"));
        // A hair of clearance volume: a ratio of millions, more than five characters can show.
        w.DECK = std::nextafter(w.DECK, 9.f);
        w.UpdateSum();
        QCOMPARE(caption(w.sumCR), std::string(" 0 : 1"));
        // A bore an engine file can hold: a displacement of eleven whole digits.
        w.BORE = 32768;
        w.UpdateSum();
        // The oversized displacement sets CID itself to 0, not only its caption.
        QCOMPARE(w.CID, 0.f);
        QCOMPARE(caption(w.sumCID), std::string(" 0"));
        // None of the three cases raises a message box.
        QVERIFY(c.doubles.messageBoxes.shown.empty());
    }

    // Every menu item that could change or leave the build is enabled once an engine is chosen.
    void menusUnderAnOpenFrame() {
        ClassicProgram c;
        auto& w = c.w;
        c.chooseEngine(w.btnFord, 1, 1);
        const std::vector<QAction*> items{w.mnuNew,  w.mnuOpen,   w.mnuSave,    w.mnuDelete,
                                          w.mnuHelp, w.mnuCamSel, w.mnuCrossRef};
        for (QAction* item : items) QVERIFY(item->isEnabled());
        c.doubles.messageBoxes.answers = {MsgAnswer::Yes};
        // The Yes answers the abandon prompt, so the type frame opens and the listed items must be
        // disabled; QVERIFY2 prints the name of any item that is not.
        w.btnChevy->click();
        for (QAction* item : items) QVERIFY2(!item->isEnabled(), qPrintable(item->text()));
        // Exhaust, fuel, instruction, baseline and exit stay usable while the type frame is open.
        for (QAction* item : {w.mnuExhCast, w.mnuFuelMeth, w.mnuOptInsOff, w.mnuOptBase, w.mnuExit})
            QVERIFY(item->isEnabled());
        // Option 1 is still checked after the family click, so row 0 is a valid engine and OK
        // closes the frame.
        w.lstBS->setListIndex(0);
        w.btnBSok->click();
        for (QAction* item : items) QVERIFY(item->isEnabled());
    }

    void exhaustFuelAndBaselineMenus() {
        ClassicProgram c;
        auto& w = c.w;
        // The exhaust and fuel items act as exclusive pairs: triggering race unchecks street,
        // methanol unchecks gasoline.
        w.mnuExhRace->trigger();
        w.mnuFuelMeth->trigger();
        w.mnuOptBase->trigger();
        QCOMPARE(w.Exhaust + w.Fuel, std::string("racemethanol"));
        QVERIFY(w.mnuExhRace->isChecked() && !w.mnuExhStreet->isChecked() && !w.mnuFuelGas->isChecked());
        QVERIFY(w.Baseline_Fixed && w.mnuOptBase->isChecked());
        w.optPortProf->click();
        QCOMPARE(w.Intake, std::string("prof"));
        // clear() returns exhaust, fuel and intake to their defaults but keeps Baseline_Fixed and
        // its check mark.
        w.clear();
        QCOMPARE(w.Exhaust + w.Fuel + w.Intake, std::string("streetgasolinestock"));
        QVERIFY(w.mnuExhStreet->isChecked() && w.mnuFuelGas->isChecked() && w.Baseline_Fixed);
        // The port options' marks are not moved by the reset.
        QVERIFY(w.optPortProf->isChecked());
    }

    void engineHelp() {
        ClassicProgram c;
        auto& w = c.w;
        // The help is opened, closed and opened again before the lines are counted, so the list is
        // checked after a second opening.
        w.mnuHelp->trigger();
        w.btnHelpOK->click();
        w.mnuHelp->trigger();
        QCOMPARE(w.lstHelp->ListCount(), 34);
        // The lines keep their two leading spaces and their spelling exactly as the list holds
        // them.
        QCOMPARE(w.lstHelp->List(3), std::string("  crank.  To build this engine, "));
        QCOMPARE(w.lstHelp->List(19), std::string("  efficently."));
        QCOMPARE(w.lstHelp->List(29), std::string("  Engine Familes frame.  Then you"));
        QCOMPARE(w.lstHelp->List(33), std::string("  with a different stroke"));
        // The open help frame disables the engine frame and sets Disabled until its OK is clicked.
        QVERIFY(!w.frmHelp->isHidden() && w.Disabled && !w.frmEngine->isEnabled());
        w.btnHelpOK->click();
        QVERIFY(w.frmHelp->isHidden() && w.frmEngine->isEnabled());
    }

    void balloons() {
        ClassicProgram c;
        auto& w = c.w;
        // Sending the tool tip event straight to btnMan shows its balloon without moving the
        // pointer.
        QHelpEvent pointerRests(QEvent::ToolTip, QPoint(4, 4), w.btnMan->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(w.btnMan, &pointerRests);
        QCOMPARE(QToolTip::text(), QString("manifolds"));
        QCOMPARE(w.vaBln1->balloonFor(*w.btnChevy).value_or("none"), std::string("Chevy engines"));
        QCOMPARE(w.vaBln1->balloonFor(*w.btnAnalGraph).value_or("none"), std::string("graph performance"));
        // The list and the type options have no balloon.
        QVERIFY(!w.vaBln1->balloonFor(*w.lstBS));
        QVERIFY(!w.vaBln1->balloonFor(*w.optBS1));
        w.btnChevy->click();
        // Once the type frame is open the family buttons give no balloon, yet Text() still holds
        // "graph performance" after the lookups that found nothing.
        QVERIFY(!w.vaBln1->balloonFor(*w.btnFord));
        QCOMPARE(w.vaBln1->Text(), std::string("graph performance"));
    }

    void instructionsOnAndOff() {
        ClassicProgram c;
        auto& w = c.w;
        // Hiding the instructions turns helpON off, hides both instruction widgets and moves the
        // menu check to Off.
        w.btnInstHide->click();
        QVERIFY(!w.helpON && w.frmInst->isHidden() && w.lblBSHelp->isHidden());
        QVERIFY(w.mnuOptInsOff->isChecked() && !w.mnuOptInsOn->isChecked());
        // Off, the frames' instructions stay hidden; the text still follows the build.
        c.chooseEngine(w.btnChevy, 2, 4);
        QVERIFY(w.frmInst->isHidden());
        // ShowPartsIns sets the instruction text while it is hidden, and turning instructions on
        // then shows that text.
        w.ShowPartsIns();
        w.mnuOptInsOn->trigger();
        QVERIFY(w.helpON && !w.frmInst->isHidden() && w.mnuOptInsOn->isChecked());
        QCOMPARE(caption(w.lblInst), std::string("First select a manufacturer.  Then highlight a part, and click OK."));
        // Turning instructions back on does not show lblBSHelp again.
        QVERIFY(w.lblBSHelp->isHidden());
    }
};

// QTEST_MAIN builds a QApplication, which the window's widgets need.
QTEST_MAIN(ClassicWindowTest)
#include "tst_f.moc"
