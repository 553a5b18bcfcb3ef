#pragma once

#include "widgets/TBButton.h"

#include <QString>
#include <QTest>

// A bar button's look is three things kept in step: the enabled flag, the state (0 normal,
// 1 active, 2 disabled) and the picture ("_N" or "_D").
struct ButtonLook
{
    bool enabled = false;
    int state = 0;
    QString picture;

    static ButtonLook of(const TBButton *button)
    {
        return ButtonLook { button->isEnabled(), button->state(), button->pictureName() };
    }
    bool operator==(const ButtonLook &other) const
    {
        return enabled == other.enabled && state == other.state && picture == other.picture;
    }
};

inline char *toString(const ButtonLook &look)
{
    return QTest::toString(QStringLiteral("enabled %1, state %2, %3")
                               .arg(look.enabled)
                               .arg(look.state)
                               .arg(look.picture));
}

// Expected after a rule: 'U' usable (enabled, 0, "_N"), 'D' disabled (not enabled, 2, "_D"),
// 'K' kept as it was before.
inline ButtonLook expectedLook(char rule, const ButtonLook &before, const QString &usablePicture,
    const QString &disabledPicture)
{
    if (rule == 'U')
        return ButtonLook { true, 0, usablePicture };
    if (rule == 'D')
        return ButtonLook { false, 2, disabledPicture };
    return before;
}
