// Copy and paste of whiteboard items through the clipboard: the text a copy writes, where pastes
// land, and that a paste never reaches an item that is gone or one a crafted text names.
#include "CanvasTestHost.h"
#include "WhiteboardTestItems.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ClipboardTest : public ::testing::Test
{
protected:
    ContentItem *addBox(QRectF box, VxSlideScene *scene = nullptr)
    {
        auto *item = new ContentItem(box);
        item->setParameters("ID", QStringLiteral("clip%1").arg(++lastId));
        (scene ? scene : host.scene)->addSlideItem(item, false);
        return item;
    }
    static QString clipboardText()
    {
        return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    }
    static void setClipboardText(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    }
    // Top-left corners of the slide's items that are not in known.
    static QVector<QPointF> newCorners(VxSlideScene *scene, const QVector<VxPrimitiveItem *> &known)
    {
        QVector<QPointF> corners;
        for (VxPrimitiveItem *item : scene->allItems()) {
            if (!known.contains(item))
                corners.append(item->boundingBox().topLeft());
        }
        std::sort(
            corners.begin(), corners.end(), [](QPointF l, QPointF r) { return l.x() < r.x(); });
        return corners;
    }
    VxCommandPump *pump() { return host.presentation->commandPump(); }

    CanvasHost host;
    int lastId = 0;
};

} // namespace

TEST_F(ClipboardTest, CopyWritesTheItemsTextAndRemembersTheItems)
{
    ContentItem *a = addBox(QRectF(20, 30, 40, 40));
    ContentItem *b = addBox(QRectF(100, 30, 40, 40));
    host.scene->selectItems({ b, a });
    ASSERT_TRUE(host.scene->copyItems());
    const QString text = clipboardText();
    // Indented, keys in the order the JSON object keeps them.
    EXPECT_TRUE(text.contains("\n    \"itemsID\""));
    const int positions[] = { text.indexOf("\"itemsID\""), text.indexOf("\"json\""),
        text.indexOf("\"pid\""), text.indexOf("\"slideID\""), text.indexOf("\"type\"") };
    for (int i = 1; i < 5; ++i)
        EXPECT_LT(positions[i - 1], positions[i]);
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    EXPECT_EQ(object.value("type").toString(), "zttitem");
    EXPECT_EQ(object.value("pid"), QJsonValue(QString()));
    EXPECT_EQ(object.value("slideID"), QJsonValue(QString()));
    EXPECT_EQ(object.value("itemsID").toArray(), (QJsonArray { "clip2", "clip1" }));
    const QJsonArray json = object.value("json").toArray();
    ASSERT_EQ(json.size(), 2);
    EXPECT_EQ(json[0].toObject().value("ID").toString(), "clip2");
    EXPECT_EQ(json[1].toObject().value("ID").toString(), "clip1");
    EXPECT_EQ(VxSlideScene::copiedItemList(), (QVector<VxPrimitiveItem *> { b, a }));
}

TEST_F(ClipboardTest, NothingCopyableEmptiesTheCopyAndKeepsTheClipboard)
{
    struct Uncopyable : ContentItem
    {
        using ContentItem::ContentItem;
        bool permission(const QString &name) override
        {
            return name != QLatin1String("AllowCopy") && ContentItem::permission(name);
        }
    };
    ContentItem *a = addBox(QRectF(20, 30, 40, 40));
    host.scene->selectItems({ a });
    ASSERT_TRUE(host.scene->copyItems());
    const QString earlier = clipboardText();
    host.scene->deleteSelectedItems();
    auto *locked = new Uncopyable(QRectF(200, 30, 40, 40));
    locked->setParameters("ID", "uncopyable");
    host.scene->addSlideItem(locked, false);
    for (const QVector<VxPrimitiveItem *> &selection :
        { QVector<VxPrimitiveItem *> {}, QVector<VxPrimitiveItem *> { locked } }) {
        host.scene->selectItems(selection);
        EXPECT_FALSE(host.scene->copyItems());
        EXPECT_TRUE(VxSlideScene::copiedItemList().isEmpty());
        EXPECT_EQ(clipboardText(), earlier);
    }
    // The clipboard still names the deleted item, but nothing copied stands in for it.
    const int undoBefore = pump()->undoCount();
    host.scene->paste();
    EXPECT_EQ(pump()->undoCount(), undoBefore);
    EXPECT_EQ(host.scene->allItems().size(), 1);
}

