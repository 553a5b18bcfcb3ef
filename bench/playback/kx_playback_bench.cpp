// The capture browser: building a page against decoding its pictures whole, and saving checked
// stills to PDF against the JPEG files themselves and against img2pdf.
//
//   kx_playback_bench [--rounds N] [--only page|pdf|upload]
//
// page: writes fifteen 3840x2160 JPEG stills into a temporary capture folder, then times, in
//   turns, (a) the browser's page build of those fifteen, until the last still's icon is in,
//   and (b) decoding the same fifteen files whole with QImageReader, the reference. Prints the
//   median of each and the ratio a / b (target <= 0.5: the page reads its stills at thumbnail
//   size instead of decoding 4K pictures), and how long the page build held the GUI thread (the
//   stills are read in the background).
// pdf: writes thirty 3840x2160 stills and saves them as one PDF the way Save to PDF does. Prints
//   the document's size / the sum of the JPEG sizes (target <= 2: the pictures stay JPEG-
//   compressed) and the peak growth of resident memory during the export / one decoded picture
//   (target <= 3: pages are not held in memory). When img2pdf is installed it writes the same
//   thirty JPEGs unchanged into A4 pages, and the export's time and size are given against it.
// upload: uploads a 300 MiB recording through the upload window to a TLS loopback server that
//   counts the bytes and keeps none, once to the drive (multipart POST) and once to the file
//   store (PUT). Prints the peak growth of resident memory during each upload / the file's size
//   (target <= 0.1: the body is streamed from the file).
#include "BenchMeasure.h"
#include "fixtures/HttpTestServer.h"
#include "fixtures/TlsTestProxy.h"
#include "platform/LocalKeySecrets.h"
#include "playback/BrowserIcons.h"
#include "playback/CloudUploadForm.h"
#include "playback/PdfExport.h"
#include "playback/PlaybackForm.h"
#include "playback/StillThumbnailReader.h"
#include "store/RegIniInfo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// A picture with detail everywhere, so the JPEG is as large as a document page's.
QImage testPicture(int index)
{
    QImage picture(3840, 2160, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 3840, 2160);
    gradient.setColorAt(0, QColor::fromHsv((index * 24) % 360, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv((index * 24 + 180) % 360, 160, 90));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(Qt::black, 3));
    for (int x = 0; x < 3840; x += 40)
        painter.drawLine(x, 0, 3840 - x, 2160);
    QFont font = painter.font();
    font.setPixelSize(90);
    painter.setFont(font);
    for (int y = 100; y < 2160; y += 160)
        painter.drawText(
            60, y, QStringLiteral("Page %1 line %2 of a captured document").arg(index).arg(y));
    return picture;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// count stills named still-NN.jpg in folder; their names, and their bytes added to bytes.
QStringList writeStills(const QString &folder, int count, qint64 &bytes)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("still-%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        const QString path = QDir(folder).filePath(name);
        testPicture(i).save(path, "JPG", 90);
        bytes += QFileInfo(path).size();
        names << name;
    }
    return names;
}

int pageBench(const QString &workPath, int rounds)
{
    const QString folder = QDir(workPath).filePath(QStringLiteral("captures"));
    QDir().mkpath(folder);
    qint64 bytes = 0;
    const QStringList names = writeStills(folder, PlaybackForm::kItemsPerPage, bytes);
    std::printf("fifteen 3840x2160 stills, %.1f MB of JPEG\n", bytes / 1e6);

    g_RegIniInfo.CapturePath = folder;
    PlaybackFormServices services;
    services.thumbnailCacheFolder = QDir(workPath).filePath(QStringLiteral("cache"));
    PlaybackForm form(nullptr, services);
    form.UpdateFormSize(1022, 630);
    form.FirstFileList({}, {}, names);

    QStringList paths;
    for (const QString &name : qAsConst(names))
        paths << QDir(folder).filePath(name);

    std::vector<double> pageMs;
    std::vector<double> wholeMs;
    std::vector<double> shrunkMs;
    std::vector<double> sideBySideMs;
    std::vector<double> guiMs;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        QEventLoop shown;
        QObject::connect(&form, &PlaybackForm::stillIconsShown, &shown, &QEventLoop::quit);
        timer.start();
        form.LoadVideoImageData(1);
        guiMs.push_back(timer.nsecsElapsed() / 1e6);
        if (form.stillsBeingRead() > 0)
            shown.exec();
        pageMs.push_back(timer.nsecsElapsed() / 1e6);

        // Where the page's time goes: the stills decoded shrunk one after the other, and side by
        // side by the page's background reader alone.
        timer.start();
        for (const QString &path : qAsConst(paths))
            BrowserIcons::readScaledToWidth(path);
        shrunkMs.push_back(timer.nsecsElapsed() / 1e6);
        StillThumbnailReader reader;
        QEventLoop read;
        QObject::connect(&reader, &StillThumbnailReader::allRead, &read, &QEventLoop::quit);
        timer.start();
        reader.read(paths);
        read.exec();
        sideBySideMs.push_back(timer.nsecsElapsed() / 1e6);

        timer.start();
        qint64 pixels = 0;
        for (const QString &name : qAsConst(names)) {
            QImageReader reader(QDir(folder).filePath(name));
            const QImage whole = reader.read();
            pixels += qint64(whole.width()) * whole.height();
        }
        wholeMs.push_back(timer.nsecsElapsed() / 1e6);
        if (pixels != qint64(15) * 3840 * 2160) {
            std::fprintf(stderr, "reference decode failed\n");
            return 1;
        }
    }
    const double page = median(pageMs);
    const double whole = median(wholeMs);
    std::printf("page build of 15 stills:     %8.1f ms (median of %d)\n", page, rounds);
    std::printf("decoding the 15 whole (ref): %8.1f ms (median of %d)\n", whole, rounds);
    std::printf("  shrunk decodes, one by one: %8.1f ms (median of %d)\n", median(shrunkMs), rounds);
    std::printf("  shrunk decodes, side by side: %6.1f ms on %u cores\n", median(sideBySideMs),
        std::thread::hardware_concurrency());
    std::printf("  of the page build, on the GUI thread: %6.1f ms (median)\n", median(guiMs));
    std::printf("ratio page / reference:      %8.3f (target <= 0.5)\n", page / whole);
    return page / whole <= 0.5 ? 0 : 3;
}

