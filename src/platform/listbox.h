#pragma once
#include <QListWidget>
#include <string>

// A list box of text rows, each kept exactly as added (leading and trailing blanks included),
// one row selectable at a time. It shows whole rows only: its height stops at the last row that
// fits the height it is given, so no row is cut off at its foot.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);

    void Clear();
    void AddItem(const std::string& row);
    int ListCount() const;
    // Row `index` (from 0); empty beyond the last row.
    std::string List(int index) const;
    // The selected row's index, -1 when none is selected; -1 clears the selection.
    int ListIndex() const;
    void setListIndex(int index);
    // The selected row's text, empty when none is selected.
    std::string Text() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

signals:
    // A row became the selected one, by the user or by setListIndex; not when the list is cleared.
    void Click();

private:
    void showWholeRows();
    int givenHeight = 0;   // the height placed by its window
    int fittedHeight = 0;  // that height cut to whole rows
};
