#pragma once

/* Grabnel: the capture library's plain C interface. Every export works on the library's one set
 * of module-global pipeline objects; none takes or hands out an object. Results are HRESULT-style
 * 32-bit codes: 0 success, negative failure. */

#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GRABNEL_API __attribute__((visibility("default")))

/* Result codes, with the numeric values callers compare against. */
static const int32_t GRABNEL_S_OK = 0;
static const int32_t GRABNEL_S_FALSE = 1;
static const int32_t GRABNEL_E_NOTIMPL = (int32_t)0x80004001;
static const int32_t GRABNEL_E_NOINTERFACE = (int32_t)0x80004002;
static const int32_t GRABNEL_E_POINTER = (int32_t)0x80004003;
static const int32_t GRABNEL_E_FAIL = (int32_t)0x80004005;
static const int32_t GRABNEL_E_OUTOFMEMORY = (int32_t)0x8007000E;
static const int32_t GRABNEL_E_INVALIDARG = (int32_t)0x80070057;
static const int32_t GRABNEL_E_PATH_NOT_FOUND = (int32_t)0x80070003;
static const int32_t GRABNEL_E_ACCESSDENIED = (int32_t)0x80070005;
/* The call does not fit what the pipeline is doing (a second recording over a running one). */
static const int32_t GRABNEL_E_WRONG_STATE = (int32_t)0x80040227;
/* Abort codes a recording reports through OnHandleGraphEvent. */
static const int32_t GRABNEL_E_FILE_NOT_FOUND = (int32_t)0x80070002;
static const int32_t GRABNEL_E_DISK_FULL = (int32_t)0x80070070;
static const int32_t GRABNEL_E_FILE_INVALID = (int32_t)0x800703EE;

/* Pipeline events (OnHandleGraphEvent) and the notify message a pipeline posts. */
static const int32_t GRABNEL_EC_ERRORABORT = 3;
static const int32_t GRABNEL_EC_DEVICE_LOST = 0x1F;
static const uint32_t GRABNEL_GRAPH_NOTIFY_MESSAGE = 0x8001;

#ifndef GUID_DEFINED
#define GUID_DEFINED
typedef struct _GUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
} GUID;
#endif

/* One row of the device-category table of GetCategoryInfo: the category's id (pointing into the
 * library's own constants) and its display name. */
typedef struct GrabnelCategoryInfo
{
    const GUID *category;
    char name[128];
} GrabnelCategoryInfo;

enum { GRABNEL_CATEGORY_COUNT = 6 };

/* The image-sharing server record SetRTSPParameter reads (924 bytes, integers big-endian). */
enum {
    GRABNEL_SHARING_RECORD_SIZE = 924,
    GRABNEL_SHARING_ADDRESS_OFFSET = 0,
    GRABNEL_SHARING_ADDRESS_SIZE = 33,
    GRABNEL_SHARING_PORT_OFFSET = 332,
    GRABNEL_SHARING_WIDTH_OFFSET = 880,
    GRABNEL_SHARING_HEIGHT_OFFSET = 884,
    GRABNEL_SHARING_PATH_OFFSET = 888,
    GRABNEL_SHARING_PATH_SIZE = 32,
    /* The largest picture width or height a record may name (it sizes the pictures and the
     * overlay before the first packet arrives); a larger one is refused. */
    GRABNEL_SHARING_MAX_SIDE = 8192
};

/* A rectangle in a window's client area. */
typedef struct GrabnelRect
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} GrabnelRect;

/* Window arguments are the client's objects: the owner is a QWidget*, the notify window a QObject*
 * that receives a posted QEvent of type GRABNEL_GRAPH_NOTIFY_EVENT whenever the pipeline queues an
 * event (message 0x8001 is application message 1: QEvent::User + 1). */
static const int GRABNEL_GRAPH_NOTIFY_EVENT = 1000 + 1;

/* Start, stop and release. */
GRABNEL_API int32_t InitializeDirectX(void);
GRABNEL_API int32_t UninitializeDirectX(void);
GRABNEL_API int32_t ReleaseDirectXObject(void);
GRABNEL_API int32_t ReleaseDirectXObject_Audio(void);
GRABNEL_API int32_t UninitializePreviewVideo(void);
GRABNEL_API int32_t TestDLL(void);

