#pragma once

#include <cstdint>

// The unsigned 32-bit type of the device model number that every form asks the controller for
// with SynDeviceModel(DWORD&). One definition for the whole program, so that the signal texts of
// all forms name the same type.
using DWORD = uint32_t;
