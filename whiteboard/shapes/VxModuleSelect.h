#pragma once

#include "whiteboard/shapes/VxModule.h"

#include <QPainterPath>
#include <QVector>
#include <memory>

class VxSlideScene;
class VxTransformCenter;

// The select tool. A press that an item answers with a drag (menu button, handle, body, clone)
// belongs to the transform centre until the release; any other press spans a selection
// rectangle, and at the release the items it meets become the selection, or with Ctrl alone are
// toggled in it. Selecting pushes no command.
class VxModuleSelect : public VxModule
{
    Q_OBJECT

public:
    VxModuleSelect();
    ~VxModuleSelect() override;

    void performTouchStart(QPointF point, QVariantMap params) override;
    void performTouchMove(QPointF point, QVariantMap params) override;
    void performTouchEnd(QPointF point, QVariantMap params) override;
    void cancelTouch(QVariantMap params) override;
    VxModule *clone() override;

    VxTransformCenter *transformCenter() const { return m_transformCenter.get(); }
    bool isTransforming() const { return m_transforming; }

    // Makes the items of slide that path meets the selection, by the keyboard's modifiers.
    static void selectByPath(VxSlideScene *slide, const QPainterPath &path);
    // The selection a Ctrl lasso makes of the current selection and the lasso's candidates.
    static QVector<VxPrimitiveItem *> mergedSelection(
        const QVector<VxPrimitiveItem *> &current, const QVector<VxPrimitiveItem *> &candidates);

private:
    std::unique_ptr<VxTransformCenter> m_transformCenter;
    bool m_transforming = false;
    QPointF m_startPoint;
};
