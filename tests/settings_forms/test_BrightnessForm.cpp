// The brightness pop-up for each kind of camera: a local USB camera (the virtual camera with
// its controls in memory), the network camera through the main window's relay, the wireless
// cameras through the controller's register requests and the image-sharing client through
// remote-control commands.

#include "fixtures/LogCapture.h"
#include "settings/BrightnessForm.h"
#include "settings_forms/UsbCameraBench.h"

#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <cstring>

using kx::platform::CameraProperty;
using kx::test::LogCapture;
using kx::test::UsbCameraBench;

namespace {

// The bench gets this number while the pop-up learns the model through SynDeviceModel, so a test
// has to choose the two as a matching pair.
constexpr uint16_t kFX200 = 0x6011; // model 12
constexpr uint16_t kTR410 = 0x6016; // model 15

} // namespace

// QtTest runs all the slots on one object, so m_model keeps the value of the test before. A test
// that depends on the model therefore sets it before it presses the button.
class BrightnessFormTest : public QObject
{
    Q_OBJECT

private:
    // Held by the test object, so the directory outlives every form made in the slots and is
    // removed when the object goes.
    QTemporaryDir m_home;
    int m_model = 0;

    // A pop-up whose controller answers with m_model.
    std::unique_ptr<BrightnessForm> makeForm()
    {
        auto form = std::make_unique<BrightnessForm>();
        // The answer is written through the reference, which works because sender and receiver
        // share a thread and the slot runs before the emit returns. m_model is read at that
        // moment, not when the form is made.
        connect(form.get(), &BrightnessForm::SynDeviceModel, this,
            [this](DWORD &model) { model = DWORD(m_model); });
        return form;
    }

private slots:
    // Runs before the other slots; if it fails, QtTest runs none of them, so no form is made with
    // the settings still in their usual place.
    void initTestCase() { QVERIFY(kx::test::useTemporarySettings(m_home)); }

    void windowAndPlacement()
    {
        auto form = makeForm();
        QCOMPARE(form->size(), QSize(600, 90));
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form->windowType(), Qt::Tool);
        QCOMPARE(form->slider()->objectName(), QStringLiteral("BrightnessSlider"));
        QCOMPARE(form->slider()->geometry(), QRect(99, 30, 401, 31));
        QVERIFY(!form->isVisible());

