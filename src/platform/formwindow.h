#pragma once
#include <QWidget>

class Form;

// The top-level widget of a Form: hands activation and the close box to the Form.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form& form);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Form& form;
};
