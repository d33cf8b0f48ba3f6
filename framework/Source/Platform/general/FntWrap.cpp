/*
 * Base font wrapper. It holds the current font ID, letter spacing, rotation and font count, and
 * checks font IDs against that count. It works out how much of a string fits a width by repeated
 * calls to RequiredSpace. Its metrics, glyph and load calls do nothing or return 0, and its
 * SetNOFFonts refuses every request.
 */
#include "FntWrap.h"

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUITrace.h"
#include "Vok_String.h"

static const char* const cpcSourceFile = "framework/Source/Platform/general/FntWrap";

void CFntWrap::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteFntWrap();
}

CFntWrap::CFntWrap()
    : m_eCurFont(DUMMY_FONT), m_vSpacing(0.0f), m_uiNOFFonts(cuiNOFFontResources), m_eRotation(CGUICommonEnums::RO_0)
{
}

CFntWrap::~CFntWrap()
{
}

bool CFntWrap::IsValidFontID(const FontResource_t& eFontID) const
{
    // Font IDs count from FNT_START_TAG + 1, so ID FNT_START_TAG + 1 + i is the i-th font. The
    // unsigned cast makes any lower ID wrap to a large value and fail the count test.
    return (eFontID >= FNT_KEYBOARD) &&
           (static_cast<Vok_UInt>(eFontID - (FNT_START_TAG + 1)) < m_uiNOFFonts);
}

void CFntWrap::SetFont(const FontResource_t& eFontID)
{
    if (!IsValidFontID(eFontID))
    {
        CGUITrace::Log("ERROR: ",
                       "CFntWrap::SetFont: Invalid font ID " + Vok_String(static_cast<int>(eFontID)) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        // An invalid ID is logged and thrown as CGUIException, and the current font stays as it
        // was.
        throw CGUIException();
    }
    m_eCurFont = eFontID;
}

void CFntWrap::SetFontSpacing(const float& fSpacing)
{
    m_vSpacing = fSpacing;
}

// Leaves kMetrics untouched.
void CFntWrap::GetGlyphMetrics(char, GlyphMetrics_t&)
{
}

void CFntWrap::FittingNumChars(const Vok_String* pkText, float vWidthMax, unsigned int& uiNumChars,
                               const bool& bStartAtEnd)
{
    uiNumChars = 0;
    if (pkText == nullptr)
    {
        return;
    }
    const unsigned int uiLength = pkText->GetLength();
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    RequiredSpace(pkText, vWidth, vHeight);
    if (vWidth <= vWidthMax)
    {
        // With bStartAtEnd the result is the cut position where the fitting tail begins, so a
        // whole string that fits gives 0. Otherwise it is the length of the fitting head.
        uiNumChars = bStartAtEnd ? 0 : uiLength;
        return;
    }

    // A search over the cut positions that keeps the invariant "the part at
    // uiFits fits, the part at uiFails does not", so it ends on the longest
    // part that fits (the empty part always does).
    Vok_String kText(*pkText);
    Vok_String kFirst;
    Vok_String kSecond;
    unsigned int uiFits = bStartAtEnd ? uiLength : 0;
    unsigned int uiFails = bStartAtEnd ? 0 : uiLength;
    while ((bStartAtEnd ? (uiFits - uiFails) : (uiFails - uiFits)) > 1)
    {
        // Example: for 10 characters searched from the head, with fits 0 and fails 10, the first
        // cut is 5, then 7 or 2, and so on until the bounds are adjacent. Each step measures only
        // the part under test.
        const unsigned int uiCut = (uiFits + uiFails) / 2;
        kText.CutString(uiCut, &kFirst, &kSecond);
        RequiredSpace(bStartAtEnd ? &kSecond : &kFirst, vWidth, vHeight);
        if (vWidth <= vWidthMax)
        {
            uiFits = uiCut;
        }
        else
        {
            uiFails = uiCut;
        }
    }
    uiNumChars = uiFits;
}

Vok_Int CFntWrap::GetAscender() const
{
    return 0;
}

Vok_Int CFntWrap::GetDescender() const
{
    return 0;
}

Vok_Int CFntWrap::GetInternalLeading() const
{
    return 0;
}

void CFntWrap::LoadFont(const FontResource_t&)
{
}

void CFntWrap::UnloadFont(const FontResource_t&)
{
}

bool CFntWrap::SetNOFFonts(unsigned int uiNOFFonts)
{
    CGUITrace::Log("WARNING: ",
                   "CFntWrap::SetNOFFonts: Total number of fonts is fix for the chosen FntWrapper. Dynamic fonts are "
                   "not supported.\n",
                   "", "");
    CGUITrace::Log("WARNING: ",
                   Vok_String(" Request for a total of ") + Vok_String(uiNOFFonts) + " fonts has been ignored. \n", "",
                   "");
    // The count is fixed for this wrapper, so every request is refused.
    return false;
}

unsigned int CFntWrap::GetNOFFonts()
{
    return m_uiNOFFonts;
}

float CFntWrap::GetTextXPosAdjustment(CGUIText::HorAligned_t)
{
    return 0.0f;
}

float CFntWrap::GetTextYPosAdjustment(CGUIText::VerAligned_t)
{
    return 0.0f;
}
