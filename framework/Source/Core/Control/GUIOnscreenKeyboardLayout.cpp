/*
 * Builds, stores and saves the model of an onscreen keyboard. A layout owns pages, each page owns
 * lines, each line owns keys, and a key may own a sub-key set that owns further keys; every level
 * frees its children in its destructor. ReadFromStream clears the model and picks a reader by the
 * stored version: version 1 maps a fixed group order and key names onto page and key types, and
 * any version other than 0 and 1 reads the weighted format. WriteToStream always writes the
 * weighted format, so a version-1 file comes back as version 2. CalcKeyRects then turns the
 * weights into rectangles for a given size and numbers the pages.
 */
#include "GUIOnscreenKeyboardLayout.h"

#include <new>

#include "GUIException.h"
#include "GUIStreamArrayFiller.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"

namespace
{
// Source name handed to CGUITrace::Log when ReadFromStream rejects a version-0 layout.
const char* const kpcSource = "framework/Source/Core/Control/GUIOnscreenKeyboardLayout";

// A one-character string of a UTF-16 code unit.
Vok_String CharString(Vok_UInt uiCode)
{
    // Only the low 16 bits are kept, so a code of 0x10041 yields the unit 0x0041; the trailing 0
    // ends the buffer handed to Vok_String with length 1.
    const unsigned short awcChar[2] = {static_cast<unsigned short>(uiCode & 0xFFFF), 0};
    return Vok_String(awcChar, 1);
}

// A new node of the model; a node that cannot be made ends the reading.
template <typename T>
T* NewNode()
{
    // The nothrow form returns null instead of throwing std::bad_alloc, and that null is turned
    // into the same CGUIException that Append throws.
    T* pkNode = new (std::nothrow) T;
    if (pkNode == nullptr)
    {
        throw CGUIException();
    }
    return pkNode;
}

// Appends an element the array then owns; when it cannot be added the element
// is deleted and the read is abandoned.
template <typename T>
void Append(Vok_TArray<T*>& rkArray, T* pkElement)
{
    if (!rkArray.AddElement(pkElement, true))
    {
        delete pkElement;
        throw CGUIException();
    }
}
// Same ownership rule as above, for elements added through a CGUIStreamArrayFiller.
template <typename T>
void Append(CGUIStreamArrayFiller<T*>& rkFiller, T* pkElement)
{
    if (!rkFiller.Add(pkElement))
    {
        delete pkElement;
        throw CGUIException();
    }
}

template <typename T>
void DeleteAll(Vok_TArray<T*>& rkArray)
{
    // Deletes every element and then sets the quantity to 0, so no dangling pointers remain; each
    // node destructor and Clear use it, which lets a half-read tree be freed from any level.
    for (Vok_UInt i = 0; i < rkArray.GetQuantity(); ++i)
    {
        delete rkArray[i];
    }
    rkArray.SetQuantity(0, false);
}

// "Type", "String" and "Code" of a version-2 key or sub-key.
void ReadKeyFields(CGUIStreamReader& rkReader, KeyboardKey_t& rkKey)
{
    // Only the low 8 bits of the stored type are kept, e.g. 0x105 becomes type value 5; Code is
    // read as hex, matching WriteHex in WriteToStream.
    rkKey.eType = static_cast<KeyboardKeyType_t>(rkReader.ReadUInt("Type") & 0xFF);
    rkKey.kString = rkReader.ReadString("String");
    rkKey.uiKeyCode = rkReader.ReadHex("Code");
}

// Version-1 files hold exactly four groups, and this table fixes the page type of each group by
// its position.
const KeyboardPageType_t caeVersion1Pages[4] = {PT_UPPERCASE, PT_LOWERCASE, PT_NUMBERS, PT_SYMBOLS};
} // namespace

// Width weight defaults to 1, which version-1 keys keep, so their line width equals their key
// count.
KeyboardKey_t::KeyboardKey_t() : eType(KT_UNKNOWN), uiKeyCode(0), ubWidth(1), pkSubChars(nullptr) {}

KeyboardKey_t::~KeyboardKey_t()
{
    delete pkSubChars;
}

