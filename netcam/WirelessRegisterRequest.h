#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The requests of the wireless camera's register access and the numbers its answers use. Every
// request is a GET of one of five CGI programs, chosen by a kind:
//   1 "/cgi-bin/admin/cgiIoctlPropietary.cgi?"  controls numbered by their V4L2 control id
//   2 "/cgi-bin/admin/cgiIoctlDcCtrl.cgi?"      the camera's own extension registers (also any
//                                               kind outside 1 to 5)
//   3 "/cgi-bin/admin/cgiV4lCtl.cgi"            the V4L2 control table (minimum, maximum, value)
//   4 "/cgi-bin/admin/cgiApiVSize.cgi"          video size
//   5 "/cgi-bin/admin/cgiApiVFRate.cgi"         video frame rate
// The query text follows the program's name directly, as the camera expects: the programs of
// kinds 1 and 2 end in "?", the others do not.
class WirelessRegisterRequest
{
public:
    // What goes after the host: a path and, when the target had a "?", the query after it
    // (null otherwise).
    struct Target
    {
        QString path;
        QByteArray query;
    };

    // V4L2 control ids the camera serves with kind 1.
    static constexpr uint kBrightness = 0x980900;
    static constexpr uint kAutoWhiteBalance = 0x98090c;
    static constexpr uint kExposureAuto = 0x9a0901;
    static constexpr uint kFocusAbsolute = 0x9a090a;
    static constexpr uint kZoomAbsolute = 0x9a090d;
    // Extension registers (kind 2): register n << 16, value (state << 16) | n.
    static constexpr uint kRotate = 0x80000;
    static constexpr uint kLamp = 0x90000;
    static constexpr uint kAutoTune = 0xc0000;
    static constexpr uint kPowerFrequency = 0xd0000;
    static constexpr uint kAutoFocus = 0xe0000;
    static constexpr uint kPhotoText = 0xf0000;
    static constexpr uint kZoomIn = 0x120000;
    static constexpr uint kZoomOut = 0x130000;
    static constexpr uint kPanMode = 0x140000;
    static constexpr uint kPanUp = 0x150000;
    static constexpr uint kPanDown = 0x160000;
    static constexpr uint kPanLeft = 0x170000;
    static constexpr uint kPanRight = 0x180000;
    static constexpr uint kFocusNear = 0x1d0000;
    static constexpr uint kFocusFar = 0x1e0000;

    static constexpr int kPropietary = 1;
    static constexpr int kDcCtrl = 2;
    static constexpr int kV4lTable = 3;
    static constexpr int kVideoSize = 4;
    static constexpr int kFrameRate = 5;

    // The extension register's value for a state: (state << 16) | n.
    static uint extensionValue(uint reg, uint state) { return (state << 16) | (reg >> 16); }

    // The CGI program of kind, with its "?" for kinds 1 and 2.
    static QString programOf(int kind);
    // Splits program text + query text at the first "?".
    static Target target(int kind, const QString &queryText);

    // "id=<reg>,value=<value>" for kinds below 4; "?<value>" for kinds 4 and 5 (no register).
    static Target write(uint reg, uint value, int kind);
    // "id=<reg>" after the program of kind.
    static Target read(uint reg, int kind);
    // The V4L2 control table: every control ("id=ff") or the whole table (no query).
    static Target controlTable(bool allControls);
    // The video size program without a query.
    static Target videoSize();

    // Whether writes of reg come from a dragged slider, so only the latest value matters.
    static bool isSliderRegister(uint reg) { return reg == kBrightness || reg == kFocusAbsolute; }

    // The lamp's next value after the value read (states 0, 1, 2, 3, then 0 again); nothing for
    // a value that is no lamp state.
    static std::optional<uint> nextLampValue(uint current);

    // The tag names of the control table: (element << 24) | control, element 1 minimum,
    // 2 maximum, 3 current value.
    static QByteArray tableTag(int element, uint control);
};
