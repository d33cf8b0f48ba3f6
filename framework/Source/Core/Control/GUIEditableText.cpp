/*
 * Implements a text that can be edited in place, on top of the base text's layout and drawing: a
 * caret, a selection, insertion and deletion, an optional masked password mode, and streaming.
 * Edits work on m_kAccumulatedWidth, a list of prefix widths. Each line holds an entry 0 plus one
 * entry per character, and a wrapped text keeps one such group per line of m_kListStringsExtended,
 * so a width index counts one more position per line boundary than the character offset. Caret and
 * selection are three such width indices, and public operations call SyncWidths first so that the
 * list matches the string. For bidirectional text the entries of each left-to-right run are stored
 * reversed, and the turning-point lists record the runs for the caret, cell and hit-test code.
 */
#include "GUIEditableText.h"
#include "GUITextPart.h"

#include "ArabicUTFConverter.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITextTypeID.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "Vok_Memory.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace
{

// Tag set with SetXMLTag in Init, and written and stripped around this class's own fields in the
// stream.
const char* const cpcEditableTag = "GUIEditableText";

// Builds a float from a fixed bit pattern; memcpy reinterprets the bits without a pointer cast.
// The result serves as a single-line text's width and as a wrapped text's height while lines are
// being laid out.
float LargestFloat()
{
    const uint32_t uiBits = 0x7F7FFFFFu;
    float vMax = 0.0f;
    memcpy(&vMax, &uiBits, sizeof(vMax));
    return vMax;
}

// Shortcut to the graphics wrapper held by the component manager singleton, used for drawing and
// invalidation.
CGfxWrap& GfxWrap()
{
    return CGUIComponentManager::GetInstance().GetGfxWrap();
}


// Order predicate for WidthList::Sort in GetBestCursorPosition.
bool Ascending(float vA, float vB)
{
    return vA < vB;
}

// Calls fRun(start, end) for each left-to-right run [start, end) of a
// logical-order string inside right-to-left text, by the string's embedding
// levels. Characters beyond the level table count as left to right.
template <typename F>
void ForEachLtrRun(const Vok_String& kText, F fRun)
{
    // The level table is zeroed first, so any entry GetEmbeddingLevels does not write still has a
    // defined value.
    int aiLevels[ciBidiMaxChars];
    for (int i = 0; i < ciBidiMaxChars; ++i)
    {
        aiLevels[i] = 0;
    }
    GetEmbeddingLevels(kText, aiLevels);
    const unsigned int uiLength = kText.GetLength();
    const auto IsRtL = [&aiLevels](unsigned int uiChar) {
        return (uiChar < static_cast<unsigned int>(ciBidiMaxChars)) && (EmbeddingDirection(aiLevels[uiChar]) == 2);
    };
    // Example: if the levels mark characters 0, 1 and 4 of a five-character string as right to
    // left, the loop skips 0 and 1, collects 2 and 3, calls fRun(2, 4) and then skips 4.
    unsigned int j = 0;
    while (j < uiLength)
    {
        if (IsRtL(j))
        {
            ++j;
            continue;
        }
        const unsigned int s = j;
        while ((j < uiLength) && !IsRtL(j))
        {
            ++j;
        }
        fRun(s, j);
    }
}

// Reverses the values of the entries uiFrom to uiTo (inclusive), counted from
// the position kEntry0.
void ReverseEntries(CGUIEditableText::WidthList::Iterator kEntry0, unsigned int uiFrom, unsigned int uiTo)
{
    CGUIEditableText::WidthList::Iterator kLow = kEntry0;
    for (unsigned int k = 0; (k < uiFrom) && kLow.IsValid(); ++k)
    {
        ++kLow;
    }
    CGUIEditableText::WidthList::Iterator kHigh = kLow;
    for (unsigned int k = uiFrom; (k < uiTo) && kHigh.IsValid(); ++k)
    {
        ++kHigh;
    }
    // If the list ends before either position, nothing is swapped.
    if (!kLow.IsValid() || !kHigh.IsValid())
    {
        return;
    }
    // Example: uiFrom 3 and uiTo 5 swap entries 3 and 5 and leave 4. Reversing the same range
    // twice restores it, and ReverseLtrRunsOfLines relies on this.
    for (unsigned int uiLow = uiFrom, uiHigh = uiTo; uiLow < uiHigh; ++uiLow, --uiHigh)
    {
        const float vSwap = *kLow;
        *kLow = *kHigh;
        *kHigh = vSwap;
        ++kLow;
        --kHigh;
    }
}

bool HasSpace(const Vok_String& kText)
{
    // Compares UTF-16 code units with the ASCII space only; other space characters do not count.
    const unsigned short* pusText = kText.GetInternalUTF16();
    for (unsigned int i = 0; i < kText.GetLength(); ++i)
    {
        if (pusText[i] == ' ')
        {
            return true;
        }
    }
    return false;
}

} // namespace

// Construction

template <class Make>
void CGUIEditableText::MakeWhole(const Make& rkMake)
{
    // Allocations made with nothrow new inside rkMake return null instead of throwing, so a change
    // in the count returned by Vok_GetFailedAllocs is turned into a CGUIException. A constructor
    // that throws never runs the destructor, so the password string is freed here before the
    // exception is rethrown.
    const size_t tFailed = Vok_GetFailedAllocs();
    try
    {
        rkMake();
        if (Vok_GetFailedAllocs() != tFailed)
        {
            throw CGUIException();
        }
    }
    catch (const CGUIException&)
    {
        delete m_pkPassword;
        m_pkPassword = nullptr;
        throw;
    }
}

CGUIEditableText::CGUIEditableText(const CGUIObject* pkParentObject, const Vok_String& kText, const float& vXPos,
                                   const float& vYPos, const float& vTextWidth, bool bWordWrap)
    : CGUIText(pkParentObject, kText, vXPos, vYPos, !bWordWrap), m_bRtLEmbedding(false), m_vCursorWidth(1.0f),
      m_bCursorVisible(false), m_bPasswordMode(false), m_pkPassword(nullptr), m_kPwdChar("*")
{
    // Init runs after ReplaceString, so the widths it measures belong to the given string.
    MakeWhole([&] {
        // The string goes through the text's setter, so that a right-to-left
        // string is shaped as every other string of a text.
        if (!kText.IsEmpty())
        {
            ReplaceString(kText);
        }
        Init(vTextWidth);
    });
}

CGUIEditableText::CGUIEditableText(const CGUIObject* pkParentObject, const TextResource_t& eTextID,
                                   const float& vXPos, const float& vYPos, const float& vTextWidth, bool bWordWrap)
    : CGUIText(pkParentObject, eTextID, vXPos, vYPos, !bWordWrap), m_bRtLEmbedding(false), m_vCursorWidth(1.0f),
      m_bCursorVisible(false), m_bPasswordMode(false), m_pkPassword(nullptr), m_kPwdChar("*")
{
    // Text-ID variant: the string comes from the text ID, so only Init is needed.
    MakeWhole([&] { Init(vTextWidth); });
}

CGUIEditableText::CGUIEditableText(const CGUIEditableText& rkOther)
    : CGUIText(rkOther), m_bRtLEmbedding(false), m_vCursorWidth(1.0f), m_bCursorVisible(false),
      m_bPasswordMode(false), m_pkPassword(nullptr), m_kPwdChar("*")
{
    // Init is not called here. The password string is allocated in this lambda, and everything
    // else, including the width list and the indices, comes from CopyAttributes.
    MakeWhole([&] {
        m_pkPassword = new (std::nothrow) Vok_String("");
        CopyAttributes(rkOther);
    });
}

CGUIEditableText::~CGUIEditableText()
{
    delete m_pkPassword;
    m_pkPassword = nullptr;
    m_kAccumulatedWidth.RemoveAll();
    ResetTurningPoints();
}

CGUIEditableText& CGUIEditableText::operator=(const CGUIEditableText& rkOther)
{
    if (this != &rkOther)
    {
        // The base assignment also copies the source's parent pointer; restoring it keeps this
        // text attached to its own parent.
        const CGUIObject* pkParent = m_pkParentObject;
        CGUIText::operator=(rkOther);
        m_pkParentObject = pkParent;
        CopyAttributes(rkOther);
    }
    return *this;
}

void CGUIEditableText::Init(const float& vTextWidth)
{
    // Rotation is fixed at RO_0. The caret and selection rectangles below are computed from
    // horizontal widths and line heights only.
    SetRotation(CGUICommonEnums::RO_0);
    // A text made before any font exists (by a factory) is measured when it
    // is first used.
    const bool bCanMeasure = CGUIComponentManager::GetInstance().HasFntWrap();
    // A single line gets LargestFloat() as its width and one line height as its height. A wrapped
    // text takes vTextWidth as the width its lines are broken at, and LargestFloat() as its
    // height.
    if (IsTextSingleLine())
    {
        SetTextWidth(LargestFloat());
        if (bCanMeasure)
        {
            CGUIText::AdaptText();
        }
        SetTextHeight(m_vLineHeight);
    }
    else
    {
        SetTextWidth(vTextWidth);
        SetTextHeight(LargestFloat());
    }
    // The selection colour starts from the global default highlight colour.
    AddColorProperty(INDEX_COLOR_SELECTION, false,
                     CGUIComponentManager::GetInstance().GetProperties().GetGlobalColorProperty(
                         GUI_PROP_DEFAULT_HIGHLIGHT_COLOR),
                     DUMMY_PROPERTY);
    m_vCursorWidth = 1.0f;
    m_bPasswordMode = false;
    m_bUseEllipsis = false;
    m_bCursorVisible = false;
    // Deleting first keeps Init from leaking a string set earlier; on the constructors' null
    // pointer it does nothing.
    delete m_pkPassword;
    m_pkPassword = new (std::nothrow) Vok_String("");
    m_kPwdChar = Vok_String("*");
    SetXMLTag(cpcEditableTag);
    // The list keeps at least entry 0, the caret position before the first character.
    // RebuildWidths then adds one entry per character, but only when a font can be measured.
    m_kAccumulatedWidth.RemoveAll();
    m_kAccumulatedWidth.AddAtEnd(0.0f);
    if (bCanMeasure)
    {
        RebuildWidths();
    }
    m_kIndexOfWidthList.SetCursorIndex(0);
    m_kSelStartIndexOfWidthList.SetCursorIndex(0);
    m_kSelEndIndexOfWidthList.SetCursorIndex(0);
}

CGUIText* CGUIEditableText::Clone() const
{
    return new (std::nothrow) CGUIEditableText(*this);
}

void CGUIEditableText::CopyAttributes(const CGUIEditableText& rkSource)
{
    if (&rkSource != this)
    {
        // The lists are copied only from another object.
        m_kAccumulatedWidth = rkSource.m_kAccumulatedWidth;
        m_kListStringsExtended = rkSource.m_kListStringsExtended;
        m_kLogicalString = rkSource.m_kLogicalString;
        ResetTurningPoints();
        unsigned int uiValue = 0;
        // The source's turning-point lists are walked with GetFirst and GetNext, which are called
        // through const_cast on the const source.
        for (bool bMore = const_cast<Vok_TList<unsigned int>&>(rkSource.m_kBidiTurnPoints.fromRtLIndex).GetFirst(uiValue);
             bMore; bMore = const_cast<Vok_TList<unsigned int>&>(rkSource.m_kBidiTurnPoints.fromRtLIndex).GetNext(uiValue))
        {
            m_kBidiTurnPoints.fromRtLIndex.AddUnique(uiValue);
        }
        for (bool bMore = const_cast<Vok_TList<unsigned int>&>(rkSource.m_kBidiTurnPoints.fromLtRIndex).GetFirst(uiValue);
             bMore; bMore = const_cast<Vok_TList<unsigned int>&>(rkSource.m_kBidiTurnPoints.fromLtRIndex).GetNext(uiValue))
        {
            m_kBidiTurnPoints.fromLtRIndex.AddUnique(uiValue);
        }
        LeftEmbedding kField{};
        Vok_TList<LeftEmbedding>& rkFields = const_cast<Vok_TList<LeftEmbedding>&>(rkSource.m_kBidiTurnPoints.leftEmbeddingLevels);
        for (bool bMore = rkFields.GetFirst(kField); bMore; bMore = rkFields.GetNext(kField))
        {
            m_kBidiTurnPoints.leftEmbeddingLevels.AddUnique(kField);
        }
    }
    m_kIndexOfWidthList.SetCursorIndex(0);
    m_kSelStartIndexOfWidthList.SetCursorIndex(0);
    m_kSelEndIndexOfWidthList.SetCursorIndex(0);
    m_kIndexOfWidthList = rkSource.m_kIndexOfWidthList;
    m_kSelStartIndexOfWidthList = rkSource.m_kSelStartIndexOfWidthList;
    m_kSelEndIndexOfWidthList = rkSource.m_kSelEndIndexOfWidthList;
    m_kPwdChar = rkSource.m_kPwdChar;
    if (m_pkPassword == nullptr)
    {
        m_pkPassword = new (std::nothrow) Vok_String("");
    }
    if ((&rkSource != this) && (m_pkPassword != nullptr))
    {
        *m_pkPassword = (rkSource.m_pkPassword != nullptr) ? *rkSource.m_pkPassword : Vok_String("");
    }
    m_bCursorVisible = rkSource.m_bCursorVisible;
    m_bPasswordMode = rkSource.m_bPasswordMode;
    m_vCursorWidth = rkSource.m_vCursorWidth;
    m_vLineHeight = rkSource.m_vLineHeight;
    // Ellipsis stays off and m_bAdaptText is false, so the copied lines and width list are used as
    // they are instead of being laid out again.
    m_bUseEllipsis = false;
    AddColorProperty(INDEX_COLOR_SELECTION, false, rkSource.GetColorValue(INDEX_COLOR_SELECTION), DUMMY_PROPERTY);
    m_bAdaptText = false;
    // Keeps the copied caret and selection within the copied width list.
    ClampIndices();
}

