#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QDir;
class QGraphicsScene;
class QListWidget;
class QListWidgetItem;
class QUrl;

// The captured-picture view behind the main window: the file of the capture browser that is
// open, the still shown full size (as a negative on request), the still saved with the drawing
// over itself or under a new name, and a recording handed to the desktop's player. The window
// shows the picture and announces the steps.
class PictureView
{
public:
    static const char *const kBusyForPictureText;
    static const char *const kDeleteQuestionText;
    static const char *const kPictureOpenFailedText;
    static const char *const kVideoOpenFailedText;
    static const char *const kSaveAsSuffixText;
    static const char *const kDeleteFailedText;
    // The size class of a picture that has none.
    static constexpr int kNoSizeClass = 30;

    struct Services
    {
        // Tells the user why something was not done.
        std::function<void(const QString &text)> warn;
        // Save As's file chooser (caption, start folder, filter); empty answer when cancelled.
        std::function<QString(const QString &caption, const QString &folder, const QString &filter)>
            chooseSaveFile;
        // Opens a recording's link with the desktop's player; opened (called once, then or later)
        // is false when nothing plays it.
        std::function<void(const QUrl &url, std::function<void(bool opened)> outcome)> openUrl;
    };

    enum class Kind {
        Still, // "jpg"
        Recording, // "mp4"
        Other,
    };

    explicit PictureView(Services services);

    static Kind kindOf(const QString &path);
    // A still that can be saved: a name ending in .jpg or .jpeg.
    static bool isStillFile(const QString &path);
    // The size class of a picture shown in the main window (kNoSizeClass for other sizes).
    static int sizeClassOf(QSize size);
    // The file a browser item names in folder; a folder part in its name is not followed.
    static QString pathOf(const QDir &folder, const QListWidgetItem *item);

    // The still at path, read before anything changes; a null picture (told) when it does not
    // load or claims more pixels than a still may have (StillReader).
    QImage readStill(const QString &path);
    // The browser's item named itemName (its tool tip) at path is the open file from now on.
    void open(const QString &path, const QString &itemName);
    // Shows picture as the open still: its size and class are the view's, not negative.
    void showStill(const QImage &picture);
    // Hands the recording at path to the desktop's player; the user is told when nothing plays
    // it, which may be known only after this returns.
    void playRecording(const QString &path);
    // Shows the picture inverted, or no longer inverted.
    void toggleNegative();

    // The item of list that shows the open file; null when the list does not show it. The
    // browser rebuilds its items with every page, so the item is looked up by name, never kept.
    QListWidgetItem *itemIn(const QListWidget *list) const;
    // The item of list with the text fileName (if any) names the open file from now on.
    void selectItemNamed(const QListWidget *list, const QString &fileName);
    void forgetItem() { m_itemName.clear(); }

    // Writes the drawing of scene (may be null) over the still at path into the same file and
    // shows what was written. False when nothing was written; the user has been told.
    bool save(const QString &path, QGraphicsScene *scene);
    // Asks for Save As's file in folder: a name typed without a suffix gets ".jpg"; a name with
    // another suffix than a JPEG's is refused (told). Empty when cancelled or refused.
    QString askSaveAsName(const QString &folder);
    // Writes the still at source with the drawing of scene over it into target, which is
    // remembered, and shows it. False when nothing was written; the user has been told.
    bool saveAs(const QString &source, const QString &target, QGraphicsScene *scene);

    QImage shownPicture() const { return m_shown; }
    QString path() const { return m_path; }
    QString saveAsTarget() const { return m_saveAsTarget; }
    bool isNegative() const { return m_negative; }
    QSize pictureSize() const { return m_size; }
    int sizeClass() const { return m_sizeClass; }

private:
    // The still at source with the drawing scaled over it (inverted while the negative shows);
    // a null picture when the still does not load.
    QImage pictureWithDrawing(const QString &source, QGraphicsScene *scene) const;
    // The still at source with the drawing over it, written to target as a JPEG through a
    // temporary file; a null picture when nothing was written (the user has been told).
    QImage writeWithDrawing(const QString &source, const QString &target, QGraphicsScene *scene);

    Services m_services;
    QString m_itemName;
    QString m_path;
    QString m_saveAsTarget;
    QImage m_shown;
    bool m_negative = false;
    QSize m_size { 1024, 768 };
    int m_sizeClass = 4;
};
