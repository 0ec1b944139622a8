#include "platform/menuitems.h"

#include "platform/qtext.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kit {

namespace {
// An item without a handler only shows.
QAction* connected(QAction* item, std::function<void()> chosen) {
    if (chosen) QObject::connect(item, &QAction::triggered, item, [chosen = std::move(chosen)] { chosen(); });
    return item;
}
}  // namespace

QAction* menuItem(QMenu& menu, std::string_view caption, std::function<void()> chosen) {
    return connected(menu.addAction(qs(caption)), std::move(chosen));
}

QAction* tickItem(QMenu& menu, std::string_view caption, std::function<void()> chosen) {
    QAction* item = menu.addAction(qs(caption));
    item->setCheckable(true);
    // Qt turns the mark over before the handler runs; the handler alone decides it.
    return connected(item, [item, chosen = std::move(chosen)] {
        item->setChecked(!item->isChecked());
        chosen();
    });
}

QAction* barItem(QMenuBar& bar, std::string_view caption, std::function<void()> chosen) {
    return connected(bar.addAction(qs(caption)), std::move(chosen));
}

}  // namespace kit
