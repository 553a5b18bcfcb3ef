/*
 * Holds the drawing settings and the selected tool for a slide scene and passes them on where they
 * are needed. A tool number becomes a string id that signal_switchModule carries, while colour and
 * font also go to the text dialog. Text returned by that dialog is packed with the held settings
 * into an AddCommand and handed over through AddNewItem. The scene also owns a context menu for
 * pasting, selecting all and clearing.
 */
#include "annotation/DiagramScene.h"

#include "annotation/MenuStyle.h"
#include "annotation/TxtInputDialog.h"
#include "annotation/classic/AddCommand.h"
#include "platform/Log.h"
#include "store/RegIniInfo.h"
#include "widgets/ButtonPictures.h"

#include <QAction>
#include <QBrush>
#include <QIcon>
#include <QMenu>
#include <QMetaMethod>

// createActions() must run before the menu is filled, since the menu takes the action pointers as
// they are. The dialog is connected both ways: ShowTxtInputDialog opens it, and its UpdateText
// brings the text back.
DiagramScene::DiagramScene(QMenu *itemMenu, QObject *parent)
    : VxSlideScene(parent)
    , myItemMenu(itemMenu)
{
    setForegroundBrush(QBrush(QColor(200, 200, 200, 0)));
    createActions();
    myContextMenu = new QMenu;
    myContextMenu->addAction(pasteAction);
    myContextMenu->addSeparator();
    myContextMenu->addAction(selectAllAction);
    myContextMenu->addAction(clearAllAction);
    myContextMenu->setStyleSheet(blackMenuStyle());
    myTxtInputDialog = new TxtInputDialog(myFont, myText, myColor);
    connect(myTxtInputDialog, &TxtInputDialog::UpdateText, this, &DiagramScene::UpdateText);
    connect(this, &DiagramScene::ShowTxtInputDialog, myTxtInputDialog,
        &TxtInputDialog::ShowTxtInputDialog);
}

// The actions are children of the scene, so deleting the menu leaves them alone and QObject
// removes them afterwards. The item menu passed to the constructor is not deleted here.
DiagramScene::~DiagramScene()
{
    delete myTxtInputDialog;
    // The menu has no parent: it would outlive the scene.
    delete myContextMenu;
}

void DiagramScene::createActions()
{
    // tr() receives a variable here, which Qt's string extraction cannot read. The QT_TR_NOOP
    // marks at the calls make the literals known to it, and the lookup happens in this lambda.
    const auto make = [this](const char *picture, const char *text) {
        auto *action
            = new QAction(QIcon(ButtonPictures::pixmap(QLatin1String(picture))), tr(text), this);
        return action;
    };
    pasteAction = make("BMP/PreviewWnd/Paste_up.png", QT_TR_NOOP("Paste"));
    selectAllAction = make("BMP/PreviewWnd/SelectAll_up.png", QT_TR_NOOP("Select All"));
    clearAllAction = make("BMP/PreviewWnd/ClearAll_up.png", QT_TR_NOOP("Clear All"));
    connect(pasteAction, &QAction::triggered, this, &DiagramScene::PasteItem);
    connect(selectAllAction, &QAction::triggered, this, &DiagramScene::SelectAllItem);
    connect(clearAllAction, &QAction::triggered, this, &DiagramScene::ClearAllItem);
    // In the full mode the scene's menu carries the editing shortcuts; the simple mode leaves
    // the keys to the main window.
    if (g_RegIniInfo.SimpleMode == 0) {
        pasteAction->setShortcut(QKeySequence(tr("Ctrl+V")));
        selectAllAction->setShortcut(QKeySequence(tr("Ctrl+A")));
    }
}

// Limits a family name to 255 bytes of UTF-8 without splitting a character. A hundred characters
// of 3 bytes each are cut to 85, exactly 255 bytes. With 4-byte characters 63 fit, 252 bytes,
// because one more would make 256.
QString DiagramScene::fontFamilyFieldText(const QString &family)
{
    constexpr int kMaxBytes = 255;
    if (family.toUtf8().size() <= kMaxBytes)
        return family;
    // Cut whole characters (a surrogate pair is one) until the bytes fit.
    QString cut;
    int bytes = 0;
    for (int i = 0; i < family.size();) {
        // A high surrogate at the very end has no partner, so it is taken alone and mid() is not
        // asked for more than is there.
        const int length = family.at(i).isHighSurrogate() && i + 1 < family.size() ? 2 : 1;
        const QString character = family.mid(i, length);
        const int characterBytes = character.toUtf8().size();
        if (bytes + characterBytes > kMaxBytes)
            break;
        cut += character;
        bytes += characterBytes;
        i += length;
    }
    return cut;
}

QString DiagramScene::toolIdOf(int toolType)
{
    switch (toolType) {
    case 1:
        return QStringLiteral("ID_BASIC_2D_RECTANGLE");
    case 2:
        return QStringLiteral("ID_BASIC_2D_ELLIPSE");
    case 3:
        return QStringLiteral("ID_BASIC_2D_SEGMENT");
    case 5:
        return QStringLiteral("ID_ITEM_TEXT_KEYBOARD");
    case 6:
        return QStringLiteral("ID_ITEM_STROKE_SMOOTH");
    case 9:
        return QStringLiteral("ID_ITEM_DELETE_PIXEL");
    case 14:
        return QStringLiteral("ID_BASIC_2D_SEGMENT_WITH1ARROW");
    // The pointer (0) and the laser (4) land here along with unknown numbers, so an unexpected
    // tool falls back to selecting.
    default:
        return QStringLiteral("ID_ITEM_STROKE_SELECT");
    }
}