/* Renderer pipelines and the capture source. */
GRABNEL_API int32_t GetDirectXObject(void *notifyWindow, void *ownerWindow);
GRABNEL_API int32_t GetDirectXObject_VMR9(void *notifyWindow, void *ownerWindow);
GRABNEL_API int32_t GetDirectXObject_VMR7_GDI(void *notifyWindow, void *ownerWindow);
GRABNEL_API int32_t GetDirectXObject_VMR7(void *notifyWindow, void *ownerWindow);
GRABNEL_API int32_t GetDirectXObjectSource(void);

/* Run state, pipeline events and the video window. */
GRABNEL_API int32_t StartPreviewVideo(void);
GRABNEL_API int32_t StopPreviewVideo(void);
GRABNEL_API int32_t ChangePreviewState(int stop, int *state);
GRABNEL_API int32_t PauseStream(void);
GRABNEL_API int32_t OnResizeVideoWindow(const GrabnelRect *destination);
GRABNEL_API int32_t RepaintFullScreenVideo(void);
GRABNEL_API intptr_t WindowProc(void *window, uint32_t message, uintptr_t wParam, intptr_t lParam);
GRABNEL_API int32_t OnHandleGraphEvent(void);
GRABNEL_API int32_t RepaintVideo(int sizeCode);
GRABNEL_API void VideoWindow_Show(void);
GRABNEL_API void VideoWindow_Hide(void);

/* Stream formats. text: at least 32 bytes. framesPerSecond 100 keeps the format's own rate. */
GRABNEL_API int32_t SetStreamFormat(int capabilityIndex, int framesPerSecond);
GRABNEL_API int32_t GetCurrentResolutionInfo(int *index);
GRABNEL_API int32_t GetResolutionInfo(int *count, char *text, int index);

/* Picture and camera controls. Flags: 1 automatic, 2 manual. SetWhiteBalanceValue's second
 * argument is non-zero for manual; SetExposureValue's and SetFocusValue's non-zero for automatic.
 */
GRABNEL_API int32_t SetBrightnessValue(int value);
GRABNEL_API int32_t SetContrastValue(int value);
GRABNEL_API int32_t SetHueValue(int value);
GRABNEL_API int32_t SetSaturationValue(int value);
GRABNEL_API int32_t SetSharpnessValue(int value);
GRABNEL_API int32_t SetGammaValue(int value);
GRABNEL_API int32_t SetColorEnableValue(int value);
GRABNEL_API int32_t SetWhiteBalanceValue(int value, int manual);
GRABNEL_API int32_t SetBacklightValue(int value);
GRABNEL_API int32_t SetGainValue(int value);
GRABNEL_API int32_t SetExposureValue(int value, int automatic);
GRABNEL_API int32_t SetFocusValue(int value, int automatic);
GRABNEL_API int32_t QueryBrightnessRange(int *value, int *minimum, int *maximum, int *defaultValue);
GRABNEL_API int32_t QueryContrastRange(int *value, int *minimum, int *maximum, int *defaultValue);
GRABNEL_API int32_t QueryHueRange(int *value, int *minimum, int *maximum, int *defaultValue);
GRABNEL_API int32_t QuerySaturationRange(int *value, int *minimum, int *maximum, int *defaultValue);
GRABNEL_API int32_t QuerySharpnessRange(int *value, int *minimum, int *maximum, int *defaultValue);
GRABNEL_API int32_t QueryGammaRange(int *value, int *minimum, int *maximum, int *defaultValue);
GRABNEL_API int32_t QueryColorEnableRange(
    int *value, int *minimum, int *maximum, int *defaultValue);
GRABNEL_API int32_t QueryWhiteBalanceRange(
    int *value, int *minimum, int *maximum, int *defaultValue, int *flags);
GRABNEL_API int32_t QueryBacklightRange(int *value, int *minimum, int *maximum, int *defaultValue);
GRABNEL_API int32_t QueryGainRange(int *value, int *minimum, int *maximum, int *defaultValue);
GRABNEL_API int32_t QueryExposureRange(
    int *value, int *minimum, int *maximum, int *defaultValue, int *flags);
