#pragma once

#include <QString>

// One state character per bar button: '0' disabled, '1' enabled, '2' active. The members are
// kept in this order; text() gives them as a 13-character string in the same order.
struct NavState
{
    char Preview = '0';
    char Capture = '0';
    char Record = '0';
    char Freeze = '0';
    char Power = '0';
    char AutoTune = '0';
    char Setting = '0';
    char Annotation = '0';
    char Options = '0';
    char Lamp = '0';
    char TimeLapse = '0';
    char Mask = '0';
    char SpotLight = '0';

    QString text() const
    {
        const char states[] = { Preview, Capture, Record, Freeze, Power, AutoTune, Setting,
            Annotation, Options, Lamp, TimeLapse, Mask, SpotLight };
        return QString::fromLatin1(states, int(sizeof states));
    }
};
