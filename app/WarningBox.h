#pragma once

#include "app/IWarningBox.h"

// A modal message box without parent: warning icon, title "Warning", the text, one Yes button,
// staying on top of the other windows.
class WarningBox : public IWarningBox
{
public:
    void warning(const QString &text) override;
};
