#include "platform/picturebutton.h"

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent) {}
bool PictureButton::LoadPicture(const std::string&) { return false; }
void PictureButton::setBalloonHelp(const std::string&) {}
