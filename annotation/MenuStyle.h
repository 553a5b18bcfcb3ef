#pragma once

#include <QString>

// The look of every menu of the drawing layer: white texts on black, a blue selected entry.
inline QString blackMenuStyle()
{
    return QStringLiteral("QMenu {background-color: black; color: white;} QMenu::item:selected "
                          "{background: rgb(53, 120, 191, 150);color:black;}");
}
