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
    // Whether executing or redoing this command only adds items to a slide, on top of everything
    // there, and changes nothing that was there: a drawing kept as a picture then only needs the
    // new items painted over it. Undoing never does.
    virtual bool onlyAddsItems() const;

    // The pump's take operations look for commands of kind 1; the commands of this system are 0.
    int kind = 0;
};
