#pragma once

#include "whiteboard/shapes/VxModule.h"

#include <memory>

class VxModuleDeleteItemHelper;
class VxModuleDeletePixelHelper;

// The eraser, one tool per tool id: "ID_ITEM_DELETE_ITEM" deletes whole items the pointer's
// circle reaches, one undo step per move; "ID_ITEM_DELETE_PIXEL" cuts the traced band out of
// strokes and records the whole drag as one undo step at the release. Each mode is a helper the
// eraser owns.
class VxModuleDelete : public VxModule
{
    Q_OBJECT

public:
    VxModuleDelete();
    ~VxModuleDelete() override;

    void performTouchStart(QPointF point, QVariantMap params) override;
    void performTouchMove(QPointF point, QVariantMap params) override;
    void performTouchEnd(QPointF point, QVariantMap params) override;
    void cancelTouch(QVariantMap params) override;
    void setModuleData(const QVariantMap &data) override;

    VxModuleDeleteItemHelper *itemHelper() const { return m_itemHelper.get(); }
    VxModuleDeletePixelHelper *pixelHelper() const { return m_pixelHelper.get(); }

private:
    friend class VxModuleDeleteItemHelper;
    bool routesToPixels(const QVariantMap &params) const;

    std::unique_ptr<VxModuleDeleteItemHelper> m_itemHelper;
    std::unique_ptr<VxModuleDeletePixelHelper> m_pixelHelper;
};