TEST_F(ClipboardTest, PastesCascadeOnTheSameSlideAndOneUndoRemovesAPaste)
{
    ContentItem *a = addBox(QRectF(20, 30, 40, 40));
    ContentItem *b = addBox(QRectF(100, 50, 40, 40));
    host.scene->selectItems({ a, b });
    ASSERT_TRUE(host.scene->copyItems());
    const QVector<VxPrimitiveItem *> originals { a, b };

    host.scene->paste();
    EXPECT_EQ(newCorners(host.scene, originals),
        (QVector<QPointF> { QPointF(70, 80), QPointF(150, 100) }));
    ASSERT_EQ(host.scene->selectedItemList().size(), 2);
    EXPECT_FALSE(originals.contains(host.scene->selectedItemList().first()));
    const QVector<VxPrimitiveItem *> firstPaste = host.scene->selectedItemList();

    host.scene->paste();
    EXPECT_EQ(newCorners(host.scene, originals + firstPaste),
        (QVector<QPointF> { QPointF(120, 130), QPointF(200, 150) }));
    EXPECT_EQ(pump()->undoCount(), 2);

    pump()->undo();
    EXPECT_EQ(host.scene->allItems().size(), 4);
    pump()->undo();
    EXPECT_EQ(host.scene->allItems().size(), 2);
    pump()->redo();
    EXPECT_EQ(newCorners(host.scene, originals),
        (QVector<QPointF> { QPointF(70, 80), QPointF(150, 100) }));
}

// Cut: copy, then the undoable delete of the selection; the paste puts the clones back where
// the originals were.
TEST_F(ClipboardTest, AfterACutTheClonesLandInTheOriginalsPlace)
{
    ContentItem *a = addBox(QRectF(20, 30, 40, 40));
    ContentItem *b = addBox(QRectF(100, 50, 40, 40));
    host.scene->selectItems({ a, b });
    ASSERT_TRUE(host.scene->copyItems());
    host.scene->deleteSelectedItems();
    ASSERT_TRUE(host.scene->allItems().isEmpty());
    host.scene->paste();
    EXPECT_EQ(newCorners(host.scene, {}), (QVector<QPointF> { QPointF(20, 30), QPointF(100, 50) }));
}

TEST_F(ClipboardTest, PastesOnAnotherSlideOfThePresentation)
{
    ContentItem *a = addBox(QRectF(20, 30, 40, 40));
    auto *other = new VxSlideScene;
    other->setPresentation(host.presentation);
    other->setSceneRect(0, 0, 400, 300);
    host.scene->selectItems({ a });
    ASSERT_TRUE(host.scene->copyItems());
    other->paste();
    EXPECT_EQ(newCorners(other, {}), (QVector<QPointF> { QPointF(20, 30) }));
    EXPECT_EQ(host.scene->allItems().size(), 1);
    pump()->undo();
    EXPECT_TRUE(other->allItems().isEmpty());
    delete other;
}

// The copied items die with their slide, or with the command that held them out of it; a later
// paste, even through a text naming them, reaches none of them.
TEST_F(ClipboardTest, PastingAfterTheCopiedItemsAreDestroyedPastesNothing)
{
    {
        VxPresentation presentation;
        auto *slide = new VxSlideScene;
        slide->setPresentation(&presentation);
        ContentItem *gone = addBox(QRectF(20, 30, 40, 40), slide);
        slide->selectItems({ gone });
        ASSERT_TRUE(slide->copyItems());
        delete slide;
    }
    EXPECT_TRUE(VxSlideScene::copiedItemList().isEmpty());
    host.scene->paste();
    EXPECT_TRUE(host.scene->allItems().isEmpty());
    EXPECT_EQ(pump()->undoCount(), 0);

    ContentItem *deleted = addBox(QRectF(20, 30, 40, 40));
    host.scene->selectItems({ deleted });
    ASSERT_TRUE(host.scene->copyItems());
    host.scene->deleteSelectedItems();
    pump()->clear(); // the delete command and the item it held out of the slide go
    EXPECT_TRUE(VxSlideScene::copiedItemList().isEmpty());
    host.scene->paste();
    EXPECT_TRUE(host.scene->allItems().isEmpty());
}

