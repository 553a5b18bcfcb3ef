#pragma once

// One pointer sample as the canvas hands it to the dispatcher. The canvas makes one per mouse
// press, move and release and always sets id and state itself.
struct VxTouchInput
{
    int kind = 1;
    float x = 0;
    float y = 0;
    float width = 0; // contact size; 0 for the mouse
    float height = 0;
    float pressure = -0.5f; // -0.5: the source reads no pressure
    int id = 0; // contact identifier; 0 for the mouse
    int state = 0; // Qt touch-point state: 1 pressed, 2 moved, 8 released
    int time = 0; // milliseconds since local midnight
    void *extraData = nullptr; // the event the sample came from
};
