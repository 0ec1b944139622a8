#pragma once
#include <QPixmap>
#include <QToolButton>
#include <cstdint>
#include <string>

// A button that shows a picture loaded from a file, with balloon help as its tooltip. A button
// whose picture cannot be loaded shows its caption instead and works all the same.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent);
    // Loads a bitmap (or any image Qt reads); false, and no picture, when it cannot be read.
    bool LoadPicture(const std::string& path);
    void setBalloonHelp(const std::string& text);
    // The words shown while the button has no picture.
    void setCaption(const std::string& caption);
    // The background as an &HBBGGRR value, which handlers read back to tell a button's look.
    std::uint32_t BackColor() const { return backColor; }
    void setBackColor(std::uint32_t bgr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitPicture();
    QPixmap picture;
    std::uint32_t backColor = 0xC0C0C0;
};
