#pragma once

// Helpers for the live-view tests: a settings folder of their own, boxes that keep their texts,
// a journal of signals in the order they came, and picture checks.

#include "fixtures/QtPrinters.h"
#include "app/IWarningBox.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace kx::test {

// A warning box that keeps what it was asked to show, in the shared journal too.
class RecordingBox : public IWarningBox
{
public:
    explicit RecordingBox(QStringList *journal = nullptr)
        : journal_(journal)
    { }
    void warning(const QString &text) override
    {
        texts.append(text);
        if (journal_)
            journal_->append(QStringLiteral("box: ") + text);
        if (onShow)
            onShow();
    }

    QStringList texts;
    std::function<void()> onShow; // runs while the box would be open

private:
    QStringList *journal_;
};

// The process's settings live in a folder of their own for the whole test program.
class SettingsSandbox
{
public:
    SettingsSandbox()
    {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
        PivraInitialize();
    }

private:
    QTemporaryDir home_;
};

// A key of "BASIC_INFO" as the settings file holds it now ("" when missing or empty).
inline QString settingValue(const char *key)
{
    char value[256] = {};
    if (GetBasicInfoFromINI_Standard("BASIC_INFO", key, value, settingsFolderString(), sizeof value)
        != 0)
        return QString();
    return QString::fromUtf8(value);
}

inline void writeSetting(const char *key, const QByteArray &value)
{
    SetIniData_Standard("BASIC_INFO", key, value.constData(), settingsFolderString());
}

// Handles events until done() or the time-out; true when done.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Handles events (deferred deletions too) for ms.
inline void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// How many pixels are not black, and how many distinct colours the picture holds.
struct PictureStats
{
    double nonBlackShare = 0;
    double brightShare = 0; // near white
    int distinctColours = 0;
};

inline PictureStats pictureStats(const QImage &picture)
{
    PictureStats stats;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return stats;
    QSet<QRgb> colours;
    qint64 nonBlack = 0;
    qint64 bright = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x] & 0xffffff;
            if (qRed(pixel) > 16 || qGreen(pixel) > 16 || qBlue(pixel) > 16)
                ++nonBlack;
            if (qRed(pixel) > 180 && qGreen(pixel) > 180 && qBlue(pixel) > 180)
                ++bright;
            if (colours.size() < 4096)
                colours.insert(pixel);
        }
    }
    const double pixels = double(image.width()) * image.height();
    stats.nonBlackShare = double(nonBlack) / pixels;
    stats.brightShare = double(bright) / pixels;
    stats.distinctColours = colours.size();
    return stats;
}

} // namespace kx::test

// The main of every live-view test program: an offscreen application and a settings folder of
// the program's own.
#define KX_LIVEVIEW_TEST_MAIN()                                                                    \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");                                                   \
        QApplication app(argc, argv);                                                              \
        kx::test::SettingsSandbox sandbox;                                                         \
        ::testing::InitGoogleTest(&argc, argv);                                                    \
        return RUN_ALL_TESTS();                                                                    \
    }
