/*
 * Hands each camera call of the settings panels to the capture library's function of the same
 * name, arguments in the same order, and returns the library's answer unchanged.
 */
#include "liveview/GrabnelSettingsCamera.h"

#include "Grabnel.h"

int32_t GrabnelSettingsCamera::WriteToASIC(int address, int value)
{
    // The leading :: picks the library's function; without it the name would find this method,
    // which would call itself without end.
    return ::WriteToASIC(address, value);
}

int32_t GrabnelSettingsCamera::WriteToASIC_TR100(int address, int value)
{
    return ::WriteToASIC_TR100(address, value);
}

int32_t GrabnelSettingsCamera::WriteToASIC_KV110_TR100(int address, int value)
{
    return ::WriteToASIC_KV110_TR100(address, value);
}

int32_t GrabnelSettingsCamera::ReadFromASIC(int address, unsigned char *value)
{
    return ::ReadFromASIC(address, value);
}

int32_t GrabnelSettingsCamera::ReadFromASIC_TR100(int address, unsigned char *value)
{
    return ::ReadFromASIC_TR100(address, value);
}

int32_t GrabnelSettingsCamera::SetKV110FocusMode(int mode)
{
    return ::SetKV110FocusMode(mode);
}

int32_t GrabnelSettingsCamera::SetFocusValue(int value, int automatic)
{
    return ::SetFocusValue(value, automatic);
}

int32_t GrabnelSettingsCamera::SetExposureValue(int value, int automatic)
{
    return ::SetExposureValue(value, automatic);
}

int32_t GrabnelSettingsCamera::SetWhiteBalanceValue(int value, int manual)
{
    // The flag is called manual here but automatic for focus and exposure; it goes through without
    // being inverted.
    return ::SetWhiteBalanceValue(value, manual);
}

int32_t GrabnelSettingsCamera::QueryFocusRange(
    int *value, int *minimum, int *maximum, int *defaultValue, int *flags)
{
    return ::QueryFocusRange(value, minimum, maximum, defaultValue, flags);
}

int32_t GrabnelSettingsCamera::GetCurrentResolutionInfo(int *index)
{
    return ::GetCurrentResolutionInfo(index);
}

int32_t GrabnelSettingsCamera::GetResolutionInfo(int *count, char *text, int index)
{
    // No buffer size travels with text, so the caller must provide enough room for what the
    // library writes.
    return ::GetResolutionInfo(count, text, index);
}

int32_t GrabnelSettingsCamera::GetFWVersion(char *text)
{
    return ::GetFWVersion(text);
}
