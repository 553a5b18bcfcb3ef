/*
 * Helpers for the shape-item tests: printing of Qt values, comparison of geometry within a
 * tolerance, one shared template document and a scoped override of the keyboard modifiers. The
 * PrintTo overloads are found by googletest through argument-dependent lookup, so they must stay
 * in the global namespace like the Qt types they take.
 */
#pragma once

#include "whiteboard/items/KeyboardModifierSource.h"
#include "whiteboard/shapes/ShapeTemplateDocument.h"

#include <QColor>
#include <QDomDocument>
#include <QRectF>
#include <cmath>
#include <ostream>

// Readable failures for the values the shape-item tests compare.
inline void PrintTo(const QRectF &r, std::ostream *os)
{
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
inline void PrintTo(const QPointF &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QColor &c, std::ostream *os)
{
    *os << (c.isValid() ? c.name(QColor::HexArgb).toStdString() : std::string("invalid"));
}

// The built-in template document, read once for every test.
inline const QDomDocument &shapeTemplates()
{
    static const QDomDocument document = shapeTemplateDocument();
    return document;
}

// Compares position and size, each strictly below the tolerance, so a tolerance of 0 rejects even
// equal rectangles.
inline bool nearRect(const QRectF &a, const QRectF &b, double tolerance = 1e-3)
{
    return std::abs(a.left() - b.left()) < tolerance && std::abs(a.top() - b.top()) < tolerance
        && std::abs(a.width() - b.width()) < tolerance
        && std::abs(a.height() - b.height()) < tolerance;
}

inline bool nearPoint(const QPointF &a, const QPointF &b, double tolerance = 1e-3)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

// Keys held for the time of one test; the real keyboard again afterwards.
class HeldKeys : public IKeyboardModifierSource
{
public:
    explicit HeldKeys(Qt::KeyboardModifiers held)
        : m_held(held)
    {
        // Registers this very object, which is why copying is deleted. The destructor installs
        // null and not the previous source, so two overlapping instances would not restore each
        // other.
        KeyboardModifierSource::install(this);
    }
    ~HeldKeys() override { KeyboardModifierSource::install(nullptr); }
    HeldKeys(const HeldKeys &) = delete;
    HeldKeys &operator=(const HeldKeys &) = delete;
    Qt::KeyboardModifiers queriedModifiers() const override { return m_held; }
    Qt::KeyboardModifiers eventModifiers() const override { return m_held; }

private:
    Qt::KeyboardModifiers m_held;
};
