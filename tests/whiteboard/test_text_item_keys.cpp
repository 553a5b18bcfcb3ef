// The keyboard of the rich-text editor item: undo keys do nothing, a paste inserts plain text in
// the caret's format and never copied whiteboard items, and deleting every character keeps the
// format for what is typed next.
#include "TextEditorHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// Each case builds its own TextEditorHost, drives it with typed text and key presses, and reads
// the result back as plain text or as the character format at a position. The clipboard belongs to
// the application and not to a host, so the paste cases load it themselves before pressing Ctrl+V.
// Pasted text is compared with text typed in the same editor, while the deletion case compares
// with values it set itself.
TEST(TextItemKeys, UndoAndRedoKeysChangeNothing)
{
    TextEditorHost host;
    host.type(QStringLiteral("abc"));
    ASSERT_EQ(host.plainText(), QStringLiteral("abc"));
    // Without something to undo, the unchanged text checked below would prove nothing about the
    // keys.
    ASSERT_TRUE(host.text->document()->isUndoAvailable());
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = { { Qt::Key_Z, Qt::ControlModifier }, { Qt::Key_Y, Qt::ControlModifier },
        { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier } };
    for (const auto &press : keys) {
        host.key(press.key, press.modifiers);
        EXPECT_EQ(host.plainText(), QStringLiteral("abc"));
    }
    // Plain letters still type.
    host.key(Qt::Key_Z);
    EXPECT_EQ(host.plainText(), QStringLiteral("abcz"));
}

TEST(TextItemKeys, APasteInsertsPlainTextInTheCaretsFormat)
{
    // The first two rows carry bold, green 40 pt markup that must be dropped, leaving just the
    // words.
    const struct
    {
        const char *name;
        const char *format;
        QByteArray data;
        const char *inserted;
    } rows[] = {
        { "rich text", "application/x-qrichtext",
            "<b><span style=\"color:#00ff00;font-size:40pt\">Rich</span></b>", "Rich" },
        { "html", "text/html",
            "<b><span style=\"color:#00ff00;font-size:40pt\">Bold</span></b> text", "Bold text" },
        { "plain text", "text/plain", "just words", "just words" },
    };
    for (const auto &row : rows) {
        TextEditorHost host;
        host.type(QStringLiteral("Hi "));
        // The clipboard takes ownership in setMimeData, so each row allocates a new object and
        // never deletes it.
        auto *data = new QMimeData;
        // A single format is offered per row, so the rich rows have no text/plain version for the
        // editor to fall back on.
        data->setData(QString::fromLatin1(row.format), row.data);
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        host.key(Qt::Key_V, Qt::ControlModifier);
        const QString inserted = QString::fromLatin1(row.inserted);
        EXPECT_EQ(host.plainText(), QStringLiteral("Hi ") + inserted) << row.name;
        const QTextCharFormat typed = host.formatOf(0);
        // "Hi " fills positions 0 to 2, so the paste starts at 3; "Bold text" has 9 characters and
        // covers 3 to 11.
        for (int i = 3; i < 3 + inserted.size(); ++i) {
            const QTextCharFormat pasted = host.formatOf(i);
            EXPECT_EQ(pasted.foreground().color(), typed.foreground().color()) << row.name;
            EXPECT_EQ(pasted.fontWeight(), typed.fontWeight()) << row.name;
            EXPECT_EQ(pasted.fontPointSize(), typed.fontPointSize()) << row.name;
        }
    }
}

TEST(TextItemKeys, CopiedWhiteboardItemsPasteNothing)
{
    TextEditorHost host;
    host.type(QStringLiteral("Hi"));
    QGuiApplication::clipboard()->setText(
        QStringLiteral("{\n    \"type\": \"zttitem\",\n    \"itemsID\": [\"1\"]\n}"),
        QClipboard::Clipboard);
    host.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.plainText(), QStringLiteral("Hi"));

    // Other JSON is text like any other.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("{\"type\":\"note\"}"), QClipboard::Clipboard);
    // Pasting into the same editor also shows that the refused paste left it working, and that a
    // leading brace alone is not grounds for refusal.
    host.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.plainText(), QStringLiteral("Hi{\"type\":\"note\"}"));
}

TEST(TextItemKeys, DeletingEveryCharacterKeepsTheFormatForWhatIsTypedNext)
{
    TextEditorHost host;
    host.type(QStringLiteral("abc"));
    host.text->selectAll();
    host.text->setParameters(QStringLiteral("font_size"), 44);
    host.text->setParameters(QStringLiteral("font_color"), QStringLiteral("#00ff00"));
    host.text->setParameters(QStringLiteral("font_family"), QStringLiteral("Liberation Serif"));
    // End drops the selection; with it still standing, the first Backspace would remove all three
    // characters at once.
    host.key(Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        host.key(Qt::Key_Backspace);
    // From here no character is left to carry the format, so "x" can only get it from what the
    // editor kept.
    ASSERT_TRUE(host.plainText().isEmpty());
    host.type(QStringLiteral("x"));
    ASSERT_EQ(host.plainText(), QStringLiteral("x"));
    const QTextCharFormat format = host.formatOf(0);
    // resolve fills in whatever the character format leaves unset from the document's default
    // font, giving the effective size.
    EXPECT_EQ(format.font().resolve(host.text->document()->defaultFont()).pointSizeF(), 44.0);
    EXPECT_EQ(format.foreground().color(), QColor(0, 255, 0));
    EXPECT_EQ(format.font().resolve(host.text->document()->defaultFont()).family(),
        QStringLiteral("Liberation Serif"));
}

} // namespace
