#pragma once

#include <QObject>
#include <QVector>

class VxPrimitiveItem;

// Drives one drag of the select tool on the selection. For now it keeps what the drag's
// parameter objects read: the selected items at the press, in selection order (not owned).
class VxTransformCenter : public QObject
{
    Q_OBJECT

public:
    explicit VxTransformCenter(QObject *parent = nullptr);

    const QVector<VxPrimitiveItem *> &selectedItems() const { return m_selection; }
    // Taken from the slide's selection at every press.
    void setSelectedItems(const QVector<VxPrimitiveItem *> &items) { m_selection = items; }

private:
    QVector<VxPrimitiveItem *> m_selection;
};
