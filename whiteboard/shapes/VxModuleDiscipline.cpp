/*
 * Reads the shape templates once, at construction, and turns each press, drag and release into
 * calls to the inherited current-item helpers, which all work on one current item.
 */
#include "whiteboard/shapes/VxModuleDiscipline.h"

#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/shapes/ShapeTemplateDocument.h"

QString VxModuleDiscipline::templateResource()
{
    return shapeTemplateResourcePath();
}

VxModuleDiscipline::VxModuleDiscipline(const QString &templateFile)
{
    m_cursor = QCursor(Qt::CrossCursor);
    m_templateFileName = templateFile;
    m_templateRoot = shapeTemplateDocumentAt(m_templateFileName).documentElement();
    if (m_templateRoot.isNull())
        qCWarning(kxWhiteboard) << "the shape templates could not be read from"
                                << m_templateFileName;
}

void VxModuleDiscipline::performTouchStart(QPointF point, QVariantMap params)
{
    // A shape left from an earlier press goes first, so the drag and release that follow act on
    // the new one.
    dropCurrentItem();
    // The tool's own id: the one the touch carries is not used.
    createItem(m_itemId, params);
    beginCurrentItemInSlide(point, params);
}

void VxModuleDiscipline::performTouchMove(QPointF point, QVariantMap params)
{
    moveCurrentItem(point, params);
}

void VxModuleDiscipline::performTouchEnd(QPointF point, QVariantMap params)
{
    endAndRecordCurrentItem(point, params);
}
