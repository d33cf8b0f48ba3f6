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

// The resolved embedding level of every character of the string's first
// paragraph (at most 1024) into levels; nothing for a string without buffer.
void GetEmbeddingLevels(const Vok_String& kSource, int* levels);

#endif
