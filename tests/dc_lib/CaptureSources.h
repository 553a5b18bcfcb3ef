#pragma once

// Capture records filled the way the program fills them, for tests that open a DC_Recv or its
// engine on a network or a local camera.
#include "DC_Find.h"
#include "DC_Types.h"
#include "VxRecvEngine.h"

#include <cstdlib>
#include <string>

// A network camera on 127.0.0.1 at port, with an optional path and login.
struct NetworkSource
{
    std::string address = "127.0.0.1";
    DC_NameBuffer addressBuffer;
    DC_Credentials credentials;
    DC_StreamContext context;
    DC_CaptureFormats formats;

    NetworkSource(const std::string &port, const std::string &path = {},
        const std::string &user = {}, const std::string &password = {})
    {
        addressBuffer.text = address.data();
        addressBuffer.size = static_cast<int>(address.size() + 1);
        credentials.user = user;
        credentials.password = password;
        context.credentials = user.empty() && password.empty() ? nullptr : &credentials;
        formats.networkAddress = &addressBuffer;
        formats.streamContext = &context;
        formats.sourceType = 1;
        formats.port = port;
        formats.path = path;
    }
    explicit NetworkSource(int port)
        : NetworkSource(std::to_string(port))
    { }
    NetworkSource(const NetworkSource &) = delete;
    NetworkSource &operator=(const NetworkSource &) = delete;
};

// The first supported local camera as DC_Find lists it, with the format of this size.
struct LocalSource
{
    DC_NameBuffer names[3];
    DC_CaptureFormats formats;

    LocalSource(int width, int height, bool withMicrophone)
    {
        formats.networkAddress = &names[0];
        formats.videoDevice = &names[1];
        formats.audioDevice = &names[2];
        formats.sourceType = 0;
        formats.deviceNumber = 0;
        formats.audioIndex = withMicrophone ? 0 : -1;
        DC_Find finder;
        finder.initialize();
        finder.getSources(&formats);
        formats.formatIndex = -1;
        for (const DC_VideoFormat &f : formats.videoFormats) {
            if (f.width == width && f.height == height)
                formats.formatIndex = f.index;
        }
    }
    ~LocalSource()
    {
        for (DC_NameBuffer &n : names)
            std::free(n.text);
    }
    LocalSource(const LocalSource &) = delete;
    LocalSource &operator=(const LocalSource &) = delete;
};

// Sets the lost-stream limit of engines made while it lives.
struct StallLimit
{
    explicit StallLimit(int ms) { VxRecvEngine::setDefaultStallTimeoutMs(ms); }
    ~StallLimit() { VxRecvEngine::setDefaultStallTimeoutMs(VxRecvEngine::kDefaultStallTimeoutMs); }
};