GRABNEL_API int32_t QueryFocusRange(
    int *value, int *minimum, int *maximum, int *defaultValue, int *flags);

/* Diagnostics, the camera's property dialog (owner: a QWidget*) and system checks. */
GRABNEL_API int32_t GetCurrentAudioInfo(void);
GRABNEL_API int32_t ShowCameraPropertyDialog(void *owner);
GRABNEL_API int IsVistaOS(void);
GRABNEL_API int IsWin8OS(void);
GRABNEL_API int IsAdministrator(void);

/* Renderer figures. */
GRABNEL_API void GetFrameRate(int *framesDrawn);
GRABNEL_API int32_t GetNativeVideoSize(int *width, int *height, int *sizeCode);

/* Stills: buffer holds width x height x 4 bytes of the size GetNativeVideoSize reports; the
 * pixels are RGB24 or RGB32 (BGR or BGRA bytes), rows bottom-up. CaptureStillImageToFile answers
 * GRABNEL_S_FALSE when it copied nothing (no frame yet). */
GRABNEL_API int32_t CaptureStillImageToFile(void *buffer);
GRABNEL_API int32_t CaptureStillImageToFile2(void *buffer, int *gotFrame);
GRABNEL_API int32_t StartGrabImage(void);
GRABNEL_API int32_t StopGrabImage(void);
GRABNEL_API int32_t OnCaptureBitmap(void);

/* The camera processor's and sensor's registers through the camera's extension unit: 0, E_FAIL
 * without a capture source, E_NOINTERFACE without the unit, or the failed request's code. A read
 * stores into *value only on success. The sensor calls answer 1 on success, else 0. */
GRABNEL_API int32_t WriteToASIC(int address, int value);
GRABNEL_API int32_t ReadFromASIC(int address, unsigned char *value);
GRABNEL_API int32_t WriteToASIC_TR100(int address, int value);
GRABNEL_API int32_t ReadFromASIC_TR100(int address, unsigned char *value);
GRABNEL_API int32_t WriteToASIC_TR300(int address, int value);
GRABNEL_API int32_t ReadFromASIC_TR300(int address, uint16_t *value);
GRABNEL_API int32_t WriteToASIC_KV110_TR100(int address, int value);
GRABNEL_API int32_t ReadFromASIC_KV110_TR100(int address, unsigned char *value);
GRABNEL_API int32_t SetKV110FocusMode(int mode);
GRABNEL_API int WriteToSensor(int deviceAddress, int registerAddress, int value, int byteCount);
GRABNEL_API int ReadFromSensor(
    int deviceAddress, int registerAddress, uint16_t *value, int byteCount);

/* Identification. GetFWVersion: text (at least 128 bytes) receives the firmware text of the last
 * document camera found on the USB tree, or the text of an earlier call when none is found now
 * (empty at first); answers 0, E_POINTER for a null text. WirelessDeviceList asks the wireless dock
 * (the capture source) for the cameras it serves: found 1 when a dock camera is listed,
 * isProduct6003 1 when it is of product 6003; answers the last list request's code.
 * WirelessFrameRate: the dock's frame rate from the running preview's capture source; 0 without
 * one. */
GRABNEL_API int32_t GetFWVersion(char *text);
GRABNEL_API int32_t WirelessDeviceList(int *found, int *isProduct6003);
GRABNEL_API int32_t WirelessFrameRate(int *rate);

/* Image sharing. record: GRABNEL_SHARING_RECORD_SIZE bytes. */
GRABNEL_API int32_t SetRTSPParameter(const void *record);
GRABNEL_API int32_t DetVosRTSPLinkState(int *state);
/* The RTSP sender (image sharing): GetDirectXObjectRTSPServer adds it and its branch's stages to
 * a renderer pipeline, for the InitializePreviewVideo_RTSPServer chains. SetRTSPServerParameter:
 * port (0: 8554), the stream path (name, cut at 127 characters; empty: "vp8"), bit
 * rate in kbit/s (p3, 0: 2000), frames per second (p6, 0: 30), key-frame interval in frames (p7,
 * 0: 30), the most clients at once (p9, 0: any); p4, p5 and p8 are not used. They apply at the
 * next SetRTSPServerState(1), which starts listening; SetRTSPServerState(0) closes the port and
 * every session, as ReleaseDirectXObject does. All answer 0, also without the sender. */