int pdfBench(const QString &workPath)
{
    constexpr int kStills = 30;
    const QString folder = QDir(workPath).filePath(QStringLiteral("pdf"));
    QDir().mkpath(folder);
    qint64 jpegBytes = 0;
    QStringList paths;
    for (const QString &name : writeStills(folder, kStills, jpegBytes))
        paths << QDir(folder).filePath(name);
    std::printf("thirty 3840x2160 stills, %.1f MB of JPEG\n", jpegBytes / 1e6);

    // The peak is taken over the export alone: writing the stills above went higher.
    if (!BenchMeasure::resetPeakResident())
        std::printf("(the kernel keeps the old peak: the memory figure is an upper bound)\n");
    const int64_t beforeKiB = BenchMeasure::residentKiB();
    const QString target = QDir(folder).filePath(QStringLiteral("export.pdf"));
    QString error;
    QElapsedTimer timer;
    timer.start();
    const PdfExport::Outcome outcome = PdfExport::write(target, paths, &error);
    const double exportMs = timer.nsecsElapsed() / 1e6;
    const int64_t growthKiB = BenchMeasure::peakResidentKiB() - beforeKiB;
    if (outcome != PdfExport::Outcome::Written) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
        return 1;
    }
    const qint64 pdfBytes = QFileInfo(target).size();
    const double decodedBytes = 3840.0 * 2160 * 4;
    const double sizeRatio = double(pdfBytes) / double(jpegBytes);
    const double memoryRatio = growthKiB * 1024.0 / decodedBytes;
    std::printf("export of 30 stills:            %8.1f ms, %.1f MB\n", exportMs, pdfBytes / 1e6);
    std::printf("size PDF / sum of JPEGs:        %8.3f (target <= 2)\n", sizeRatio);
    std::printf("peak memory growth:             %8.1f MiB\n", growthKiB / 1024.0);
    std::printf("growth / one decoded picture:   %8.3f (target <= 3)\n", memoryRatio);

    const QString img2pdf = QStandardPaths::findExecutable(QStringLiteral("img2pdf"));
    if (img2pdf.isEmpty()) {
        std::printf("img2pdf is not installed: no reference run\n");
    } else {
        const QString reference = QDir(folder).filePath(QStringLiteral("reference.pdf"));
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList args { QStringLiteral("--pagesize"), QStringLiteral("A4"),
            QStringLiteral("--border"), QStringLiteral("40pt"), QStringLiteral("--output"),
            reference };
        args << paths;
        timer.start();
        run.start(img2pdf, args);
        const bool finished = run.waitForFinished(600000);
        const double referenceMs = timer.nsecsElapsed() / 1e6;
        if (!finished || run.exitCode() != 0) {
            std::fprintf(stderr, "img2pdf failed\n");
            return 1;
        }
        const qint64 referenceBytes = QFileInfo(reference).size();
        std::printf("img2pdf, same stills (ref):     %8.1f ms, %.1f MB\n", referenceMs,
            referenceBytes / 1e6);
        std::printf("time export / img2pdf:          %8.3f\n", exportMs / referenceMs);
        std::printf("size export / img2pdf:          %8.3f\n", double(pdfBytes) / referenceBytes);
    }
    return sizeRatio <= 2 && memoryRatio <= 3 ? 0 : 3;
}

