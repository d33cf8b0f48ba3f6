// A drawing target for the graphics wrapper's tests that draws nothing and
// records every operation it is asked for as one line of text: the name and
// the arguments (colours as alpha and 0xRRGGBB).
#ifndef RECORDINGTARGET_H
#define RECORDINGTARGET_H

#include <cstdio>
#include <string>
#include <vector>

#include "Gorv_Bitmap.h"
#include "Gorv_Config.h"

namespace gorvwraptest
{

// Records each drawing call as one text line in m_aCalls instead of drawing it; tests compare
// these lines, so each override fixes the order in which its arguments appear.
class RecordingTarget : public Gorv_Bitmap
{
public:
    // The 100 x 100 size and BBT_RAM type only go to the base constructor; nothing here ever
    // writes into those pixels.
    RecordingTarget() : Gorv_Bitmap(100, 100, Gorv::BBT_RAM) {}

    // Lock returns null, so no caller gets pixel memory from this target, and Unlock ignores the
    // rectangle it is given.
    void* Lock() override { return nullptr; }
    void Unlock(Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt) override {}
    void DrawLine(const Gorv_Vector2& s, const Gorv_Vector2& e, Gorv_Color c, Vok_Flag f, Vok_Value w1,
                  Vok_Value w2) override
    {
        // The colour is split into alpha and RGB. With ColorFromARGB below, c = 0x80FF0000 is
        // recorded as 128 and 16711680, because the numbers are printed as decimal doubles.
        Add("DrawLine", {s.x, s.y, e.x, e.y, double(c >> 24), double(c & 0xFFFFFF), double(f), w1, w2});
    }
    void DrawPolygon(const Gorv_Coord2D* pk, Vok_UInt n, Gorv_Color c, Vok_Flag f) override
    {
        // Vertices are flattened as x,y pairs in order, followed by alpha, RGB and flag. A record
        // therefore holds 2n+3 numbers; a triangle gives 9.
        std::vector<double> av;
        for (Vok_UInt i = 0; i < n; ++i)
        {
            av.push_back(pk[i].x);
            av.push_back(pk[i].y);
        }
        av.push_back(double(c >> 24));
        av.push_back(double(c & 0xFFFFFF));
        av.push_back(double(f));
        Add("DrawPolygon", av);
    }
    void DrawDot(Vok_Value x, Vok_Value y, Vok_Value r, Gorv_Color c, Vok_Flag f) override
    {
        Add("DrawDot", {x, y, r, double(c >> 24), double(c & 0xFFFFFF), double(f)});
    }
    // Colours as 0xAARRGGBB, so that the records show every channel.
    Gorv_Color ColorFromARGB(Vok_UByte a, Vok_UByte r, Vok_UByte g, Vok_UByte b) override
    {
        // Example: a 0x80, r 0x12, g 0x34, b 0x56 gives 0x80123456. The byte-sized inputs cannot
        // spill into a neighbouring channel.
        return (Vok_UInt(a) << 24) | (Vok_UInt(r) << 16) | (Vok_UInt(g) << 8) | b;
    }
    // Drawing operations see the screen's render states through it.
    void SetScreen(Gorv_Screen* pkScreen) { m_pkScreen = pkScreen; }
    // Clear and FillRect leave no record, so m_aCalls never shows them.
    void Clear(Gorv_Color) override {}
    void FillRect(Vok_UInt, Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32, Vok_Flag) override {}

