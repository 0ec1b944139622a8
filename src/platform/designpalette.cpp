#include "platform/designpalette.h"

#include <QApplication>
#include <QPalette>

#include <utility>

namespace {

using Role = QPalette::ColorRole;

// The light Fusion colours the windows were drawn on, as a desktop without a platform theme
// gives them. Every role is stated (the empty role as an empty brush), so that none is filled in
// from the desktop's palette.
constexpr std::pair<Role, QRgb> everyGroup[] = {
    {QPalette::WindowText, 0xff000000},      {QPalette::Button, 0xffefefef},
    {QPalette::Light, 0xffffffff},           {QPalette::Midlight, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f},            {QPalette::Mid, 0xffb8b8b8},
    {QPalette::Text, 0xff000000},            {QPalette::BrightText, 0xffffffff},
    {QPalette::ButtonText, 0xff000000},      {QPalette::Base, 0xffffffff},
    {QPalette::Window, 0xffefefef},          {QPalette::Shadow, 0xff767676},
    {QPalette::Highlight, 0xff308cc6},       {QPalette::HighlightedText, 0xffffffff},
    {QPalette::Link, 0xff0000ff},            {QPalette::LinkVisited, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7},   {QPalette::ToolTipBase, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000},     {QPalette::PlaceholderText, 0x80000000},
};

// Disabled controls: grey text on window-coloured boxes, a grey highlight.
constexpr std::pair<Role, QRgb> disabledGroup[] = {
    {QPalette::WindowText, 0xffbebebe}, {QPalette::Text, 0xffbebebe},
    {QPalette::ButtonText, 0xffbebebe}, {QPalette::Dark, 0xffbebebe},
    {QPalette::Base, 0xffefefef},       {QPalette::Shadow, 0xffb1b1b1},
    {QPalette::Highlight, 0xff919191},
};

}  // namespace

void useDesignPalette() {
    QPalette design;
    design.setBrush(QPalette::All, QPalette::NoRole, QBrush());
    for (const auto& [role, colour] : everyGroup)
        design.setColor(QPalette::All, role, QColor::fromRgba(colour));
    for (const auto& [role, colour] : disabledGroup)
        design.setColor(QPalette::Disabled, role, QColor::fromRgba(colour));
    QApplication::setPalette(design);
}