        // The pop-up is centred on the window: (1281 - 600) / 2 gives 340 and (721 - 90) / 2 gives
        // 315. The odd sizes pin the rounding down to whole pixels.
        form->slot_UpdateFormSizeGloab(100, 50, 1281, 721);
        QCOMPARE(form->geometry(), QRect(100 + 340, 50 + 315, 600, 90));
        form->slot_UpdateFormSizeGloab(10, 20, -1, -1); // moved only: the last size holds
        QCOMPARE(form->geometry(), QRect(10 + 340, 20 + 315, 600, 90));
    }

    void localCameraShowsItsRangeAndTakesTheValue_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("tickInterval");
        QTest::newRow("FX200: standard control, ticks of 10") << 12 << 10;
        // Zero is QSlider's own default interval, so this row expects the form to leave the ticks
        // alone.
        QTest::newRow("TR410: its own register, ticks unchanged") << 15 << 0;
    }

    void localCameraShowsItsRangeAndTakesTheValue()
    {
        QFETCH(int, model);
        QFETCH(int, tickInterval);
        m_model = model;
        // Declared before the form and so destroyed after it: the form never outlives the stream
        // object it was given.
        UsbCameraBench camera(model == 12 ? kFX200 : kTR410);
        QVERIFY(camera.opened());
        int expectedMin = 0;
        int expectedMax = 0;
        // The standard control brings its own range, -64 to 64, with 12 as the current value. The
        // other camera is given only the answers 1 and 12, so the limits 0 and 240 expected for it
        // are not something the bench supplies.
        if (model == 12) {
            kx::platform::CameraPropertyRange range;
            range.minimum = -64;
            range.maximum = 64;
            range.step = 1;
            camera.standardControls().addProperty(CameraProperty::Brightness, range, 12);
            expectedMin = -64;
            expectedMax = 64;
        } else {
            camera.unit().setAnswer(219, 1); // manual exposure
            camera.unit().setAnswer(209, 12);
            expectedMax = 240;
        }
        auto form = makeForm();

        // Without a running stream nothing opens.
        form->BrightnessButtonPress(true);
        QVERIFY(!form->isVisible());

        // The press that did nothing a moment ago opens the pop-up once there is a stream to read
        // from.
        form->SetCameraControl(camera.recv());
        form->BrightnessButtonPress(true);
        QVERIFY(form->isVisible());
        QCOMPARE(form->minimum(), expectedMin);
        QCOMPARE(form->maximum(), expectedMax);
        QCOMPARE(form->value(), 12);
        QCOMPARE(form->slider()->tickInterval(), tickInterval);

        // Moving the slider sets the camera; letting go sends nothing else anywhere.
        QSignalSpy nv900(form.get(), &BrightnessForm::setBrightnessValue_NV900);
        QSignalSpy registers(form.get(), &BrightnessForm::WriteASIC_RV300);
        QSignalSpy remote(form.get(), &BrightnessForm::RTSPClientCommand);
        // setValue reports the change synchronously, so the camera can be checked on the next line
        // without waiting for events.
        form->slider()->setValue(30);
        if (model == 12)
            QCOMPARE(camera.standardControls().value(CameraProperty::Brightness), 30);
        else
            QVERIFY(kx::test::describe(camera.writes()).join(' ').contains(":0x001e"));
        // Emitted by hand because setValue alone does not count as letting go. The three counts
        // are added up, and a sum of zero means that each of them is zero.
        emit form->slider()->sliderReleased();
        QCOMPARE(nv900.count() + registers.count() + remote.count(), 0);

        form->BrightnessButtonPress(false);
        QVERIFY(!form->isVisible());
        form->SetCameraControl(nullptr); // the stream is about to go
        form->slider()->setValue(31); // and nothing is called on it
        QVERIFY(!form->isVisible());
    }

    void failedLocalReadIsLoggedAndShowsNothing()
    {
        m_model = 12; // the standard control does not exist on this camera
        UsbCameraBench camera(kFX200);
        QVERIFY(camera.opened());
        // Broken before the stream is handed over, so the read made by the press is bound to fail.
        // The form must then stay hidden and leave the reason in the log.
        camera.standardControls().setBroken(true);
        auto form = makeForm();
        form->SetCameraControl(camera.recv());
        LogCapture log;
        form->BrightnessButtonPress(true);
        QVERIFY(!form->isVisible());
        QVERIFY(log.contains(QStringLiteral("get Brightness Error:")));
    }

    void networkCameraReadsWithoutWritingAndResendsOnRelease_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("17") << 17;
        QTest::newRow("19") << 19;
    }

    void networkCameraReadsWithoutWritingAndResendsOnRelease()
    {
        QFETCH(int, model);
        m_model = model;
        auto form = makeForm();
        QSignalSpy written(form.get(), &BrightnessForm::setBrightnessValue_NV900);
        QSignalSpy other(form.get(), &BrightnessForm::WriteASIC_RV300);

        // Before any answer the range is zero: a panel that cannot read leaves it so.
        QMetaObject::Connection silent = connect(
            form.get(), &BrightnessForm::getBrightnessValue_NV900, this, [](DC_ControlRange *) {});
        // The form asks by sending out a pointer to a range, which the slot fills in place before
        // the emit returns. The empty slot leaves it untouched, and the pop-up still opens, with 0
        // for both limits and the value.
        form->BrightnessButtonPress(true);
        QVERIFY(form->isVisible());
        QCOMPARE(form->minimum(), 0);
        QCOMPARE(form->maximum(), 0);
        QCOMPARE(form->value(), 0);
        disconnect(silent);

        connect(form.get(), &BrightnessForm::getBrightnessValue_NV900, this,
            [](DC_ControlRange *range) {
                range->value = 25;
                range->min = -5;
                range->max = 50;
            });
        // A second press with true while the pop-up is open does not toggle it; the range is read
        // again and the new answer replaces the zeros.
        form->BrightnessButtonPress(true);
        QCOMPARE(form->minimum(), -5);
        QCOMPARE(form->maximum(), 50);
        QCOMPARE(form->value(), 25);
        QCOMPARE(form->slider()->tickInterval(), 10);
        // The slider has just gone from 0 to 25 to show the answer. That move comes from the form
        // and must not be sent back to the camera as if the user had made it.
        QCOMPARE(written.count(), 0); // opening only reads

        form->slider()->setValue(10);
        emit form->slider()->sliderReleased();
        QCOMPARE(written.count(), 2); // the move, then the final value again
        QCOMPARE(written.at(0).at(0).toInt(), 10);
        QCOMPARE(written.at(1).at(0).toInt(), 10);
        QCOMPARE(other.count(), 0);
    }

    // Checks the guard against re-entry. The call with 40 is still in progress when the slot calls
    // back with 41, and that inner call must send nothing. The later call with 41 goes out because
    // the guard has been released by then. Without a guard the list would read 40, 41, 41.
    void aValueArrivingDuringASendIsDropped()
    {
        m_model = 17;
        auto form = makeForm();
        QList<int> sent;
        // The send waits in a nested event loop, where another value change may arrive.
        connect(
            form.get(), &BrightnessForm::setBrightnessValue_NV900, this, [&sent, &form](int value) {
                // Appended before the size is tested, so only the first send calls back. Even if
                // the guard failed, the inner call would find two entries and the recursion would
                // end there.
                sent << value;
                if (sent.size() == 1)
                    form->BrightnessSliderOnChangedL3(value + 1);
            });
        form->BrightnessSliderOnChangedL3(40);
        form->BrightnessSliderOnChangedL3(41); // after the send: goes out
        QCOMPARE(sent, (QList<int> { 40, 41 }));
    }

    void wirelessCameraOpensOnTheAnswer_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("shown");
        QTest::newRow("13") << 13 << true;
        QTest::newRow("14") << 14 << true;
        QTest::newRow("9") << 9 << true;
        QTest::newRow("a local model ignores the answer") << 12 << false;
    }

    void wirelessCameraOpensOnTheAnswer()
    {
        QFETCH(int, model);
        QFETCH(bool, shown);
        m_model = model;
        auto form = makeForm();
        QSignalSpy read(form.get(), &BrightnessForm::ReadPropertyStatus_RV500);
        QSignalSpy written(form.get(), &BrightnessForm::WriteASIC_RV300);
        // For these models the press only sends the request. The pop-up stays hidden until
        // InitialBrightnessSliderValue delivers the range and the value.
        form->BrightnessButtonPress(true);
        QVERIFY(!form->isVisible());
        if (shown) {
            QCOMPARE(read.count(), 1);
            QCOMPARE(read.at(0).at(0).toInt(), 0x980900);
            QCOMPARE(form->slider()->tickInterval(), 10);
        }

        // An answer that comes after the button went off still opens it.
        form->BrightnessButtonPress(false);
        form->InitialBrightnessSliderValue(1, 200, 77);
        QCOMPARE(form->isVisible(), shown);
        if (!shown)
            return;
        QCOMPARE(form->minimum(), 1);
        QCOMPARE(form->maximum(), 200);
        QCOMPARE(form->value(), 77);

        // Forgets whatever was recorded while opening, so the count below belongs to the slider
        // move alone. The write must name the same register as the read did.
        written.clear();
        form->slider()->setValue(90);
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.at(0).at(0).toUInt(), 0x980900u);
        QCOMPARE(written.at(0).at(1).toUInt(), 90u);
        QCOMPARE(written.at(0).at(2).toInt(), 1);
    }

    void imageSharingClientUsesRemoteCommands()
    {
        m_model = 8;
        auto form = makeForm();
        QSignalSpy remote(form.get(), &BrightnessForm::RTSPClientCommand);
        QSignalSpy wireless(form.get(), &BrightnessForm::ReadPropertyStatus_RV500);
        QSignalSpy registers(form.get(), &BrightnessForm::WriteASIC_RV300);
        form->BrightnessButtonPress(true);
        QCOMPARE(remote.count(), 1);
        // Command 5 asks for the brightness when the button is pressed; command 6 below carries a
        // value from the slider.
        QCOMPARE(remote.at(0), (QList<QVariant> { 5, 0 }));
        QVERIFY(!form->isVisible());
        form->InitialBrightnessSliderValue(0, 255, 128); // the station's answer
        QVERIFY(form->isVisible());
        remote.clear();
        form->slider()->setValue(140);
        emit form->slider()->sliderReleased();
        // As with the network camera, the move sends the value and the release sends it once more.
        QCOMPARE(remote.count(), 2);
        QCOMPARE(remote.at(0), (QList<QVariant> { 6, 140 }));
        QCOMPARE(remote.at(1), (QList<QVariant> { 6, 140 }));
        QCOMPARE(wireless.count() + registers.count(), 0);
    }

    void noCameraAsksNothing()
    {
        // Set explicitly, since the test before leaves another model behind.
        m_model = 0;
        auto form = makeForm();
        QSignalSpy wireless(form.get(), &BrightnessForm::ReadPropertyStatus_RV500);
        QSignalSpy remote(form.get(), &BrightnessForm::RTSPClientCommand);
        QSignalSpy nv900(form.get(), &BrightnessForm::getBrightnessValue_NV900);
        form->BrightnessButtonPress(true);
        QVERIFY(!form->isVisible());
        QCOMPARE(wireless.count() + remote.count() + nv900.count(), 0);
    }
};

// QTEST_MAIN creates the application object that widgets need before the tests run. The moc output
// is included below because a Q_OBJECT class defined in a .cpp file has its meta-object code
// compiled along with it.
QTEST_MAIN(BrightnessFormTest)
#include "test_BrightnessForm.moc"
