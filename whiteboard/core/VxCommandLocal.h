#pragma once

#include <QVector>

class VxCommand;
class VxCommandPump;

// The two stacks of an undo pump. Owns every command in both lists; no capacity limit.
class VxCommandLocal
{
public:
    explicit VxCommandLocal(VxCommandPump *pump);
    VxCommandLocal(const VxCommandLocal &) = delete;
    VxCommandLocal &operator=(const VxCommandLocal &) = delete;
    // Destroys the redo commands, then the undo commands, without discard() and without a signal.
    virtual ~VxCommandLocal();

    void push(VxCommand *command);
    // The number of commands left to undo (to redo), or 0 when nothing was done.
    int undo();
    int redo();
    void clear();
    // Removes the last command of kind 1 from the list and hands it to the caller.
    VxCommand *takeFromUndo(int);
    VxCommand *takeFromRedo(int);

    int undoCount() const { return undoList.size(); }
    int redoCount() const { return redoList.size(); }

private:
    void clearUndo(bool callDiscard);
    void clearRedo(bool callDiscard);
    VxCommand *takeKindOne(QVector<VxCommand *> &list);
    void announce();
    void applied(bool onlyAddedItems);

    QVector<VxCommand *> undoList;
    QVector<VxCommand *> redoList;
    VxCommandPump *pump = nullptr;
};
