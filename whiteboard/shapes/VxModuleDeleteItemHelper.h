#pragma once

#include <QPointF>
#include <QVariantMap>

class VxModuleDelete;

// The item eraser: a red square follows the pointer, and every move deletes the items that a
// circle of 30 slide units around the pointer meets, as one undo step per move that reaches
// something. A press alone deletes nothing. The square is the eraser's current item.
class VxModuleDeleteItemHelper
{
public:
    explicit VxModuleDeleteItemHelper(VxModuleDelete *eraser);
    virtual ~VxModuleDeleteItemHelper();

    void touchStart(QPointF point, const QVariantMap &params);
    void touchMove(QPointF point, const QVariantMap &params);
    void touchEnd(QPointF point, const QVariantMap &params);
    void cancel();

private:
    VxModuleDelete *m_eraser;
};
