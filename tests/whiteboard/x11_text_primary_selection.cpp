// Ctrl+Shift+Insert in the rich-text editor pastes the X11 primary selection, Ctrl+V the
// clipboard. Runs under an X server of its own (xvfb-run) on the xcb platform, where there is a
// primary selection to paste from.
#include "TextEditorHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(X11TextSelection, CtrlShiftInsertPastesThePrimarySelection)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QClipboard *clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(clipboard->supportsSelection());
    TextEditorHost host;
    host.type(QStringLiteral("A "));
    clipboard->setText(QStringLiteral("primary"), QClipboard::Selection);
    clipboard->setText(QStringLiteral("clipboard"), QClipboard::Clipboard);

    host.key(Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(host.plainText(), QStringLiteral("A primary"));
    host.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.plainText(), QStringLiteral("A primaryclipboard"));
    // Shift+Insert alone is the ordinary paste.
    host.key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(host.plainText(), QStringLiteral("A primaryclipboardclipboard"));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
