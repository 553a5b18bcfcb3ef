#pragma once

#include <QGraphicsView>
#include <QMap>
#include <QMatrix>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>

class QMouseEvent;
class VxDispatcher;
class VxModule;
class VxPresentation;
class VxPrimitiveItem;
class VxSlideScene;
struct VxTouchInput;

// The view of the whiteboard over the host's picture. It owns the presentation, the dispatcher and
// the tools its factory made (one per tool id, cached); it turns mouse input into touch samples for
// the current tool, lets Qt items that ask for it take a press themselves, sets the select tool's
// hover cursors, and shows the slide through the slide's matrix times its own.
class VxSimpleCanvas : public QGraphicsView
{
    Q_OBJECT

public:
    explicit VxSimpleCanvas(QWidget *parent = nullptr);
    ~VxSimpleCanvas() override;

    virtual bool spareFlag();
    virtual void setSpareFlag(bool flag);
    virtual void detachScene();
    virtual VxSlideScene *slideScene();
    virtual VxDispatcher *dispatcher();
    virtual int setTransparentMode(bool transparent, bool option);
    virtual QObject *asObject();
    virtual VxPresentation *presentation();
    virtual void setPresentation(VxPresentation *presentation);
    virtual int touchBeginFromMouse(QMouseEvent *event, VxTouchInput *sample);
    virtual int touchMoveFromMouse(QMouseEvent *event, VxTouchInput *sample);
    virtual void setCursorWhenMouseMove(QMouseEvent *event);
    virtual int touchEndFromMouse(QMouseEvent *event, VxTouchInput *sample);
    virtual void viewMousePress(QMouseEvent *event);
    virtual void viewMouseMove(QMouseEvent *event);
    virtual void viewMouseRelease(QMouseEvent *event);
    virtual bool viewViewportEvent(QEvent *event);
    virtual void setViewportCursor(const QCursor &cursor);
    virtual QCursor viewportCursor();
    virtual void setCanvasGeometry(QRect rect);
    virtual void setSlideMatrix(QMatrix matrix, bool publish);
    virtual QMatrix slideMatrix();
    virtual QMatrix wholeMatrix();
    virtual QMatrix canvasMatrix();
    // The host scales the picture's coordinates to the widget through here: the view, the
    // published "matrixWhole" and the selection frames stay in step.
    virtual void setCanvasMatrix(QMatrix matrix);
    virtual QRect globalRect();
    // Whether a press at viewPos belongs to a Qt item rather than the current tool.
    virtual bool passEventToQItem(QPoint viewPos);
    virtual VxDispatcher *createDispatcher();

    // The tool for an id, made by the factory; null for ids it does not know.
    VxModule *createModule(const QString &toolId);
    // The factory's table: the tool class an id makes, empty for ids it refuses.
    static QString moduleClassFor(const QString &toolId);
    void ItemSelected(QVector<VxPrimitiveItem *> items, QRectF rect);

    QString currentToolId() const { return m_currentToolId; }
    VxModule *currentModule() const { return m_currentModule; }
    VxModule *cachedModule(const QString &toolId) const { return m_moduleCache.value(toolId); }
    bool isTransparent() const { return m_transparent; }

signals:
    void signalShowItemsMenu(QVector<VxPrimitiveItem *> items, QRectF rect);

public slots:
    virtual void sltPreActiveSlide(VxSlideScene *scene);
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void slot_switchModule(QString toolId);

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    VxTouchInput sampleFrom(QMouseEvent *event, int state) const;
    bool selectToolCurrent() const;
    void applyWholeMatrix();
    void publishWholeMatrix();
    // The select tool's cursor for a handle of the selection frame; false when the rotate
    // picture is missing.
    bool setHandleCursor(int handle);

    VxPresentation *m_presentation = nullptr;
    QPointer<VxSlideScene> m_scene;
    QMatrix m_canvasMatrix;
    QMatrix m_wholeMatrix;
    VxDispatcher *m_dispatcher = nullptr;
    bool m_transparent = false;
    bool m_transparentOption = true;
    bool m_spareFlag = false;
    bool m_passEventToQItem = false;
    QString m_currentToolId;
    QMap<QString, VxModule *> m_moduleCache;
    VxModule *m_currentModule = nullptr;
};
