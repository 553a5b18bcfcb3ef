#pragma once

#include "whiteboard/shapes/IVxTemplateItem.h"

#include <QDomDocument>
#include <QHash>
#include <QMatrix>
#include <QPainterPath>
#include <QPointF>
#include <QStringList>
#include <ostream>

// Readable failures for the Qt values the template tests compare.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(" | ").toStdString() << ']';
}
inline void PrintTo(const QPointF &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

// The owner item a shape template talks to, as a plain record the test fills in. Colour keys
// are "<kind>:<build id>" unless a test empties them; colorFor reads the colours table.
class TemplateTestOwner : public IVxTemplateItem
{
public:
    QVariant itemParameter(const QString &key) override { return parameters.value(key); }
    void setItemParameter(const QString &key, const QVariant &value) override
    {
        parameters.insert(key, value);
    }
    QMatrix itemStoredMatrix() override { return stored; }
    QMatrix itemFlipMatrix() override { return flip; }
    QMatrix itemSceneMatrix() override { return scene; }
    QRectF itemBoundingBox() override { return box; }
    void setItemBoundingBox(const QRectF &newBox) override { box = newBox; }
    void moveItemBy(QPointF offset) override { moved += offset; }
    float lineWidthFor(const QString &partId) override { return widths.value(partId, width); }
    Qt::PenStyle penStyleFor(const QString &) override { return penStyle; }
    QString fillColorKey(const QString &buildId) override { return keyFor("fill", buildId); }
    QString lineColorKey(const QString &buildId) override { return keyFor("draw", buildId); }
    QString liquidColorKey(const QString &buildId, const QString &defineId) override
    {
        return keyFor("liquid", buildId + "/" + defineId);
    }
    QColor colorFor(const QString &kind, const QString &key) override
    {
        return colours.value(kind, QColor(Qt::black));
    }
    void customizeBuild(VxSVGBuild *, QPainterPath *outline) override
    {
        ++customizeCalls;
        if (outline)
            *outline = customOutline;
    }

    QString keyFor(const QString &kind, const QString &id) const
    {
        return emptyKeys.contains(kind) ? QString() : kind + ":" + id;
    }

    QHash<QString, QVariant> parameters;
    QMatrix stored;
    QMatrix flip;
    QMatrix scene;
    QRectF box;
    QPointF moved;
    float width = 2.0f;
    QHash<QString, float> widths;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QHash<QString, QColor> colours { { "draw", Qt::red }, { "fill", Qt::blue },
        { "liquid", Qt::green } };
    QStringList emptyKeys { "fill", "liquid" };
    QPainterPath customOutline;
    int customizeCalls = 0;
};

// The first element of an XML snippet, kept alive by the document it returns with.
struct TemplateSnippet
{
    explicit TemplateSnippet(const QString &xml)
    {
        document.setContent(xml);
        element = document.documentElement();
    }
    QDomDocument document;
    QDomElement element;
};
