/*
 * Converts Arabic text between logical letters and their contextual presentation forms, then puts
 * it into display order. ConvertArabic measures the string and lets ShapeArabic pick each letter's
 * isolated, initial, medial or final form from which neighbours join it. It merges a lam followed
 * by an alef into a ligature and passes the result to BidiResolve. GetInternTextData runs the
 * reverse path through GetTextContextualForm, which splits each ligature back into two units, in a
 * buffer sized beforehand by GetTextInUTF16. Every lookup goes through IndexOf and CombIndexOf
 * over the constant tables below, so base letters and presentation forms are accepted alike.
 */
#include "ArabicUTFConverter.h"

#include "GUIBiDiHelper.h"

#include <new>

namespace
{

typedef ArabicUTFConverter::CharRep_t CharRep_t;
typedef ArabicUTFConverter::CombCharRep_t CombCharRep_t;

// The Arabic letters U+0621-U+063A and U+0640-U+064A with their isolated,
// initial, medial and final presentation forms (0 where none exists).
const CharRep_t charsMap[37] = {
    {0x0621, 0xFE80, 0x0000, 0x0000, 0x0000},
    {0x0622, 0xFE81, 0x0000, 0x0000, 0xFE82},
    {0x0623, 0xFE83, 0x0000, 0x0000, 0xFE84},
    {0x0624, 0xFE85, 0x0000, 0x0000, 0xFE86},
    {0x0625, 0xFE87, 0x0000, 0x0000, 0xFE88},
    {0x0626, 0xFE89, 0xFE8B, 0xFE8C, 0xFE8A},
    {0x0627, 0xFE8D, 0x0000, 0x0000, 0xFE8E},
    {0x0628, 0xFE8F, 0xFE91, 0xFE92, 0xFE90},
    {0x0629, 0xFE93, 0x0000, 0x0000, 0xFE94},
    {0x062A, 0xFE95, 0xFE97, 0xFE98, 0xFE96},
    {0x062B, 0xFE99, 0xFE9B, 0xFE9C, 0xFE9A},
    {0x062C, 0xFE9D, 0xFE9F, 0xFEA0, 0xFE9E},
    {0x062D, 0xFEA1, 0xFEA3, 0xFEA4, 0xFEA2},
    {0x062E, 0xFEA5, 0xFEA7, 0xFEA8, 0xFEA6},
    {0x062F, 0xFEA9, 0x0000, 0x0000, 0xFEAA},
    {0x0630, 0xFEAB, 0x0000, 0x0000, 0xFEAC},
    {0x0631, 0xFEAD, 0x0000, 0x0000, 0xFEAE},
    {0x0632, 0xFEAF, 0x0000, 0x0000, 0xFEB0},
    {0x0633, 0xFEB1, 0xFEB3, 0xFEB4, 0xFEB2},
    {0x0634, 0xFEB5, 0xFEB7, 0xFEB8, 0xFEB6},
    {0x0635, 0xFEB9, 0xFEBB, 0xFEBC, 0xFEBA},
    {0x0636, 0xFEBD, 0xFEBF, 0xFEC0, 0xFEBE},
    {0x0637, 0xFEC1, 0xFEC3, 0xFEC4, 0xFEC2},
    {0x0638, 0xFEC5, 0xFEC7, 0xFEC8, 0xFEC6},
    {0x0639, 0xFEC9, 0xFECB, 0xFECC, 0xFECA},
    {0x063A, 0xFECD, 0xFECF, 0xFED0, 0xFECE},
    {0x0640, 0x0640, 0x0000, 0x0000, 0x0000},
    {0x0641, 0xFED1, 0xFED3, 0xFED4, 0xFED2},
    {0x0642, 0xFED5, 0xFED7, 0xFED8, 0xFED6},
    {0x0643, 0xFED9, 0xFEDB, 0xFEDC, 0xFEDA},
    {0x0644, 0xFEDD, 0xFEDF, 0xFEE0, 0xFEDE},
    {0x0645, 0xFEE1, 0xFEE3, 0xFEE4, 0xFEE2},
    {0x0646, 0xFEE5, 0xFEE7, 0xFEE8, 0xFEE6},
    {0x0647, 0xFEE9, 0xFEEB, 0xFEEC, 0xFEEA},
    {0x0648, 0xFEED, 0x0000, 0x0000, 0xFEEE},
    {0x0649, 0xFEEF, 0x0000, 0x0000, 0xFEF0},
    {0x064A, 0xFEF1, 0xFEF3, 0xFEF4, 0xFEF2},
};

// The lam-alef ligatures.
const CombCharRep_t combCharsMap[4] = {
    {{0x0644, 0x0622}, 0xFEF5, 0x0000, 0x0000, 0xFEF6},
    {{0x0644, 0x0623}, 0xFEF7, 0x0000, 0x0000, 0xFEF8},
    {{0x0644, 0x0625}, 0xFEF9, 0x0000, 0x0000, 0xFEFA},
    {{0x0644, 0x0627}, 0xFEFB, 0x0000, 0x0000, 0xFEFC},
};

// Marks that joining looks through.
const unsigned short transChars[39] = {
    0x0610, 0x0612, 0x0613, 0x0614, 0x0615, 0x064B, 0x064C, 0x064D, 0x064E, 0x064F, 0x0650, 0x0651, 0x0652,
    0x0653, 0x0654, 0x0655, 0x0656, 0x0657, 0x0658, 0x0670, 0x06D6, 0x06D7, 0x06D8, 0x06D9, 0x06DA, 0x06DB,
    0x06DC, 0x06DF, 0x06E0, 0x06E1, 0x06E2, 0x06E3, 0x06E4, 0x06E7, 0x06E8, 0x06EA, 0x06EB, 0x06EC, 0x06ED,
};

// Returned when a unit is in neither table; callers can recognise it by its zero code.
const CharRep_t ckNoCharRep = {0, 0, 0, 0, 0};
const CombCharRep_t ckNoCombCharRep = {{0, 0}, 0, 0, 0, 0};

const unsigned short cusLam = 0x0644;
const unsigned short cusTatweel = 0x0640;

// Index into charsMap of a letter or of one of its forms; -1 for none. The
// presentation forms are looked up in a table built once from charsMap.
int IndexOf(unsigned short c)
{
    // The two base-letter ranges sit back to back in charsMap. 0x0621-0x063A fill rows 0-25 and
    // 0x0640-0x064A fill rows 26-36, so 0x0644 gives 26 + 4 = 30.
    if ((c >= 0x0621) && (c <= 0x063A))
    {
        return c - 0x0621;
    }
    if ((c >= 0x0640) && (c <= 0x064A))
    {
        return 26 + (c - 0x0640);
    }
    // Only the single-letter presentation block is left here. The lam-alef ligatures from 0xFEF5
    // up fall outside it and are handled by CombIndexOf.
    if ((c < 0xFE80) || (c > 0xFEF4))
    {
        return -1;
    }
    struct FormIndex
    {
        // One entry per unit from 0xFE80 to 0xFEF4 (117 entries), each holding a charsMap row or
        // -1.
        signed char aiIndex[0xFEF5 - 0xFE80];
        FormIndex()
        {
            for (signed char& riIndex : aiIndex)
            {
                riIndex = -1;
            }
            for (int i = 0; i < 37; ++i)
            {
                const unsigned short ausForms[4] = {charsMap[i].mIsolated, charsMap[i].mInitial, charsMap[i].mMedial,
                                                    charsMap[i].mFinal};
                for (unsigned short usForm : ausForms)
                {
                    // Absent forms (0) and tatweel's own code 0x0640 fall outside the range and
                    // are skipped.
                    if ((usForm >= 0xFE80) && (usForm <= 0xFEF4))
                    {
                        aiIndex[usForm - 0xFE80] = static_cast<signed char>(i);
                    }
                }
            }
        }
    };
    // A function-local static is built on first use, and C++11 runs that initialisation only once,
    // even across threads.
    static const FormIndex kForms;
    // Example: 0xFEE0 is entered from row 30, so it maps to the same row as 0x0644.
    return kForms.aiIndex[c - 0xFE80];
}

int CombIndexOf(unsigned short c)
{
    // Only the ligature presentation forms match, never the lam and alef codes themselves, so
    // plain letters return -1 here.
    for (int i = 0; i < 4; ++i)
    {
        if ((c == combCharsMap[i].mIsolated) || (c == combCharsMap[i].mFinal))
        {
            return i;
        }
    }
    return -1;
}

bool IsAlefOfLigature(unsigned short c)
{
    // Normalising through GetCode lets an alef that is already in a presentation form, such as
    // 0xFE8E, count too.
    const unsigned short usCode = ArabicUTFConverter::GetCode(c);
    return (usCode == 0x0622) || (usCode == 0x0623) || (usCode == 0x0625) || (usCode == 0x0627);
}

// The previous unit that is not a transparent mark joins towards this one.
bool PreviousJoins(const unsigned short* pcInput, unsigned i)
{
    // Walks back from i past transparent marks, and the first other unit alone decides. A
    // non-Arabic unit or a ligature ends joining. A letter joins forward only if it has an initial
    // or medial form or is tatweel, so after an alef the next letter starts a new join.
    while (i > 0)
    {
        --i;
        const unsigned short c = pcInput[i];
        if (ArabicUTFConverter::IsTransparent(c))
        {
            continue;
        }
        const int iIndex = IndexOf(c);
        if ((iIndex < 0) || ArabicUTFConverter::CombiCharacterMapContains(c))
        {
            return false;
        }
        const CharRep_t& rkRep = charsMap[iIndex];
        return (rkRep.mInitial != 0) || (rkRep.mMedial != 0) || (rkRep.code == cusTatweel);
    }
    return false;
}

// The next unit that is not a transparent mark joins towards this one.
bool NextJoins(const unsigned short* pcInput, unsigned i, unsigned uiLength)
{
    // Stops at uiLength or the first NUL. A ligature always has a final form, so it counts as
    // joining. A letter joins back if it has a medial or final form or is tatweel, which excludes
    // hamza 0x0621.
    for (++i; (i < uiLength) && (pcInput[i] != 0); ++i)
    {
        const unsigned short c = pcInput[i];
        if (ArabicUTFConverter::IsTransparent(c))
        {
            continue;
        }
        if (ArabicUTFConverter::CombiCharacterMapContains(c))
        {
            return true;
        }
        const int iIndex = IndexOf(c);
        if (iIndex < 0)
        {
            return false;
        }
        const CharRep_t& rkRep = charsMap[iIndex];
        return (rkRep.mMedial != 0) || (rkRep.mFinal != 0) || (rkRep.code == cusTatweel);
    }
    return false;
}

unsigned TextLength(const Vok_String& kSource)
{
    const unsigned short* pusText = kSource.GetInternalUTF16();
    unsigned uiLength = 0;
    // Counts UTF-16 units up to the terminating NUL, with no upper bound.
    while (pusText[uiLength] != 0)
    {
        ++uiLength;
    }
    return uiLength;
}

} // namespace

