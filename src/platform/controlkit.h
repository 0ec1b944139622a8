#pragma once
#include "platform/twips.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class Label;
class ListBox;
class PictureButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The control kit: every window laid out in twips makes its controls here, so that they all
// keep their design captions exactly, sit where the design puts them, take the window's design
// font and get their colours (&HBBGGRR values) through the colour helper.
//
//     kit::designWindow(window, "Machine Shop", 5400, 6300, kit::Sizing::Free);
//     frmCams = kit::frame(window, "Camshafts", {120, 240, 6000, 4200});
//     lblCam1 = kit::label(*frmCams, "  Dur   Lift", {120, 240, 5000, 255}, {.fixedPitch = true});
//     lstCam = kit::listBox(*frmCams, {120, 480, 5000, 2400});
//     optCamOEM = kit::option(*frmCams, "OEM", {120, 3000, 1000, 255}, [this] { optCamOEM_Click(); });
//     btnCamOK = kit::button(*frmCams, "OK", {120, 3600, 855, 375}, [this] { btnCamOK_Click(); });
//     txtCustBore = kit::make<ArmedTextBox>(frame, {3600, 2880, 615, 285}, LeaveOrder::WorkFirst);
//
// A control is a child of the window or of a frame, placed relative to it. Handlers passed
// here run on the user's click only: a handler that sets an option's or check box's value runs
// the click handler itself where the program expects it to.
namespace kit {

// Where a control sits on its parent, in twips, as the design gives it.
struct Place {
    int left, top, width, height;
};

// How a label looks beyond its caption; the defaults are the window's own.
struct Look {
    std::optional<std::uint32_t> foreColor = {};  // &HBBGGRR; none: the window's text colour
    std::optional<std::uint32_t> backColor = {};  // &HBBGGRR; none: the parent shows through
    bool bold = false;
    double pointSize = 0;     // 0 keeps the window's type size
    bool fixedPitch = false;  // fixed-pitch type at the window's type size
    bool wrap = true;         // a caption wider than the label goes on over further lines
};

enum class Sizing { Fixed, Free };

// The window's caption, its client area in twips and its design font. A Fixed window keeps the
// design size, as the controls keep their places.
void designWindow(QWidget& window, std::string_view caption, int width, int height,
                  Sizing sizing = Sizing::Fixed);

// Any control constructed as Control(&parent, args...) and placed in twips.
template <class Control, class... Args>
Control* make(QWidget& parent, Place place, Args&&... args) {
    auto* control = new Control(&parent, std::forward<Args>(args)...);
    placeTwips(control, place.left, place.top, place.width, place.height);
    return control;
}

// A caption that starts at its top left corner. A wrapping caption that needs more lines
// than the design height holds grows downwards, so its last line is not cut off.
Label* label(QWidget& parent, std::string_view caption, Place place, const Look& look = {});
QPushButton* button(QWidget& parent, std::string_view caption, Place place,
                    std::function<void()> clicked = {});
// A plain text box; windows with armed boxes make them by make<ArmedTextBox>.
QLineEdit* box(QWidget& parent, Place place);
// A frame with its caption; the controls made on it are placed relative to it.
QGroupBox* frame(QWidget& parent, std::string_view caption, Place place);
// A frame shown over other controls (a note, a warning) reads as a panel: a plain dark border
// all round, its caption set into the border, its own background.
void showAsPanel(QGroupBox& frame);
// An option button; the options on one parent (window or frame) exclude each other.
QRadioButton* option(QWidget& parent, std::string_view caption, Place place,
                     std::function<void()> clicked = {});
QCheckBox* checkBox(QWidget& parent, std::string_view caption, Place place,
                    std::function<void()> clicked = {});
// A list of rows kept as given (blanks included); see platform/listbox.h.
ListBox* listBox(QWidget& parent, Place place);
PictureButton* pictureButton(QWidget& parent, Place place, std::function<void()> clicked = {});
// A one-pixel line from (x1, y1) to (x2, y2); the design draws them across or down.
QFrame* line(QWidget& parent, int x1, int y1, int x2, int y2);

// Colours given as &HBBGGRR values: the control's text, and the background it fills itself.
void setForeColor(QWidget& control, std::uint32_t bgr);
void setBackColor(QWidget& control, std::uint32_t bgr);

// Clears an option; an option of an exclusive set cannot otherwise be cleared.
void clearOption(QRadioButton& option);

}  // namespace kit
