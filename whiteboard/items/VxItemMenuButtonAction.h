#pragma once

#include "whiteboard/items/VxItemTransformAction.h"

// A press on a selected item's menu button or link icon: it only carries what menu to show and
// where; the caller owns it.
class VxItemMenuButtonAction : public VxItemTransformAction
{
public:
    explicit VxItemMenuButtonAction(VxPrimitiveItem *item);

    void setProperty(const QString &name, const QVariant &value) override;
    QVariant property(const QString &name) override;
    QString className() override;
    void setHandler(int handler) override;

private:
    QString m_menuActionType;
    QPointF m_menuShowPoint;
};
