#include "platform/listbox.h"

#include "platform/qtext.h"

#include <QEvent>


ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit Click();
    });
}

void ListBox::Clear() { clear(); }

void ListBox::AddItem(const std::string& row) {
    addItem(qs(row));
    if (count() == 1) showWholeRows();
}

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

// The height of a row is known once the list holds one; the list keeps its given height until
// then, and fits it again when its font changes.
void ListBox::showWholeRows() {
    if (givenHeight == 0) givenHeight = height();
    const int row = count() > 0 ? sizeHintForRow(0) : 0;
    const int frame = 2 * frameWidth();
    if (row <= 0 || givenHeight - frame < row) return;
    fittedHeight = frame + (givenHeight - frame) / row * row;
    if (fittedHeight != height()) resize(width(), fittedHeight);
}

void ListBox::resizeEvent(QResizeEvent* event) {
    // The event is the viewport's: the list's own height tells a placing from a fitting.
    if (height() != fittedHeight) givenHeight = height();
    QListWidget::resizeEvent(event);
    showWholeRows();
}

void ListBox::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) showWholeRows();
}
