// The classic window's selection frames: opening with the makers the engine takes, OK taking
// the chosen row into the build record with its warnings, Cancel and OK without a row changing
// nothing, and a whole engine built through the six catalogues.
#include "app/program.h"
#include "classic/f.h"
#include "common/core/columnform.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/picturebutton.h"
#include "support/programfixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>

namespace {

using forms::f;

// Compared with the dyno graph button's BackColor once a whole engine is built; the test checks
// only equality, so this must match the value the window sets.
constexpr std::uint32_t cyan = 0xFFFF00;

// The instruction caption every selection frame shows when it opens, carburettors included,
// whether or not an engine is set.
const std::string partChoice = "First select a manufacturer.  Then highlight a part, and click OK.";
// Shown under the title "Warning" when a domed piston meets no head or a small-chamber head, or a
// closed-chamber head meets a domed piston; an open 118 cc chamber or a small block raises
// nothing.
const std::string closedChambers =
    "Some pistons will not work with closed chamber heads.  Please check that these parts will work with your "
    "engine combination.";
// Raised on OK of any cam for the Ford FE block, whichever row is taken; other engines take the
// same row silently.
const std::string fordFECams =
    "All Ford FE cams do not interchange because of differences in the oil passages in the blocks.  Make sure "
    "that this cam will work with your engine.";
// Shown with an empty title when a head is refused; the refused row leaves HEAD, HeadMfg and VCD
// at their unset values while the frame still closes.
const std::string noManifoldForHead =
    "Although this head will bolt onto your engine, there is no manifold available for this combination.  "
    "Please choose another head.";
// Raised only with instructions on and a manifold maker already in the record; the same head
// without ManMfg gives no message.
const std::string headNote =
    "Some manifolds will not work with this head.  Please check with the parts manufacturer that your manifold "
    "will actually bolt on to your heads.";
// Raised on Ford 289-302 manifolds only while helpON is true; with it false the row is taken with
// no message.
const std::string manifoldNote =
    "Some manifolds will not work with this particular engine combination.  Please check with the parts "
    "manufacturer that this manifold will actually bolt on to your heads.";
// The refusal of a 4-barrel carburettor on a 2-barrel manifold: the record keeps its old
// carburettor and the frame stays open with the window still disabled.
const std::string fourOnTwo =
    "You cannot bolt a 4-Barrel carburetor onto a 2-Barrel manifold.  Please choose another carburetor";

// One catalogue frame and its controls.
struct Frame {
    // Members are pointers into the window class, so one table drives all six frames, read as
    // w.*frame.frame.
    QGroupBox* f::*frame;
    // The picture button a test clicks to open the frame through the window's normal path.
    PictureButton* f::*opener;
    // The opening handler itself, called directly where the button's own click would not reach it.
    void (f::*open)();
    // The frame's parts list; tests read its rows or replace them with a single row of their own.
    ListBox* f::*list;
    QPushButton* f::*ok;
    // Cancel must close the frame and leave the record as it was, with no message.
    QPushButton* f::*cancel;
    // The untitled message text OK gives when no row is highlighted.
    const char* notSelected;
};

// Keyed by the frame names the data tables use; map::at throws on a misspelt name, so a bad table
// row fails loudly.
const std::map<QString, Frame> frames{
    {"cams", {&f::frmCams, &f::btnCams, &f::btnCams_Click, &f::lstCam, &f::btnCamOK, &f::btnCamCancel, "A cam was not selected"}},
    {"pistons",
     {&f::frmPistons, &f::btnPistons, &f::btnPistons_Click, &f::lstPistons, &f::btnPistOK, &f::btnPistCancel, "No pistons were selected"}},
    {"rods", {&f::frmRods, &f::btnRods, &f::btnRods_Click, &f::lstRod, &f::btnRodOK, &f::btnRodCancel, "No rods were selected"}},
    {"heads", {&f::frmHeads, &f::btnHeads, &f::btnHeads_Click, &f::lstHead, &f::btnHeadsOK, &f::btnHeadCancel, "No heads were selected"}},
    {"manifolds", {&f::frmMan, &f::btnMan, &f::btnMan_Click, &f::lstMan, &f::btnManOK, &f::btnManCancel, "A manifold was not selected"}},
    {"carburettors",
     {&f::frmCarb, &f::btnCarbs, &f::btnCarbs_Click, &f::lstCrb, &f::btnCrbOK, &f::btnCarbCancel, "A carburetor was not selected"}},
};

// The record's fields a test sets or reads, by name.
struct Field {
    // Values travel as text, so engines and expectations can both be written as "name=value"
    // strings.
    std::function<QString(const f&)> get;
    std::function<void(f&, const QString&)> set;
};

// Picks the conversion at compile time from the member's type: strings pass unchanged, bools as
// "true"/"false", every other type through float. A float read back goes through double with
// QString::number's six significant digits, so 4.36f reads "4.36" rather than its full binary
// expansion.
template <class Value>
Field field(Value ClassicBuildRecord::*member) {
    // Each branch returns a QString, so the lambda has one return type whatever Value is.
    return {[member](const f& w) {
                if constexpr (std::is_same_v<Value, std::string>) return QString::fromStdString(w.*member);
                else if constexpr (std::is_same_v<Value, bool>) return QString(w.*member ? "true" : "false");
                else return QString::number(double(w.*member));
            },
            [member](f& w, const QString& text) {
                // Numeric members are set through Value(text.toFloat()), so an integer member
                // truncates toward zero and an empty text gives 0.
                if constexpr (std::is_same_v<Value, std::string>) w.*member = text.toStdString();
                else if constexpr (std::is_same_v<Value, bool>) w.*member = text == "true";
                else w.*member = Value(text.toFloat());
            }};
}

// Names match the record's members; both Window's engine string and okTakesTheRow's expectations
// go through this one table.
const std::map<QString, Field> fields{
    {"enginetype", field(&f::enginetype)}, {"BORE", field(&f::BORE)},       {"STROKE", field(&f::STROKE)},
    {"DECK", field(&f::DECK)},             {"CID", field(&f::CID)},         {"CH", field(&f::CH)},
    {"VOLP", field(&f::VOLP)},             {"ROD", field(&f::ROD)},         {"HEAD", field(&f::HEAD)},
    {"VCD", field(&f::VCD)},               {"CAM", field(&f::CAM)},         {"Intake", field(&f::Intake)},
    {"ManBarrels", field(&f::ManBarrels)}, {"Barrels", field(&f::Barrels)}, {"tbCFM", field(&f::tbCFM)},
    {"CCD", field(&f::CCD)},               {"VENTAREA", field(&f::VENTAREA)}, {"PLNMCOEFF", field(&f::PLNMCOEFF)},
    {"HEAT", field(&f::HEAT)},             {"RCD", field(&f::RCD)},         {"Manifold", field(&f::Manifold)},
    {"helpON", field(&f::helpON)},         {"CamMfg", field(&f::CamMfg)},   {"PistonMfg", field(&f::PistonMfg)},
    {"RodMfg", field(&f::RodMfg)},         {"HeadMfg", field(&f::HeadMfg)}, {"ManMfg", field(&f::ManMfg)},
    {"CarbMfg", field(&f::CarbMfg)},
};

// "name=value; name=value" pairs.
std::vector<std::pair<QString, QString>> assignments(const QString& text) {
    // Splitting on ';' with SkipEmptyParts makes an empty string give no pairs, so Window("") sets
    // nothing before enabling.
    std::vector<std::pair<QString, QString>> pairs;
    for (const QString& part : text.split(';', Qt::SkipEmptyParts)) {
        // Every part is expected to hold an '='; the name ends at the first one, so later '='
        // signs stay in the value.
        const qsizetype equals = part.indexOf('=');
        // Only the name is trimmed: the value keeps its leading and trailing spaces, so
        // fixed-width HEAD and CAM rows survive intact and compare exactly with list rows.
        pairs.emplace_back(part.left(equals).trimmed(), part.mid(equals + 1));
    }
    return pairs;
}

// The classic window on test doubles with an engine set straight into its record, the main
// frames enabled by it as after the engine type frame.
struct Window : ClassicFixture {
    // The default is a small-block Chevy with bore, stroke and deck set, enough for the parts
    // frames to open.
    explicit Window(const QString& engine = "enginetype=SB Chevy - big journal; BORE=4; STROKE=3.48; DECK=9.025") {
        // Every assignment lands before frmEnable, so the main frames are enabled from the
        // finished record, as after the engine type frame.
        for (const auto& [name, value] : assignments(engine)) fields.at(name).set(w, value);
        w.frmEnable();
    }
    // The message boxes shown so far as "title|text".
    QStringList titledMessages() const {
        // Joined as "title|text", so an untitled box reads "|text" and matches msg("", ...).
        QStringList texts;
        for (const auto& box : messageBoxes())
            texts << QString::fromStdString(box.title + "|" + box.text);
        return texts;
    }
    // The first radio button in the frame with exactly this caption, or nullptr when none matches;
    // okTakesTheRow checks for that before clicking.
    QRadioButton* option(const Frame& frame, const QString& caption) {
        for (QRadioButton* option : (w.*frame.frame)->findChildren<QRadioButton*>())
            if (option->text() == caption) return option;
        return nullptr;
    }
    // Only enabled, visible options count; sorting makes the comparison independent of the order
    // the frame holds its buttons.
    QStringList enabledMakers(const Frame& frame) {
        QStringList captions;
        for (QRadioButton* option : (w.*frame.frame)->findChildren<QRadioButton*>())
            if (option->isEnabled() && !option->isHidden()) captions << option->text();
        captions.sort();
        return captions;
    }
    // Reads the list through ListCount and List so rows compare as shown, spaces included.
    QStringList rows(const Frame& frame) {
        QStringList rows;
        for (int n = 0; n < (w.*frame.list)->ListCount(); ++n) rows << QString::fromStdString((w.*frame.list)->List(n));
        return rows;
    }
    // The main frames as the record's progress enables them, no selection frame open.
    bool mainFramesByProgress() {
        // The engine frame is always on after a frame closes; the parts and machine frames only
        // while the bore is positive, and the window must no longer be Disabled.
        return !w.Disabled && w.frmEngine->isEnabled() && w.frmParts->isEnabled() == (w.BORE > 0) &&
               w.frmMach->isEnabled() == (w.BORE > 0);
    }
};

// Builds the titledMessages form of one expected box.
QString msg(const char* title, const std::string& text) { return QString(title) + "|" + QString::fromStdString(text); }

// Takes its list by value so the data table's order is left untouched.
QStringList sortedList(QStringList list) {
    list.sort();
    return list;
}

}  // namespace

