// The part choice handlers of the nine tables.
#include "app/program.h"
#include "main/torvmain.h"
#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/platform.h"

#include <QAction>

namespace forms {

namespace {
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t red = 0x0000FF;
}  // namespace

// Gives the table's buttons, their captions and its click handler as a member pointer.
Torvmain::TableControls Torvmain::controlsOf(PartTable table) {
    switch (table) {
    case PartTable::Rotating: return {btn302, lbl302, &Torvmain::btn302_Click};
    case PartTable::Cam: return {btncamshaft, lblcamshaft, &Torvmain::btncamshaft_Click};
    case PartTable::Head: return {btnhead, lblhead, &Torvmain::btnhead_Click};
    case PartTable::Intake: return {btnintake, lblintake, &Torvmain::btnintake_Click};
    case PartTable::Mas: return {btnmas, lblmas, &Torvmain::btnmas_Click};
    case PartTable::Tb: return {btntb, lbltb, &Torvmain::btntb_Click};
    case PartTable::Header: return {btnheader, lblheader, &Torvmain::btnheader_Click};
    case PartTable::Hpipe: return {btnhpipe, lblhpipe, &Torvmain::btnhpipe_Click};
    case PartTable::Catback: return {btncatback, lblcatback, &Torvmain::btncatback_Click};
    }
    // Reached only by a value outside the enumerators.
    return {};
}

// Every caption is turned black, then the chosen one red. chosen is used as an index without a
// range check, so it must be a row of the table.
void Torvmain::paintCaptions(PartTable table, int chosen) {
    std::span<Label*> captions = controlsOf(table).captions;
    for (Label* caption : captions) kit::setForeColor(*caption, black);
    kit::setForeColor(*captions[chosen], red);
}

// Sound plays only while wavfile is set, so start-up and File Open, which clear it, choose rows
// silently. choosePartRow may throw out_of_range before the captions are repainted.
void Torvmain::choosePart(PartTable table, int row) {
    if (!wavfile.empty() && mnuimpact->isChecked()) program.platform.sound.PlaySound(wavfile);
    choosePartRow(*this, table, row);
    paintCaptions(table, row);
    // Only the cam table has a spec label that shows the chosen row's text.
    if (table == PartTable::Cam) lblcamspec->setCaption(CAM);
}

void Torvmain::btn302_Click(int index) { choosePart(PartTable::Rotating, index); }
void Torvmain::btncamshaft_Click(int index) { choosePart(PartTable::Cam, index); }
void Torvmain::btnhead_Click(int index) { choosePart(PartTable::Head, index); }
void Torvmain::btnintake_Click(int index) { choosePart(PartTable::Intake, index); }
void Torvmain::btnmas_Click(int index) { choosePart(PartTable::Mas, index); }
void Torvmain::btntb_Click(int index) { choosePart(PartTable::Tb, index); }
void Torvmain::btnheader_Click(int index) { choosePart(PartTable::Header, index); }
void Torvmain::btnhpipe_Click(int index) { choosePart(PartTable::Hpipe, index); }
void Torvmain::btncatback_Click(int index) { choosePart(PartTable::Catback, index); }

}  // namespace forms
