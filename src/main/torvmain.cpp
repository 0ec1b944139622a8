/*
 * Builds the main window: a window size clamped to the screen, the menu bar, a tab strip over
 * eight stacked pages, a row of four captioned buttons with a banner, a file label and a hidden
 * valve-clearance warning. Controls that handlers need are kept in Torvmain members, and their
 * signals are wired to the matching handler methods. The summary update and the engine checks
 * reach these controls through the same members. Part tables come from createTable, which gets its
 * member arrays, row count, captions, pictures and click handler from the part-table helpers. A
 * table's size and wiring therefore follow its PartTable. Pages are built unparented, then given
 * to one area and stacked in a single grid cell.
 */
#include "main/torvmain.h"

#include "app/program.h"
#include "machineshop/notepanel.h"
#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/menuitems.h"
#include "platform/picturebutton.h"
#include "platform/qtext.h"
#include "platform/richtextbox.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace forms {

namespace {
// Buttons add 10 pixels both ways around the picture, so a part button is 106 by 82.
constexpr QSize partPicture(96, 72);
constexpr int captionWidth = 124;
constexpr int pictureButtonWidth = partPicture.width() + 10;
// With borderRoom, this is what createControls takes off the screen's available area before
// clamping the window to it.
constexpr int titleBarRoom = 40;
constexpr int borderRoom = 10;  // the window frame's sides
constexpr int infoPaneWidth = 330;

QPushButton* button(QWidget* parent, const char* caption) {
    return new QPushButton(QString::fromUtf8(caption), parent);
}

// Word wrap lets captions and instruction lines grow downward within the width their layout or
// fixed width gives them.
Label* wrappedLabel(QWidget* parent, const std::string& caption) {
    auto* label = new Label(parent, caption);
    label->setWordWrap(true);
    return label;
}
}  // namespace

void Torvmain::createControls(QWidget& window) {
    window.setWindowTitle("Torvane Engine Builder     ver. 1.2.01");
    // On a 1024x768 desktop the panel and the title bar leave less than 740 pixels, and the
    // frame's sides less than 1024.
    int width = 1024, height = 740;
    // For example, an available area of 1280 by 1024 keeps 1024 by 740, and one of 1024 by 728
    // gives 1014 by 688. With no screen, the window keeps 1024 by 740.
    if (const QScreen* screen = window.screen()) {
        width = std::min(width, screen->availableGeometry().width() - borderRoom);
        height = std::min(height, screen->availableGeometry().height() - titleBarRoom);
    }
    window.resize(width, height);

    auto* layout = new QVBoxLayout(&window);
    // createMenus must run first: it parents the menu bar to the window, and findChild then finds
    // that bar so the layout can place it above the tabs.
    createMenus(window);
    layout->setMenuBar(window.findChild<QMenuBar*>());

    TabStrip1 = new QTabBar(&window);
    for (const char* tab : {"Mass air/Throttle body", "Intake manifolds", "Cylinder heads",
                            "Camshafts", "Rotating assembly", "Exhaust", "Miscellaneous",
                            "Instructions"})
        TabStrip1->addTab(QString::fromUtf8(tab));
    TabStrip1->setExpanding(true);
    // The handler is called with no argument, so the new tab index is not passed on.
    QObject::connect(TabStrip1, &QTabBar::currentChanged, TabStrip1, [this] { TabStrip1_Click(); });
    layout->addWidget(TabStrip1);
    // Stretch 1 gives the pages all the height that the tabs, line, button row and file label
    // leave.
    layout->addWidget(createPages(), 1);

    Line1 = new QFrame(&window);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    layout->addWidget(Line1);
    layout->addWidget(createAnalyzeRow(window));

    // The file label's text can be selected with the mouse.
    lblFile = new Label(&window);
    lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblFile);

    // The warning and the note panel are children of the window but not of its layout. They keep
    // their own geometry and lie over the laid-out controls, and the note panel, created last,
    // stacks above the warning.
    createWarnCollide(window);
    frmInfo = new NotePanel(&window);
}

