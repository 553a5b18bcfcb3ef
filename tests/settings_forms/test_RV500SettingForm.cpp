// The wireless camera's settings panel against a camera on loopback behind the real controller:
// the lists follow the camera's registers, filling them writes nothing, each choice writes one
// register value, and the output format change asks for a restart of the camera.

#include "WirelessCameraBench.h"
#include "netcam/WirelessRegisterRequest.h"
#include "settings/RV500SettingForm.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using kx::test::WirelessCameraBench;
using Req = WirelessRegisterRequest;

namespace {

// Register commands: the id is the register number in the upper 16 bits, and the value has the
// chosen state above that same number. Register 8 in state 5 is id=524288 (0x80000), value=327688
// (0x50008).
const QString kDc = QStringLiteral("/cgi-bin/admin/cgiIoctlDcCtrl.cgi?");
// Commands for camera controls such as the exposure. Unlike the registers above, they carry the
// plain value with no number packed into it.
const QString kV4l = QStringLiteral("/cgi-bin/admin/cgiIoctlPropietary.cgi?");

// Builds the state that initialize() expects from size and rate alone; the other fields keep their
// defaults.
RV500Parameter record(int width, int height, double rate)
{
    RV500Parameter p;
    p.videoWidth = width;
    p.videoHeight = height;
    p.frameRate = rate;
    return p;
}

} // namespace

