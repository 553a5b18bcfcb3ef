#pragma once

#include <memory>

class VxControlChannel;
class VxIUSBControl;

// The library's process-wide control state: the current control object (the one of the most
// recently opened stream, which DC_Recv's control members act on) and the control channel
// obtained last (which DC_MSDC_Control's power-off and the older control classes use).
// Readers get their own reference, so an object stays valid for a call even when another
// thread replaces it meanwhile.
class VxControlRegistry
{
public:
    static std::shared_ptr<VxIUSBControl> currentControl();
    static void setCurrentControl(std::shared_ptr<VxIUSBControl> control);

    static std::shared_ptr<VxControlChannel> currentChannel();
    static void setCurrentChannel(std::shared_ptr<VxControlChannel> channel);
};