// One row of sub-keys unless ReadVersion2 finds more than five.
KeyboardSubChars_t::KeyboardSubChars_t() : uiNumRows(1) {}

KeyboardSubChars_t::~KeyboardSubChars_t()
{
    DeleteAll(pkKeys);
}

KeyboardLine_t::KeyboardLine_t() : uiTotalWidth(1) {}

KeyboardLine_t::~KeyboardLine_t()
{
    DeleteAll(pkKeys);
}

KeyboardPage_t::KeyboardPage_t() : eType(PT_UNKNOWN), ubIndex(0) {}

KeyboardPage_t::~KeyboardPage_t()
{
    DeleteAll(pkLines);
}

CGUIOnscreenKeyboardLayout::CGUIOnscreenKeyboardLayout() : m_vWidth(0.0f), m_vHeight(0.0f) {}

CGUIOnscreenKeyboardLayout::~CGUIOnscreenKeyboardLayout()
{
    // Clear frees the whole page tree through the node destructors.
    Clear();
}

void CGUIOnscreenKeyboardLayout::Clear()
{
    DeleteAll(m_pkPages);
}

KeyboardPage_t* CGUIOnscreenKeyboardLayout::GetPage(Vok_UInt uiIndex) const
{
    // Returns null for an index past the last page instead of reading out of range.
    return (uiIndex < m_pkPages.GetQuantity()) ? m_pkPages[uiIndex] : nullptr;
}

bool CGUIOnscreenKeyboardLayout::FindPage(KeyboardPageType_t eType, Vok_UByte& rubIndex) const
{
    // Returns the first page of the type; rubIndex is left untouched when no page matches, so
    // callers must check the result.
    for (Vok_UInt i = 0; i < m_pkPages.GetQuantity(); ++i)
    {
        if (m_pkPages[i]->eType == eType)
        {
            rubIndex = static_cast<Vok_UByte>(i);
            return true;
        }
    }
    return false;
}

void CGUIOnscreenKeyboardLayout::ReadFromStream()
{
    // Clearing first means a version-0 file leaves an empty layout, and a read that throws leaves
    // only the nodes read so far, all still owned.
    Clear();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("KeyboardLayout");
    const Vok_Int iVersion = rkReader.ReadInt("Version");
    // Version 1 is the named-key format and 0 is rejected with a log entry; every other value,
    // negatives included, is read as the weighted format.
    if (iVersion == 1)
    {
        ReadVersion1();
    }
    else if (iVersion == 0)
    {
        CGUITrace::Log("ERROR: ",
                       "CGUIOnscreenKeyboard::LoadLayout: Invalid file contents. Please select valid "
                       "keyboard-layout.\n",
                       kpcSource, Vok_String(__LINE__));
    }
    else
    {
        ReadVersion2();
    }
}

