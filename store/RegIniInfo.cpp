/*
 * Defines the program's one settings record and resets it field by field, since its atomics and
 * locked texts rule out assigning a fresh record.
 */
#include "RegIniInfo.h"

RegIniInfo g_RegIniInfo;

// A field added to the record must join one of these lists, or it keeps its old value when
// PivraInitialize runs again. Values the loader does not fill, such as locationIndex, must be set
// after that call.
void RegIniInfo::clear()
{
    for (std::atomic<int> *number :
        { &EnableVideoCodec, &EnableAudioRecorder, &SimpleMode, &AutoExposure, &AutoWhiteBalance,
            &PhotoText, &Rotate, &PowerFrequency, &BrightnessForTR150, &Zoom, &Resolution, &Count,
            &Language, &AnyTimeAF, &DeviceModel, &FrameRate, &TimeLapseInterval, &TimeLapseFrame,
            &TimeLapseTime, &Annotation_ColorState, &Annotation_Transparency, &Annotation_PenWidth,
            &currentFontSize, &Annotation_FontSize_index, &Annotation_FontType_index,
            &Annotation_Tool_Index, &ShareImage, &RTSPPort, &ImageQuality, &UMCast,
            &RV300PowerFrequency, &AudioIndex, &audioIndexInUse, &locationIndex, &thirdArgument })
        number->store(0);
    for (SettingText *text : { &VideoCodec, &AudioName, &CapturePath, &Resolution2,
             &TimeLapseFileName, &currentFontFamily, &RTSPIPAddress, &PairedClients, &RV300Port,
             &RV300Width, &RV300Height, &RV300Mac })
        text->clear();
    for (std::atomic<bool> *flag : { &audioOff, &DebugMode, &DigitalZoom })
        flag->store(false);
}
