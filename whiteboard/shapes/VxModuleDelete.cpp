/*
 * Routes each eraser touch to one of two helpers, one that deletes whole items and one that cuts
 * strokes. Press, move and release are routed by the item id in the touch's parameters, while
 * cancelling and the cursor go by the tool's own item id. The helpers hold a plain pointer back to
 * this tool, so they are destroyed before the rest of it.
 */
#include "whiteboard/shapes/VxModuleDelete.h"

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/shapes/VxCursorWidget.h"
#include "whiteboard/shapes/VxModuleDeleteItemHelper.h"
#include "whiteboard/shapes/VxModuleDeletePixelHelper.h"

VxModuleDelete::VxModuleDelete()
    : m_itemHelper(std::make_unique<VxModuleDeleteItemHelper>(this))
    , m_pixelHelper(std::make_unique<VxModuleDeletePixelHelper>(this))
{
    m_moduleId = QStringLiteral("ID_MODULE_DELETE");
    m_itemId = QStringLiteral("ID_ITEM_DELETE_PIXEL");
}

VxModuleDelete::~VxModuleDelete()
{
    // The pixel helper's last commit still reads the canvas and the slide.
    m_pixelHelper.reset();
    m_itemHelper.reset();
}

bool VxModuleDelete::routesToPixels(const QVariantMap &params) const
{
    // A touch without an "ItemID" gives an empty string here and so goes to the item helper.
    return params.value(QStringLiteral("ItemID")).toString()
        == QLatin1String("ID_ITEM_DELETE_PIXEL");
}

void VxModuleDelete::performTouchStart(QPointF point, QVariantMap params)
{
    if (routesToPixels(params))
        m_pixelHelper->touchStart(point, params);
    else
        m_itemHelper->touchStart(point, params);
}

void VxModuleDelete::performTouchMove(QPointF point, QVariantMap params)
{
    if (routesToPixels(params))
        m_pixelHelper->touchMove(point, params);
    else
        m_itemHelper->touchMove(point, params);
}

void VxModuleDelete::performTouchEnd(QPointF point, QVariantMap params)
{
    if (routesToPixels(params))
        m_pixelHelper->touchEnd(point, params);
    else
        m_itemHelper->touchEnd(point, params);
}

void VxModuleDelete::cancelTouch(QVariantMap)
{
    // Cancelling a pixel drag keeps what was cut so far and records it; cancelling an item drag
    // only removes the square.
    if (m_itemId == QLatin1String("ID_ITEM_DELETE_PIXEL"))
        m_pixelHelper->commit(true);
    else
        m_itemHelper->cancel();
}

void VxModuleDelete::setModuleData(const QVariantMap &data)
{
    VxModule::setModuleData(data);
    if (m_itemId == QLatin1String("ID_ITEM_DELETE_PIXEL")) {
        const int size = data.value(QStringLiteral("width"), 30).toInt();
        // A zero, negative or non-numeric width keeps the previous cursor. Otherwise the hot spot
        // is the middle of the outline, (15, 15) for the default width of 30.
        if (size > 0) {
            const QPixmap outline = VxCursorWidget::eraserPixmap(QSize(size, size));
            m_cursor = QCursor(outline, size / 2, size / 2);
        }
        if (m_canvas)
            m_canvas->setViewportCursor(m_cursor);
    } else if (m_itemId == QLatin1String("ID_ITEM_DELETE_ITEM")) {
        if (m_canvas)
            m_canvas->setViewportCursor(m_cursor);
    }
}