void CGUIOnscreenKeyboardLayout::ReadVersion1()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const Vok_String kAbc("abc");
    const Vok_String kABC("ABC");
    const Vok_String k123("123");
    const Vok_String kSym("SYM");
    const Vok_String kSpace("SPACE");
    const Vok_String kEnter("ENTER");
    const Vok_String kBack("BACK");

    for (Vok_UInt uiGroup = 0; uiGroup < 4; ++uiGroup)
    {
        rkReader.DeleteCommentTag("Group");
        // Each group becomes one page, appended before its rows are read so that a throw inside
        // leaves it owned by m_pkPages and freed by Clear.
        KeyboardPage_t* pkPage = NewNode<KeyboardPage_t>();
        pkPage->eType = caeVersion1Pages[uiGroup];
        Append(m_pkPages, pkPage);
        const Vok_UInt uiRows = rkReader.ReadUInt("RowCount");
        CGUIStreamArrayFiller<KeyboardLine_t*> kLines(pkPage->pkLines, uiRows, "RowCount");
        for (Vok_UInt uiRow = 0; uiRow < uiRows; ++uiRow)
        {
            KeyboardLine_t* pkLine = NewNode<KeyboardLine_t>();
            Append(kLines, pkLine);
            rkReader.DeleteCommentTag("Row");
            // The row width is read only to step past it; widths come from the key count instead.
            rkReader.ReadFloat("RowWidth");
            const Vok_UInt uiChars = rkReader.ReadUInt("CharCount");
            CGUIStreamArrayFiller<KeyboardKey_t*> kKeys(pkLine->pkKeys, uiChars, "CharCount");
            for (Vok_UInt uiChar = 0; uiChar < uiChars; ++uiChar)
            {
                const Vok_String kText = rkReader.ReadString("Char");
                KeyboardKey_t* pkKey = NewNode<KeyboardKey_t>();
                pkKey->kString = kText;
                // Four names become page switches and keep their label, while SPACE, ENTER and
                // BACK become special keys with a fixed code and a replacement label.
                if (kText == kAbc)
                {
                    pkKey->eType = KT_PAGE_LOWERCASE;
                }
                else if (kText == kABC)
                {
                    pkKey->eType = KT_PAGE_UPPERCASE;
                }
                else if (kText == k123)
                {
                    pkKey->eType = KT_PAGE_NUMBERS;
                }
                else if (kText == kSym)
                {
                    pkKey->eType = KT_PAGE_SYMBOLS;
                }
                else if (kText == kSpace)
                {
                    pkKey->eType = KT_SPECIAL_KEY;
                    pkKey->uiKeyCode = 32;
                    pkKey->kString = "Space";
                }
                else if (kText == kEnter)
                {
                    pkKey->eType = KT_SPECIAL_KEY;
                    pkKey->uiKeyCode = 13;
                    pkKey->kString = CharString(0x23CE);
                }
                else if (kText == kBack)
                {
                    pkKey->eType = KT_SPECIAL_KEY;
                    pkKey->uiKeyCode = 8;
                    pkKey->kString = CharString(0x232B);
                }
                else
                {
                    // Any other text is a printable key whose code is its first UTF-16 unit, e.g.
                    // "a" gives 0x61; an empty entry gets code 0.
                    pkKey->eType = KT_PRINTABLE_KEY;
                    pkKey->uiKeyCode = kText.IsEmpty() ? 0u : kText.GetInternalUTF16()[0];
                }
                Append(kKeys, pkKey);
            }
            // Every version-1 key has weight 1, so the total width is the key count, e.g. 10 keys
            // give 10; the mask keeps it within 8 bits like the version-2 sum.
            pkLine->uiTotalWidth = kKeys.GetCount() & 0xFF;
            rkReader.DeleteCommentTag("/Row");
        }
        rkReader.DeleteCommentTag("/Group");
    }
    rkReader.DeleteCommentTag("/KeyboardLayout");
}

