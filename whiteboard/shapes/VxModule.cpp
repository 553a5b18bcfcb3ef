/*
 * Carries one item through a touch gesture, from creation to its place on the slide. A start drops
 * any unfinished item and asks createItem for a new one; moves and the end are passed to it, and
 * recordCurrentItem then hands it to the slide scene. Until that point the module owns the item
 * and deletes it when the touch is cancelled, a new one starts or the module is destroyed. A
 * second set of helpers does the same with points mapped by the canvas's whole matrix and shows
 * the item on the slide while it is drawn. The tool settings are shared by all modules.
 */
#include "whiteboard/shapes/VxModule.h"

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/shapes/IAnnotationToolSettings.h"

#include <QPainter>
#include <QPixmap>

namespace {

// What a fresh settings file holds: colour 4 (the palette's red), pen width 8, no font chosen.
class DefaultToolSettings : public IAnnotationToolSettings
{
public:
    int annotationColourIndex() const override { return 4; }
    int annotationPenWidth() const override { return 8; }
    QString currentFontFamily() const override { return QString(); }
    int currentFontSize() const override { return 0; }
};

const DefaultToolSettings kDefaultToolSettings;
// Not owned: a settings object passed to setToolSettings must outlive its use here. The pointer is
// never null, which lets toolSettings return a reference.
const IAnnotationToolSettings *g_toolSettings = &kDefaultToolSettings;

} // namespace

VxModule::VxModule() = default;

VxModule::~VxModule()
{
    // An item still in progress was never handed to a scene for good, so it is deleted with the
    // module.
    dropCurrentItem();
    delete m_cursorPixmap;
}

void VxModule::setProperty(const QString &name, const QVariant &value)
{
    if (name == QLatin1String("Canvas")) {
        // A value that is not a VxSimpleCanvas casts to null and leaves the module without a
        // canvas, which the other methods check for.
        m_canvas = qobject_cast<VxSimpleCanvas *>(value.value<QObject *>());
        if (m_canvas)
            m_canvas->setViewportCursor(m_cursor);
    } else if (name == QLatin1String("ModuleData")) {
        m_moduleData = value.toMap();
    }
}

QVariant VxModule::property(const QString &name)
{
    if (name == QLatin1String("Canvas"))
        return QVariant::fromValue(m_canvas.data());
    if (name == QLatin1String("ModuleData"))
        return m_moduleData;
    if (name == QLatin1String("PenModule"))
        return false;
    return QVariant();
}

void VxModule::performTouchStart(QPointF point, QVariantMap params)
{
    dropCurrentItem();
    createItem(params.value(QStringLiteral("ItemID")).toString(), params);
    // createItem may leave no item, for example without a slide. The gesture is then ignored, as
    // moves and the end also check for one.
    if (m_currentItem)
        forwardTouchStart(point, params);
}

void VxModule::performTouchMove(QPointF point, QVariantMap params)
{
    if (m_currentItem)
        forwardTouchMove(point, params);
}

void VxModule::performTouchEnd(QPointF point, QVariantMap params)
{
    if (!m_currentItem)
        return;
    forwardTouchEnd(point, params);
    // The item finishes its own touch first, because afterwards the module no longer holds it.
    recordCurrentItem();
}

void VxModule::cancelTouch(QVariantMap)
{
    dropCurrentItem();
}

bool VxModule::acceptsItemId(const QString &)
{
    return true;
}

void VxModule::drawCursor(QPainter *painter, QRectF rect)
{
    if (!painter || !m_cursorPixmap)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(rect.topLeft(), *m_cursorPixmap, rect);
    painter->restore();
}

void VxModule::setModuleData(const QVariantMap &data)
{
    m_moduleData = data;
}

QVariantMap VxModule::moduleData()
{
    return m_moduleData;
}

QString VxModule::moduleId()
{
    return m_moduleId;
}

QString VxModule::itemId()
{
    return m_itemId;
}

void VxModule::setItemId(const QString &id)
{
    m_itemId = id;
}

VxModule *VxModule::clone()
{
    // This class offers no copy, so callers must expect null. withToolStateOf gives an overriding
    // clone the state to carry over.
    return nullptr;
}