unsigned short ArabicUTFConverter::GetCode(unsigned short c)
{
    const int iIndex = IndexOf(c);
    return (iIndex < 0) ? 0 : charsMap[iIndex].code;
}

bool ArabicUTFConverter::CharacterMapContains(unsigned short c)
{
    return IndexOf(c) >= 0;
}

bool ArabicUTFConverter::CombiCharacterMapContains(unsigned short c)
{
    return CombIndexOf(c) >= 0;
}

ArabicUTFConverter::CharRep_t ArabicUTFConverter::GetCharRep(unsigned short c)
{
    const int iIndex = IndexOf(c);
    return (iIndex < 0) ? ckNoCharRep : charsMap[iIndex];
}

ArabicUTFConverter::CombCharRep_t ArabicUTFConverter::GetcombCharRep(unsigned short c)
{
    const int iIndex = CombIndexOf(c);
    return (iIndex < 0) ? ckNoCombCharRep : combCharsMap[iIndex];
}

const unsigned short* ArabicUTFConverter::GetCombCode(unsigned short c)
{
    const int iIndex = CombIndexOf(c);
    // Points into the static combCharsMap row, so the lam, alef pair stays valid for the whole
    // program. Anything other than a ligature form gives nullptr.
    return (iIndex < 0) ? nullptr : combCharsMap[iIndex].code;
}

