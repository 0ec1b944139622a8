#include "platform/listbox.h"

#include "platform/qtext.h"

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit Click();
    });
}

void ListBox::Clear() { clear(); }

void ListBox::AddItem(const std::string& row) { addItem(qs(row)); }

int ListBox::ListCount() const { return count(); }

std::string ListBox::List(int index) const {
    const QListWidgetItem* row = item(index);
    return row ? ss(row->text()) : std::string();
}

int ListBox::ListIndex() const {
    const QListWidgetItem* row = currentItem();
    return row && row->isSelected() ? currentRow() : -1;
}

void ListBox::setListIndex(int index) {
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index);
}

std::string ListBox::Text() const { return List(ListIndex()); }
