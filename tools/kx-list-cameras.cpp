// Lists the cameras and microphones Camrion finds, with the formats it offers for each
// supported camera and its model number: a check of the camera side without the program.

#include "DC_Find.h"

#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Prints three lists from one DC_Find: the video device names, the supported cameras with their
// formats, and the microphones with theirs. A first getSources call collects the names, and later
// calls fill one record per device, chosen by the camera or microphone index set in it. Cameras
// are probed by rising index until no model is returned, whereas microphones are counted from the
// names of the first call. Names arrive in DC_NameBuffer objects that the caller must release
// after printing.
void freeName(DC_NameBuffer &name)
{
    std::free(name.text);
    // Resetting the buffer leaves no dangling pointer behind, so freeing it twice does no harm.
    name = DC_NameBuffer {};
}

// Codes without a case here are still listed, as "other".
const char *codecName(int codec)
{
    switch (codec) {
    case 4:
        return "MJPEG";
    case 1:
        return "H.264";
    default:
        return "other";
    }
}

void printUsage()
{
    std::printf("Usage: kx-list-cameras [--verbose]\n"
                "Lists the video devices and microphones, and for each supported camera its\n"
                "model number, USB location and formats. Virtual cameras are described by the\n"
                "file named in KESTRIX4K_VIRTUAL_CAMERAS. --verbose shows the library's own\n"
                "diagnostics (device paths, udev properties).\n");
}

} // namespace

int main(int argc, char **argv)
{
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0 || std::strcmp(argv[i], "--verbose") == 0) {
            verbose = true;
            continue;
        }
        // The first argument that is not a verbose switch ends the run: "--verbose --help" returns
        // 0, but "--foo --help" returns 2.
        printUsage();
        return (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) ? 0 : 2;
    }
    // Set before the finder exists, so its start-up is covered too; only debug messages are muted,
    // warnings still appear.
    if (!verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("kestrix.*.debug=false"));

    DC_Find finder;
    finder.initialize();

    DC_CaptureFormats all;
    all.deviceNumber = -1; // names only
    all.audioIndex = -1;
    finder.getSources(&all);
    std::printf("Video devices:\n");
    if (all.videoDeviceNames.empty())
        std::printf("  (none)\n");
    for (const std::string &name : all.videoDeviceNames)
        std::printf("  %s\n", name.c_str());

    std::printf("Supported cameras:\n");
    int camera = 0;
    // The counter outlives the loop: it ends as the number of cameras listed, and 0 leads to
    // "(none)" below.
    for (;; ++camera) {
        char location[DC_Find::kLocationBufferSize] = {};
        const int model = finder.getDevModelwithLocation(location, sizeof location, camera);
        if (model == 0)
            break;
        DC_NameBuffer videoName;
        DC_CaptureFormats record;
        // The record only points at videoName, which must therefore stay alive through getSources
        // and the printing.
        record.videoDevice = &videoName;
        record.deviceNumber = camera;
        record.audioIndex = -1;
        finder.getSources(&record);
        // A null name or an empty location gets a placeholder, since %s must not be given a null
        // pointer.
        std::printf("  %d: %s  model %d  location %s\n", camera,
            videoName.text ? videoName.text : "(no name)", model,
            location[0] ? location : "(unknown)");
        for (const DC_VideoFormat &format : record.videoFormats)
            std::printf("     format %d: %dx%d %.3f fps %s\n", format.index, format.width,
                format.height, format.frameRate, codecName(format.codec));
        freeName(videoName);
    }
    if (camera == 0)
        std::printf("  (none)\n");

    std::printf("Microphones:\n");
    if (all.audioDeviceNames.empty())
        std::printf("  (none)\n");
    for (size_t index = 0; index < all.audioDeviceNames.size(); ++index) {
        DC_NameBuffer audioName;
        DC_CaptureFormats record;
        record.audioDevice = &audioName;
        record.deviceNumber = -1;
        // The position in the first call's name list serves as the microphone's index.
        record.audioIndex = static_cast<int>(index);
        finder.getSources(&record);
        std::printf("  %zu: %s\n", index, audioName.text ? audioName.text : "(no name)");
        for (const DC_AudioFormat &format : record.audioFormats)
            std::printf("     %d Hz, %d channels, %d bits\n", format.sampleRate, format.channels,
                format.bitsPerSample);
        freeName(audioName);
    }
    return 0;
}
