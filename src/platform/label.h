#pragma once
#include <QLabel>
#include <string>

// A label that keeps its caption exactly as set (a CR included) and shows a CR as a line break.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const std::string& caption = {});
    const std::string& Caption() const { return caption; }
    void setCaption(const std::string& text);

private:
    std::string caption;
};
