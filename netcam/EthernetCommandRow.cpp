/*
 * Looks up the camera CGI request for a command number in a constant table, whose rows hold the
 * number, a name, a CGI path and a value text. A number in range can still land on a row without a
 * command, so the texts need a null check as well as the returned pointer. Some rows differ in
 * nothing but their number, such as 1 and 2, so the number has to be kept where that difference
 * matters.
 */
#include "EthernetCommandRow.h"

namespace {

// Each of the three paths ends in its '?', so query text can follow directly.
constexpr const char *E = "/cgi-bin/ExtendedCtrl.cgi?";
// Used by the Focus, Zoom, AutoExposure and Brightness rows; the step and start forms, such as
// FocusStep and ZoomStart, go through E.
constexpr const char *S = "/cgi-bin/StandardCtrl.cgi?";
// Used by FactoryReset and FwVersion alone.
constexpr const char *Y = "/cgi-bin/SystemCfg.cgi?";

// Command number N is the row at index N - 1; numbers without a command are empty rows.
const EthernetCommandRow kRows[kEthernetCommandCount] = {
    { 1, "Lamp", E, "0" },
    { 2, "Lamp", E, "0" },
    { 3, "Lamp", E, "1" },
    { 4, "Lamp", E, "2" },
    { 5, nullptr, nullptr, nullptr },
    { 6, "FactoryReset", Y, "1" },
    { 7, "AutoTune", E, "1" },
    { 8, "AutoFocus", E, "1" },
    { 9, "AutoWhiteBalance", E, "1" },
    { 10, nullptr, nullptr, nullptr },
    { 11, "Focus", S, "0" },
    { 12, "FocusStep", E, "1" },
    { 13, "FocusStep", E, "2" },
    { 14, "Focus", S, "0" },
    { 15, nullptr, nullptr, nullptr },
    { 16, "FocusStart", E, "0x00" },
    { 17, "FocusStart", E, "0x30" },
    { 18, "FocusStart", E, "0x20" },
    { 19, "PanStart", E, "0x33" },
    { 20, "PanStart", E, "0x31" },
    { 21, nullptr, nullptr, nullptr },
    { 22, "PanStart", E, "0x32" },
    { 23, nullptr, nullptr, nullptr },
    { 24, "PanStart", E, "0x13" },
    { 25, nullptr, nullptr, nullptr },
    { 26, "PanStart", E, "0x23" },
    { 27, nullptr, nullptr, nullptr },
    { 28, "PanMode", E, "0" },
    { 29, "PanMode", E, "1" },
    { 30, nullptr, nullptr, nullptr },
    { 31, "ZoomStart", E, "0x00" },
    { 32, "ZoomStart", E, "0x25" },
    { 33, nullptr, nullptr, nullptr },
    { 34, "ZoomStart", E, "0x35" },
    { 35, nullptr, nullptr, nullptr },
    { 36, nullptr, nullptr, nullptr },
    { 37, "Zoom", S, "0" },
    { 38, "Zoom", S, "0" },
    { 39, nullptr, nullptr, nullptr },
    { 40, nullptr, nullptr, nullptr },
    { 41, "AutoExposure", S, "0" },
    { 42, "AutoExposure", S, "1" },
    { 43, nullptr, nullptr, nullptr },
    { 44, nullptr, nullptr, nullptr },
    { 45, nullptr, nullptr, nullptr },
    { 46, "Rotate", E, "0" },
    { 47, "Rotate", E, "0" },
    { 48, "Rotate", E, "1" },
    { 49, "Rotate", E, "2" },
    { 50, "Rotate", E, "3" },
    { 51, "Rotate", E, "4" },
    { 52, "Rotate", E, "5" },
    { 53, nullptr, nullptr, nullptr },
    { 54, nullptr, nullptr, nullptr },
    { 55, nullptr, nullptr, nullptr },
    { 56, "PhotoText", E, "0" },
    { 57, "PhotoText", E, "1" },
    { 58, "PhotoText", E, "2" },
    { 59, nullptr, nullptr, nullptr },
    { 60, nullptr, nullptr, nullptr },
    { 61, nullptr, nullptr, nullptr },
    { 62, nullptr, nullptr, nullptr },
    { 63, nullptr, nullptr, nullptr },
    { 64, "Power", E, "1" },
    { 65, "Power", E, "0" },
    { 66, "ImageMode", E, "0" },
    { 67, "ImageMode", E, "1" },
    { 68, "ImageMode", E, "2" },
    { 69, "ImageMode", E, "3" },
    { 70, nullptr, nullptr, nullptr },
    { 71, nullptr, nullptr, nullptr },
    { 72, nullptr, nullptr, nullptr },
    { 73, nullptr, nullptr, nullptr },
    { 74, nullptr, nullptr, nullptr },
    { 75, nullptr, nullptr, nullptr },
    { 76, "BrightnessStep", E, "1" },
    { 77, "BrightnessStep", E, "2" },
    { 78, "Brightness", S, "0" },
    { 79, "Brightness", S, "0" },
    { 80, nullptr, nullptr, nullptr },
    { 81, "FwVersion", Y, "0" },
};

} // namespace

// The position in the table decides the result, and a row's own number is not compared with the
// one asked for. Adding, removing or moving a row in the middle would therefore shift the commands
// after it, which is why unused numbers keep their empty rows. The row returned has static
// storage: it stays valid while the program runs and is not the caller's to free.
const EthernetCommandRow *ethernetCommandRow(int number)
{
    // Numbers count from 1, so 0 is refused, while the upper bound itself is still a valid number.
    if (number < 1 || number > kEthernetCommandCount)
        return nullptr;
    // Number 64 reads kRows[63], the Power row with "1"; number 5 reads kRows[4], a valid pointer
    // to a row with null texts.
    return &kRows[number - 1];
}