void Torvmain::createMenus(QWidget& window) {
    auto* bar = new QMenuBar(&window);

    mnuFile = bar->addMenu("&File");
    mnuNew = kit::menuItem(*mnuFile, "&New", [this] { mnuNew_Click(); });
    mnuOpen = kit::menuItem(*mnuFile, "&Open", [this] { mnuOpen_Click(); });
    mnuSave = kit::menuItem(*mnuFile, "&Save", [this] { mnuSave_Click(); });
    mnuline = mnuFile->addSeparator();
    mnuExit = kit::menuItem(*mnuFile, "E&xit", [this] { mnuExit_Click(); });

    mnubuild = bar->addMenu("&Build up");
    mnuinduction = mnubuild->addMenu("Induction");
    // The index runs on from the induction items into the engine items, so they get 2, 3 and 4,
    // then 5 and 6. Each lambda copies its own index, and the arrays are sized 5 and 7 so these
    // work as plain subscripts.
    int index = 2;
    for (const char* caption : {"Mass air/Throttle body", "Intake manifolds", "Cylinder heads"}) {
        pinfo[index] = kit::menuItem(*mnuinduction, caption, [this, index] { pinfo_Click(index); });
        ++index;
    }
    mnuengine = mnubuild->addMenu("Engine");
    for (const char* caption : {"Camshafts", "Rotating assembly"}) {
        pinfo2[index] = kit::menuItem(*mnuengine, caption, [this, index] { pinfo2_Click(index); });
        ++index;
    }
    pinfo3 = kit::menuItem(*mnubuild, "Exhaust", [this] { pinfo3_Click(); });
    pinfo4 = kit::menuItem(*mnubuild, "Miscellaneous", [this] { pinfo4_Click(); });

    mnucustom = bar->addMenu("&Customize");
    mnums = kit::menuItem(*mnucustom, "Machine shop", [this] { mnums_Click(); });
    mnucamtool = kit::menuItem(*mnucustom, "Cam Toolkit", [this] { mnucamtool_Click(); });

    mnuanalyze = bar->addMenu("&Analyze");
    mnuactive = kit::menuItem(*mnuanalyze, "Active Setup", [this] { mnuactive_Click(); });
    mnudyno = kit::menuItem(*mnuanalyze, "Dyno Graph", [this] { mnudyno_Click(); });

    mnuOptions = bar->addMenu("&Options");
    mnuOptBase = kit::tickItem(*mnuOptions, "&Lock Baseline", [this] { mnuoptbase_Click(); });

    mnusounds = bar->addMenu("Sounds");
    mnuimpact = kit::tickItem(*mnusounds, "Impact Wrench", [this] { mnuimpact_Click(); });
    mnurev = kit::tickItem(*mnusounds, "Engine Rev", [this] { mnurev_Click(); });
}

