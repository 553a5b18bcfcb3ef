#pragma once

#include <cstdint>
#include <cstring>

// The camera models the program knows, by the model number the controller keeps and every window
// asks for (SynDeviceModel(DWORD&)): how each model is reached and what it can do. Every question
// about a model ("is it a network camera?", "are its keys polled?") is answered from this one
// table; code names a single model by its constant only where that model alone behaves
// differently.
namespace CameraModel {

// The model numbers, as the settings file ("DeviceModel") and the windows' signals carry them.
enum Number : int {
    NoCamera = 0, // no camera
    Reserved1 = 1, // numbers kept for models nothing is built for
    Reserved2 = 2,
    GraphCamera3 = 3, // older USB cameras shown through the capture library's video window
    Kv110 = 4,
    Reserved5 = 5,
    GraphCamera6 = 6,
    DirectDraw7 = 7, // the capture library's own renderer
    ImageSharing = 8, // the picture another copy of the program shares (image-sharing client)
    Wireless9 = 9, // older wireless cameras, streamed through the capture library
    Wireless10 = 10,
    TR520 = 11,
    FX200 = 12,
    RV300 = 13, // wireless camera (register commands over its CGI)
    Network14 = 14,
    TR410 = 15,
    NV900Usb = 16,
    NV900Ethernet = 17, // network camera (command client)
    NV900Usb6017 = 18,
    Network19 = 19, // network camera (command client)
    TR410_6019 = 20,
};
constexpr int kHighestModel = TR410_6019;

// What a model can do; a model's row holds a set of these.
enum Capability : uint32_t {
    Usb = 1u << 0, // reached over USB through the camera library
    Network = 1u << 1, // a network camera: found on the network, with an account and RTSP
    MassStorage = 1u << 2, // may fall back to a mass-storage drive that must be woken
    AlwaysOn = 1u << 3, // has no power state of its own
    PowerControl = 1u << 4, // the power button acts on it
    WirelessCommands = 1u << 5, // the wireless camera's CGI register commands
    EthernetCommands = 1u << 6, // the network camera's command client
    Keypad = 1u << 7, // its keys are polled
    FourK = 1u << 8, // the 4K family: recorded by the camera library, the 4K tool bars
    SplitFrameRates = 1u << 9, // lists one capture format per frame rate
    CaptureGraph = 1u << 10, // shown through the capture library's video window
    CaptureLibraryStream = 1u << 11, // an RTSP picture received by the capture library
    FrameRateWindow = 1u << 12, // shows the frame-rate window
    OlderWireless = 1u << 13, // the wireless cameras of the capture library
    NoLamp = 1u << 14, // has no lamp to switch
    NothingBuilt = 1u << 15, // a number without a connection path
};

struct Row
{
    int model;
    uint32_t capabilities;
    // USB vendor and product id, lower-case hex without prefix; empty when not a USB model.
    const char *usbVendorId;
    const char *usbProductId;
    // The product id a network camera reports in discovery, lower-case hex; empty otherwise.
    const char *networkProductId;
    // 1: the wireless camera's CGI register commands, 2: the network camera's command client,
    // 0: neither.
    int commandKind;
};

// One row per model number, in order: rows()[n].model == n.
constexpr Row kRows[] = {
    { NoCamera, 0, "", "", "", 0 },
    { Reserved1, NothingBuilt, "", "", "", 0 },
    { Reserved2, NothingBuilt, "", "", "", 0 },
    { GraphCamera3, CaptureGraph, "", "", "", 0 },
    { Kv110, CaptureGraph | FrameRateWindow, "", "", "", 0 },
    { Reserved5, NothingBuilt, "", "", "", 0 },
    { GraphCamera6, CaptureGraph, "", "", "", 0 },
    { DirectDraw7, PowerControl, "", "", "", 0 },
    { ImageSharing, CaptureLibraryStream, "", "", "", 0 },
    { Wireless9, CaptureLibraryStream | FrameRateWindow | OlderWireless, "", "", "", 0 },
    { Wireless10, CaptureLibraryStream | FrameRateWindow | OlderWireless, "", "", "", 0 },
    { TR520, Usb | MassStorage | PowerControl | Keypad | FourK, "1d4d", "600b", "", 0 },
    { FX200, Usb | Keypad | FourK, "1d4d", "6011", "", 0 },
    { RV300, Network | WirelessCommands | FourK, "", "", "6011", 1 },
    { Network14, FourK, "", "", "", 0 },
    { TR410, Usb | AlwaysOn | Keypad | FourK | SplitFrameRates, "1d4d", "6016", "", 0 },
    { NV900Usb, Usb | MassStorage | PowerControl | FourK, "1d4d", "600d", "", 0 },
    { NV900Ethernet, Network | PowerControl | EthernetCommands | FourK, "", "", "600d", 2 },
    { NV900Usb6017, Usb | MassStorage | PowerControl | FourK | NoLamp, "1d4d", "6017", "", 0 },
    { Network19, Network | PowerControl | EthernetCommands | FourK | NoLamp, "", "", "6017", 2 },
    { TR410_6019, Usb | AlwaysOn | FourK | SplitFrameRates | NoLamp, "1d4d", "6019", "", 0 },
};
static_assert(sizeof kRows / sizeof kRows[0] == kHighestModel + 1, "one row per model number");

// The row of model; the empty row of NoCamera for a number the table does not know.
constexpr const Row &row(int model)
{
    return model > NoCamera && model <= kHighestModel ? kRows[model] : kRows[NoCamera];
}

// The network model whose discovery answer carries productId (lower-case hex); NoCamera when no
// network model does.
inline int networkModelOfProductId(const char *productId)
{
    if (!productId || !*productId)
        return NoCamera;
    for (const Row &entry : kRows) {
        if (*entry.networkProductId && std::strcmp(entry.networkProductId, productId) == 0)
            return entry.model;
    }
    return NoCamera;
}

constexpr bool has(int model, Capability capability)
{
    return (row(model).capabilities & capability) != 0;
}

// Whether a still copy of the capture library comes as 32-bit pixels (24-bit otherwise): the
// RTSP pictures it receives, and its own renderer while the simple mode is off.
constexpr bool stillHas32BitPixels(int model, bool simpleMode)
{
    return has(model, CaptureLibraryStream) || (model == DirectDraw7 && !simpleMode);
}

} // namespace CameraModel