ArabicUTFConverter::CombCharRep_t ArabicUTFConverter::GetCombCharRep(unsigned short c1, unsigned short c2)
{
    // Both units are normalised first, so shaped and unshaped forms combine alike. A pair not
    // found in combCharsMap gives the all-zero rep.
    const unsigned short usFirst = GetCode(c1);
    const unsigned short usSecond = GetCode(c2);
    for (const CombCharRep_t& rkRep : combCharsMap)
    {
        if ((rkRep.code[0] == usFirst) && (rkRep.code[1] == usSecond))
        {
            return rkRep;
        }
    }
    return ckNoCombCharRep;
}

bool ArabicUTFConverter::IsTransparent(unsigned short c)
{
    // The range test rejects most text before the linear scan over the 39 marks.
    if ((c < 0x0610) || (c > 0x06ED))
    {
        return false;
    }
    for (unsigned short usMark : transChars)
    {
        if (usMark == c)
        {
            return true;
        }
    }
    return false;
}

unsigned ArabicUTFConverter::ShapeArabic(const unsigned short* pcInputString, unsigned uiLength,
                                         unsigned short* pcOutputString, bool& bConverted)
{
    // Output never outgrows input, since each unit yields at most one and a lam-alef pair yields
    // one, so uiLength units suffice. bConverted turns true on the first letter or ligature, even
    // if its form is unchanged.
    bConverted = false;
    unsigned uiOut = 0;
    for (unsigned i = 0; (i < uiLength) && (pcInputString[i] != 0); ++i)
    {
        const unsigned short c = pcInputString[i];
        const int iIndex = IndexOf(c);
        const int iComb = CombIndexOf(c);
        if ((iIndex < 0) && (iComb < 0))
        {
            // Non-Arabic units, transparent marks included, are copied unchanged.
            pcOutputString[uiOut++] = c;
            continue;
        }
        // Joining is judged on the input, not on what was written. After a ligature, the next unit
        // therefore sees the alef, which does not join forward.
        const bool bPrevious = PreviousJoins(pcInputString, i);
        const bool bNext = NextJoins(pcInputString, i, uiLength);
        bConverted = true;
        // A lam directly followed by an alef becomes their ligature. Marks
        // between the two keep them apart: each is then shaped on its own.
        if ((iIndex >= 0) && (charsMap[iIndex].code == cusLam) && bNext && (i + 1 < uiLength) &&
            IsAlefOfLigature(pcInputString[i + 1]))
        {
            // Example: for beh, lam, alef (0x0628 0x0644 0x0627), beh has no left joiner but lam
            // joins it, so beh becomes initial 0xFE91. Lam is joined on both sides and an alef
            // follows, so the pair becomes final ligature 0xFEFC, giving 2 output units.
            const CombCharRep_t kRep = GetCombCharRep(c, pcInputString[i + 1]);
            pcOutputString[uiOut++] = bPrevious ? kRep.mFinal : kRep.mIsolated;
            // Skips the alef that the ligature consumed.
            ++i;
            continue;
        }
        if (iComb >= 0)
        {
            // A ligature already present in the input is re-chosen from its left neighbour only,
            // since it has no initial or medial form.
            pcOutputString[uiOut++] = bPrevious ? combCharsMap[iComb].mFinal : combCharsMap[iComb].mIsolated;
            continue;
        }
        const CharRep_t& rkRep = charsMap[iIndex];
        unsigned short usForm = rkRep.mIsolated;
        // When a form is missing, the code falls back through medial, then final, then initial,
        // then isolated. For example, dal between two joiners has no medial form, so it takes
        // final 0xFEAA.
        if (bPrevious && bNext && (rkRep.mMedial != 0))
        {
            usForm = rkRep.mMedial;
        }
        else if (bPrevious && (rkRep.mFinal != 0))
        {
            usForm = rkRep.mFinal;
        }
        else if (bNext && (rkRep.mInitial != 0))
        {
            usForm = rkRep.mInitial;
        }
        pcOutputString[uiOut++] = usForm;
    }
    return uiOut;
}

