#pragma once

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxTextBoxItem.h"
#include "whiteboard/shapes/AnnotationColours.h"
#include "whiteboard/shapes/IAnnotationToolSettings.h"
#include "whiteboard/shapes/VxModule.h"
#include "whiteboard/shapes/VxModuleRegistry.h"

#include <QGraphicsRectItem>
#include <QPen>
#include <memory>

// The text-box tool as the tests need it until the real one comes: a press shows a dotted frame,
// the release makes a "ZtTextBoard" box in the annotation font and colour, placed at the frame's
// normalised top-left (a click, or a drag of 10 or less in either direction) or into the frame
// (a drag), records it as one undo step, selects it alone, gives it the focus and starts typing.
class TextBoxStandInTool : public VxModule
{
public:
    TextBoxStandInTool()
    {
        m_moduleId = QStringLiteral("ID_MODULE_TEXTBOX");
        m_cursor = QCursor(Qt::IBeamCursor);
        m_frame->setPen(QPen(QBrush(Qt::gray), 1, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
    }
    ~TextBoxStandInTool() override { takeFrame(); }

    void performTouchStart(QPointF point, QVariantMap) override
    {
        dropCurrentItem();
        m_start = mapByWholeMatrix(point);
        if (VxSlideScene *slide = currentSlide()) {
            slide->addItem(m_frame.get());
            m_frame->setRect(QRectF(m_start, QSizeF(1, 1)));
        }
    }
    void performTouchMove(QPointF point, QVariantMap) override
    {
        m_frame->setRect(QRectF(m_start, mapByWholeMatrix(point)));
    }
    void performTouchEnd(QPointF point, QVariantMap) override
    {
        VxSlideScene *slide = currentSlide();
        takeFrame();
        if (!slide)
            return;
        const QPointF end = mapByWholeMatrix(point);
        const bool drag = qAbs(end.x() - m_start.x()) > 10 && qAbs(end.y() - m_start.y()) > 10;
        auto *box = new VxTextBoxItem(QStringLiteral("ZtTextBoard"));
        m_currentItem = box;
        const IAnnotationToolSettings &settings = VxModule::toolSettings();
        box->setDefaultFont({ { QStringLiteral("font_color"),
                                  annotationColourText(settings.annotationColourIndex()) },
            { QStringLiteral("font_family"), settings.currentFontFamily() },
            { QStringLiteral("font_size"), settings.currentFontSize() } });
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
        slide->addSlideItem(box, true);
        slide->clearItemSelection();
        slide->selectItems({ box });
        box->setFocus(Qt::OtherFocusReason);
        box->setParameters(QStringLiteral("Status"), 2);
        m_currentItem = nullptr;
    }

private:
    VxSlideScene *currentSlide() { return m_canvas ? m_canvas->slideScene() : nullptr; }
    void takeFrame()
    {
        if (QGraphicsScene *scene = m_frame->scene())
            scene->removeItem(m_frame.get());
    }

    std::unique_ptr<QGraphicsRectItem> m_frame = std::make_unique<QGraphicsRectItem>();
    QPointF m_start;
};

// Annotation settings with a font, for the tools that read them.
class TextToolSettings : public IAnnotationToolSettings
{
public:
    int annotationColourIndex() const override { return colourIndex; }
    int annotationPenWidth() const override { return 3; }
    QString currentFontFamily() const override { return family; }
    int currentFontSize() const override { return size; }

    int colourIndex = 99;
    QString family = QStringLiteral("Liberation Sans");
    int size = 24;
};

// Puts the stand-in behind the canvas's text-box tool and the settings in place for the test's
// length.
class TextBoxToolInstalled
{
public:
    TextBoxToolInstalled()
        : m_saved(VxModuleRegistry::maker(QStringLiteral("VxModuleTextBox")))
    {
        VxModuleRegistry::setMaker(
            QStringLiteral("VxModuleTextBox"), []() { return new TextBoxStandInTool; });
        VxModule::setToolSettings(&settings);
    }
    ~TextBoxToolInstalled()
    {
        VxModule::setToolSettings(nullptr);
        VxModuleRegistry::setMaker(QStringLiteral("VxModuleTextBox"), m_saved);
    }

    TextToolSettings settings;

private:
    VxModuleRegistry::Maker m_saved;
};
