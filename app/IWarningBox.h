#pragma once

#include <QString>

// The controller's warning to the user, behind a seam so that a test reads the text instead of
// running a modal box.
class IWarningBox
{
public:
    virtual ~IWarningBox() = default;

    // Shows text and returns when the user has answered.
    virtual void warning(const QString &text) = 0;
};
