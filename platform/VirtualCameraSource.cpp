/*
 * Builds simulated cameras and microphones from a JSON file, so they can be listed like real
 * capture devices. fromEnvironment() takes the file's path from an environment variable and hands
 * it to fromFile(), which parses each entry on its own and leaves out bad ones with a warning. A
 * camera's entry becomes a device with its capabilities, one default input and optional inputs for
 * particular sizes; a microphone's becomes a device fed by a lavfi graph. The constructor then
 * fills in interface, device path and properties where they are empty, so cameras passed to it
 * directly get the same defaults.
 */
#include "VirtualCameraSource.h"

#include "CaptureDevices.h"
#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace kx::platform {

namespace {

struct Rejection
{
    QString reason;
};

// Accepts one to four hex digits given as text, so "1d4d" becomes 0x1d4d while a bare JSON number
// is refused. The limit of four digits is what makes the cast to 16 bits lossless.
std::optional<uint16_t> parseUsbId(const QJsonValue &value)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    if (!value.isString() || !hex.match(value.toString()).hasMatch())
        return std::nullopt;
    return static_cast<uint16_t>(value.toString().toUInt(nullptr, 16));
}

// Gives the frame time in 100 ns units, so 30 fps becomes 333333. The rate must be above zero,
// which parseFormat() checks before calling.
int64_t intervalOf(double framesPerSecond)
{
    return std::llround(10000000.0 / framesPerSecond);
}

// Returns the capability and, through fastestFps, the rate that parseCamera() asks of the input.
// On failure reason is set and fastestFps is not written.
std::optional<VideoCapability> parseFormat(
    const QJsonObject &format, double *fastestFps, QString *reason)
{
    VideoCapability capability;
    capability.width = format.value("width").toInt(0);
    capability.height = format.value("height").toInt(0);
    // toInt(0) also yields 0 for a missing or non-numeric member, so this one test covers absent,
    // mistyped and non-positive sizes.
    if (capability.width <= 0 || capability.height <= 0) {
        *reason = QStringLiteral("a format needs a positive width and height");
        return std::nullopt;
    }
    const QString coding = format.value("coding").toString(QStringLiteral("mjpeg")).toLower();
    if (coding == "mjpeg")
        capability.coding = VideoCoding::Mjpeg;
    else if (coding == "h264")
        capability.coding = VideoCoding::H264;
    else if (coding == "other")
        capability.coding = VideoCoding::Other;
    else {
        *reason = QStringLiteral("unknown coding \"%1\"").arg(coding);
        return std::nullopt;
    }
    double fastest = 0;
    double slowest = 0;
    const QJsonValue fps = format.value("fps");
    // A single number stands for a fixed rate. Anything other than a number or a two-element array
    // leaves both rates at 0, which the check below refuses.
    if (fps.isDouble()) {
        fastest = slowest = fps.toDouble();
    } else if (fps.isArray() && fps.toArray().size() == 2) {
        fastest = fps.toArray().at(0).toDouble();
        slowest = fps.toArray().at(1).toDouble();
    }
    // A pair has to be in falling order: [60, 15] is accepted, [15, 60] is not. Positive rates
    // also keep intervalOf() from dividing by zero.
    if (!(fastest > 0 && slowest > 0 && fastest >= slowest && fastest <= 1000)) {
        *reason = QStringLiteral("\"fps\" must be a rate or a [fastest, slowest] pair");
        return std::nullopt;
    }
    *fastestFps = fastest;
    // The fastest rate gives the shortest interval, so the pair swaps roles here. [60, 15] becomes
    // a minimum of 166667 and a maximum of 666667.
    capability.minFrameInterval100ns = intervalOf(fastest);
    capability.maxFrameInterval100ns = intervalOf(slowest);
    return capability;
}

// A "source" object: a lavfi graph or a media file (relative to baseDir). An empty url when
// it names neither.
CaptureInputDescription parseSource(const QJsonObject &source, const QDir &baseDir)
{
    CaptureInputDescription input;
    // When both members are present, "lavfi" wins and "file" is ignored.
    if (source.contains("lavfi")) {
        input.format = "lavfi";
        input.url = source.value("lavfi").toString().toStdString();
    } else if (source.contains("file")) {
        const QString file = source.value("file").toString();
        input.format = source.value("format").toString(QStringLiteral("mjpeg")).toStdString();
        // An empty name must stay empty: resolved against baseDir it would become the folder
        // itself, and the callers' check for an empty url would no longer catch it.
        input.url = file.isEmpty() ? std::string()
                                   : QDir::cleanPath(baseDir.absoluteFilePath(file)).toStdString();
        input.loop = source.value("loop").toBool(true);
        input.paced = source.value("paced").toBool(true);
    }
    return input;
}