// The width list

float CGUIEditableText::GetWidthAt(unsigned int uiIndex) const
{
    // An index past the list yields 0.0f instead of failing.
    WidthList::Iterator kIter = m_kAccumulatedWidth.GetAt(uiIndex);
    return kIter.IsValid() ? *kIter : 0.0f;
}

void CGUIEditableText::SetWidthAt(unsigned int uiIndex, float vWidth)
{
    WidthList::Iterator kIter = m_kAccumulatedWidth.GetAt(uiIndex);
    if (kIter.IsValid())
    {
        *kIter = vWidth;
    }
}

// The caret can stand before each character and after the last one, so a single line of n
// characters has n + 1 entries and this returns n. An empty list gives 0.
unsigned int CGUIEditableText::GetLastCursorPos() const
{
    const unsigned int uiCount = m_kAccumulatedWidth.GetQuantity();
    return (uiCount == 0) ? 0 : (uiCount - 1);
}

float CGUIEditableText::MeasureWidth(const Vok_String& kStr)
{
    if (kStr.IsEmpty())
    {
        return 0.0f;
    }
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    MeasureString(kStr, vWidth, vHeight);
    return vWidth;
}

Vok_String CGUIEditableText::GetLogicalText() const
{
    // The lines of a word-wrapped text are the logical order itself; turning
    // the display order back would reorder mixed runs.
    Vok_String kLines;
    if (LinesHoldText(kLines))
    {
        return kLines;
    }
    if (IsBidi())
    {
        // A single line keeps the string it was given for the same reason.
        if (IsTextSingleLine() && ShowsLogicalString())
        {
            return m_kLogicalString;
        }
        // Otherwise the shown, shaped text is converted back with GetInternTextData.
        return ArabicUTFConverter::GetInternTextData(GetText(), true);
    }
    return GetText();
}

// True when shaping the cached m_kLogicalString gives the text currently shown. A string set
// without ReplaceString, such as a text ID's string replaced by a language switch, leaves the
// cache stale and makes this false.
bool CGUIEditableText::ShowsLogicalString() const
{
    bool bConverted = false;
    return ArabicUTFConverter::ConvertArabic(m_kLogicalString, bConverted) == GetText();
}

// Concatenates every line into rkLines, which the caller passes empty, and reports whether the
// lines still make up the shown text. rkLines is filled even when the result is false. SyncWidths
// lays the lines out again on a false result.
bool CGUIEditableText::LinesHoldText(Vok_String& rkLines) const
{
    if (IsTextSingleLine() || m_kListStringsExtended.IsEmpty())
    {
        return false;
    }
    for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin(); kIter.IsValid(); ++kIter)
    {
        rkLines += (*kIter).GetText();
    }
    if (!IsBidi())
    {
        return rkLines == GetText();
    }
    bool bConverted = false;
    return ArabicUTFConverter::ConvertArabic(rkLines, bConverted) == GetText();
}

// Returns at least 1, so callers that subtract one for the boundaries between lines never go below
// zero.
unsigned int CGUIEditableText::LineCountForIndices() const
{
    if (IsTextSingleLine())
    {
        return 1;
    }
    const unsigned int uiLines = m_kListStringsExtended.GetQuantity();
    return (uiLines == 0) ? 1 : uiLines;
}

// On a single line the length is the list's last position, not the string's length. A line number
// past the last line gives 0.
unsigned int CGUIEditableText::LineLength(unsigned int uiLine) const
{
    if (IsTextSingleLine())
    {
        return GetLastCursorPos();
    }
    ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetAt(uiLine);
    return kIter.IsValid() ? (*kIter).GetText().GetLength() : 0;
}

unsigned int CGUIEditableText::LineStartIndex(unsigned int uiLine) const
{
    if (IsTextSingleLine())
    {
        return 0;
    }
    unsigned int uiStart = 0;
    unsigned int uiLineIndex = 0;
    for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin();
         kIter.IsValid() && (uiLineIndex < uiLine); ++kIter, ++uiLineIndex)
    {
        uiStart += (*kIter).GetText().GetLength() + 1;
    }
    return uiStart;
}

// Returns the number of entries the width list must hold for the current string: the characters
// plus one per line. For the lines "ab" and "cde" that is 3 + 4 = 7. A single line in password
// mode counts the mask characters, otherwise the logical text.
unsigned int CGUIEditableText::ExpectedEntryCount() const
{
    if (IsTextSingleLine())
    {
        return (m_bPasswordMode ? GetText().GetLength() : GetLogicalText().GetLength()) + 1;
    }
    unsigned int uiCount = 0;
    for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin(); kIter.IsValid(); ++kIter)
    {
        uiCount += (*kIter).GetText().GetLength() + 1;
    }
    return (uiCount == 0) ? 1 : uiCount;
}

// Brings the width list back in line with the string before indices are used. A single line is
// rebuilt only when the entry count is wrong. Wrapped lines are laid out again when m_bAdaptText
// is set, when their joined strings no longer match the shown text, or when the count is wrong.
// The indices are clamped afterwards in every case.
void CGUIEditableText::SyncWidths()
{
    if (IsTextSingleLine())
    {
        if (m_kAccumulatedWidth.GetQuantity() != ExpectedEntryCount())
        {
            RebuildWidths();
        }
    }
    else
    {
        Vok_String kLines;
        if (m_bAdaptText || !LinesHoldText(kLines) || (m_kAccumulatedWidth.GetQuantity() != ExpectedEntryCount()))
        {
            RelayoutWrapped();
        }
    }
    ClampIndices();
}

// Keeps the caret and the selection end within the list, and the selection start no later than the
// selection end. The start is moved by copying the end, not clamped separately.
void CGUIEditableText::ClampIndices()
{
    const unsigned int uiLast = GetLastCursorPos();
    if (m_kIndexOfWidthList.GetCursorIndex() > uiLast)
    {
        m_kIndexOfWidthList.SetCursorIndex(uiLast);
    }
    if (m_kSelEndIndexOfWidthList.GetCursorIndex() > uiLast)
    {
        m_kSelEndIndexOfWidthList.SetCursorIndex(uiLast);
    }
    if (m_kSelStartIndexOfWidthList.GetCursorIndex() > m_kSelEndIndexOfWidthList.GetCursorIndex())
    {
        m_kSelStartIndexOfWidthList = m_kSelEndIndexOfWidthList;
    }
}

void CGUIEditableText::RebuildWidths()
{
    if (!IsTextSingleLine())
    {
        RelayoutWrapped();
        return;
    }
    m_kAccumulatedWidth.RemoveAll();
    m_kAccumulatedWidth.AddAtEnd(0.0f);
    ResetTurningPoints();
    // ComputeBidiWidths ends with SetIndexOfWidthList, which collapses the selection. The caret
    // and selection are therefore saved here and restored and clamped after measuring, so a
    // rebuild keeps their positions wherever the new list allows.
    const unsigned int uiCaret = m_kIndexOfWidthList.GetCursorIndex();
    const unsigned int uiSelStart = m_kSelStartIndexOfWidthList.GetCursorIndex();
    const unsigned int uiSelEnd = m_kSelEndIndexOfWidthList.GetCursorIndex();
    m_kIndexOfWidthList.SetCursorIndex(0);
    if (!GetText().IsEmpty())
    {
        if (IsBidi() && !m_bPasswordMode)
        {
            // A bidirectional string is measured from its logical order, except in password mode,
            // where the mask characters are measured as shown.
            ComputeBidiWidths(GetLogicalText(), 0);
        }
        else
        {
            ComputeWidths(GetText(), 0);
        }
    }
    else
    {
        // An empty string still needs room for the caret.
        m_vTextWidth = m_vCursorWidth;
        EnsureMinimumTextWidth();
    }
    m_kIndexOfWidthList.SetCursorIndex(uiCaret);
    m_kSelStartIndexOfWidthList.SetCursorIndex(uiSelStart);
    m_kSelEndIndexOfWidthList.SetCursorIndex(uiSelEnd);
    ClampIndices();
}

void CGUIEditableText::ComputeWidths(const Vok_String& kInserted, unsigned int uiStartIndex)
{
    // Adds entries for kInserted at width index uiStartIndex and updates the entries after it. The
    // string must already contain the insertion; Insert calls ReplaceString first. A start past
    // the list changes nothing.
    if (uiStartIndex > GetLastCursorPos())
    {
        return;
    }
    SelectFont();
    const bool bWrap = !IsTextSingleLine();
    Vok_String kHead;
    unsigned int uiTail = 0;
    unsigned int uiLine = 0;
    unsigned int uiWanted = 0;
    if (bWrap)
    {
        // The height is opened up while lines may be added; UpdateWrappedExtent sets the real
        // height at the end.
        m_vTextHeight = LargestFloat();
        if (m_kListStringsExtended.IsEmpty())
        {
            m_kListStringsExtended.AddAtEnd(ExtendedString_t(Vok_String(""), 0.0f, m_vLineHeight));
        }
        // The edited line takes the inserted characters; head and tail are
        // the two parts of its old string.
        const CursorPos_t kPos = GetCursorPositionFromIndex(uiStartIndex);
        uiLine = kPos.m_uiLineIndex;
        ExtendedString_t* pkLine = LineAt(uiLine);
        if (pkLine == nullptr)
        {
            return;
        }
        const Vok_String kOld(pkLine->GetText());
        kHead = TextPart(kOld, 0, kPos.m_uiCharIndex);
        // uiTail counts the line's characters after the insertion point. Only their entries move,
        // because each later line's entries are relative to that line's own entry 0.
        uiTail = kOld.GetLength() - kHead.GetLength();
        pkLine->SetText(kHead + kInserted + TextPart(kOld, kPos.m_uiCharIndex, kOld.GetLength()));
        uiWanted = ExpectedEntryCount();
    }
    else
    {
        const Vok_String kText = m_bPasswordMode ? GetText() : GetLogicalText();
        kHead = TextPart(kText, 0, uiStartIndex);
        uiWanted = kText.GetLength() + 1;
        // Counted before any entries are added, so it is the number of old entries after the
        // start. Example: "abcd" has 5 entries, so inserting at 2 gives uiTail 2.
        uiTail = m_kAccumulatedWidth.GetQuantity() - uiStartIndex - 1;
    }
    // Zero entries for the characters the list lacks.
    WidthList::Iterator kAt = m_kAccumulatedWidth.GetAt(uiStartIndex);
    if (!kAt.IsValid())
    {
        return;
    }
    // If an addition fails, the list stays partly grown and no widths are written.
    while (m_kAccumulatedWidth.GetQuantity() < uiWanted)
    {
        if (!m_kAccumulatedWidth.AddAfter(0.0f, kAt))
        {
            return;
        }
    }
    // kAt still holds the old width up to the insertion point. Its difference from the new
    // accumulated width is how far the rest of the line moves.
    const float vOldEntry = *kAt;
    // The inserted characters, each measured as a pair with the character
    // before it so that kerning is counted.
    float vAcc = MeasureWidth(kHead);
    float vPrev = kHead.IsEmpty() ? 0.0f : MeasureWidth(TextPart(kHead, kHead.GetLength() - 1, kHead.GetLength()));
    const unsigned int uiCount = kInserted.GetLength();
    WidthList::Iterator kIter = kAt;
    // Example: if "a" is 5 wide, "b" 6 and "ab" 10, inserting "ab" into an empty line gives, for k
    // = 1, pair "a", increment 5 and entry 5; for k = 2, pair "ab", 10 - 5 = 5 and entry 10. vPrev
    // holds the previous character's own increment, so the kerning of each pair counts once.
    for (unsigned int k = 1; (k <= uiCount) && kIter.IsValid(); ++k)
    {
        Vok_String kPair;
        if (k == 1)
        {
            kPair = kHead.IsEmpty() ? TextPart(kInserted, 0, 1)
                                    : (TextPart(kHead, kHead.GetLength() - 1, kHead.GetLength()) + TextPart(kInserted, 0, 1));
        }
        else
        {
            kPair = TextPart(kInserted, k - 2, k);
        }
        const float vInc = MeasureWidth(kPair) - vPrev;
        vAcc += vInc;
        ++kIter;
        if (kIter.IsValid())
        {
            *kIter = vAcc;
        }
        vPrev = vInc;
    }
    // The rest of the line moves by the width added.
    const float vShift = vAcc - vOldEntry;
    ++kIter;
    for (unsigned int k = 0; (k < uiTail) && kIter.IsValid(); ++k, ++kIter)
    {
        *kIter += vShift;
    }
    if (!bWrap)
    {
        // A single line's width is its last entry plus the caret's width.
        m_vTextWidth = GetWidthAt(GetLastCursorPos()) + m_vCursorWidth;
        EnsureMinimumTextWidth();
        return;
    }
    // A space lets the edited line's first word go back up: the line joins
    // the line before it and is wrapped again from there.
    if (HasSpace(kInserted) && (uiLine > 0))
    {
        JoinWithPreviousLine(uiLine);
        --uiLine;
    }
    // The edited line, or the line it was joined into, is wrapped again from its first entry.
    // kLast is its end entry, whose value becomes the line's width.
    const unsigned int uiFirst = LineStartIndex(uiLine);
    WidthList::Iterator kFirst = m_kAccumulatedWidth.GetAt(uiFirst);
    WidthList::Iterator kLast = m_kAccumulatedWidth.GetAt(uiFirst + LineLength(uiLine));
    ExtendedStringList_t::Iterator kLine = m_kListStringsExtended.GetAt(uiLine);
    if (kLast.IsValid() && kLine.IsValid())
    {
        (*kLine).SetWidth(*kLast);
        AdjustWidths(kLine, kFirst, kLast);
    }
    UpdateWrappedExtent();
    EnsureMinimumTextWidth();
}

