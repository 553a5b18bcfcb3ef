// The capture library as a program loads it: a shared library with plain C exports, which give
// their answers for a process that has built no pipeline, and release safely more than once.

#include "grabnel/Grabnel.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Each test reaches the library the way a foreign program would: SetUp opens the shared object at
// run time, get() turns an export's name into a typed pointer, and TearDown closes the handle. The
// header supplies just the constants and record types; nothing here calls an export by direct
// linkage, so a function that lost its plain C name fails the lookup. Pointers from get() are good
// only until TearDown.
class GrabnelLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves the library's undefined functions here, so a missing dependency fails
        // the open instead of a later call. RTLD_LOCAL keeps its symbols out of the global scope,
        // which leaves dlsym on this handle as the way in.
        library_ = ::dlopen(KX_FIXTURE_BIN_DIR "/libGrabnel.so", RTLD_NOW | RTLD_LOCAL);
        // A fatal failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_NE(library_, nullptr) << ::dlerror();
    }
    void TearDown() override
    {
        // The handle is null when the open failed, and dlclose must not be given that.
        if (library_) {
            EXPECT_EQ(::dlclose(library_), 0);
        }
    }

    // Function is a bare function type such as int32_t(int), and the result is a pointer to it. C
    // exports carry no type information, so neither the compiler nor dlsym can notice a wrong
    // signature: the type written at the call must match the header's declaration.
    template <typename Function> Function *get(const char *name)
    {
        void *symbol = ::dlsym(library_, name);
        // Fatal assertions need a function returning void, so a missing name is recorded here as a
        // non-fatal failure.
        EXPECT_NE(symbol, nullptr) << name;
        return reinterpret_cast<Function *>(symbol);
    }

    // Owned by the fixture: opened in SetUp and closed once in TearDown.
    void *library_ = nullptr;
};

