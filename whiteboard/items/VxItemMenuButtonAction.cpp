/*
 * Keeps a menu type and a show point under fixed property names and hands them back under the same
 * names, while the touch phases stay the empty ones of the base class.
 */
#include "whiteboard/items/VxItemMenuButtonAction.h"

VxItemMenuButtonAction::VxItemMenuButtonAction(VxPrimitiveItem *item)
    : VxItemTransformAction(item)
{ }

void VxItemMenuButtonAction::setProperty(const QString &name, const QVariant &value)
{
    if (name == QLatin1String("MenuActionType"))
        m_menuActionType = value.toString();
    else if (name == QLatin1String("MenuShowPtn"))
        m_menuShowPoint = value.toPointF();
}

QVariant VxItemMenuButtonAction::property(const QString &name)
{
    if (name == QLatin1String("MenuActionType"))
        return m_menuActionType;
    if (name == QLatin1String("MenuShowPtn"))
        return m_menuShowPoint;
    // An unknown name gives an invalid QVariant.
    return QVariant();
}

QString VxItemMenuButtonAction::className()
{
    return QStringLiteral("VxItemMenuButtonAction");
}

void VxItemMenuButtonAction::setHandler(int) { }
