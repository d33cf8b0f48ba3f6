#include "GUIEditableText.h"
#include "GUITextPart.h"

#include "ArabicUTFConverter.h"
#include "GUIComponentManager.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITextTypeID.h"
#include "GUITrace.h"
#include "GfxWrap.h"

#include <cstdint>
#include <cstring>

namespace
{

const char* const cpcEditableTag = "GUIEditableText";

float LargestFloat()
{
    const uint32_t uiBits = 0x7F7FFFFFu;
    float vMax = 0.0f;
    memcpy(&vMax, &uiBits, sizeof(vMax));
    return vMax;
}

CGfxWrap& GfxWrap()
{
    return CGUIComponentManager::GetInstance().GetGfxWrap();
}


bool Ascending(float vA, float vB)
{
    return vA < vB;
}

} // namespace

// Construction

CGUIEditableText::CGUIEditableText(const CGUIObject* pkParentObject, const Vok_String& kText, const float& vXPos,
                                   const float& vYPos, const float& vTextWidth, bool bWordWrap)
    : CGUIText(pkParentObject, kText, vXPos, vYPos, !bWordWrap), m_bRtLEmbedding(false), m_vCursorWidth(1.0f),
      m_bCursorVisible(false), m_bPasswordMode(false), m_pkPassword(nullptr), m_kPwdChar("*")
{
    // The string goes through the text's setter, so that a right-to-left
    // string is shaped as every other string of a text.
    if (!kText.IsEmpty())
    {
        CGUIText::SetTextString(kText);
    }
    Init(vTextWidth);
}

CGUIEditableText::CGUIEditableText(const CGUIObject* pkParentObject, const TextResource_t& eTextID,
                                   const float& vXPos, const float& vYPos, const float& vTextWidth, bool bWordWrap)
    : CGUIText(pkParentObject, eTextID, vXPos, vYPos, !bWordWrap), m_bRtLEmbedding(false), m_vCursorWidth(1.0f),
      m_bCursorVisible(false), m_bPasswordMode(false), m_pkPassword(nullptr), m_kPwdChar("*")
{
    Init(vTextWidth);
}

CGUIEditableText::CGUIEditableText(const CGUIEditableText& rkOther)
    : CGUIText(rkOther), m_bRtLEmbedding(false), m_vCursorWidth(1.0f), m_bCursorVisible(false),
      m_bPasswordMode(false), m_pkPassword(new Vok_String("")), m_kPwdChar("*")
{
    CopyAttributes(rkOther);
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
        const CGUIObject* pkParent = m_pkParentObject;
        CGUIText::operator=(rkOther);
        m_pkParentObject = pkParent;
        CopyAttributes(rkOther);
    }
    return *this;
}

void CGUIEditableText::Init(const float& vTextWidth)
{
    SetRotation(CGUICommonEnums::RO_0);
    // A text made before any font exists (by a factory) is measured when it
    // is first used.
    const bool bCanMeasure = CGUIComponentManager::GetInstance().HasFntWrap();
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
    AddColorProperty(INDEX_COLOR_SELECTION, false,
                     CGUIComponentManager::GetInstance().GetProperties().GetGlobalColorProperty(
                         GUI_PROP_DEFAULT_HIGHLIGHT_COLOR),
                     DUMMY_PROPERTY);
    m_vCursorWidth = 1.0f;
    m_bPasswordMode = false;
    m_bUseEllipsis = false;
    m_bCursorVisible = false;
    delete m_pkPassword;
    m_pkPassword = new Vok_String("");
    m_kPwdChar = Vok_String("*");
    SetXMLTag(cpcEditableTag);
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
    return new CGUIEditableText(*this);
}

