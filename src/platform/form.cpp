#include "platform/form.h"

#include "platform/formhost.h"
#include "platform/formwindow.h"
#include "platform/platform.h"

#include <QCloseEvent>

void setMousePointer(QWidget* widget, MousePointer pointer) {
    if (!widget) return;
    if (pointer == MousePointer::Hourglass)
        widget->setCursor(Qt::WaitCursor);
    else
        widget->unsetCursor();
}

FormWindow::FormWindow(Form& form) : QWidget(nullptr, Qt::Window), form(form) {}

// A window already unloaded (waiting to be deleted) no longer speaks for its Form.
void FormWindow::closeEvent(QCloseEvent* event) {
    // The Form decides: it may cancel, or unload (which destroys this widget later). A disabled
    // window, such as the main window under a tool window, takes no close request at all.
    event->ignore();
    if (isEnabled() && form.window() == this) form.closeRequested();
}

void FormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && form.window() == this)
        form.windowActivated();
    QWidget::changeEvent(event);
}

Form::~Form() { delete window_; }

void Form::Load() {
    if (window_) return;
    window_ = new FormWindow(*this);
    createControls(*window_);
    Form_Load();
}

bool Form::Unload() {
    if (!window_) return true;
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel || !window_) return !window_;
    Form_Unload(cancel);
    if (cancel || !window_) return !window_;
    QWidget* leaving = window_;
    window_ = nullptr;
    if (host.activeForm == this) host.activeForm = nullptr;
    leaving->hide();
    leaving->deleteLater();  // may be inside the widget's own event handler
    return true;
}

void Form::Show() {
    Load();
    if (!window_) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
    windowActivated();
}

void Form::Hide() {
    if (window_) window_->hide();
}

bool Form::Visible() const { return window_ && window_->isVisible(); }

bool Form::Enabled() const { return window_ && window_->isEnabled(); }

void Form::setEnabled(bool enabled) {
    Load();
    if (window_) window_->setEnabled(enabled);
}

void Form::setMousePointer(MousePointer pointer) { ::setMousePointer(window_, pointer); }

void Form::windowActivated() {
    if (host.activeForm == this) return;
    host.activeForm = this;
    Form_Activate();
}

void Form::closeRequested() {
    closingByUser = true;
    Unload();
    closingByUser = false;
}

MsgAnswer Form::MsgBox(const std::string& text, const std::string& title, MsgButtons buttons,
                       MsgIcon icon) {
    return host.platform.messageBoxes.MsgBox(text, title, buttons, icon);
}
