#pragma once

#include "whiteboard/shapes/VxSVGDefineElement.h"

#include <QMap>
#include <QPointF>
#include <QVariantMap>
#include <QVector>

// A point of the template computed from other elements ("null", "oneOf", "middle",
// "getCenter", "onCircle", the intersections, the distance forms, "rotate", "angleMidPoint").
// A point that follows a path point ("oneOf" "A:n") or a circle centre ("getCenter") writes
// itself back there when it is moved. Named by an `editor`, it is a drag handle: its actions
// move other elements by the drag, its flags must hold afterwards, and it may set the level of
// a build's liquid.
class VxSVGDefinePoint : public VxSVGDefineElement
{
    Q_OBJECT
public:
    VxSVGDefinePoint(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    void evaluate() override;
    void assignFrom(VxSVGElement *other) override;
    void translate(QPointF offset) override;
    void setPara(const QString &key, const QVariant &value) override;
    // True when every flag define the editor names holds.
    bool isSatisfied() override;
    // Runs the editor's actions for the move from the point to target (kept on the "dir"
    // line or circle) and returns the point it had before.
    QPointF dragTo(QPointF target) override;
    void loadEditor(const QDomElement &editor) override;
    void applyJson(const QJsonObject &json) override;
    void draw(QPainter *painter, int flag, IVxTemplateItem *item) override;

    QPointF point() const { return m_point; }
    // The editor's actions, each {"action": word, "paras": list of names}.
    const QVector<QVariantMap> &actions() const { return m_actions; }
    // "action_para,para action_para ..." read as actions; pieces without "_" are left out.
    static QVector<QVariantMap> readActions(const QString &result);

private:
    void compute();
    void computeAngleMidPoint(const QStringList &paras);
    void writeBack();
    QString liquidBuildId() const;
    void setLiquidLevel(const QMatrix &matrix);

    QPointF m_point;
    QString m_special;
    QString m_liquidBottom;
    QString m_direction;
    QString m_flags;
    QVector<QVariantMap> m_actions;
    QMap<QString, QStringList> m_liquidRight;
};
