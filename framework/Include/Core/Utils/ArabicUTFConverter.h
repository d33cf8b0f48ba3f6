// Arabic shaping: turns the Arabic letters of a text into their contextual
// presentation forms (isolated, initial, medial, final and the lam-alef
// ligatures) and reorders the text for display, and turns a displayed text
// back into editable form.
#ifndef ARABICUTFCONVERTER_H
#define ARABICUTFCONVERTER_H

#include "Vok_String.h"

class ArabicUTFConverter
{
public:
    struct CharRep_t
    {
        unsigned short code;
        unsigned short mIsolated;
        unsigned short mInitial;
        unsigned short mMedial;
        unsigned short mFinal;
    };

    struct CombCharRep_t
    {
        unsigned short code[2];
        unsigned short mIsolated;
        unsigned short mInitial;
        unsigned short mMedial;
        unsigned short mFinal;
    };

    // Shaped and reordered copy; bConverted tells whether a letter was shaped.
    static Vok_String ConvertArabic(const Vok_String& kSource, bool& bConverted);
    // The reverse direction for editing.
    static Vok_String GetInternTextData(const Vok_String& kSource, const bool& bGlobalCodePresentation);
    // Units of GetInternTextData's text: a lam-alef ligature counts 2.
    static void GetTextInUTF16(const Vok_String& kSource, unsigned& ruiLength);

    // Each writes at most one output unit per input unit (GetTextContextualForm
    // two for a ligature) and returns the number written.
    static unsigned ShapeArabic(const unsigned short* pcInputString, unsigned uiLength,
                                unsigned short* pcOutputString, bool& bConverted);
    static unsigned GetTextContextualForm(const unsigned short* pcInputString, unsigned uiLength,
                                          unsigned short* pcOutputString, bool bGlobalCodePresentation);

    static unsigned short GetCode(unsigned short c);
    static bool CharacterMapContains(unsigned short c);
    static bool CombiCharacterMapContains(unsigned short c);
    static CharRep_t GetCharRep(unsigned short c);
    static CombCharRep_t GetcombCharRep(unsigned short c);
    static const unsigned short* GetCombCode(unsigned short c);
    static CombCharRep_t GetCombCharRep(unsigned short c1, unsigned short c2);
    static bool IsTransparent(unsigned short c);
};

#endif
