// The keyboard layout model: pages of rows of keys, each key with its label,
// code, kind, weight and optional sub-keys that a long press offers. It reads
// layout files (versions 1 and 2, XML or binary form, through the active
// stream reader), writes version 2 and computes the key rectangles of an area.
#ifndef GUIONSCREENKEYBOARDLAYOUT_H
#define GUIONSCREENKEYBOARDLAYOUT_H

#include "GUIRect.h"
#include "Vok_String.h"
#include "Vok_TArray.h"
#include "Vok_Types.h"

enum KeyboardKeyType_t : Vok_UByte
{
    KT_UNKNOWN = 0,
    KT_PRINTABLE_KEY = 1,
    KT_SPECIAL_KEY = 2,
    KT_SEPARATOR = 3,
    KT_PAGE_UPPERCASE = 4,
    KT_PAGE_LOWERCASE = 5,
    KT_PAGE_NUMBERS = 6,
    KT_PAGE_SYMBOLS = 7
};

enum KeyboardPageType_t : Vok_UByte
{
    PT_UNKNOWN = 0,
    PT_LOWERCASE = 1,
    PT_UPPERCASE = 2,
    PT_NUMBERS = 3,
    PT_SYMBOLS = 4
};

struct KeyboardSubChars_t;

// A key or a sub-key. The rectangle is relative to the key area (sub-keys:
// absolute, set by whoever draws them).
struct KeyboardKey_t
{
    KeyboardKey_t();
    ~KeyboardKey_t();

    KeyboardKeyType_t eType;
    Vok_String kString;
    Vok_UInt uiKeyCode;
    Vok_UByte ubWidth;
    CGUIRect kRect;
    KeyboardSubChars_t* pkSubChars;

private:
    KeyboardKey_t(const KeyboardKey_t&);
    KeyboardKey_t& operator=(const KeyboardKey_t&);
};

struct KeyboardSubChars_t
{
    KeyboardSubChars_t();
    ~KeyboardSubChars_t();

    // 1, or 2 when there are more than 5 sub-keys.
    Vok_UInt uiNumRows;
    Vok_TArray<KeyboardKey_t*> pkKeys;
};

struct KeyboardLine_t
{
    KeyboardLine_t();
    ~KeyboardLine_t();

    // Sum of the keys' weights in 8 bits, as read.
    Vok_UInt uiTotalWidth;
    CGUIRect kRect;
    Vok_TArray<KeyboardKey_t*> pkKeys;
};

struct KeyboardPage_t
{
    KeyboardPage_t();
    ~KeyboardPage_t();

    KeyboardPageType_t eType;
    Vok_UByte ubIndex;
    Vok_TArray<KeyboardLine_t*> pkLines;
};

class CGUIOnscreenKeyboardLayout
{
public:
    CGUIOnscreenKeyboardLayout();
    virtual ~CGUIOnscreenKeyboardLayout();

    // Replaces the content by the layout read from the active stream reader.
    // A stream error throws out of the reader; what was read stays.
    virtual void ReadFromStream();
    // Writes the model as version 2 to the active stream writer.
    virtual void WriteToStream(bool bWriteClassID);

    Vok_UInt GetNumberOfPages() const { return m_pkPages.GetQuantity(); }
    // Null when the index is not below the number of pages.
    KeyboardPage_t* GetPage(Vok_UInt uiIndex) const;
    // The lowest index of a page of the type; false (index untouched) when none.
    bool FindPage(KeyboardPageType_t eType, Vok_UByte& rubIndex) const;
    // Computes the row and key rectangles for an area of that size; a zero
    // keeps the size of the previous computation. A row whose weights add up
    // to 0 in 8 bits gets its rectangle, its keys empty ones.
    void CalcKeyRects(float vWidth, float vHeight);
    void Clear();

    float GetWidth() const { return m_vWidth; }
    float GetHeight() const { return m_vHeight; }

private:
    CGUIOnscreenKeyboardLayout(const CGUIOnscreenKeyboardLayout&);
    CGUIOnscreenKeyboardLayout& operator=(const CGUIOnscreenKeyboardLayout&);

    void ReadVersion1();
    void ReadVersion2();

    Vok_TArray<KeyboardPage_t*> m_pkPages;
    float m_vWidth;
    float m_vHeight;
};

#endif