void CGUIEditableText::CopyAttributes(const CGUIEditableText& rkSource)
{
    if (&rkSource != this)
    {
        m_kAccumulatedWidth = rkSource.m_kAccumulatedWidth;
        m_kListStringsExtended = rkSource.m_kListStringsExtended;
        ResetTurningPoints();
        unsigned int uiValue = 0;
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
        LeftEmbedding kField;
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
        m_pkPassword = new Vok_String("");
    }
    if (&rkSource != this)
    {
        *m_pkPassword = (rkSource.m_pkPassword != nullptr) ? *rkSource.m_pkPassword : Vok_String("");
    }
    m_bCursorVisible = rkSource.m_bCursorVisible;
    m_bPasswordMode = rkSource.m_bPasswordMode;
    m_vCursorWidth = rkSource.m_vCursorWidth;
    m_vLineHeight = rkSource.m_vLineHeight;
    m_bUseEllipsis = false;
    AddColorProperty(INDEX_COLOR_SELECTION, false, rkSource.GetColorValue(INDEX_COLOR_SELECTION), DUMMY_PROPERTY);
    m_bAdaptText = false;
    ClampIndices();
}

// The width list

float CGUIEditableText::GetWidthAt(unsigned int uiIndex) const
{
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
    if (IsBidi())
    {
        return ArabicUTFConverter::GetInternTextData(GetText(), true);
    }
    return GetText();
}

unsigned int CGUIEditableText::LineCountForIndices() const
{
    if (IsTextSingleLine())
    {
        return 1;
    }
    const unsigned int uiLines = m_kListStringsExtended.GetQuantity();
    return (uiLines == 0) ? 1 : uiLines;
}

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
        unsigned int uiChars = 0;
        for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin(); kIter.IsValid(); ++kIter)
        {
            uiChars += (*kIter).GetText().GetLength();
        }
        if (m_bAdaptText || (uiChars != GetText().GetLength()) ||
            (m_kAccumulatedWidth.GetQuantity() != ExpectedEntryCount()))
        {
            RelayoutWrapped();
        }
    }
    ClampIndices();
}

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
    const unsigned int uiCaret = m_kIndexOfWidthList.GetCursorIndex();
    const unsigned int uiSelStart = m_kSelStartIndexOfWidthList.GetCursorIndex();
    const unsigned int uiSelEnd = m_kSelEndIndexOfWidthList.GetCursorIndex();
    m_kIndexOfWidthList.SetCursorIndex(0);
    if (!GetText().IsEmpty())
    {
        if (IsBidi() && !m_bPasswordMode)
        {
            ComputeBidiWidths(GetLogicalText(), 0);
        }
        else
        {
            ComputeWidths(GetText(), 0);
        }
    }
    else
    {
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
    if (!IsTextSingleLine())
    {
        RelayoutWrapped();
        return;
    }
    if (uiStartIndex > GetLastCursorPos())
    {
        return;
    }
    SelectFont();
    const Vok_String kText = m_bPasswordMode ? GetText() : GetLogicalText();
    // Zero entries for the characters the list lacks.
    const unsigned int uiWanted = kText.GetLength() + 1;
    WidthList::Iterator kAt = m_kAccumulatedWidth.GetAt(uiStartIndex);
    while (m_kAccumulatedWidth.GetQuantity() < uiWanted)
    {
        m_kAccumulatedWidth.AddAfter(0.0f, kAt);
    }
    const float vOldEntry = GetWidthAt(uiStartIndex);
    const Vok_String kHead = TextPart(kText, 0, uiStartIndex);
    float vAcc = MeasureWidth(kHead);
    float vPrev = kHead.IsEmpty() ? 0.0f : MeasureWidth(TextPart(kHead, kHead.GetLength() - 1, kHead.GetLength()));
    const unsigned int uiCount = kInserted.GetLength();
    WidthList::Iterator kIter = m_kAccumulatedWidth.GetAt(uiStartIndex);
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
    if (kIter.IsValid())
    {
        for (++kIter; kIter.IsValid(); ++kIter)
        {
            *kIter += vShift;
        }
    }
    m_vTextWidth = GetWidthAt(GetLastCursorPos()) + m_vCursorWidth;
    EnsureMinimumTextWidth();
}