void CGUIEditableText::ComputeBidiWidths(const Vok_String& kInserted, unsigned int uiStartIndex)
{
    if (uiStartIndex > GetLastCursorPos())
    {
        return;
    }
    // The caret is read first and set again at the end through SetIndexOfWidthList, which also
    // collapses the selection.
    const unsigned int uiCaret = m_kIndexOfWidthList.GetCursorIndex();
    if (!IsTextSingleLine())
    {
        // The lines are wrapped on the prefix widths of their logical-order
        // strings (the caller has brought the entries back to them); then
        // every line's left-to-right runs are turned round.
        ComputeWidths(kInserted, uiStartIndex);
        ReverseLtrRunsOfLines();
        EnsureMinimumTextWidth();
        SetIndexOfWidthList(uiCaret);
        return;
    }
    SelectFont();
    const Vok_String kM = GetLogicalText();
    const unsigned int uiLength = kM.GetLength();
    WidthList::Iterator kAt = m_kAccumulatedWidth.GetAt(uiStartIndex);
    // The list is sized to the logical length plus one, either grown after kAt or trimmed from the
    // end. On this path every entry is measured again from the whole logical string.
    while (m_kAccumulatedWidth.GetQuantity() < uiLength + 1)
    {
        if (!m_kAccumulatedWidth.AddAfter(0.0f, kAt))
        {
            return;
        }
    }
    while (m_kAccumulatedWidth.GetQuantity() > uiLength + 1)
    {
        float vDropped = 0.0f;
        m_kAccumulatedWidth.RemoveEnd(vDropped);
    }
    // Entry j + 1 is the width of the first j + 1 characters; a left-to-right
    // run inside right-to-left text is drawn left to right, so its entries
    // are then turned round.
    WidthList::Iterator kEntry = m_kAccumulatedWidth.GetBegin();
    ++kEntry;
    // A prefix that measures 0 keeps the entry's previous value.
    for (unsigned int j = 0; (j < uiLength) && kEntry.IsValid(); ++j, ++kEntry)
    {
        const float vWidth = MeasureWidth(TextPart(kM, 0, j + 1));
        if (vWidth != 0.0f)
        {
            *kEntry = vWidth;
        }
    }
    const WidthList::Iterator kEntry0 = m_kAccumulatedWidth.GetBegin();
    // Example: in a 5-character logical string where characters 2 to 4 form a left-to-right run,
    // entries 3 to 5 are reversed. Entry 3 then holds the width of all 5 characters and entry 5
    // the width of the first 3.
    ForEachLtrRun(kM, [&kEntry0](unsigned int s, unsigned int e) { ReverseEntries(kEntry0, s + 1, e); });
    LoadTurningPoints(kM);
    LeftEmbedding kLastField;
    // When the last character lies inside a run, the full width sits at the run's start entry plus
    // one after the reversal (entry 3 in the example above); otherwise it is the last entry.
    if ((uiLength > 0) && GetLTRpivotField(uiLength - 1, kLastField))
    {
        m_vTextWidth = GetWidthAt(kLastField.m_uiStartLtR + 1) + m_vCursorWidth;
    }
    else
    {
        m_vTextWidth = GetWidthAt(GetLastCursorPos()) + m_vCursorWidth;
    }
    EnsureMinimumTextWidth();
    SetIndexOfWidthList(uiCaret);
}

void CGUIEditableText::AdjustStr(Vok_String* pkFirst, Vok_String* pkStr, Vok_String* pkRest,
                                 WidthList::Iterator& rkWidths)
{
    // Splits *pkStr into the part that fits the text width and the rest, using the prefix widths
    // from rkWidths (the string's entry 0), and moves rkWidths to the entry at the break. Example:
    // width 50, "ab cdef" with entries 0, 10, 20, 25, 35, 45, 55, 65. 'e' (k = 5) ends at 55, and
    // the last space before it is at 2, so the break is 3. The result is "ab " and "cdef", with
    // rkWidths on entry 3 (25).
    const Vok_String kStr(*pkStr);
    const unsigned int uiLength = kStr.GetLength();
    const unsigned short* pusText = kStr.GetInternalUTF16();
    // The first character whose end passes the text width; the first
    // character always stays, so that a character wider than the line takes
    // a line of its own and the re-wrap moves on.
    unsigned int uiOverflow = uiLength;
    WidthList::Iterator kEntry = rkWidths;
    ++kEntry;
    ++kEntry;
    for (unsigned int k = 1; (k < uiLength) && kEntry.IsValid(); ++k, ++kEntry)
    {
        if (*kEntry > m_vTextWidth)
        {
            uiOverflow = k;
            break;
        }
    }
    // After the last space before it, as the text's own layout breaks (a
    // space at the line's start is no wrap point); else before it.
    unsigned int uiBreak = uiOverflow;
    for (unsigned int k = uiOverflow; k > 1; --k)
    {
        if (pusText[k - 1] == ' ')
        {
            uiBreak = k;
            break;
        }
    }
    *pkFirst = TextPart(kStr, 0, uiBreak);
    *pkRest = TextPart(kStr, uiBreak, uiLength);
    for (unsigned int k = 0; (k < uiBreak) && rkWidths.IsValid(); ++k)
    {
        ++rkWidths;
    }
}

namespace
{

// Gives a line split at the width position kBreak its first part and makes
// the uiRest entries after kBreak (the rest's) relative to the break.
void KeepFirstPart(CGUIText::ExtendedString_t& rkLine, const Vok_String& kFirst,
                   CGUIEditableText::WidthList::Iterator kBreak, unsigned int uiRest)
{
    // Continuing AdjustStr's example: the base is 25, the line becomes "ab " of width 25, and the
    // rest's entries 35, 45, 55 and 65 become 10, 20, 30 and 40. The break entry stays as the
    // first line's end.
    const float vBase = *kBreak;
    rkLine.SetText(kFirst);
    rkLine.SetWidth(vBase);
    for (unsigned int k = 0; k < uiRest; ++k)
    {
        ++kBreak;
        if (!kBreak.IsValid())
        {
            break;
        }
        *kBreak -= vBase;
    }
}

} // namespace

// Wraps again from kLine, whose entries run from kFirst (entry 0) to kLast (its end), and
// continues down the following lines until a line ends where the wrap rule would break it. Lines
// that are too wide are split with AdjustStr. When a line could take more, the next line is pulled
// up with JoinWithPreviousLine. Each line's entries stay relative to its own entry 0.
void CGUIEditableText::AdjustWidths(ExtendedStringList_t::Iterator kLine, WidthList::Iterator kFirst,
                                    WidthList::Iterator kLast)
{
    if (!kLine.IsValid() || !kFirst.IsValid() || !kLast.IsValid())
    {
        return;
    }
    // uiLine is kLine's position, needed because JoinWithPreviousLine works by line number.
    unsigned int uiLine = 0;
    for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin(); kIter.IsValid() && !(kIter == kLine);
         ++kIter)
    {
        ++uiLine;
    }
    Vok_String kStr;
    Vok_String kHead;
    Vok_String kRest;
    while (true)
    {
        const unsigned int uiLength = (*kLine).GetText().GetLength();
        if ((*kLast > m_vTextWidth) && (uiLength > 1))
        {
            // The line keeps the part that fits; the rest's entries, after
            // the break entry, become relative to it.
            kStr = (*kLine).GetText();
            WidthList::Iterator kBreak = kFirst;
            AdjustStr(&kHead, &kStr, &kRest, kBreak);
            // Read before KeepFirstPart makes the rest's entries relative; in the example above
            // this is 65 - 25 = 40.
            const float vRestWidth = *kLast - *kBreak;
            KeepFirstPart(*kLine, kHead, kBreak, kRest.GetLength());
            ExtendedStringList_t::Iterator kNext = kLine;
            ++kNext;
            if ((vRestWidth > m_vTextWidth) || !kNext.IsValid())
            {
                // A line of its own after the current one: the rest is wider
                // than the text (and is split in turn), or no line follows.
                if (!m_kListStringsExtended.AddAfter(ExtendedString_t(kRest, vRestWidth, m_vLineHeight), kLine) ||
                    !m_kAccumulatedWidth.AddAfter(0.0f, kBreak))
                {
                    return;
                }
            }
            else
            {
                // The rest goes in front of the following line: its entries
                // move one place on (the following line's entry 0 is used
                // up), those of the line's own characters grow by its width.
                const Vok_String kOwn((*kNext).GetText());
                // Example: rest "cdef" (entries 10, 20, 30, 40) going in front of "gh" (0, 8, 16).
                // The five places after kBreak become 0, 10, 20, 30, 40, the old 0 of "gh" is
                // dropped, and 8 and 16 become 48 and 56.
                WidthList::Iterator kEntry = kBreak;
                ++kEntry;
                float vCarry = 0.0f;
                for (unsigned int k = 0; (k <= kRest.GetLength()) && kEntry.IsValid(); ++k, ++kEntry)
                {
                    const float vOld = *kEntry;
                    *kEntry = vCarry;
                    vCarry = vOld;
                }
                for (unsigned int k = 0; (k < kOwn.GetLength()) && kEntry.IsValid(); ++k, ++kEntry)
                {
                    *kEntry += vRestWidth;
                }
                (*kNext).SetText(kRest + kOwn);
                (*kNext).SetWidth(vRestWidth + (*kNext).GetWidth());
            }
            // The loop goes on with the line that took the rest; its entry 0 is the one right
            // after the break.
            ++kLine;
            ++uiLine;
            kFirst = kBreak;
            ++kFirst;
        }
        else
        {
            // The line fits (or is one character): the re-wrap ends where the
            // layout rule breaks it from the following line. Else, as after a
            // letter typed at the end of a line in front of a word, the
            // following line is taken up and the line wrapped again.
            if (EndsAtWrapPoint(kLine, kFirst))
            {
                return;
            }
            // The next line is appended to this one; the loop then measures the longer line again
            // and may split it.
            JoinWithPreviousLine(uiLine + 1);
        }
        // kLast is recomputed from the line's current length, because a split or a join has
        // changed it. The loop ends if the list runs out.
        kLast = kFirst;
        const unsigned int uiNow = (*kLine).GetText().GetLength();
        for (unsigned int k = 0; (k < uiNow) && kLast.IsValid(); ++k)
        {
            ++kLast;
        }
        if (!kLast.IsValid())
        {
            return;
        }
    }
}

