// The four border widths of a nine-patch image, in pixels.
#ifndef GUININEPATCH_H
#define GUININEPATCH_H

#include "Vok_Types.h"

class CGUINinePatch
{
public:
    CGUINinePatch();
    CGUINinePatch(const Vok_UInt& uiTop, const Vok_UInt& uiBottom, const Vok_UInt& uiLeft,
                  const Vok_UInt& uiRight);

    void Assign(const Vok_UInt& uiTop, const Vok_UInt& uiBottom, const Vok_UInt& uiLeft, const Vok_UInt& uiRight);
    void Assign(const CGUINinePatch& rkOther);

    Vok_UInt GetTop() const { return m_uiTopBorder; }
    Vok_UInt GetBottom() const { return m_uiBottomBorder; }
    Vok_UInt GetLeft() const { return m_uiLeftBorder; }
    Vok_UInt GetRight() const { return m_uiRightBorder; }

    // Record between "NinePatchBorders" and "/NinePatchBorders": "Top",
    // "Bottom", "Left", "Right".
    void ReadFromStream();
    void WriteToStream();

private:
    Vok_UInt m_uiTopBorder;
    Vok_UInt m_uiBottomBorder;
    Vok_UInt m_uiLeftBorder;
    Vok_UInt m_uiRightBorder;
};

#endif