void CGUIOnscreenKeyboardLayout::ReadVersion2()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Pages, lines and keys are appended before they are filled, as in ReadVersion1, so a throw
    // leaves a partial tree that is still owned.
    const Vok_UInt uiPages = rkReader.ReadUInt("Pages");
    CGUIStreamArrayFiller<KeyboardPage_t*> kPages(m_pkPages, uiPages, "Pages");
    for (Vok_UInt uiPage = 0; uiPage < uiPages; ++uiPage)
    {
        KeyboardPage_t* pkPage = NewNode<KeyboardPage_t>();
        Append(kPages, pkPage);
        rkReader.DeleteCommentTag("Page");
        pkPage->eType = static_cast<KeyboardPageType_t>(rkReader.ReadUInt("Type") & 0xFF);
        const Vok_UInt uiRows = rkReader.ReadUInt("Rows");
        CGUIStreamArrayFiller<KeyboardLine_t*> kLines(pkPage->pkLines, uiRows, "Rows");
        for (Vok_UInt uiRow = 0; uiRow < uiRows; ++uiRow)
        {
            KeyboardLine_t* pkLine = NewNode<KeyboardLine_t>();
            Append(kLines, pkLine);
            rkReader.DeleteCommentTag("Row");
            const Vok_UInt uiKeys = rkReader.ReadUInt("NumKeys");
            CGUIStreamArrayFiller<KeyboardKey_t*> kKeys(pkLine->pkKeys, uiKeys, "NumKeys");
            // Running 8-bit weight total that wraps past 255, e.g. weights 200 and 100 give 44.
            Vok_UByte ubSum = 0;
            for (Vok_UInt uiKey = 0; uiKey < uiKeys; ++uiKey)
            {
                KeyboardKey_t* pkKey = NewNode<KeyboardKey_t>();
                Append(kKeys, pkKey);
                rkReader.DeleteCommentTag("Key");
                ReadKeyFields(rkReader, *pkKey);
                // Sub-keys carry no weight of their own; only top-level keys have Weight in the
                // stream.
                pkKey->ubWidth = rkReader.ReadUByte("Weight");
                const Vok_UInt uiSubKeys = rkReader.ReadUInt("NumSubKeys");
                if (uiSubKeys != 0)
                {
                    pkKey->pkSubChars = NewNode<KeyboardSubChars_t>();
                    // Up to five sub-keys fit in one row; six or more use two.
                    pkKey->pkSubChars->uiNumRows = (uiSubKeys > 5) ? 2 : 1;
                    CGUIStreamArrayFiller<KeyboardKey_t*> kSubKeys(pkKey->pkSubChars->pkKeys, uiSubKeys, "NumSubKeys");
                    for (Vok_UInt uiSub = 0; uiSub < uiSubKeys; ++uiSub)
                    {
                        KeyboardKey_t* pkSubKey = NewNode<KeyboardKey_t>();
                        Append(kSubKeys, pkSubKey);
                        rkReader.DeleteCommentTag("SubKey");
                        ReadKeyFields(rkReader, *pkSubKey);
                        rkReader.DeleteCommentTag("/SubKey");
                        // A sub-key stored without a label shows the character of its code, e.g.
                        // code 0x41 gives "A".
                        if (pkSubKey->kString.IsEmpty())
                        {
                            pkSubKey->kString = CharString(pkSubKey->uiKeyCode);
                        }
                    }
                }
                // The same fallback applies to the key itself.
                if (pkKey->kString.IsEmpty())
                {
                    pkKey->kString = CharString(pkKey->uiKeyCode);
                }
                ubSum = static_cast<Vok_UByte>(ubSum + pkKey->ubWidth);
                rkReader.DeleteCommentTag("/Key");
            }
            pkLine->uiTotalWidth = ubSum;
            rkReader.DeleteCommentTag("/Row");
        }
        rkReader.DeleteCommentTag("/Page");
    }
    rkReader.DeleteCommentTag("/KeyboardLayout");
}

// The flag is ignored: no class header is written, the version is always 2, and fields follow the
// order ReadVersion2 reads. Page indices, rectangles and line totals are not written, because
// CalcKeyRects and ReadVersion2 derive them.
void CGUIOnscreenKeyboardLayout::WriteToStream(bool)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("KeyboardLayout");
    rkWriter.WriteUInt(2, "Version");
    rkWriter.WriteUInt(m_pkPages.GetQuantity(), "Pages");
    for (Vok_UInt uiPage = 0; uiPage < m_pkPages.GetQuantity(); ++uiPage)
    {
        const KeyboardPage_t& rkPage = *m_pkPages[uiPage];
        rkWriter.WriteCommentTag("Page");
        rkWriter.WriteUInt(rkPage.eType, "Type");
        rkWriter.WriteUInt(rkPage.pkLines.GetQuantity(), "Rows");
        for (Vok_UInt uiRow = 0; uiRow < rkPage.pkLines.GetQuantity(); ++uiRow)
        {
            const KeyboardLine_t& rkLine = *rkPage.pkLines[uiRow];
            rkWriter.WriteCommentTag("Row");
            rkWriter.WriteUInt(rkLine.pkKeys.GetQuantity(), "NumKeys");
            for (Vok_UInt uiKey = 0; uiKey < rkLine.pkKeys.GetQuantity(); ++uiKey)
            {
                const KeyboardKey_t& rkKey = *rkLine.pkKeys[uiKey];
                rkWriter.WriteCommentTag("Key");
                rkWriter.WriteUInt(rkKey.eType, "Type");
                rkWriter.WriteString(rkKey.kString, "String");
                rkWriter.WriteHex(rkKey.uiKeyCode, "Code");
                rkWriter.WriteUByte(rkKey.ubWidth, "Weight");
                // A key without a sub-key set writes a count of 0, which ReadVersion2 reads back
                // as no set.
                const Vok_UInt uiSubKeys = (rkKey.pkSubChars != nullptr) ? rkKey.pkSubChars->pkKeys.GetQuantity() : 0;
                rkWriter.WriteUInt(uiSubKeys, "NumSubKeys");
                for (Vok_UInt uiSub = 0; uiSub < uiSubKeys; ++uiSub)
                {
                    const KeyboardKey_t& rkSubKey = *rkKey.pkSubChars->pkKeys[uiSub];
                    rkWriter.WriteCommentTag("SubKey");
                    rkWriter.WriteUInt(rkSubKey.eType, "Type");
                    rkWriter.WriteString(rkSubKey.kString, "String");
                    rkWriter.WriteHex(rkSubKey.uiKeyCode, "Code");
                    rkWriter.WriteCommentTag("/SubKey");
                }
                rkWriter.WriteCommentTag("/Key");
            }
            rkWriter.WriteCommentTag("/Row");
        }
        rkWriter.WriteCommentTag("/Page");
    }
    rkWriter.WriteCommentTag("/KeyboardLayout");
}