// Tells whether AdjustStr's rule, applied to this line followed by the next, would break exactly
// at the present line end, so both lines can stay. kEntry0 is the line's entry 0. Example: "ab "
// (0, 10, 20, 25) before "cdef" (0, 10, 20, 30, 40) at width 50. The combined ends are 10, 20, 25,
// 35, 45, 55, the overflow is at 5 and the last space at 2. The break, 3, equals the line's
// length, so the result is true.
bool CGUIEditableText::EndsAtWrapPoint(ExtendedStringList_t::Iterator kLine, WidthList::Iterator kEntry0) const
{
    ExtendedStringList_t::Iterator kNext = kLine;
    ++kNext;
    if (!kNext.IsValid())
    {
        return true;
    }
    // The two lines as one string: where the layout rule (AdjustStr's) puts
    // its first break.
    const Vok_String kBoth((*kLine).GetText() + (*kNext).GetText());
    const unsigned int uiOwn = (*kLine).GetText().GetLength();
    const unsigned int uiLength = kBoth.GetLength();
    unsigned int uiOverflow = uiLength;
    float vBase = 0.0f;
    WidthList::Iterator kEntry = kEntry0;
    ++kEntry;
    for (unsigned int k = 0; (k < uiLength) && kEntry.IsValid(); ++k, ++kEntry)
    {
        if (k == uiOwn)
        {
            // Into the following line: its entries count from its entry 0.
            --kEntry;
            vBase = *kEntry;
            ++kEntry;
            ++kEntry;
            if (!kEntry.IsValid())
            {
                break;
            }
        }
        if ((k >= 1) && (*kEntry + vBase > m_vTextWidth))
        {
            uiOverflow = k;
            break;
        }
    }
    if (uiOverflow == uiLength)
    {
        // All of the following line fits.
        return (*kNext).GetText().IsEmpty();
    }
    const unsigned short* pusText = kBoth.GetInternalUTF16();
    unsigned int uiBreak = uiOverflow;
    for (unsigned int k = uiOverflow; k > 1; --k)
    {
        if (pusText[k - 1] == ' ')
        {
            uiBreak = k;
            break;
        }
    }
    // Any other break means text must move between the two lines, and AdjustWidths then joins them
    // to wrap again.
    return uiBreak == uiOwn;
}

// Moves the caret back to an earlier point: just after the last space of the previous line or, on
// the first line, just after the last space before the caret. It uses SetCursorIndex, so the
// selection is untouched. Returns how many characters lie between that point and the old caret,
// which Insert and RemoveWrapped add back after the edit. An invalid line gives 0 and moves
// nothing.
unsigned int CGUIEditableText::MoveCurrentWidthIndexToSafePos(unsigned int uiCurrentWidthIndex,
                                                               unsigned int uiCursorPosAtCurrentLine,
                                                               ExtendedStringList_t::Iterator kLine)
{
    if (!kLine.IsValid())
    {
        return 0;
    }
    ExtendedStringList_t::Iterator kPrevious = kLine;
    --kPrevious;
    if (kPrevious.IsValid())
    {
        // Just after the last space of the line before (its end without one).
        const Vok_String& kPrev = (*kPrevious).GetText();
        const unsigned int uiSpace =
            kPrev.IsEmpty() ? Vok_String::npos : kPrev.Find(ms_ckSingleSpace, kPrev.GetLength() - 1, true);
        const unsigned int uiAfter = (uiSpace == Vok_String::npos) ? 0 : (kPrev.GetLength() - uiSpace - 1);
        // Example: previous line "ab cd", current line start 6, caret at character 3 (index 9).
        // uiAfter is 2, the caret goes to 9 - 3 - 1 - 2 = 3 (just after the space), and 3 + 2 = 5
        // is returned.
        m_kIndexOfWidthList.SetCursorIndex(uiCurrentWidthIndex - uiCursorPosAtCurrentLine - 1 - uiAfter);
        return uiCursorPosAtCurrentLine + uiAfter;
    }
    // Just after the last space before the caret in the first line.
    const unsigned short* pusText = (*kLine).GetText().GetInternalUTF16();
    // With no previous line, the first line's indices equal its character offsets, so p is used
    // directly as the index.
    for (unsigned int p = uiCursorPosAtCurrentLine; p > 0; --p)
    {
        if (pusText[p - 1] == ' ')
        {
            m_kIndexOfWidthList.SetCursorIndex(p);
            return uiCursorPosAtCurrentLine - p;
        }
    }
    // With no space before the caret, the caret keeps its index and nothing has to be added back.
    m_kIndexOfWidthList.SetCursorIndex(uiCurrentWidthIndex);
    return 0;
}

void CGUIEditableText::JoinWithPreviousLine(unsigned int uiLine)
{
    if (uiLine == 0)
    {
        return;
    }
    ExtendedStringList_t::Iterator kPrevious = m_kListStringsExtended.GetAt(uiLine - 1);
    ExtendedStringList_t::SafeIterator kLine = m_kListStringsExtended.GetAtSafe(uiLine);
    if (!kPrevious.IsValid() || !kLine.IsValid())
    {
        return;
    }
    const unsigned int uiFirst = LineStartIndex(uiLine);
    // The previous line's end entry, its full width, becomes the offset of the appended
    // characters.
    const float vBase = GetWidthAt(uiFirst - 1);
    const Vok_String kText((*kLine).GetText());
    // The line's entry 0 goes; its other entries continue the line before.
    WidthList::SafeIterator kEntry = m_kAccumulatedWidth.GetAtSafe(uiFirst);
    m_kAccumulatedWidth.Remove(kEntry);
    ++kEntry;
    float vLast = vBase;
    for (unsigned int k = 0; (k < kText.GetLength()) && kEntry.IsValid(); ++k, ++kEntry)
    {
        *kEntry += vBase;
        vLast = *kEntry;
    }
    (*kPrevious).SetText((*kPrevious).GetText() + kText);
    (*kPrevious).SetWidth(vLast);
    m_kListStringsExtended.Remove(kLine);
}

// Sets the size fields from the lines. The height is the line count times the line height, the
// required width is the widest line, and the required height is one space height plus a line
// height for each further line. Example: 3 lines of height 20 with a space height of 18 give 60
// and 58.
void CGUIEditableText::UpdateWrappedExtent()
{
    float vWidest = 0.0f;
    for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter).GetWidth() > vWidest)
        {
            vWidest = (*kIter).GetWidth();
        }
    }
    // The font is selected before MeasureString, so the space is measured in this text's font.
    SelectFont();
    float vSpaceWidth = 0.0f;
    float vSpaceHeight = 0.0f;
    MeasureString(ms_ckSingleSpace, vSpaceWidth, vSpaceHeight);
    const unsigned int uiLines = LineCountForIndices();
    m_vTextHeight = static_cast<float>(uiLines) * m_vLineHeight;
    m_vRequiredTextWidth = vWidest;
    m_vRequiredTextHeight = vSpaceHeight + m_vLineHeight * static_cast<float>(uiLines - 1);
    // The lines are laid out: drawing takes them as they are.
    m_bAdaptText = false;
}

// Reverses the entries of every left-to-right run in each line, counted from that line's entry 0,
// then steps kEntry0 over the line's length plus one to the next line. Reversal is its own
// inverse, so while the lines' strings are unchanged the same call turns the stored entries back
// into plain prefix widths. Insert and RemoveString call it before and after editing for this
// reason.
void CGUIEditableText::ReverseLtrRunsOfLines()
{
    WidthList::Iterator kEntry0 = m_kAccumulatedWidth.GetBegin();
    for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin(); kIter.IsValid() && kEntry0.IsValid();
         ++kIter)
    {
        const Vok_String& kLine = (*kIter).GetText();
        ForEachLtrRun(kLine, [&kEntry0](unsigned int s, unsigned int e) { ReverseEntries(kEntry0, s + 1, e); });
        for (unsigned int k = 0; (k <= kLine.GetLength()) && kEntry0.IsValid(); ++k)
        {
            ++kEntry0;
        }
    }
}

// Replaces the turning points with those of kLine's runs: for each run [s, e) it adds a field (s,
// e), puts s in fromRtLIndex and puts e in fromLtRIndex. The caret, cell and hit-test code reloads
// it per line for wrapped text, since only one line's points are held at a time.
// rightEmbeddingLevels stays empty.
void CGUIEditableText::LoadTurningPoints(const Vok_String& kLine)
{
    ResetTurningPoints();
    ForEachLtrRun(kLine, [this](unsigned int s, unsigned int e) {
        LeftEmbedding kField;
        kField.m_uiStartLtR = s;
        kField.m_uiEndLtR = e;
        m_kBidiTurnPoints.leftEmbeddingLevels.AddUnique(kField);
        m_kBidiTurnPoints.fromRtLIndex.AddUnique(s);
        m_kBidiTurnPoints.fromLtRIndex.AddUnique(e);
    });
}

// Lays the whole string out into lines again and rebuilds the width list from scratch, with entry
// 0 and one prefix width per character for each line. The caret and selection stay on the same
// characters through CharIndexOf and IndexOfChar.
void CGUIEditableText::RelayoutWrapped()
{
    // Caret and selection stay on their characters.
    const unsigned int uiCaretChar = CharIndexOf(m_kIndexOfWidthList.GetCursorIndex());
    const unsigned int uiSelStartChar = CharIndexOf(m_kSelStartIndexOfWidthList.GetCursorIndex());
    const unsigned int uiSelEndChar = CharIndexOf(m_kSelEndIndexOfWidthList.GetCursorIndex());
    // The layout takes the width the text ends with.
    EnsureMinimumTextWidth();
    m_bAdaptText = false;
    m_bTextCut = false;
    SelectFont();
    float vSpaceWidth = 0.0f;
    float vSpaceHeight = 0.0f;
    MeasureString(ms_ckSingleSpace, vSpaceWidth, vSpaceHeight);
    // The line height is the line spacing factor times the height of a space in the selected font.
    m_vLineHeight = m_vLineSpacing * vSpaceHeight;
    const Vok_String kText = m_bPasswordMode ? GetText() : GetLogicalText();
    m_kListStringsExtended.RemoveAll();
    m_kAccumulatedWidth.RemoveAll();
    ResetTurningPoints();
    m_vTextHeight = LargestFloat();
    // The lines are broken in logical order, by the left-to-right rule.
    const bool bBiDi = m_bTextIsBiDi;
    // The flag is restored right after the loop.
    m_bTextIsBiDi = false;
    Vok_String kRest(kText);
    unsigned int uiOffset = 0;
    while (!kRest.IsEmpty())
    {
        ExtendedString_t kLine;
        Vok_String kNewRest;
        FitString(kLine, kRest, kNewRest, uiOffset);
        if ((kNewRest.GetLength() >= kRest.GetLength()) || kLine.GetText().IsEmpty())
        {
            // Nothing fits: one character makes a line of its own, so the
            // layout always moves on.
            kNewRest = TextPart(kRest, 1, kRest.GetLength());
        }
        // The line's string is cut from kRest by length, not taken from kLine's text, so the lines
        // join back to the laid-out text.
        const Vok_String kLineText = TextPart(kRest, 0, kRest.GetLength() - kNewRest.GetLength());
        m_kAccumulatedWidth.AddAtEnd(0.0f);
        float vLineHeight = vSpaceHeight;
        float vWidth = 0.0f;
        // Each prefix is measured whole, so kerning inside the line is included. The last non-zero
        // height becomes the line's height.
        for (unsigned int c = 1; c <= kLineText.GetLength(); ++c)
        {
            float vH = 0.0f;
            MeasureString(TextPart(kLineText, 0, c), vWidth, vH);
            m_kAccumulatedWidth.AddAtEnd(vWidth);
            if (vH > 0.0f)
            {
                vLineHeight = vH;
            }
        }
        m_kListStringsExtended.AddAtEnd(ExtendedString_t(kLineText, vWidth, vLineHeight));
        kRest = kNewRest;
    }
    m_bTextIsBiDi = bBiDi;
    if (m_kListStringsExtended.IsEmpty())
    {
        m_kListStringsExtended.AddAtEnd(ExtendedString_t(Vok_String(""), 0.0f, vSpaceHeight));
        m_kAccumulatedWidth.AddAtEnd(0.0f);
    }
    if (IsBidiWidths())
    {
        ReverseLtrRunsOfLines();
    }
    UpdateWrappedExtent();
    m_kIndexOfWidthList.SetCursorIndex(IndexOfChar(uiCaretChar));
    m_kSelStartIndexOfWidthList.SetCursorIndex(IndexOfChar(uiSelStartChar));
    m_kSelEndIndexOfWidthList.SetCursorIndex(IndexOfChar(uiSelEndChar));
    ClampIndices();
}

unsigned int CGUIEditableText::CharIndexOf(unsigned int uiIndex) const
{
    const CursorPos_t kPos = GetCursorPositionFromIndex(uiIndex);
    return uiIndex - kPos.m_uiLineIndex;
}

// Reverses CharIndexOf; an offset at a line boundary maps to the end of the earlier line. Example:
// character 2 in "ab", "cd" gives index 2, not 3. Offsets past the text give the last position.
unsigned int CGUIEditableText::IndexOfChar(unsigned int uiCharIndex) const
{
    if (IsTextSingleLine())
    {
        const unsigned int uiLast = GetLastCursorPos();
        return (uiCharIndex < uiLast) ? uiCharIndex : uiLast;
    }
    // The first line that holds the position (the end of a line before the
    // start of the next).
    unsigned int uiChars = 0;
    unsigned int uiLine = 0;
    ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin();
    for (; kIter.IsValid(); ++kIter, ++uiLine)
    {
        const unsigned int uiLength = (*kIter).GetText().GetLength();
        if (uiCharIndex <= uiChars + uiLength)
        {
            return uiCharIndex + uiLine;
        }
        uiChars += uiLength;
    }
    return GetLastCursorPos();
}

// Layout hooks

void CGUIEditableText::AdaptText()
{
    // A wrapped text is laid out by RelayoutWrapped instead of the base layout, and only when
    // m_bAdaptText is set.
    if (IsTextSingleLine())
    {
        CGUIText::AdaptText();
        return;
    }
    if (m_bAdaptText)
    {
        RelayoutWrapped();
    }
}

