// Bidirectional text: texts are stored in logical order and shown in visual
// order. BidiResolve reorders one paragraph of at most 1024 UTF-16 units in
// place by the Unicode bidirectional algorithm, run as state machines over a
// restricted set of character classes (no character is R, NSM or an explicit
// embedding code; Arabic letters are AL, Arabic-Indic digits AN, everything
// outside the classified ranges L). CGUIBiDiHelper holds the system-wide
// switch for right-to-left layout.
#ifndef GUIBIDIHELPER_H
#define GUIBIDIHELPER_H

class Vok_String;

class CGUIBiDiHelper
{
public:
    static bool IsActive() { return ms_bActive; }
    static void SetActive(bool bActive) { ms_bActive = bActive; }

private:
    static bool ms_bActive;
};

// The most characters of one paragraph that are classified and reordered.
const int ciBidiMaxChars = 1024;

// Reorders the first paragraph of the buffer into visual order in place and
// mirrors '<', '>', '(' and ')' at odd levels; returns the number of
// characters processed. Writes a zero unit at min(iCharacterCount, 1024):
// the buffer must have room for one unit more.
int BidiResolve(unsigned short* paInputString, int iCharacterCount);

// 2 (right to left) for an odd embedding level, 1 (left to right) for an even
// one.
int EmbeddingDirection(int iLevel);

// The bounds of a left-to-right run inside right-to-left text, and of a
// right-to-left run.
struct LeftEmbedding
{
    unsigned int m_uiStartLtR;
    unsigned int m_uiEndLtR;
    bool operator==(const LeftEmbedding& rkOther) const
    {
        return (m_uiStartLtR == rkOther.m_uiStartLtR) && (m_uiEndLtR == rkOther.m_uiEndLtR);
    }
};

struct RightEmbedding
{
    unsigned int m_uiStartRtL;
    unsigned int m_uiEndRtL;
    bool operator==(const RightEmbedding& rkOther) const
    {
        return (m_uiStartRtL == rkOther.m_uiStartRtL) && (m_uiEndRtL == rkOther.m_uiEndRtL);
    }
};

// The resolved embedding level of every character of the string's first
// paragraph (at most 1024) into levels; nothing for a string without buffer.
void GetEmbeddingLevels(const Vok_String& kSource, int* levels);

#endif