int uploadBench(const QString &workPath)
{
    using kx::test::HttpTestRequest;
    using kx::test::HttpTestResponse;
    constexpr qint64 kFileBytes = qint64(300) << 20;
    kx::test::HttpTestServer server;
    server.keepBodiesUpTo(0);
    server.setHandler([](const HttpTestRequest &request) {
        HttpTestResponse response;
        if (request.method == "GET")
            response.body = R"({"name": "Bench", "display_name": "Bench"})";
        else
            response.body = R"({"id": "1"})";
        return response;
    });
    kx::test::TlsTestProxy proxy;
    if (!server.start() || !proxy.start(server.port())) {
        std::fprintf(stderr, "no loopback server: %s\n", qPrintable(proxy.error()));
        return 1;
    }

    // A recording's worth of bytes that do not compress.
    const QString name = QStringLiteral("recording.mp4");
    const QString folder = QDir(workPath).filePath(QStringLiteral("upload"));
    QDir().mkpath(folder);
    {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (qint64 written = 0; written < kFileBytes; written += chunk.size()) {
            QRandomGenerator::global()->generate(reinterpret_cast<quint32 *>(chunk.data()),
                reinterpret_cast<quint32 *>(chunk.data() + chunk.size()));
            file.write(chunk);
        }
    }
    std::printf("one recording of %lld MiB\n", kFileBytes >> 20);

    const QString settingsFile = QDir(workPath).filePath(QStringLiteral("Kestrix4K.conf"));
    auto tokens = std::make_shared<CloudTokenStore>(
        [settingsFile] { return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat); },
        std::make_shared<kx::platform::LocalKeySecrets>(workPath));
    int status = 0;
    for (int service : { 0, 1 }) {
        tokens->save(service, { QStringLiteral("bench-token"), QStringLiteral("1") });
        CloudUploadServices services;
        QStringList boxes;
        services.ask = [&boxes](QMessageBox::Icon, const QString &, const QString &text,
                           QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            boxes << text;
            return QMessageBox::Ok;
        };
        services.tokens = tokens;
        CloudEndpoints::Hosts hosts;
        hosts.fileStoreWeb = hosts.fileStoreApi = hosts.fileStoreContent = hosts.driveApi
            = proxy.authority();
        services.endpoints = std::make_shared<CloudEndpoints>(hosts);
        services.tls = std::make_shared<QSslConfiguration>(proxy.clientConfiguration());
        services.signIn = std::make_shared<CloudSignIn>(
            CloudSignIn::Service {}, CloudSignIn::Service {}, nullptr, *services.tls);
        CloudUploadForm form(nullptr, std::move(services));
        QObject::connect(
            &form, &CloudUploadForm::getSelectedItemList, [&name] { return QStringList { name }; });
        QObject::connect(
            &form, &CloudUploadForm::getLocalFileDirectory, [&folder] { return folder; });
        form.CloudUploadFormShow(service);

        if (!BenchMeasure::resetPeakResident())
            std::printf("(the kernel keeps the old peak: the memory figure is an upper bound)\n");
        const int64_t beforeKiB = BenchMeasure::residentKiB();
        QElapsedTimer timer;
        timer.start();
        form.UploadButtonPress();
        const double seconds = timer.nsecsElapsed() / 1e9;
        const int64_t growthKiB = BenchMeasure::peakResidentKiB() - beforeKiB;
        const HttpTestRequest last = server.requests().back();
        if (boxes != QStringList { QStringLiteral("Upload finished.") }
            || qint64(last.bodyLength) < kFileBytes) {
            std::fprintf(stderr, "the upload did not finish: %s (%zu bytes arrived)\n",
                qPrintable(boxes.join(QLatin1String(" / "))), last.bodyLength);
            return 1;
        }
        const double ratio = growthKiB * 1024.0 / double(kFileBytes);
        std::printf("%s: %.1f s, %.1f MiB/s, peak memory growth %.1f MiB\n",
            service == 0 ? "drive, multipart POST" : "file store, PUT   ", seconds,
            (kFileBytes >> 20) / seconds, growthKiB / 1024.0);
        std::printf("    growth / file size:         %8.3f (target <= 0.1)\n", ratio);
        if (ratio > 0.1)
            status = 3;
    }
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = 7;
    QString only;
    const QStringList args = app.arguments();
    const int roundsAt = args.indexOf(QStringLiteral("--rounds"));
    if (roundsAt > 0 && roundsAt + 1 < args.size())
        rounds = qMax(1, args.at(roundsAt + 1).toInt());
    const int onlyAt = args.indexOf(QStringLiteral("--only"));
    if (onlyAt > 0 && onlyAt + 1 < args.size())
        only = args.at(onlyAt + 1);
    if (!only.isEmpty() && only != QLatin1String("page") && only != QLatin1String("pdf")
        && only != QLatin1String("upload")) {
        std::fprintf(stderr, "--only takes page, pdf or upload\n");
        return 2;
    }

    QTemporaryDir work;
    int status = 0;
    if (only.isEmpty() || only == QLatin1String("page"))
        status = qMax(status, pageBench(work.path(), rounds));
    if (only.isEmpty() || only == QLatin1String("pdf"))
        status = qMax(status, pdfBench(work.path()));
    if (only.isEmpty() || only == QLatin1String("upload"))
        status = qMax(status, uploadBench(work.path()));
    return status;
}
