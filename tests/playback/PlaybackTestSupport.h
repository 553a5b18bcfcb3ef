#pragma once

// Files of a capture folder for the browser's tests: real JPEG stills and real MP4 recordings
// (made by the ffmpeg program), with chosen modification times.
#include "fixtures/TemporaryTrash.h"
#include "fixtures/TestPictures.h"
#include "playback/PlaybackForm.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace kx::test {

inline bool writeStill(const QString &path, QSize size = QSize(640, 480), QColor colour = Qt::blue)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "JPG", 90);
}

// A short recording of a moving test pattern; codec "libx264" for MP4, "mjpeg" for AVI.
inline bool writeRecording(const QString &path, const char *codec = "libx264")
{
    return TestPictures::runFfmpeg({ "-f", "lavfi", "-i", "testsrc=size=320x240:rate=10", "-t", "1",
        "-c:v", codec, "-pix_fmt", "yuv420p", path.toStdString() });
}

inline bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// The names of the browser's page, in order.
inline QStringList pageNames(const PlaybackForm &form)
{
    QStringList names;
    for (int row = 0; row < form.listWidget()->count(); ++row)
        names << form.listWidget()->item(row)->toolTip();
    return names;
}

// Waits until every still of the shown page has its icon (they are read in the background).
inline bool waitForStillIcons(const PlaybackForm &form, int timeoutMs = 5000)
{
    return QTest::qWaitFor([&form] { return form.stillsBeingRead() == 0; }, timeoutMs);
}

inline QListWidgetItem *itemOf(const PlaybackForm &form, const QString &name)
{
    const auto found = form.listWidget()->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

inline QImage iconOf(const QListWidgetItem *item)
{
    return item->icon().pixmap(QSize(480, 360)).toImage();
}

// The area of an icon where the check badge goes.
inline QImage checkBadgeArea(const QImage &icon)
{
    return icon.copy(icon.width() - 120, 40, 48, 48).convertToFormat(QImage::Format_ARGB32);
}

} // namespace kx::test

#include "platform/XdgEmailComposer.h"
#include "playback/PlaybackTBForm.h"
#include "store/RegIniInfo.h"
#include "widgets/TBButton.h"

#include <QLabel>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

namespace kx::test {

// A capture browser on a temporary capture folder, wired to its bar as the main window wires
// them, with its boxes answered by the test and its video frames counted.
class BrowserBench
{
public:
    BrowserBench()
    {
        QDir().mkpath(folder());
        g_RegIniInfo.CapturePath = folder();
    }

    QString folder() const { return m_root.filePath(QStringLiteral("captures")); }
    QString cacheFolder() const { return m_root.filePath(QStringLiteral("cache/Kestrix4K")); }
    QString pathOf(const QString &name) const { return QDir(folder()).filePath(name); }

    // Builds the browser; the folder's files should be there by now.
    PlaybackForm &make()
    {
        PlaybackFormServices services;
        services.warning = [this](const QString &text) { warnings << text; };
        services.confirmOkCancel
            = [this](const QString &title, const QString &text, const QString &detail) {
                  questions << title + QLatin1Char('|') + text;
                  details << detail;
                  return answerOk;
              };
        const VideoThumbnailCache::FrameGrabber real = VideoThumbnailCache::cameraLibraryGrabber();
        services.grabFrame = [this, real](const QString &video, const QString &jpeg) {
            ++decodes;
            return real(video, jpeg);
        };
        services.thumbnailCacheFolder = cacheFolder();
        services.messageBox = [this](const QString &title, const QString &text) {
            boxes << title + QLatin1Char('|') + text;
        };
        services.chooseSaveFile
            = [this](const QString &caption, const QString &start, const QString &filter) {
                  saveQuestions << caption + QLatin1Char('|') + start + QLatin1Char('|') + filter;
                  return saveAnswer;
              };
        if (useRealMail)
            services.mailComposer = std::make_shared<kx::platform::XdgEmailComposer>(
                QStringLiteral("xdg-email"), mailWaitMs);
        services.folderPollMs = 30;
        services.clickDelayMs = 150;
        services.clockMs = clockMs;
        services.doubleClickIntervalMs = doubleClickIntervalMs;
        form = std::make_unique<PlaybackForm>(nullptr, std::move(services));
        bar = std::make_unique<PlaybackTBForm>();
        QObject::connect(form.get(), &PlaybackForm::UpdateStoragePathTB, bar.get(),
            &PlaybackTBForm::UpdateStoragePathTB);
        QObject::connect(form.get(), &PlaybackForm::IsAddItemToList, bar.get(),
            &PlaybackTBForm::IsAddItemToList);
        QObject::connect(
            bar.get(), &PlaybackTBForm::Syncpage, form.get(), &PlaybackForm::PagePress);
        QObject::connect(
            bar.get(), &PlaybackTBForm::DelectPress, form.get(), &PlaybackForm::DelectPress);
        form->UpdateFormSize(1022, 630);
        return *form;
    }

    // Makes the browser, starts its watcher and waits for the first page and its stills.
    bool open()
    {
        make();
        QSignalSpy listed(form.get(), &PlaybackForm::ResetWatchFileList);
        form->FirstThumbnailThread();
        return listed.wait(5000) && waitForStillIcons(*form);
    }

    // Made first and gone last: whatever the browser deletes lands in it.
    TemporaryTrash trash;
    QTemporaryDir m_root;
    std::unique_ptr<PlaybackForm> form;
    std::unique_ptr<PlaybackTBForm> bar;
    QStringList warnings;
    QStringList questions;
    // The detail under each question's text.
    QStringList details;
    bool answerOk = true;
    QStringList boxes;
    QStringList saveQuestions;
    QString saveAnswer;
    bool useRealMail = false;
    // How long the real mail program may run before the mail counts as shown.
    int mailWaitMs = 3000;
    // The browser's clock; empty: its steady clock.
    std::function<qint64()> clockMs;
    int doubleClickIntervalMs = 0;
    std::atomic<int> decodes { 0 };
};

// Where the item's centre is in the window of a shown browser.
inline QPoint windowPointOf(const PlaybackForm &form, const QString &name)
{
    const QListWidget *list = form.listWidget();
    const QListWidgetItem *item = itemOf(form, name);
    return item ? list->viewport()->mapTo(list->window(), list->visualItemRect(item).center())
                : QPoint();
}

// A click on a shown browser's item, given to its window as the desktop gives it.
inline void clickItem(const PlaybackForm &form, const QString &name)
{
    QTest::mouseClick(
        form.listWidget()->window()->windowHandle(), Qt::LeftButton, {}, windowPointOf(form, name));
}

// A double click as the desktop gives it: two quick presses and releases, of which Qt itself
// makes the double click.
inline void doubleClickItem(const PlaybackForm &form, const QString &name)
{
    QTest::mouseDClick(
        form.listWidget()->window()->windowHandle(), Qt::LeftButton, {}, windowPointOf(form, name));
}

} // namespace kx::test