class SelectionFramesTest : public QObject {
    Q_OBJECT
private slots:
    // Carburettors are left out: they open without an engine, as the next test shows.
    void catalogueFramesNeedAnEngine_data() {
        QTest::addColumn<QString>("frame");
        for (const char* name : {"cams", "pistons", "rods", "heads", "manifolds"}) QTest::newRow(name) << name;
    }
    // Runs once per frame name from the data table.
    void catalogueFramesNeedAnEngine() {
        QFETCH(QString, frame);
        const Frame& shown = frames.at(frame);
        // A stroke without a bore is no engine either.
        Window c("STROKE=3.48");
        // With no bore the parts frame stays disabled, so the test calls the opening handler
        // itself to reach its own check.
        QVERIFY(!c.w.frmParts->isEnabled());
        (c.w.*shown.open)();
        // Exactly one box: the refusal, titled Error.
        QCOMPARE(c.titledMessages(), QStringList{msg("Error", "You must first select an engine")});
        QVERIFY((c.w.*shown.frame)->isHidden());
        // A refused opening leaves the window enabled and the parts frame still off.
        QVERIFY(!c.w.Disabled && c.w.frmEngine->isEnabled() && !c.w.frmParts->isEnabled());
    }

    void carburettorsAndPortsOpenWithoutAnEngine() {
        // No assignments at all, so no engine type, bore or stroke.
        Window c("");
        c.w.btnCarbs_Click();
        QVERIFY(c.w.frmCarb->isVisible() && c.w.Disabled);
        QVERIFY(c.w.optCrbCarter->isChecked());
        // The default Carter list holds four rows with none highlighted.
        QCOMPARE(c.w.lstCrb->ListCount(), 4);
        QCOMPARE(c.w.lstCrb->ListIndex(), -1);
        QCOMPARE(c.w.lblInst->Caption(), partChoice);
        c.w.btnCarbCancel->click();
        // Cancel hides the frame and lifts the Disabled state.
        QVERIFY(c.w.frmCarb->isHidden() && !c.w.Disabled);

        // The port work writes no instruction; its option has set the port word before OK.
        c.w.btnCustInt_Click();
        // The port frame also disables the engine frame, unlike the parts frames.
        QVERIFY(c.w.frmCustInt->isVisible() && c.w.Disabled && !c.w.frmEngine->isEnabled());
        // Its opening leaves the starting instruction in place.
        QCOMPARE(c.w.lblInst->Caption(), std::string("Begin by selecting an Engine Family"));
        c.w.optPortProf->click();
        c.w.btnIntOK->click();
        QVERIFY(c.w.frmCustInt->isHidden() && !c.w.Disabled && c.w.frmEngine->isEnabled());
        // OK stores the word of the chosen port option in Intake.
        QCOMPARE(c.w.Intake, std::string("prof"));
        QVERIFY(c.messageBoxes().empty());
    }

