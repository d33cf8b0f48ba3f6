// The table of texts of the current language, indexed by text ID, read from a
// language file: UTF-8 text, ideally starting with a byte-order mark, one text
// per line (line i is text ID i), "\n" written as backslash and n.
#ifndef GUILOCALISATIONTABLE_H
#define GUILOCALISATIONTABLE_H

#include "GUITextResource.h"
#include "Vok_String.h"
#include "Vok_TArray.h"
#include "Vok_Types.h"

class CGUILocalisationTable
{
public:
    enum LineEndType_t : Vok_UByte
    {
        LINE_END_NONE = 0,
        LINE_END_CR = 1,
        LINE_END_CRLF = 2
    };

    // One entry, ID 0, holding an empty text.
    CGUILocalisationTable();
    ~CGUILocalisationTable();

    // Resizes the table; entries from the new size up are deleted, new entries
    // are null. False when the memory cannot be had (table unchanged).
    bool SetNOFLocalisationTexts(unsigned uiNOFLocalisationTexts);
    Vok_UInt GetNOFLocalisationTexts() const { return m_apLocalisationText.GetQuantity(); }
    // Afterwards no ID is valid.
    void DeleteLocalisationTable();

    bool IsValidID(const TextResource_t& eID) const;
    // Null for an invalid ID; the entry (possibly null) for a text without
    // fragments; otherwise the text with its placeholders filled.
    const Vok_String* GetText(const TextResource_t& eID);
    static const Vok_String* GetDummyText() { return &ms_kDummyTextStr; }

    // Stores a copy of the text with its line breaks handled; the old text
    // stays when the heap cannot hold the new one. An invalid ID logs an
    // ERROR and throws CGUIException.
    void SetText(TextResource_t eID, const Vok_String& rkText);

    // Reads the language file line by line into IDs 1, 2, ... (growing the
    // table by ten at a time). Entries beyond the last line keep their texts.
    // A file that cannot be opened empties the table, notifies the observers
    // of the localisation handler, logs an ERROR and throws CGUIException.
    void LoadLocalisationFile(const Vok_String& kLangFileName);

    Vok_UInt GetNOFReadTexts() const { return m_uiNOFReadTexts; }

private:
    CGUILocalisationTable(const CGUILocalisationTable&);
    CGUILocalisationTable& operator=(const CGUILocalisationTable&);

    typedef Vok_TArray<Vok_String*> StringPtrArray_t;

    // Decodes one line of at most uiBufferSize bytes into the string and
    // returns the bytes consumed, line end included; without a line end the
    // string is left unchanged and uiBufferSize is returned.
    Vok_UInt ReadLine(unsigned char* pcSourceBuffer, Vok_UInt uiBufferSize, Vok_String& kDestinationString);
    // The kind of line end at pucBuf (pucBufStart is the buffer's first byte);
    // a line end found is overwritten with zero bytes.
    static LineEndType_t HandleEOL(unsigned char* pucBuf, const unsigned char* pucBufStart);
    // False, with the text unchanged, when the heap cannot hold the result.
    static bool HandleLineBreak(Vok_String& kLineString);
    Vok_String FormatText(Vok_UInt uiTextIndex) const;
    void DeleteEntry(Vok_UInt uiIndex);

    StringPtrArray_t m_apLocalisationText;
    Vok_TArray<StringPtrArray_t*> m_apTextFragments;
    StringPtrArray_t m_apLocalCopies;
    Vok_UInt m_uiNOFReadTexts;

    static const Vok_String ms_kDummyTextStr;
};

#endif
