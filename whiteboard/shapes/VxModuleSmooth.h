#pragma once

#include "whiteboard/shapes/VxModule.h"

#include <QJsonObject>

// The free-hand pen: one smoothed stroke per press, drag and release, styled from the annotation
// settings, drawn in slide coordinates and recorded on the slide as one undo step at the release.
class VxModuleSmooth : public VxModule
{
    Q_OBJECT

public:
    VxModuleSmooth();

    void setProperty(const QString &name, const QVariant &value) override;
    QVariant property(const QString &name) override;
    void performTouchStart(QPointF point, QVariantMap params) override;
    void performTouchMove(QPointF point, QVariantMap params) override;
    void performTouchEnd(QPointF point, QVariantMap params) override;
    bool acceptsItemId(const QString &id) override;
    VxModule *clone() override;
    void createItem(const QString &itemId, QVariantMap params) override;

    // The style record a new stroke gets for the tool id and the touch data.
    static QJsonObject styleRecord(const QString &itemId, const QVariantMap &params);
};