// Looks names up without calling them. The unmangled names prove C linkage, and the mangled name
// of the variable grabnel::g_pGraph must not be found, so internal state may not become a dynamic
// symbol.
TEST_F(GrabnelLoad, ExportsThePlainFunctionsOnly)
{
    for (const char *name : { "InitializeDirectX", "UninitializeDirectX", "ReleaseDirectXObject",
             "UninitializePreviewVideo", "TestDLL", "StopPreviewVideo", "OnHandleGraphEvent",
             "RepaintVideo", "VideoWindow_Show", "VideoWindow_Hide", "GetFrameRate",
             "GetNativeVideoSize", "CaptureStillImageToFile", "SetRTSPParameter",
             "DetVosRTSPLinkState", "SetRTSPServerState", "DetDxRTSPDecodeThread", "AddAudioSource",
             "DigitalZoom", "GetDirectXObject_Audio", "GetMicVolume_1", "SetMicVolume_1",
             "GetPreviewL3Wnd", "DetectPowerSaveing", "TestFilter", "InitializePreviewVideo_RTSP",
             "InitializePreviewVideo_RTSP_Simple", "InitializePreviewVideo_RTSP_Simple_GDI",
             "StartRecordVideo", "InitializePreviewVideo", "InitializePreviewVideo_Simple",
             "InitializePreviewVideo_MJPG", "InitializePreviewVideo_MJPG_GDI",
             "InitializePreviewVideo_MJPG_Simple", "InitializePreviewVideo_MJPG_Simple_GDI",
             "InitializePreviewVideo_SetStreamFormat", "InitializePreviewVideo_SetStreamFormat_GDI",
             "InitializePreviewVideo_SetStreamFormat_Simple",
             "InitializePreviewVideo_SetStreamFormat_Simple_GDI",
             "InitializePreviewVideo_SetStreamFormat_Advance",
             "InitializePreviewVideo_RTSPServer_Simple",
             "InitializePreviewVideo_RTSPServer_Simple_GDI",
             "InitializePreviewVideo_RTSPServer_MJPG_Simple",
             "InitializePreviewVideo_RTSPServer_MJPG_Simple_GDI", "BreakPinConnection",
             "GetDirectXObjectRTSPServer", "SetRTSPServerParameter", "StartCaptureVideo",
             "StartCaptureVideo_UVC", "StartCaptureVideo_KV110", "StopCaptureVideo",
             "ShowCompressCodecConfiguration", "GetCategoryInfo", "EnumCategoryFilters", "ClearDC",
             "GDIOverlay_ClearAllToStack", "GDIOverlay_RestrictStack", "GDIOverlay_StackRelease",
             "GDIOverlay_StackRelease_ForChangeResolution", "GDIDCSize", "GDIOverlay_MouseDown",
             "GDIOverlay_MouseMove", "GDIOverlay_MouseUp", "GDIOverlay_Text", "GDILaser",
             "BlendBitmap", "DCtoImage", "ImagetoDC", "BackStore", "Recover_Annotation",
             "Recover_Annotation_Resize", "DisableStoreFlag", "SetBorderColor",
             "GDIOverlay_UndoRedo", "ReleaseDirectXObject_Audio", "GetDirectXObject",
             "GetDirectXObject_VMR9", "GetDirectXObject_VMR7_GDI", "GetDirectXObject_VMR7",
             "GetDirectXObjectSource", "StartPreviewVideo", "ChangePreviewState", "PauseStream",
             "OnResizeVideoWindow", "RepaintFullScreenVideo", "WindowProc", "DetectCaptureDeviceEx",
             "DetectCaptureDeviceEx_USB", "EnumVosmarDeviceType", "EnumVosmarDeviceModel",
             "SetStreamFormat", "GetCurrentResolutionInfo", "GetResolutionInfo",
             "SetBrightnessValue", "SetContrastValue", "SetHueValue", "SetSaturationValue",
             "SetSharpnessValue", "SetGammaValue", "SetColorEnableValue", "SetWhiteBalanceValue",
             "SetBacklightValue", "SetGainValue", "SetExposureValue", "SetFocusValue",
             "QueryBrightnessRange", "QueryContrastRange", "QueryHueRange", "QuerySaturationRange",
             "QuerySharpnessRange", "QueryGammaRange", "QueryColorEnableRange",
             "QueryWhiteBalanceRange", "QueryBacklightRange", "QueryGainRange",
             "QueryExposureRange", "QueryFocusRange", "GetCurrentAudioInfo",
             "ShowCameraPropertyDialog", "IsVistaOS", "IsWin8OS", "IsAdministrator",
             "CaptureStillImageToFile2", "StartGrabImage", "StopGrabImage", "OnCaptureBitmap",
             "WriteToASIC", "ReadFromASIC", "WriteToASIC_TR100", "ReadFromASIC_TR100",
             "WriteToASIC_TR300", "ReadFromASIC_TR300", "WriteToASIC_KV110_TR100",
             "ReadFromASIC_KV110_TR100", "SetKV110FocusMode", "WriteToSensor", "ReadFromSensor",
             "GetFWVersion", "WirelessDeviceList", "WirelessFrameRate" }) {
        // Non-fatal, so one run reports every name that is missing and not just the first.
        EXPECT_NE(::dlsym(library_, name), nullptr) << name;
    }
    // The module state stays inside.
    EXPECT_EQ(::dlsym(library_, "_ZN7grabnel8g_pGraphE"), nullptr);
}