unsigned ArabicUTFConverter::GetTextContextualForm(const unsigned short* pcInputString, unsigned uiLength,
                                                   unsigned short* pcOutputString, bool bGlobalCodePresentation)
{
    // Undoes shaping. A letter keeps its unit, or becomes its base code with
    // bGlobalCodePresentation. Each ligature expands to two units, so output can exceed uiLength;
    // GetTextInUTF16 computes the real size.
    unsigned uiOut = 0;
    for (unsigned i = 0; (i < uiLength) && (pcInputString[i] != 0); ++i)
    {
        const unsigned short c = pcInputString[i];
        const int iIndex = IndexOf(c);
        if (iIndex >= 0)
        {
            pcOutputString[uiOut++] = bGlobalCodePresentation ? charsMap[iIndex].code : c;
            continue;
        }
        const int iComb = CombIndexOf(c);
        if (iComb < 0)
        {
            pcOutputString[uiOut++] = c;
            continue;
        }
        const CombCharRep_t& rkRep = combCharsMap[iComb];
        const CharRep_t kLam = GetCharRep(rkRep.code[0]);
        const CharRep_t kAlef = GetCharRep(rkRep.code[1]);
        if (bGlobalCodePresentation)
        {
            // In both modes the alef is written before the lam.
            pcOutputString[uiOut++] = kAlef.code;
            pcOutputString[uiOut++] = kLam.code;
        }
        else
        {
            pcOutputString[uiOut++] = kAlef.mFinal;
            // Without base codes the pair keeps its joined look: alef takes its final form, and
            // lam is medial if the ligature was final, otherwise initial.
            pcOutputString[uiOut++] = (c == rkRep.mFinal) ? kLam.mMedial : kLam.mInitial;
        }
    }
    return uiOut;
}