// Does nothing with either argument in this class.
void CGUIEditableText::CollectHyphenationMarks(Vok_String&, unsigned int)
{
}

void CGUIEditableText::OnNotification()
{
    CGUIText::OnNotification();
    // A language switch replaces the string of a text ID: the widths follow.
    SyncWidths();
}

void CGUIEditableText::SetTextSingleLine(const bool& bSingleLine)
{
    // Switching mode drops the caret and selection. Going to one line discards the wrapped lines
    // and sets the single-line size as Init does. Going to wrapped lines lets RebuildWidths lay
    // them out from the string.
    if (bSingleLine == IsTextSingleLine())
    {
        return;
    }
    CGUIText::SetTextSingleLine(bSingleLine);
    if (bSingleLine)
    {
        m_kListStringsExtended.RemoveAll();
        SetTextWidth(LargestFloat());
        CGUIText::AdaptText();
        SetTextHeight(m_vLineHeight);
    }
    m_kIndexOfWidthList.SetCursorIndex(0);
    m_kSelStartIndexOfWidthList.SetCursorIndex(0);
    m_kSelEndIndexOfWidthList.SetCursorIndex(0);
    RebuildWidths();
}

void CGUIEditableText::SetFont(const FontResource_t& eFont)
{
    // A new font changes every width, so the caret and selection go back to 0 and the list is
    // rebuilt. For a single line the size is recomputed as in Init first.
    if (eFont == GetFont())
    {
        return;
    }
    CGUIText::SetFont(eFont);
    m_kIndexOfWidthList.SetCursorIndex(0);
    m_kSelStartIndexOfWidthList.SetCursorIndex(0);
    m_kSelEndIndexOfWidthList.SetCursorIndex(0);
    if (IsTextSingleLine())
    {
        SetTextWidth(LargestFloat());
        CGUIText::AdaptText();
        SetTextHeight(m_vLineHeight);
    }
    RebuildWidths();
}

// The string

Vok_String CGUIEditableText::GetPassword() const
{
    // In password mode the clear string is returned, otherwise the shown text.
    if (m_bPasswordMode && (m_pkPassword != nullptr))
    {
        return *m_pkPassword;
    }
    return GetText();
}

// Edits go through here so that m_kLogicalString, which GetLogicalText returns for a single
// bidirectional line, matches the string just set.
void CGUIEditableText::ReplaceString(const Vok_String& kNewLogical)
{
    CGUIText::SetTextString(kNewLogical);
    m_kLogicalString = kNewLogical;
}

void CGUIEditableText::ClearText()
{
    // Resets to the empty state the width code expects: one entry 0, no turning points and, for
    // wrapped text, one empty line. The clear password is emptied too, and the caret and selection
    // go to 0.
    m_kAccumulatedWidth.RemoveAll();
    m_kAccumulatedWidth.AddAtEnd(0.0f);
    m_kListStringsExtended.RemoveAll();
    ResetTurningPoints();
    if (!IsTextSingleLine())
    {
        m_kListStringsExtended.AddAtEnd(ExtendedString_t(Vok_String(""), 0.0f, m_vLineHeight));
    }
    ReplaceString(Vok_String(""));
    m_bAdaptText = false;
    if (m_pkPassword != nullptr)
    {
        *m_pkPassword = Vok_String("");
    }
    m_kIndexOfWidthList.SetCursorIndex(0);
    m_kSelStartIndexOfWidthList.SetCursorIndex(0);
    m_kSelEndIndexOfWidthList.SetCursorIndex(0);
    if (IsTextSingleLine())
    {
        m_vTextWidth = m_vCursorWidth;
        EnsureMinimumTextWidth();
    }
}

void CGUIEditableText::SetTextString(const Vok_String& kText)
{
    // Setting the same clear string again does nothing, so the caret and selection survive. A text
    // ID always goes through the clear-and-insert path. Insert leaves the caret after the new
    // string.
    if (!IsTextID() && (GetPassword() == kText))
    {
        return;
    }
    ClearText();
    Insert(kText);
}

void CGUIEditableText::Insert(const Vok_String& kInsChars)
{
    if (kInsChars.IsEmpty())
    {
        return;
    }
    // SyncWidths runs first, so the caret index below refers to the current list.
    SyncWidths();
    const unsigned int uiIndex = m_kIndexOfWidthList.GetCursorIndex();
    const CursorPos_t kPos = GetCursorPositionFromIndex(uiIndex);
    // uiChar is the caret's offset in the whole string: the width index minus one for each earlier
    // line boundary.
    const unsigned int uiChar = uiIndex - kPos.m_uiLineIndex;
    const Vok_String kCurrent = m_bPasswordMode ? GetText() : GetLogicalText();
    Vok_String kInserted(kInsChars);
    // A right-to-left string is resolved up to the level table's size; what
    // would go beyond it is not taken.
    if (CGUIBiDiHelper::IsActive() && !m_bPasswordMode &&
        (kCurrent.GetLength() + kInserted.GetLength() > ms_uiMaxBidiLength))
    {
        // Example: were ms_uiMaxBidiLength 100, with a 98-character string and 5 characters
        // inserted, only the first 2 would be taken.
        const unsigned int uiRoom =
            (kCurrent.GetLength() < ms_uiMaxBidiLength) ? (ms_uiMaxBidiLength - kCurrent.GetLength()) : 0;
        kInserted = TextPart(kInserted, 0, uiRoom);
        if (kInserted.IsEmpty())
        {
            return;
        }
    }
    const unsigned int uiInsLength = kInserted.GetLength();
    Vok_String kShown(kInserted);
    if (m_bPasswordMode)
    {
        if (m_pkPassword == nullptr)
        {
            m_pkPassword = new (std::nothrow) Vok_String("");
            if (m_pkPassword == nullptr)
            {
                // Without the password's string nothing is typed.
                return;
            }
        }
        *m_pkPassword = TextPart(*m_pkPassword, 0, uiChar) + kInserted + TextPart(*m_pkPassword, uiChar, m_pkPassword->GetLength());
        // The clear characters go into m_pkPassword at the same offset, and the shown string gets
        // one m_kPwdChar per inserted character.
        kShown = Vok_String("");
        for (unsigned int i = 0; i < uiInsLength; ++i)
        {
            kShown += m_kPwdChar;
        }
    }
    // Read before ReplaceString changes the string. A text that was bidirectional but no longer is
    // needs the full rebuild below.
    const bool bWasBidi = IsBidi();
    const unsigned int uiOldLength = kCurrent.GetLength();
    if (!IsTextSingleLine() && IsBidiWidths())
    {
        // The lines are wrapped on plain prefix widths.
        ReverseLtrRunsOfLines();
    }
    ReplaceString(TextPart(kCurrent, 0, uiChar) + kShown + TextPart(kCurrent, uiChar, uiOldLength));
    if (IsTextSingleLine())
    {
        m_bAdaptText = true;
        if (IsBidiWidths())
        {
            ComputeBidiWidths(kShown, uiIndex);
        }
        else if (bWasBidi)
        {
            RebuildWidths();
        }
        else
        {
            ComputeWidths(kShown, uiIndex);
        }
        const Vok_String kNow = m_bPasswordMode ? GetText() : GetLogicalText();
        // The caret moves by how much the string actually grew, or not at all if it did not grow.
        const unsigned int uiGrown = (kNow.GetLength() > uiOldLength) ? (kNow.GetLength() - uiOldLength) : 0;
        SetIndexOfWidthList(uiIndex + uiGrown);
    }
    else
    {
        // The caret first goes where the re-wrap cannot move it; the lines
        // from the one before the edited one are then counted until they
        // hold the characters up to the new caret.
        const unsigned int uiLine = kPos.m_uiLineIndex;
        const unsigned int uiInserted = kShown.GetLength();
        const unsigned int uiTarget =
            kPos.m_uiCharIndex + uiInserted + ((uiLine > 0) ? LineLength(uiLine - 1) : 0);
        const unsigned int n =
            MoveCurrentWidthIndexToSafePos(uiIndex, kPos.m_uiCharIndex, m_kListStringsExtended.GetAt(uiLine));
        const unsigned int uiSafe = m_kIndexOfWidthList.GetCursorIndex();
        if (IsBidiWidths())
        {
            ComputeBidiWidths(kShown, uiIndex);
        }
        else
        {
            ComputeWidths(kShown, uiIndex);
        }
        // The new caret is the safe position, plus the characters back to the old caret, plus the
        // inserted characters, plus one index for each line boundary LinesBefore finds between the
        // previous line's start and the target.
        SetIndexOfWidthList(uiSafe + n + uiInserted + LinesBefore((uiLine > 0) ? (uiLine - 1) : 0, uiTarget));
    }
    EnsureMinimumTextWidth();
}

// A line's width is the entry at its end.
float CGUIEditableText::LineWidth(unsigned int uiLine) const
{
    return GetWidthAt(LineStartIndex(uiLine) + LineLength(uiLine));
}

// Counts the lines from uiFromLine that end before uiChars characters are reached, i.e. the line
// boundaries crossed. Example: lengths 5, 4, 6 and uiChars 9. The 5 falls short and counts one
// line, and the 9 reaches the target, so the result is 1; position 9 is the end of the second
// line.
unsigned int CGUIEditableText::LinesBefore(unsigned int uiFromLine, unsigned int uiChars) const
{
    unsigned int uiTotal = 0;
    unsigned int uiPassed = 0;
    for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetAt(uiFromLine); kIter.IsValid(); ++kIter)
    {
        uiTotal += (*kIter).GetText().GetLength();
        if (uiTotal >= uiChars)
        {
            break;
        }
        ++uiPassed;
    }
    return uiPassed;
}

void CGUIEditableText::DeleteSelection()
{
    // Removes the characters between the selection's start and end width indices.
    RemoveString(m_kSelStartIndexOfWidthList.GetCursorIndex(), m_kSelEndIndexOfWidthList.GetCursorIndex());
}

void CGUIEditableText::Delete(unsigned int uiCursorPosAtStartLine, unsigned int uiCursorPosAtEndLine,
                              unsigned int uiStartLine, unsigned int uiEndLine)
{
    // Line positions are converted with clamping, so an offset past a line's end means that line's
    // end.
    const unsigned int uiStart = LinePosToIndexOfWidthList(CursorPos_t(uiCursorPosAtStartLine, uiStartLine));
    const unsigned int uiEnd = LinePosToIndexOfWidthList(CursorPos_t(uiCursorPosAtEndLine, uiEndLine));
    RemoveString(uiStart, uiEnd);
}

void CGUIEditableText::RemoveString(unsigned int uiStart, unsigned int uiEnd)
{
    SyncWidths();
    const Vok_String kCurrent = m_bPasswordMode ? GetText() : GetLogicalText();
    if (kCurrent.IsEmpty() || (uiStart == uiEnd))
    {
        return;
    }
    const unsigned int uiLines = LineCountForIndices();
    // The highest valid index is the number of characters plus one per line boundary; for "ab",
    // "cde" that is 5 + 1 = 6.
    const unsigned int uiLargest = kCurrent.GetLength() + ((uiLines >= 2) ? (uiLines - 1) : 0);
    if ((uiEnd < uiStart) || (uiEnd > uiLargest))
    {
        CGUITrace::Log("DEBUG: ", "CGUIEditableText::RemoveString: Invalid parameters.\n", "", "");
        return;
    }
    const CursorPos_t kFrom = GetCursorPositionFromIndex(uiStart);
    const CursorPos_t kTo = GetCursorPositionFromIndex(uiEnd);
    // Character offsets of both ends, used to cut the strings.
    const unsigned int uiFromChar = uiStart - kFrom.m_uiLineIndex;
    const unsigned int uiToChar = uiEnd - kTo.m_uiLineIndex;
    if (m_bPasswordMode && (m_pkPassword != nullptr))
    {
        *m_pkPassword =
            TextPart(*m_pkPassword, 0, uiFromChar) + TextPart(*m_pkPassword, uiToChar, m_pkPassword->GetLength());
    }
    const bool bWasBidi = IsBidi();
    if (!IsTextSingleLine())
    {
        if (IsBidiWidths())
        {
            // The lines are wrapped on plain prefix widths.
            ReverseLtrRunsOfLines();
        }
        ReplaceString(TextPart(kCurrent, 0, uiFromChar) + TextPart(kCurrent, uiToChar, kCurrent.GetLength()));
        RemoveWrapped(uiStart, uiEnd, kFrom, kTo);
        if (IsBidiWidths())
        {
            ReverseLtrRunsOfLines();
        }
        EnsureMinimumTextWidth();
        return;
    }
    ReplaceString(TextPart(kCurrent, 0, uiFromChar) + TextPart(kCurrent, uiToChar, kCurrent.GetLength()));
    m_bAdaptText = true;
    m_kIndexOfWidthList.SetCursorIndex(uiStart);
    // Both widths are read before any entry is removed.
    const float vStartWidth = GetWidthAt(uiStart);
    const float vEndWidth = GetWidthAt(uiEnd);
    // Removes uiEnd - uiStart entries after uiStart; entry uiStart stays as the width up to the
    // cut. Example: entries 0, 10, 20, 30, 40 for "abcd", removing 1 to 3, leave 0, 10, 40. The 40
    // then drops by 30 - 10 = 20 to 20.
    WidthList::SafeIterator kGone = m_kAccumulatedWidth.GetAtSafe(uiStart + 1);
    for (unsigned int i = uiStart; (i < uiEnd) && kGone.IsInsideList(); ++i)
    {
        m_kAccumulatedWidth.Remove(kGone);
        ++kGone;
    }
    if (IsBidiWidths())
    {
        ComputeBidiWidths(Vok_String(""), uiStart);
    }
    else if (bWasBidi)
    {
        RebuildWidths();
    }
    else
    {
        const float vShift = vEndWidth - vStartWidth;
        WidthList::Iterator kRest = m_kAccumulatedWidth.GetAt(uiStart);
        if (kRest.IsValid())
        {
            for (++kRest; kRest.IsValid(); ++kRest)
            {
                *kRest -= vShift;
            }
        }
        m_vTextWidth = GetWidthAt(GetLastCursorPos()) + m_vCursorWidth;
    }
    // The caret goes to the cut and the selection collapses there.
    SetIndexOfWidthList(uiStart);
    EnsureMinimumTextWidth();
}