// Texts from elsewhere: whatever they hold, the paste takes nothing, not even the copied item
// still held by the delete command, and nothing fails.
TEST_F(ClipboardTest, CraftedClipboardTextsPasteNothing)
{
    ContentItem *a = addBox(QRectF(20, 30, 40, 40));
    host.scene->selectItems({ a });
    ASSERT_TRUE(host.scene->copyItems());
    host.scene->deleteSelectedItems();
    ASSERT_EQ(VxSlideScene::copiedItemList().size(), 1);
    const char *texts[] = {
        "plain words from another program",
        "",
        "[\"clip1\"]",
        "{\"type\": \"text\", \"itemsID\": [\"clip1\"]}",
        "{\"type\": \"zttitem\"}",
        "{\"type\": \"zttitem\", \"itemsID\": \"clip1\"}",
        "{\"type\": \"zttitem\", \"itemsID\": [1, null, {\"ID\": \"clip1\"}, [\"clip1\"]]}",
        "{\"type\": \"zttitem\", \"itemsID\": [\"\"]}",
        "{\"type\": \"zttitem\", \"itemsID\": [\"unknown\"]}",
        "{\"type\": \"zttitem\", \"slideID\": \"elsewhere\", \"itemsID\": [\"unknown\"]}",
        "{\"type\": 7, \"slideID\": [], \"itemsID\": {}}",
        "{\"type\": \"zttitem\", \"itemsID\": [\"clip1\"",
    };
    for (const char *text : texts) {
        setClipboardText(QString::fromUtf8(text));
        host.scene->paste();
        EXPECT_TRUE(host.scene->allItems().isEmpty()) << text;
        EXPECT_EQ(pump()->undoCount(), 1) << text;
    }
    // The genuine text, naming the copied item from another slide id, still finds it.
    setClipboardText(
        "{\"type\": \"zttitem\", \"slideID\": \"elsewhere\", \"itemsID\": [\"clip1\"]}");
    host.scene->paste();
    EXPECT_EQ(newCorners(host.scene, {}), QVector<QPointF> { QPointF(20, 30) });
}

TEST_F(ClipboardTest, FarItemsPasteFromTheCappedOrigin)
{
    VxSlideScene slide;
    slide.setPresentation(host.presentation);
    ContentItem *far = addBox(QRectF(20000, 30000, 40, 40), &slide);
    slide.selectItems({ far });
    ASSERT_TRUE(slide.copyItems());
    slide.paste();
    ASSERT_FALSE(slide.pasteCandidates().isEmpty());
    EXPECT_EQ(slide.pasteCandidates().first(), QPointF(10000, 10000));
    EXPECT_EQ(newCorners(&slide, { far }), QVector<QPointF> { QPointF(20050, 30050) });
    // About twenty thousand places with the default slide size, built once for the origin.
    EXPECT_EQ(slide.pasteCandidates().size(), 19800);
}

// The places tried for one origin: the diagonal to the bottom edge, then round the edge.
TEST_F(ClipboardTest, CandidatesRunDownTheDiagonalThenRoundTheEdge)
{
    VxSlideScene slide;
    slide.setPresentation(host.presentation);
    slide.setSceneRect(0, 0, 400, 300);
    ContentItem probe(QRectF(0, 0, 10, 10));
    EXPECT_EQ(slide.pasteOffset(&probe, 120, 70), QPoint(0, 0));
    const QVector<QPointF> list = slide.pasteCandidates();
    ASSERT_EQ(list.size(), 29);
    EXPECT_EQ(slide.pasteRingStart(), 3);
    const struct
    {
        int index;
        QPointF point;
    } expected[] = { { 0, { 120, 70 } }, { 3, { 270, 220 } }, { 4, { 320, 220 } },
        { 9, { 320, -30 } }, { 16, { -30, -30 } }, { 21, { -30, 220 } }, { 28, { 320, 220 } } };
    for (const auto &e : expected)
        EXPECT_EQ(list[e.index], e.point) << e.index;
}

// Every place taken: the ring is walked one step further at each paste.
TEST_F(ClipboardTest, WhenEveryPlaceIsTakenThePastesTurnRoundTheRing)
{
    VxSlideScene slide;
    slide.setPresentation(host.presentation);
    slide.setSceneRect(0, 0, 100, 100);
    ContentItem probe(QRectF(0, 0, 10, 10));
    slide.pasteOffset(&probe, 0, 0);
    QVector<QPointF> taken;
    for (const QPointF &place : slide.pasteCandidates()) {
        if (!taken.contains(place))
            addBox(QRectF(place, QSizeF(10, 10)), &slide);
        taken.append(place);
    }
    EXPECT_EQ(slide.pasteOffset(&probe, 0, 0), QPoint(50, 50));
    EXPECT_EQ(slide.pasteOffset(&probe, 0, 0), QPoint(50, 0));
    EXPECT_EQ(slide.pasteOffset(&probe, 0, 0), QPoint(50, -50));
}
