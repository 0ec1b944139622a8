#pragma once
#include <QPixmap>
#include <QToolButton>
#include <string>

// A button that shows a picture loaded from a file, with balloon help as its tooltip.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent);
    // Loads a bitmap (or any image Qt reads); false, and no picture, when it cannot be read.
    bool LoadPicture(const std::string& path);
    void setBalloonHelp(const std::string& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitPicture();
    QPixmap picture;
};
