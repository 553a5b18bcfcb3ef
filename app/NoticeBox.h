#pragma once

#include "app/IWarningBox.h"

// A message box that informs without holding anything up: warning icon, title "Warning", the
// text and one OK button, shown on top of the other windows; warning() returns at once and the
// box deletes itself when the user closes it. For news after the fact (a recording that lost
// pictures), which must not stop a closing program or the next action.
class NoticeBox : public IWarningBox
{
public:
    void warning(const QString &text) override;
};