// Each part takes two grid rows, picture over caption, and its button and label are stored through
// the spans controlsOf returns, so those arrays must hold at least rowCount entries. With a null
// parent, the holder stays unparented until createPage adopts it.
QWidget* Torvmain::createTable(QWidget* parent, PartTable table, int perRow) {
    auto* holder = new QWidget(parent);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    TableControls controls = controlsOf(table);
    for (int row = 0; row < rowCount(table); ++row) {
        const std::string& caption = rowCaption(table, row);
        auto* pictureButton = new PictureButton(holder);
        pictureButton->setIconSize(partPicture);
        pictureButton->setFixedSize(pictureButtonWidth, partPicture.height() + 10);
        // The picture path is built from the table's picture name, a dash, the row and ".bmp", so
        // row 3 loads the file ending in "-3.bmp" under pics.
        pictureButton->LoadPicture(
            program.programPath("pics/" + pictureName(table) + "-" + std::to_string(row) + ".bmp"));
        pictureButton->setBalloonHelp(caption);
        QObject::connect(pictureButton, &QToolButton::clicked, pictureButton,
                         [this, click = controls.click, row] { (this->*click)(row); });
        auto* captionLabel = wrappedLabel(holder, caption);
        captionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The five rotating assemblies stand in one row: their short captions take no more than
        // their pictures, so that the row and the information pane fit the window.
        captionLabel->setFixedWidth(table == PartTable::Rotating ? pictureButtonWidth : captionWidth);
        controls.buttons[row] = pictureButton;
        controls.captions[row] = captionLabel;

        // Worked example with perRow 4: row 5 puts its picture in grid row 2, column 1, and its
        // caption in grid row 3.
        int cell = (row / perRow) * 2, column = row % perRow;
        grid->addWidget(pictureButton, cell, column, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(captionLabel, cell + 1, column, Qt::AlignHCenter | Qt::AlignTop);
    }
    // An empty row and column after the last ones take the spare space, keeping the table packed
    // at the top left of its page.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(perRow, 1);
    return holder;
}

// The calls pass indexes 1 to 8 and the page is kept in Frmprod at that index, so index 0 of
// Frmprod and prodinfo stays null. Page 8 gets no information box. The group box is made without a
// parent; createPages parents it.
QWidget* Torvmain::createPage(int index, const char* caption, QWidget* content) {
    auto* page = new QGroupBox(QString::fromUtf8(caption));
    auto* row = new QHBoxLayout(page);
    // Tables built with a null parent arrive here unparented; setParent gives their ownership to
    // the page.
    content->setParent(page);
    row->addWidget(content, 3);
    if (index < 8) {
        // Every page gives its information text the same pane, whatever the part table beside it.
        prodinfo[index] = new RichTextBox(page);
        prodinfo[index]->setFixedWidth(infoPaneWidth);
        row->addWidget(prodinfo[index]);
    }
    Frmprod[index] = page;
    return page;
}

QWidget* Torvmain::createPages() {
    auto* area = new QWidget;
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);

    // The new box is stored through the member reference, so members such as Frame1 and frmheaders
    // point at the boxes holding each table.
    auto framed = [this](QGroupBox*& frame, const char* caption, PartTable table) {
        frame = new QGroupBox(QString::fromUtf8(caption));
        (new QVBoxLayout(frame))->addWidget(createTable(frame, table, 4));
        return frame;
    };
    // Parts are stacked top to bottom, and the closing stretch keeps them at the top of the page.
    auto column = [](std::initializer_list<QWidget*> parts) {
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* part : parts) layout->addWidget(part);
        layout->addStretch(1);
        return holder;
    };

    auto* induction = column({framed(Frame2, "Throttle Bodies", PartTable::Tb),
                              framed(Frame1, "Mass Air Sensors", PartTable::Mas)});
    auto* camshafts = new QWidget;
    {
        auto* layout = new QVBoxLayout(camshafts);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(createTable(camshafts, PartTable::Cam, 4));
        auto* spec = new QHBoxLayout;
        Label5 = new Label(camshafts, "Specs:");
        lblcamspec = new Label(camshafts);
        // A fixed-width font gives every character the same width, so text laid out with spaces
        // lines up in columns.
        lblcamspec->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        spec->addWidget(Label5);
        spec->addWidget(lblcamspec, 1);
        layout->addLayout(spec);
        layout->addStretch(1);
    }
    auto* exhaust = column({framed(mnucatback, "Cat back", PartTable::Catback),
                            framed(frmhpipe, "H-pipes", PartTable::Hpipe),
                            framed(frmheaders, "Headers", PartTable::Header)});
    auto* calculators = new QWidget;
    {
        auto* layout = new QVBoxLayout(calculators);
        btnet = button(calculators, "1/4 Mile Calculator");
        btndtc = button(calculators, "Drivetrain Calculator");
        btninjector = button(calculators, "Fuel Injector Calculator");
        QObject::connect(btnet, &QPushButton::clicked, btnet, [this] { btnet_Click(); });
        QObject::connect(btndtc, &QPushButton::clicked, btndtc, [this] { btndtc_Click(); });
        QObject::connect(btninjector, &QPushButton::clicked, btninjector,
                         [this] { btninjector_Click(); });
        for (QPushButton* calculator : {btnet, btndtc, btninjector}) {
            calculator->setMinimumSize(220, 40);
            layout->addWidget(calculator, 0, Qt::AlignLeft);
        }
        layout->addStretch(1);
    }
    auto* instructions = new QWidget;
    {
        auto* layout = new QVBoxLayout(instructions);
        Label9 = wrappedLabel(instructions,
                              "-You can click on the ANALYZE button under the Torque and HP graph "
                              "at any time to see the power of the current engine combination.");
        Label8 = wrappedLabel(instructions, "-When the Torvane 5.0 Engine Builder is started a "
                                            "stock engine is automatically loaded.");
        Label7 = wrappedLabel(instructions,
                              "-To change engine parts simply click on the button below any part.");
        Label6 = wrappedLabel(instructions, "-Click on the different TABS at the top of the screen "
                                            "to view various parts or utilities.");
        for (Label* line : {Label9, Label8, Label7, Label6}) {
            line->setStyleSheet("font-size: 12pt;");
            layout->addWidget(line);
        }
        layout->addStretch(1);
    }

    // The pages follow the tab order, so tab n shows page n+1. The intake, head and rotating
    // tables are handed in unparented.
    QWidget* pages[] = {
        createPage(1, "Mass air/Throttle body", induction),
        createPage(2, "Intake Manifolds", createTable(nullptr, PartTable::Intake, 4)),
        createPage(3, "Cylinder heads", createTable(nullptr, PartTable::Head, 4)),
        createPage(4, "Camshafts", camshafts),
        createPage(5, "Rotating assembly", createTable(nullptr, PartTable::Rotating, 5)),
        createPage(6, "Exhaust", exhaust),
        createPage(7, "Miscellaneous", calculators),
        createPage(8, "Instructions", instructions),
    };
    // Every page goes into cell 0,0, stacked over one another, so they all show in the same place
    // under the tabs.
    for (QWidget* page : pages) {
        page->setParent(area);
        stack->addWidget(page, 0, 0);
    }
    return area;
}

