/*
 * Makes a panel opaque by changing its palette and switching on background filling.
 */
#include "widgets/PanelLook.h"

#include <QPalette>
#include <QWidget>

namespace PanelLook {

void paintOwnBackground(QWidget *panel)
{
    // Starting from the panel's own palette keeps its other colour roles.
    QPalette colours = panel->palette();
    for (const QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        colours.setColor(group, QPalette::Window, Qt::black);
        colours.setColor(
            group, QPalette::WindowText, group == QPalette::Disabled ? Qt::gray : Qt::white);
    }
    panel->setPalette(colours);
    // Without this a child widget leaves its background unpainted, whatever its Window colour.
    panel->setAutoFillBackground(true);
}

} // namespace PanelLook