// Removes the range from width index uiStart to uiEnd, which may span several lines, merges the
// first and last line, and wraps again from there. Example: "ab" (0, 10, 20) and "cd" (0, 8, 18),
// removing index 1 to 4. The first line becomes "ad", entries 2 to 4 are removed, and 18 moves by
// 10 - 8 = 2 to 20, leaving 0, 10, 20.
void CGUIEditableText::RemoveWrapped(unsigned int uiStart, unsigned int uiEnd, const CursorPos_t& kFrom,
                                     const CursorPos_t& kTo)
{
    m_vTextHeight = LargestFloat();
    const unsigned int uiFirstLine = kFrom.m_uiLineIndex;
    const unsigned int uiLastLine = kTo.m_uiLineIndex;
    ExtendedStringList_t::Iterator kFirst = m_kListStringsExtended.GetAt(uiFirstLine);
    ExtendedStringList_t::Iterator kLast = m_kListStringsExtended.GetAt(uiLastLine);
    if (!kFirst.IsValid() || !kLast.IsValid())
    {
        return;
    }
    // The first line keeps its characters before the range and takes those
    // of the last line after it.
    const Vok_String kEndText((*kLast).GetText());
    const Vok_String kJoined =
        TextPart((*kFirst).GetText(), 0, kFrom.m_uiCharIndex) + TextPart(kEndText, kTo.m_uiCharIndex, kEndText.GetLength());
    // Characters from the previous line's start to the new caret, counted before the lines change.
    const unsigned int uiCaretChars = kFrom.m_uiCharIndex + ((uiFirstLine > 0) ? LineLength(uiFirstLine - 1) : 0);
    const unsigned int n = MoveCurrentWidthIndexToSafePos(uiStart, kFrom.m_uiCharIndex, kFirst);
    const unsigned int uiSafe = m_kIndexOfWidthList.GetCursorIndex();
    (*kFirst).SetText(kJoined);
    // The lines after the first, up to the range's last line, are removed; their remaining text is
    // already in kJoined.
    ExtendedStringList_t::SafeIterator kGoneLine = m_kListStringsExtended.GetAtSafe(uiFirstLine + 1);
    for (unsigned int k = uiFirstLine; (k < uiLastLine) && kGoneLine.IsInsideList(); ++k)
    {
        m_kListStringsExtended.Remove(kGoneLine);
        ++kGoneLine;
    }
    // The entries of the range go; those of the last line's characters after
    // it continue the first line.
    const float vShift = GetWidthAt(uiStart) - GetWidthAt(uiEnd);
    WidthList::SafeIterator kGone = m_kAccumulatedWidth.GetAtSafe(uiStart + 1);
    for (unsigned int i = uiStart; (i < uiEnd) && kGone.IsInsideList(); ++i)
    {
        m_kAccumulatedWidth.Remove(kGone);
        ++kGone;
    }
    float vLineWidth = GetWidthAt(uiStart);
    // kGone now stands on the first entry after the range. These entries belong to the last line's
    // characters after the cut, and they are shifted to continue the first line.
    for (unsigned int k = kTo.m_uiCharIndex; (k < kEndText.GetLength()) && kGone.IsValid(); ++k, ++kGone)
    {
        *kGone += vShift;
        vLineWidth = *kGone;
    }
    unsigned int uiCurrent = uiFirstLine;
    if (kJoined.IsEmpty())
    {
        // The emptied line goes with its entry 0 (the line before it then
        // ends at the entry before), or for the first line the next line's
        // entry 0.
        ExtendedStringList_t::SafeIterator kEmpty = m_kListStringsExtended.GetAtSafe(uiFirstLine);
        m_kListStringsExtended.Remove(kEmpty);
        // If uiStart is 0 the first line was emptied, and entry 1, the following line's entry 0,
        // goes instead, so entry 0 serves the new first line.
        WidthList::SafeIterator kEntry = m_kAccumulatedWidth.GetAtSafe((uiStart > 0) ? uiStart : 1);
        m_kAccumulatedWidth.Remove(kEntry);
        if (uiFirstLine == 0)
        {
            if (m_kListStringsExtended.IsEmpty())
            {
                m_kListStringsExtended.AddAtEnd(ExtendedString_t(Vok_String(""), 0.0f, m_vLineHeight));
            }
            if (m_kAccumulatedWidth.IsEmpty())
            {
                m_kAccumulatedWidth.AddAtEnd(0.0f);
            }
            UpdateWrappedExtent();
            SetIndexOfWidthList(uiSafe);
            return;
        }
        --uiCurrent;
    }
    else
    {
        (*kFirst).SetWidth(vLineWidth);
        if (uiCurrent > 0)
        {
            // The edited line joins the line before it, so that a word that
            // now fits there goes up.
            JoinWithPreviousLine(uiCurrent);
            --uiCurrent;
        }
    }
    // At most one line is pulled up, then the line is wrapped again.
    if ((LineWidth(uiCurrent) <= m_vTextWidth) && (uiCurrent + 1 < m_kListStringsExtended.GetQuantity()))
    {
        JoinWithPreviousLine(uiCurrent + 1);
    }
    const unsigned int uiLineStart = LineStartIndex(uiCurrent);
    AdjustWidths(m_kListStringsExtended.GetAt(uiCurrent), m_kAccumulatedWidth.GetAt(uiLineStart),
                 m_kAccumulatedWidth.GetAt(uiLineStart + LineLength(uiCurrent)));
    UpdateWrappedExtent();
    // The caret is restored as in Insert: the safe position plus the characters back to it, plus
    // the line boundaries crossed.
    SetIndexOfWidthList(uiSafe + n + LinesBefore((uiFirstLine > 0) ? (uiFirstLine - 1) : 0, uiCaretChars));
}

// Caret

CGUIEditableText::CursorPos_t CGUIEditableText::GetCursorPositionFromIndex(unsigned int uiIndex) const
{
    if (uiIndex > GetLastCursorPos())
    {
        return CursorPos_t(0, 0);
    }
    if (IsTextSingleLine())
    {
        return CursorPos_t(uiIndex, 0);
    }
    unsigned int uiPassed = 0;
    unsigned int uiLine = 0;
    for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin(); kIter.IsValid();
         ++kIter, ++uiLine)
    {
        const unsigned int uiLength = (*kIter).GetText().GetLength();
        if (uiIndex <= uiPassed + uiLength + uiLine)
        {
            return CursorPos_t(uiIndex - uiPassed - uiLine, uiLine);
        }
        uiPassed += uiLength;
    }
    return CursorPos_t(0, 0);
}

CGUIEditableText::CursorPos_t CGUIEditableText::GetCursorPosByCharIndex(unsigned int uiCharIndex) const
{
    return GetCursorPositionFromIndex(IndexOfChar(uiCharIndex));
}

// Example: with lines "ab" and "cde", (5, 1) is clamped to the line end, giving 3 + 3 = 6. A line
// past the last gives the last position.
unsigned int CGUIEditableText::LinePosToIndexOfWidthList(const CursorPos_t& kPos) const
{
    if (IsTextSingleLine())
    {
        const unsigned int uiLast = GetLastCursorPos();
        return (kPos.m_uiCharIndex < uiLast) ? kPos.m_uiCharIndex : uiLast;
    }
    const unsigned int uiLines = LineCountForIndices();
    if (kPos.m_uiLineIndex >= uiLines)
    {
        return GetLastCursorPos();
    }
    const unsigned int uiLength = LineLength(kPos.m_uiLineIndex);
    return LineStartIndex(kPos.m_uiLineIndex) + ((kPos.m_uiCharIndex < uiLength) ? kPos.m_uiCharIndex : uiLength);
}

void CGUIEditableText::SetCursorPosition(unsigned int uiCursorPosAtLine, unsigned int uiCurrentLine)
{
    SyncWidths();
    SetIndexOfWidthList(LinePosToIndexOfWidthList(CursorPos_t(uiCursorPosAtLine, uiCurrentLine)));
}

// Every caret move through here collapses the selection onto the caret. ExtendSelection and
// RebuildWidths save and restore the selection around such a call.
void CGUIEditableText::SetIndexOfWidthList(unsigned int uiIndex)
{
    const unsigned int uiLast = GetLastCursorPos();
    m_kIndexOfWidthList.SetCursorIndex((uiIndex < uiLast) ? uiIndex : uiLast);
    ResetSelection();
}

CGUIEditableText::CursorPos_t CGUIEditableText::GetCursorPosition() const
{
    return GetCursorPositionFromIndex(m_kIndexOfWidthList.GetCursorIndex());
}

CGUIEditableText::CursorPos_t CGUIEditableText::GetSelectionStart() const
{
    return GetCursorPositionFromIndex(m_kSelStartIndexOfWidthList.GetCursorIndex());
}

CGUIEditableText::CursorPos_t CGUIEditableText::GetSelectionEnd() const
{
    return GetCursorPositionFromIndex(m_kSelEndIndexOfWidthList.GetCursorIndex());
}

// Widens the text to its parent's width if it is narrower, and then flags a wrapped text for a new
// layout. Without a parent nothing changes.
void CGUIEditableText::EnsureMinimumTextWidth()
{
    if ((m_pkParentObject != nullptr) && (m_vTextWidth < m_pkParentObject->GetWidth()))
    {
        m_vTextWidth = m_pkParentObject->GetWidth();
        // Wrapped lines follow the wider text.
        if (!IsTextSingleLine())
        {
            m_bAdaptText = true;
        }
    }
}

Vok_String CGUIEditableText::GetStrOfLine(unsigned int uiLine) const
{
    if (IsTextSingleLine())
    {
        return (uiLine == 0) ? GetText() : Vok_String("");
    }
    ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetAt(uiLine);
    return kIter.IsValid() ? (*kIter).GetText() : Vok_String("");
}

// On a bidirectional text, x is measured from the right edge vR. Inside a left-to-right run the
// caret character is reflected within the field: with field (2, 5) and c = 3 the entry used is 2 +
// 5 - 3 + 1 = 5. For a wrapped line this call also replaces the stored turning points.
CGUIRect CGUIEditableText::GetCursorAbsRect()
{
    SyncWidths();
    const unsigned int uiIndex = m_kIndexOfWidthList.GetCursorIndex();
    const CursorPos_t kPos = GetCursorPositionFromIndex(uiIndex);
    const float vY = GetVerStartAbsYPos() + static_cast<float>(kPos.m_uiLineIndex) * m_vLineHeight;
    float vX = 0.0f;
    if (IsBidiWidths())
    {
        // Laid out from the right edge of the text area; the entries count
        // from the caret's line start.
        const float vAbsX = (m_pkParentObject != nullptr) ? m_pkParentObject->GetAbsXPos() : 0.0f;
        const float vR = GetRelXPos() + vAbsX + m_vTextWidth;
        const unsigned int c = kPos.m_uiCharIndex;
        const unsigned int uiBase = uiIndex - c;
        if (!IsTextSingleLine())
        {
            LoadTurningPoints(GetStrOfLine(kPos.m_uiLineIndex));
        }
        LeftEmbedding kField;
        if (GetLTRpivotField(c, kField))
        {
            const unsigned int uiReflected = kField.m_uiStartLtR + kField.m_uiEndLtR - c + 1;
            const float vUsed = GetWidthAt(uiBase + uiReflected);
            if (!m_bRtLEmbedding)
            {
                vX = vR - GetWidthAt(uiBase + kField.m_uiStartLtR + 1) +
                     (vUsed - (GetWidthAt(uiBase + kField.m_uiStartLtR) + m_vCursorWidth));
            }
            else
            {
                vX = vR - (vUsed + m_vCursorWidth);
            }
        }
        else
        {
            vX = vR - (GetWidthAt(uiIndex) + m_vCursorWidth);
        }
    }
    else if (IsTextSingleLine())
    {
        // For left-to-right text, x is the line's print start plus the width up to the caret.
        vX = GetPrintLineAbsXPos() + GetWidthAt(uiIndex);
    }
    else
    {
        vX = GetPrintLineAbsXPos(kPos.m_uiLineIndex) + GetWidthAt(uiIndex);
    }
    return CGUIRect(vX, vY, vX + m_vCursorWidth, vY + m_vLineHeight);
}

