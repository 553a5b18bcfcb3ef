// What each control operation sends to the camera's extension unit, per model: command, value
// and selector of every write and read request, and the operation's result.

#include "ControlTestBench.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using kx::test::ControlBench;
using Sent = kx::test::FakeUvcExtensionUnit::Sent;

namespace kx::test {
// Found by GoogleTest through the namespace of Sent. Values are shown in hex to match the table's
// notation, such as 0x1103, and std::dec is needed because std::hex stays set on the stream.
void PrintTo(const FakeUvcExtensionUnit::Sent &sent, std::ostream *out)
{
    *out << "{selector " << sent.selector << ", command " << sent.command << ", value 0x"
         << std::hex << sent.value << std::dec << "}";
}
} // namespace kx::test

namespace {

// Selector placeholder: the model's table selector (5 for model 12, 13 for the others).
constexpr int kTableSelector = -1;
// Holds for model 12 too, whose table uses selector 5: its setPanHome and keypad writes are
// expected on 13.
constexpr int kDirect = 13;

// What one operation must do on one model. It covers extension unit traffic and the result; calls
// to the standard controls leave no trace in it. The helpers below build the usual shapes, and a
// case that fits none of them, such as setPanHome with its result of 1, spells the fields out.
struct Expect
{
    // Order counts, and an extra request is a mismatch, since whole vectors are compared.
    std::vector<Sent> writes;
    std::vector<Sent> reads;
    int result = 0;
};

// A table row written: {command, value} on the model's selector.
Expect T(uint16_t command, uint16_t value)
{
    // The selector stays a placeholder until resolved() knows the model. For models other than 12
    // it becomes 13, the same as in D(), so the choice between T and D affects the comparison on
    // model 12 alone and otherwise documents the route.
    return { { { kTableSelector, command, value } }, {}, 0 };
}
// Two table rows written in this order.
Expect T2(uint16_t command1, uint16_t value1, uint16_t command2, uint16_t value2)
{
    // Needed for model 12's white balance trigger, which sends command 16 with 0 and then again
    // with 2. Swapping the two must fail the test.
    return { { { kTableSelector, command1, value1 }, { kTableSelector, command2, value2 } }, {},
        0 };
}
// A command written outside the tables (selector 13).
Expect D(uint16_t command, uint16_t value)
{
    return { { { kDirect, command, value } }, {}, 0 };
}
// A table row read.
Expect R(uint16_t command)
{
    // The value is 0 because a read sends no value of its own. What comes back is checked in
    // ReadValuesKeepTheirDocumentedWidth.
    return { {}, { { kTableSelector, command, 0 } }, 0 };
}
// A command read outside the tables.
Expect DR(uint16_t command)
{
    return { {}, { { kDirect, command, 0 } }, 0 };
}
// Nothing sent; the model has no such control.
Expect None()
{
    // Differs from Quiet() in the result alone: here the caller is told that the control does not
    // exist.
    return { {}, {}, DC_CONTROL_NO_SUCH_CONTROL };
}
// Nothing sent to the extension unit; success (not applicable to the model, or a standard
// control).
Expect Quiet(int result = 0)
{
    // Covers two situations. setZoom(120) on model 11 does its work through the video device,
    // while setAutoFocusMode(1) on model 12 does nothing and still answers 0.
    return { {}, {}, result };
}

using Call = std::function<int(VxIUSBControl &)>;

// One operation with fixed arguments, and what it must do on each model.
struct Case
{
    // Goes into the failure trace together with the model number, so it also states the argument
    // where that matters.
    const char *name;
    Call call;
    // Models 11, 12, 15, 16, 20 and 13 (no table). Model 18 shares model 16's table and
    // expectation. A missing model 13 means the operation only works through the table.
    std::map<int, Expect> perModel;
};

// A model listed here runs through every case. Model 18 has no entries of its own in the cases,
// because expectationFor() lends it those of model 16.
const std::vector<int> kModels = { 11, 12, 15, 16, 18, 20, 13 };

// The arguments are often row numbers: setLamp(2) sends the same as writeRow(2, 0xFFFF), which
// asks for the default of row 2. setRotate counts from 0 among the rotation rows instead, so 6 is
// already past the end. The same argument can mean different things per model: setPanStop(21)
// sends command 21 with 0 on model 12, sends command 34 with 51 on models 15, 16, 18 and 20, and
// is refused on model 11.
std::vector<Case> cases()
{
    return {
        { "setAutoTuneTrigger", [](VxIUSBControl &c) { return c.setAutoTuneTrigger(); },
            { { 11, T(1, 170) }, { 12, T(12, 1) }, { 15, T(1, 170) }, { 16, T(1, 170) },
                { 20, T(1, 170) } } },
        { "setLamp(2)", [](VxIUSBControl &c) { return c.setLamp(2); },
            { { 11, T(19, 0x1103) }, { 12, T(9, 0) }, { 15, T(19, 0x1103) }, { 16, T(19, 0x1100) },
                { 20, None() } } },
        { "setLamp(3)", [](VxIUSBControl &c) { return c.setLamp(3); },
            { { 11, T(19, 0x1102) }, { 12, T(9, 3) }, { 15, T(19, 0x1102) }, { 16, T(19, 0x1102) },
                { 20, None() } } },
        { "setLamp(4)", [](VxIUSBControl &c) { return c.setLamp(4); },
            { { 11, None() }, { 12, T(9, 2) }, { 15, None() }, { 16, T(19, 0x1103) },
                { 20, None() } } },
        { "setLamp(5)", [](VxIUSBControl &c) { return c.setLamp(5); },
            { { 11, None() }, { 12, T(9, 1) }, { 15, None() }, { 16, None() }, { 20, None() } } },
        { "setFactoryResetTrigger", [](VxIUSBControl &c) { return c.setFactoryResetTrigger(); },
            { { 11, T(5, 170) }, { 12, T(28, 0) }, { 15, T(5, 170) }, { 16, T(5, 170) },
                { 20, T(5, 170) } } },
        { "setAutoFocusTrigger", [](VxIUSBControl &c) { return c.setAutoFocusTrigger(); },
            { { 11, T(4, 170) }, { 12, T(14, 1) }, { 15, T(4, 170) }, { 16, T(4, 170) },
                { 20, T(4, 170) } } },
        { "setAutoWhitebalanceTrigger",
            [](VxIUSBControl &c) { return c.setAutoWhitebalanceTrigger(); },
            { { 11, T(3, 170) }, { 12, T2(16, 0, 16, 2) }, { 15, T(3, 170) }, { 16, T(3, 170) },
                { 20, T(3, 170) } } },
        { "setFocusStop", [](VxIUSBControl &c) { return c.setFocusStop(); },
            { { 11, T(33, 0) }, { 12, T(29, 0) }, { 15, T(33, 0) }, { 16, T(33, 0) },
                { 20, T(33, 0) } } },
        { "setFocusNear", [](VxIUSBControl &c) { return c.setFocusNear(); },
            { { 11, T(33, 48) }, { 12, T(29, 1) }, { 15, T(33, 48) }, { 16, T(33, 48) },
                { 20, T(33, 48) } } },
        { "setFocusFar", [](VxIUSBControl &c) { return c.setFocusFar(); },
            { { 11, T(33, 32) }, { 12, T(30, 1) }, { 15, T(33, 32) }, { 16, T(33, 32) },
                { 20, T(33, 32) } } },
        { "setPanUp", [](VxIUSBControl &c) { return c.setPanUp(); },
            { { 11, T(34, 49) }, { 12, T(21, 1) }, { 15, T(34, 49) }, { 16, T(34, 49) },
                { 20, T(34, 49) } } },
        { "setPanDown", [](VxIUSBControl &c) { return c.setPanDown(); },
            { { 11, T(34, 50) }, { 12, T(22, 1) }, { 15, T(34, 50) }, { 16, T(34, 50) },
                { 20, T(34, 50) } } },
        { "setPanLeft", [](VxIUSBControl &c) { return c.setPanLeft(); },
            { { 11, T(34, 19) }, { 12, T(23, 1) }, { 15, T(34, 19) }, { 16, T(34, 19) },
                { 20, T(34, 19) } } },
        { "setPanRight", [](VxIUSBControl &c) { return c.setPanRight(); },
            { { 11, T(34, 35) }, { 12, T(24, 1) }, { 15, T(34, 35) }, { 16, T(34, 35) },
                { 20, T(34, 35) } } },
        { "setPanStop(19)", [](VxIUSBControl &c) { return c.setPanStop(19); },
            { { 11, T(34, 51) }, { 12, None() }, { 15, D(34, 51) }, { 16, T(34, 51) },
                { 20, D(34, 51) } } },
        { "setPanStop(21)", [](VxIUSBControl &c) { return c.setPanStop(21); },
            { { 11, None() }, { 12, T(21, 0) }, { 15, D(34, 51) }, { 16, T(34, 51) },
                { 20, D(34, 51) } } },
        { "setPanStop(23)", [](VxIUSBControl &c) { return c.setPanStop(23); },
            { { 11, None() }, { 12, T(22, 0) }, { 15, D(34, 51) }, { 16, T(34, 51) },
                { 20, D(34, 51) } } },
        { "setPanStop(25)", [](VxIUSBControl &c) { return c.setPanStop(25); },
            { { 11, None() }, { 12, T(23, 0) }, { 15, D(34, 51) }, { 16, T(34, 51) },
                { 20, D(34, 51) } } },
        { "setPanStop(27)", [](VxIUSBControl &c) { return c.setPanStop(27); },
            { { 11, None() }, { 12, T(24, 0) }, { 15, D(34, 51) }, { 16, T(34, 51) },
                { 20, D(34, 51) } } },
        { "setPanMode(28)", [](VxIUSBControl &c) { return c.setPanMode(28); },
            { { 11, T(22, 0x1103) }, { 12, T(20, 0) }, { 15, None() }, { 16, T(22, 0x1103) },
                { 20, None() } } },
        { "setPanMode(29)", [](VxIUSBControl &c) { return c.setPanMode(29); },
            { { 11, T(22, 0x1102) }, { 12, T(20, 1) }, { 15, None() }, { 16, T(22, 0x1102) },
                { 20, None() } } },
        { "setZoomStop(31)", [](VxIUSBControl &c) { return c.setZoomStop(31); },
            { { 11, T(32, 0) }, { 12, None() }, { 15, T(32, 0) }, { 16, T(32, 0) },
                { 20, T(32, 0) } } },
        { "setZoomStop(33)", [](VxIUSBControl &c) { return c.setZoomStop(33); },
            { { 11, None() }, { 12, T(18, 0) }, { 15, T(32, 0) }, { 16, T(32, 0) },
                { 20, T(32, 0) } } },
        { "setZoomStop(35)", [](VxIUSBControl &c) { return c.setZoomStop(35); },
            { { 11, None() }, { 12, T(19, 0) }, { 15, T(32, 0) }, { 16, T(32, 0) },
                { 20, T(32, 0) } } },
        { "setZoomIn", [](VxIUSBControl &c) { return c.setZoomIn(); },
            { { 11, T(32, 37) }, { 12, T(18, 1) }, { 15, T(32, 37) }, { 16, T(32, 37) },
                { 20, T(32, 37) } } },
        { "setZoomOut", [](VxIUSBControl &c) { return c.setZoomOut(); },
            { { 11, T(32, 53) }, { 12, T(19, 1) }, { 15, T(32, 53) }, { 16, T(32, 53) },
                { 20, T(32, 53) } } },
        { "setRotate(0)", [](VxIUSBControl &c) { return c.setRotate(0); },
            { { 11, T(231, 0x1100) }, { 12, T(26, 0) }, { 15, T(231, 0x1100) },
                { 16, T(231, 0x1100) }, { 20, T(231, 0x1100) } } },
        { "setRotate(1)", [](VxIUSBControl &c) { return c.setRotate(1); },
            { { 11, T(231, 0x1104) }, { 12, T(26, 1) }, { 15, None() }, { 16, T(231, 0x1101) },
                { 20, None() } } },
        { "setRotate(2)", [](VxIUSBControl &c) { return c.setRotate(2); },
            { { 11, T(231, 0x1101) }, { 12, T(26, 2) }, { 15, T(231, 0x1101) },
                { 16, T(231, 0x1102) }, { 20, T(231, 0x1101) } } },
        { "setRotate(3)", [](VxIUSBControl &c) { return c.setRotate(3); },
            { { 11, T(231, 0x1105) }, { 12, T(26, 3) }, { 15, None() }, { 16, T(231, 0x1103) },
                { 20, None() } } },
        { "setRotate(4)", [](VxIUSBControl &c) { return c.setRotate(4); },
            { { 11, T(231, 0x1102) }, { 12, T(26, 4) }, { 15, T(231, 0x1102) },
                { 16, T(231, 0x1104) }, { 20, T(231, 0x1102) } } },
        { "setRotate(5)", [](VxIUSBControl &c) { return c.setRotate(5); },
            { { 11, T(231, 0x1103) }, { 12, T(26, 5) }, { 15, T(231, 0x1103) },
                { 16, T(231, 0x1105) }, { 20, T(231, 0x1103) } } },
        { "setRotate(6) is past the rotation rows", [](VxIUSBControl &c) { return c.setRotate(6); },
            { { 11, None() }, { 12, None() }, { 15, None() }, { 16, None() }, { 20, None() } } },
        { "setRotate(-100) is outside every table",
            [](VxIUSBControl &c) { return c.setRotate(-100); },
            { { 11, None() }, { 12, None() }, { 15, None() }, { 16, None() }, { 20, None() } } },
        { "setPhotoText(0)", [](VxIUSBControl &c) { return c.setPhotoText(0); },
            { { 11, D(18, 0x1100) }, { 12, T(15, 0) }, { 15, D(18, 0x1100) }, { 16, T(18, 0x1100) },
                { 20, D(18, 0x1100) }, { 13, None() } } },
        { "setPhotoText(1)", [](VxIUSBControl &c) { return c.setPhotoText(1); },
            { { 11, D(18, 0x1101) }, { 12, T(15, 1) }, { 15, D(18, 0x1101) }, { 16, T(18, 0x1101) },
                { 20, D(18, 0x1101) } } },
        { "setPhotoText(2)", [](VxIUSBControl &c) { return c.setPhotoText(2); },
            { { 11, D(18, 0x1102) }, { 12, T(15, 2) }, { 15, D(18, 0x1102) }, { 16, T(18, 0x1102) },
                { 20, D(18, 0x1102) } } },
        { "setAutoExposure(41)", [](VxIUSBControl &c) { return c.setAutoExposure(41); },
            { { 11, D(219, 2) }, { 12, T(27, 1) }, { 15, D(219, 2) }, { 16, T(219, 2) },
                { 20, D(219, 2) } } },
        { "setAutoExposure(42)", [](VxIUSBControl &c) { return c.setAutoExposure(42); },
            { { 11, D(219, 1) }, { 12, T(27, 0) }, { 15, D(219, 1) }, { 16, T(219, 1) },
                { 20, D(219, 1) } } },
        { "setAutoFocusMode(1)", [](VxIUSBControl &c) { return c.setAutoFocusMode(1); },
            { { 11, D(224, 1) }, { 12, Quiet() }, { 15, D(224, 1) }, { 16, Quiet() },
                { 20, D(224, 1) }, { 13, Quiet() } } },
        { "setWhiteBalanceMode(2)", [](VxIUSBControl &c) { return c.setWhiteBalanceMode(2); },
            { { 11, D(218, 2) }, { 12, Quiet() }, { 15, D(218, 2) }, { 16, Quiet() },
                { 20, D(218, 2) }, { 13, Quiet() } } },
        { "setImageMode(66)", [](VxIUSBControl &c) { return c.setImageMode(66); },
            { { 11, T(17, 0x1101) }, { 12, None() }, { 15, None() }, { 16, T(17, 0x1101) },
                { 20, None() } } },
        { "setImageMode(67)", [](VxIUSBControl &c) { return c.setImageMode(67); },
            { { 11, T(17, 0x1102) }, { 12, None() }, { 15, None() }, { 16, T(17, 0x1102) },
                { 20, None() } } },
        { "setImageMode(68)", [](VxIUSBControl &c) { return c.setImageMode(68); },
            { { 11, T(17, 0x1103) }, { 12, None() }, { 15, None() }, { 16, T(17, 0x1103) },
                { 20, None() } } },
        { "setImageMode(69)", [](VxIUSBControl &c) { return c.setImageMode(69); },
            { { 11, T(17, 0x1104) }, { 12, None() }, { 15, None() }, { 16, T(17, 0x1104) },
                { 20, None() } } },
        { "setZoom(120)", [](VxIUSBControl &c) { return c.setZoom(120); },
            { { 11, Quiet() }, { 12, Quiet() }, { 15, D(226, 120) }, { 16, Quiet() },
                { 20, D(226, 120) }, { 13, Quiet() } } },
        { "setPanHome", [](VxIUSBControl &c) { return c.setPanHome() ? 1 : 0; },
            { { 11, { { { kDirect, 35, 170 } }, {}, 1 } },
                { 12, { { { kDirect, 35, 170 } }, {}, 1 } },
                { 15, { { { kDirect, 35, 170 } }, {}, 1 } },
                { 16, { { { kDirect, 35, 170 } }, {}, 1 } },
                { 20, { { { kDirect, 35, 170 } }, {}, 1 } },
                { 13, { { { kDirect, 35, 170 } }, {}, 1 } } } },
        { "setFreezeKeypad", [](VxIUSBControl &c) { return c.setFreezeKeypad(3); },
            { { 11, D(38, 3) }, { 12, D(38, 3) }, { 15, D(38, 3) }, { 16, D(38, 3) },
                { 20, D(38, 3) }, { 13, D(38, 3) } } },
        { "setCaptureKeypad", [](VxIUSBControl &c) { return c.setCaptureKeypad(3); },
            { { 11, D(39, 3) }, { 12, D(39, 3) }, { 15, D(39, 3) }, { 16, D(39, 3) },
                { 20, D(39, 3) }, { 13, D(39, 3) } } },
        { "setPowerOff", [](VxIUSBControl &c) { return c.setPowerOff(); },
            { { 11, T(16, 0x1103) }, { 12, None() }, { 15, None() }, { 16, T(16, 0x1103) },
                { 20, None() } } },
        { "setAddOneBrightness", [](VxIUSBControl &c) { return c.setAddOneBrightness(); },
            { { 11, None() }, { 12, None() }, { 15, T(37, 2) }, { 16, None() },
                { 20, T(37, 2) } } },
        { "setSubtractOneBrightness", [](VxIUSBControl &c) { return c.setSubtractOneBrightness(); },
            { { 11, None() }, { 12, None() }, { 15, T(37, 3) }, { 16, None() },
                { 20, T(37, 3) } } },
        { "setPanValue(10)", [](VxIUSBControl &c) { return c.setPanValue(10); },
            { { 11, Quiet() }, { 12, Quiet() }, { 15, Quiet() }, { 16, Quiet() }, { 20, Quiet() },
                { 13, Quiet() } } },
        { "writeRow(2, 0xFFFF) sends the default",
            [](VxIUSBControl &c) { return c.writeRow(2, 0xFFFF); },
            { { 11, T(19, 0x1103) }, { 12, T(9, 0) }, { 15, T(19, 0x1103) }, { 16, T(19, 0x1100) },
                { 20, None() } } },
        { "writeRow(2, 0) sends 0", [](VxIUSBControl &c) { return c.writeRow(2, 0); },
            { { 11, T(19, 0) }, { 12, T(9, 0) }, { 15, T(19, 0) }, { 16, T(19, 0) },
                { 20, None() } } },
        // Reads.
        { "getLamp",
            [](VxIUSBControl &c) {
                // The value read is dropped in these lambdas; the cases check the request and the
                // result. Model 20 has no lamp row, so nothing is sent there.
                int v = 0;
                return c.getLamp(1, &v);
            },
            { { 11, R(19) }, { 12, R(9) }, { 15, R(19) }, { 16, R(19) }, { 20, None() } } },
        { "getRotate",
            [](VxIUSBControl &c) {
                // Rotation can be read on the models that have a table, through command 26 on
                // model 12 and 231 on the others.
                int v = 0;
                return c.getRotate(46, &v);
            },
            { { 11, R(231) }, { 12, R(26) }, { 15, R(231) }, { 16, R(231) }, { 20, R(231) } } },
        { "getImageMode",
            [](VxIUSBControl &c) {
                // Models 11, 16 and 18 have image modes, matching the setImageMode cases above.
                int v = 0;
                return c.getImageMode(66, &v);
            },
            { { 11, R(17) }, { 12, None() }, { 15, None() }, { 16, R(17) }, { 20, None() } } },
        { "getPanMode",
            [](VxIUSBControl &c) {
                int v = 0;
                return c.getPanMode(28, &v);
            },
            { { 11, R(22) }, { 12, R(20) }, { 15, None() }, { 16, R(22) }, { 20, None() } } },
        { "getPhotoText",
            [](VxIUSBControl &c) {
                // The command is the one that setPhotoText writes: 15 on model 12 and 18 on the
                // others with a table.
                int v = 0;
                return c.getPhotoText(56, &v);
            },
            { { 11, R(18) }, { 12, R(15) }, { 15, R(18) }, { 16, R(18) }, { 20, R(18) } } },
        { "getAutoExposure",
            [](VxIUSBControl &c) {
                // Models 12, 16 and 18 read this through their table, models 11, 15 and 20 outside
                // it. The route also decides how much of the answer the caller gets: the low byte
                // on model 16, all 16 bits on model 11.
                int v = 0;
                return c.getAutoExposure(41, &v);
            },
            { { 11, DR(219) }, { 12, R(27) }, { 15, DR(219) }, { 16, R(219) }, { 20, DR(219) } } },
        { "getFocusValue",
            [](VxIUSBControl &c) {
                // Model 12 reads its focus with command 17, which on models 11 and 16 is the image
                // mode. Commands have a meaning per model and cannot be carried over.
                int v = 0;
                return c.getFocusValue(11, &v);
            },
            { { 11, R(223) }, { 12, R(17) }, { 15, R(223) }, { 16, R(223) }, { 20, R(223) } } },
        { "getZoom",
            [](VxIUSBControl &c) {
                // Models 15 and 20 keep zoom in the extension unit, under command 226. The others
                // read the standard zoom property, which the test adds to the bench, so they
                // succeed without touching the unit.
                int v = 0;
                return c.getZoom(&v);
            },
            { { 11, Quiet() }, { 12, Quiet() }, { 15, R(226) }, { 16, Quiet() }, { 20, R(226) },
                { 13, Quiet() } } },
        { "getFreezeKeypad",
            [](VxIUSBControl &c) {
                // Model 15 alone asks the camera. The others answer 0 and send nothing, although
                // setFreezeKeypad writes command 38 on every model in the list, even on 13 without
                // a table.
                int v = 0;
                return c.getFreezeKeypad(81, &v);
            },
            { { 11, Quiet() }, { 12, Quiet() }, { 15, DR(38) }, { 16, Quiet() }, { 20, Quiet() },
                { 13, Quiet() } } },
        { "getCaptureKeypad",
            [](VxIUSBControl &c) {
                // Follows the same pattern as the freeze key, with command 39.
                int v = 0;
                return c.getCaptureKeypad(82, &v);
            },
            { { 11, Quiet() }, { 12, Quiet() }, { 15, DR(39) }, { 16, Quiet() }, { 20, Quiet() },
                { 13, Quiet() } } },
    };
}

// Picks the expectation for a model. An absent entry counts as None(), so setPanUp on model 13
// must answer DC_CONTROL_NO_SUCH_CONTROL. A new model added to kModels would be held to the same
// until the cases mention it.
Expect expectationFor(const Case &c, int model)
{
    auto it = c.perModel.find(model == 18 ? 16 : model);
    return it != c.perModel.end() ? it->second : None();
}

// Works on its own copy and replaces the placeholder selector. The lamp write {-1, 9, 0} becomes
// {5, 9, 0} for model 12, and {-1, 19, 0x1103} becomes {13, 19, 0x1103} for model 11. Entries that
// already name selector 13 pass unchanged, even for model 12.
std::vector<Sent> resolved(std::vector<Sent> sent, int model)
{
    for (Sent &s : sent) {
        if (s.selector == kTableSelector)
            s.selector = model == 12 ? 5 : 13;
    }
    return sent;
}

// Runs the whole grid of cases and models, with one call per combination, and compares the result
// and both request lists.
TEST(UsbControlCommands, EveryOperationSendsItsModelsCommand)
{
    for (const Case &c : cases()) {
        for (int model : kModels) {
            SCOPED_TRACE(std::string(c.name) + " on model " + std::to_string(model));
            // A bench per combination keeps one call's requests out of the next comparison.
            ControlBench bench(model);
            // Zoom and pan need a property to act on where they use the video device. The ranges
            // take in the values used by the cases, 120 and 10; a value outside would be refused
            // and change the result.
            bench.controls->addProperty(kx::platform::CameraProperty::Zoom, { 0, 500, 1, 0 }, 0);
            bench.controls->addProperty(kx::platform::CameraProperty::Pan, { -180, 180, 1, 0 }, 0);
            const Expect expect = expectationFor(c, model);

            const int result = c.call(*bench.control);

            EXPECT_EQ(result, expect.result);
            // The fake records writes and reads separately, so an operation that sends a read
            // where a write is expected fails in both comparisons.
            EXPECT_EQ(bench.xu->writes(), resolved(expect.writes, model));
            EXPECT_EQ(bench.xu->reads(), resolved(expect.reads, model));
        }
    }
}

// Zoom, pan and tilt work through the video device on these models, with or without a command
// table. Models 15 and 20 are left out because their zoom uses the extension unit.
TEST(UsbControlCommands, StandardControlsGoToTheVideoDevice)
{
    using kx::platform::CameraProperty;
    for (int model : { 11, 12, 16, 18, 13 }) {
        SCOPED_TRACE(model);
        ControlBench bench(model);
        // The last argument is the current value, which the reads below must return; the first two
        // are the limits that setZoom(501) runs into.
        bench.controls->addProperty(CameraProperty::Zoom, { 0, 500, 1, 0 }, 42);
        bench.controls->addProperty(CameraProperty::Pan, { -180, 180, 1, 0 }, -7);
        bench.controls->addProperty(CameraProperty::Tilt, { -90, 90, 1, 0 }, 12);

        // Starts from a value the property does not hold, so 42 can come only from the read.
        int zoom = -1;
        EXPECT_EQ(bench.control->getZoom(&zoom), 0);
        EXPECT_EQ(zoom, 42);
        EXPECT_EQ(bench.control->setZoom(300), 0);
        EXPECT_EQ(bench.controls->value(CameraProperty::Zoom), 300);

        int pan = 0;
        int tilt = 0;
        EXPECT_EQ(bench.control->getPanValue(&pan), 0);
        EXPECT_EQ(bench.control->getTiltValue(&tilt), 0);
        EXPECT_EQ(pan, -7);
        EXPECT_EQ(tilt, 12);
        EXPECT_EQ(bench.control->setPanValue(30), 0);
        EXPECT_EQ(bench.control->setTiltValue(-45), 0);
        EXPECT_EQ(bench.controls->value(CameraProperty::Pan), 30);
        EXPECT_EQ(bench.controls->value(CameraProperty::Tilt), -45);

        // A refused value is a failed property call.
        EXPECT_EQ(bench.control->setZoom(501), DC_CONTROL_COMMAND_FAILED);
        // From here the property calls fail, and the caller gets the same code as for a refused
        // value.
        bench.controls->setBroken(true);
        EXPECT_EQ(bench.control->getZoom(&zoom), DC_CONTROL_COMMAND_FAILED);
        EXPECT_EQ(bench.control->getPanValue(&pan), DC_CONTROL_COMMAND_FAILED);
        // Looks back over the whole round: even the failed calls must not fall back on the
        // extension unit.
        EXPECT_TRUE(bench.xu->requests().empty());
    }
}

// On this model the calls report success and do nothing, so a result of 0 does not mean that a
// position was read or set.
TEST(UsbControlCommands, Model20HasNoPanOrTilt)
{
    using kx::platform::CameraProperty;
    ControlBench bench(20);
    // Pan is offered on purpose, to show that the control ignores it. Tilt is not offered, and its
    // calls still answer 0.
    bench.controls->addProperty(CameraProperty::Pan, { -180, 180, 1, 0 }, 5);
    // The two presets differ from each other and from the property's 5, so a stray write to either
    // would show.
    int pan = 99;
    int tilt = 98;
    EXPECT_EQ(bench.control->getPanValue(&pan), 0);
    EXPECT_EQ(bench.control->getTiltValue(&tilt), 0);
    EXPECT_EQ(pan, 99);
    EXPECT_EQ(tilt, 98);
    EXPECT_EQ(bench.control->setPanValue(40), 0);
    EXPECT_EQ(bench.control->setTiltValue(40), 0);
    EXPECT_TRUE(bench.controls->sets().empty());
}

// Members without an implementation for this camera must be harmless to call: they return a code,
// send nothing and leave the outputs alone.
TEST(UsbControlCommands, ReservedSlotsAnswerNoSuchControlAndSendNothing)
{
    ControlBench bench(11);
    int value = 5;
    DC_ControlRange range = { 1, 2, 3, 4, 5 };
    // The calls go through the base interface, as they would from code that does not know the USB
    // type.
    VxIDShow_Control &control = *bench.control;
    EXPECT_EQ(control.getSource(&value), DC_CONTROL_NO_SUCH_CONTROL);
    EXPECT_EQ(control.getBrightness(&value), DC_CONTROL_NO_SUCH_CONTROL);
    EXPECT_EQ(control.getRegister(13, 1, 2, &value, 4), DC_CONTROL_NO_SUCH_CONTROL);
    // Not the counterpart of setPowerOff, which does send command 16 on this model.
    EXPECT_EQ(control.setPowerOn(), DC_CONTROL_NO_SUCH_CONTROL);
    EXPECT_EQ(control.getWhiteBalanceRange(&range), DC_CONTROL_NO_SUCH_CONTROL);
    EXPECT_EQ(control.setSharpnessValue(3), DC_CONTROL_NO_SUCH_CONTROL);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(range.value, 1);
    EXPECT_TRUE(bench.xu->requests().empty());
}

// Values handed back by the reads: the low byte through the table, the whole 16-bit answer
// where the model reads it so.
TEST(UsbControlCommands, ReadValuesKeepTheirDocumentedWidth)
{
    // A model, the command to prepare an answer for, the call to make and the number the caller
    // must receive.
    struct Row
    {
        int model;
        uint16_t command;
        std::function<int(VxIUSBControl &, int *)> read;
        int expected;
    };
    // The answer is 0x1234 throughout, so 0x34 means that the low byte was kept and 0x1234 that
    // the whole word was. The width depends on the model as well as the control: photo text gives
    // 0x34 on model 11 and 0x1234 on models 15 and 20.
    const std::vector<Row> rows = {
        { 11, 231, [](VxIUSBControl &c, int *v) { return c.getRotate(46, v); }, 0x34 },
        { 11, 18, [](VxIUSBControl &c, int *v) { return c.getPhotoText(56, v); }, 0x34 },
        { 15, 18, [](VxIUSBControl &c, int *v) { return c.getPhotoText(56, v); }, 0x1234 },
        { 20, 18, [](VxIUSBControl &c, int *v) { return c.getPhotoText(56, v); }, 0x1234 },
        { 11, 219, [](VxIUSBControl &c, int *v) { return c.getAutoExposure(41, v); }, 0x1234 },
        { 16, 219, [](VxIUSBControl &c, int *v) { return c.getAutoExposure(41, v); }, 0x34 },
        { 16, 223, [](VxIUSBControl &c, int *v) { return c.getFocusValue(11, v); }, 0x1234 },
        { 12, 17, [](VxIUSBControl &c, int *v) { return c.getFocusValue(11, v); }, 0x34 },
        { 15, 226,
            [](VxIUSBControl &c, int *) {
                // This lambda ignores the test's pointer and checks the zoom itself, returning 0
                // if it read 0x34. The outer value therefore keeps its preset, and that is why the
                // row expects -1.
                int v = 0;
                return c.getZoom(&v) == 0 && v == 0x34 ? 0 : -1;
            },
            -1 },
        { 15, 38, [](VxIUSBControl &c, int *v) { return c.getFreezeKeypad(0, v); }, 0x1234 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(
            "model " + std::to_string(row.model) + " command " + std::to_string(row.command));
        ControlBench bench(row.model);
        // The answer is stored under the row's command, so a read that asked for a different one
        // would not get it.
        bench.xu->setAnswer(row.command, 0x1234);
        // The zoom row depends on this preset being -1.
        int value = -1;
        EXPECT_EQ(row.read(*bench.control, &value), 0);
        EXPECT_EQ(value, row.expected);
    }
}

// After a failure the caller's value depends on the route. The lamp read through the table still
// cuts it to its low byte, while the keypad read leaves it alone.
TEST(UsbControlCommands, FailedReadsKeepOrMaskTheCallersValue)
{
    ControlBench bench(11);
    // The command is accepted and the fetch fails, so the control has already found its row when
    // the error occurs.
    bench.xu->setFailure(19, kx::test::FakeUvcExtensionUnit::Failure::OnGet);
    int lamp = -1;
    EXPECT_EQ(bench.control->getLamp(1, &lamp), -1);
    EXPECT_EQ(lamp, 255); // a preset -1 keeps only its low byte

    // Without a row the call ends before the masking, so -1 stays -1 instead of turning into 255.
    ControlBench noLamp(20);
    int none = -1;
    EXPECT_EQ(noLamp.control->getLamp(1, &none), DC_CONTROL_NO_SUCH_CONTROL);
    EXPECT_EQ(none, -1);

    ControlBench keypad(15);
    // The failure comes at the first half of the read. The result is DC_CONTROL_COMMAND_FAILED,
    // not the channel's -1 that the lamp read passes on.
    keypad.xu->setFailure(38, kx::test::FakeUvcExtensionUnit::Failure::OnSet);
    int key = 7;
    EXPECT_EQ(keypad.control->getFreezeKeypad(81, &key), DC_CONTROL_COMMAND_FAILED);
    EXPECT_EQ(key, 7);

    // Result 0 with the value untouched: callers have to preset the variable, since success alone
    // does not tell them that a key was read.
    ControlBench otherModel(11);
    int untouched = 7;
    EXPECT_EQ(otherModel.control->getFreezeKeypad(81, &untouched), 0);
    EXPECT_EQ(untouched, 7);
}

// Which code a failed request gives depends on the operation. Three of those tried here translate
// it to DC_CONTROL_COMMAND_FAILED, three pass on the channel's -1, and setPanHome answers false.
TEST(UsbControlCommands, FailedDirectCommandsReport248AndRawOnesPassThrough)
{
    ControlBench bench(15);
    bench.xu->setBroken(true);
    EXPECT_EQ(bench.control->setPhotoText(1), DC_CONTROL_COMMAND_FAILED);
    EXPECT_EQ(bench.control->setAutoExposure(41), DC_CONTROL_COMMAND_FAILED);
    EXPECT_EQ(bench.control->setZoom(3), DC_CONTROL_COMMAND_FAILED);
    // Pan stop is written outside the table on model 15, like the photo text above, but its result
    // is not translated.
    EXPECT_EQ(bench.control->setPanStop(19), -1);
    EXPECT_EQ(bench.control->setFreezeKeypad(3), -1);
    // The lamp goes through the table, and that route hands back the channel's result as it is.
    EXPECT_EQ(bench.control->setLamp(2), -1);
    EXPECT_FALSE(bench.control->setPanHome());
}

} // namespace