void CGUIOnscreenKeyboardLayout::CalcKeyRects(float vWidth, float vHeight)
{
    // A zero argument keeps the size from an earlier call, so the model can be laid out again with
    // (0, 0) after weights change.
    if (vWidth != 0.0f)
    {
        m_vWidth = vWidth;
    }
    if (vHeight != 0.0f)
    {
        m_vHeight = vHeight;
    }
    for (Vok_UInt uiPage = 0; uiPage < m_pkPages.GetQuantity(); ++uiPage)
    {
        KeyboardPage_t& rkPage = *m_pkPages[uiPage];
        // Pages are numbered here by their position, not by anything in the stream.
        rkPage.ubIndex = static_cast<Vok_UByte>(uiPage);
        const Vok_UInt uiRows = rkPage.pkLines.GetQuantity();
        // Rows share the height evenly, e.g. a height of 200 over 4 rows gives 50 each, and row 2
        // starts at y 100; a page without rows runs no row loop.
        const float vRowHeight = m_vHeight / static_cast<float>(uiRows);
        for (Vok_UInt uiRow = 0; uiRow < uiRows; ++uiRow)
        {
            KeyboardLine_t& rkLine = *rkPage.pkLines[uiRow];
            const float vY = static_cast<float>(uiRow) * vRowHeight;
            Vok_UByte ubSum = 0;
            for (Vok_UInt uiKey = 0; uiKey < rkLine.pkKeys.GetQuantity(); ++uiKey)
            {
                ubSum = static_cast<Vok_UByte>(ubSum + rkLine.pkKeys[uiKey]->ubWidth);
            }
            rkLine.uiTotalWidth = ubSum;
            // Weights adding up to 0 in 8 bits give no unit: the row's keys
            // stay empty and so are neither drawn nor hit.
            const float vUnit = (ubSum != 0) ? (m_vWidth / static_cast<float>(ubSum)) : 0.0f;
            // Keys are laid left to right by weight: width 300 and weights 1, 2, 1 give a sum of 4
            // and a unit of 75, so the keys span 0–75, 75–225 and 225–300. Sub-keys get no
            // rectangle here.
            float vX = 0.0f;
            for (Vok_UInt uiKey = 0; uiKey < rkLine.pkKeys.GetQuantity(); ++uiKey)
            {
                KeyboardKey_t& rkKey = *rkLine.pkKeys[uiKey];
                const float vKeyWidth = static_cast<float>(rkKey.ubWidth) * vUnit;
                rkKey.kRect.Assign(vX, vY, vX + vKeyWidth, vY + vRowHeight);
                vX += vKeyWidth;
            }
            // The line rectangle spans the full width regardless of its keys.
            rkLine.kRect.Assign(0.0f, vY, m_vWidth, vY + vRowHeight);
        }
    }
}