void CGUIEditableText::ComputeBidiWidths(const Vok_String&, unsigned int uiStartIndex)
{
    if (!IsTextSingleLine())
    {
        RelayoutWrapped();
        return;
    }
    if (uiStartIndex > GetLastCursorPos())
    {
        return;
    }
    SelectFont();
    const unsigned int uiCaret = m_kIndexOfWidthList.GetCursorIndex();
    const Vok_String kM = GetLogicalText();
    const unsigned int uiLength = kM.GetLength();
    WidthList::Iterator kAt = m_kAccumulatedWidth.GetAt(uiStartIndex);
    while (m_kAccumulatedWidth.GetQuantity() < uiLength + 1)
    {
        m_kAccumulatedWidth.AddAfter(0.0f, kAt);
    }
    while (m_kAccumulatedWidth.GetQuantity() > uiLength + 1)
    {
        float vDropped = 0.0f;
        m_kAccumulatedWidth.RemoveEnd(vDropped);
    }
    int aiLevels[ciBidiMaxChars];
    for (int i = 0; i < ciBidiMaxChars; ++i)
    {
        aiLevels[i] = 0;
    }
    GetEmbeddingLevels(kM, aiLevels);
    ResetTurningPoints();
    // Characters beyond the level table count as left to right.
    const auto IsRtL = [&aiLevels](unsigned int uiChar) {
        return (uiChar < static_cast<unsigned int>(ciBidiMaxChars)) && (EmbeddingDirection(aiLevels[uiChar]) == 2);
    };
    unsigned int j = 0;
    while (j < uiLength)
    {
        if (IsRtL(j))
        {
            const float vWidth = MeasureWidth(TextPart(kM, 0, j + 1));
            if (vWidth != 0.0f)
            {
                SetWidthAt(j + 1, vWidth);
            }
            ++j;
            continue;
        }
        const unsigned int s = j;
        unsigned int e = j;
        while ((e < uiLength) && !IsRtL(e))
        {
            ++e;
        }
        // Entries s + 1 .. e in reverse: the run is drawn left to right
        // inside right-to-left text.
        for (unsigned int t = 0; t < e - s; ++t)
        {
            SetWidthAt(s + 1 + t, MeasureWidth(TextPart(kM, 0, e - t)));
        }
        LeftEmbedding kField;
        kField.m_uiStartLtR = s;
        kField.m_uiEndLtR = e;
        m_kBidiTurnPoints.leftEmbeddingLevels.AddUnique(kField);
        m_kBidiTurnPoints.fromRtLIndex.AddUnique(s);
        m_kBidiTurnPoints.fromLtRIndex.AddUnique(e);
        j = e;
    }
    LeftEmbedding kLastField;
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

void CGUIEditableText::RelayoutWrapped()
{
    // Caret and selection stay on their characters.
    const unsigned int uiCaretChar = CharIndexOf(m_kIndexOfWidthList.GetCursorIndex());
    const unsigned int uiSelStartChar = CharIndexOf(m_kSelStartIndexOfWidthList.GetCursorIndex());
    const unsigned int uiSelEndChar = CharIndexOf(m_kSelEndIndexOfWidthList.GetCursorIndex());
    m_bAdaptText = false;
    m_bTextCut = false;
    SelectFont();
    float vSpaceWidth = 0.0f;
    float vSpaceHeight = 0.0f;
    MeasureString(ms_ckSingleSpace, vSpaceWidth, vSpaceHeight);
    m_vLineHeight = m_vLineSpacing * vSpaceHeight;
    const Vok_String kText = m_bPasswordMode ? GetText() : GetLogicalText();
    m_kListStringsExtended.RemoveAll();
    m_kAccumulatedWidth.RemoveAll();
    ResetTurningPoints();
    m_vTextHeight = LargestFloat();
    // The lines are broken in logical order by the left-to-right rule.
    const bool bBiDi = m_bTextIsBiDi;
    m_bTextIsBiDi = false;
    Vok_String kRest(kText);
    unsigned int uiOffset = 0;
    float vWidest = 0.0f;
    while (!kRest.IsEmpty())
    {
        ExtendedString_t kLine;
        Vok_String kNewRest;
        FitString(kLine, kRest, kNewRest, uiOffset);
        if ((kNewRest.GetLength() >= kRest.GetLength()) || kLine.GetText().IsEmpty())
        {
            // Nothing fits: one character makes a line of its own, so the
            // layout always moves on.
            kLine = ExtendedString_t(TextPart(kRest, 0, 1), MeasureWidth(TextPart(kRest, 0, 1)), vSpaceHeight);
            kNewRest = TextPart(kRest, 1, kRest.GetLength());
        }
        const Vok_String kLineText = TextPart(kRest, 0, kRest.GetLength() - kNewRest.GetLength());
        kLine.SetText(kLineText);
        m_kAccumulatedWidth.AddAtEnd(0.0f);
        float vLineHeight = vSpaceHeight;
        for (unsigned int c = 1; c <= kLineText.GetLength(); ++c)
        {
            float vW = 0.0f;
            float vH = 0.0f;
            MeasureString(TextPart(kLineText, 0, c), vW, vH);
            m_kAccumulatedWidth.AddAtEnd(vW);
            if (vH > 0.0f)
            {
                vLineHeight = vH;
            }
        }
        kLine.SetWidth(GetWidthAt(GetLastCursorPos()));
        kLine.SetHeight(vLineHeight);
        if (kLine.GetWidth() > vWidest)
        {
            vWidest = kLine.GetWidth();
        }
        m_kListStringsExtended.AddAtEnd(kLine);
        kRest = kNewRest;
    }
    m_bTextIsBiDi = bBiDi;
    if (m_kListStringsExtended.IsEmpty())
    {
        m_kListStringsExtended.AddAtEnd(ExtendedString_t(Vok_String(""), 0.0f, vSpaceHeight));
        m_kAccumulatedWidth.AddAtEnd(0.0f);
    }
    const unsigned int uiLines = m_kListStringsExtended.GetQuantity();
    m_vTextHeight = static_cast<float>(uiLines) * m_vLineHeight;
    m_vRequiredTextWidth = vWidest;
    m_vRequiredTextHeight = vSpaceHeight + m_vLineHeight * static_cast<float>(uiLines - 1);
    m_kIndexOfWidthList.SetCursorIndex(IndexOfChar(uiCaretChar));
    m_kSelStartIndexOfWidthList.SetCursorIndex(IndexOfChar(uiSelStartChar));
    m_kSelEndIndexOfWidthList.SetCursorIndex(IndexOfChar(uiSelEndChar));
    ClampIndices();
    EnsureMinimumTextWidth();
}

unsigned int CGUIEditableText::CharIndexOf(unsigned int uiIndex) const
{
    const CursorPos_t kPos = GetCursorPositionFromIndex(uiIndex);
    return uiIndex - kPos.m_uiLineIndex;
}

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
    if (m_bPasswordMode && (m_pkPassword != nullptr))
    {
        return *m_pkPassword;
    }
    return GetText();
}

