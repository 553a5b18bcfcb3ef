/*
 * Shares two things between press and release: m_start, the press in slide coordinates, and
 * m_frame, which this tool owns and lends to the current slide while the pointer is down. The
 * release takes the frame back, measures the stroke from m_start, then makes, sizes and hands over
 * the box.
 */
#include "whiteboard/shapes/VxModuleTextBox.h"

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/VxTextBoxItem.h"
#include "whiteboard/shapes/AnnotationColours.h"
#include "whiteboard/shapes/IAnnotationToolSettings.h"

#include <QGraphicsScene>
#include <QPen>

namespace {

// A stroke is a drag only when it moved more than this in x and in y.
constexpr qreal kDragThreshold = 10;

} // namespace

VxModuleTextBox::VxModuleTextBox()
    : m_frame(std::make_unique<QGraphicsRectItem>())
{
    m_moduleId = QStringLiteral("ID_MODULE_TEXTBOX");
    m_cursor = QCursor(Qt::IBeamCursor);
    m_frame->setPen(QPen(QBrush(Qt::gray), 1, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
}

VxModuleTextBox::~VxModuleTextBox()
{
    takeFrame();
}

VxSlideScene *VxModuleTextBox::currentSlide() const
{
    return m_canvas ? m_canvas->slideScene() : nullptr;
}

void VxModuleTextBox::takeFrame()
{
    // removeItem() gives ownership back to the caller, so m_frame is again the frame's only owner.
    if (QGraphicsScene *scene = m_frame->scene())
        scene->removeItem(m_frame.get());
}

void VxModuleTextBox::performTouchStart(QPointF point, QVariantMap)
{
    dropCurrentItem();
    m_start = mapByWholeMatrix(point);
    takeFrame();
    if (VxSlideScene *slide = currentSlide()) {
        slide->addItem(m_frame.get());
        m_frame->setRect(QRectF(m_start, QSizeF(1, 1)));
    }
}

void VxModuleTextBox::performTouchMove(QPointF point, QVariantMap)
{
    // Dragging up or left gives this rectangle a negative size; the release normalises its own.
    m_frame->setRect(QRectF(m_start, mapByWholeMatrix(point)));
}

void VxModuleTextBox::performTouchEnd(QPointF point, QVariantMap)
{
    VxSlideScene *slide = currentSlide();
    // Comes before the slide check, so the frame goes even when the canvas no longer has a slide.
    takeFrame();
    if (!slide)
        return;
    const QPointF end = mapByWholeMatrix(point);
    const bool drag = qAbs(end.x() - m_start.x()) > kDragThreshold
        && qAbs(end.y() - m_start.y()) > kDragThreshold;

    auto *box = new VxTextBoxItem(QStringLiteral("ZtTextBoard"));
    m_currentItem = box;
    const IAnnotationToolSettings &settings = VxModule::toolSettings();
    m_moduleData.clear();
    m_moduleData.insert(
        QStringLiteral("font_color"), annotationColourText(settings.annotationColourIndex()));
    m_moduleData.insert(QStringLiteral("font_family"), settings.currentFontFamily());
    m_moduleData.insert(QStringLiteral("font_size"), settings.currentFontSize());
    box->setDefaultFont(m_moduleData);

    // The top-left corner stays put while the size grows to the least one. A click from (50, 50)
    // to (47, 52) places the box at (47, 50), the smaller of each coordinate.
    QRectF rect = QRectF(m_start, end).normalized();
    const QSize least = box->minimumSize();
    if (rect.width() < least.width())
        rect.setWidth(least.width());
    if (rect.height() < least.height())
        rect.setHeight(least.height());
    if (drag)
        box->placeInRect(rect);
    else
        box->placeAt(rect.topLeft());
    qCDebug(kxWhiteboard) << "VxModuleTextBox::performTouchEnd" << (drag ? "drag" : "click");

    slide->addSlideItem(box, true);
    slide->clearItemSelection();
    slide->selectItems({ box });
    box->setFocus(Qt::OtherFocusReason);
    box->setParameters(QStringLiteral("Status"), 2);
    // The slide now holds the box, so the next press's dropCurrentItem() must not find it here.
    m_currentItem = nullptr;
}

VxModule *VxModuleTextBox::clone()
{
    auto *copy = new VxModuleTextBox;
    copy->m_itemId = m_itemId;
    copy->m_moduleData = m_moduleData;
    return copy;
}
