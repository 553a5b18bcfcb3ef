#pragma once

#include "whiteboard/shapes/IVxTemplateItem.h"

#include <QDomDocument>
#include <QHash>
#include <QMatrix>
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

// The owner item a shape template talks to, as a plain record the test fills in.
class TemplateTestOwner : public IVxTemplateItem
{
public:
    QVariant itemParameter(const QString &key) override { return parameters.value(key); }
    QMatrix itemStoredMatrix() override { return stored; }
    QMatrix itemFlipMatrix() override { return flip; }
    float lineWidthFor(const QString &partId) override { return widths.value(partId, width); }
    Qt::PenStyle penStyleFor(const QString &) override { return penStyle; }

    QHash<QString, QVariant> parameters;
    QMatrix stored;
    QMatrix flip;
    float width = 2.0f;
    QHash<QString, float> widths;
    Qt::PenStyle penStyle = Qt::SolidLine;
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
