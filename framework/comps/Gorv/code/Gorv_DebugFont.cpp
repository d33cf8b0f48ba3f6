// The built-in debug font. Nothing loads one, so both pointers stay null
// unless a loader fills them.
#include "Gorv_DebugFont.h"

#include "Vok_Memory.h"

Gorv_DebugFontEntry* gs_pkDebugFontData = nullptr;
Vok_UByte* gs_pubDebugFontGfx = nullptr;

// The entry table is indexed by the raw byte c, so a loaded table needs an entry for each of the
// 256 codes.
bool DebugFont_GetChar(Vok_UByte c, const Vok_UByte** ppData, Vok_Int& riWidth, Vok_Int& riHeight)
{
    if (gs_pkDebugFontData == nullptr || gs_pubDebugFontGfx == nullptr || ppData == nullptr)
        return false;
    riWidth = gs_pkDebugFontData[c].iWidth;
    // The height is fixed at 8, the same value DebugFont_GetHeight returns.
    riHeight = 8;
    // A width of 0 marks a code with no glyph; riWidth and riHeight are still set.
    if (riWidth == 0)
    {
        *ppData = nullptr;
        return false;
    }
    *ppData = gs_pubDebugFontGfx + gs_pkDebugFontData[c].uiOffset;
    return true;
}

Vok_Int DebugFont_GetHeight()
{
    return 8;
}

void DebugFont_Shutdown()
{
    if (gs_pkDebugFontData != nullptr)
        Vok_Free(gs_pkDebugFontData);
    if (gs_pubDebugFontGfx != nullptr)
        Vok_Free(gs_pubDebugFontGfx);
    // Both pointers are reset, so a later GetChar sees no font and a second Shutdown frees
    // nothing.
    gs_pkDebugFontData = nullptr;
    gs_pubDebugFontGfx = nullptr;
}
