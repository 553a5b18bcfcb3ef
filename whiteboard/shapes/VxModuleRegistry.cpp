/*
 * Keeps one table for the whole program from class name to maker function; create() looks a name
 * up and runs its maker, and setMaker() changes what later calls find.
 */
#include "whiteboard/shapes/VxModuleRegistry.h"

#include "whiteboard/shapes/VxModule.h"
#include "whiteboard/shapes/VxModuleBasicGraph.h"
#include "whiteboard/shapes/VxModuleDelete.h"
#include "whiteboard/shapes/VxModuleSelect.h"
#include "whiteboard/shapes/VxModuleSmooth.h"
#include "whiteboard/shapes/VxModuleTextBox.h"

#include <QMap>

namespace {

QMap<QString, VxModuleRegistry::Maker> &makers()
{
    // Filled on the first call, whichever function makes it, so the built-in makers are in place
    // before setMaker() can change one and are not put back later.
    static QMap<QString, VxModuleRegistry::Maker> table = [] {
        QMap<QString, VxModuleRegistry::Maker> builtIn;
        builtIn.insert(QStringLiteral("VxModuleSmooth"), [] { return new VxModuleSmooth; });
        builtIn.insert(QStringLiteral("VxModuleSelect"), [] { return new VxModuleSelect; });
        builtIn.insert(QStringLiteral("VxModuleDelete"), [] { return new VxModuleDelete; });
        builtIn.insert(QStringLiteral("VxModuleTextBox"), [] { return new VxModuleTextBox; });
        builtIn.insert(QStringLiteral("VxModuleBasicGraph"), [] { return new VxModuleBasicGraph; });
        return builtIn;
    }();
    return table;
}

} // namespace

VxModule *VxModuleRegistry::create(const QString &className)
{
    // An unknown name yields an empty function, which tests false below.
    const Maker make = makers().value(className);
    return make ? make() : nullptr;
}

void VxModuleRegistry::setMaker(const QString &className, Maker maker)
{
    if (maker)
        makers().insert(className, std::move(maker));
    else
        makers().remove(className);
}

VxModuleRegistry::Maker VxModuleRegistry::maker(const QString &className)
{
    return makers().value(className);
}
