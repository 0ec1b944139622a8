/*
 * Declares the classic builder window as one class that is both a Form and a ClassicBuildRecord.
 * Its handlers therefore read and write the record's fields, such as BORE, STROKE, engine and
 * enginetype, directly. The public members are pointers to controls, null until createControls
 * assigns them, and every handler uses them without checking. The handlers are spread over several
 * source files, named beside each group. Form_Load works on buttons that createControls makes, so
 * it must run after it.
 */
#pragma once
#include "classic/core/classicbuildrecord.h"
#include "platform/commondialogs.h"
#include "platform/form.h"
#include "platform/savequestion.h"

#include <string>
#include <string_view>

// Forward declarations keep widget headers out of this one; the class uses only pointers or
// references to these types.
class BalloonHelp;
struct EngineSummaryTexts;
class Label;
class ListBox;
class PictureButton;
class QAction;
class QGroupBox;
class QLayout;
class QMenu;
class QPushButton;
class QRadioButton;
// Opaque enum declarations are allowed because a scoped enum's underlying type is fixed (int by
// default); listCams and listPistons take them by value.
enum class CamMaker;
enum class PistonMaker;

namespace forms {

// The classic builder window: carburetted V8 engines of three families, built from its own
// catalogues into its own build record. Nothing in the program opens it.
class f : public Form, public ClassicBuildRecord {
public:
    // Gives the form the name "f" and builds no controls; createControls adds them later.
    explicit f(Program& program) : Form(program, "f") {}

    // Menus.
    QMenu* mnuFile = nullptr;
    // The File menu's commands, in menu order.
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuDelete = nullptr;
    // The separator between Delete and Exit.
    QAction* mnublank = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuCamHelp = nullptr;
    QAction* mnuCrossRef = nullptr;
    QAction* mnuCamSel = nullptr;
    QMenu* mnuAccessories = nullptr;
    QMenu* mnuExhaust = nullptr;
    QAction* mnuExhCast = nullptr;
    // Ticked at start, together with mnuFuelGas.
    QAction* mnuExhStreet = nullptr;
    QAction* mnuExhRace = nullptr;
    QMenu* mnuFuel = nullptr;
    QAction* mnuFuelGas = nullptr;
    QAction* mnuFuelMeth = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuOptInsOn = nullptr;
    QAction* mnuOptInsOff = nullptr;
    QAction* mnuOptBase = nullptr;
    // A command on the bar itself, not a menu.
    QAction* mnuHelp = nullptr;

    // The four main frames and their picture buttons.
    QGroupBox* frmEngine = nullptr;
    // The family buttons; each goes through familyButton to open the Engine Type frame.
    PictureButton* btnChevy = nullptr;
    PictureButton* btnFord = nullptr;
    PictureButton* btnMopar = nullptr;
    QGroupBox* frmMach = nullptr;
    // The Machine Shop buttons.
    PictureButton* btnCustom = nullptr;
    PictureButton* btnCamTime = nullptr;
    PictureButton* btnCustInt = nullptr;
    QGroupBox* frmParts = nullptr;
    // The six catalogue buttons; their openers live in catalogueframes.cpp.
    PictureButton* btnCarbs = nullptr;
    PictureButton* btnCams = nullptr;
    PictureButton* btnPistons = nullptr;
    PictureButton* btnMan = nullptr;
    PictureButton* btnRods = nullptr;
    PictureButton* btnHeads = nullptr;
    QGroupBox* frmDyno = nullptr;
    // Shares the Dyno row with the hidden valve-clearance warning.
    PictureButton* btnAnalGraph = nullptr;