void CGUIEditableText::SetCursorVisible(bool bVisible)
{
    // Only a change causes a redraw; the caret's rectangle is invalidated so the next paint shows
    // or hides it.
    if (bVisible == m_bCursorVisible)
    {
        return;
    }
    m_bCursorVisible = bVisible;
    if (m_pkParentObject != nullptr)
    {
        GfxWrap().InvalidateRect(GetCursorAbsRect());
    }
}

// Selection

void CGUIEditableText::SetSelection(unsigned int uiStart, unsigned int uiEnd)
{
    // Takes width indices. An end before the start or past the last position is only logged. The
    // caret is not moved.
    if ((uiEnd < uiStart) || (uiEnd > GetLastCursorPos()))
    {
        CGUITrace::Log("DEBUG: ", "CGUIEditableText::SetSelection: Invalid parameters.\n", "", "");
        return;
    }
    m_kSelStartIndexOfWidthList.SetCursorIndex(uiStart);
    m_kSelEndIndexOfWidthList.SetCursorIndex(uiEnd);
}

// Collapses the selection onto the caret.
void CGUIEditableText::ResetSelection()
{
    m_kSelStartIndexOfWidthList = m_kIndexOfWidthList;
    m_kSelEndIndexOfWidthList = m_kIndexOfWidthList;
}

// Puts the caret at the end and selects everything from index 0.
void CGUIEditableText::SelectAll()
{
    SyncWidths();
    const unsigned int uiLast = GetLastCursorPos();
    m_kIndexOfWidthList.SetCursorIndex(uiLast);
    m_kSelStartIndexOfWidthList.SetCursorIndex(0);
    m_kSelEndIndexOfWidthList.SetCursorIndex(uiLast);
}

// Moves the caret to the given line position and grows or shrinks the selection from its far end.
// Example: caret 4 with no selection, extended to 7, selects 4 to 7. Extending again to 2 finds
// the caret at the end, so the anchor is 4 and the selection becomes 2 to 4. A caret at neither
// end keeps the old selection.
void CGUIEditableText::ExtendSelection(unsigned int uiCharIndex, unsigned int uiLineIndex)
{
    SyncWidths();
    const unsigned int n = LinePosToIndexOfWidthList(CursorPos_t(uiCharIndex, uiLineIndex));
    const CursorIndex_t kCaret = m_kIndexOfWidthList;
    if (kCaret == n)
    {
        return;
    }
    const CursorIndex_t kStart = m_kSelStartIndexOfWidthList;
    const CursorIndex_t kEnd = m_kSelEndIndexOfWidthList;
    const bool bAtStart = (kCaret == kStart) || !HasSelection();
    const bool bAtEnd = !bAtStart && (kCaret == kEnd);
    // SetIndexOfWidthList collapses the selection, so the start and end were copied before this
    // call.
    SetIndexOfWidthList(n);
    if (!bAtStart && !bAtEnd)
    {
        m_kSelStartIndexOfWidthList = kStart;
        m_kSelEndIndexOfWidthList = kEnd;
        return;
    }
    const unsigned int uiAnchor = bAtStart ? kEnd.GetCursorIndex() : kStart.GetCursorIndex();
    const unsigned int uiNew = m_kIndexOfWidthList.GetCursorIndex();
    m_kSelStartIndexOfWidthList.SetCursorIndex((uiAnchor < uiNew) ? uiAnchor : uiNew);
    m_kSelEndIndexOfWidthList.SetCursorIndex((uiAnchor < uiNew) ? uiNew : uiAnchor);
}

// The indices are turned into character offsets. In password mode the mask characters are
// returned, not the clear text.
Vok_String CGUIEditableText::GetSelectedText() const
{
    const unsigned int uiStart = m_kSelStartIndexOfWidthList.GetCursorIndex();
    const unsigned int uiEnd = m_kSelEndIndexOfWidthList.GetCursorIndex();
    const unsigned int uiFrom = uiStart - GetCursorPositionFromIndex(uiStart).m_uiLineIndex;
    const unsigned int uiTo = uiEnd - GetCursorPositionFromIndex(uiEnd).m_uiLineIndex;
    const Vok_String kText = m_bPasswordMode ? GetText() : GetLogicalText();
    return TextPart(kText, uiFrom, uiTo);
}

// Password mode

void CGUIEditableText::SetPasswordMode(bool bPasswordMode)
{
    // The flag is changed before ClearText and Insert, so the string is re-inserted on the path of
    // the new mode: masked into m_pkPassword when turning on, as clear text when turning off. The
    // clear string is read before ClearText, which empties the password. A failed allocation of
    // the password string throws CGUIException.
    if (bPasswordMode == m_bPasswordMode)
    {
        return;
    }
    if (m_pkPassword == nullptr)
    {
        m_pkPassword = new (std::nothrow) Vok_String("");
        if (m_pkPassword == nullptr)
        {
            throw CGUIException();
        }
    }
    if (bPasswordMode)
    {
        const Vok_String kClear = GetLogicalText();
        m_bPasswordMode = true;
        ClearText();
        Insert(kClear);
    }
    else
    {
        const Vok_String kClear(*m_pkPassword);
        m_bPasswordMode = false;
        ClearText();
        Insert(kClear);
    }
}

// Only the first character is kept, and the caller's string is shortened too; an empty string
// leaves the mask unchanged. Characters already shown keep their old mask, because masks are built
// from m_kPwdChar only in Insert.
void CGUIEditableText::SetPasswordCharacter(Vok_String& rkPwdChar)
{
    if (rkPwdChar.GetLength() > 1)
    {
        CGUITrace::Log("WARNING: ",
                       "CGUIEditableText::SetPasswordMode: password obfuscation string is truncated to one "
                       "character.\n",
                       "", "");
        rkPwdChar = TextPart(rkPwdChar, 0, 1);
    }
    if (!rkPwdChar.IsEmpty())
    {
        m_kPwdChar = rkPwdChar;
    }
}

// Drawing

void CGUIEditableText::PrintText()
{
    // A text whose font the font wrapper refuses draws nothing: no caret and
    // no selection either.
    if (!SelectFont())
    {
        return;
    }
    SyncWidths();
    // The selection is filled before the text is drawn and the caret after it, so the text lies
    // over the selection and the caret on top.
    if (HasSelection())
    {
        DrawSelection();
    }
    if (!IsTextSingleLine() && IsBidiWidths())
    {
        // The lines are held in logical order: each is drawn shaped and in
        // display order, placed by its drawn width.
        const ExtendedStringList_t kLogical(m_kListStringsExtended);
        SelectFont();
        for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin(); kIter.IsValid(); ++kIter)
        {
            bool bConverted = false;
            const Vok_String kShown = ArabicUTFConverter::ConvertArabic((*kIter).GetText(), bConverted);
            (*kIter).SetText(kShown);
            (*kIter).SetWidth(MeasureWidth(kShown));
        }
        CGUIText::PrintText();
        // The logical lines are put back, so the width code goes on working with them.
        m_kListStringsExtended = kLogical;
    }
    else
    {
        CGUIText::PrintText();
    }
    if (m_bCursorVisible)
    {
        DrawCursor();
    }
}

void CGUIEditableText::DrawSelection()
{
    if (m_pkParentObject == nullptr)
    {
        return;
    }
    CGfxWrap& rkGfxWrap = GfxWrap();
    rkGfxWrap.SetForegroundColor(GetColorValue(INDEX_COLOR_SELECTION));
    const float vY0 = GetVerStartAbsYPos();
    const unsigned int uiStart = m_kSelStartIndexOfWidthList.GetCursorIndex();
    const unsigned int uiEnd = m_kSelEndIndexOfWidthList.GetCursorIndex();
    if (IsTextSingleLine())
    {
        if (IsBidiWidths())
        {
            // A bidirectional single line is filled with one CellOfIndex cell per character.
            for (unsigned int i = uiStart; i < uiEnd; ++i)
            {
                rkGfxWrap.FilledRect(CellOfIndex(0, i, vY0));
            }
            return;
        }
        const float vX0 = GetPrintLineAbsXPos();
        rkGfxWrap.FilledRect(
            CGUIRect(vX0 + GetWidthAt(uiStart), vY0, vX0 + GetWidthAt(uiEnd), vY0 + m_vLineHeight));
        return;
    }
    CursorPos_t kPos = GetCursorPositionFromIndex(uiStart);
    unsigned int uiFrom = uiStart;
    for (unsigned int uiLine = kPos.m_uiLineIndex; uiLine < LineCountForIndices(); ++uiLine)
    {
        const float vX = GetPrintLineAbsXPos(uiLine);
        const unsigned int uiLineEnd = LineStartIndex(uiLine) + LineLength(uiLine);
        // A line ends the fill if the selection end lies within it; otherwise the fill goes to the
        // line's end.
        const bool bLast = uiEnd <= uiLineEnd;
        const unsigned int uiTo = bLast ? uiEnd : uiLineEnd;
        const float vY = vY0 + static_cast<float>(uiLine) * m_vLineHeight;
        if (IsBidiWidths())
        {
            // A right-to-left line: one cell per character.
            const unsigned int uiLineStart = LineStartIndex(uiLine);
            LoadTurningPoints(GetStrOfLine(uiLine));
            for (unsigned int i = uiFrom; i < uiTo; ++i)
            {
                rkGfxWrap.FilledRect(CellOfIndex(uiLineStart, i - uiLineStart, vY));
            }
        }
        else
        {
            // Entries are relative to their line, so the widths at uiFrom and uiTo are offsets
            // from this line's print start.
            rkGfxWrap.FilledRect(CGUIRect(vX + GetWidthAt(uiFrom), vY, vX + GetWidthAt(uiTo), vY + m_vLineHeight));
        }
        if (bLast)
        {
            break;
        }
        // The next line starts at its entry 0, one past this line's end entry.
        uiFrom = uiLineEnd + 1;
    }
}

void CGUIEditableText::DrawCursor()
{
    if (m_pkParentObject == nullptr)
    {
        return;
    }
    CGfxWrap& rkGfxWrap = GfxWrap();
    rkGfxWrap.SetForegroundColor(GetColorValue(INDEX_COLOR_STANDARD));
    rkGfxWrap.FilledRect(GetCursorAbsRect());
}

// Bidirectional turning points

void CGUIEditableText::ResetTurningPoints()
{
    m_kBidiTurnPoints.fromRtLIndex.RemoveAll();
    m_kBidiTurnPoints.fromLtRIndex.RemoveAll();
    m_kBidiTurnPoints.leftEmbeddingLevels.RemoveAll();
    m_kBidiTurnPoints.rightEmbeddingLevels.RemoveAll();
}

// With one turning point it is returned whatever uiIndex is. With several, the first in list order
// that is not after uiIndex is returned. No match gives ms_uiInvalidPivot.
unsigned int CGUIEditableText::GetRtlTurnPnt(unsigned int uiIndex)
{
    Vok_TList<unsigned int>& rkList = m_kBidiTurnPoints.fromRtLIndex;
    unsigned int uiValue = 0;
    if (rkList.GetQuantity() == 0)
    {
        return ms_uiInvalidPivot;
    }
    if (rkList.GetQuantity() == 1)
    {
        rkList.GetFirst(uiValue);
        return uiValue;
    }
    for (bool bMore = rkList.GetFirst(uiValue); bMore; bMore = rkList.GetNext(uiValue))
    {
        if (uiValue <= uiIndex)
        {
            return uiValue;
        }
    }
    return ms_uiInvalidPivot;
}

// The last listed value not before uiIndex wins, and is replaced by the value after it when that
// one is not before uiIndex either. Example: values 3, 9, 7 and uiIndex 5. The 9 is replaced by
// the 7 after it, then 7 itself qualifies, so the result is 7.
unsigned int CGUIEditableText::GetLtrTurnPnt(unsigned int uiIndex)
{
    Vok_TList<unsigned int>& rkList = m_kBidiTurnPoints.fromLtRIndex;
    unsigned int uiValue = 0;
    if (rkList.GetQuantity() == 0)
    {
        return ms_uiInvalidPivot;
    }
    if (rkList.GetQuantity() == 1)
    {
        rkList.GetFirst(uiValue);
        return uiValue;
    }
    // The entries in list order, so that each can look at the one after it.
    const unsigned int uiCount = rkList.GetQuantity();
    // If the array cannot be allocated, the result is ms_uiInvalidPivot.
    unsigned int* puiValues = new (std::nothrow) unsigned int[uiCount];
    if (puiValues == nullptr)
    {
        return ms_uiInvalidPivot;
    }
    unsigned int uiN = 0;
    for (bool bMore = rkList.GetFirst(uiValue); bMore && (uiN < uiCount); bMore = rkList.GetNext(uiValue))
    {
        puiValues[uiN++] = uiValue;
    }
    unsigned int uiResult = ms_uiInvalidPivot;
    for (unsigned int k = 0; k < uiN; ++k)
    {
        if (puiValues[k] >= uiIndex)
        {
            uiResult = ((k + 1 < uiN) && (puiValues[k + 1] >= uiIndex)) ? puiValues[k + 1] : puiValues[k];
        }
    }
    delete[] puiValues;
    return uiResult;
}

