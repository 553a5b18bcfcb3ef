// Building a page of the capture browser against decoding its pictures whole.
//
//   kx_playback_bench [--rounds N]
//
// Writes fifteen 3840x2160 JPEG stills into a temporary capture folder, then times, in turns,
// (a) the browser's page build of those fifteen and (b) decoding the same fifteen files whole
// with QImageReader, the reference. Prints the median of each and the ratio a / b (target
// <= 0.5: the page reads its stills at thumbnail size instead of decoding 4K pictures).
#include "store/RegIniInfo.h"
#include "playback/PlaybackForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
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

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = 7;
    const QStringList args = app.arguments();
    const int roundsAt = args.indexOf(QStringLiteral("--rounds"));
    if (roundsAt > 0 && roundsAt + 1 < args.size())
        rounds = qMax(1, args.at(roundsAt + 1).toInt());

    QTemporaryDir work;
    const QString folder = QDir(work.path()).filePath(QStringLiteral("captures"));
    QDir().mkpath(folder);
    QStringList names;
    qint64 bytes = 0;
    for (int i = 0; i < PlaybackForm::kItemsPerPage; ++i) {
        const QString name = QStringLiteral("still-%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        const QString path = QDir(folder).filePath(name);
        testPicture(i).save(path, "JPG", 90);
        bytes += QFileInfo(path).size();
        names << name;
    }
    std::printf("fifteen 3840x2160 stills, %.1f MB of JPEG\n", bytes / 1e6);

    g_RegIniInfo.CapturePath = folder;
    PlaybackFormServices services;
    services.thumbnailCacheFolder = QDir(work.path()).filePath(QStringLiteral("cache"));
    PlaybackForm form(nullptr, services);
    form.UpdateFormSize(1022, 630);
    form.FirstFileList({}, {}, names);

    std::vector<double> pageMs;
    std::vector<double> wholeMs;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        form.LoadVideoImageData(1);
        pageMs.push_back(timer.nsecsElapsed() / 1e6);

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
    std::printf("ratio page / reference:      %8.3f (target <= 0.5)\n", page / whole);
    return page / whole <= 0.5 ? 0 : 3;
}
