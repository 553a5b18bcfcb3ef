#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QMatrix>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QVector>

class QJsonObject;
class QMimeData;
class QPainter;
class VxCommand;
class VxPresentation;
class VxPrimitiveItem;
class VxSelectCenter;

// The graphics scene of one whiteboard slide: it holds the slide's items, selects them with their
// frames, answers the item queries of tools and commands, and turns changes into undo commands on
// its presentation's pump. Graphics items without a whiteboard item under data key 0 (the frames'
// decorations, anything else) are invisible to every query. It belongs to its presentation once it
// is given one and leaves the presentation's list when destroyed, so either may be deleted first.
class VxSlideScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit VxSlideScene(QObject *parent = nullptr);
    ~VxSlideScene() override;
    // Called by an engine item being destroyed while in this scene (e.g. by clear()): the selection
    // must not keep pointing at it.
    void forgetDestroyedItem(VxPrimitiveItem *item);

    virtual QObject *asObject();
    // Keeps the presentation and appends this slide to its slide list.
    virtual void setPresentation(VxPresentation *presentation);
    virtual void selectItems(QVector<VxPrimitiveItem *> items);
    virtual void unselectItems(QVector<VxPrimitiveItem *> items);
    virtual const QVector<VxPrimitiveItem *> &selectedItemList();
    virtual void clearItemSelection();
    virtual void updateItems(QVector<VxPrimitiveItem *> items, QVariantMap params);
    virtual void scaleItems(
        QVector<VxPrimitiveItem *> items, QVector<QPointF> anchors, float sx, float sy);
    virtual void translateItems(QVector<VxPrimitiveItem *> items, float dx, float dy);
    virtual void rotateItems(
        QVector<VxPrimitiveItem *> items, QVector<QPointF> centres, float angle);
    virtual void adjustItems(
        QVector<VxPrimitiveItem *> items, QString key, QPointF downPoint, QPointF dstPoint);
    virtual QVector<VxPrimitiveItem *> allItems();
    virtual QVector<VxPrimitiveItem *> itemsByIds(QStringList ids);
    virtual void addSlideItem(VxPrimitiveItem *item, bool recordUndo);
    virtual void deleteItemsByKind(QString kind);
    virtual void deleteItems(QVector<VxPrimitiveItem *> items);
    virtual QList<QGraphicsItem *> itemsOnPath(QPainterPath path, QVariantMap options);
    virtual void addDrawingItem(VxPrimitiveItem *item);
    virtual bool deleteSelectedItems();
    virtual bool setItemsZOrder(QString order);
    virtual void resetViewMatrix();
    virtual VxPresentation *presentation();
    virtual QString slideId();
    virtual void numberItem(VxPrimitiveItem *item);
    // Copies the selected items that allow it to the system clipboard; false when none does.
    virtual bool copyItems();
    // Pastes clones of items, whose common top-left corner is (x, y), as one undo step, placed
    // by pasteOffset; answers the clones.
    virtual QVector<VxPrimitiveItem *> pasteItems(QVector<VxPrimitiveItem *> items, int x, int y);
    // How far clones of items with the origin (x, y) go so as not to cover an identical item
    // already there (judged on the first clone): (0, 0) where the place is free, then 50 by 50
    // down the diagonal, then round the scene's edge.
    virtual QPoint pasteOffset(VxPrimitiveItem *first, int x, int y);
    // Pastes what the clipboard names: whiteboard items of the last copy that still exist.
    void paste();
    // The most characters of clipboard text a paste reads. A copy of items is their JSON, about
    // 16 characters per stroke sample and a few hundred per item besides: the bound holds some
    // two million samples, many times what a drawing has. Longer text, whatever it holds, is
    // refused by its length alone, before it is decoded or parsed.
    static constexpr int kMaxClipboardTextLength = 32 * 1024 * 1024;
    // The whiteboard copy on the clipboard (a JSON object whose "type" is "zttitem"), parsed once;
    // an empty object for no text, other text or text over kMaxClipboardTextLength.
    static QJsonObject clipboardCopy(const QMimeData *mime);
    // Pastes what a whiteboard copy names (see clipboardCopy) as one undo step; false when it
    // names nothing that still exists.
    bool pasteCopy(const QJsonObject &copy);

    // The items of the last copy that still exist, in copy order (shared by all slides).
    static QVector<VxPrimitiveItem *> copiedItemList();
    // The paste origins tried in order for the last origin, and where its ring round the edge
    // starts.
    const QVector<QPointF> &pasteCandidates() const { return m_pasteCandidates; }
    int pasteRingStart() const { return m_pasteRingStart; }

    // The slide's engine items' graphics items, topmost first; hidden ones on request.
    QList<QGraphicsItem *> getTopQItems(bool includeHidden);
    int updateRect(const QRectF &rect, int unused = 0);
    void refreshSelectionFrames();
    void paintSelectionFrames(QPainter *painter);

    // The whiteboard item a graphics item carries under data key 0, or null.
    static VxPrimitiveItem *engineItem(QGraphicsItem *graphicsItem);
    // Hands a command to the presentation's pump, which executes it. Without a presentation
    // there is no pump: the command is dropped and nothing changes.
    void pushCommand(VxCommand *command);

    // The slide's own part of the view transformation; the canvas reads and writes it.
    QMatrix viewMatrix;

    // Whether the scene is being rendered into a picture (a still, a saved picture, the drawing as
    // an image). Such a picture shows only what was drawn: items leave out their editing handles,
    // tool outlines and cover controls while it is set. Only the renderer sets it, through
    // PictureRender, on the scene's thread.
    bool isPaintingPicture() const { return m_paintingPicture; }
    // Whether item lies in a slide scene that is being rendered into a picture.
    static bool paintsPicture(const QGraphicsItem *item);

    // Marks scene (when it is a slide scene) as rendered into a picture for its lifetime.
    class PictureRender
    {
    public:
        explicit PictureRender(QGraphicsScene *scene);
        ~PictureRender();
        PictureRender(const PictureRender &) = delete;
        PictureRender &operator=(const PictureRender &) = delete;

    private:
        QPointer<VxSlideScene> m_scene;
        bool m_before = false;
    };

