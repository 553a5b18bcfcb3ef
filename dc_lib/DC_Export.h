/*
 * Marks symbols for export while the library is built, otherwise expands to nothing.
 */
#pragma once

#if defined(CAMRION_BUILDING)
#define DC_EXPORT __attribute__((visibility("default")))
#else
#define DC_EXPORT
#endif
