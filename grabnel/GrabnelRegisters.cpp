// The camera processor's and image sensor's registers, through the camera's vendor extension
// unit (UVC SET_CUR / GET_CUR of 4 bytes on the unit found by its GUID).

#include "CaptureSourceStage.h"
#include "GrabnelGlobals.h"
#include "platform/CameraRequestLock.h"
#include "platform/IUvcExtensionUnit.h"

#include <cstdio>
#include <string>

using namespace grabnel;
using kx::platform::IUvcExtensionUnit;
using Payload = IUvcExtensionUnit::Payload;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

constexpr const char *kGenericSet = "28F03370-6311-4A2E-BA2C-6890EB334016";
constexpr const char *kFirstFamilySet = "F679EF5B-54DF-4BFC-B8CB-CA7E89A5233F";
constexpr const char *kSecondFamilySet = "63610682-5070-49AB-B8CC-B3855E8D221D";

// One way of reaching the registers: the unit's property set and the control selector.
struct Variant
{
    const char *propertySet;
    uint32_t propertyId;
    const char *noUnitText; // written when the camera has no such unit (may be null)
    const char *failedText; // written when a request fails (may be null)
    bool failedCode; // the failure text is followed by the code
};

const Variant kGeneric { kGenericSet, 1, nullptr, nullptr, false };
const Variant kFirstFamily { kFirstFamilySet, 5, "pBaseFilter->QueryInterface fail !!!!",
    "pKsControl->KsProperty fail !!!", true };
const Variant kSecondFamily { kSecondFamilySet, 14, "pBaseFilter->QueryInterface fail !!!!",
    "pKsControl->KsProperty fail !!!", true };
// 512 is above 0xFF, so openUnit gives no unit for this variant and its calls end with
// GRABNEL_E_NOINTERFACE before a request is made.
const Variant kThirdFamily { kGenericSet, 512, nullptr, "g_pKsControl1->ksProperty fail !!!",
    false };
const Variant kFocusMode { kGenericSet, 0x40000, nullptr, "g_pKsControl1->ksProperty fail !!!",
    false };

// The camera's unit for a variant and the camera's request lock, or a failure code.
struct Unit
{
    int32_t result = GRABNEL_S_OK;
    std::unique_ptr<IUvcExtensionUnit> unit;
    // Shared ownership keeps the mutex alive while it is held: callers declare their Unit before
    // the guard, so the guard unlocks first.
    std::shared_ptr<std::recursive_mutex> lock;
};

// The caller holds the state mutex, since g_pSrcFilter is read here. Callers test unit: when it is
// null, result holds the failure code and lock is empty.
Unit openUnit(const Variant &variant, bool isRead, const char *noUnitText)
{
    Unit found;
    auto source = std::dynamic_pointer_cast<CaptureSourceStage>(g_pSrcFilter);
    if (!source) {
        if (isRead)
            debugText("g_pSrcFilter == NULL");
        found.result = GRABNEL_E_FAIL;
        return found;
    }
    // UVC control selectors are one byte: the larger ids are requests to the camera's own
    // driver on another system, which no unit here answers.
    const bool selectorFits = variant.propertyId > 0 && variant.propertyId <= 0xFF;
    if (selectorFits && hooks().openExtensionUnit)
        found.unit = hooks().openExtensionUnit(source->device(), variant.propertySet);
    if (!found.unit) {
        if (noUnitText)
            debugText(noUnitText);
        found.result = GRABNEL_E_NOINTERFACE;
        return found;
    }
    // The unit belongs to this one call, so a mutex inside it could not hold off other callers.
    // The lock is looked up by the device's url instead.
    found.lock = kx::platform::CameraRequestLock::forDevice(source->device().input.url);
    return found;
}

// Makes one request. With get set, data receives the answer, otherwise it is what gets sent. The
// unit reports only success or failure, so each failure becomes GRABNEL_E_FAIL.
int32_t send(const Variant &variant, IUvcExtensionUnit &unit, bool get, Payload &data)
{
    const uint8_t selector = uint8_t(variant.propertyId);
    const bool done = get ? unit.getCurrent(selector, data) : unit.setCurrent(selector, data);
    if (done)
        return GRABNEL_S_OK;
    if (variant.failedText)
        debugText(variant.failedText);
    if (variant.failedCode) {
        char code[32];
        std::snprintf(code, sizeof code, "hr= 0x%.8X", unsigned(GRABNEL_E_FAIL));
        debugText(code);
    }
    return GRABNEL_E_FAIL;
}

