#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QTransform>
#include <QVector>

class QGraphicsItem;
class VxPresentation;
class VxSlideScene;

// The drawing of one annotation scene kept as a picture of the scene rect's size (one scene unit,
// one picture pixel), so that a still only has to lay it onto the photo.
//
// It is kept up to date as items are committed: when the undo pump says a command only added
// items on top of the slide, the rectangles those items reach are rendered again (every item
// there, in order, onto transparent), which gives the pixels a render of the whole scene has
// there. Anything else (an undo, a change of an item, a clear, a new scene rect, an item that came
// or went or moved outside the pump) leaves the kept picture stale, and the next still renders the
// whole drawing again. Before a still uses the picture it compares the scene's items (order,
// visibility, transforms, bounds, opacity) with the ones it painted. Every render is one of a
// picture (VxSlideScene::PictureRender): no handles or cover controls, so a selection that comes
// or goes changes nothing kept.
//
// It lives as a child of its scene and is only used on the scene's (the GUI) thread.
class DrawingLayer : public QObject
{
    Q_OBJECT

public:
    // The scene's layer, made on first use. Making it when the scene is made lets the first still
    // already find the strokes painted.
    static DrawingLayer *of(VxSlideScene *scene);

    // Lays the drawing onto picture, the scene rect's top-left corner on the picture's: the
    // pixels of the whole scene rendered into a transparent ARGB32 image and drawn over it.
    // picture ends up RGB32. Returns false and leaves picture as it was when nothing shows.
    bool layOnto(QImage &picture);

    // Whether the next still renders the whole drawing again.
    bool isStale();

private:
    struct Seen {
        QGraphicsItem *item = nullptr;
        QPointer<QObject> object; // for items that are objects: null once destroyed
        bool visible = false;
        QTransform transform;
        QRectF bounds;
        qreal opacity = 1;
        bool operator==(const Seen &other) const;
    };

    explicit DrawingLayer(VxSlideScene *scene);
    QVector<Seen> seeNow() const;
    void follow(VxPresentation *presentation);
    void commandApplied(bool onlyAddedItems);
    void sceneRectChanged();
    // Renders the whole drawing again into a cleared picture.
    void rebuild();
    // Renders rect (picture pixels) again from the scene, every item there, onto transparent.
    void renderRect(const QRect &rect);
    bool matchesScene(const QVector<Seen> &now) const;

    VxSlideScene *m_scene = nullptr;
    QPointer<VxPresentation> m_presentation;
    QMetaObject::Connection m_pumpConnection;
    QImage m_image; // ARGB32, the scene rect's size; allocated on first paint
    QRectF m_sceneRect;
    QVector<Seen> m_painted;
    QRegion m_touched; // everything painted since the picture was last cleared
    QRegion m_inked; // outside it the picture is transparent
    bool m_stale = false;
};
