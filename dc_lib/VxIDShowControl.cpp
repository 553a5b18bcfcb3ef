/*
 * Defines the interface's virtual destructor out of line.
 */
#include "VxIDShowControl.h"

VxIDShowControl::~VxIDShowControl() = default;