    // The summary frame.
    QGroupBox* Frame1 = nullptr;
    // The lbl and LabelN members and sumCamlbl keep fixed captions; the sum members start empty in
    // createSummary and hold the values shown.
    Label* lblFile = nullptr;
    Label* sumFile = nullptr;
    Label* lblSumCR = nullptr;
    Label* sumCR = nullptr;
    Label* sumEngType = nullptr;
    Label* lblCID = nullptr;
    Label* sumCID = nullptr;
    Label* lblBore = nullptr;
    Label* sumBore = nullptr;
    Label* lblStroke = nullptr;
    Label* sumStroke = nullptr;
    Label* lblCarb = nullptr;
    Label* sumCarbMFG = nullptr;
    Label* sumCarbCFM = nullptr;
    // The fixed " cfm" unit after sumCarbCFM.
    Label* Label3 = nullptr;
    Label* sumCamlbl = nullptr;
    Label* sumCamMFG = nullptr;
    Label* sumCamlbl2 = nullptr;
    Label* sumCamData = nullptr;
    Label* Label4 = nullptr;
    Label* sumPistMFG = nullptr;
    Label* sumPistVol = nullptr;
    Label* sumPistCH = nullptr;
    Label* Label5 = nullptr;
    Label* sumManData = nullptr;
    Label* Label6 = nullptr;
    Label* sumRodL = nullptr;
    // Spelled with a capital S, unlike the other sum labels.
    Label* SumRodMFG = nullptr;
    Label* Label7 = nullptr;
    Label* sumHeadMFG = nullptr;
    Label* sumHeadData = nullptr;
    QPushButton* btnPrint = nullptr;

    // The instructions and the valve-clearance warning.
    QGroupBox* frmInst = nullptr;
    // Its text comes through setInstruction.
    Label* lblInst = nullptr;
    QPushButton* btnInstHide = nullptr;
    QGroupBox* frmWarnCollide = nullptr;
    Label* lblWarnCollide = nullptr;
    QPushButton* btnWarnCollide = nullptr;

    // Selection frames, all hidden until opened, in one place over the work area.
    QGroupBox* frmEngineType = nullptr;
    // Five options for a family's engine types. familyButton labels, enables and shows only those
    // the family has, and btnBSok disables and hides all five again.
    QRadioButton* optBS1 = nullptr;
    QRadioButton* optBS2 = nullptr;
    QRadioButton* optBS3 = nullptr;
    QRadioButton* optBS4 = nullptr;
    QRadioButton* optBS5 = nullptr;
    Label* lblBoreStroke = nullptr;
    // engineTypeOption fills it with the chosen type's rows; btnBSok reads the selected text and
    // takes its bore and stroke from it.
    ListBox* lstBS = nullptr;
    Label* lblBSHelp = nullptr;
    QPushButton* btnBSok = nullptr;
    QPushButton* btnBSCancel = nullptr;

    QGroupBox* frmCams = nullptr;
    // Fourteen cam maker options, each with its own handler.
    QRadioButton* optCamOEM = nullptr;
    QRadioButton* optCamCamM = nullptr;
    QRadioButton* optCamCamT = nullptr;
    QRadioButton* optCamComp = nullptr;
    QRadioButton* optCamCrane = nullptr;
    QRadioButton* optCamCrower = nullptr;
    QRadioButton* optCamEdle = nullptr;
    QRadioButton* optCamIsky = nullptr;
    QRadioButton* optCamLunati = nullptr;
    QRadioButton* optCamSchn = nullptr;
    QRadioButton* optCamSSI = nullptr;
    QRadioButton* optCamTRW = nullptr;
    QRadioButton* optCamUltra = nullptr;
    QRadioButton* optCamWolv = nullptr;
    Label* lblCam1 = nullptr;
    ListBox* lstCam = nullptr;
    QPushButton* btnCamOK = nullptr;
    QPushButton* btnCamCancel = nullptr;

    QGroupBox* frmPistons = nullptr;
    QRadioButton* optPistOEM = nullptr;
    QRadioButton* optPistArias = nullptr;
    // This member, OptpistProbe and OptpistSRP keep the capital O, and so do their handlers.
    QRadioButton* OptpistBRC = nullptr;
    QRadioButton* optPistCA = nullptr;
    QRadioButton* optPistDia = nullptr;
    QRadioButton* optPistJE = nullptr;
    QRadioButton* optPistLunati = nullptr;
    QRadioButton* optPistManley = nullptr;
    QRadioButton* OptpistProbe = nullptr;
    QRadioButton* optPistRoss = nullptr;
    QRadioButton* optPistSilvo = nullptr;
    QRadioButton* optPistSpeed = nullptr;
    QRadioButton* OptpistSRP = nullptr;
    QRadioButton* optPistTRW = nullptr;
    QRadioButton* optPistWiseco = nullptr;
    Label* lblPistons = nullptr;
    ListBox* lstPistons = nullptr;
    QPushButton* btnPistOK = nullptr;
    QPushButton* btnPistCancel = nullptr;

