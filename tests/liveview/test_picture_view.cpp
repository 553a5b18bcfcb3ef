// The captured-picture view without the main window, over real files: what a browser file is,
// opening a still, the negative, saving the drawing into the still or under a new name, and a
// recording handed to the player.
#include "LiveViewTestSupport.h"
#include "liveview/LiveStills.h"
#include "liveview/PictureView.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QListWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

using namespace kx::test;

namespace {

// The picture, its negative (225, 115, 195) and the drawing colour differ from each other by far
// more than 24 in at least one channel, so a pixel check can pass for just one of the three.
const QColor kPictureColour(30, 140, 60);
const QColor kDrawingColour(255, 0, 255);

// Each channel may be off by up to the tolerance, that value included, because JPEG is lossy.
// Alpha is not compared.
bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Reads the file back from disk instead of asking the view. A file that does not load gives an
// invalid colour whose channels are 0, which is near neither the picture colour nor the drawing
// colour.
QColor pixelOf(const QString &path, QPoint at)
{
    return QImage(path, "JPG").pixelColor(at);
}

class PictureViewFiles : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString pathOf(const QString &name) const { return folder.filePath(name); }

    // Returns the path of the new file and writes over an earlier one of the same name. The check
    // is an EXPECT because gtest's ASSERT macros need a function that returns void.
    QString writeStill(const QString &name, QSize size, const QColor &colour = kPictureColour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = pathOf(name);
        EXPECT_TRUE(picture.save(path, "JPG", 95));
        return path;
    }

    // A scene of size with a filled rectangle over rect.
    void draw(QSize size, const QRectF &rect)
    {
        // Set explicitly, as a scene without a rect takes the bounds of its items: a rectangle
        // over the left half would then count as the whole scene.
        scene.setSceneRect(0, 0, size.width(), size.height());
        // Without an outline the fill covers exactly rect. The scene owns the item, so
        // scene.clear() deletes it.
        scene.addRect(rect, QPen(Qt::NoPen), QBrush(kDrawingColour));
    }

    // The lambdas read the fixture's members when they are called, not here, so a test can change
    // chosenName or openAnswer after the view has been built.
    PictureView::Services services()
    {
        PictureView::Services s;
        s.warn = [this](const QString &text) { warnings.append(text); };
        s.chooseSaveFile
            = [this](const QString &caption, const QString &start, const QString &filter) {
                  // Caption, start folder and filter are joined with bars, so one string
                  // comparison checks all three.
                  questions.append(QStringLiteral("%1|%2|%3").arg(caption, start, filter));
                  return chosenName;
              };
        s.openUrl = [this](const QUrl &url, std::function<void(bool opened)> outcome) {
            opened.push_back(url);
            // With an answer set, the outcome is reported before openUrl returns. Without one the
            // callback is kept for the test to call.
            if (openAnswer)
                outcome(*openAnswer);
            else
                lateOutcome = outcome;
        };
        return s;
    }

    QTemporaryDir folder;
    QGraphicsScene scene;
    QStringList warnings;
    QStringList questions;
    QString chosenName;
    std::vector<QUrl> opened; // the player's links
    // The player's answer; none: it comes later, through lateOutcome.
    std::optional<bool> openAnswer = true;
    std::function<void(bool opened)> lateOutcome;
    // Declared last: the services refer to the members above, which are thus built before the view
    // and destroyed after it.
    PictureView view { services() };
};