// This text is both the key of inputsBySize and the value of the "video_size" option, so the two
// must keep the same form, such as "1280x720".
std::string sizeText(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

std::optional<VideoCaptureDevice> parseCamera(
    const QJsonObject &entry, int number, const QDir &baseDir, QString *reason)
{
    VideoCaptureDevice camera;
    camera.friendlyName = entry.value("name").toString().toStdString();
    if (camera.friendlyName.empty()) {
        *reason = QStringLiteral("a camera needs a \"name\"");
        return std::nullopt;
    }
    // Giving one id makes the other mandatory, since the missing one reads as a non-text value and
    // fails parseUsbId(). With neither, the camera is not marked as USB.
    if (entry.contains("vendorId") || entry.contains("productId")) {
        const auto vendor = parseUsbId(entry.value("vendorId"));
        const auto product = parseUsbId(entry.value("productId"));
        if (!vendor || !product) {
            *reason = QStringLiteral("\"vendorId\" and \"productId\" must be hex texts such as "
                                     "\"1d4d\"");
            return std::nullopt;
        }
        camera.isUsb = true;
        camera.vendorId = *vendor;
        camera.productId = *product;
    }
    // The location and interface go into the device path, so they may not carry separators.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // number counts from 0, so the first entry gets "virtual-1". Its position in the file keeps
    // the default distinct between cameras.
    const QString location
        = entry.value("location").toString(QStringLiteral("virtual-%1").arg(number + 1));
    const QString interfaceNumber = entry.value("interface").toString(QStringLiteral("00"));
    if (!plain.match(location).hasMatch() || !plain.match(interfaceNumber).hasMatch()) {
        *reason = QStringLiteral("\"location\" and \"interface\" may hold only letters, digits, "
                                 "'.', '_' and '-'");
        return std::nullopt;
    }
    camera.location = location.toStdString();
    camera.interfaceNumber = interfaceNumber.toStdString();

    const QJsonArray formats = entry.value("formats").toArray();
    double defaultFps = 0;
    // An invalid format rejects the whole camera, whereas a format whose own clip is missing is
    // merely skipped.
    for (const QJsonValue &format : formats) {
        double fastestFps = 0;
        auto capability = parseFormat(format.toObject(), &fastestFps, reason);
        if (!capability)
            return std::nullopt;
        const QJsonObject ownSource = format.toObject().value("source").toObject();
        if (!ownSource.isEmpty()) {
            auto input = std::make_shared<CaptureInputDescription>(parseSource(ownSource, baseDir));
            if (input->url.empty()) {
                *reason = QStringLiteral("a format's \"source\" needs \"lavfi\" or \"file\"");
                return std::nullopt;
            }
            // A clip made by the build may be missing (a source tree never built): the
            // camera goes on with its other sizes.
            if (input->format != "lavfi"
                && !QFileInfo::exists(QString::fromStdString(input->url))) {
                qCWarning(kxPlatform,
                    "virtual camera \"%s\": %dx%d left out, its clip %s is "
                    "missing (the build makes it)",
                    camera.friendlyName.c_str(), capability->width, capability->height,
                    input->url.c_str());
                // Skips before defaultFps and capabilities are touched, so a left-out size can
                // neither be offered nor become the camera's default.
                continue;
            }
            const std::string size = sizeText(capability->width, capability->height);
            input->options["video_size"] = size;
            input->options["framerate"] = QString::number(fastestFps, 'g', 10).toStdString();
            // Two formats of the same size share one key, so the later one's input replaces the
            // earlier one's.
            camera.input.inputsBySize[size] = std::move(input);
        }
        // The first format that is kept sets the default rate, matching the default size taken
        // from capabilities.front() below.
        if (camera.capabilities.empty())
            defaultFps = fastestFps;
        camera.capabilities.push_back(*capability);
    }
    // Also reached when every listed format was skipped for a missing clip.
    if (camera.capabilities.empty()) {
        *reason = QStringLiteral("a camera needs at least one entry in \"formats\"");
        return std::nullopt;
    }
    const VideoCapability &first = camera.capabilities.front();
    // parseSource() returns a whole new input, and assigning it would wipe the per-size inputs
    // gathered in the loop. They are set aside first and put back after.
    auto bySize = std::move(camera.input.inputsBySize);
    camera.input = parseSource(entry.value("source").toObject(), baseDir);
    camera.input.inputsBySize = std::move(bySize);
    camera.input.options["video_size"] = sizeText(first.width, first.height);
    camera.input.options["framerate"] = QString::number(defaultFps, 'g', 10).toStdString();
    // The camera's own source is required even when each format brings one, because it is the
    // default input.
    if (camera.input.url.empty()) {
        *reason = QStringLiteral("a camera needs a \"source\" with \"lavfi\" or \"file\"");
        return std::nullopt;
    }
    return camera;
}

std::optional<AudioCaptureDevice> parseMicrophone(const QJsonObject &entry, QString *reason)
{
    AudioCaptureDevice microphone;
    microphone.friendlyName = entry.value("name").toString().toStdString();
    // The defaults of 48000 and 1 apply when the members are absent or not whole numbers. An
    // explicit 0 or negative number is kept and refused below.
    const int sampleRate = entry.value("sampleRate").toInt(48000);
    const int channels = entry.value("channels").toInt(1);
    const QString graph = entry.value("source").toObject().value("lavfi").toString();
    if (microphone.friendlyName.empty() || sampleRate <= 0 || channels <= 0 || graph.isEmpty()) {
        *reason = QStringLiteral("a microphone needs a \"name\", a positive \"sampleRate\" and "
                                 "\"channels\", and a \"source\" with \"lavfi\"");
        return std::nullopt;
    }
    microphone.capabilities.push_back({ sampleRate, channels, 16 });
    microphone.input.format = "lavfi";
    microphone.input.url = graph.toStdString();
    return microphone;
}

} // namespace