void CGUIEditableText::ReplaceString(const Vok_String& kNewLogical)
{
    CGUIText::SetTextString(kNewLogical);
}

void CGUIEditableText::ClearText()
{
    m_kAccumulatedWidth.RemoveAll();
    m_kAccumulatedWidth.AddAtEnd(0.0f);
    m_kListStringsExtended.RemoveAll();
    ResetTurningPoints();
    if (!IsTextSingleLine())
    {
        m_kListStringsExtended.AddAtEnd(ExtendedString_t(Vok_String(""), 0.0f, m_vLineHeight));
    }
    CGUIText::SetTextString(Vok_String(""));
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
    SyncWidths();
    const unsigned int uiIndex = m_kIndexOfWidthList.GetCursorIndex();
    const CursorPos_t kPos = GetCursorPositionFromIndex(uiIndex);
    const unsigned int uiChar = uiIndex - kPos.m_uiLineIndex;
    const Vok_String kCurrent = m_bPasswordMode ? GetText() : GetLogicalText();
    Vok_String kInserted(kInsChars);
    // A right-to-left string is resolved up to the level table's size; what
    // would go beyond it is not taken.
    if (CGUIBiDiHelper::IsActive() && !m_bPasswordMode &&
        (kCurrent.GetLength() + kInserted.GetLength() > ms_uiMaxBidiLength))
    {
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
            m_pkPassword = new Vok_String("");
        }
        *m_pkPassword = TextPart(*m_pkPassword, 0, uiChar) + kInserted + TextPart(*m_pkPassword, uiChar, m_pkPassword->GetLength());
        kShown = Vok_String("");
        for (unsigned int i = 0; i < uiInsLength; ++i)
        {
            kShown += m_kPwdChar;
        }
    }
    const bool bWasBidi = IsBidi();
    const unsigned int uiOldLength = kCurrent.GetLength();
    ReplaceString(TextPart(kCurrent, 0, uiChar) + kShown + TextPart(kCurrent, uiChar, uiOldLength));
    if (IsTextSingleLine())
    {
        m_bAdaptText = true;
        if (IsBidi() && !m_bPasswordMode)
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
        const unsigned int uiGrown = (kNow.GetLength() > uiOldLength) ? (kNow.GetLength() - uiOldLength) : 0;
        SetIndexOfWidthList(uiIndex + uiGrown);
    }
    else
    {
        const Vok_String kNow = m_bPasswordMode ? GetText() : GetLogicalText();
        const unsigned int uiGrown = (kNow.GetLength() > uiOldLength) ? (kNow.GetLength() - uiOldLength) : 0;
        m_kIndexOfWidthList.SetCursorIndex(0);
        m_kSelStartIndexOfWidthList.SetCursorIndex(0);
        m_kSelEndIndexOfWidthList.SetCursorIndex(0);
        RelayoutWrapped();
        SetIndexOfWidthList(IndexOfChar(uiChar + uiGrown));
    }
    EnsureMinimumTextWidth();
}

