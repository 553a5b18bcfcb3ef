#pragma once

#include "whiteboard/items/IVxBaseTextUser.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QPixmap>
#include <QString>
#include <QVariantMap>

class QGraphicsPixmapItem;
class VxTextItem;

// The whiteboard's keyboard text box: an item whose whole visible content is one rich-text editor
// (VxTextItem) held as a child. Its width is the user's (placement rectangle, side handles), its
// height always follows the laid-out text, and it never becomes smaller than the text's minimum.
// A click on the selected box starts typing; selecting, moving, hiding or infinite-cloning it ends
// typing. Format keys go to the editor once, through its typing-aware path. The box may carry an
// audio attachment shown as an icon at its left edge and marked stale when the text changes.
//
// Logging: keys and state changes only, never the user's text, HTML or values.
class VxTextBoxItem : public VxPrimitiveItem, public IVxBaseTextUser
{
    Q_OBJECT
    Q_INTERFACES(IVxBaseTextUser)

public:
    explicit VxTextBoxItem(const QString &type);
    VxTextBoxItem(const VxTextBoxItem &other);
    ~VxTextBoxItem() override;

    // Placement by the text-box tool: at a clicked point with the empty editor's size (its lines
    // then grow freely), or into a dragged rectangle (its lines wrap at the rectangle's width).
    void placeAt(QPointF p);
    void placeInRect(QRectF r);
    // "font_family", "font_size" and "font_color" of a new text.
    void setDefaultFont(QVariantMap m);
    // r's top-left with r's size, never below the editor's minimum.
    QRectF fitRect(QRectF r);

    VxTextItem *textItem() const { return m_textItem; }
    QGraphicsPixmapItem *audioIconItem() const { return m_iconItem; }

    // Where an attached audio lives: the document's own folder.
    static const QString &documentFolder();
    // An audio id as the audio preparation hands them out (an MD5 in hex).
    static bool isAudioId(const QString &id);
    // A path inside the document folder: no absolute path, no "..".
    static bool isDocumentPath(const QString &path);

    // IVxBaseTextUser
    void notifyPropertyChange(const QString &name) override;
    QRectF boundingBox() override;
    void textRectChanged(QRectF textRect) override;
    QObject *asQObject() override;

    // Item interface
    VxTextBoxItem *clone() override;
    void setParameters(const QString &key, const QVariant &value) override;
    QVariant getParameters(const QString &key) override;
    QSet<int> handleSet() override;
    void translateBy(float dx, float dy) override;
    void rotateBy(QPointF centre, float radians) override;
    void scaleBy(QPointF anchor, float sx, float sy) override;
    void applyRotation() override;
    bool canScale(QPointF anchor, float sx, float sy) override;
    void toJSONObj(QJsonObject &json) override;
    // Reads the keys a text box writes (item geometry and flags, "TextHtml") and its audio keys;
    // any other key of the object is ignored, and audio paths and ids of an unexpected form are
    // refused.
    void fromJSONObj(QJsonObject &json) override;
    void moveContentToThread(QThread *thread) override;
    bool passEventToItem(QPointF p) override;
    bool hitTest(QPointF p) override;

    // VxPrimitiveItem
    QPixmap *renderToPixmap() override;
    void restoreGeometry(float angle, QMatrix matrix, QRectF box) override;
    QSize minimumSize() override;
    QSize maximumSize() override;
    VxItemTransformAction *performTouchEnd(QPointF p, const QVariantMap &params) override;
    VxItemTransformAction *actionAtPoint(QPointF p, const QVariantMap &params) override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;

signals:
    void sinalTextChanged();
    void sinalItemDelete();

public slots:
    // The editor's text changed: an attached audio no longer matches it when a visible
    // character changed.
    void sltTextChanged();
    // A prepared audio resource for the text.
    void slotCreateResResp(QString path, QString id, int);

private:
    void makeEditor();
    void place(QRectF r, bool wrapAtWidth);
    // The box's own rows for format keys that do not go through the editor's typing-aware path
    // (a recognised text's); false for any other key.
    bool applyFormatRow(const QString &key, const QVariant &value);
    void refreshIcon();
    void setAudioPath(const QString &path);
    void endTyping();
    bool isTyping();
    void readAudioKeys(const QJsonObject &json);

    VxTextItem *m_textItem = nullptr;
    QPixmap m_audioIcon;
    QPixmap m_loadingIcon;
    QGraphicsPixmapItem *m_iconItem = nullptr;
    bool m_initialising = false;
    QString m_lastTextPlay;
    QString m_playLoading = QStringLiteral("false");
    int m_loadingFrame = 1;
    QString m_plainTextSnapshot;
    bool m_fromJson = false;
    QString m_textPlay;
    QString m_audioId;
    bool m_recog = false;
};