VirtualCameraSource::VirtualCameraSource(
    std::vector<VideoCaptureDevice> cameras, std::vector<AudioCaptureDevice> microphones)
    : cameras_(std::move(cameras))
    , microphones_(std::move(microphones))
{
    for (size_t i = 0; i < cameras_.size(); ++i) {
        VideoCaptureDevice &camera = cameras_[i];
        // Has to come before the device path, which includes the interface number for USB cameras.
        if (camera.interfaceNumber.empty())
            camera.interfaceNumber = "00";
        if (camera.devicePath.empty()) {
            // i counts the cameras that were kept, not the entries of the file. If the first of
            // two entries was left out, the second gets index 0 here, although its default
            // location is still "virtual-2".
            camera.devicePath = camera.isUsb ? CaptureDevices::usbDevicePath(camera.vendorId,
                                    camera.productId, camera.interfaceNumber, camera.location)
                                             : "\\\\?\\virtual#" + std::to_string(i) + "#{video}";
        }
        // Defaults are added only to an entirely empty set, so properties supplied by a caller are
        // not mixed with these.
        if (camera.properties.empty()) {
            camera.properties["SOURCE"] = "virtual camera";
            camera.properties["INPUT_FORMAT"] = camera.input.format;
        }
    }
}

// Returns nullptr only when the file as a whole is unusable: unreadable, invalid JSON, or no
// object at the top. A file whose entries are all rejected still gives a source, just an empty
// one.
std::unique_ptr<VirtualCameraSource> VirtualCameraSource::fromFile(
    const std::string &path, std::string *error)
{
    // Returning nullptr from the lambda lets each check end with one return statement, as it
    // converts to the empty unique_ptr.
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason.toStdString();
        return nullptr;
    };
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("%1 is not valid JSON at offset %2: %3")
                        .arg(file.fileName())
                        .arg(parseError.offset)
                        .arg(parseError.errorString()));
    if (!document.isObject())
        return fail(QStringLiteral("%1 holds no JSON object").arg(file.fileName()));

    // Clip paths are resolved against the folder of the JSON file, so they do not depend on the
    // working directory of the process.
    const QDir baseDir = QFileInfo(file.fileName()).absoluteDir();
    const QJsonObject root = document.object();
    std::vector<VideoCaptureDevice> cameras;
    // A missing or mistyped "cameras" member reads as an empty array, which means no cameras and
    // not an error.
    const QJsonArray cameraEntries = root.value("cameras").toArray();
    for (int i = 0; i < cameraEntries.size(); ++i) {
        QString reason;
        // An entry that is not an object is read as an empty one and is then refused for its
        // missing name.
        if (auto camera = parseCamera(cameraEntries.at(i).toObject(), i, baseDir, &reason))
            cameras.push_back(std::move(*camera));
        else
            qCWarning(kxPlatform, "virtual camera %d of %s left out: %s", i,
                qUtf8Printable(file.fileName()), qUtf8Printable(reason));
    }
    std::vector<AudioCaptureDevice> microphones;
    const QJsonArray microphoneEntries = root.value("microphones").toArray();
    for (int i = 0; i < microphoneEntries.size(); ++i) {
        QString reason;
        if (auto microphone = parseMicrophone(microphoneEntries.at(i).toObject(), &reason))
            microphones.push_back(std::move(*microphone));
        else
            qCWarning(kxPlatform, "virtual microphone %d of %s left out: %s", i,
                qUtf8Printable(file.fileName()), qUtf8Printable(reason));
    }
    return std::make_unique<VirtualCameraSource>(std::move(cameras), std::move(microphones));
}

std::unique_ptr<VirtualCameraSource> VirtualCameraSource::fromEnvironment()
{
    const char *path = std::getenv(kEnvironmentVariable);
    // An unset or empty variable is the ordinary case and returns nullptr without a message. A set
    // path that cannot be used also gives nullptr, but with the warning below, so the log is what
    // tells the two apart.
    if (!path || !*path)
        return nullptr;
    std::string error;
    auto source = fromFile(path, &error);
    if (!source)
        qCWarning(kxPlatform, "no virtual cameras: %s", error.c_str());
    return source;
}

} // namespace kx::platform
