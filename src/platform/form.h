#pragma once
#include "platform/messageboxes.h"

#include <memory>
#include <string>

class Program;
class QWidget;
class FormWindow;
struct FormHost;

// Mouse pointers a handler shows over a window or control while it works.
enum class MousePointer { Default = 0, Hourglass = 11 };
void setMousePointer(QWidget* widget, MousePointer pointer);

// A window of the program. Its data members live as long as the Program; its controls exist
// from Load to Unload and are built from their design values on every Load.
class Form {
public:
    // Defined with the Program (app/program.cpp), the host of every window it owns.
    Form(Program& program, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return window_ != nullptr; }

    // Builds the controls and runs Form_Load; does nothing when the window is loaded.
    void Load();
    // Runs Form_QueryUnload and Form_Unload (either may cancel), then destroys the controls.
    // Gives false when the unload was cancelled; unloading a window not loaded does nothing.
    bool Unload();
    // Loads when needed, shows the window and makes it the active one (Form_Activate).
    void Show();
    void Hide();
    bool Visible() const;
    bool Enabled() const;
    void setEnabled(bool enabled);
    void setMousePointer(MousePointer pointer);

    // The window itself; null while unloaded.
    QWidget* window() const { return window_; }

protected:
    // Creates the controls on `window` with their design values (captions, positions, colours).
    virtual void createControls(QWidget& window) = 0;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(bool& cancel) { (void)cancel; }
    virtual void Form_Unload(bool& cancel) { (void)cancel; }

    // True inside Form_QueryUnload and Form_Unload when the user closes the window (its close
    // box), false when code unloads it.
    bool closedByUser() const { return closingByUser; }

    // Shows a message box for this window and gives the user's answer.
    MsgAnswer MsgBox(const std::string& text, const std::string& title,
                     MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None);

    Program& program;

private:
    friend class FormWindow;
    void windowActivated();
    void closeRequested();

    FormHost& host;
    std::string name_;
    QWidget* window_ = nullptr;
    bool closingByUser = false;
};