// Calls exports in a process where this test has initialised nothing, and pins both the result
// codes and what happens to output variables. Outputs start at unusual values such as 1234 or 77,
// so that "left alone" can be told from "written with a default".
TEST_F(GrabnelLoad, AnswersWithoutAPipeline)
{
    EXPECT_EQ(get<int32_t()>("TestDLL")(), 0);
    EXPECT_EQ(get<int32_t()>("UninitializePreviewVideo")(), 0);
    // Taking down an absent preview succeeds, as the line before shows, but stopping one that was
    // never started is an error. Callers can see the difference, so the two must not be unified.
    EXPECT_EQ(get<int32_t()>("StopPreviewVideo")(), GRABNEL_E_FAIL);
    EXPECT_EQ(get<int32_t()>("OnHandleGraphEvent")(), GRABNEL_E_POINTER);
    EXPECT_EQ(get<int32_t()>("StartRecordVideo")(), GRABNEL_E_POINTER);
    EXPECT_EQ(get<int32_t(int)>("RepaintVideo")(5), 0);
    get<void()>("VideoWindow_Show")();
    get<void()>("VideoWindow_Hide")();
    EXPECT_EQ(get<int32_t(int)>("SetRTSPServerState")(1), 0);

    // GetFrameRate returns void, so the untouched variable is the only sign that there was nothing
    // to report.
    int frames = 1234;
    get<void(int *)>("GetFrameRate")(&frames);
    EXPECT_EQ(frames, 1234);

    int linkState = 77;
    EXPECT_NE(get<int32_t(int *)>("DetVosRTSPLinkState")(&linkState), 0);
    EXPECT_EQ(linkState, 77);

    // The call fails and yet fills in 640 x 480, while the size code keeps its 42. A caller that
    // ignores the result therefore still gets a non-zero size for its buffer.
    int width = 0;
    int height = 0;
    int sizeCode = 42;
    EXPECT_EQ(get<int32_t(int *, int *, int *)>("GetNativeVideoSize")(&width, &height, &sizeCode),
        GRABNEL_E_FAIL);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(sizeCode, 42);

    // No frame yet: the caller's buffer stays as it was.
    std::vector<unsigned char> still(640 * 480 * 4, 0xAB);
    EXPECT_EQ(get<int32_t(void *)>("CaptureStillImageToFile")(still.data()), GRABNEL_S_FALSE);
    // Counting the fill byte over all 640 * 480 * 4 = 1,228,800 bytes catches a single overwritten
    // byte, unless it was overwritten with 0xAB itself. The cast matches the signed type that
    // std::count returns.
    EXPECT_EQ(std::count(still.begin(), still.end(), 0xAB), static_cast<long>(still.size()));

    // The overlay calls do nothing.
    get<void()>("ClearDC")();
    EXPECT_EQ(get<void *()>("GDIOverlay_ClearAllToStack")(), nullptr);
    EXPECT_EQ(get<int()>("GDIOverlay_RestrictStack")(), 0);
    get<void()>("GDIOverlay_StackRelease")();
    get<void()>("GDIOverlay_StackRelease_ForChangeResolution")();
    // Asked again after both releases, to show that they did not change the answer.
    EXPECT_EQ(get<int()>("GDIOverlay_RestrictStack")(), 0);

    // Run state, formats and properties without a pipeline.
    int state = 0;
    EXPECT_EQ(get<int32_t()>("StartPreviewVideo")(), GRABNEL_E_FAIL);
    EXPECT_EQ(get<int32_t()>("PauseStream")(), GRABNEL_E_FAIL);
    // Unlike the start and pause above, this call succeeds without a pipeline and writes its
    // output: state goes from 0 to 1.
    EXPECT_EQ(get<int32_t(int, int *)>("ChangePreviewState")(0, &state), 0);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(get<int32_t()>("RepaintFullScreenVideo")(), 0);
    EXPECT_EQ(get<int32_t(int, int)>("SetStreamFormat")(0, 30), GRABNEL_E_FAIL);
    // The property calls answer "no interface" where the run-state and format calls answer a plain
    // failure.
    EXPECT_EQ(get<int32_t(int)>("SetBrightnessValue")(10), GRABNEL_E_NOINTERFACE);
    // One variable stands in for all five outputs, so a write of anything but 5 through any of the
    // pointers shows up in the single check below.
    int value = 5;
    EXPECT_EQ(get<int32_t(int *, int *, int *, int *, int *)>("QueryFocusRange")(
                  &value, &value, &value, &value, &value),
        GRABNEL_E_NOINTERFACE);
    EXPECT_EQ(value, 5);
    // The expected value is worked out from the effective user id, so the test holds both for root
    // and for an ordinary user.
    EXPECT_EQ(get<int()>("IsAdministrator")(), ::geteuid() == 0 ? 1 : 0);

    // Registers without a capture source: an error, and a read's variable stays.
    unsigned char byte = 0x5A;
    EXPECT_EQ(get<int32_t(int, int)>("WriteToASIC")(0x900, 1), GRABNEL_E_FAIL);
    EXPECT_EQ(get<int32_t(int, unsigned char *)>("ReadFromASIC")(0x900, &byte), GRABNEL_E_FAIL);
    EXPECT_EQ(byte, 0x5A);
}

// Runs the whole teardown sequence twice with nothing built. The second round starts from an
// already uninitialised library, so each call has to accept state that is already gone and still
// answer 0.
TEST_F(GrabnelLoad, ReleasingTwiceIsSafe)
{
    auto release = get<int32_t()>("ReleaseDirectXObject");
    auto uninitializePreview = get<int32_t()>("UninitializePreviewVideo");
    auto uninitialize = get<int32_t()>("UninitializeDirectX");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(uninitializePreview(), 0);
        EXPECT_EQ(release(), 0);
        EXPECT_EQ(uninitialize(), 0);
    }
    // The releases must leave the library in its "no pipeline" state, where a stop is refused as
    // before.
    EXPECT_EQ(get<int32_t()>("StopPreviewVideo")(), GRABNEL_E_FAIL);
}

// Without a GUI application no video can be presented: the start says so and fails.
TEST_F(GrabnelLoad, InitializeWithoutDisplayFails)
{
    EXPECT_EQ(get<int32_t()>("InitializeDirectX")(), GRABNEL_E_FAIL);
    // Uninitialising must also succeed after an initialisation that failed, so callers can pair
    // the two calls without checking the first.
    EXPECT_EQ(get<int32_t()>("UninitializeDirectX")(), 0);
}

