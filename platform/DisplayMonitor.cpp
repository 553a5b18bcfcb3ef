#include "DisplayMonitor.h"

#include "Log.h"

#include <QGuiApplication>
#include <QObject>
#include <QScreen>

namespace kx::platform {

DisplayMonitor::DisplayMonitor()
    : context_(std::make_unique<QObject>())
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application) {
        qCWarning(kxPlatform, "no GUI application; display changes are not watched");
        return;
    }
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    QObject::connect(
        application, &QGuiApplication::screenAdded, context_.get(), [this](QScreen *screen) {
            watchScreen(screen);
            changed();
        });
    QObject::connect(application, &QGuiApplication::screenRemoved, context_.get(),
        [this](QScreen *) { changed(); });
}

DisplayMonitor::~DisplayMonitor() = default;

void DisplayMonitor::setChangeHandler(ChangeHandler handler)
{
    handler_ = std::move(handler);
}

void DisplayMonitor::watchScreen(QScreen *screen)
{
    if (!screen)
        return;
    // A screen added twice (announced again by the platform) must not report twice.
    QObject::disconnect(screen, nullptr, context_.get(), nullptr);
    QObject::connect(
        screen, &QScreen::geometryChanged, context_.get(), [this](const QRect &) { changed(); });
}

void DisplayMonitor::changed()
{
    if (handler_)
        handler_();
}

} // namespace kx::platform