bool CGUIEditableText::IsInLtRField(unsigned int uiIndex)
{
    LeftEmbedding kField;
    return GetLTRpivotField(uiIndex, kField);
}

// A field covers the positions after its start up to and including its end: field (2, 5) contains
// 3, 4 and 5 but not 2. The first such field in list order is returned.
bool CGUIEditableText::GetLTRpivotField(unsigned int uiIndex, LeftEmbedding& rkField)
{
    Vok_TList<LeftEmbedding>& rkList = m_kBidiTurnPoints.leftEmbeddingLevels;
    LeftEmbedding kField;
    for (bool bMore = rkList.GetFirst(kField); bMore; bMore = rkList.GetNext(kField))
    {
        if ((kField.m_uiStartLtR < uiIndex) && (uiIndex <= kField.m_uiEndLtR))
        {
            rkField = kField;
            return true;
        }
    }
    return false;
}

// Returns true in every case. The rectangle comes from CellOfIndex, with the line's turning points
// loaded first for wrapped text.
bool CGUIEditableText::GetRectOfIndex(unsigned int uiIndex, CGUIRect& rkRect)
{
    float vY = GetVerStartAbsYPos();
    if (IsTextSingleLine())
    {
        rkRect = CellOfIndex(0, uiIndex, vY);
        return true;
    }
    const CursorPos_t kPos = GetCursorPositionFromIndex(uiIndex);
    vY += static_cast<float>(kPos.m_uiLineIndex) * m_vLineHeight;
    LoadTurningPoints(GetStrOfLine(kPos.m_uiLineIndex));
    rkRect = CellOfIndex(uiIndex - kPos.m_uiCharIndex, kPos.m_uiCharIndex, vY);
    return true;
}

// Returns the cell of character uiCharIndex in a line laid out from the right edge vR, with
// uiLineStart as the line's first width index. Characters inside a left-to-right run use reflected
// indices: with field (2, 5), character 3 uses entry 5 and its neighbour 4 uses entry 4.
CGUIRect CGUIEditableText::CellOfIndex(unsigned int uiLineStart, unsigned int uiCharIndex, float vY)
{
    const float vAbsX = (m_pkParentObject != nullptr) ? m_pkParentObject->GetAbsXPos() : 0.0f;
    const float vR = GetRelXPos() + vAbsX + m_vTextWidth;
    // Inside a left-to-right run the indices are reflected.
    unsigned int i = uiCharIndex;
    unsigned int j = uiCharIndex + 1;
    LeftEmbedding kField;
    const bool bNextInside = GetLTRpivotField(j, kField);
    LeftEmbedding kOwn;
    if (GetLTRpivotField(i, kOwn))
    {
        i = kOwn.m_uiStartLtR - i + kOwn.m_uiEndLtR + 1;
    }
    float vX1 = 0.0f;
    float vX2 = 0.0f;
    // Outside runs, the cell lies between the widths at j and i, counted from the right edge.
    // Inside a run it is placed from the run's left end.
    if (!bNextInside)
    {
        vX1 = vR - (m_vCursorWidth + GetWidthAt(uiLineStart + j));
        vX2 = vR - (m_vCursorWidth + GetWidthAt(uiLineStart + i));
    }
    else
    {
        j = kField.m_uiStartLtR - j + kField.m_uiEndLtR + 1;
        const float vBase = vR - GetWidthAt(uiLineStart + kField.m_uiStartLtR + 1);
        const float vStart = GetWidthAt(uiLineStart + kField.m_uiStartLtR) + m_vCursorWidth;
        vX1 = vBase + (GetWidthAt(uiLineStart + i) - vStart);
        vX2 = vBase + (GetWidthAt(uiLineStart + j) - vStart);
    }
    return CGUIRect(vX1, vY, vX2, vY + m_vLineHeight);
}

// The caret under a pointer

CGUIEditableText::CursorPos_t CGUIEditableText::GetBestCursorPosition(const float& vRelXPos, const float& vRelYPos)
{
    SyncWidths();
    // Without a parent, entries or text, the caret goes to (0, 0).
    if ((m_pkParentObject == nullptr) || m_kAccumulatedWidth.IsEmpty() || GetText().IsEmpty() ||
        (!IsTextSingleLine() && m_kListStringsExtended.IsEmpty()))
    {
        return CursorPos_t(0, 0);
    }
    const float vObjX = m_pkParentObject->GetAbsXPos();
    const float vObjY = m_pkParentObject->GetAbsYPos();
    const bool bBiDi = IsBidiWidths();
    const float vTop = GetVerStartAbsYPos() - vObjY;
    const unsigned int uiLines = LineCountForIndices();
    unsigned int uiLine = 0;
    if (vRelYPos >= vTop + static_cast<float>(uiLines) * m_vLineHeight)
    {
        uiLine = uiLines - 1;
    }
    else if ((vRelYPos >= vTop) && (m_vLineHeight > 0.0f))
    {
        uiLine = static_cast<unsigned int>((vRelYPos - vTop) / m_vLineHeight);
        if (uiLine >= uiLines)
        {
            uiLine = uiLines - 1;
        }
    }
    const unsigned int n = LineLength(uiLine);
    const unsigned int uiFirst = LineStartIndex(uiLine);
    if (bBiDi && !IsTextSingleLine())
    {
        LoadTurningPoints(GetStrOfLine(uiLine));
    }
    const float vX0 = (IsTextSingleLine() ? GetPrintLineAbsXPos() : GetPrintLineAbsXPos(uiLine)) - vObjX;
    const float vX = vRelXPos;
    // vXr is the pointer's distance from the text's right edge, used for right-to-left lines.
    const float vXr = (m_vTextWidth > m_pkParentObject->GetWidth()) ? (m_vTextWidth - (vX - vX0)) : (m_vTextWidth - vX);

    // The line's entries in ascending order (a bidirectional line's reversed
    // runs come back into visual order).
    WidthList kSorted;
    // Sorted, the line's entries can be walked as positions from left to right, even where runs
    // were stored reversed.
    for (unsigned int k = 0; k <= n; ++k)
    {
        kSorted.AddAtEnd(GetWidthAt(uiFirst + k));
    }
    kSorted.Sort(true, Ascending);

    unsigned int g = 0;
    float vLast = 0.0f;
    if (bBiDi || (vX >= vX0))
    {
        WidthList::Iterator kIter = kSorted.GetBegin();
        bool bStopped = false;
        while (g < n)
        {
            WidthList::Iterator kNext = kIter;
            ++kNext;
            if (!kNext.IsValid())
            {
                break;
            }
            const float vNext = *kNext;
            const float vD = vNext - vLast;
            // Left to right, the caret goes before the first character whose middle lies right of
            // the pointer. Example: entries 0, 10, 20, 30 with vX0 0 and vX 14. The 14 is past 5
            // but before 15, so g = 1.
            if (!bBiDi)
            {
                if (vX < vX0 + vLast + vD * 0.5f)
                {
                    bStopped = true;
                    break;
                }
            }
            else
            {
                // Right to left, the same midpoint test runs on vXr. bFlag is set when vXr lies
                // between the entries at a field's start and start + 1 and g is not that field's
                // end; it lets the walk stop half a character earlier.
                bool bFlag = false;
                LeftEmbedding kField;
                Vok_TList<LeftEmbedding>& rkList = m_kBidiTurnPoints.leftEmbeddingLevels;
                for (bool bMore = rkList.GetFirst(kField); bMore; bMore = rkList.GetNext(kField))
                {
                    if ((GetWidthAt(uiFirst + kField.m_uiStartLtR) < vXr) &&
                        (vXr < GetWidthAt(uiFirst + kField.m_uiStartLtR + 1)) &&
                        (g != kField.m_uiEndLtR))
                    {
                        bFlag = true;
                    }
                }
                if ((vXr <= vLast + vD * 0.5f) || (bFlag && (vXr <= vLast - vD * 0.5f)))
                {
                    bStopped = true;
                    break;
                }
            }
            vLast = vNext;
            ++g;
            kIter = kNext;
        }
        if (!bStopped && (g < n))
        {
            ++g;
        }
    }
    if (bBiDi)
    {
        const unsigned int uiRt = GetRtlTurnPnt(g);
        const unsigned int uiLt = GetLtrTurnPnt(g);
        // The embedding direction is cleared first, so that only the test below sets it again.
        SetEmbeddingDirection(false);
        if (IsInLtRField(g) || ((g == uiRt) && (vLast < vXr)))
        {
            if ((g == uiLt) && (vLast <= vXr))
            {
                SetEmbeddingDirection(true);
            }
            else if ((uiRt != ms_uiInvalidPivot) && (uiLt != ms_uiInvalidPivot))
            {
                // Inside a run the position is reflected between its turning points: with points 2
                // and 5, g = 3 becomes 4.
                g = uiRt - g + uiLt;
            }
        }
    }
    else if (vX < vX0)
    {
        g = 0;
    }
    // The result never passes the line's length.
    if (g > n)
    {
        g = n;
    }
    return CursorPos_t(g, uiLine);
}

// Streaming

void CGUIEditableText::ReadFromStream()
{
    // The record replaces the string: no masking while it is read.
    m_bPasswordMode = false;
    if (m_pkPassword != nullptr)
    {
        *m_pkPassword = Vok_String("");
    }
    const unsigned int uiVersion = ReadStreamingHeader(EDITABLE_CLASS_VERSION, EDITABLE_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    float vCursorWidth = 1.0f;
    bool bPasswordMode = false;
    Vok_String kPwdChar("*");
    // Version 2 records hold these fields before the base text's fields. Other versions hold them
    // after it, between the opening and closing comment tags, matching WriteToStream.
    if (uiVersion == 2)
    {
        vCursorWidth = rkReader.ReadFloat("CursorWidth");
        SetColorProperty(INDEX_COLOR_SELECTION, rkReader.ReadHex("SelectionColor"));
        bPasswordMode = rkReader.ReadBool("PasswordMode");
        kPwdChar = rkReader.ReadString("PasswordCharacter");
        CGUIText::ReadFromStream();
    }
    else
    {
        CGUIText::ReadFromStream();
        rkReader.DeleteCommentTag(cpcEditableTag);
        vCursorWidth = rkReader.ReadFloat("CursorWidth");
        ReadColorProperty(INDEX_COLOR_SELECTION, "SelectionColor", uiVersion >= 5);
        bPasswordMode = rkReader.ReadBool("PasswordMode");
        kPwdChar = rkReader.ReadString("PasswordCharacter");
        rkReader.DeleteCommentTag(Vok_String("/") + cpcEditableTag);
    }
    m_vCursorWidth = vCursorWidth;
    m_bUseEllipsis = false;
    SetRotation(CGUICommonEnums::RO_0);
    m_kIndexOfWidthList.SetCursorIndex(0);
    m_kSelStartIndexOfWidthList.SetCursorIndex(0);
    m_kSelEndIndexOfWidthList.SetCursorIndex(0);
    m_kListStringsExtended.RemoveAll();
    // The layout and width list are built from the string just read. The mask character is set
    // before SetPasswordMode, so the masked re-insert it does when the record asks for password
    // mode uses that character.
    if (IsTextSingleLine())
    {
        CGUIText::AdaptText();
    }
    RebuildWidths();
    SetPasswordCharacter(kPwdChar);
    SetPasswordMode(bPasswordMode);
}

void CGUIEditableText::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, "TextTypeID", TT_EDITABLE_TEXT, EDITABLE_CLASS_VERSION);
    // The clear string is stored, not its mask.
    const bool bPasswordMode = m_bPasswordMode;
    Vok_String kShown;
    if (bPasswordMode)
    {
        kShown = GetText();
        CGUIText::SetTextString(GetPassword());
    }
    CGUIText::WriteToStream(false);
    if (bPasswordMode)
    {
        CGUIText::SetTextString(kShown);
    }
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // These fields follow the base record in the order the non-version-2 branch of ReadFromStream
    // reads them.
    rkWriter.WriteCommentTag(cpcEditableTag);
    rkWriter.WriteFloat(m_vCursorWidth, "CursorWidth");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_SELECTION), "SelectionColor");
    rkWriter.WriteBool(m_bPasswordMode, "PasswordMode");
    rkWriter.WriteString(m_kPwdChar, "PasswordCharacter");
    rkWriter.WriteCommentTag(Vok_String("/") + cpcEditableTag);
    WriteStreamingFooter(bWriteClassID);
}
