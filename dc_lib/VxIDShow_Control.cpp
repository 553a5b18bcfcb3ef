/*
 * Supplies the interface's one out-of-line definition, its defaulted virtual destructor.
 */
#include "VxIDShow_Control.h"

VxIDShow_Control::~VxIDShow_Control() = default;
