/*
 * Makes and styles one stroke at the press, then leaves the drag and release to the inherited
 * helpers. createItem() first settles whether there is a stroke, then gives it a style record,
 * either the caller's own or one that styleRecord() builds from the shared annotation settings.
 */
#include "whiteboard/shapes/VxModuleSmooth.h"

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"
#include "whiteboard/shapes/AnnotationColours.h"
#include "whiteboard/shapes/IAnnotationToolSettings.h"

#include <QJsonDocument>

VxModuleSmooth::VxModuleSmooth()
{
    m_moduleId = QStringLiteral("ID_MODULE_STROKESMOOTH");
}

void VxModuleSmooth::setProperty(const QString &name, const QVariant &value)
{
    if (name == QLatin1String("ModuleData"))
        return; // the pen keeps no module data
    VxModule::setProperty(name, value);
}

QVariant VxModuleSmooth::property(const QString &name)
{
    if (name == QLatin1String("PenModule"))
        return true;
    return VxModule::property(name);
}

void VxModuleSmooth::performTouchStart(QPointF point, QVariantMap params)
{
    qCDebug(kxWhiteboard) << "VxModuleSmooth::performTouchStart";
    // Must come before createItem(), which makes a stroke only when there is no current item and
    // would otherwise restyle the old one.
    dropCurrentItem();
    createItem(params.value(QStringLiteral("ItemID")).toString(), params);
    beginCurrentItemInSlide(point, params);
}

void VxModuleSmooth::performTouchMove(QPointF point, QVariantMap params)
{
    moveCurrentItem(point, params);
}

void VxModuleSmooth::performTouchEnd(QPointF point, QVariantMap params)
{
    endAndRecordCurrentItem(point, params);
}

// Accepting an id does not promise a stroke: createItem() still decides by the id whether to make
// one.
bool VxModuleSmooth::acceptsItemId(const QString &)
{
    return true;
}

VxModule *VxModuleSmooth::clone()
{
    return (new VxModuleSmooth)->withToolStateOf(*this);
}

QJsonObject VxModuleSmooth::styleRecord(const QString &itemId, const QVariantMap &params)
{
    const IAnnotationToolSettings &settings = VxModule::toolSettings();
    QJsonObject record;
    record.insert(QStringLiteral("id"), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
    record.insert(QStringLiteral("from"), QString());
    record.insert(QStringLiteral("Width"), settings.annotationPenWidth());
    record.insert(QStringLiteral("DashStyle"), QStringLiteral("SolidLine"));
    record.insert(QStringLiteral("Color"), annotationColourText(settings.annotationColourIndex()));
    if (itemId == QLatin1String("ID_ITEM_STROKE_FLUORESCENT")
        && !record.contains(QStringLiteral("Opacity")))
        record.insert(QStringLiteral("Opacity"), 0.5);
    // A touch that reports its size but no pressure gets a fixed pen width when its own width is 5
    // or less: width 4 and height 9 give 3, width 6 keeps the settings' value, and so does a touch
    // that carries a pressure.
    if (params.contains(QStringLiteral("width")) && params.contains(QStringLiteral("height"))
        && !params.contains(QStringLiteral("pressure"))
        && params.value(QStringLiteral("width")).toFloat() <= 5)
        record.insert(QStringLiteral("Width"), 3);
    return record;
}

void VxModuleSmooth::createItem(const QString &itemId, QVariantMap params)
{
    if (!m_canvas || !m_canvas->slideScene()) {
        dropCurrentItem();
        return;
    }
    if (!m_currentItem
        && (itemId.contains(QLatin1String("ID_ITEM_STROKE_SMOOTH"))
            || itemId == QLatin1String("ZtSmoothStroke")))
        m_currentItem = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
    if (!m_currentItem)
        return;
    QJsonObject record;
    // A customProperty replaces the whole record, so neither the settings nor the touch size play
    // a part. It may be a JSON object or a variant map; a value that cannot become a map gives an
    // empty record.
    if (params.contains(QStringLiteral("customProperty"))) {
        const QVariant custom = params.value(QStringLiteral("customProperty"));
        record = custom.userType() == QMetaType::QJsonObject
            ? custom.toJsonObject()
            : QJsonObject::fromVariantMap(custom.toMap());
    } else {
        record = styleRecord(itemId, params);
        qCDebug(kxWhiteboard) << "VxModuleSmooth::createItem"
                              << QJsonDocument(record).toJson(QJsonDocument::Compact);
    }
    m_currentItem->fromJSONObj(record);
}
