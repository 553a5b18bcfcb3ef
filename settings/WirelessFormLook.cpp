/*
 * Gives windows a common look: a frameless black tool window, a white separator line and an
 * icon-only close button. The line and the button are children of the window, which deletes them.
 */
#include "settings/WirelessFormLook.h"

#include "platform/AppPaths.h"

#include <QFrame>
#include <QIcon>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace WirelessFormLook {

void makeWindow(QWidget *window)
{
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    QPalette palette = window->palette();
    // All three groups are set so the window stays black when it loses focus or is disabled.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::Window, QColor(0, 0, 0));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->hide();
}

QFrame *addLine(QWidget *window, const QString &name, const QRect &geometry)
{
    auto *line = new QFrame(window);
    line->setObjectName(name);
    line->setGeometry(geometry);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Only the bottom edge gets a visible colour; the general border colour has zero alpha.
    line->setStyleSheet(QStringLiteral("border-color: rgba(255, 255, 255,0);\nborder-bottom-color "
                                       ": white;\nborder-width : 1.2px;\nborder-style:inset;"));
    return line;
}

// The caller connects the returned button; no click handler is attached here.
QPushButton *addCloseButton(QWidget *window, const QRect &geometry)
{
    auto *button = new QPushButton(window);
    button->setObjectName(QStringLiteral("CloseButton"));
    button->setGeometry(geometry);
    button->setFlat(true);
    button->setIcon(
        QIcon(kx::platform::AppPaths::besideProgram(QStringLiteral("BMP/TopBar/close_btn_N.png"))));
    button->setIconSize(QSize(50, 50));
    return button;
}

} // namespace WirelessFormLook
