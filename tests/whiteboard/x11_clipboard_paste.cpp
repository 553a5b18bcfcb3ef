// Copy on one drawing canvas, paste on another, with the text passing through the X11 CLIPBOARD
// selection: a second X client reads it from the copying program and holds it while the other
// canvas pastes. Runs under an X server of its own (xvfb-run) on the xcb platform.
#include "CanvasTestHost.h"
#include "WhiteboardTestItems.h"
#include "fixtures/EventWait.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

TEST(X11Clipboard, CopyOnOneCanvasPastesOnAnotherThroughTheXClipboard)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    CanvasHost copying;
    CanvasHost pasting;
    auto *item = new ContentItem(QRectF(40, 60, 50, 30));
    item->setParameters("ID", "x11item");
    copying.scene->addSlideItem(item, false);
    copying.scene->selectItems({ item });
    ASSERT_TRUE(copying.scene->copyItems());
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString copied = clipboard->text(QClipboard::Clipboard);
    ASSERT_TRUE(copied.contains("x11item"));

    QProcess relay;
    relay.start(QStringLiteral(KX_CLIPBOARD_RELAY), QStringList());
    ASSERT_TRUE(relay.waitForStarted(5000));
    // This program owns the selection: it must keep serving X requests while the relay reads.
    ASSERT_TRUE(kx::test::processEventsUntil([&relay]() { return relay.canReadLine(); }, 10000))
        << relay.readAllStandardError().constData();
    const QString relayed = QString::fromUtf8(QByteArray::fromBase64(relay.readLine().trimmed()));
    EXPECT_EQ(relayed, copied);
    // The relay took the selection over: this program no longer owns it.
    ASSERT_TRUE(
        kx::test::processEventsUntil([clipboard]() { return !clipboard->ownsClipboard(); }, 10000));

    pasting.scene->paste();
    const QVector<VxPrimitiveItem *> pasted = pasting.scene->allItems();
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_NE(pasted[0], item);
    EXPECT_EQ(pasted[0]->boundingBox(), QRectF(40, 60, 50, 30));
    EXPECT_EQ(pasting.presentation->commandPump()->undoCount(), 1);
    EXPECT_EQ(copying.scene->allItems().size(), 1);

    relay.closeWriteChannel();
    EXPECT_TRUE(relay.waitForFinished(5000));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