void CGUIEditableText::DeleteSelection()
{
    RemoveString(m_kSelStartIndexOfWidthList.GetCursorIndex(), m_kSelEndIndexOfWidthList.GetCursorIndex());
}

void CGUIEditableText::Delete(unsigned int uiCursorPosAtStartLine, unsigned int uiCursorPosAtEndLine,
                              unsigned int uiStartLine, unsigned int uiEndLine)
{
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
    const unsigned int uiLargest = kCurrent.GetLength() + ((uiLines >= 2) ? (uiLines - 1) : 0);
    if ((uiEnd < uiStart) || (uiEnd > uiLargest))
    {
        CGUITrace::Log("DEBUG: ", "CGUIEditableText::RemoveString: Invalid parameters.\n", "", "");
        return;
    }
    const CursorPos_t kFrom = GetCursorPositionFromIndex(uiStart);
    const CursorPos_t kTo = GetCursorPositionFromIndex(uiEnd);
    const unsigned int uiFromChar = uiStart - kFrom.m_uiLineIndex;
    const unsigned int uiToChar = uiEnd - kTo.m_uiLineIndex;
    if (uiToChar <= uiFromChar)
    {
        return;
    }
    if (m_bPasswordMode && (m_pkPassword != nullptr))
    {
        *m_pkPassword =
            TextPart(*m_pkPassword, 0, uiFromChar) + TextPart(*m_pkPassword, uiToChar, m_pkPassword->GetLength());
    }
    const bool bWasBidi = IsBidi();
    ReplaceString(TextPart(kCurrent, 0, uiFromChar) + TextPart(kCurrent, uiToChar, kCurrent.GetLength()));
    if (IsTextSingleLine())
    {
        m_bAdaptText = true;
        m_kIndexOfWidthList.SetCursorIndex(uiStart);
        const float vStartWidth = GetWidthAt(uiStart);
        const float vEndWidth = GetWidthAt(uiEnd);
        for (unsigned int i = uiStart; i < uiEnd; ++i)
        {
            WidthList::SafeIterator kIter = m_kAccumulatedWidth.GetAtSafe(uiStart + 1);
            if (!kIter.IsInsideList())
            {
                break;
            }
            m_kAccumulatedWidth.Remove(kIter);
        }
        if (IsBidi() && !m_bPasswordMode)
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
        SetIndexOfWidthList(uiStart);
    }
    else
    {
        m_kIndexOfWidthList.SetCursorIndex(0);
        m_kSelStartIndexOfWidthList.SetCursorIndex(0);
        m_kSelEndIndexOfWidthList.SetCursorIndex(0);
        RelayoutWrapped();
        SetIndexOfWidthList(IndexOfChar(uiFromChar));
    }
    EnsureMinimumTextWidth();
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

void CGUIEditableText::EnsureMinimumTextWidth()
{
    if ((m_pkParentObject != nullptr) && (m_vTextWidth < m_pkParentObject->GetWidth()))
    {
        m_vTextWidth = m_pkParentObject->GetWidth();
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

CGUIRect CGUIEditableText::GetCursorAbsRect()
{
    SyncWidths();
    const unsigned int uiIndex = m_kIndexOfWidthList.GetCursorIndex();
    const CursorPos_t kPos = GetCursorPositionFromIndex(uiIndex);
    const float vY = GetVerStartAbsYPos() + static_cast<float>(kPos.m_uiLineIndex) * m_vLineHeight;
    float vX = 0.0f;
    if (IsBidi() && IsTextSingleLine() && !m_bPasswordMode)
    {
        const float vAbsX = (m_pkParentObject != nullptr) ? m_pkParentObject->GetAbsXPos() : 0.0f;
        const float vR = GetRelXPos() + vAbsX + m_vTextWidth;
        const unsigned int c = kPos.m_uiCharIndex;
        LeftEmbedding kField;
        if (GetLTRpivotField(c, kField))
        {
            const unsigned int uiReflected = kField.m_uiStartLtR + kField.m_uiEndLtR - c + 1;
            const float vUsed = GetWidthAt(uiReflected);
            if (!m_bRtLEmbedding)
            {
                vX = vR - GetWidthAt(kField.m_uiStartLtR + 1) +
                     (vUsed - (GetWidthAt(kField.m_uiStartLtR) + m_vCursorWidth));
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
    if ((uiEnd < uiStart) || (uiEnd > GetLastCursorPos()))
    {
        CGUITrace::Log("DEBUG: ", "CGUIEditableText::SetSelection: Invalid parameters.\n", "", "");
        return;
    }
    m_kSelStartIndexOfWidthList.SetCursorIndex(uiStart);
    m_kSelEndIndexOfWidthList.SetCursorIndex(uiEnd);
}

void CGUIEditableText::ResetSelection()
{
    m_kSelStartIndexOfWidthList = m_kIndexOfWidthList;
    m_kSelEndIndexOfWidthList = m_kIndexOfWidthList;
}

void CGUIEditableText::SelectAll()
{
    SyncWidths();
    const unsigned int uiLast = GetLastCursorPos();
    m_kIndexOfWidthList.SetCursorIndex(uiLast);
    m_kSelStartIndexOfWidthList.SetCursorIndex(0);
    m_kSelEndIndexOfWidthList.SetCursorIndex(uiLast);
}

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
    if (bPasswordMode == m_bPasswordMode)
    {
        return;
    }
    if (m_pkPassword == nullptr)
    {
        m_pkPassword = new Vok_String("");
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
    SyncWidths();
    if (HasSelection())
    {
        DrawSelection();
    }
    CGUIText::PrintText();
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
        if (IsBidi() && !m_bPasswordMode)
        {
            for (unsigned int i = uiStart; i < uiEnd; ++i)
            {
                CGUIRect kRect;
                if (GetRectOfIndex(i, kRect))
                {
                    rkGfxWrap.FilledRect(kRect);
                }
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
        const bool bLast = uiEnd <= uiLineEnd;
        const unsigned int uiTo = bLast ? uiEnd : uiLineEnd;
        const float vY = vY0 + static_cast<float>(uiLine) * m_vLineHeight;
        rkGfxWrap.FilledRect(CGUIRect(vX + GetWidthAt(uiFrom), vY, vX + GetWidthAt(uiTo), vY + m_vLineHeight));
        if (bLast)
        {
            break;
        }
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
    unsigned int* puiValues = new unsigned int[uiCount];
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

bool CGUIEditableText::GetRectOfIndex(unsigned int uiIndex, CGUIRect& rkRect)
{
    const float vAbsX = (m_pkParentObject != nullptr) ? m_pkParentObject->GetAbsXPos() : 0.0f;
    const float vR = GetRelXPos() + vAbsX + m_vTextWidth;
    unsigned int i = uiIndex;
    unsigned int j = uiIndex + 1;
    LeftEmbedding kField;
    const bool bNextInside = GetLTRpivotField(j, kField);
    LeftEmbedding kOwn;
    if (GetLTRpivotField(i, kOwn))
    {
        i = kOwn.m_uiStartLtR - i + kOwn.m_uiEndLtR + 1;
    }
    float vX1 = 0.0f;
    float vX2 = 0.0f;
    if (!bNextInside)
    {
        vX1 = vR - (m_vCursorWidth + GetWidthAt(j));
        vX2 = vR - (m_vCursorWidth + GetWidthAt(i));
    }
    else
    {
        j = kField.m_uiStartLtR - j + kField.m_uiEndLtR + 1;
        const float vBase = vR - GetWidthAt(kField.m_uiStartLtR + 1);
        const float vStart = GetWidthAt(kField.m_uiStartLtR) + m_vCursorWidth;
        vX1 = vBase + (GetWidthAt(i) - vStart);
        vX2 = vBase + (GetWidthAt(j) - vStart);
    }
    const float vY = GetVerStartAbsYPos();
    rkRect = CGUIRect(vX1, vY, vX2, vY + m_vLineHeight);
    return true;
}

// The caret under a pointer

CGUIEditableText::CursorPos_t CGUIEditableText::GetBestCursorPosition(const float& vRelXPos, const float& vRelYPos)
{
    SyncWidths();
    if ((m_pkParentObject == nullptr) || m_kAccumulatedWidth.IsEmpty() || GetText().IsEmpty() ||
        (!IsTextSingleLine() && m_kListStringsExtended.IsEmpty()))
    {
        return CursorPos_t(0, 0);
    }
    const float vObjX = m_pkParentObject->GetAbsXPos();
    const float vObjY = m_pkParentObject->GetAbsYPos();
    const bool bBiDi = IsBidi() && IsTextSingleLine() && !m_bPasswordMode;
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
    const float vX0 = (IsTextSingleLine() ? GetPrintLineAbsXPos() : GetPrintLineAbsXPos(uiLine)) - vObjX;
    const float vX = vRelXPos;
    const float vXr = (m_vTextWidth > m_pkParentObject->GetWidth()) ? (m_vTextWidth - (vX - vX0)) : (m_vTextWidth - vX);

    // The line's entries in ascending order (a bidirectional line's reversed
    // runs come back into visual order).
    WidthList kSorted;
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
                bool bFlag = false;
                LeftEmbedding kField;
                Vok_TList<LeftEmbedding>& rkList = m_kBidiTurnPoints.leftEmbeddingLevels;
                for (bool bMore = rkList.GetFirst(kField); bMore; bMore = rkList.GetNext(kField))
                {
                    if ((GetWidthAt(kField.m_uiStartLtR) < vXr) && (vXr < GetWidthAt(kField.m_uiStartLtR + 1)) &&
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
        SetEmbeddingDirection(false);
        if (IsInLtRField(g) || ((g == uiRt) && (vLast < vXr)))
        {
            if ((g == uiLt) && (vLast <= vXr))
            {
                SetEmbeddingDirection(true);
            }
            else if ((uiRt != ms_uiInvalidPivot) && (uiLt != ms_uiInvalidPivot))
            {
                g = uiRt - g + uiLt;
            }
        }
    }
    else if (vX < vX0)
    {
        g = 0;
    }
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
    rkWriter.WriteCommentTag(cpcEditableTag);
    rkWriter.WriteFloat(m_vCursorWidth, "CursorWidth");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_SELECTION), "SelectionColor");
    rkWriter.WriteBool(m_bPasswordMode, "PasswordMode");
    rkWriter.WriteString(m_kPwdChar, "PasswordCharacter");
    rkWriter.WriteCommentTag(Vok_String("/") + cpcEditableTag);
    WriteStreamingFooter(bWriteClassID);
}
