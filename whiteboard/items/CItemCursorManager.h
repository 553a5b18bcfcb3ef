#pragma once

#include <QCursor>
#include <QVector>

// The mouse cursors of the selection frame's handles, indexed by handle number (0 the body, 1-8
// the resize handles, 9 the rotate handle when its picture exists).
class CItemCursorManager
{
public:
    CItemCursorManager();
    virtual ~CItemCursorManager();
    virtual void init();

    const QVector<QCursor> &cursors() const { return m_cursors; }

private:
    QVector<QCursor> m_cursors;
};
