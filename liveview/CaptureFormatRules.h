#pragma once

#include "CameraModels.h"
#include "DC_Types.h"

#include <QMap>
#include <list>

// How the main window turns a camera's format list into its resolution choices: which formats
// it accepts, how the always-on cameras offer their slower frame rates, which saved choice it
// opens, and whether a format can be recorded.
class CaptureFormatRules
{
public:
    // The result of choosing a format for a saved resolution number.
    struct Choice
    {
        int resolution = -1; // accepted number in effect; -1 when nothing was accepted
        int libraryIndex = 0; // the format's library index (0 when nothing was accepted)
        int width = 0;
        int height = 0;
        int codec = 0;
        bool fellBack = false; // the saved number was beyond the accepted formats
        bool found = false; // a format was chosen
    };

    // Models 15 and 20 (the always-on cameras) offer every rate at its half and quarter too:
    // an entry whose rate is neither 15 nor 10 is preceded by a copy of itself and its own rate
    // is halved (whole-number part shifted right by one bit), until it reaches 15 or 10; a
    // halving that would fall below 10 fps is not made, so rates such as 25 or 24 stop after
    // one step. Every entry's library index is renumbered by its new position.
    static void splitFrameRates(std::list<DC_VideoFormat> &formats);

    // Whether the models' frame-rate split applies to model.
    static bool splitsFrameRates(int model)
    {
        return CameraModel::has(model, CameraModel::SplitFrameRates);
    }

    // H.264 (1) and MJPEG (4) are accepted; every other coding is not offered.
    static bool isAcceptedCodec(int codec) { return codec == 1 || codec == 4; }

    // Accepted number (0, 1, 2 ... over the accepted entries in list order) to the entry's
    // library index.
    static QMap<int, int> acceptedFormatMap(const std::list<DC_VideoFormat> &formats);

    // The accepted format for the saved resolution number; a number beyond the last accepted
    // format takes the last one, a negative number the first.
    static Choice choose(const std::list<DC_VideoFormat> &formats, int savedResolution);

    // MJPEG at 3840 pixels wide or more cannot be recorded; everything else can.
    static bool recordingAllowed(int codec, int width) { return !(codec == 4 && width >= 3840); }
};
