#pragma once

#include <QString>

class VxModule;

// One contact slot of the dispatcher: which tool gets the samples of the touch bound to it, and
// whether that tool has seen the touch's begin.
class VxTouchContact
{
public:
    VxTouchContact() = default;

    // Frees the slot; the bound tool drops whatever it was building.
    void reset();

    VxModule *module = nullptr; // not owned
    bool active = false;
    int touchId = -1; // -1: free
    QString moduleId;
    QString itemId;
};
