#pragma once

#include "whiteboard/shapes/VxModule.h"

#include <QGraphicsRectItem>
#include <QPointF>
#include <memory>

class VxSlideScene;

// The keyboard text tool. A press shows a dotted frame that follows the pointer; the release makes
// a "ZtTextBoard" box in the annotation colour and font. A click (or a drag of 10 or less in either
// direction) places the box at the pointer with the size of its text; a drag fits it into the
// frame, never smaller than the text needs. The box is recorded on the slide as one undo step,
// becomes the only selected item and takes the keyboard focus in editing, so the user types at
// once. Without a current slide no frame is shown and nothing is made.
class VxModuleTextBox : public VxModule
{
    Q_OBJECT

public:
    VxModuleTextBox();
    ~VxModuleTextBox() override;

    void performTouchStart(QPointF point, QVariantMap params) override;
    void performTouchMove(QPointF point, QVariantMap params) override;
    void performTouchEnd(QPointF point, QVariantMap params) override;
    VxModule *clone() override;

    // The frame shown while dragging; in a scene only between press and release.
    const QGraphicsRectItem *frame() const { return m_frame.get(); }

private:
    VxSlideScene *currentSlide() const;
    void takeFrame();

    std::unique_ptr<QGraphicsRectItem> m_frame;
    QPointF m_start;
};