    void Blit(Gorv_Bitmap*, Vok_UInt w, Vok_UInt h, Vok_UInt sx, Vok_UInt sy, Vok_Int dx, Vok_Int dy, Vok_Flag f,
              Vok_UByte a, Gorv_Color) override
    {
        // Neither the source bitmap nor the last colour argument is recorded, only sizes,
        // positions, flag and alpha.
        Add("Blit", {double(w), double(h), double(sx), double(sy), double(dx), double(dy), double(f), double(a)});
    }
    void BlitAlpha(Gorv_Bitmap*, Gorv_Bitmap* pkAlpha, Vok_UInt w, Vok_UInt h, Vok_UInt sx, Vok_UInt sy, Vok_Int dx,
                   Vok_Int dy, Vok_Flag f, Vok_UByte a) override
    {
        // The name alone shows whether a separate alpha bitmap was passed; the numbers have the
        // same layout as Blit's.
        Add(pkAlpha ? "BlitAlpha+A" : "BlitAlpha",
            {double(w), double(h), double(sx), double(sy), double(dx), double(dy), double(f), double(a)});
    }
    void BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt w, Vok_UInt h, Vok_UInt sx, Vok_UInt sy, Vok_Int dx, Vok_Int dy,
                   Gorv_ColorARGB32 c, Vok_Flag f, Vok_UByte a) override
    {
        // pkAlpha is dereferenced for its type and pitch, which lead the record, so a caller must
        // pass a non-null bitmap here.
        Add("BlitColor", {double(pkAlpha->GetType()), double(pkAlpha->GetPitch()), double(w), double(h), double(sx),
                          double(sy), double(dx), double(dy), double(c >> 24), double(c & 0xFFFFFF), double(f),
                          double(a)});
    }
    void StretchBlit(Gorv_Bitmap*, Vok_UInt sw, Vok_UInt sh, Vok_UInt sx, Vok_UInt sy, Vok_UInt dw, Vok_UInt dh,
                     Vok_Int dx, Vok_Int dy, Vok_Flag f, Vok_UByte a, Gorv_Color) override
    {
        Add("StretchBlit", {double(sw), double(sh), double(sx), double(sy), double(dw), double(dh), double(dx),
                            double(dy), double(f), double(a)});
    }
    void StretchBlitAlpha(Gorv_Bitmap*, Gorv_Bitmap*, Vok_UInt sw, Vok_UInt sh, Vok_UInt sx, Vok_UInt sy,
                          Vok_UInt dw, Vok_UInt dh, Vok_Int dx, Vok_Int dy, Vok_Flag f, Vok_UByte a) override
    {
        Add("StretchBlitAlpha", {double(sw), double(sh), double(sx), double(sy), double(dw), double(dh), double(dx),
                                 double(dy), double(f), double(a)});
    }
    void RotBlit(Gorv_Bitmap*, Vok_UInt w, Vok_UInt h, Vok_UInt sx, Vok_UInt sy, Vok_Value x, Vok_Value y,
                 Vok_Value ang, Vok_Flag f, Vok_Value stx, Vok_Value sty, Vok_Value rx, Vok_Value ry, Vok_UByte a,
                 Gorv_Color) override
    {
        // Position, angle, scale and the last pair of values are recorded as given, with no
        // rounding to integers.
        Add("RotBlit", {double(w), double(h), double(sx), double(sy), x, y, ang, double(f), stx, sty, rx, ry,
                        double(a)});
    }
    void RotBlitAlpha(Gorv_Bitmap*, Gorv_Bitmap*, Vok_UInt w, Vok_UInt h, Vok_UInt sx, Vok_UInt sy, Vok_Value x,
                      Vok_Value y, Vok_Value ang, Vok_Flag f, Vok_Value stx, Vok_Value sty, Vok_Value rx,
                      Vok_Value ry, Vok_UByte a) override
    {
        Add("RotBlitAlpha", {double(w), double(h), double(sx), double(sy), x, y, ang, double(f), stx, sty, rx, ry,
                             double(a)});
    }

    std::vector<std::string> m_aCalls;

private:
    // Copies the braced list into a vector so that both overloads share one formatting path.
    void Add(const char* pcName, std::initializer_list<double> avArgs) { Add(pcName, std::vector<double>(avArgs)); }
    void Add(const char* pcName, const std::vector<double>& avArgs)
    {
        std::string kLine = pcName;
        char acNumber[32];
        for (double v : avArgs)
        {
            // %.8g keeps up to eight significant digits and drops trailing zeros: 2.5 prints "
            // 2.5", 16711680 prints " 16711680", 1.0/3 prints " 0.33333333". Every number starts
            // with a space, so a line reads "Blit 10 20 …".
            std::snprintf(acNumber, sizeof(acNumber), " %.8g", v);
            kLine += acNumber;
        }
        m_aCalls.push_back(kLine);
    }
};

} // namespace gorvwraptest

#endif