    QGroupBox* frmRods = nullptr;
    // Declared in an order other than RodMaker's, so nothing may rely on member order to find a
    // maker.
    QRadioButton* optRodOEM = nullptr;
    QRadioButton* optRodCallies = nullptr;
    QRadioButton* optRodCarri = nullptr;
    QRadioButton* optRodCA = nullptr;
    QRadioButton* optRodCrower = nullptr;
    QRadioButton* optRodFerrea = nullptr;
    QRadioButton* optRodLunati = nullptr;
    QRadioButton* optRodManley = nullptr;
    QRadioButton* optRodMerch = nullptr;
    QRadioButton* optRodOliver = nullptr;
    QRadioButton* optRodProbe = nullptr;
    ListBox* lstRod = nullptr;
    QPushButton* btnRodOK = nullptr;
    QPushButton* btnRodCancel = nullptr;

    QGroupBox* frmHeads = nullptr;
    QRadioButton* optHeadOEM = nullptr;
    QRadioButton* optHeadAFR = nullptr;
    QRadioButton* optHeadBrodix = nullptr;
    QRadioButton* optHeadEdel = nullptr;
    QRadioButton* optHeadTwist = nullptr;
    QRadioButton* optHeadWorld = nullptr;
    Label* lblHead1 = nullptr;
    ListBox* lstHead = nullptr;
    QPushButton* btnHeadsOK = nullptr;
    QPushButton* btnHeadCancel = nullptr;

    QGroupBox* frmMan = nullptr;
    QRadioButton* optManOEM = nullptr;
    QRadioButton* optManEdel = nullptr;
    QRadioButton* optManHolley = nullptr;
    QRadioButton* optManOffen = nullptr;
    QRadioButton* optManWei = nullptr;
    ListBox* lstMan = nullptr;
    QPushButton* btnManOK = nullptr;
    QPushButton* btnManCancel = nullptr;

    QGroupBox* frmCarb = nullptr;
    QRadioButton* optCrbCarter = nullptr;
    QRadioButton* optCrbEdel = nullptr;
    QRadioButton* optCrbHolley = nullptr;
    QRadioButton* optCrbRoch = nullptr;
    QRadioButton* optCrbOEM = nullptr;
    ListBox* lstCrb = nullptr;
    QPushButton* btnCrbOK = nullptr;
    QPushButton* btnCarbCancel = nullptr;

    QGroupBox* frmCustInt = nullptr;
    // The three levels of port work, with handlers in portwork.cpp.
    QRadioButton* optPortStock = nullptr;
    QRadioButton* optPortClean = nullptr;
    QRadioButton* optPortProf = nullptr;
    QPushButton* btnIntOK = nullptr;

    QGroupBox* frmHelp = nullptr;
    // The help frame's list.
    ListBox* lstHelp = nullptr;
    QPushButton* btnHelpOK = nullptr;

    // Balloon help over the picture buttons.
    BalloonHelp* vaBln1 = nullptr;

    // The window core (classiccore.cpp).
    void UpdateSum();
    void frmDisable();
    void frmEnable();
    // familyButton calls this, then UpdateSum, when the user agrees to abandon the current
    // combination.
    void clear();
    void CheckDeck();
    void Check_Clearance();
    void btnWarnCollide_Click();
    void mnuExhCast_Click();
    void mnuExhStreet_Click();
    void mnuExhRace_Click();
    void mnuFuelGas_Click();
    void mnuFuelMeth_Click();
    void mnuoptbase_Click();

