// Debug-font glyph drawing, one template over the pixel access class of the
// destination.
#ifndef GORV_PRINT_H
#define GORV_PRINT_H

#include <cstdint>

#include "Gorv_Bitmap.h"
#include "Gorv_DebugFont.h"
#include "Vok_Types.h"

template <class A>
class Gorv_DebugFont_Print
{
    typedef typename A::Pixel P;
    typedef typename A::Offset O;

public:
    // Draws character ubChar at (uiX, uiY) in kColor when the whole glyph lies
    // inside the clip rectangle; returns its width (0 without a glyph).
    static Vok_Int Blit_Char(Gorv_Bitmap* pkDest, Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor)
    {
        const Vok_UByte* pubGlyph = nullptr;
        Vok_Int iWidth = 0;
        Vok_Int iHeight = 0;
        if (!DebugFont_GetChar(ubChar, &pubGlyph, iWidth, iHeight))
            return 0;
        // The right and bottom edges are summed without wrapping, so that a
        // glyph far right or below never passes as one inside the clip.
        if (uiX < pkDest->GetClipMinX() || uiY < pkDest->GetClipMinY() ||
            (uint64_t)uiX + (Vok_UInt)iWidth > pkDest->GetClipMaxX() ||
            (uint64_t)uiY + (Vok_UInt)iHeight > pkDest->GetClipMaxY())
            return iWidth;
        const P pxColor = A::ColorToPixel(kColor);
        O kRow;
        A::GetOffset(pkDest, (Vok_Int)uiX, (Vok_Int)uiY, kRow);
        for (Vok_Int y = 0; y < iHeight; ++y)
        {
            O kPixel = kRow;
            for (Vok_Int x = 0; x < iWidth; ++x)
            {
                if (*pubGlyph++ != 0)
                    A::PutPixel(kPixel, pxColor);
                A::IncX(pkDest, kPixel);
            }
            A::IncY(pkDest, kRow);
        }
        return iWidth;
    }
};

#endif
