#pragma once

#include "app/IWarningBox.h"

// The live renderer's message when the camera or the link is gone: a modal box without icon and
// without parent, title "Warning", the text and one OK button, fixed in size.
class ConnectionLostBox : public IWarningBox
{
public:
    void warning(const QString &text) override;
};