    // Engine family and type (enginechoice.cpp).
    void btnChevy_Click();
    void btnFord_Click();
    void btnMopar_Click();
    void optBS1_Click();
    void optBS2_Click();
    void optBS3_Click();
    void optBS4_Click();
    void optBS5_Click();
    // Takes the stroke from the chosen row, and the bore too unless one is already set. It then
    // applies the block's deck, rocker, gasket and journal where they exist, hides the frame and
    // re-enables the main frames.
    void btnBSok_Click();
    // Leaves engine and enginetype as the family button and the first type option set them.
    void btnBSCancel_Click();

    // Port work (portwork.cpp).
    void optPortStock_Click();
    void optPortClean_Click();
    void optPortProf_Click();

    // The cam makers' options (cammakers.cpp): each lists its maker's rows for the engine type.
    void optCamOEM_Click();
    void optCamCamM_Click();
    void optCamCamT_Click();
    void optCamComp_Click();
    void optCamCrane_Click();
    void optCamCrower_Click();
    void optCamEdle_Click();
    void optCamIsky_Click();
    void optCamLunati_Click();
    void optCamSchn_Click();
    void optCamSSI_Click();
    void optCamTRW_Click();
    void optCamUltra_Click();
    void optCamWolv_Click();

    // The piston makers' options (pistonmakers.cpp): each lists its maker's rows for the engine.
    void optPistOEM_Click();
    void optPistArias_Click();
    void optPistCA_Click();
    void optPistDia_Click();
    void optPistJE_Click();
    void optPistLunati_Click();
    void optPistManley_Click();
    void optPistRoss_Click();
    void optPistSilvo_Click();
    void optPistSpeed_Click();
    void optPistTRW_Click();
    void optPistWiseco_Click();
    // These three handlers keep the capital O of their options.
    void OptpistProbe_Click();
    void OptpistBRC_Click();
    void OptpistSRP_Click();

    // The maker options of the carburettor, head, manifold and rod catalogues, each filling its
    // frame's list with its maker's rows for the engine (smallcatalogues.cpp). `optCrbOEM` has
    // no handler: it never fills the list.
    void optCrbCarter_Click();
    void optCrbEdel_Click();
    void optCrbHolley_Click();
    void optCrbRoch_Click();
    void optHeadOEM_Click();
    void optHeadAFR_Click();
    void optHeadBrodix_Click();
    void optHeadEdel_Click();
    void optHeadTwist_Click();
    void optHeadWorld_Click();
    void optManOEM_Click();
    void optManEdel_Click();
    void optManHolley_Click();
    void optManOffen_Click();
    void optManWei_Click();
    void optRodOEM_Click();
    void optRodCA_Click();
    void optRodCallies_Click();
    void optRodCarri_Click();
    void optRodCrower_Click();
    void optRodFerrea_Click();
    void optRodLunati_Click();
    void optRodManley_Click();
    void optRodMerch_Click();
    void optRodOliver_Click();
    void optRodProbe_Click();

    // The selection frames' openers, OK and Cancel (catalogueframes.cpp, catalogueoks.cpp).
    void btnCams_Click();
    void btnPistons_Click();
    void btnRods_Click();
    void btnHeads_Click();
    void btnMan_Click();
    void btnCarbs_Click();
    void btnCustInt_Click();
    void btnCamOK_Click();
    void btnPistOK_Click();
    void btnRodOK_Click();
    void btnHeadsOK_Click();
    void btnManOK_Click();
    void btnCrbOK_Click();
    void btnIntOK_Click();
    void btnCamCancel_Click();
    void btnPistCancel_Click();
    void btnRodCancel_Click();
    void btnHeadCancel_Click();
    void btnManCancel_Click();
    void btnCarbCancel_Click();
    // Click handler of the carburettor list.
    void lstCrb_Click();

    // Help, instructions and balloons (classichelp.cpp).
    void mnuHelp_Click();
    void btnHelpOK_Click();
    void mnuOptInsOn_Click();
    void mnuOptInsOff_Click();
    void btnInstHide_Click();
    // Shows the parts instructions.
    void ShowPartsIns();
    // The balloon control asks whether to show a balloon over the named control, and with what.
    void vaBln1_BalloonQuery(const std::string& controlName, bool& show);