QObject *VxModule::object()
{
    return this;
}

QCursor VxModule::cursor()
{
    return m_cursor;
}

void VxModule::setToolFlag(bool flag)
{
    m_toolFlag = flag;
}

bool VxModule::toolFlag()
{
    return m_toolFlag;
}

void VxModule::forwardTouchStart(QPointF point, QVariantMap params)
{
    if (m_currentItem)
        m_currentItem->touchBegin(point, params);
}

void VxModule::forwardTouchMove(QPointF point, QVariantMap params)
{
    if (m_currentItem)
        m_currentItem->touchMove(point, params);
}

void VxModule::forwardTouchEnd(QPointF point, QVariantMap params)
{
    if (m_currentItem)
        m_currentItem->touchEnd(point, params);
}

void VxModule::createItem(const QString &, QVariantMap)
{
    // Creates nothing itself: a subclass sets m_currentItem. Without a canvas or a slide there is
    // nowhere to put an item, so the present one is dropped.
    if (!m_canvas || !m_canvas->slideScene())
        dropCurrentItem();
}

QPointF VxModule::mapByWholeMatrix(QPointF viewPoint) const
{
    if (!m_canvas)
        return viewPoint;
    return m_canvas->wholeMatrix().inverted().map(viewPoint);
}

QPointF VxModule::mapByView(QPointF viewPoint) const
{
    return mapByView(m_canvas.data(), viewPoint);
}

QPointF VxModule::mapByView(VxSimpleCanvas *canvas, QPointF viewPoint)
{
    if (!canvas)
        return viewPoint;
    // mapToScene takes whole pixels, so fractions are cut towards zero, 10.7 becoming 10.
    // mapByWholeMatrix keeps them.
    return canvas->mapToScene(QPoint(int(viewPoint.x()), int(viewPoint.y())));
}

void VxModule::dropCurrentItem()
{
    // Read the pointer once: deleting the item clears the guarded pointer.
    VxPrimitiveItem *item = m_currentItem.data();
    m_currentItem = nullptr;
    delete item;
}

VxModule *VxModule::withToolStateOf(const VxModule &original)
{
    // The canvas, the cursor, the tool flag and the item in progress are not carried over.
    // Returning this allows the call to be chained onto new.
    m_moduleId = original.m_moduleId;
    m_itemId = original.m_itemId;
    m_moduleData = original.m_moduleData;
    return this;
}

void VxModule::recordCurrentItem()
{
    VxPrimitiveItem *item = m_currentItem.data();
    // Cleared before the item is handed over, so that a later drop cannot delete an item that now
    // belongs to the slide. Callers make sure there is an item; without a scene it is deleted
    // here.
    m_currentItem = nullptr;
    VxSlideScene *scene = m_canvas ? m_canvas->slideScene() : nullptr;
    if (!scene) {
        delete item;
        return;
    }
    scene->addSlideItem(item, true);
}

void VxModule::beginCurrentItemInSlide(QPointF viewPoint, const QVariantMap &params)
{
    if (!m_currentItem)
        return;
    VxSlideScene *slide = m_canvas ? m_canvas->slideScene() : nullptr;
    if (!slide) {
        dropCurrentItem();
        return;
    }
    // The item joins the slide before its touch begins, so it is already there when touchBegin
    // lays it out.
    slide->addDrawingItem(m_currentItem);
    m_currentItem->touchBegin(mapByWholeMatrix(viewPoint), params);
}

void VxModule::moveCurrentItem(QPointF viewPoint, const QVariantMap &params)
{
    if (m_currentItem)
        m_currentItem->touchMove(mapByWholeMatrix(viewPoint), params);
}

void VxModule::endAndRecordCurrentItem(QPointF viewPoint, const QVariantMap &params)
{
    if (!m_currentItem)
        return;
    m_currentItem->touchEnd(mapByWholeMatrix(viewPoint), params);
    recordCurrentItem();
}

const IAnnotationToolSettings &VxModule::toolSettings()
{
    return *g_toolSettings;
}

void VxModule::setToolSettings(const IAnnotationToolSettings *settings)
{
    // Passing null goes back to the built-in defaults.
    g_toolSettings = settings ? settings : &kDefaultToolSettings;
}
