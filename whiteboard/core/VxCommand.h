#pragma once

// One undoable change to whiteboard items. The undo pump executes it once at the push and moves it
// between its undo and redo stacks afterwards. Commands hold plain pointers to the scene and the
// items; they never own a scene.
class VxCommand
{
public:
    VxCommand();
    VxCommand(const VxCommand &) = delete;
    VxCommand &operator=(const VxCommand &) = delete;
    virtual ~VxCommand();

    virtual void execute();
    virtual void undo();
    virtual void redo();
    // Called right before the command is destroyed because a new push dropped the redo stack.
    virtual void discard();
    virtual bool query();

    // The pump's take operations look for commands of kind 1; the commands of this system are 0.
    int kind = 0;
};
