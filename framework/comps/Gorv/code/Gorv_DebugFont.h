// The built-in debug font: one 8-byte entry per character code (width, byte
// offset of the glyph) and glyph data of one byte per pixel, width x 8 bytes per
// glyph, non-zero meaning set. Nothing loads a font in this system, so no
// character has a glyph.
#ifndef GORV_DEBUGFONT_H
#define GORV_DEBUGFONT_H

#include "Vok_Types.h"

struct Gorv_DebugFontEntry
{
    Vok_Int iWidth;
    Vok_UInt uiOffset;
};

extern Gorv_DebugFontEntry* gs_pkDebugFontData;
extern Vok_UByte* gs_pubDebugFontGfx;

// The glyph of character c: its bytes, width and height (8); false when no font
// is loaded, ppData is null or the character has width 0.
bool DebugFont_GetChar(Vok_UByte c, const Vok_UByte** ppData, Vok_Int& riWidth, Vok_Int& riHeight);
// The line height of the font.
Vok_Int DebugFont_GetHeight();
// Frees a loaded font.
void DebugFont_Shutdown();

#endif
