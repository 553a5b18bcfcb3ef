#pragma once

#include <QString>
#include <functional>

class VxModule;

// The tool classes the canvas's factory can make, by class name ("VxModuleSmooth", ...). The
// tools built so far are registered from the start; a class with no maker makes nothing, so the
// canvas refuses its tool ids. A host or a test may put its own maker under a name.
class VxModuleRegistry
{
public:
    using Maker = std::function<VxModule *()>;

    // A new tool of the class, owned by the caller; null for a class without a maker.
    static VxModule *create(const QString &className);
    // Replaces the class's maker; an empty maker removes it.
    static void setMaker(const QString &className, Maker maker);
    static Maker maker(const QString &className);
};
