#pragma once

#include "store/SettingText.h"

#include <atomic>

// The settings record: the group "BASIC_INFO" of PIVRA.ini as loaded at start, plus a few values
// that live only for this run. Worker threads read it while the GUI thread changes it, so every
// number is an atomic and every text a SettingText; each field reads and writes like a plain one
// (int rotate = g_RegIniInfo.Rotate; g_RegIniInfo.Zoom = 3;). Writers change single fields.
//
// A setting is changed by writing its key with SetIniData_Standard and updating the field here in
// the same place. Fields named after a key are filled from that key by the loader.
struct RegIniInfo
{
    RegIniInfo() = default;
    RegIniInfo(const RegIniInfo &) = delete;
    RegIniInfo &operator=(const RegIniInfo &) = delete;

    std::atomic<int> EnableVideoCodec { 0 };
    SettingText VideoCodec;
    std::atomic<int> EnableAudioRecorder { 0 };
    SettingText AudioName;
    SettingText CapturePath;
    SettingText Resolution2;
    std::atomic<int> SimpleMode { 0 };
    std::atomic<int> AutoExposure { 0 };
    std::atomic<int> AutoWhiteBalance { 0 };
    std::atomic<int> PhotoText { 0 };
    std::atomic<int> Rotate { 0 };
    std::atomic<int> PowerFrequency { 0 };
    std::atomic<int> BrightnessForTR150 { 0 };
    std::atomic<int> Zoom { 0 };
    std::atomic<int> Resolution { 0 };
    std::atomic<int> Count { 0 };
    std::atomic<int> Language { 0 };
    std::atomic<int> AnyTimeAF { 0 };
    std::atomic<int> DeviceModel { 0 };
    std::atomic<int> FrameRate { 0 };
    std::atomic<int> TimeLapseInterval { 0 };
    std::atomic<int> TimeLapseFrame { 0 };
    std::atomic<int> TimeLapseTime { 0 };
    SettingText TimeLapseFileName;
    std::atomic<int> Annotation_ColorState { 0 };
    std::atomic<int> Annotation_Transparency { 0 };
    std::atomic<int> Annotation_PenWidth { 0 };
    // Point size and family of the annotation font; set by the annotation layer, read by the
    // whiteboard text tools. Not kept in the file.
    std::atomic<int> currentFontSize { 0 };
    std::atomic<int> Annotation_FontSize_index { 0 };
    SettingText currentFontFamily;
    std::atomic<int> Annotation_FontType_index { 0 };
    std::atomic<int> Annotation_Tool_Index { 0 };
    std::atomic<int> ShareImage { 0 };
    std::atomic<int> RTSPPort { 0 };
    std::atomic<int> ImageQuality { 0 };
    std::atomic<int> UMCast { 0 };
    SettingText RTSPIPAddress;
    // The copies allowed to steer this one's camera while it shares its picture: dotted IPv4
    // addresses separated by commas, semicolons or spaces. Empty (the default): nobody.
    SettingText PairedClients;
    SettingText RV300Port;
    SettingText RV300Width;
    SettingText RV300Height;
    std::atomic<int> RV300PowerFrequency { 0 };
    SettingText RV300Mac;
    std::atomic<int> AudioIndex { 0 };
    // "noAudio" as the first command-line argument.
    std::atomic<bool> audioOff { false };
    // The microphone the running preview uses; set by the main window when it opens a camera.
    std::atomic<int> audioIndexInUse { 0 };
    // Camera location index, the second command-line argument.
    std::atomic<int> locationIndex { 0 };
    // The third command-line argument; kept, though nothing acts on it.
    std::atomic<int> thirdArgument { 0 };
    // Filled from DebugMode, then overridden by a fourth command-line argument.
    std::atomic<bool> DebugMode { false };
    std::atomic<bool> DigitalZoom { false };

    // Zero numbers, false flags and empty texts, as before loading.
    void clear();
};

extern RegIniInfo g_RegIniInfo;