void ArabicUTFConverter::GetTextInUTF16(const Vok_String& kSource, unsigned& ruiLength)
{
    // Yields the unit count GetTextContextualForm will write for this string: 2 for each ligature
    // form and 1 for every other unit up to the NUL.
    ruiLength = 0;
    const unsigned short* pusText = kSource.GetInternalUTF16();
    for (unsigned i = 0; pusText[i] != 0; ++i)
    {
        ruiLength += CombiCharacterMapContains(pusText[i]) ? 2 : 1;
    }
}

Vok_String ArabicUTFConverter::ConvertArabic(const Vok_String& kSource, bool& bConverted)
{
    bConverted = false;
    // A string with no array is returned as is, with bConverted left false.
    if (kSource.GetArray() == nullptr)
    {
        return kSource;
    }
    const unsigned uiLength = TextLength(kSource);
    // Zero-initialised, with one extra unit for the terminator. If allocation fails, the source
    // comes back unchanged.
    unsigned short* pusShaped = new (std::nothrow) unsigned short[uiLength + 1]();
    if (pusShaped == nullptr)
    {
        return kSource;
    }
    const unsigned uiWritten = ShapeArabic(kSource.GetInternalUTF16(), uiLength, pusShaped, bConverted);
    pusShaped[uiWritten] = 0;
    // Text with no Arabic letter or ligature skips reordering and stays in logical order.
    if (bConverted)
    {
        BidiResolve(pusShaped, static_cast<int>(uiWritten));
    }
    const Vok_String kResult(pusShaped, 0);
    // The buffer is freed once kResult has been constructed from it.
    delete[] pusShaped;
    return kResult;
}

Vok_String ArabicUTFConverter::GetInternTextData(const Vok_String& kSource, const bool& bGlobalCodePresentation)
{
    if (kSource.GetArray() == nullptr)
    {
        return kSource;
    }
    unsigned uiLength = 0;
    // Sized from GetTextInUTF16 because every ligature expands to two units.
    GetTextInUTF16(kSource, uiLength);
    unsigned short* pusText = new (std::nothrow) unsigned short[uiLength + 1]();
    if (pusText == nullptr)
    {
        return kSource;
    }
    const unsigned uiWritten =
        GetTextContextualForm(kSource.GetInternalUTF16(), TextLength(kSource), pusText, bGlobalCodePresentation);
    pusText[uiWritten] = 0;
    // Unlike ConvertArabic, reordering here runs every time.
    BidiResolve(pusText, static_cast<int>(uiWritten));
    const Vok_String kResult(pusText, 0);
    delete[] pusText;
    return kResult;
}