    // The classic engine file, the engine sheet, Exit and the links out of the window
    // (classicfile.cpp, classicexit.cpp, classicprint.cpp, classiclinks.cpp).
    // The file dialog's settings, kept from one use to the next.
    FileDialogRequest CommonDialog1{"Garvix Data Files|*.eng", "", "", "", ""};
    // The engine file commands; the file dialog settings above carry over between them.
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuDelete_Click();
    void mnuExit_Click();
    void btnPrint_Click();
    void btnAnalGraph_Click();
    void btnCustom_Click();
    void btnCamTime_Click();
    void mnuCamSel_Click();
    void mnuCrossRef_Click();

protected:
    // Builds every control into the given window; called once, before Form_Load.
    void createControls(QWidget& window) override;
    // Sets the starting fuel, exhaust and intake, the instruction state and the buttons' looks and
    // pictures.
    void Form_Load() override;
    // Asked before the window closes; setting cancel asks to keep it open.
    void Form_QueryUnload(bool& cancel) override;

private:
    // Building the window (f.cpp, selectionframes.cpp).
    void createMenus(QLayout& layout);
    // Each builder takes the fixed work area as parent and places its controls in twips against
    // it.
    void createMainFrames(QWidget& window);
    void createSummary(QWidget& window);
    void createInstructions(QWidget& window);
    void createEngineTypeFrame(QWidget& window);
    void createCamsFrame(QWidget& window);
    void createPistonsFrame(QWidget& window);
    void createRodsFrame(QWidget& window);
    void createHeadsFrame(QWidget& window);
    void createManifoldsFrame(QWidget& window);
    void createCarbsFrame(QWidget& window);
    void createPortsFrame(QWidget& window);
    void createHelpFrame(QWidget& window);

    // The ten buttons with a waiting and a ready look.
    enum class Look { Waiting, Ready };
    // Switches one of the ten buttons between its waiting and ready looks.
    void showLook(PictureButton* button, Look look);
    // Form_Load gives the three family buttons their pictures by file name.
    void showPicture(PictureButton* button, const char* file);

    // Whether a bore and stroke are chosen; says that an engine comes first where they are not.
    bool engineChosen();
    // Opening and closing the selection frames.
    bool engineChosenForCatalogue();
    // Shows one of the selection frames, which all share one place over the work area.
    void showSelectionFrame(QGroupBox* frame);
    void closeSelectionFrame(QGroupBox* frame);
    // Takes the message to show when the list has no row selected.
    bool rowChosen(const ListBox& list, QGroupBox* frame, const char* notSelected);
    void storeCheckedMaker(const QGroupBox& frame, std::string& maker);
    void warnOfClosedChambers();

    // Fills the cam list with the given maker's rows.
    void listCams(CamMaker maker);
    // Fills the piston list with the given maker's rows.
    void listPistons(PistonMaker maker);
    // familyButton passes instruction::type through this.
    void setInstruction(std::string_view text);
    // btnBSok calls this after setting BORE and STROKE.
    void figureDisplacement();
    EngineSummaryTexts summaryTexts() const;
    void chooseExhaust(QAction* item, const char* exhaust);
    void chooseFuel(QAction* item, const char* fuel);
    // Asks before abandoning the combination only when a bore or stroke is set; answering No
    // changes nothing.
    void familyButton(const char* family);
    // Takes the option number from 1 to 5. A family without that type leaves the list empty and
    // enginetype unchanged.
    void engineTypeOption(int option);
    void instructionsOff();

    // The engine file steps; each returns whether the caller should go on.
    Proceed newEngine();
    Proceed askToSave(const std::string& question);
    SaveOutcome saveEngine();
    void useEngineFileDialog();
    // Opens the engine file at the given path.
    void openEngine(const std::string& path);
    void notInThisProgram(const std::string& window);
};

}  // namespace forms