TEST_F(PictureViewFiles, KindsSizeClassesAndBrowserPaths)
{
    struct KindCase
    {
        const char *path;
        PictureView::Kind kind;
        // Expected from isStillFile, which does not follow from the kind: the .jpeg row is Other
        // and still savable.
        bool savable;
    } kinds[] = {
        { "/a/b.jpg", PictureView::Kind::Still, true },
        { "/a/b.JPG", PictureView::Kind::Still, true },
        // A .jpeg still is saved but not opened from the browser.
        { "/a/b.jpeg", PictureView::Kind::Other, true },
        { "/a/b.mp4", PictureView::Kind::Recording, false },
        { "/a/b.MP4", PictureView::Kind::Recording, false },
        { "/a/b.png", PictureView::Kind::Other, false },
        { "/a/jpg", PictureView::Kind::Other, false },
    };
    for (const KindCase &c : kinds) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PictureView::kindOf(c.path), c.kind);
        EXPECT_EQ(PictureView::isStillFile(c.path), c.savable);
    }

    struct SizeCase
    {
        // Only the exact width and height give a class: 1080 x 1920 is not taken for a turned 1920
        // x 1080, and one extra column, 1921, is enough to have none.
        QSize size;
        int sizeClass;
    } sizes[] = { { QSize(320, 240), 1 }, { QSize(1920, 1080), 10 }, { QSize(2048, 1536), 11 },
        { QSize(1080, 1920), PictureView::kNoSizeClass },
        { QSize(0, 0), PictureView::kNoSizeClass },
        { QSize(1921, 1080), PictureView::kNoSizeClass } };
    for (const SizeCase &c : sizes) {
        SCOPED_TRACE(c.sizeClass);
        EXPECT_EQ(PictureView::sizeClassOf(c.size), c.sizeClass);
    }

    // The browser's name is a file of the folder; a folder part in it is not followed.
    QListWidgetItem item;
    const QDir dir(folder.path());
    for (const char *name : { "x.jpg", "../../etc/x.jpg", "/etc/x.jpg", "sub/x.jpg" }) {
        SCOPED_TRACE(name);
        // The name comes from the tool tip; the item's text is never set here.
        item.setToolTip(name);
        EXPECT_EQ(PictureView::pathOf(dir, &item), pathOf("x.jpg"));
    }
}