// Four caption-over-button pairs run left to right, then a stretch pushes the banner to the right
// edge. Each pair writes its label and button into the member references it is given and wires the
// button to its handler.
QWidget* Torvmain::createAnalyzeRow(QWidget& window) {
    auto* row = new QWidget(&window);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto pair = [row, layout](Label*& caption, const char* text, QPushButton*& analyze,
                              auto handler) {
        auto* holder = new QWidget(row);
        auto* stack = new QVBoxLayout(holder);
        caption = new Label(holder, text);
        caption->setAlignment(Qt::AlignHCenter);
        analyze = button(holder, "Analyze");
        analyze->setMinimumSize(130, 36);
        QObject::connect(analyze, &QPushButton::clicked, analyze, handler);
        stack->addWidget(caption);
        stack->addWidget(analyze);
        layout->addWidget(holder);
    };
    pair(Label1, "Customize Parts", btnms, [this] { btnms_Click(); });
    pair(Label3, "Customize Cam", Command2, [this] { Command2_Click(); });
    pair(Label4, "Display Combination", Command3, [this] { Command3_Click(); });
    pair(Label2, "Analyze", btndyno, [this] { btndyno_Click(); });
    layout->addStretch(1);

    Image54 = new QLabel(row);
    // The banner is drawn large; shown smaller it leaves the window its 1024 pixels.
    QPixmap banner(QString::fromStdString(program.programPath("pics/banner.bmp")));
    // If the banner fails to load, Image54 stays an empty label. scaledToHeight keeps the
    // picture's aspect ratio.
    if (!banner.isNull()) Image54->setPixmap(banner.scaledToHeight(64, Qt::SmoothTransformation));
    layout->addWidget(Image54, 0, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

// The warning starts hidden. Check_Clearance shows and raises it, and the OK button hides it again
// through btnWarnCollide_Click.
void Torvmain::createWarnCollide(QWidget& window) {
    frmWarnCollide = new QGroupBox("WARNING", &window);
    frmWarnCollide->setGeometry(300, 220, 420, 170);
    kit::showAsPanel(*frmWarnCollide);  // the warning lies over the part buttons
    auto* layout = new QVBoxLayout(frmWarnCollide);
    lblWarnCollide = wrappedLabel(
        frmWarnCollide,
        "You are using a very aggressive engine combination.  You may have valve clearance "
        "problems.  Be sure to check your valve clearances.  An improper combination could "
        "result in a valve/piston collision.");
    btnWarnCollide = button(frmWarnCollide, "OK");
    QObject::connect(btnWarnCollide, &QPushButton::clicked, btnWarnCollide,
                     [this] { btnWarnCollide_Click(); });
    layout->addWidget(lblWarnCollide);
    layout->addWidget(btnWarnCollide, 0, Qt::AlignHCenter);
    // The height is recomputed for the 420-pixel width, so the wrapped message and the button fit
    // in place of the 170 set above.
    frmWarnCollide->resize(420, frmWarnCollide->heightForWidth(420));
    frmWarnCollide->hide();
}

}  // namespace forms
