#pragma once

// The reader side of a stream: pulls compressed packets from an opened input and sorts them
// into the engine's packet lists. run() is entered once, on the reader thread.
class VxIReceiver
{
public:
    virtual ~VxIReceiver() = default;
    // Asks the read loop to end; returns at once (never waits for a blocked read).
    virtual bool stop() = 0;
    // The read loop: 0 when stopped, a negative code when the input ended or failed.
    virtual int run() = 0;
    // True from a successful open until stop().
    virtual bool isRunning() = 0;
};