// The state mutex is taken first and the camera's lock second, as in the read functions. Taking
// them in the opposite order in one place could deadlock two threads.
int32_t writeRegister(const Variant &variant, const Payload &bytes)
{
    Lock lock(stateMutex());
    Unit found = openUnit(variant, false, variant.noUnitText);
    if (!found.unit)
        return found.result;
    Lock cameraLock(*found.lock);
    Payload data = bytes;
    return send(variant, *found.unit, false, data);
}

// Address low byte first, then the value, then a zero: address 0x10D0 with value 0x85 becomes D0
// 10 85 00. Higher bits of either argument are dropped.
Payload writeBytes(int address, int value)
{
    return { uint8_t(address & 0xFF), uint8_t((address >> 8) & 0xFF), uint8_t(value & 0xFF), 0 };
}

// A SET naming the register, then a GET of the answer, with nothing of another thread between.
int32_t twoStepRead(const Variant &variant, const Payload &request, Payload &answer)
{
    Lock lock(stateMutex());
    Unit found = openUnit(variant, true, "QueryInterface IID_IKsControl fail");
    if (!found.unit)
        return found.result;
    Lock cameraLock(*found.lock);
    Payload data = request;
    int32_t result = send(variant, *found.unit, false, data);
    if (result != GRABNEL_S_OK)
        return result;
    answer = { 0, 0, 0, 0 };
    return send(variant, *found.unit, true, answer);
}

} // namespace

extern "C" {

int32_t WriteToASIC(int address, int value)
{
    return writeRegister(kGeneric, writeBytes(address, value));
}

int32_t WriteToASIC_TR100(int address, int value)
{
    return writeRegister(kFirstFamily, writeBytes(address, value));
}

int32_t WriteToASIC_TR300(int address, int value)
{
    return writeRegister(kSecondFamily, writeBytes(address, value));
}

int32_t WriteToASIC_KV110_TR100(int address, int value)
{
    return writeRegister(kThirdFamily, writeBytes(address, value));
}

int32_t SetKV110FocusMode(int mode)
{
    return writeRegister(kFocusMode, { 0, 0, uint8_t(mode & 0xFF), 0 });
}

int32_t ReadFromASIC(int address, unsigned char *value)
{
    Payload answer {};
    // The request carries the address in the first two bytes, so 0x10D0 is sent as D0 10 00 FF.
    // The register's value is the third byte of the answer.
    const int32_t result = twoStepRead(
        kGeneric, { uint8_t(address & 0xFF), uint8_t((address >> 8) & 0xFF), 0x00, 0xFF }, answer);
    // The output is written only on success. pollDone and ReadFromSensor rely on this: after a
    // failed read their variable still holds what they put there.
    if (result == GRABNEL_S_OK && value)
        *value = answer[2];
    return result;
}

int32_t ReadFromASIC_TR100(int address, unsigned char *value)
{
    Payload answer {};
    // This variant expects the address in the last two bytes: 0x10D0 is sent as 00 00 D0 10.
    const int32_t result = twoStepRead(
        kFirstFamily, { 0, 0, uint8_t(address & 0xFF), uint8_t((address >> 8) & 0xFF) }, answer);
    if (result == GRABNEL_S_OK && value)
        *value = answer[2];
    return result;
}

int32_t ReadFromASIC_TR300(int address, uint16_t *value)
{
    Payload answer {};
    const int32_t result = twoStepRead(
        kSecondFamily, { 0, 0, uint8_t(address & 0xFF), uint8_t((address >> 8) & 0xFF) }, answer);
    // The value is 16 bits wide, low byte first: answer bytes 0x34 and 0x12 give 0x1234.
    if (result == GRABNEL_S_OK && value)
        *value = uint16_t(answer[2] | (answer[3] << 8));
    return result;
}

int32_t ReadFromASIC_KV110_TR100(int address, unsigned char *value)
{
    Lock lock(stateMutex());
    Unit found = openUnit(kThirdFamily, true, "QueryInterface IID_IKsControl fail");
    if (!found.unit)
        return found.result;
    Lock cameraLock(*found.lock);
    // Unlike the two-step reads, this is a single GET whose buffer carries the address in and the
    // value out.
    Payload data { 0, 0, uint8_t(address & 0xFF), uint8_t((address >> 8) & 0xFF) };
    Variant reading = kThirdFamily;
    reading.failedText = "g_pksContrl->ksproperty fail !!!!";
    const int32_t result = send(reading, *found.unit, true, data);
    if (result >= 0 && value)
        *value = data[2];
    return result;
}

} // extern "C"