signals:
    void signal_closeItemToobox();
    void signal_showItemToolbox();

public slots:
    void slotCreateImageResp(QString filePath, QString pictureName, QPixmap picture);
    void slot_deleteItem(QString name);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void addDecorations();
    void removeDecorations();
    // Every item of the scene, topmost first, by Qt's stacking rules.
    QList<QGraphicsItem *> itemsInStackingOrder();
    // Clipboard text of items (and they become the copied items).
    QString writeClipboardText(const QVector<VxPrimitiveItem *> &items);
    bool readClipboardItems(const QJsonObject &object, QVector<VxPrimitiveItem *> &found);
    void pasteOrigin(const QVector<VxPrimitiveItem *> &items, int &x, int &y);
    void buildPasteCandidates(QVector<QPointF> &list, double x, double y);
    bool isPlaceTaken(QPointF p, QRectF box, QPointF topLeft);
    QVector<VxPrimitiveItem *> engineItemsInRect(QRectF rect);

    VxSelectCenter *m_selectCenter = nullptr;
    QPointer<VxPresentation> m_presentation;
    QVector<QPointF> m_pasteCandidates;
    int m_pasteRingStart = -1;
    int m_pasteTurn = -1;
    QString m_backgroundColourText;
    QColor m_backgroundColour = Qt::white;
    QString m_backgroundDocument;
    QString m_backgroundPictureName;
    QPixmap m_backgroundPicture;
    QString m_slideId;
    int m_kindCounters[22] = {};
    bool m_paintingPicture = false;
};
