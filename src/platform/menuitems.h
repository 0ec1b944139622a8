#pragma once
#include <functional>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;

// Menu items of the control kit. A handler runs on the user's choice only; an item made without
// one only shows.
namespace kit {

QAction* menuItem(QMenu& menu, std::string_view caption, std::function<void()> chosen);
// An item that carries a check mark, which only its handlers set: the user's choice does not
// turn it over by itself.
QAction* tickItem(QMenu& menu, std::string_view caption, std::function<void()> chosen);
// A command of its own on the menu bar, with no items under it.
QAction* barItem(QMenuBar& bar, std::string_view caption, std::function<void()> chosen);

}  // namespace kit