GRABNEL_API int32_t GetDirectXObjectRTSPServer(void);
GRABNEL_API int32_t SetRTSPServerParameter(
    int p1, const char *name, int p3, int p4, int p5, int p6, int p7, int p8, int p9);
GRABNEL_API int32_t SetRTSPServerState(int state);
/* 1 while the RTSP client's reading thread runs; E_FAIL without a client source. */
GRABNEL_API int32_t DetDxRTSPDecodeThread(int *state);
/* Kept for clients that call them: they do nothing and answer 0. */
GRABNEL_API int32_t AddAudioSource(int ignored);
GRABNEL_API int32_t DigitalZoom(int ignored);
GRABNEL_API int32_t GetDirectXObject_Audio(int ignored);
GRABNEL_API int32_t GetMicVolume_1(int ignored);
GRABNEL_API int32_t SetMicVolume_1(int ignored);
GRABNEL_API int32_t GetPreviewL3Wnd(int ignored);
GRABNEL_API int32_t DetectPowerSaveing(void);
GRABNEL_API int32_t TestFilter(void);

/* Preview chains of the camera over a renderer pipeline: the camera found as GetDirectXObjectSource
 * finds it (the _Advance chain takes the one already added), a decompressor (MJPEG for the _MJPG
 * chains, by the chosen format's coding for the _SetStreamFormat and _RTSPServer chains), the tee,
 * the still grabber and, in the _GDI chains, the drawing overlay (which needs a renderer with it).
 * capabilityIndex picks the format as GetResolutionInfo lists them, framesPerSecond its rate (100
 * keeps the format's own). The _RTSPServer chains also feed the RTSP sender of
 * GetDirectXObjectRTSPServer. One build per arming, as for the RTSP client chains; a failed build
 * answers the failing step's code and leaves what it built for ReleaseDirectXObject. */
