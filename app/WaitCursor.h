#pragma once

// Shows the wait cursor for as long as it lives (nothing without a GUI application).
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    // Shows the wait cursor until restoreOverrideCursor() takes it back (a no-op without a GUI).
    static void setBusyOverrideCursor();
    // Takes back one override cursor, whoever set it (a no-op when none is set).
    static void restoreOverrideCursor();

private:
    bool m_shown = false;
};