TEST_F(PictureViewFiles, AStillIsReadShownAndInvertedOnRequest)
{
    const QString path = writeStill("a.jpg", QSize(1280, 720));
    // Reading, opening and showing are separate steps: readStill only returns the picture, open
    // brings the path and the item's name, and showStill brings the size and the pixels.
    const QImage picture = view.readStill(path);
    ASSERT_FALSE(picture.isNull());
    view.open(path, "a.jpg");
    view.showStill(picture);
    EXPECT_EQ(view.path(), path);
    EXPECT_EQ(view.pictureSize(), QSize(1280, 720));
    EXPECT_EQ(view.sizeClass(), 5);
    EXPECT_FALSE(view.isNegative());

    view.toggleNegative();
    EXPECT_TRUE(view.isNegative());
    // For the colour (30, 140, 60) this expects about (225, 115, 195). Green moves by only 25, so
    // red and blue are what really tell the negative from the still.
    EXPECT_TRUE(near(view.shownPicture().pixelColor(5, 5),
        QColor(255 - kPictureColour.red(), 255 - kPictureColour.green(),
            255 - kPictureColour.blue())));
    view.toggleNegative();
    EXPECT_FALSE(view.isNegative());
    EXPECT_TRUE(near(view.shownPicture().pixelColor(5, 5), kPictureColour));

    // A new still is never shown as a negative.
    view.toggleNegative();
    // The view is a negative at this point, so the check below fails if showStill keeps the old
    // state.
    view.showStill(picture);
    EXPECT_FALSE(view.isNegative());
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(PictureViewFiles, AStillThatDoesNotLoadIsTold)
{
    QFile broken(pathOf("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // One file exists without being a JPEG, the other does not exist. Both give a null picture and
    // the same single message.
    for (const QString &path : { pathOf("broken.jpg"), pathOf("missing.jpg") }) {
        SCOPED_TRACE(path.toStdString());
        warnings.clear();
        EXPECT_TRUE(view.readStill(path).isNull());
        EXPECT_EQ(warnings, QStringList({ PictureView::kPictureOpenFailedText }));
    }
}

TEST_F(PictureViewFiles, TheBrowsersItemIsFoundByName)
{
    QListWidget list;
    for (const char *name : { "a.jpg", "b.jpg" }) {
        // The list given as parent takes the item in and owns it.
        auto *item = new QListWidgetItem(name, &list);
        item->setToolTip(name);
    }
    EXPECT_EQ(view.itemIn(&list), nullptr) << "nothing open";
    view.open(pathOf("b.jpg"), "b.jpg");
    ASSERT_NE(view.itemIn(&list), nullptr);
    EXPECT_EQ(view.itemIn(&list)->text(), "b.jpg");
    // The browser rebuilds its items with a page: the new item is found.
    list.clear();
    // Clearing the list deleted the old items, so a pointer kept from before would dangle. The
    // view has to look its item up by name each time.
    auto *rebuilt = new QListWidgetItem("b.jpg", &list);
    rebuilt->setToolTip("b.jpg");
    EXPECT_EQ(view.itemIn(&list), rebuilt);

    view.selectItemNamed(&list, "c.jpg");
    EXPECT_EQ(view.itemIn(&list), rebuilt) << "an unlisted name changes nothing";
    view.forgetItem();
    EXPECT_EQ(view.itemIn(&list), nullptr);
    view.selectItemNamed(&list, "b.jpg");
    EXPECT_EQ(view.itemIn(&list), rebuilt);
    // A null list gives no item, even though b.jpg is the remembered name.
    EXPECT_EQ(view.itemIn(nullptr), nullptr);
}

TEST_F(PictureViewFiles, SaveLaysTheDrawingOverTheStillItself)
{
    struct Case
    {
        const char *name;
        QSize scene; // the drawing's size; the still is 640 x 480
        bool negative;
        QColor outside; // the still where nothing is drawn
    } cases[] = {
        { "scene of the still's size", QSize(640, 480), false, kPictureColour },
        { "scene of another size, stretched", QSize(320, 240), false, kPictureColour },
        { "negative", QSize(640, 480), true,
            QColor(255 - kPictureColour.red(), 255 - kPictureColour.green(),
                255 - kPictureColour.blue()) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the rectangle of the case before; draw then sets the new scene rect.
        scene.clear();
        // The left half of the scene.
        draw(c.scene, QRectF(0, 0, c.scene.width() / 2, c.scene.height()));
        // Written anew for each case, since the save below replaces the file with the merged
        // picture.
        const QString path = writeStill("s.jpg", QSize(640, 480));
        view.open(path, "s.jpg");
        view.showStill(view.readStill(path));
        if (c.negative)
            view.toggleNegative();
        ASSERT_TRUE(view.save(path, &scene));
        // The drawing ends at x 320, so 100 and 540 are both far from its edge. In the stretched
        // case the unscaled half would cover only x 0 to 159 and y 0 to 239, and this point at y
        // 240 would miss it.
        EXPECT_TRUE(near(pixelOf(path, QPoint(100, 240)), kDrawingColour));
        EXPECT_TRUE(near(pixelOf(path, QPoint(540, 240)), c.outside));
        EXPECT_TRUE(near(view.shownPicture().pixelColor(100, 240), kDrawingColour));
        EXPECT_FALSE(view.isNegative()) << "the saved file is shown as it is";
        // The still decides the size of the result, also when the scene is 320 x 240.
        EXPECT_EQ(view.pictureSize(), QSize(640, 480));
    }
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(PictureViewFiles, SaveWithoutADrawingOrWithoutAStillToSaveOver)
{
    const QString path = writeStill("s.jpg", QSize(320, 240));
    // A null scene is allowed and means there is nothing to lay over the still.
    ASSERT_TRUE(view.save(path, nullptr));
    EXPECT_TRUE(near(pixelOf(path, QPoint(10, 10)), kPictureColour));
    EXPECT_TRUE(warnings.isEmpty());

    // The file went away: nothing is written and the user is told.
    const QString gone = pathOf("gone.jpg");
    EXPECT_FALSE(view.save(gone, &scene));
    EXPECT_FALSE(QFile::exists(gone));
    EXPECT_EQ(warnings, QStringList({ PictureView::kPictureOpenFailedText }));
    EXPECT_EQ(view.path(), path) << "the open file stays";
}

TEST_F(PictureViewFiles, SaveAsNamesAreJpegNames)
{
    struct Case
    {
        QString answer;
        // The last suffix decides, in any case: copy.jpg.exe is refused and copy.JPEG stays as
        // typed. A name without a suffix gets .jpg, and a dot at the end is not doubled.
        QString name; // empty: nothing to save under
        bool told;
    } cases[] = {
        { "", "", false }, // cancelled
        { "copy", "copy.jpg", false },
        { "copy.", "copy.jpg", false },
        { "copy.JPEG", "copy.JPEG", false },
        { "copy.jpg", "copy.jpg", false },
        { "copy.png", "", true },
        { "copy.jpg.exe", "", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        warnings.clear();
        questions.clear();
        chosenName = c.answer.isEmpty() ? QString() : pathOf(c.answer);
        const QString chosen = view.askSaveAsName(folder.path());
        EXPECT_EQ(chosen, c.name.isEmpty() ? QString() : pathOf(c.name));
        // The question is asked once per call, also for an answer that is then refused: the user
        // is told, not asked again.
        EXPECT_EQ(questions,
            QStringList({ QStringLiteral("Save Image|%1|Image (*.jpg)").arg(folder.path()) }));
        EXPECT_EQ(
            warnings, c.told ? QStringList({ PictureView::kSaveAsSuffixText }) : QStringList());
    }
}

TEST_F(PictureViewFiles, SaveAsWritesTheDrawingUnderTheNewNameAndLeavesTheStill)
{
    const QString source = writeStill("s.jpg", QSize(640, 480));
    draw(QSize(640, 480), QRectF(0, 0, 320, 480));
    view.open(source, "s.jpg");
    view.showStill(view.readStill(source));

    const QString target = pathOf("copy.jpg");
    ASSERT_TRUE(view.saveAs(source, target, &scene));
    EXPECT_EQ(view.saveAsTarget(), target);
    EXPECT_TRUE(near(pixelOf(target, QPoint(100, 240)), kDrawingColour));
    EXPECT_TRUE(near(pixelOf(source, QPoint(100, 240)), kPictureColour)) << "the still stays";
    // The view shows the merged picture while its path, checked next, is still the source.
    EXPECT_TRUE(near(view.shownPicture().pixelColor(100, 240), kDrawingColour));
    EXPECT_EQ(view.path(), source);

    // A folder that is not there: the target is remembered, the failure told.
    const QString nowhere = pathOf("missing/copy.jpg");
    EXPECT_FALSE(view.saveAs(source, nowhere, &scene));
    EXPECT_EQ(view.saveAsTarget(), nowhere);
    // The source could be read here, so the message is about saving. The case below fails earlier,
    // at reading, and has the other message.
    EXPECT_EQ(warnings, QStringList({ LiveStills::kSaveFailedText }));
    EXPECT_FALSE(QFile::exists(nowhere));

    // A source that went away.
    warnings.clear();
    EXPECT_FALSE(view.saveAs(pathOf("gone.jpg"), pathOf("copy2.jpg"), &scene));
    EXPECT_EQ(warnings, QStringList({ PictureView::kPictureOpenFailedText }));
    EXPECT_FALSE(QFile::exists(pathOf("copy2.jpg")));
}

TEST_F(PictureViewFiles, ARecordingGoesToThePlayerAsALink)
{
    // Spaces and a semicolon would split the name on a shell's command line. The player has to get
    // it whole, as one file link.
    const QString path = pathOf("a name with spaces;rm -rf.mp4");
    for (bool answer : { true, false }) {
        SCOPED_TRACE(answer);
        openAnswer = answer;
        opened.clear();
        warnings.clear();
        view.playRecording(path);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.front(), QUrl::fromLocalFile(path));
        EXPECT_EQ(
            warnings, answer ? QStringList() : QStringList({ PictureView::kVideoOpenFailedText }));
    }
}

TEST_F(PictureViewFiles, APlayerThatFailsLaterIsToldOfThen)
{
    // With no answer the fake openUrl keeps the callback in lateOutcome and returns, as a player
    // does that fails only after its start.
    openAnswer.reset();
    view.playRecording(pathOf("a.mp4"));
    EXPECT_TRUE(warnings.isEmpty());
    // Checked first because calling an empty std::function throws.
    ASSERT_TRUE(lateOutcome);
    lateOutcome(false);
    EXPECT_EQ(warnings, QStringList({ PictureView::kVideoOpenFailedText }));
}

} // namespace

KX_LIVEVIEW_TEST_MAIN()
