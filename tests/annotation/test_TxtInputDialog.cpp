// The text input dialog: its window flags and fixed size, the close spot at its corners and not
// one pixel outside, a drag elsewhere handed to the window system (seen through the mover seam),
// OK and Cancel, and font and colour changes taken at the next opening.
#include "annotation/TxtInputDialog.h"
#include "widgets/IWindowMover.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Stands in for the window system: it notes each window it is asked to move and moves nothing, so
// a test can count drags and see which widget was passed. The pointers are borrowed.
class FakeMover : public IWindowMover
{
public:
    bool startMove(QWidget *window) override
    {
        // Returning true reports the move as started.
        moved.append(window);
        return true;
    }
    QList<QWidget *> moved;
};

} // namespace

// Qt Test runs the private slots one by one. Each builds its own dialog, so no text, font or
// visibility carries over from one test to the next.
class TxtInputDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void frameAndLayout()
    {
        TxtInputDialog dialog(QFont(), QStringLiteral("old"), Qt::blue);
        // The whole flag word is compared, so one extra or missing window flag fails the test.
        QCOMPARE(int(dialog.windowFlags()), 0x42903);
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        // Equal minimum and maximum sizes are what fix the dialog's size. The picture checked
        // below is 570 by 350, so its last two columns and last row fall outside the 568 by 349
        // dialog.
        QCOMPARE(dialog.minimumSize(), QSize(568, 349));
        QCOMPARE(dialog.maximumSize(), QSize(568, 349));
        QCOMPARE(dialog.objectName(), QStringLiteral("TxtInputDialog"));
        QCOMPARE(dialog.TxtInputImage->geometry(), QRect(0, 0, 570, 350));
        QCOMPARE(dialog.InputEdit->geometry(), QRect(17, 29, 541, 290));
        QCOMPARE(dialog.txtOKButton->geometry(), QRect(420, 323, 61, 21));
        QCOMPARE(dialog.txtCANCELButton->geometry(), QRect(491, 323, 61, 21));
        QVERIFY(dialog.txtOKButton->isFlat());
        QCOMPARE(dialog.txtOKButton->iconSize(), QSize(61, 21));
        QCOMPARE(dialog.InputEdit->toPlainText(), QStringLiteral("old"));
        // The dialog has not been shown, so the colour is read from the inactive group; the active
        // group is checked after an opening in the colour change test.
        QCOMPARE(dialog.InputEdit->palette().color(QPalette::Inactive, QPalette::Text),
            QColor(Qt::blue));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.freezeState());
        dialog.setFreezeState(true);
        QVERIFY(dialog.freezeState());
    }

    // Supplies the rows for the test of the same name without "_data". The spot spans x 542 to 556
    // and y 10 to 22, edges included; the four rows around it each step one pixel over a single
    // edge, such as x 541 or y 23.
    void pressClosesOnlyInTheCloseSpot_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("closes");
        QTest::newRow("top left of the spot") << QPoint(542, 10) << true;
        QTest::newRow("bottom right of the spot") << QPoint(556, 22) << true;
        QTest::newRow("left of it") << QPoint(541, 10) << false;
        QTest::newRow("right of it") << QPoint(557, 22) << false;
        QTest::newRow("above it") << QPoint(550, 9) << false;
        QTest::newRow("below it") << QPoint(550, 23) << false;
        QTest::newRow("the title") << QPoint(200, 12) << false;
    }
    void pressClosesOnlyInTheCloseSpot()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, closes);
        // Declared before the dialog so that it is destroyed after it; the dialog is given its
        // address.
        FakeMover mover;
        TxtInputDialog dialog(QFont(), QString(), Qt::red);
        dialog.setWindowMover(&mover);
        dialog.ShowTxtInputDialog();
        QVERIFY(dialog.isVisible());
        // The press lands on the background picture and reaches the dialog from there.
        QTest::mousePress(dialog.TxtInputImage, Qt::LeftButton, Qt::NoModifier, point);
        // Exactly one outcome is allowed per press. At (541, 10) the dialog stays open and one
        // move is noted, for the dialog itself and not for the picture that took the press; at
        // (542, 10) it closes and the list stays empty.
        QCOMPARE(dialog.isVisible(), !closes);
        QCOMPARE(mover.moved.size(), closes ? 0 : 1);
        if (!closes)
            QCOMPARE(mover.moved.constFirst(), &dialog);
    }

    void rightPressDoesNothing()
    {
        FakeMover mover;
        TxtInputDialog dialog(QFont(), QString(), Qt::red);
        dialog.setWindowMover(&mover);
        dialog.ShowTxtInputDialog();
        // The first point lies inside the close spot and the second outside, so both the closing
        // and the dragging path are tried with the wrong button.
        QTest::mousePress(dialog.TxtInputImage, Qt::RightButton, Qt::NoModifier, QPoint(550, 15));
        QTest::mousePress(dialog.TxtInputImage, Qt::RightButton, Qt::NoModifier, QPoint(200, 15));
        QVERIFY(dialog.isVisible());
        QVERIFY(mover.moved.isEmpty());
    }

    void okHandsOnTheTextAndCancelKeepsTheOld()
    {
        TxtInputDialog dialog(QFont(), QStringLiteral("first"), Qt::red);
        // The spy has to be connected before the first click, since it records only signals
        // emitted after that.
        QSignalSpy confirmed(&dialog, &TxtInputDialog::UpdateText);
        dialog.ShowTxtInputDialog();
        dialog.InputEdit->setPlainText(QStringLiteral("edited"));
        QTest::mouseClick(dialog.txtCANCELButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(confirmed.count(), 0);
        QCOMPARE(dialog.text(), QStringLiteral("first"));
        dialog.ShowTxtInputDialog();
        // Opening fills the editor from the kept text, so the cancelled "edited" is gone.
        QCOMPARE(dialog.InputEdit->toPlainText(), QStringLiteral("first"));

        dialog.InputEdit->setPlainText(QStringLiteral("second\nline"));
        QTest::mouseClick(dialog.txtOKButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed.at(0).at(0).toString(), QStringLiteral("second\nline"));
        QCOMPARE(dialog.text(), QStringLiteral("second\nline"));

        // An empty text is handed on too.
        dialog.ShowTxtInputDialog();
        dialog.InputEdit->clear();
        // Calls the slot directly, without a mouse click.
        dialog.OKButtonClick();
        QCOMPARE(confirmed.count(), 2);
        // QString compares null and empty as equal, so this accepts either form.
        QCOMPARE(confirmed.at(1).at(0).toString(), QString());
    }

    void fontColourAndTextChangesShowAtTheNextOpening()
    {
        TxtInputDialog dialog(QFont(), QStringLiteral("a"), Qt::red);
        QFont font(QStringLiteral("Serif"));
        font.setPointSize(31);
        dialog.SetTextFont(font);
        dialog.SetTextColor(Qt::green);
        dialog.SetText(QStringLiteral("b"));
        // The setters leave the editor alone until the dialog opens: it still holds "a" although
        // "b" has been set.
        QCOMPARE(dialog.InputEdit->toPlainText(), QStringLiteral("a"));
        // Also shows that 31 is not the editor's size beforehand, without which the check after
        // opening would prove nothing.
        QVERIFY(dialog.InputEdit->font().pointSize() != 31);
        dialog.ShowTxtInputDialog();
        QCOMPARE(dialog.InputEdit->toPlainText(), QStringLiteral("b"));
        QCOMPARE(dialog.InputEdit->font().pointSize(), 31);
        QCOMPARE(
            dialog.InputEdit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::green));
        dialog.close();
    }
};

// Widgets need an application object, which this macro's main creates before running the slots.
// The moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TxtInputDialogTest)
#include "test_TxtInputDialog.moc"
