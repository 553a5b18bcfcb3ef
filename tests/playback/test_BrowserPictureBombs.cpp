// Picture bombs in the capture folder: stills whose headers claim 60000 x 60000 pixels (a few
// kilobytes each; believed, one takes the JPEG decoder past 10 GB or several seconds) show the
// broken picture, one among good stills or three to a page, progressive or baseline. Through the
// page build, checking them all and building the page again, the GUI thread keeps answering (its
// longest stall is measured with a timer ping, not the decoding's speed) and the process's memory
// stays far below one bomb's cost.
#include "PlaybackTestSupport.h"
#include "fixtures/PeakMemory.h"
#include "fixtures/PictureBombs.h"
#include "playback/BrowserIcons.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

using namespace kx::test;

namespace {

// Pings the GUI thread every 10 ms from its making on and keeps the longest time between two
// pings: the longest the thread did not answer.
class StallMeter
{
public:
    StallMeter()
    {
        m_clock.start();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longestMs = qMax(m_longestMs, now - m_lastMs);
            m_lastMs = now;
        });
        m_timer.start();
    }
    // Lets a last ping in, so that a stall just before is counted.
    qint64 longestStallMs()
    {
        QTest::qWait(20);
        return m_longestMs;
    }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_lastMs = 0;
    qint64 m_longestMs = 0;
};

// An icon as the list shows it.
QImage shownIcon(const QImage &icon)
{
    return QIcon(QPixmap::fromImage(icon)).pixmap(QSize(480, 360)).toImage();
}

constexpr qint64 kLongestStallMs = 500;
// One bomb believed costs gigabytes; the browser and its page of small stills take a few dozen
// megabytes.
constexpr double kMemoryBoundMiB = 256;

} // namespace

class BrowserPictureBombsTest : public QObject
{
    Q_OBJECT

private slots:
    void theBrokenPictureIsAPicture();
    void bombsShowTheBrokenPicture_data();
    void bombsShowTheBrokenPicture();
};

void BrowserPictureBombsTest::theBrokenPictureIsAPicture()
{
    const QImage broken = BrowserIcons::brokenPicture();
    QCOMPARE(broken.size(), QSize(BrowserIcons::kThumbnailWidth, BrowserIcons::kCanvasHeight));
    // Opaque, unlike the empty canvas of a picture-less icon, and drawn on.
    QCOMPARE(broken.pixelColor(2, 2).alpha(), 255);
    QVERIFY(broken.pixelColor(2, 2) != broken.pixelColor(240, 120));
}

void BrowserPictureBombsTest::bombsShowTheBrokenPicture_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("claimed");
    QTest::addColumn<QStringList>("bombs");
    QTest::addColumn<QStringList>("stills");
    const QSize bomb(60000, 60000);
    QTest::newRow("one progressive bomb among stills")
        << int(PictureFormat::ProgressiveJpeg) << bomb << QStringList { "b.jpg" }
        << QStringList { "a.jpg", "c.jpg" };
    QTest::newRow("a page of three progressive bombs")
        << int(PictureFormat::ProgressiveJpeg) << bomb << QStringList { "a.jpg", "b.jpg", "c.jpg" }
        << QStringList {};
    QTest::newRow("a page of three baseline bombs")
        << int(PictureFormat::BaselineJpeg) << bomb << QStringList { "a.jpg", "b.jpg", "c.jpg" }
        << QStringList {};
    // Believed, 430 MB: what a machine survives, so a broken budget shows here as memory.
    QTest::newRow("a progressive still past the budget among stills")
        << int(PictureFormat::ProgressiveJpeg) << QSize(12000, 12000) << QStringList { "b.jpg" }
        << QStringList { "a.jpg", "c.jpg" };
}

void BrowserPictureBombsTest::bombsShowTheBrokenPicture()
{
    QFETCH(int, format);
    QFETCH(QSize, claimed);
    QFETCH(QStringList, bombs);
    QFETCH(QStringList, stills);
    BrowserBench bench;
    const QByteArray bomb = pictureClaiming(PictureFormat(format), claimed);
    QVERIFY(bomb.size() < 4096);
    for (const QString &name : qAsConst(bombs))
        QVERIFY(writeFile(bench.pathOf(name), bomb));
    for (const QString &name : qAsConst(stills))
        QVERIFY(writeStill(bench.pathOf(name), QSize(640, 480), Qt::blue));

    PeakMemory memory;
    StallMeter meter;
    QVERIFY(bench.open());
    PlaybackForm &form = *bench.form;
    QCOMPARE(form.listWidget()->count(), bombs.size() + stills.size());
    const QImage broken = shownIcon(BrowserIcons::pictureIcon(BrowserIcons::brokenPicture(), {}));
    for (const QString &name : qAsConst(bombs))
        QVERIFY2(iconOf(itemOf(form, name)) == broken, qPrintable(name));
    for (const QString &name : qAsConst(stills)) {
        const QImage icon = iconOf(itemOf(form, name));
        QVERIFY2(QColor(icon.pixel(240, 180)).blue() > 200, qPrintable(name));
    }

    // Checked, they are drawn again with the badge; the page is built again.
    form.SelectallPress();
    QCOMPARE(form.checkedCount(), bombs.size() + stills.size());
    const QImage brokenChecked = shownIcon(
        BrowserIcons::pictureIcon(BrowserIcons::brokenPicture(), BrowserIcons::checkBadge()));
    for (const QString &name : qAsConst(bombs))
        QVERIFY2(iconOf(itemOf(form, name)) == brokenChecked, qPrintable(name));
    form.PagePress(1);
    QVERIFY(waitForStillIcons(form));
    for (const QString &name : qAsConst(bombs))
        QVERIFY2(iconOf(itemOf(form, name)) == brokenChecked, qPrintable(name));

    const qint64 stallMs = meter.longestStallMs();
    QVERIFY2(stallMs < kLongestStallMs, qPrintable(QStringLiteral("%1 ms").arg(stallMs)));
    QVERIFY2(memory.growthMiB() < kMemoryBoundMiB,
        qPrintable(QStringLiteral("%1 MiB").arg(memory.growthMiB())));
}

QTEST_MAIN(BrowserPictureBombsTest)
#include "test_BrowserPictureBombs.moc"
