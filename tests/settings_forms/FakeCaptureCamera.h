#pragma once

#include "settings/ICaptureCamera.h"

#include <QString>
#include <QStringList>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// The capture library's camera for the settings panels: every call is recorded as one text
// ("WriteToASIC_TR100(13,2)"), and the answers come from its members.
class FakeCaptureCamera : public ICaptureCamera
{
public:
    QStringList calls;
    // Calls whose text starts with one of these answer this code (writes only).
    std::map<QString, int32_t> failures;

    // Output sizes: the capability texts, the current one (-1: none matches), and a failed count.
    std::vector<std::string> formats;
    int current = -1;
    bool formatsFail = false;
    // Focus range: value, minimum, maximum, flags; fails when focusFails.
    int focus[4] = { 40, 0, 255, 2 };
    bool focusFails = false;
    // Register answers by address (0 unless set), and reads that fail.
    std::map<int, unsigned char> registers;
    std::map<int, unsigned char> tr100Registers;
    bool readsFail = false;
    std::string firmware;

    int32_t WriteToASIC(int a, int v) override { return call("WriteToASIC", a, v); }
    int32_t WriteToASIC_TR100(int a, int v) override { return call("WriteToASIC_TR100", a, v); }
    int32_t WriteToASIC_KV110_TR100(int a, int v) override
    {
        return call("WriteToASIC_KV110_TR100", a, v);
    }
    int32_t SetKV110FocusMode(int m) override { return call("SetKV110FocusMode", m); }
    int32_t SetFocusValue(int v, int a) override { return call("SetFocusValue", v, a); }
    int32_t SetExposureValue(int v, int a) override { return call("SetExposureValue", v, a); }
    int32_t SetWhiteBalanceValue(int v, int m) override
    {
        return call("SetWhiteBalanceValue", v, m);
    }
    int32_t ReadFromASIC(int address, unsigned char *value) override
    {
        return read(registers, address, value);
    }
    int32_t ReadFromASIC_TR100(int address, unsigned char *value) override
    {
        return read(tr100Registers, address, value);
    }
    int32_t QueryFocusRange(int *value, int *minimum, int *maximum, int *, int *flags) override
    {
        if (focusFails)
            return int32_t(0x80004005);
        *value = focus[0];
        *minimum = focus[1];
        *maximum = focus[2];
        *flags = focus[3];
        return 0;
    }
    int32_t GetCurrentResolutionInfo(int *index) override
    {
        if (current >= 0)
            *index = current;
        return 0;
    }
    int32_t GetResolutionInfo(int *count, char *text, int index) override
    {
        if (formatsFail)
            return int32_t(0x80004005);
        *count = int(formats.size());
        if (index >= 0 && size_t(index) < formats.size())
            std::snprintf(text, 32, "%s", formats[size_t(index)].c_str());
        return 0;
    }
    int32_t GetFWVersion(char *text) override
    {
        std::snprintf(text, 128, "%s", firmware.c_str());
        return 0;
    }

    int reads = 0;

private:
    int32_t call(const char *name, int a, int b)
    {
        const QString text = QStringLiteral("%1(%2,%3)").arg(QLatin1String(name)).arg(a).arg(b);
        return record(text);
    }
    int32_t call(const char *name, int a)
    {
        return record(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(a));
    }
    int32_t record(const QString &text)
    {
        calls << text;
        for (const auto &failure : failures)
            if (text.startsWith(failure.first))
                return failure.second;
        return 0;
    }
    int32_t read(const std::map<int, unsigned char> &from, int address, unsigned char *value)
    {
        ++reads;
        if (readsFail)
            return int32_t(0x80004005);
        const auto found = from.find(address);
        *value = found == from.end() ? 0 : found->second;
        return 0;
    }
};