namespace {

// These addresses are consecutive; ReadFromSensor loops from kSensorRegister to kDataReadLow and
// depends on that.
constexpr int kStatus = 0x10D0;
constexpr int kSensorDevice = 0x10D1;
constexpr int kSensorRegister = 0x10D2;
constexpr int kDataWriteHigh = 0x10D3;
constexpr int kDataWriteLow = 0x10D4;
constexpr int kDataReadHigh = 0x10D5;
constexpr int kDataReadLow = 0x10D6;
constexpr int kLast = 0x10D7;
constexpr int kFirst = 0x10D8;
constexpr int kFirst2 = 0x10D9;
constexpr int kMaxPolls = 10;

// Reads the status until the transfer has ended (at most ten reads); 1 when it ended without
// failure.
int pollDone()
{
    // Bit 0x04 ends the loop. A failed read leaves status unchanged and still uses up one of the
    // ten tries.
    unsigned char status = 0;
    for (int i = 0; i < kMaxPolls && !(status & 0x04); ++i)
        ReadFromASIC(kStatus, &status);
    // Status 0x04 gives 1. Status 0x0C, ended with the failure bit set, gives 0, and so does 0x00
    // after the tenth read.
    return (status & 0x0C) == 0x04 ? 1 : 0;
}

} // namespace

extern "C" {

int WriteToSensor(int deviceAddress, int registerAddress, int value, int byteCount)
{
    // The mutex is recursive, so the register calls below can take it again. Holding it here keeps
    // other exports that take it from mixing their writes into this sequence.
    Lock lock(stateMutex());
    // Only the low byte of the count matters, and it is capped at two: 5 becomes 2, 256 becomes 0.
    const int n = std::min(byteCount & 0xFF, 2);
    WriteToASIC(kFirst2, 1);
    WriteToASIC(kFirst, 1);
    // The count field is one more than the data bytes, as the register address is sent too: 0x90
    // for none, 0xA0 for one, 0xB0 for two.
    WriteToASIC(kStatus, 0x80 | ((n + 1) << 4));
    WriteToASIC(kSensorDevice, deviceAddress);
    WriteToASIC(kSensorRegister, registerAddress);
    // A single byte goes into the high register. Value 0x1234 is written as 0x12 and 0x34 with two
    // bytes, but as 0x34 and 0 with one.
    const int high = n == 2 ? (value >> 8) & 0xFF : n == 1 ? value & 0xFF : 0;
    const int low = n == 2 ? value & 0xFF : 0;
    WriteToASIC(kDataWriteHigh, high);
    WriteToASIC(kDataWriteLow, low);
    WriteToASIC(kDataReadHigh, 0);
    WriteToASIC(kDataReadLow, 0);
    WriteToASIC(kLast, 0x10);
    return pollDone();
}

// Returns 1 on success and 0 on failure, when value is left untouched. The read takes two
// transfers: the first names the sensor register, the second fetches its data.
int ReadFromSensor(int deviceAddress, int registerAddress, uint16_t *value, int byteCount)
{
    Lock lock(stateMutex());
    if ((byteCount & 0xFF) == 0)
        return 0;
    const int n = std::min(byteCount & 0xFF, 2);
    // A write of zero data bytes sends just the register address. The lock held above keeps
    // another sensor access from selecting a different register before the read.
    if (!WriteToSensor(deviceAddress, registerAddress, 0, 0))
        return 0;
    WriteToASIC(kFirst2, 1);
    WriteToASIC(kFirst, 1);
    // Here the count field is the number of data bytes alone: 0x92 for one, 0xA2 for two.
    WriteToASIC(kStatus, 0x82 | (n << 4));
    WriteToASIC(kSensorDevice, deviceAddress);
    for (int reg = kSensorRegister; reg <= kDataReadLow; ++reg)
        WriteToASIC(reg, 0);
    WriteToASIC(kLast, 0x10);
    if (!pollDone())
        return 0;
    unsigned char byte = 0;
    // These three values are dropped; the result comes from the two data read registers further
    // down.
    ReadFromASIC(kSensorRegister, &byte);
    ReadFromASIC(kDataWriteHigh, &byte);
    ReadFromASIC(kDataWriteLow, &byte);
    uint16_t result = value ? *value : 0;
    // Cleared before each data read, so that a failed one contributes 0 and not the byte read
    // before it.
    byte = 0;
    ReadFromASIC(kDataReadHigh, &byte);
    if (n == 2)
        result = uint16_t(byte << 8);
    byte = 0;
    ReadFromASIC(kDataReadLow, &byte);
    // With two bytes, 0x12 in the high register and 0x34 in the low one give 0x1234. A single byte
    // is taken from the low register, although WriteToSensor puts a single byte in the high one.
    if (n == 2)
        result = uint16_t(result | byte);
    else
        result = byte;
    if (value)
        *value = result;
    return 1;
}

} // extern "C"
