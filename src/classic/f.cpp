// The classic builder window: its menus, main frames, summary and instructions, and its load.
#include "classic/f.h"

#include "app/program.h"
#include "platform/balloonhelp.h"
#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/menuitems.h"
#include "platform/picturebutton.h"

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms {

namespace {
// Yellow, the instructions' background.
constexpr std::uint32_t instructionYellow = 0x00FFFF;

// A picture button of a main frame, 96 by 88 pixels; `caption` shows when its picture is missing.
PictureButton* partButton(QWidget& frame, const char* name, const char* caption, int left,
                          std::function<void()> clicked) {
    // The rectangle is in twips: the given left, a top of 330 inside the frame, then 1440 wide and
    // 1320 high. Only the left differs from one button to the next.
    PictureButton* button = kit::pictureButton(frame, {left, 330, 1440, 1320}, std::move(clicked));
    button->setObjectName(name);
    button->setCaption(caption);
    return button;
}
}  // namespace

void f::createControls(QWidget& window) {
    // Sets the window title and its design size of 14880 by 8160 twips; the work area below is
    // fixed at the same size.
    kit::designWindow(window, "Garvix   version 3.6.06", 14880, 8160, kit::Sizing::Free);
    // The twips layout stands under the menu bar, and the window keeps its size.
    auto* layout = new QVBoxLayout(&window);
    // With zero margins, the work area's twips coordinates start at the window's edge, just under
    // the menu bar.
    layout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize gives the window the layout's size hint, the menu bar plus the fixed area, and
    // keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    createMenus(*layout);
    auto* area = new QWidget(&window);
    // Every frame's twips rectangle is placed against this fixed area, so all of them share one
    // origin.
    area->setFixedSize(twips(14880), twips(8160));
    layout->addWidget(area);

    // Qt stacks sibling widgets in creation order, later ones on top. The selection frames, made
    // after the main frames, therefore cover them when shown.
    createMainFrames(*area);
    createSummary(*area);
    createInstructions(*area);
    createEngineTypeFrame(*area);
    createCamsFrame(*area);
    createPistonsFrame(*area);
    createRodsFrame(*area);
    createHeadsFrame(*area);
    createManifoldsFrame(*area);
    createCarbsFrame(*area);
    createPortsFrame(*area);
    createHelpFrame(*area);
    // The balloon control calls back with a control name and a flag to set; the lambda passes both
    // to the member query.
    vaBln1 = new BalloonHelp(window, [this](const std::string& name, bool& show) {
        vaBln1_BalloonQuery(name, show);
    });
}

void f::createMenus(QLayout& layout) {
    auto* bar = new QMenuBar;
    // setMenuBar puts the bar above the layout's items rather than among them, so it does not
    // shift the work area's coordinates.
    layout.setMenuBar(bar);

    mnuFile = bar->addMenu("&File");
    mnuNew = kit::menuItem(*mnuFile, "&New", [this] { mnuNew_Click(); });
    mnuOpen = kit::menuItem(*mnuFile, "&Open", [this] { mnuOpen_Click(); });
    mnuSave = kit::menuItem(*mnuFile, "&Save", [this] { mnuSave_Click(); });
    mnuDelete = kit::menuItem(*mnuFile, "&Delete", [this] { mnuDelete_Click(); });
    // The separator's action is kept as a member like the items around it.
    mnublank = mnuFile->addSeparator();
    mnuExit = kit::menuItem(*mnuFile, "E&xit", [this] { mnuExit_Click(); });

    mnuCamHelp = bar->addMenu("&Cam-help");
    mnuCrossRef = kit::menuItem(*mnuCamHelp, "&Cross Reference", [this] { mnuCrossRef_Click(); });
    mnuCamSel = kit::menuItem(*mnuCamHelp, "Cam &Select", [this] { mnuCamSel_Click(); });

    mnuAccessories = bar->addMenu("&Accessories");
    mnuExhaust = mnuAccessories->addMenu("&Exhaust");
    // These are checkable items. The Exhaust and Fuel menus each have one item ticked at start,
    // below.
    mnuExhCast = kit::tickItem(*mnuExhaust, "&Cast Iron Manifolds w/mufflers", [this] { mnuExhCast_Click(); });
    mnuExhStreet = kit::tickItem(*mnuExhaust, "&Street Headers w/mufflers", [this] { mnuExhStreet_Click(); });
    mnuExhRace = kit::tickItem(*mnuExhaust, "&Open Race Headers", [this] { mnuExhRace_Click(); });
    mnuFuel = mnuAccessories->addMenu("&Fuel");
    mnuFuelGas = kit::tickItem(*mnuFuel, "&Gasoline", [this] { mnuFuelGas_Click(); });
    mnuFuelMeth = kit::tickItem(*mnuFuel, "&Methanol", [this] { mnuFuelMeth_Click(); });
    // The ticked defaults match the Exhaust and Fuel values Form_Load sets, "street" and
    // "gasoline".
    mnuExhStreet->setChecked(true);
    mnuFuelGas->setChecked(true);

    mnuOptions = bar->addMenu("&Options");
    mnuOptInsOn = kit::tickItem(*mnuOptions, "Instructions &On", [this] { mnuOptInsOn_Click(); });
    mnuOptInsOff = kit::tickItem(*mnuOptions, "Instructions O&ff", [this] { mnuOptInsOff_Click(); });
    mnuOptBase = kit::tickItem(*mnuOptions, "&Lock Baseline", [this] { mnuoptbase_Click(); });

    // A command placed on the bar itself rather than a menu.
    mnuHelp = kit::barItem(*bar, "Engine &Help", [this] { mnuHelp_Click(); });
}

void f::createMainFrames(QWidget& window) {
    // Rectangles are left, top, width and height in twips. The main frames tile the left part of
    // the window with 120-twip gaps, and the summary starts at 9840.
    frmEngine = kit::frame(window, "Engine Families", {120, 120, 4740, 1920});
    // The three button lefts step by 1545 twips: 105, 1650, 3195.
    btnChevy = partButton(*frmEngine, "btnChevy", "Chevy", 105, [this] { btnChevy_Click(); });
    btnFord = partButton(*frmEngine, "btnFord", "Ford", 1650, [this] { btnFord_Click(); });
    btnMopar = partButton(*frmEngine, "btnMopar", "Mopar", 3195, [this] { btnMopar_Click(); });

    frmMach = kit::frame(window, "Machine Shop", {4980, 120, 4740, 1920});
    btnCustom = partButton(*frmMach, "btnCustom", "Customize", 105, [this] { btnCustom_Click(); });
    btnCamTime = partButton(*frmMach, "btnCamTime", "Cam Timing", 1650, [this] { btnCamTime_Click(); });
    btnCustInt = partButton(*frmMach, "btnCustInt", "Intake", 3195, [this] { btnCustInt_Click(); });

    frmParts = kit::frame(window, "Parts Catalogs", {120, 2160, 9600, 1920});
    // The six catalogue buttons step by 1577 twips from 137, so the last one, at 8022, ends inside
    // the 9600-wide frame.
    btnCarbs = partButton(*frmParts, "btnCarbs", "Carbs", 137, [this] { btnCarbs_Click(); });
    btnCams = partButton(*frmParts, "btnCams", "Cams", 1714, [this] { btnCams_Click(); });
    btnPistons = partButton(*frmParts, "btnPistons", "Pistons", 3291, [this] { btnPistons_Click(); });
    btnMan = partButton(*frmParts, "btnMan", "Manifolds", 4868, [this] { btnMan_Click(); });
    btnRods = partButton(*frmParts, "btnRods", "Rods", 6445, [this] { btnRods_Click(); });
    btnHeads = partButton(*frmParts, "btnHeads", "Heads", 8022, [this] { btnHeads_Click(); });

    frmDyno = kit::frame(window, "Dyno Room", {120, 4200, 1920, 1920});
    btnAnalGraph = partButton(*frmDyno, "btnAnalGraph", "Graph", 240, [this] { btnAnalGraph_Click(); });

    // The warning shares the Dyno row, starting at 2160, just past the Dyno frame's right edge at
    // 2040.
    frmWarnCollide = kit::frame(window, "WARNING", {2160, 4200, 7560, 1920});
    lblWarnCollide = kit::label(*frmWarnCollide,
                                "You are using a very aggressive engine combination.  You may have "
                                "valve clearance problems.  Be sure to check your valve clearances.  "
                                "An improper combination could result in a valve/piston collision.",
                                {240, 360, 5760, 1320});
    btnWarnCollide = kit::button(*frmWarnCollide, "OK", {6240, 1200, 1080, 390},
                                 [this] { btnWarnCollide_Click(); });
    // Starts hidden; nothing in this window's construction shows it.
    frmWarnCollide->hide();
}

void f::createSummary(QWidget& window) {
    Frame1 = kit::frame(window, "Your Engine Combination", {9840, 120, 4920, 7920});
    QWidget& frame = *Frame1;
    // Rows are 360 twips apart, starting from 360: row 0 is at 360 and row 16 at 6120.
    auto row = [](int n) { return 360 + n * 360; };
    // Captions share a left of 120 and a width of 1080, so values at 1200 start just past them.
    auto caption = [&](const char* text, int n) { return kit::label(frame, text, {120, row(n), 1080, 285}); };
    auto value = [&](int left, int n, int width) { return kit::label(frame, "", {left, row(n), width, 285}); };

    lblFile = caption("File Name:", 0);
    // The file name label is twice a row's label height (570), so a long name can wrap. Row 1 is
    // left free for that.
    sumFile = kit::label(frame, "", {1200, row(0), 3600, 570});
    lblSumCR = kit::label(frame, "Compression Ratio:", {120, row(2), 1560, 285});
    sumCR = value(1740, 2, 1500);
    // A Look with only bold set; its other fields keep their defaults.
    kit::Look bold;
    bold.bold = true;
    // Spans nearly the frame's whole width without a caption, with the text in bold.
    sumEngType = kit::label(frame, "", {120, row(3), 4680, 285}, bold);
    lblCID = caption("CID:", 4);
    sumCID = value(1200, 4, 1500);
    lblBore = caption("Bore:", 5);
    sumBore = value(1200, 5, 1500);
    lblStroke = caption("Stroke:", 6);
    sumStroke = value(1200, 6, 1500);
    lblCarb = caption("Carb:", 7);
    sumCarbMFG = value(1200, 7, 1560);
    // The airflow value ends at 3480, where the " cfm" unit label begins.
    sumCarbCFM = value(2820, 7, 660);
    Label3 = kit::label(frame, " cfm", {3480, row(7), 600, 285});
    sumCamlbl = caption("Cam:", 8);
    sumCamMFG = value(1200, 8, 3600);
    // A fixed heading, spaces as they stand, for the cam data label in the row below.
    sumCamlbl2 = kit::label(frame, "      Dur               Lift            Centers      Sep",
                            {120, row(9), 4680, 285});
    sumCamData = value(120, 10, 4680);
    Label4 = caption("Pistons:", 11);
    sumPistMFG = value(1200, 11, 3600);
    sumPistVol = value(1200, 12, 1500);
    sumPistCH = value(2820, 12, 1500);
    Label5 = caption("Manifold:", 13);
    sumManData = value(1200, 13, 3600);
    Label6 = caption("Rods:", 14);
    sumRodL = value(1200, 14, 1500);
    SumRodMFG = value(2820, 14, 1980);
    Label7 = caption("Heads:", 15);
    sumHeadMFG = value(1200, 15, 3600);
    sumHeadData = value(1200, 16, 3600);
    // Placed at 7200, below the last row at 6120 and inside the frame's 7920 height.
    btnPrint = kit::button(frame, "Print", {1800, 7200, 1320, 420}, [this] { btnPrint_Click(); });
}

void f::createInstructions(QWidget& window) {
    frmInst = kit::frame(window, "Instructions", {120, 6480, 9600, 1560});
    // The frame and its label get the same background value, so the text area blends into the
    // frame.
    kit::setBackColor(*frmInst, instructionYellow);
    kit::Look yellow;
    yellow.backColor = instructionYellow;
    // The label ends at 7320, leaving room on the right for the hide button at 7560.
    lblInst = kit::label(*frmInst, "", {240, 360, 7080, 1020}, yellow);
    btnInstHide = kit::button(*frmInst, "Hide Instructions", {7560, 1020, 1800, 390},
                              [this] { btnInstHide_Click(); });
}

void f::Form_Load() {
    GVDir = "C:\\gvpics\\";
    // Runs the menu handler instead of setting state directly, so start-up goes the same way as a
    // click on that item.
    mnuOptInsOn_Click();
    // Passes through frmDisable and then frmEnable, so the frames end in their enabled state.
    frmDisable();
    frmEnable();
    // The starting accessories, which match the items ticked in createMenus.
    Fuel = "gasoline";
    Exhaust = "street";
    Intake = "stock";
    // The baseline starts unlocked. The tick and Baseline_Fixed are set together here, so the two
    // agree.
    mnuOptBase->setChecked(false);
    Baseline_Fixed = false;
    // Both cam help items start disabled.
    mnuCrossRef->setEnabled(false);
    mnuCamSel->setEnabled(false);
    // All ten part buttons start in the waiting look; the three family buttons get pictures
    // instead.
    for (PictureButton* button : {btnCustInt, btnCustom, btnCarbs, btnHeads, btnCams, btnPistons,
                                  btnRods, btnMan, btnCamTime, btnAnalGraph})
        showLook(button, Look::Waiting);
    showPicture(btnChevy, "bowtie.bmp");
    showPicture(btnFord, "ford.bmp");
    showPicture(btnMopar, "mopar.bmp");
}

}  // namespace forms