GRABNEL_API int32_t InitializePreviewVideo(void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_Simple(void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_MJPG(void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_MJPG_GDI(void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_MJPG_Simple(void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_MJPG_Simple_GDI(void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_SetStreamFormat(
    int capabilityIndex, int framesPerSecond, void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_SetStreamFormat_GDI(
    int capabilityIndex, int framesPerSecond, void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_SetStreamFormat_Simple(
    int capabilityIndex, int framesPerSecond, void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_SetStreamFormat_Simple_GDI(
    int capabilityIndex, int framesPerSecond, void *reserved, void *owner);
/* grabberKind 0: the grabber takes 32-bit pictures before a colour converter; else 24-bit. */
GRABNEL_API int32_t InitializePreviewVideo_SetStreamFormat_Advance(
    int capabilityIndex, int framesPerSecond, char grabberKind, void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_RTSPServer_Simple(
    int capabilityIndex, int framesPerSecond, void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_RTSPServer_Simple_GDI(
    int capabilityIndex, int framesPerSecond, void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_RTSPServer_MJPG_Simple(
    int unused1, int unused2, void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_RTSPServer_MJPG_Simple_GDI(
    int unused1, int unused2, void *reserved, void *owner);
/* Takes the preview chain's connections apart (source, tee, decompressors, renderer, overlay):
 * the code of the last disconnection. */
GRABNEL_API int32_t BreakPinConnection(void);

/* Preview chains of another station's shared picture (after SetRTSPParameter and a renderer
 * pipeline; the _GDI chain needs a renderer with the overlay). One build per arming: further calls
 * answer 0 and add nothing until UninitializePreviewVideo. The first two arguments and reserved
 * are unused; owner is the QWidget the video window goes into. */
GRABNEL_API int32_t InitializePreviewVideo_RTSP(
    int unused1, int unused2, void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_RTSP_Simple(
    int unused1, int unused2, void *reserved, void *owner);
GRABNEL_API int32_t InitializePreviewVideo_RTSP_Simple_GDI(
    int unused1, int unused2, void *reserved, void *owner);

/* AVI recording on the capture output of a built preview chain. fileName: at most 255
 * characters. videoCodecName: a compressor by its name in the "Video Compressors" category
 * (EnumCategoryFilters; without regard to case), e.g. "MPEG-4 part 2"; null or empty records the
 * video as it comes, a name not listed there is refused with GRABNEL_E_FAIL and makes no file.
 * audioSourceName: a microphone by its name, its sound compressed
 * as GSM 6.10. The _UVC start holds the video back until StartRecordVideo and starts the sound
 * after a delay of its kind (1..5: 12, 16, 19, 23, 31 s, else 10 s); the _KV110 start starts the
 * video at 12 s and the sound after its kind (1: 18 s, 2: 27 s, else 12 s). Each start runs the
 * pipeline and answers the run's code; a second start before StopCaptureVideo is refused with
 * GRABNEL_E_WRONG_STATE. StopCaptureVideo (also ReleaseDirectXObject and unloading the library)
 * completes the file. */
GRABNEL_API int32_t StartCaptureVideo(
    const wchar_t *fileName, const char *videoCodecName, const char *audioSourceName);
GRABNEL_API int32_t StartCaptureVideo_UVC(const wchar_t *fileName, const char *videoCodecName,
    const char *audioSourceName, int audioDelayKind);
GRABNEL_API int32_t StartCaptureVideo_KV110(const wchar_t *fileName, const char *videoCodecName,
    const char *audioSourceName, int audioDelayKind);
GRABNEL_API int32_t StartRecordVideo(void);
GRABNEL_API int32_t StopCaptureVideo(void);
/* The settings of the compressor listed as codecName in the "Video Compressors" category
 * (without regard to case) as a modal dialog over owner (a QWidget*): 0, also when none has that
 * name; 1 when the category is empty. */
GRABNEL_API int32_t ShowCompressCodecConfiguration(void *owner, const char *codecName);

/* Device categories. table: GRABNEL_CATEGORY_COUNT rows. */
GRABNEL_API int32_t GetCategoryInfo(void *table, int *count);
GRABNEL_API int32_t EnumCategoryFilters(const GUID *category, char *buffer, int bufferSize);

/* The supported camera and the class of the attached camera. */
GRABNEL_API int32_t DetectCaptureDeviceEx(char *found);
GRABNEL_API int32_t DetectCaptureDeviceEx_USB(char *found);
GRABNEL_API int32_t EnumVosmarDeviceType(char *type);
GRABNEL_API int32_t EnumVosmarDeviceModel(char *model);

/* Drawing overlay and its undo stack. */
GRABNEL_API int GDIDCSize(int width, int height);
GRABNEL_API void ClearDC(void);
GRABNEL_API void *GDIOverlay_ClearAllToStack(void);
GRABNEL_API int GDIOverlay_RestrictStack(void);
GRABNEL_API void GDIOverlay_StackRelease(void);
GRABNEL_API void GDIOverlay_StackRelease_ForChangeResolution(void);
/* Drawing with the mouse on the overlay. Colours are indices into a 16-colour palette (white and
 * black never pure: 0xFFFFFF is the key colour that leaves the video visible). Tools of
 * GDIOverlay_MouseMove: 1 rectangle, 2 ellipse, 3 line, 6 free hand, 9 eraser, 14 arrow. Each
 * finished action (mouse-up, text, ImagetoDC, BackStore, GDIOverlay_ClearAllToStack) appends a
 * snapshot of the drawing to the undo list and returns it. Bitmaps of DCtoImage and ImagetoDC
 * are QImage pointers. Without an overlay in the pipeline these do nothing. */
GRABNEL_API int GDIOverlay_MouseDown(int x, int y);
GRABNEL_API int GDIOverlay_MouseMove(int tool, int colorIndex, int penWidth, int x, int y);
GRABNEL_API void *GDIOverlay_MouseUp(int x, int y);
GRABNEL_API int GDIOverlay_Text(
    int pointSize, const char *faceName, int x, int y, const char *text, int colorIndex);
GRABNEL_API int GDILaser(int ignored, int colorIndex, int penWidth, int x, int y);
GRABNEL_API int BlendBitmap(int a, int b, int c, int d);
GRABNEL_API int DCtoImage(void *target);
GRABNEL_API void *ImagetoDC(void *source);
GRABNEL_API void *BackStore(void *ignored);
GRABNEL_API int32_t Recover_Annotation(void);
GRABNEL_API int32_t Recover_Annotation_Resize(int sizeChange);
GRABNEL_API void DisableStoreFlag(void);
GRABNEL_API int32_t SetBorderColor(int colour);
/* Shows entry annotationCount + step of the undo list (clamped to its ends) without changing
 * the list; 0 also when the list is empty. */
GRABNEL_API int32_t GDIOverlay_UndoRedo(int step);

/* Camera power and mass-storage mode.
 * MSDC_...: the camera while it is a removable USB drive, named by its SCSI generic node's kernel
 * name ("sg3", at most 7 characters: drive holds 8 bytes). MSDC_GetDriveName: 0 and the name of
 * the first drive of a supported camera's USB device whose inquiry names the camera, 1 none
 * (drive untouched). The others: 0, 1 no such USB drive (the vendor commands also refuse a drive
 * that is not a supported camera's), 2 the command failed. data: 36 bytes of inquiry data. */
GRABNEL_API int32_t MSDC_GetDriveName(char *drive);
GRABNEL_API int32_t MSDC_GetInquireData(const char *device, void *data);
GRABNEL_API int32_t MSDC_SwitchToCamera(const char *device);
GRABNEL_API int32_t MSDC_PowerOn(const char *device);
GRABNEL_API int32_t MSDC_PowerOff(const char *device);
GRABNEL_API int32_t MSDC_QueryPower(const char *device, int *state);
/* The older models, found by a supported camera's USB ids: 0, or 1 when the camera cannot be
 * reached (state then untouched). OldModel_SetPower waits 8 s after the request. */
GRABNEL_API int32_t OldModel_QueryPower(int *state);
GRABNEL_API int32_t OldModel_SetPower(int state);
/* The model number of the chosen camera (6, 7, or 0); answers 1. */
GRABNEL_API int32_t Query_DeviceModel(int *model);
/* The capture driver's private configuration interface has no counterpart on this system:
 * CAM_GetConfigObject answers 3 without capture devices, 5 when the camera it is for is present,
 * else 0; the others answer 1 (no configuration object), CAM_ReleaseConfigObject 0. */
GRABNEL_API int32_t CAM_GetConfigObject(void);
GRABNEL_API int32_t CAM_ReleaseConfigObject(void);
GRABNEL_API int32_t CAM_SwitchToMSDC(void);
GRABNEL_API int32_t CAM_SetPower(int state);
GRABNEL_API int32_t CAM_QueryPower(int *state);

/* The recording volume of the camera's microphone, on the ALSA mixer of the sound card whose name
 * is mixerName (without regard to case): the microphone's capture volume, else the card's capture
 * destination's. Volumes are in that control's own range. InitializeMicVolume: 0 ready, 1 no
 * card of that name, 2 its mixer cannot be opened, 3 no recording microphone, 4 no usable volume
 * control, 5 out of memory; notifyWindow is kept. SetMicVolume (every channel alike): 0, 1
 * reading failed, 2 setting failed. GetMicVolume (the first channel): 0, 1 reading failed. Both
 * answer 1 before a successful InitializeMicVolume. UninitializeMicVolume: 0. */
GRABNEL_API int32_t InitializeMicVolume(void *notifyWindow, const char *mixerName);
GRABNEL_API int32_t UninitializeMicVolume(void);
GRABNEL_API int32_t SetMicVolume(int volume);
GRABNEL_API int32_t GetMicVolume(int *volume);

/* Video file thumbnails, independent of the pipeline (any thread; calls may overlap).
 * GetVideoFileSize: the picture size of the file's video stream; width and height stay as they
 * were when the file has none or cannot be read. GrabVideoThumbnail: the first picture of the
 * file's video into pixels, which holds width x height x 4 bytes of that size, as BGRA rows
 * bottom-up; 1 when a picture was copied, -1 when none came (no file, no video, nothing
 * decodable within 10 s). Only local regular files are read. */
GRABNEL_API int32_t GrabVideoThumbnail(const wchar_t *path, void *pixels);
GRABNEL_API void GetVideoFileSize(const char *path, int *width, int *height);

#ifdef __cplusplus
}
#endif