    // Each row names an engine, a frame, the makers that should be enabled and the one checked on
    // opening.
    void openingOffersTheEnginesMakers_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("opensOn");

        const QString windsor = "enginetype=Ford 351W; BORE=4; STROKE=3.5";
        QTest::newRow("351W cams") << windsor << "cams"
                                   << QStringList{"OEM", "Cam Motion", "Cam Techniques", "Competition Cams", "Crane",
                                                  "Crower", "Edelbrock", "Isky", "Lunati", "Schneider", "TRW",
                                                  "Wolverine"}
                                   << "OEM";
        // The 351W takes twelve piston makers and opens on OEM.
        QTest::newRow("351W pistons") << windsor << "pistons"
                                      << QStringList{"OEM", "BRC", "Childs and Albert", "Diamond", "JE Pistons",
                                                     "Probe", "Ross", "Silv-O-Lite", "Speed-Pro", "SRP", "TRW",
                                                     "Wiseco"}
                                      << "OEM";
        QTest::newRow("351W rods") << windsor << "rods" << QStringList{"OEM", "Crower", "Merchart", "Probe"} << "OEM";
        QTest::newRow("351W heads") << windsor << "heads" << QStringList{"OEM", "World"} << "OEM";
        QTest::newRow("351W manifolds") << windsor << "manifolds" << QStringList{"OEM", "Edelbrock", "Offenhauser"}
                                        << "OEM";
        QTest::newRow("351W carburettors") << windsor << "carburettors"
                                           << QStringList{"Carter", "Edelbrock", "Holley", "Rochester"} << "Carter";
        // Captions are matched character for character, including the double space in this rods
        // caption.
        QTest::newRow("SB Chevy rods") << "enginetype=SB Chevy - small journal; BORE=4; STROKE=3.48" << "rods"
                                       << QStringList{"OEM", "Carrillo", "Childs  Albert", "Crower", "Ferrea",
                                                      "Manley", "Merchart", "Oliver", "Probe"}
                                       << "OEM";
        QTest::newRow("SB Chevy heads") << "enginetype=SB Chevy - small journal; BORE=4; STROKE=3.48" << "heads"
                                        << QStringList{"OEM", "Air Flow Res", "Brodix", "Edelbrock",
                                                       "Trick Flow Spl .", "World"}
                                        << "OEM";
        // At a 4.44 bore OEM is not offered, so the frame opens on the first maker that is.
        QTest::newRow("BB Chevy 4.44 pistons") << "enginetype=BB Chevy - Aluminum; BORE=4.44; STROKE=4" << "pistons"
                                               << QStringList{"JE Pistons", "Wiseco"} << "JE Pistons";
        // The default here is TRW, not the alphabetically first Arias, so the opening choice
        // follows the frame's own order.
        QTest::newRow("FE 4.23 pistons") << "enginetype=Ford FE block; BORE=4.23; STROKE=3.78" << "pistons"
                                         << QStringList{"Arias", "JE Pistons", "Ross", "TRW", "Wiseco"} << "TRW";
        QTest::newRow("FE cams") << "enginetype=Ford FE block; BORE=4.05; STROKE=3.78" << "cams"
                                 << QStringList{"OEM", "Cam Techniques", "Competition Cams", "Crane", "Crower",
                                                "Edelbrock", "Isky", "Lunati", "Schneider", "TRW", "Ultradyne",
                                                "Wolverine"}
                                 << "OEM";
        // Without an engine type only OEM is offered, for both pistons and manifolds.
        QTest::newRow("no engine type, pistons") << "BORE=4; STROKE=3.48" << "pistons" << QStringList{"OEM"} << "OEM";
        QTest::newRow("no engine type, manifolds") << "BORE=4; STROKE=3.48" << "manifolds" << QStringList{"OEM"}
                                                   << "OEM";
    }
    // Pulls the engine, frame, expected makers and expected default for this row.
    void openingOffersTheEnginesMakers() {
        QFETCH(QString, engine);
        QFETCH(QString, frame);
        QFETCH(QStringList, offered);
        QFETCH(QString, opensOn);
        const Frame& opened = frames.at(frame);
        Window c(engine);
        (c.w.*opened.opener)->click();
        QVERIFY((c.w.*opened.frame)->isVisible());
        // While a selection frame is open the window is Disabled and the parts frame off.
        QVERIFY(c.w.Disabled && !c.w.frmParts->isEnabled());
        QCOMPARE(c.enabledMakers(opened), sortedList(offered));
        QRadioButton* checked = c.option(opened, opensOn);
        QVERIFY(checked->isChecked());
        // The frame opens with nothing highlighted.
        QCOMPARE((c.w.*opened.list)->ListIndex(), -1);
        QCOMPARE(c.w.lblInst->Caption(), partChoice);
        // The list is the default maker's.
        const QStringList listed = c.rows(opened);
        // Clicking the already checked option reloads its list; an unchanged list proves the
        // opening list was the default maker's.
        checked->click();
        QCOMPARE(c.rows(opened), listed);
        // Opening never raises a message.
        QVERIFY(c.messageBoxes().empty());
    }

    void pistonMakersFollowTheBoreOfEachOpening() {
        // A bore of exactly 4.44 sits on a piston bound.
        Window c("enginetype=BB Chevy - cast iron; BORE=4.44; STROKE=4");
        c.w.btnPistons->click();
        // At 4.44 OEM is greyed and JE is checked.
        QVERIFY(!c.w.optPistOEM->isEnabled() && c.w.optPistJE->isChecked());
        // A row is highlighted before Cancel, so the next opening must not keep it or JE.
        c.w.lstPistons->setListIndex(0);
        c.w.btnPistCancel->click();
        // The largest float below 4.44 falls on the other side of the bound.
        c.w.BORE = std::nextafter(4.44f, 0.0f);
        c.w.btnPistons->click();
        // Makers are worked out again at each opening: OEM returns and is checked.
        QVERIFY(c.w.optPistOEM->isEnabled() && c.w.optPistOEM->isChecked());
        // Below the bound Manley is offered and Lunati is not.
        QVERIFY(!c.w.optPistLunati->isEnabled() && c.w.optPistManley->isEnabled());
    }

    // maker empty means the default maker; expected lists only the fields to check; closes says
    // whether OK hides the frame.
    void okTakesTheRow_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("closes");

        const QString bbChevy = "enginetype=BB Chevy - cast iron; BORE=4.25; STROKE=3.48; DECK=9.8";
        const QString sbChevy = "enginetype=SB Chevy - big journal; BORE=4; STROKE=3.48; DECK=9.025";
        // A fixed-width row whose columns give bore, compression height and piston volume; the
        // expectations below show 4.360, 1.882 and -20.0cc taken as BORE, CH and VOLP.
        const QString dish = " 4.360     1.882    -20.0cc      9.1:1";
        const QString dome = " 4.250     1.645     10.0cc     10.5:1";
        const QStringList none;
        // Warnings are matched with their title, so a text under another title fails.
        const QStringList chambers{msg("Warning", closedChambers)};

        // The piston's bore replaces the engine's 4.25, and CID is worked out again from it.
        QTest::newRow("dished piston") << bbChevy << "pistons" << "" << dish
                                       << "BORE=4.36; CH=1.882; VOLP=-20; CID=415.6; PistonMfg=OEM" << none << true;
        // Here CID comes to 394.9, which agrees with 8 × 0.7854 × 4.25² × 3.48 ≈ 394.94.
        QTest::newRow("domed piston, no heads") << bbChevy << "pistons" << "" << dome
                                                << "BORE=4.25; CH=1.645; VOLP=10; CID=394.9" << chambers << true;
        // An open 118 cc chamber takes the dome without a warning.
        QTest::newRow("domed piston, open chamber")
            << bbChevy + "; HEAD= 118.0 cc        2.19         1.88             .555" << "pistons" << "" << dome
            << "VOLP=10" << none << true;
        QTest::newRow("domed piston, 73.5 cc chamber")
            << "enginetype=BB Chevy - Aluminum; BORE=4.25; STROKE=4; DECK=9.8; "
               "HEAD=  73.5 cc        2.08         1.74             .470"
            << "pistons" << "" << dome << "VOLP=10" << chambers << true;
        // The small block takes the same dome without a warning.
        QTest::newRow("domed piston, small block") << sbChevy << "pistons" << "" << dome << "VOLP=10" << none << true;
        // The record stores the shortened maker name, not the caption.
        QTest::newRow("Childs and Albert pistons") << sbChevy << "pistons" << "Childs and Albert" << dome
                                                   << "PistonMfg=C and A" << none << true;

        // A four-digit CFM is read whole, as 1050.
        QTest::newRow("four-digit carburettor") << sbChevy << "carburettors" << "Holley"
                                                << " 1050 CFM  4 bbl               .575  4.4731"
                                                << "Barrels=4; tbCFM=1050; CCD=0.575; VENTAREA=4.4731; CarbMfg=Holley"
                                                << none << true;
        // A 2-barrel carburettor on a 2-barrel manifold is taken; only the fields listed are
        // checked.
        QTest::newRow("2-barrel carburettor, 2-barrel manifold")
            << sbChevy + "; ManBarrels=2" << "carburettors" << "Holley" << " 500 CFM  2 bbl                .932  1.9175"
            << "Barrels=2; tbCFM=500; CarbMfg=Holley" << none << true;
        // With no manifold barrels set, a 4-barrel is taken from the default Carter list.
        QTest::newRow("4-barrel carburettor, no manifold")
            << sbChevy << "carburettors" << "" << " 500 CFM  4 bbl                .447  1.8793"
            << "Barrels=4; tbCFM=500; CCD=0.447; VENTAREA=1.8793; CarbMfg=Carter" << none << true;
        // Refused: the expected fields are the engine's own Holley 2-barrel at 355 CFM, and closes
        // is false.
        QTest::newRow("4-barrel carburettor, 2-barrel manifold")
            << sbChevy + "; ManBarrels=2; Barrels=2; CarbMfg=Holley; tbCFM=355" << "carburettors" << "Carter"
            << " 500 CFM  4 bbl                .447  1.8793" << "Barrels=2; CarbMfg=Holley; tbCFM=355"
            << QStringList{msg("Warning", fourOnTwo)} << false;

        // The manifold row read below as PLNMCOEFF 1, HEAT 1750, RCD 0.62 and the name Stock
        // 2-barrel.
        const QString stockTwo = "  Stock 2-barrel         180 deg - dual plane                     #1.0 1750 .620 Stock 2-barrel";
        QTest::newRow("stock 2-barrel manifold")
            << sbChevy << "manifolds" << "" << stockTwo
            << "ManBarrels=2; PLNMCOEFF=1; HEAT=1750; RCD=0.62; Manifold=Stock 2-barrel; ManMfg=OEM" << none << true;
        QTest::newRow("stock HP 4-barrel manifold")
            << sbChevy << "manifolds" << "" << "  HP 4-barrel              360 deg - single plane                   #2.0 1750 .620 HP 4-barrel"
            << "ManBarrels=4; PLNMCOEFF=2; Manifold=HP 4-barrel" << none << true;
        // The stored name is cut to its first 23 characters: "Performer RPM Air-Gap D".
        QTest::newRow("aftermarket manifold") << sbChevy << "manifolds" << "Edelbrock"
                                              << "  Super 2-barrel  #1.5 1600 .700 Performer RPM Air-Gap Dual-Quad"
                                              << "ManBarrels=4; PLNMCOEFF=1.5; HEAT=1600; RCD=0.7; "
                                                 "Manifold=Performer RPM Air-Gap D; ManMfg=Edelbrock"
                                              << none << true;
        // The note is shown yet the row is still taken and the frame closes.
        QTest::newRow("manifold note") << "enginetype=Ford 289-302; BORE=4; STROKE=3; helpON=true" << "manifolds" << ""
                                       << stockTwo << "ManMfg=OEM" << QStringList{msg("Warning", manifoldNote)} << true;
        QTest::newRow("manifold note, instructions off")
            << "enginetype=Ford 289-302; BORE=4; STROKE=3; helpON=false" << "manifolds" << "" << stockTwo
            << "ManMfg=OEM" << none << true;

        const QString exhaust188 = "  73.5 cc        2.08         1.88             .470";
        // Refused with an untitled message; the head fields stay unset and Intake keeps "stock".
        QTest::newRow("1.88 exhaust on Mopar B")
            << "enginetype=Mopar B block; BORE=4.25; STROKE=3.38" << "heads" << "" << exhaust188
            << "HEAD=; HeadMfg=; VCD=0; Intake=stock" << QStringList{msg("", noManifoldForHead)} << true;
        // The same row is taken on the RB block, with VCD read as 0.47.
        QTest::newRow("1.88 exhaust on Mopar RB")
            << "enginetype=Mopar RB Block; BORE=4.25; STROKE=3.38" << "heads" << "" << exhaust188
            << "HEAD=" + exhaust188 + "; HeadMfg=OEM; VCD=0.47; Intake=stock" << none << true;
        // A 1.88 figure in the other column is taken on the B block.
        QTest::newRow("1.88 intake on Mopar B")
            << "enginetype=Mopar B block; BORE=4.25; STROKE=3.38" << "heads" << ""
            << "  72.0 cc        1.88         1.60             .470" << "HeadMfg=OEM" << none << true;
        // Taking an aftermarket head turns the "prof" port word into "clean".
        QTest::newRow("aftermarket heads") << sbChevy + "; Intake=prof" << "heads" << "Brodix"
                                           << "  64.0 cc        2.02         1.60 ST         .487"
                                           << "HeadMfg=Brodix; VCD=0.487; Intake=clean" << none << true;
        // Long maker captions are stored as initials.
        QTest::newRow("Trick Flow heads") << sbChevy << "heads" << "Trick Flow Spl ."
                                          << "  63.0 cc        2.02         1.60             .501" << "HeadMfg=T F S"
                                          << none << true;
        QTest::newRow("Air Flow Res heads") << sbChevy << "heads" << "Air Flow Res"
                                            << "  68.0 cc        2.02         1.60 #190       .547" << "HeadMfg=A F R"
                                            << none << true;
        const QString fordHead = "  64.0 cc        2.02         1.60             .490";
        // ManMfg is already set, which is what lets the head note appear.
        QTest::newRow("head note") << "enginetype=Ford 289-302; BORE=4; STROKE=3; ManMfg=OEM; helpON=true" << "heads"
                                   << "World" << fordHead << "HeadMfg=World" << QStringList{msg("Warning", headNote)}
                                   << true;
        QTest::newRow("head note, no manifold yet") << "enginetype=Ford 289-302; BORE=4; STROKE=3; helpON=true"
                                                    << "heads" << "World" << fordHead << "HeadMfg=World" << none << true;
        // The piston volume in the record decides this warning, with no piston frame opened.
        QTest::newRow("closed chamber head on a dome")
            << "enginetype=BB Chevy - cast iron; BORE=4.25; STROKE=3.76; VOLP=10" << "heads" << ""
            << " 109.0 cc        2.19         1.72             .555" << "HeadMfg=OEM" << chambers << true;

        // The rod length is read from the row's leading figure, 5.700 as 5.7.
        QTest::newRow("stock rods") << sbChevy << "rods" << "" << "  5.700 stock all others " << "ROD=5.7; RodMfg=OEM"
                                    << none << true;
        // The double-spaced caption is stored as "Childs and Albert".
        QTest::newRow("Childs and Albert rods") << sbChevy << "rods" << "Childs  Albert" << "  6.000 "
                                                << "ROD=6; RodMfg=Childs and Albert" << none << true;

        // A cam row is stored verbatim, spaces included.
        const QString cam = " 214/224   442/465   108/118   113  H  ";
        QTest::newRow("Ford FE cam") << "enginetype=Ford FE block; BORE=4.05; STROKE=3.78" << "cams" << "" << cam
                                     << "CAM=" + cam + "; CamMfg=OEM" << QStringList{msg("Warning", fordFECams)}
                                     << true;
        QTest::newRow("Crane cam") << sbChevy << "cams" << "Crane" << cam << "CAM=" + cam + "; CamMfg=Crane" << none
                                   << true;
    }
    // Pulls one row of okTakesTheRow_data.
    void okTakesTheRow() {
        QFETCH(QString, engine);
        QFETCH(QString, frame);
        QFETCH(QString, maker);
        QFETCH(QString, row);
        QFETCH(QString, expected);
        QFETCH(QStringList, messages);
        QFETCH(bool, closes);
        const Frame& opened = frames.at(frame);
        Window c(engine);
        (c.w.*opened.opener)->click();
        // An empty maker keeps the frame's default option.
        if (!maker.isEmpty()) {
            // The option must exist and be enabled before it is clicked.
            QRadioButton* option = c.option(opened, maker);
            QVERIFY(option && option->isEnabled());
            option->click();
        }
        ListBox& list = *(c.w.*opened.list);
        // The list is replaced by the one row under test, so the result does not depend on what
        // the catalogue lists.
        list.Clear();
        list.AddItem(row.toStdString());
        list.setListIndex(0);
        (c.w.*opened.ok)->click();

        // Only the fields named in expected are compared.
        for (const auto& [name, value] : assignments(expected)) QCOMPARE(fields.at(name).get(c.w), value);
        // The message boxes must match in number, order, title and text.
        QCOMPARE(c.titledMessages(), messages);
        QCOMPARE((c.w.*opened.frame)->isHidden(), closes);
        // A frame that stays open leaves the window Disabled.
        QCOMPARE(c.w.Disabled, !closes);
        // When a head is taken the port options follow Intake: stock checks optPortStock, anything
        // else optPortClean.
        if (frame == "heads" && c.w.HEAD == row.toStdString())
            QVERIFY((c.w.Intake == "stock" ? c.w.optPortStock : c.w.optPortClean)->isChecked());
    }

    // Each frame is paired with a maker other than its default, so switching makers changes the
    // list before OK or Cancel.
    void okWithoutARowAndCancelKeepTheRecord_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("otherMaker");
        QTest::addColumn<bool>("cancel");
        const std::pair<const char*, const char*> others[] = {{"cams", "Edelbrock"}, {"pistons", "Speed-Pro"},
                                                              {"rods", "Crower"},    {"heads", "Brodix"},
                                                              {"manifolds", "Edelbrock"}, {"carburettors", "Holley"}};
        // Two rows per frame, one for OK without a row and one for Cancel.
        for (auto [frame, other] : others) {
            QTest::addRow("%s, OK without a row", frame) << frame << other << false;
            QTest::addRow("%s, Cancel", frame) << frame << other << true;
        }
    }
    // Pulls the frame, the other maker and whether to cancel.
    void okWithoutARowAndCancelKeepTheRecord() {
        QFETCH(QString, frame);
        QFETCH(QString, otherMaker);
        QFETCH(bool, cancel);
        const Frame& opened = frames.at(frame);
        // A complete record, so any field the frame might touch already holds a value to compare.
        Window c("enginetype=SB Chevy - big journal; BORE=4; STROKE=3.48; DECK=9.025; CamMfg=Crane; "
                 "CAM= 214/224   442/465   108/118   113  H  ; PistonMfg=TRW; CH=1.56; VOLP=-5; RodMfg=Oliver; "
                 "ROD=5.7; HeadMfg=World; HEAD=  64.0 cc        2.02         1.60             .490; VCD=0.49; "
                 "ManMfg=Holley; Manifold=Street Dominator; ManBarrels=4; PLNMCOEFF=2; CarbMfg=Holley; Barrels=4; "
                 "tbCFM=600; CCD=0.586; VENTAREA=2.5802");
        // Copies only the record part of the window, as the snapshot the frame must leave
        // unchanged.
        const ClassicBuildRecord before = c.w;
        (c.w.*opened.opener)->click();
        const QStringList defaultRows = c.rows(opened);
        QRadioButton* defaultMaker = nullptr;
        // The default maker is whichever option is checked when the frame opens.
        for (QRadioButton* option : (c.w.*opened.frame)->findChildren<QRadioButton*>())
            if (option->isChecked()) defaultMaker = option;
        QVERIFY(!defaultRows.isEmpty() && defaultMaker);

        c.option(opened, otherMaker)->click();
        // The other maker must show different rows, or the reset checked below would prove
        // nothing.
        QVERIFY(c.rows(opened) != defaultRows);
        if (cancel) {
            (c.w.*opened.list)->setListIndex(0);
            (c.w.*opened.cancel)->click();
            QVERIFY(c.messageBoxes().empty());
        } else {
            (c.w.*opened.ok)->click();
            // OK with no row gives one untitled message naming the missing part.
            QCOMPARE(c.titledMessages(), QStringList{msg("", opened.notSelected)});
        }
        // Compared as records, so widget state is left out.
        QVERIFY(static_cast<const ClassicBuildRecord&>(c.w) == before);
        QVERIFY((c.w.*opened.frame)->isHidden());
        QVERIFY(c.mainFramesByProgress());
        // The complete record keeps the dyno frame enabled.
        QVERIFY(c.w.frmDyno->isEnabled());

        (c.w.*opened.opener)->click();
        // Reopening brings back the default maker's rows with nothing highlighted, so the earlier
        // switch does not persist.
        QCOMPARE(c.rows(opened), defaultRows);
        QCOMPARE((c.w.*opened.list)->ListIndex(), -1);
        QVERIFY(defaultMaker->isChecked());
    }

    // A Chevy 350 built through the six catalogues, no part raising a warning, reaches the dyno.
    void aWholeEngineReachesTheDyno() {
        Window c("");
        auto& w = c.w;
        // The family, block option and list row build the engine through the engine type frame
        // rather than the record.
        w.btnChevy->click();
        w.optBS2->click();
        w.lstBS->setListIndex(4);
        w.btnBSok->click();
        // The fifth row of that list gives a 4.0 bore.
        QCOMPARE(w.BORE, 4.0f);

        // The first row that takes no warning: a dish no higher than the deck allows.
        const auto choose = [&](const char* frame, std::function<bool(const std::string&)> fits) {
            // QVERIFY2 inside this lambda returns only from it, so a failing frame is reported and
            // the remaining frames are still tried.
            const Frame& opened = frames.at(frame);
            (w.*opened.opener)->click();
            ListBox& list = *(w.*opened.list);
            // The loop stops at the first fitting row because ListIndex turns non-negative once a
            // row is set.
            for (int n = 0; n < list.ListCount() && list.ListIndex() < 0; ++n)
                if (fits(list.List(n))) list.setListIndex(n);
            QVERIFY2(list.ListIndex() >= 0, frame);
            (w.*opened.ok)->click();
        };
        const auto any = [](const std::string&) { return true; };
        choose("carburettors", any);
        choose("cams", any);
        // The two figures come from the columns holding 1.882 and -20.0 in the dish row above;
        // 1.585 equals 9.025 − 3.48/2 − 5.700, the small block's deck less half the stroke and the
        // 5.700 rod chosen below.
        choose("pistons", [](const std::string& row) {
            return rowFigure(row, 21, 25) <= 0 && rowFigure(row, 12, 16) <= 1.585f;
        });
        choose("manifolds", any);
        // Stock rod rows carry their length from the third character, as in "  5.700 stock all
        // others ".
        choose("rods", [](const std::string& row) { return row.substr(2, 5) == "5.700"; });
        choose("heads", any);

        // No part in the build raised any box.
        QVERIFY(c.messageBoxes().empty());
        QVERIFY(w.frmDyno->isEnabled());
        QCOMPARE(w.btnAnalGraph->BackColor(), cyan);
        QCOMPARE(w.lblInst->Caption(),
                 std::string("You can go to the Dyno Room to analyze your engine's performance, change your parts "
                             "selections, or modify parts at the Machine Shop."));
        QCOMPARE(w.sumCarbMFG->Caption(), std::string("Carter"));
        // A computed compression ratio replaces the zero one.
        QVERIFY(w.sumCR->Caption() != " 0 : 1");
        QCOMPARE(w.sumPistMFG->Caption(), std::string("OEM"));
        QVERIFY(!w.sumCamData->Caption().empty() && !w.sumManData->Caption().empty());
    }
};

// QTEST_MAIN, unlike the appless main of the maker lists test, creates the application these
// widgets need.
QTEST_MAIN(SelectionFramesTest)
#include "tst_selectionframes.moc"
