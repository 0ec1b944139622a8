#pragma once
#include "main/core/buildrecord.h"
#include "main/core/parttables.h"
#include "platform/form.h"
#include "platform/savequestion.h"

#include <array>
#include <span>
#include <string>

class Label;
class NotePanel;
class PictureButton;
class RichTextBox;
class QAction;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;

namespace forms {

// The start-up window and owner of the build record.
class Torvmain : public Form, public BuildRecord {
public:
    explicit Torvmain(Program& program) : Form(program, "Torvmain") {}

    // Menus. Indexed items keep their indexes: pinfo 2-4, pinfo2 5-6.
    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuline = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnubuild = nullptr;
    QMenu* mnuinduction = nullptr;
    std::array<QAction*, 5> pinfo{};
    QMenu* mnuengine = nullptr;
    std::array<QAction*, 7> pinfo2{};
    QAction* pinfo3 = nullptr;
    QAction* pinfo4 = nullptr;
    QMenu* mnucustom = nullptr;
    QAction* mnums = nullptr;
    QAction* mnucamtool = nullptr;
    QMenu* mnuanalyze = nullptr;
    QAction* mnuactive = nullptr;
    QAction* mnudyno = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnusounds = nullptr;
    // Menu items whose ticks other handlers read.
    QAction* mnuimpact = nullptr;
    QAction* mnurev = nullptr;
    QAction* mnuOptBase = nullptr;

    // The tabs and their pages, 1-8; the information text of pages 1-7.
    QTabBar* TabStrip1 = nullptr;
    std::array<QGroupBox*, 9> Frmprod{};
    std::array<RichTextBox*, 8> prodinfo{};

    // Part tables: a picture button and a caption label per row.
    std::array<PictureButton*, 5> btn302{};
    std::array<Label*, 5> lbl302{};
    std::array<PictureButton*, 12> btncamshaft{};
    std::array<Label*, 12> lblcamshaft{};
    std::array<PictureButton*, 12> btnhead{};
    std::array<Label*, 12> lblhead{};
    std::array<PictureButton*, 10> btnintake{};
    std::array<Label*, 10> lblintake{};
    std::array<PictureButton*, 4> btnmas{};
    std::array<Label*, 4> lblmas{};
    std::array<PictureButton*, 4> btntb{};
    std::array<Label*, 4> lbltb{};
    std::array<PictureButton*, 4> btnheader{};
    std::array<Label*, 4> lblheader{};
    std::array<PictureButton*, 4> btnhpipe{};
    std::array<Label*, 4> lblhpipe{};
    std::array<PictureButton*, 4> btncatback{};
    std::array<Label*, 4> lblcatback{};
    QGroupBox* Frame1 = nullptr;      // mass-air sensors
    QGroupBox* Frame2 = nullptr;      // throttle bodies
    QGroupBox* mnucatback = nullptr;  // cat-backs
    QGroupBox* frmhpipe = nullptr;
    QGroupBox* frmheaders = nullptr;
    Label* Label5 = nullptr;
    Label* lblcamspec = nullptr;

    // Page 7: the calculators; page 8: the instructions.
    QPushButton* btnet = nullptr;
    QPushButton* btndtc = nullptr;
    QPushButton* btninjector = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    Label* Label9 = nullptr;

    // The four "Analyze" buttons under their caption labels.
    QPushButton* btnms = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* btndyno = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;

    Label* lblFile = nullptr;
    QLabel* Image54 = nullptr;
    QFrame* Line1 = nullptr;

    // The valve-clearance warning.
    QGroupBox* frmWarnCollide = nullptr;
    Label* lblWarnCollide = nullptr;
    QPushButton* btnWarnCollide = nullptr;

    // The note panel the machine shop's boxes fill, show and hide.
    NotePanel* frmInfo = nullptr;

    // File menu, and the close guard's File, Exit.
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuExit_Click();

    // Pages and the "Build up" menu.
    void TabStrip1_Click();
    void frminvisible();
    void pinfo_Click(int Index);
    void pinfo2_Click(int Index);
    void pinfo3_Click();
    void pinfo4_Click();

    // Sound switches and the baseline lock.
    void mnuimpact_Click();
    void mnurev_Click();
    void mnuoptbase_Click();

    // Part choice handlers.
    void btn302_Click(int index);
    void btncamshaft_Click(int index);
    void btnhead_Click(int index);
    void btnintake_Click(int index);
    void btnmas_Click(int index);
    void btntb_Click(int index);
    void btnheader_Click(int index);
    void btnhpipe_Click(int index);
    void btncatback_Click(int index);

    // Summary update and engine checks.
    void UpdateSum();
    void CheckDeck();
    void Check_Clearance();
    void btnWarnCollide_Click();

    // "Display Combination" and "Active Setup": the summary window.
    void Command3_Click();
    void mnuactive_Click();

    // Dyno button and the "Dyno Graph" menu item (dynobutton.cpp).
    void btndyno_Click();
    void mnudyno_Click();
    // Side-window openers: machine shop (openmachineshop.cpp), cam toolkit (opencamtoolkit.cpp),
    // calculators (opencalculators.cpp).
    void btnms_Click();
    void mnums_Click();
    void Command2_Click();
    void mnucamtool_Click();
    void btninjector_Click();
    void btndtc_Click();
    void btnet_Click();

protected:
    void createControls(QWidget& window) override;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

private:
    struct TableControls {
        std::span<PictureButton*> buttons;
        std::span<Label*> captions;
        void (Torvmain::*click)(int);
    };
    TableControls controlsOf(PartTable table);

    // Building the window.
    void createMenus(QWidget& window);
    QWidget* createPage(int index, const char* caption, QWidget* content);
    QWidget* createTable(QWidget* parent, PartTable table, int perRow);
    QWidget* createPages();
    QWidget* createAnalyzeRow(QWidget& window);
    void createWarnCollide(QWidget& window);

    void startupFailed();
    void selectTab(int index);
    void choosePart(PartTable table, int row);
    void paintCaptions(PartTable table, int chosen);
    Proceed newBuild();
    Proceed askToSave(const std::string& question);
    SaveOutcome saveEngineFile();
    void openFailed();
    void fillSummary(double ratio);
};

}  // namespace forms
