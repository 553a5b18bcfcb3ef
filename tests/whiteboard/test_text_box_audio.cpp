// The text box's audio attachment: icon states and property signals through the audio sequence,
// the JSON form in both of its shapes, and stored paths and ids that point outside the document.
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/items/VxTextBoxItem.h"
#include "whiteboard/items/VxTextItem.h"

#include <QGraphicsPixmapItem>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <memory>

// The picture bundle's registration, which must be called from the global namespace.
static void loadPictures()
{
    // The macro takes the base name of the .qrc file and references its generated initialiser.
    // Resources linked from a static library need this call, because otherwise nothing pulls them
    // in and the ":/image/..." names resolve to null pixmaps.
    Q_INIT_RESOURCE(kxpictures);
}

namespace {

// The id is 32 hex digits, half of them lower case and half upper, and kPath is the document
// folder followed by the same id. The last check of the stored-path test depends on this match,
// because there the path has to be built from the id.
const QString kId = QStringLiteral("0123456789abcdef0123456789ABCDEF");
const QString kPath = QStringLiteral("curDoc:/document/0123456789abcdef0123456789ABCDEF");

// Builds the expected icon image. It is scaled to fit 44 by 44 and converted to ARGB32, because
// QImage's comparison also looks at size and format, so equal pixels in another format would count
// as different.
QImage picture(const QString &name)
{
    return QPixmap(name)
        .scaled(44, 44, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Reads the icon in the same pixel format as picture(), so the two can be compared directly. The
// icon must exist: a box that has had neither an audio nor a loading state returns a null item
// here.
QImage shown(VxTextBoxItem &box)
{
    return box.audioIconItem()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Each test starts with a box that holds "Read me aloud", is selected and has an empty signal
// record, so a test sees just the signals it causes itself.
class TextBoxAudioTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { loadPictures(); }

    TextBoxAudioTest()
        : spy(&box, &VxPrimitiveItem::sigalItemPropertyChange)
    {
        box.setDefaultFont({ { "font_family", "Liberation Sans" }, { "font_size", 20 },
            { "font_color", "#000000" } });
        box.placeInRect(QRectF(100, 50, 300, 10));
        box.textItem()->textCursor().insertText(QStringLiteral("Read me aloud"));
        // State 1 selects the box. In state 0 the audio icon is hidden, so the visibility checks
        // would fail without this line.
        box.setParameters("State", 1);
        // Placing, typing and selecting may already have emitted changes, so the record is emptied
        // before the test body runs.
        spy.clear();
    }
    // Returns the property names emitted since the last call, in order, and empties the record.
    // "currentFormat" is left out because it reports the caret's format and not the audio. Calling
    // it twice in a row gives an empty second list.
    QStringList signalled()
    {
        QStringList names;
        for (const QList<QVariant> &call : qAsConst(spy)) {
            if (call.at(0).toString() != QLatin1String("currentFormat"))
                names << call.at(0).toString();
        }
        spy.clear();
        return names;
    }
    // Inserts through the document's own cursor, so the box sees the same text change as from
    // typing. The cursor is a copy, and the editor's caret is not set from it.
    void typeAtEnd(const QString &text)
    {
        QTextCursor cursor = box.textItem()->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }

    VxTextBoxItem box { QStringLiteral("ZtTextBoard") };
    // Must stay declared after box: members are built in declaration order, and the spy connects
    // to box in its constructor.
    QSignalSpy spy;
};

TEST_F(TextBoxAudioTest, ThePicturesAreInTheBundle)
{
    for (const QString &name :
        { QStringLiteral(":/image/audio_play.png"), QStringLiteral(":/image/audio_error.png"),
            QStringLiteral(":/image/loading_1.png"), QStringLiteral(":/image/loading_25.png") })
        EXPECT_FALSE(QPixmap(name).isNull()) << name.toStdString();
    // Guards the loading test: if two neighbouring frames were the same picture, a box stuck on
    // one frame could pass there.
    EXPECT_NE(picture(":/image/loading_1.png"), picture(":/image/loading_2.png"));
}

TEST_F(TextBoxAudioTest, IconAndSignalsFollowTheAudioSequence)
{
    EXPECT_EQ(box.audioIconItem(), nullptr);
    // The first path ever set emits nothing, the same path again neither.
    box.setParameters("TextPlay", kPath);
    box.setParameters("TextPlay", kPath);
    EXPECT_EQ(signalled(), QStringList());
    ASSERT_NE(box.audioIconItem(), nullptr);
    EXPECT_TRUE(box.audioIconItem()->isVisible());
    // The icon sits to the left of the box's own origin: a picture 44 wide placed at -46 ends at
    // -2, which leaves a gap of 2.
    EXPECT_EQ(box.audioIconItem()->pos(), QPointF(-46, -2));
    EXPECT_EQ(shown(box), picture(":/image/audio_play.png"));

    // Blanks and line breaks leave the audio as it is; a letter makes it stale.
    typeAtEnd(QStringLiteral("  \n "));
    EXPECT_EQ(signalled(), QStringList());
    EXPECT_EQ(box.getParameters("TextPlay").toString(), kPath);
    typeAtEnd(QStringLiteral("x"));
    // The order is part of the check: the text change is reported first, then the request for a
    // new audio. From here on "TextPlay" no longer returns the path but the marker "textChange",
    // and the icon switches to the error picture.
    EXPECT_EQ(signalled(), (QStringList { "textChange", "audioAgain" }));
    EXPECT_EQ(box.getParameters("TextPlay").toString(), QStringLiteral("textChange"));
    EXPECT_EQ(shown(box), picture(":/image/audio_error.png"));

    box.setParameters("TextPlay", kPath);
    EXPECT_EQ(signalled(), QStringList { "audioAgain" });
    // An empty path removes the audio. The icon item still exists afterwards but is hidden, so the
    // visibility check below can dereference it.
    box.setParameters("TextPlay", QString());
    EXPECT_EQ(signalled(), QStringList { "audioAdd" });
    EXPECT_FALSE(box.audioIconItem()->isVisible());
}

TEST_F(TextBoxAudioTest, TheIconShowsOnlyWhileTheBoxIsSelected)
{
    box.setParameters("TextPlay", kPath);
    ASSERT_TRUE(box.audioIconItem()->isVisible());
    box.setParameters("State", 0);
    EXPECT_FALSE(box.audioIconItem()->isVisible());
    // Visible and enabled are separate flags of a graphics item, so both are checked. The audio
    // itself is kept while deselected, which is why selecting again brings the icon back without
    // setting the path anew.
    EXPECT_FALSE(box.audioIconItem()->isEnabled());
    box.setParameters("State", 1);
    EXPECT_TRUE(box.audioIconItem()->isVisible());
}

TEST_F(TextBoxAudioTest, LoadingShowsTheFramesInTurn)
{
    // No path has been set here, so the loading state alone has to create the icon.
    box.setParameters("Playloading", QStringLiteral("true"));
    EXPECT_EQ(signalled(), QStringList { "voiceDisEnble" });
    EXPECT_EQ(box.getParameters("Playloading").toString(), QStringLiteral("true"));
    ASSERT_NE(box.audioIconItem(), nullptr);
    EXPECT_EQ(shown(box), picture(":/image/loading_1.png"));
    // Each refresh shows the next frame; after 25 the first comes back.
    for (int frame = 2; frame <= 26; ++frame) {
        // Setting the bounding box serves as the refresh. Starting to load already showed frame 1,
        // so the 25 passes expect frames 2 to 25 and then, at 26, frame 1 again.
        box.setParameters("BoundingBox", QStringLiteral("100,50,400,90"));
        const int expected = frame > 25 ? 1 : frame;
        EXPECT_EQ(shown(box), picture(QStringLiteral(":/image/loading_%1.png").arg(expected)))
            << frame;
    }
    box.setParameters("Playloading", QStringLiteral("false"));
    // The record was last emptied before the loop, so this exact list also proves that the 25
    // refreshes reported nothing but format changes. With no audio behind it, the icon then
    // disappears.
    EXPECT_EQ(signalled(), QStringList { "voiceEnble" });
    EXPECT_FALSE(box.audioIconItem()->isVisible());
}

TEST_F(TextBoxAudioTest, APressOnTheIconPicksTheAudio)
{
    QGraphicsScene scene;
    scene.addItem(&box);
    box.setParameters("TextPlay", kPath);
    const QPointF onIcon = box.audioIconItem()->sceneBoundingRect().center();
    // The icon's press is the audio's menu action, which the caller owns.
    std::unique_ptr<VxItemTransformAction> menu(box.actionAtPoint(onIcon, {}));
    EXPECT_TRUE(box.getParameters("isPickedHyperplayItem").toBool());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->className(), QStringLiteral("VxItemMenuButtonAction"));
    EXPECT_EQ(menu->property("MenuActionType").toString(), QStringLiteral("HyperfPlayInfoType"));
    // The picked flag follows the latest press: one in the middle of the text resets what the
    // press on the icon had set.
    box.actionAtPoint(box.mapToScene(box.boundingBox().center()), {});
    EXPECT_FALSE(box.getParameters("isPickedHyperplayItem").toBool());
    // The scene would delete the items it still holds when it goes out of scope, but the box is a
    // member of the fixture, so it has to be taken out first.
    scene.removeItem(&box);
}

TEST_F(TextBoxAudioTest, TheJsonRoundTripsWithItsAudio)
{
    box.slotCreateResResp(kPath, kId, 0);
    // The turn gives the box a matrix other than the identity and a non-zero angle, so the
    // comparisons after reading show that both were really restored.
    box.rotateBy(box.boundingBox().center(), 0.3f);
    QJsonObject json;
    box.toJSONObj(json);
    EXPECT_EQ(json.value("copyFlag").toString(), QStringLiteral("true"));
    EXPECT_EQ(json.value("copyPath").toString(), kPath);
    EXPECT_EQ(json.value("text_AudioMd5").toString(), kId);
    // In this form the path is written under "copyPath" and "document_path", and "AudioPath" stays
    // empty although the box has an audio.
    EXPECT_EQ(json.value("AudioPath").toString(), QString());
    EXPECT_EQ(json.value("document_path").toString(), kPath);
    EXPECT_EQ(json.value("document").toString(), kId);
    EXPECT_TRUE(json.value("TextHtml").toString().contains(QStringLiteral("Read me aloud")));

    VxTextBoxItem read(QStringLiteral("ZtTextBoard"));
    read.fromJSONObj(json);
    EXPECT_EQ(read.getParameters("TextPlay").toString(), kPath);
    EXPECT_EQ(read.getParameters("plainText").toString(), QStringLiteral("Read me aloud"));
    EXPECT_EQ(read.boundingBox(), box.boundingBox());
    EXPECT_EQ(read.graphicsMatrix(), box.graphicsMatrix());
    EXPECT_EQ(read.getParameters("ID"), box.getParameters("ID"));
    QJsonObject again;
    read.toJSONObj(again);
    // Writing the box that was read must give the same values as the first writing. "TextHtml" is
    // not in the list; the text is compared through "plainText" above.
    for (const char *key : { "Angle", "BoundingBox", "AudioPath", "document_path", "document",
             "copyFlag", "copyPath", "text_AudioMd5", "Editable", "Visible" })
        EXPECT_EQ(again.value(key), json.value(key)) << key;

    // A clone keeps the audio too.
    std::unique_ptr<VxTextBoxItem> copy(box.clone());
    QJsonObject copied;
    copy->toJSONObj(copied);
    EXPECT_EQ(copied.value("copyPath").toString(), kPath);
    EXPECT_EQ(copied.value("text_AudioMd5").toString(), kId);
}

TEST_F(TextBoxAudioTest, TheOlderFormReadsAudioPathAndDocument)
{
    // Each row gives the two stored keys and what the box must then report: the "TextPlay" value
    // and the id written back. A well-formed id is kept even without a path, while one that is not
    // an id is dropped.
    const struct
    {
        const char *audioPath;
        const char *document;
        const char *textPlay;
        const char *id;
    } rows[] = {
        { "noAudio", "", "", "" },
        { "textChange", "", "textChange", "" },
        { "", "0123456789abcdef0123456789ABCDEF", "", "0123456789abcdef0123456789ABCDEF" },
        { "", "../../etc/passwd", "", "" },
    };
    for (const auto &row : rows) {
        VxTextBoxItem read(QStringLiteral("ZtTextBoard"));
        // "noAudio" clears an audio the box had.
        read.setParameters("TextPlay", kPath);
        QJsonObject json { { "AudioPath", row.audioPath }, { "document", row.document } };
        // Only the "noAudio" row keeps the audio set above, so that there is something to clear.
        // The other rows start without a path, and what they report comes from the JSON.
        if (QString::fromLatin1(row.audioPath) != QLatin1String("noAudio"))
            read.setParameters("TextPlay", QString());
        read.fromJSONObj(json);
        QJsonObject written;
        read.toJSONObj(written);
        EXPECT_EQ(read.getParameters("TextPlay").toString(), QString::fromLatin1(row.textPlay))
            << row.audioPath << " " << row.document;
        EXPECT_EQ(written.value("text_AudioMd5").toString(), QString::fromLatin1(row.id))
            << row.audioPath << " " << row.document;
    }
}

TEST_F(TextBoxAudioTest, AStoredAudioOutsideTheDocumentFolderIsRefused)
{
    // The refused forms are absolute paths, climbing out by "..", also from a subfolder, an empty
    // name, a doubled slash, a relative path, and names with a colon such as a drive letter or a
    // URL.
    const char *paths[] = { "/etc/passwd", "curDoc:/document/../../etc/passwd", "curDoc:/document/",
        "curDoc:/document//etc/passwd", "../secret.wav", "curDoc:/document/a/../../b",
        "curDoc:/document/C:\\x.wav", "file:///tmp/x.wav", "curDoc:/document/a:b" };
    for (const char *path : paths) {
        VxTextBoxItem read(QStringLiteral("ZtTextBoard"));
        // "TextPlay", "Playloading" and "State" are added to show that they are not taken from the
        // JSON: the box must still report no audio, no loading and state 0.
        QJsonObject json { { "copyFlag", "true" }, { "copyPath", path },
            { "text_AudioMd5", "../../etc/shadow" }, { "TextPlay", "/etc/passwd" },
            { "Playloading", "true" }, { "State", "1" } };
        read.fromJSONObj(json);
        EXPECT_EQ(read.getParameters("TextPlay").toString(), QString()) << path;
        EXPECT_EQ(read.getParameters("Playloading").toString(), QStringLiteral("false")) << path;
        EXPECT_EQ(read.getParameters("State").toInt(), 0) << path;
        QJsonObject written;
        read.toJSONObj(written);
        EXPECT_EQ(written.value("text_AudioMd5").toString(), QString()) << path;
    }
    // Inside the folder is fine, one level down included.
    for (const char *path : { "curDoc:/document/a.wav", "curDoc:/document/voices/b.mp3" }) {
        VxTextBoxItem read(QStringLiteral("ZtTextBoard"));
        QJsonObject json { { "copyFlag", "true" }, { "copyPath", path } };
        read.fromJSONObj(json);
        EXPECT_EQ(read.getParameters("TextPlay").toString(), QString::fromLatin1(path));
    }
    // A prepared audio for a box read back names its file by id: only ids of the expected form.
    VxTextBoxItem read(QStringLiteral("ZtTextBoard"));
    // Even an empty object makes this a box that was read back, which changes how the prepared
    // audio below is handled.
    QJsonObject empty;
    read.fromJSONObj(empty);
    read.slotCreateResResp(QStringLiteral("/elsewhere/x.wav"), QStringLiteral("../../x"), 0);
    EXPECT_EQ(read.getParameters("TextPlay").toString(), QString());
    // The path passed in is not used. The valid id is appended to the document folder, which gives
    // exactly kPath, whereas the call before with a malformed id left the box without audio.
    read.slotCreateResResp(QStringLiteral("/elsewhere/x.wav"), kId, 0);
    EXPECT_EQ(read.getParameters("TextPlay").toString(), kPath);
}

TEST_F(TextBoxAudioTest, FormatKeysOfARecognisedTextSkipTheEditorsOwnPath)
{
    QJsonObject json { { "recog", "1" } };
    VxTextBoxItem recognised(QStringLiteral("ZtTextBoard"));
    recognised.fromJSONObj(json);
    recognised.setParameters("plainText", QStringLiteral("abc"));
    // The size is read back and then raised by 10, so the check holds whatever the default size
    // is.
    const double size = recognised.getParameters("font_size").toDouble();
    // "font_size" has no row of the box's own: without the editor's path nothing changes.
    recognised.setParameters("font_size", size + 10);
    EXPECT_EQ(recognised.getParameters("font_size").toDouble(), size);

    // The fixture's box was not read as recognised text, so the same key reaches its editor and
    // takes effect.
    box.setParameters("font_size", 33);
    EXPECT_EQ(box.getParameters("font_size").toDouble(), 33.0);
}

} // namespace