// For each test a new camera bench and a new form are wired together. Choices are made by setting
// the index of a list and judged by the requests that the camera received.
class RV500SettingFormTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settings;
    std::unique_ptr<WirelessCameraBench> m_bench;
    // Wired to the controller inside m_bench, so it has to go before the bench does; cleanup()
    // sees to that order.
    std::unique_ptr<RV500SettingForm> m_form;

    baseCameraSettingForm *panel() const { return m_form->panel(); }
    // Finds a list by object name inside the inner panel. A wrong name gives null, which would
    // crash the calling test.
    QComboBox *combo(const char *name) const
    {
        return panel()->findChild<QComboBox *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        kx::test::useTemporarySettingsFolder(m_settings.path());
    }

    // Runs before each data row too, so registers set by one row are gone in the next.
    void init()
    {
        kx::test::resetSettings();
        m_bench = std::make_unique<WirelessCameraBench>();
        QVERIFY(m_bench->started());
        m_form = std::make_unique<RV500SettingForm>();
        kx::test::wireRegisters(m_form.get(), m_bench->form.get());
    }

    // Also runs after a failed init(), when m_form may still be null; reset() accepts that.
    void cleanup()
    {
        m_form.reset();
        m_bench.reset();
    }

    // Each row pairs camera values with the list entries that they must select. For rotate and
    // photo the upper 16 bits of the register are the list index, so 0x40008 selects 4 and 0x2000f
    // selects 2.
    void listsFollowTheCameraAndFillingWritesNothing_data()
    {
        QTest::addColumn<int>("exposure");
        QTest::addColumn<uint>("rotate");
        QTest::addColumn<uint>("photo");
        QTest::addColumn<uint>("panMode");
        QTest::addColumn<RV500Parameter>("state");
        QTest::addColumn<QString>("exposureText");
        QTest::addColumn<int>("rotateIndex");
        QTest::addColumn<int>("photoIndex");
        QTest::addColumn<bool>("rotateEnabled");
        QTest::addColumn<int>("outputRow");
        // Exposure value 1 is manual and shows "Off". Pan mode 0x10014 is on, which locks the
        // rotate list.
        QTest::newRow("manual exposure, flipped, gray, panning")
            << 1 << 0x40008u << 0x2000fu << 0x10014u << record(1280, 720, 25) << "Off" << 4 << 2
            << false << 3;
        // Exposure 3 shows "On", as does 0 in the next row. The registers have nothing in their
        // upper half, so both lists select index 0, and with pan mode off rotation can be changed.
        QTest::newRow("automatic, upright, photo, no pan")
            << 3 << 0x8u << 0xfu << 0x14u << record(3840, 2160, 30) << "On" << 0 << 0 << true << 6;
        // No row offers 640 x 480, so the output list falls back to index 0 instead of being left
        // without a selection.
        QTest::newRow("unknown size selects the first row")
            << 0 << 0x30008u << 0x1000fu << 0x14u << record(640, 480, 30) << "On" << 3 << 1 << true
            << 0;
    }

    void listsFollowTheCameraAndFillingWritesNothing()
    {
        QFETCH(int, exposure);
        QFETCH(uint, rotate);
        QFETCH(uint, photo);
        QFETCH(uint, panMode);
        QFETCH(RV500Parameter, state);
        auto &camera = m_bench->camera;
        // The third number is the current value, the one that the row varies. All camera values
        // are set before initialize(), which reads them.
        camera.setControl(Req::kExposureAuto, { 0, 3, exposure });
        camera.setRegister(Req::kRotate, rotate);
        camera.setRegister(Req::kPhotoText, photo);
        camera.setRegister(Req::kPanMode, panMode);

        QSignalSpy stop(m_form.get(), &RV500SettingForm::StopPreview_4K);
        // Switched off first, so that the check below proves that initialize() itself turns the
        // settings on.
        m_form->setSettingEnable(false);
        m_form->initialize(state);
        QVERIFY(m_form->settingsEnabled());
        // Filling a list changes its index just as a user would. Without a guard, opening the
        // panel would send the camera's own values back to it, and for the output format even stop
        // the preview.
        QVERIFY(m_bench->writes().isEmpty()); // reading the camera never writes to it
        QCOMPARE(stop.count(), 0);

        QTEST(combo("autoexposure_comboBox")->currentText(), "exposureText");
        QTEST(combo("rotate_comboBox")->currentIndex(), "rotateIndex");
        QTEST(combo("phototext_comboBox")->currentIndex(), "photoIndex");
        QTEST(combo("rotate_comboBox")->isEnabled(), "rotateEnabled");
        QTEST(combo("outputsize_comboBox")->currentIndex(), "outputRow");
        QCOMPARE(combo("rotate_comboBox")->count(), 6);
        QCOMPARE(combo("rotate_comboBox")->itemText(1), QStringLiteral("90") + QChar(0x00B0));
        QCOMPARE(combo("imagemodel_comboBox")->currentText(), QStringLiteral("Normal"));
        QVERIFY(!combo("imagemodel_comboBox")->isEnabled());
    }

    void eachChoiceWritesItsRegisterValue()
    {
        // Both calls are needed: initialize() fills the lists and leaves the form in its filling
        // state, and showing it ends that state. Before the showing a changed index writes
        // nothing.
        m_form->initialize(record(1920, 1080, 30));
        m_form->rv500SettingFormShow();
        struct Choice
        {
            const char *list;
            int index;
            QStringList expected;
        };
        const Choice choices[] = {
            { "rotate_comboBox", 5, { kDc + "id=524288,value=327688" } }, // Mirror: 0x50008
            { "rotate_comboBox", 2, { kDc + "id=524288,value=131080" } },
            { "phototext_comboBox", 1, { kDc + "id=983040,value=65551" } }, // Text: 0x1000f
            { "phototext_comboBox", 2, { kDc + "id=983040,value=131087" } },
            { "autoexposure_comboBox", 0, { kV4l + "id=10094849,value=1" } }, // Off: manual
            { "autoexposure_comboBox", 1, { kV4l + "id=10094849,value=3" } },
        };
        // The first clear covers what came before, the second what the preparing step wrote, so
        // the comparison sees the one choice alone.
        for (const Choice &choice : choices) {
            m_bench->camera.clearRequests();
            QComboBox *list = combo(choice.list);
            // A QComboBox reports no change when it is set to the index it already has. If the
            // wanted entry is already selected, the list is first moved to -1; otherwise this line
            // changes nothing.
            list->setCurrentIndex(choice.index == list->currentIndex() ? -1 : list->currentIndex());
            m_bench->camera.clearRequests();
            list->setCurrentIndex(choice.index);
            QCOMPARE(m_bench->writes(), choice.expected);
        }
        m_bench->camera.clearRequests();
        QTest::mouseClick(panel()->awbButton(), Qt::LeftButton);
        // One click sends two values to the same control, 0 and then 2, and the order is part of
        // the check.
        QCOMPARE(m_bench->writes(),
            (QStringList { kV4l + "id=9963788,value=0", kV4l + "id=9963788,value=2" }));
    }

    void outputFormatChangeStopsThePreviewAndAsksForARestart()
    {
        int notices = 0;
        QWidget *noticeParent = nullptr;
        // Replaces the question to the user, which would otherwise hold up the test, and records
        // how often and for which parent it was asked.
        m_form->setRebootNotice([&](QWidget *parent) {
            ++notices;
            noticeParent = parent;
            QVERIFY(!m_form->isVisible()); // the panel is closed before the question
        });
        QSignalSpy stop(m_form.get(), &RV500SettingForm::StopPreview_4K);
        QSignalSpy closed(m_form.get(), &RV500SettingForm::CloseRV500SettingForm);

        // While the state is being filled in, a change of the list writes nothing.
        m_form->initialize(record(1920, 1080, 30));
        QVERIFY(m_form->initializing());
        // Row 3 differs from the row chosen by initialize(), so the index really changes and the
        // empty request list is due to the filling state.
        combo("outputsize_comboBox")->setCurrentIndex(3);
        QVERIFY(m_bench->writes().isEmpty());

        m_form->rv500SettingFormShow();
        QVERIFY(!m_form->initializing());
        combo("outputsize_comboBox")->setCurrentIndex(6); // 3840 x 2160 at 30
        // Size goes first, then rate, each with the camera's own code. These codes are not list
        // rows: row 5 further down is sent as size 3 and rate 3.
        QCOMPARE(m_bench->writes(),
            (QStringList {
                "/cgi-bin/admin/cgiApiVSize.cgi?6", "/cgi-bin/admin/cgiApiVFRate.cgi?2" }));
        QCOMPARE(m_bench->camera.resolution(), 6);
        // One change stops the preview once, closes the panel once and asks once, although it
        // sends two commands.
        QCOMPARE(stop.count(), 1);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(notices, 1);
        QCOMPARE(noticeParent, m_form.get());

        // The change above closed the panel, so it is shown again before the next choice.
        m_form->rv500SettingFormShow();
        m_bench->camera.clearRequests();
        combo("outputsize_comboBox")->setCurrentIndex(5); // 1024 x 768 at 25
        QCOMPARE(m_bench->writes(),
            (QStringList {
                "/cgi-bin/admin/cgiApiVSize.cgi?3", "/cgi-bin/admin/cgiApiVFRate.cgi?3" }));
    }

    void reducedLayoutAndPlacement()
    {
        // Shown without initialize(), so these are the properties the form has before any camera
        // state is filled in.
        m_form->rv500SettingFormShow();
        QVERIFY(!panel()->factoryResetButton()->isVisible());
        const auto labels = panel()->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->objectName() == QLatin1String("fwverson_label"))
                QVERIFY(!label->isVisible());
        }
        // Disabling blocks the user but not the program, so the other tests can still change this
        // list through setCurrentIndex().
        QVERIFY(!combo("outputsize_comboBox")->isEnabled());
        QVERIFY(panel()->awbButton()->isVisible());
        // The position in this list is the row number used by the tests above: row 0 is the one
        // that an unknown size falls back to.
        QCOMPARE(RV500SettingForm::outputFormatTexts().value(0),
            QStringLiteral("H264, 1920x1080, 30fps"));
        QCOMPARE(RV500SettingForm::outputFormatTexts().size(), 8);
        QVERIFY(m_form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(m_form->testAttribute(Qt::WA_TranslucentBackground));
        m_form->slot_UpdateFormSizeGloab(100, 50, 1280, 720);
        // Centred in the given area and moved by its origin: (1280 - 450) / 2 = 415 and (720 -
        // 380) / 2 = 170, plus 100 and 50.
        QCOMPARE(m_form->geometry(), QRect(100 + 415, 50 + 170, 450, 380));
    }
};

QTEST_MAIN(RV500SettingFormTest)
#include "test_RV500SettingForm.moc"
