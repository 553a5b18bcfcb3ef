/*
 * Checks the camera-settings panel by filling its lists, switching rows and clicking its buttons,
 * then looking at widget state and signal counts. The central rule is that filling a list from
 * code stays silent, while a change of the current item afterwards is reported with its position.
 * Each test makes a fresh panel, so no state passes between them. Widgets are reached through
 * accessors or by object name, which makes those names part of what the tests hold fixed.
 */
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The camera-settings panel: its widget tree, list fillers that report nothing, and the signals
// that report what the user chose.
class BaseCameraSettingFormTest : public QObject
{
    Q_OBJECT

private:
    // The spies are created on the heap and belong to the caller, which has to delete them. They
    // count from this call on, so they must be made before the calls under test.
    static QList<QSignalSpy *> spyOnEverySignal(baseCameraSettingForm &panel)
    {
        return { new QSignalSpy(&panel, &baseCameraSettingForm::signal_ClickFactoryReset),
            new QSignalSpy(&panel, &baseCameraSettingForm::signal_ClickAWB),
            new QSignalSpy(&panel, &baseCameraSettingForm::signal_OutputSizeChanged),
            new QSignalSpy(&panel, &baseCameraSettingForm::signal_RotateChanged),
            new QSignalSpy(&panel, &baseCameraSettingForm::signal_PhotoTextChanged),
            new QSignalSpy(&panel, &baseCameraSettingForm::signal_AutoExposureChanged),
            new QSignalSpy(&panel, &baseCameraSettingForm::signal_ImageModeChanged) };
    }
    // Adds up the counts. As none can be negative, a total of zero means that every spy in the
    // list stayed silent.
    static int total(const QList<QSignalSpy *> &spies)
    {
        int count = 0;
        for (QSignalSpy *spy : spies)
            count += spy->count();
        return count;
    }

private slots:
    void theTreeHasItsNamedWidgetsInOrder()
    {
        baseCameraSettingForm panel;
        QCOMPARE(panel.objectName(), QStringLiteral("BaseCameraSettingForm"));
        QCOMPARE(panel.minimumSize(), QSize(450, 380));
        auto *form = panel.findChild<QFormLayout *>(QStringLiteral("setting_formLayout"));
        QVERIFY(form);
        const char *labels[] = { "outputsize_label", "rotate_label", "imagemodel_label",
            "phototext_label", "autoexposure_label" };
        const char *combos[] = { "outputsize_comboBox", "rotate_comboBox", "imagemodel_comboBox",
            "phototext_comboBox", "autoexposure_comboBox" };
        // Rows 0 to 4 pair a label with its list, and the two name arrays run in the same order:
        // row 1, for example, must hold rotate_label and rotate_comboBox. Swapping rows in the
        // panel fails here even if all the widgets still exist.
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(form->itemAt(row, QFormLayout::LabelRole)->widget()->objectName(),
                QString::fromLatin1(labels[row]));
            QCOMPARE(form->itemAt(row, QFormLayout::FieldRole)->widget()->objectName(),
                QString::fromLatin1(combos[row]));
        }
        // Row 5 has no label and field pair; the firmware line takes the full width, so it is
        // found under the spanning role.
        QCOMPARE(form->itemAt(5, QFormLayout::SpanningRole)->widget()->objectName(),
            QStringLiteral("fwverson_label"));
        QCOMPARE(
            panel.findChild<QComboBox *>(QStringLiteral("rotate_comboBox"))->maximumWidth(), 150);
        auto *exposure = panel.findChild<QComboBox *>(QStringLiteral("autoexposure_comboBox"));
        // No list has been set yet, so these two entries, with On first, come from the panel
        // itself.
        QCOMPARE(exposure->count(), 2);
        QCOMPARE(exposure->itemText(0), QStringLiteral("On"));
        QCOMPARE(panel.awbButton()->size(), QSize(140, 25));
        QCOMPARE(panel.factoryResetButton()->text(), QStringLiteral("Factory Reset"));
        QCOMPARE(panel.rotateComboBox()->objectName(), QStringLiteral("rotate_comboBox"));
        QCOMPARE(panel.outputSizeComboBox()->objectName(), QStringLiteral("outputsize_comboBox"));
    }

    void fillersEmitNothing()
    {
        baseCameraSettingForm panel;
        QList<QSignalSpy *> spies = spyOnEverySignal(panel);
        // The number after the texts is the position to make current. Filling a combo box and
        // moving its current item normally makes Qt emit change signals, which the panel must not
        // pass on as a user's choice.
        panel.setOutputSizeList({ "MJPEG, 320x240, 30fps", "H264, 640x480, 30fps" }, 1);
        panel.setRotateList({ "a", "b", "c" }, 2, false);
        panel.setImageModeList({ "Normal" }, 0, true);
        panel.setPhotoTextList({ "Photo", "Text" }, 1);
        panel.setAutoExposureList({ "Off", "On" }, 1);
        // Refilled with other positions: still nothing.
        panel.setOutputSizeList({ "MJPEG, 320x240, 30fps" }, 0);
        panel.setRotateList({ "a", "b", "c" }, 0, true);
        // Position -1 asks for no current item. The list moves from position 1 to none, and even
        // that change must stay silent.
        panel.setAutoExposureList({ "Off", "On" }, -1);
        QCOMPARE(total(spies), 0);
        // The first fill had two entries and the second has one; a count of 1 shows that a refill
        // replaces the old entries instead of adding to them.
        QCOMPARE(panel.outputSizeComboBox()->count(), 1);
        QCOMPARE(panel.rotateComboBox()->currentIndex(), 0);
        QCOMPARE(
            panel.findChild<QComboBox *>(QStringLiteral("autoexposure_comboBox"))->currentIndex(),
            -1);
        qDeleteAll(spies);
    }

    void aPositionPastTheEndLeavesNoCurrentItem()
    {
        baseCameraSettingForm panel;
        // Position 4 does not exist in a list of one. The result is -1, Qt's value for no current
        // item, and not a fallback to the first entry.
        panel.setOutputSizeList({ "MJPEG, 320x240, 30fps" }, 4);
        QCOMPARE(panel.outputSizeComboBox()->currentIndex(), -1);
    }

    void userChoicesAreReportedWithTheirPosition()
    {
        baseCameraSettingForm panel;
        // Each list starts at position 0 and is filled before the spies exist. The later picks are
        // therefore real changes, which matters because a combo box reports nothing when its
        // current item is set again.
        panel.setRotateList({ "a", "b", "c" }, 0, true);
        panel.setPhotoTextList({ "Photo", "Text", "Gray" }, 0);
        panel.setImageModeList({ "Normal", "Film" }, 0, true);
        panel.setOutputSizeList({ "x", "y" }, 0);
        panel.setAutoExposureList({ "Off", "On" }, 0);
        QSignalSpy rotate(&panel, &baseCameraSettingForm::signal_RotateChanged);
        QSignalSpy photo(&panel, &baseCameraSettingForm::signal_PhotoTextChanged);
        QSignalSpy mode(&panel, &baseCameraSettingForm::signal_ImageModeChanged);
        QSignalSpy size(&panel, &baseCameraSettingForm::signal_OutputSizeChanged);
        QSignalSpy exposure(&panel, &baseCameraSettingForm::signal_AutoExposureChanged);
        QSignalSpy awb(&panel, &baseCameraSettingForm::signal_ClickAWB);
        QSignalSpy reset(&panel, &baseCameraSettingForm::signal_ClickFactoryReset);
        // Setting the index from outside stands in for the user's pick: the panel sees the same
        // change signal from the combo box. The lists with three entries go to position 2, the
        // others to 1, so a constant value in the signal would be noticed.
        panel.rotateComboBox()->setCurrentIndex(2);
        panel.photoTextComboBox()->setCurrentIndex(2);
        panel.imageModeComboBox()->setCurrentIndex(1);
        panel.outputSizeComboBox()->setCurrentIndex(1);
        panel.findChild<QComboBox *>(QStringLiteral("autoexposure_comboBox"))->setCurrentIndex(1);
        QTest::mouseClick(panel.awbButton(), Qt::LeftButton);
        QTest::mouseClick(panel.factoryResetButton(), Qt::LeftButton);
        QCOMPARE(rotate.takeFirst().at(0).toInt(), 2);
        QCOMPARE(photo.takeFirst().at(0).toInt(), 2);
        QCOMPARE(mode.takeFirst().at(0).toInt(), 1);
        QCOMPARE(size.takeFirst().at(0).toInt(), 1);
        QCOMPARE(exposure.takeFirst().at(0).toInt(), 1);
        QCOMPARE(awb.count(), 1);
        QCOMPARE(reset.count(), 1);
    }

    void rowSwitchesTakeLabelAndListTogether()
    {
        baseCameraSettingForm panel;
        auto *rotateLabel = panel.findChild<QLabel *>(QStringLiteral("rotate_label"));
        auto *modeLabel = panel.findChild<QLabel *>(QStringLiteral("imagemodel_label"));
        // The last argument is the row's enabled state. False has to grey out the label together
        // with the list, although the list was still filled.
        panel.setRotateList({ "a" }, 0, false);
        QVERIFY(!rotateLabel->isEnabled() && !panel.rotateComboBox()->isEnabled());
        // Switches the row back on without refilling it, again for both the label and the list.
        panel.setRotateEnabled(true);
        QVERIFY(rotateLabel->isEnabled() && panel.rotateComboBox()->isEnabled());
        panel.setImageModeList({ "Normal" }, 0, false);
        QVERIFY(!modeLabel->isEnabled() && !panel.imageModeComboBox()->isEnabled());
    }

    void firmwareLineShowsTheVersion()
    {
        baseCameraSettingForm panel;
        auto *line = panel.findChild<QLabel *>(QStringLiteral("fwverson_label"));
        QCOMPARE(line->text(), QStringLiteral("FW Version: "));
        // The given text goes behind the fixed prefix unchanged, with or without a leading V. The
        // second call below shows that a new version replaces the old one and is not appended to
        // it.
        panel.setFWVersionText(QStringLiteral("V1.02 B3"));
        QCOMPARE(line->text(), QStringLiteral("FW Version: V1.02 B3"));
        panel.setFWVersionText(QStringLiteral("2.0.1"));
        QCOMPARE(line->text(), QStringLiteral("FW Version: 2.0.1"));
    }

    void disableOutputSizeKeepsTheRestWorking()
    {
        baseCameraSettingForm panel;
        panel.disableOutputSize();
        QVERIFY(!panel.outputSizeComboBox()->isEnabled());
        QVERIFY(!panel.findChild<QLabel *>(QStringLiteral("outputsize_label"))->isEnabled());
        QVERIFY(panel.rotateComboBox()->isEnabled());
        // The panel is never shown here, so isVisible() would be false for any of its widgets.
        // isHidden() asks only whether the button itself was hidden, which makes it the right
        // question.
        QVERIFY(!panel.factoryResetButton()->isHidden());
    }

    void reducedLayoutLeavesOnlyTheAwbButton()
    {
        baseCameraSettingForm panel;
        panel.setReducedLayout();
        // A child counts as visible only when its window is shown, so without this call the check
        // on the AWB button would fail and the two checks for invisible widgets would prove
        // nothing.
        panel.show();
        QVERIFY(panel.awbButton()->isVisible());
        QVERIFY(!panel.factoryResetButton()->isVisible());
        QVERIFY(!panel.findChild<QLabel *>(QStringLiteral("fwverson_label"))->isVisible());
        QVERIFY(!panel.outputSizeComboBox()->isEnabled());
        auto *buttons = panel.findChild<QHBoxLayout *>(QStringLiteral("reset_horizontalLayout"));
        // A hidden widget keeps its place in the layout's item list. The count of 3 shows that the
        // reset button was hidden and not taken out.
        QCOMPARE(buttons->count(), 3); // the two buttons and the spacer
    }
};

// This macro defines a main() of its own, so these tests have to be built as a separate program
// from other test sources that do the same.
QTEST_MAIN(BaseCameraSettingFormTest)
#include "test_baseCameraSettingForm.moc"
