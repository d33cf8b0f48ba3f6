// Saves the simulated panel (800 x 480 RGB565) as an 8-bit RGB PNG. Uses only
// the C library's memory, so that the firmware's heap figures stay its own.
#ifndef ZV_FRONTEND_PANELPNG_H
#define ZV_FRONTEND_PANELPNG_H

#include <cstdint>

namespace zvfront
{

// False when the file cannot be written. The same pixels give the same bytes.
bool SavePanelPng(const char* pcPath, const uint16_t* pPixels, int iWidth, int iHeight);

}  // namespace zvfront

#endif