void DiagramScene::UpdateAnnotationTool(int toolType)
{
    qCDebug(kxApp) << "DiagramScene::UpdateAnnotationTool"
                   << " Type:" << toolType;
    // The selection is dropped before the switch, so no item stays selected under the new tool.
    clearSelection();
    myToolType = toolType;
    emit signal_switchModule(toolIdOf(toolType));
}

void DiagramScene::UpdatePoint()
{
    UpdateAnnotationTool(0);
}

void DiagramScene::UpdatePenWidth(int width)
{
    myPenWidth = width;
}

void DiagramScene::UpdatePenColor(QColor color)
{
    myColor = color;
    // The dialog keeps its own colour, so it has to be told of each change.
    myTxtInputDialog->SetTextColor(color);
}

void DiagramScene::UpdateTransparency(qreal transparency)
{
    myTransparency = transparency;
}

void DiagramScene::UpdateFontType(QFont font, int size)
{
    myFont = font;
    // Qt refuses a point size of 0 or less, so the font then keeps its own size. myFontSize and
    // the shared record still take the number as it came.
    if (size > 0)
        myFont.setPointSize(size);
    myFontSize = size;
    qCDebug(kxApp) << "DiagramScene::UpdateFontType" << font.family();
    g_RegIniInfo.currentFontSize = size;
    g_RegIniInfo.currentFontFamily = fontFamilyFieldText(font.family());
    myTxtInputDialog->SetTextFont(myFont);
}

void DiagramScene::UpdatePathListNum()
{
    ++myPathListNum;
}

// Picks the text size from the scene's area; each limit belongs to the next larger step. A scene
// of 1920 by 1080 has 2073600 units and gets 42, while 1280 by 720 has 921600 and gets 28.
int DiagramScene::classicTextSize(qreal sceneArea)
{
    if (sceneArea < 794112)
        return 14;
    if (sceneArea < 1932000)
        return 28;
    if (sceneArea < 3280000)
        return 42;
    return 56;
}

void DiagramScene::UpdateText(QString text)
{
    // The classic text entry; the whiteboard's text boxes are made by the text tool instead.
    const QRectF area = sceneRect();
    const int size = classicTextSize(area.width() * area.height());
    if (text.isEmpty())
        return;
    // Set only after the empty test, so confirming an empty text keeps the previous one and
    // creates no command. With size 42 the command below receives 142 and 176 as its two derived
    // sizes.
    myText = text;
    auto *command = new AddCommand(5, myItemMenu, myInsertPos.x(), myInsertPos.y(), size + 100,
        3 * size + 50, size, double(myPenWidth), myTransparency, myColor, 0, myFont, myText,
        QPainterPath(), QPixmap(), 0, this);
    // The receiver owns the command; with none it would be lost, item and all.
    if (!isSignalConnected(QMetaMethod::fromSignal(&DiagramScene::AddNewItem))) {
        delete command;
        return;
    }
    emit AddNewItem(command);
}

void DiagramScene::editorLostFocus(ETextObject *) { }

void DiagramScene::UpdateMaskStatus(bool enabled)
{
    myMaskStatus = enabled;
}

void DiagramScene::UpdateSpotStatus(bool enabled)
{
    mySpotStatus = enabled;
}

// Only records the state; nothing is stopped or redrawn here.
void DiagramScene::Freeze()
{
    myFreezeState = true;
}

void DiagramScene::UnFreeze()
{
    myFreezeState = false;
}

void DiagramScene::mouseEnter(QPointF pressPos, qreal scaleX, qreal scaleY)
{
    pressPos4K = pressPos;
    myScaleX = scaleX;
    myScaleY = scaleY;
    qCDebug(kxApp) << "DiagramScene::mouseEnter"
                   << "pressPos4K:" << pressPos4K;
    // Guards the divisions, whose results go only to the log. The top bar is taken off y before
    // scaling: with a scale of 0.5 and a bar of 40, y 540 is logged as 1000.
    if (scaleX != 0 && scaleY != 0)
        qCDebug(kxApp) << "DiagramScene::mouseEnter"
                       << "x:" << pressPos.x() / scaleX
                       << " y:" << (pressPos.y() - myTopBarHeight) / scaleY;
}

void DiagramScene::mouseMove(QPointF)
{
    qCDebug(kxApp) << "DiagramScene::mouseMove"
                   << "myToolType" << myToolType;
}

void DiagramScene::mouseLeave(QPointF)
{
    qCDebug(kxApp) << "DiagramScene::mouseLeave";
}

void DiagramScene::setViewOffset(bool fullScreen, int offsetX, int offsetY)
{
    myFullScreen = fullScreen;
    myOffsetX = offsetX;
    myOffsetY = offsetY;
}
