#pragma once

#include <QObject>
#include <QVector>

class QPainter;
class VxPrimitiveItem;
class VxSlideScene;

// The selection of one slide, kept in step with each item's "State" (1 selected, 0 not). Owned
// and deleted by its scene.
class VxSelectCenter : public QObject
{
    Q_OBJECT

public:
    explicit VxSelectCenter(VxSlideScene *scene);
    // Leaves every item that is still selected with "State" 0.
    ~VxSelectCenter() override;

    const QVector<VxPrimitiveItem *> &selectedItems() const { return m_selected; }
    bool addItems(QVector<VxPrimitiveItem *> items);
    bool removeItems(QVector<VxPrimitiveItem *> items);
    // Drops an item that is being destroyed, without touching it.
    void forgetItem(VxPrimitiveItem *item);
    // Deselects everything; items that ask for it ("NeedDelete", an empty text box) are deleted
    // through an undoable command.
    bool clearSelection();
    bool setSelection(QVector<VxPrimitiveItem *> items);
    void refreshSelectionFrames();
    void paintSelectionFrames(QPainter *painter);

private:
    void deleteEmptyItems(const QVector<VxPrimitiveItem *> &items);

    QVector<VxPrimitiveItem *> m_selected;
    VxSlideScene *m_scene = nullptr;
};
