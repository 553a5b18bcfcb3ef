// The generic settings panel of model 6 over the capture library itself: a camera source whose
// formats, standard controls and extension unit are the in-memory fakes. The panel's choices
// reach the unit as register writes, and it fills itself from the library's answers.

#include "CaptureSourceStage.h"
#include "GrabnelGlobals.h"
#include "PipelineGraph.h"
#include "fixtures/FakeUvcExtensionUnit.h"
#include "fixtures/FakeV4l2Controls.h"
#include "fixtures/FakeV4l2Device.h"
#include "liveview/GrabnelSettingsCamera.h"
#include "settings/SettingForm.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <gtest/gtest.h>

using namespace grabnel;
using kx::platform::CameraProperty;
using kx::test::FakeUvcExtensionUnit;
using kx::test::FakeV4l2Controls;
using kx::test::FakeV4l2Device;

namespace {


// Builds a capture graph by hand whose source stage reaches its camera through three hooks, then
// lets the settings form fill itself from it and write back. A hook hands out a unique_ptr, so
// whoever opens a device also destroys it. The Lent classes are therefore thin forwarders that may
// come and go while the fakes on the test's stack keep their state. Hooks and graph are global, so
// the test releases the pipeline and resets the hooks before the fakes go out of scope.
class LentNode : public kx::platform::IV4l2Device
{
public:
    explicit LentNode(FakeV4l2Device &node)
        : node_(node)
    { }
    bool queryCapability(v4l2_capability &c) override { return node_.queryCapability(c); }
    bool enumFormat(v4l2_fmtdesc &f) override { return node_.enumFormat(f); }
    bool enumFrameSizes(v4l2_frmsizeenum &s) override { return node_.enumFrameSizes(s); }
    bool enumFrameIntervals(v4l2_frmivalenum &i) override { return node_.enumFrameIntervals(i); }
    bool getFormat(v4l2_format &f) override { return node_.getFormat(f); }
    bool setFormat(v4l2_format &f) override { return node_.setFormat(f); }
    bool getParameters(v4l2_streamparm &p) override { return node_.getParameters(p); }
    bool setParameters(v4l2_streamparm &p) override { return node_.setParameters(p); }

private:
    // Borrowed, not owned: the fake must outlive every wrapper made from it.
    FakeV4l2Device &node_;
};

// Forwards to the shared fake, so a value set through one wrapper is there for the next one
// opened.
class LentControls : public kx::platform::IV4l2Controls
{
public:
    explicit LentControls(FakeV4l2Controls &controls)
        : controls_(controls)
    { }
    bool range(CameraProperty p, kx::platform::CameraPropertyRange &r) override { return controls_.range(p, r); }
    bool get(CameraProperty p, int32_t &v) override { return controls_.get(p, v); }
    bool set(CameraProperty p, int32_t v) override { return controls_.set(p, v); }
    bool getAutomatic(CameraProperty p, bool &a) override { return controls_.getAutomatic(p, a); }
    bool setAutomatic(CameraProperty p, bool a) override { return controls_.setAutomatic(p, a); }

private:
    FakeV4l2Controls &controls_;
};

// Writes sent through any wrapper are recorded in the one fake unit, where the test reads them
// back in order.
class LentUnit : public kx::platform::IUvcExtensionUnit
{
public:
    explicit LentUnit(FakeUvcExtensionUnit &unit)
        : unit_(unit)
    { }
    bool setCurrent(uint8_t s, const Payload &d) override { return unit_.setCurrent(s, d); }
    bool getCurrent(uint8_t s, Payload &d) override { return unit_.getCurrent(s, d); }

private:
    FakeUvcExtensionUnit &unit_;
};

TEST(GrabnelSettingForm, Model6FillsFromTheLibraryAndWritesItsRegisters)
{
    FakeV4l2Device node("Desk Camera", V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING,
        std::vector<FakeV4l2Device::Format> { { V4L2_PIX_FMT_MJPEG,
            { { 640, 480, { { 1, 30 } } }, { 1920, 1080, { { 1, 30 } } } } } });
    node.setCurrent(V4L2_PIX_FMT_MJPEG, 1920, 1080, { 1, 30 });
    FakeV4l2Controls controls;
    // The current value 120 differs from every number in the range, so a slider at 120 shows that
    // the value itself was read.
    controls.addProperty(CameraProperty::Focus, { 0, 200, 1, 50 }, 120);
    controls.addAutomatic(CameraProperty::Focus, false);
    FakeUvcExtensionUnit unit;
    const char version[] = "T100v21";
    // Each address answers one character: 1 gives 'T', 5 gives 'v', 7 gives the last '1'. The
    // terminating zero is not stored.
    for (int address = 1; address <= 7; ++address)
        unit.setAnswer(uint16_t(address), uint8_t(version[address - 1]));
    // The lambda holds a reference to a local variable, so the hook must not be called once this
    // test has returned.
    hooks().openV4l2Device = [&node](const std::string &) -> std::unique_ptr<kx::platform::IV4l2Device> {
        return std::make_unique<LentNode>(node);
    };
    hooks().openControls = [&controls](const kx::platform::VideoCaptureDevice &)
        -> std::unique_ptr<kx::platform::IV4l2Controls> { return std::make_unique<LentControls>(controls); };
    hooks().openExtensionUnit = [&unit](const kx::platform::VideoCaptureDevice &, const char *set)
        -> std::unique_ptr<kx::platform::IUvcExtensionUnit> {
        // Any other set identifier gets null, so the form's writes reach the fake only if the
        // library asks for exactly this unit.
        return std::string(set) == "F679EF5B-54DF-4BFC-B8CB-CA7E89A5233F" ? std::make_unique<LentUnit>(unit)
                                                                          : nullptr;
    };
    kx::platform::VideoCaptureDevice device;
    device.friendlyName = "Desk Camera";
    device.devicePath = "\\\\?\\usb#vid_1d4d&pid_600b&mi_00#1-2#{video}";
    device.input.format = "video4linux2";
    device.input.url = "/dev/video7";
    g_pGraph = std::make_shared<PipelineGraph>();
    // Both globals refer to the same graph object.
    g_pCapture = g_pGraph;
    g_pSrcFilter = std::make_shared<CaptureSourceStage>(device);
    g_pGraph->addStage(g_pSrcFilter, "Video Capture Sources");

    GrabnelSettingsCamera camera;
    SettingForm form;
    form.setCamera(&camera);
    // The signal passes its argument by reference and the lambda runs inside the emit, so the form
    // has the model number as soon as the emit returns. It has to be connected before the form is
    // shown and fills itself.
    QObject::connect(&form, &SettingForm::SynDeviceModelSignals, [](DWORD &m) { m = 6; });
    form.SettingFormShow();
    EXPECT_EQ(form.resolutionCombo()->count(), 4); // 640x480 plain, 1920x1080 in three rates
    EXPECT_EQ(form.focusSlider()->value(), 120);
    EXPECT_EQ(form.focusSlider()->maximum(), 200);
    EXPECT_EQ(form.firmwareLabel()->text().toStdString(), "T100v21");

    // Drops whatever was written while the form filled itself, so the count below covers the two
    // choices only.
    unit.clear();
    form.rotateCombo()->setCurrentIndex(3); // Mirror
    // A combo box signals a change only when the index differs, so this picks another entry than
    // the current one: 0 becomes 1, anything else becomes 0.
    form.powerFrequencyCombo()->setCurrentIndex(form.powerFrequencyCombo()->currentIndex() == 0 ? 1 : 0);
    const auto writes = unit.writes();
    // Stops the test here on a wrong count, because the next checks index both entries.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0], (FakeUvcExtensionUnit::Sent { 5, 8, 1 }));
    // Only the command is compared, since the value sent depends on which entry was picked above.
    EXPECT_EQ(writes[1].command, 13);

    // The pipeline goes first, while the hooks and the fakes behind them are still in place.
    ReleaseDirectXObject();
    resetHooks();
}

} // namespace
