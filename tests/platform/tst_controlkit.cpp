#include "platform/controlkit.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/picturebutton.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

class ControlKitTest : public QObject {
    Q_OBJECT
private slots:
    // Catalogue rows are read back by column: a row comes back exactly as it went in.
    void listKeepsRowsAndGivesTheSelectedOne() {
        QWidget window;
        ListBox* list = kit::listBox(window, {120, 120, 3000, 1500});
        QSignalSpy clicks(list, &ListBox::Click);
        list->AddItem(" 350    4.000      3.480  ");
        list->AddItem("  400   4.125");
        QCOMPARE(list->ListCount(), 2);
        QCOMPARE(list->ListIndex(), -1);
        QCOMPARE(list->Text(), std::string());

        list->setListIndex(0);
        QCOMPARE(list->Text(), std::string(" 350    4.000      3.480  "));
        QCOMPARE(clicks.count(), 1);

        list->Clear();
        QCOMPARE(list->ListCount(), 0);
        QCOMPARE(list->ListIndex(), -1);
        QCOMPARE(list->Text(), std::string());
        QCOMPARE(clicks.count(), 1);
    }

    // A list shows as many whole rows as its given height holds, and no part of another: the
    // height it is placed at, a later resize and a larger font each fit it again.
    void listShowsWholeRows() {
        QWidget window;
        ListBox* list = kit::listBox(window, {120, 120, 3000, 1500});
        const int given = list->height();
        window.show();
        for (int n = 0; n < 40; ++n) list->AddItem(" 350    4.000      3.480");
        const auto wholeRows = [&](int height) {
            const int frame = 2 * list->frameWidth();
            const int row = list->sizeHintForRow(0);
            return frame + (height - frame) / row * row;
        };
        QCOMPARE(list->height(), wholeRows(given));
        QVERIFY(list->height() > given - list->sizeHintForRow(0));

        const int row = list->sizeHintForRow(0);
        list->resize(list->width(), 2 * list->frameWidth() + row * 5 / 2);
        QCOMPARE(list->height(), 2 * list->frameWidth() + 2 * row);

        list->resize(list->width(), given);
        QFont larger = list->font();
        larger.setPointSizeF(larger.pointSizeF() * 1.5);
        list->setFont(larger);
        QVERIFY(list->sizeHintForRow(0) > row);
        QCOMPARE(list->height(), wholeRows(given));
    }

    // Controls on a frame sit relative to it; its options exclude each other but not the window's.
    void frameHoldsItsOwnOptions() {
        QWidget window;
        QGroupBox* frame = kit::frame(window, "Camshafts", {1500, 300, 3000, 1500});
        int clicked = 0;
        QRadioButton* first = kit::option(*frame, "OEM", {120, 240, 1000, 255}, [&] { ++clicked; });
        QRadioButton* second = kit::option(*frame, "Crane", {120, 600, 1000, 255});
        QRadioButton* outside = kit::option(window, "Gasoline", {120, 120, 1000, 255});
        QCOMPARE(frame->geometry(), QRect(100, 20, 200, 100));
        QCOMPARE(first->geometry(), QRect(8, 16, 67, 17));
        outside->setChecked(true);
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(4, 8));
        QCOMPARE(clicked, 1);
        QVERIFY(outside->isChecked());
        second->setChecked(true);
        QVERIFY(!first->isChecked());
        QCOMPARE(clicked, 1);  // set by the program, not clicked
        kit::clearOption(*second);
        QVERIFY(!second->isChecked());
    }

    void captionsAndColoursAsDesigned() {
        QWidget window;
        Label* label = kit::label(window, "Line one\rline two", {0, 0, 1500, 255},
                                  {.foreColor = 0x0000FF, .bold = true});
        QCOMPARE(label->Caption(), std::string("Line one\rline two"));
        QCOMPARE(label->palette().color(label->foregroundRole()), QColor(255, 0, 0));
        QVERIFY(label->font().bold());
        // Two lines do not fit the design's one-line height: the label grows to show both.
        QVERIFY(label->height() > 17);

        PictureButton* button = kit::pictureButton(window, {0, 300, 600, 600});
        button->setBackColor(0xFFFF00);
        QCOMPARE(button->BackColor(), 0xFFFF00u);
        QCOMPARE(button->palette().color(button->backgroundRole()), QColor(0, 255, 255));
    }
};

QTEST_MAIN(ControlKitTest)
#include "tst_controlkit.moc"