// Fixes the order of the category rows as well as their contents: callers pick a row by index and
// pass its category pointer on to EnumCategoryFilters.
TEST_F(GrabnelLoad, CategoryTable)
{
    // Zeroed first, so a row the library did not fill shows up as a null category.
    GrabnelCategoryInfo rows[GRABNEL_CATEGORY_COUNT] = {};
    int count = 0;
    EXPECT_EQ(get<int32_t(void *, int *)>("GetCategoryInfo")(rows, &count), 0);
    ASSERT_EQ(count, 6);
    const char *names[] = { "Audio Capture Sources", "Audio Compressors", "Audio Renderers",
        "DirectShow Filters", "Video Capture Sources", "Video Compressors" };
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(rows[i].name, names[i]);
        // Fatal, because the checks below dereference these pointers.
        ASSERT_NE(rows[i].category, nullptr);
    }
    // Only the first 32-bit field of each GUID is compared, which is enough to tell these two rows
    // apart.
    EXPECT_EQ(rows[4].category->Data1, 0x860BB310u);
    EXPECT_EQ(rows[0].category->Data1, 0x33D9A762u);

    // A category without devices on this system: nothing written, 1.
    char buffer[64] = {};
    auto enumerate = get<int32_t(const GUID *, char *, int)>("EnumCategoryFilters");
    EXPECT_EQ(enumerate(rows[2].category, buffer, sizeof buffer), 1);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(enumerate(nullptr, buffer, sizeof buffer), GRABNEL_E_POINTER);
}

// The sharing record is a flat block of bytes with text and number fields at fixed offsets. The
// test checks the result codes for a well-formed record, a null pointer and an unterminated
// address.
TEST_F(GrabnelLoad, SharingRecordIsRead)
{
    unsigned char record[GRABNEL_SHARING_RECORD_SIZE] = {};
    std::strcpy(reinterpret_cast<char *>(record), "127.0.0.1");
    // The two bytes read high byte first give 0x216A, which is 8554. The bytes before them stay
    // zero from the initialiser.
    record[GRABNEL_SHARING_PORT_OFFSET + 2] = 0x21;
    record[GRABNEL_SHARING_PORT_OFFSET + 3] = 0x6A;
    std::strcpy(reinterpret_cast<char *>(record + GRABNEL_SHARING_PATH_OFFSET), "vp8");
    auto set = get<int32_t(const void *)>("SetRTSPParameter");
    EXPECT_EQ(set(record), 0);
    EXPECT_EQ(set(nullptr), GRABNEL_E_POINTER);
    // Fills the whole address field and so removes its terminating zero. The port and path are
    // still as accepted above, so the address alone causes the refusal, and the library must not
    // read past the field in search of its end.
    std::memset(record, 'A', GRABNEL_SHARING_ADDRESS_SIZE);
    EXPECT_EQ(set(record), GRABNEL_E_INVALIDARG);
}

// The drive, camera and thumbnail functions are only looked up here; of this list, the volume
// calls are the ones that are run.
TEST_F(GrabnelLoad, ExportsThePeripheryFunctions)
{
    for (const char *name : { "MSDC_GetDriveName", "MSDC_GetInquireData", "MSDC_SwitchToCamera",
             "MSDC_PowerOn", "MSDC_PowerOff", "MSDC_QueryPower", "OldModel_QueryPower",
             "OldModel_SetPower", "Query_DeviceModel", "CAM_GetConfigObject",
             "CAM_ReleaseConfigObject", "CAM_SwitchToMSDC", "CAM_SetPower", "CAM_QueryPower",
             "InitializeMicVolume", "UninitializeMicVolume", "SetMicVolume", "GetMicVolume",
             "GrabVideoThumbnail", "GetVideoFileSize" }) {
        EXPECT_NE(::dlsym(library_, name), nullptr) << name;
    }
    // Without a mixer the volume calls answer 1 and write nothing.
    int volume = 12;
    EXPECT_EQ(get<int32_t(int)>("SetMicVolume")(3), 1);
    EXPECT_EQ(get<int32_t(int *)>("GetMicVolume")(&volume), 1);
    EXPECT_EQ(volume, 12);
    // Releasing a mixer that was never opened counts as success, unlike setting or reading its
    // volume.
    EXPECT_EQ(get<int32_t()>("UninitializeMicVolume")(), 0);
}

} // namespace
