// The text type behind the edit control: a text with a caret, a selection, a
// password mode and a list of widths that maps between caret positions and
// pixels. Every line of the laid-out text owns one width entry per caret
// position (entry c is the drawn width of the line's first c characters), so a
// single line of n characters has n + 1 entries and its caret index is the
// character index. A word-wrapped text concatenates the entries of its lines.
// For a bidirectional (right-to-left) string the entries belong to the logical
// order of the string and the entries of a left-to-right run inside it are
// stored in reverse. A single-line text keeps its string in logical order
// beside the shown one; a word-wrapped text keeps its lines in logical order and
// re-wraps them from the edited line on; a right-to-left line is shaped and
// reordered on its own when it is drawn. The text does not handle events: its
// owner turns keys and presses into the operations below.
#ifndef GUIEDITABLETEXT_H
#define GUIEDITABLETEXT_H

#include "GUIBiDiHelper.h"
#include "GUIText.h"
#include "Vok_TList.h"

class CGUIEditableText : public CGUIText
{
public:
    static constexpr Vok_UInt INDEX_COLOR_SELECTION = 4;
    static constexpr unsigned int ms_uiInvalidPivot = 0xFFFFFFFFu;

    // A caret position: character within a line and line, both from 0.
    struct CursorPos_t
    {
        CursorPos_t(unsigned int uiCharIndex = 0, unsigned int uiLineIndex = 0)
            : m_uiCharIndex(uiCharIndex), m_uiLineIndex(uiLineIndex)
        {
        }
        unsigned int m_uiCharIndex;
        unsigned int m_uiLineIndex;
    };

    // A position in the width list.
    class CursorIndex_t
    {
    public:
        CursorIndex_t() : m_uiCursorIndex(0) {}
        void SetCursorIndex(unsigned int uiIndex) { m_uiCursorIndex = uiIndex; }
        unsigned int GetCursorIndex() const { return m_uiCursorIndex; }
        bool operator==(const CursorIndex_t& rkOther) const { return m_uiCursorIndex == rkOther.m_uiCursorIndex; }
        bool operator!=(const CursorIndex_t& rkOther) const { return m_uiCursorIndex != rkOther.m_uiCursorIndex; }
        bool operator==(unsigned int uiIndex) const { return m_uiCursorIndex == uiIndex; }
        bool operator!=(unsigned int uiIndex) const { return m_uiCursorIndex != uiIndex; }
        CursorIndex_t& operator++()
        {
            ++m_uiCursorIndex;
            return *this;
        }
        CursorIndex_t& operator--()
        {
            if (m_uiCursorIndex > 0)
            {
                --m_uiCursorIndex;
            }
            return *this;
        }

    private:
        unsigned int m_uiCursorIndex;
    };

    // Direction changes of a bidirectional string.
    struct BidiTurningPoint_t
    {
        Vok_TList<unsigned int> fromRtLIndex;
        Vok_TList<unsigned int> fromLtRIndex;
        Vok_TList<LeftEmbedding> leftEmbeddingLevels;
        Vok_TList<RightEmbedding> rightEmbeddingLevels;
    };

    typedef Vok_TListDoubleLinked<float> WidthList;

    // The constructors throw CGUIException, with what they made given back,
    // when the heap refuses any allocation of the making.
    CGUIEditableText(const CGUIObject* pkParentObject, const Vok_String& kText, const float& vXPos,
                     const float& vYPos, const float& vTextWidth, bool bWordWrap);
    CGUIEditableText(const CGUIObject* pkParentObject, const TextResource_t& eTextID, const float& vXPos,
                     const float& vYPos, const float& vTextWidth, bool bWordWrap);
    CGUIEditableText(const CGUIEditableText& rkOther);
    ~CGUIEditableText() override;
    CGUIEditableText& operator=(const CGUIEditableText& rkOther);

    // Text-type operations.
    void PrintText() override;
    void SetFont(const FontResource_t& eFont) override;
    void SetTextString(const Vok_String& kText) override;
    using CGUIText::SetTextString;
    void SetTextSingleLine(const bool& bSingleLine) override;
    CGUIText* Clone() const override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void CollectHyphenationMarks(Vok_String& rkStr, unsigned int uiOffset) override;
    void AdaptText() override;
    void OnNotification() override;
    using CGUIText::OnNotification;
    // The stored password in password mode, otherwise the current string.
    virtual Vok_String GetPassword() const;

    // Editing.
    void Insert(const Vok_String& kInsChars);
    void DeleteSelection();
    void Delete(unsigned int uiCursorPosAtStartLine, unsigned int uiCursorPosAtEndLine, unsigned int uiStartLine,
                unsigned int uiEndLine);
    void RemoveString(unsigned int uiStart, unsigned int uiEnd);

    // Caret.
    void SetCursorPosition(unsigned int uiCursorPosAtLine, unsigned int uiCurrentLine);
    void SetIndexOfWidthList(unsigned int uiIndex);
    unsigned int GetIndexOfWidthList() const { return m_kIndexOfWidthList.GetCursorIndex(); }
    CursorPos_t GetCursorPosition() const;
    CursorPos_t GetSelectionStart() const;
    CursorPos_t GetSelectionEnd() const;
    unsigned int GetSelectionStartIndex() const { return m_kSelStartIndexOfWidthList.GetCursorIndex(); }
    unsigned int GetSelectionEndIndex() const { return m_kSelEndIndexOfWidthList.GetCursorIndex(); }
    CursorPos_t GetCursorPositionFromIndex(unsigned int uiIndex) const;
    unsigned int LinePosToIndexOfWidthList(const CursorPos_t& kPos) const;
    CursorPos_t GetBestCursorPosition(const float& vRelXPos, const float& vRelYPos);
    CGUIRect GetCursorAbsRect();
    void SetCursorVisible(bool bVisible);
    void ToggleCursor() { SetCursorVisible(!m_bCursorVisible); }
    bool IsCursorVisible() const { return m_bCursorVisible; }
    float GetCursorWidth() const { return m_vCursorWidth; }
    void SetCursorWidth(float vWidth) { m_vCursorWidth = vWidth; }
    void EnsureMinimumTextWidth();
    // The last caret index (the number of width entries less one).
    unsigned int GetLastCursorPos() const;
    CursorPos_t GetCursorPosByCharIndex(unsigned int uiCharIndex) const;
    // The string of a laid-out line (the whole string for a single line).
    Vok_String GetStrOfLine(unsigned int uiLine) const;
    void SetWordWrap(bool bWordWrap) { SetTextSingleLine(!bWordWrap); }
    const WidthList& GetWidths() const { return m_kAccumulatedWidth; }
    float GetWidthAt(unsigned int uiIndex) const;

    // Selection.
    bool HasSelection() const { return m_kSelStartIndexOfWidthList != m_kSelEndIndexOfWidthList; }
    void SetSelection(unsigned int uiStart, unsigned int uiEnd);
    void ResetSelection();
    void SelectAll();
    void ExtendSelection(unsigned int uiCharIndex, unsigned int uiLineIndex);
    Vok_String GetSelectedText() const;
    void SetSelectionColor(const unsigned int& uiColor) { SetColorProperty(INDEX_COLOR_SELECTION, uiColor); }
    void SetSelectionColor(const GlobalProperty_t& eColor) { SetColorProperty(INDEX_COLOR_SELECTION, eColor); }
    unsigned int GetSelectionColor() const { return GetColorValue(INDEX_COLOR_SELECTION); }

    // Password mode; throws CGUIException, with the mode unchanged, when the
    // heap cannot hold the password's string.
    void SetPasswordMode(bool bPasswordMode);
    bool IsPasswordMode() const { return m_bPasswordMode; }
    // A string of more than one character is cut to its first one.
    void SetPasswordCharacter(Vok_String& rkPwdChar);
    const Vok_String& GetPasswordCharacter() const { return m_kPwdChar; }

    void CopyAttributes(const CGUIEditableText& rkSource);
    void DrawSelection();
    void DrawCursor();
    void SetEmbeddingDirection(bool bRtL) { m_bRtLEmbedding = bRtL; }
    bool IsLeftToRightEmbedding() const { return m_bRtLEmbedding; }

    // Turning points of a bidirectional string.
    void ResetTurningPoints();
    unsigned int GetRtlTurnPnt(unsigned int uiIndex);
    unsigned int GetLtrTurnPnt(unsigned int uiIndex);
    bool IsInLtRField(unsigned int uiIndex);
    bool GetLTRpivotField(unsigned int uiIndex, LeftEmbedding& rkField);
    bool GetRectOfIndex(unsigned int uiIndex, CGUIRect& rkRect);

    // The string the caret indices count in: the logical order of a
    // bidirectional string (a word-wrapped text's lines), else the string.
    Vok_String GetLogicalText() const;
    // Longest bidirectional string that is edited (the level table's size).
    static constexpr unsigned int ms_uiMaxBidiLength = ciBidiMaxChars;

protected:
    static constexpr Vok_UInt EDITABLE_CLASS_VERSION = 5;
    static constexpr Vok_UInt EDITABLE_CLASS_MIN_VERSION = 2;

    void Init(const float& vTextWidth);
    // For a constructor: runs rkMake, and throws CGUIException, with what
    // the text made given back, when the heap refused an allocation meanwhile.
    template <class Make>
    void MakeWhole(const Make& rkMake);
    void ComputeWidths(const Vok_String& kInserted, unsigned int uiStartIndex);
    void ComputeBidiWidths(const Vok_String& kInserted, unsigned int uiStartIndex);
    // Re-wraps a word-wrapped text from a line: one wider than the text is
    // split and its rest goes on to the following lines; one that fits takes
    // up the following line where the layout rule would not break them. The
    // two width positions are the line's entry 0 and its last entry.
    void AdjustWidths(ExtendedStringList_t::Iterator kLine, WidthList::Iterator kFirst, WidthList::Iterator kLast);
    // Whether the layout rule breaks a line and the one after it where they
    // are broken now (the line's entry 0 at kEntry0).
    bool EndsAtWrapPoint(ExtendedStringList_t::Iterator kLine, WidthList::Iterator kEntry0) const;
    // Splits the string of a line at its wrap point, read from its entries
    // (the width position on the line's entry 0); leaves the width position
    // on the entry of the break.
    void AdjustStr(Vok_String* pkFirst, Vok_String* pkStr, Vok_String* pkRest, WidthList::Iterator& rkWidths);
    // Moves the caret to a position that a re-wrap from the caret's line does
    // not move and returns the number of characters between it and the caret.
    unsigned int MoveCurrentWidthIndexToSafePos(unsigned int uiCurrentWidthIndex, unsigned int uiCursorPosAtCurrentLine,
                                                ExtendedStringList_t::Iterator kLine);
    // Lays a word-wrapped text out again from its string and measures every
    // line's entries; keeps the caret and selection on their characters.
    void RelayoutWrapped();
    // The word-wrapped part of RemoveString, after the string has lost the
    // range.
    void RemoveWrapped(unsigned int uiStart, unsigned int uiEnd, const CursorPos_t& kFrom, const CursorPos_t& kTo);
    // The width of a laid-out line (its last entry in plain form).
    float LineWidth(unsigned int uiLine) const;
    // The number of lines from uiFromLine on that are passed before the line
    // at which their lengths add up to uiChars.
    unsigned int LinesBefore(unsigned int uiFromLine, unsigned int uiChars) const;
    // Appends a line of a word-wrapped text, with its entries, to the line
    // before it.
    void JoinWithPreviousLine(unsigned int uiLine);
    // The required extent and the height of a word-wrapped text from its
    // lines; its layout is then up to date.
    void UpdateWrappedExtent();
    // Turns round the entries of the left-to-right runs of every line of a
    // bidirectional word-wrapped text: prefix widths become the bidirectional
    // form and back.
    void ReverseLtrRunsOfLines();
    // The turning points of one logical-order line (the whole string of a
    // single-line text), for the caret and selection in that line.
    void LoadTurningPoints(const Vok_String& kLine);
    // The cell of character index i of a bidirectional line whose entries
    // start at uiLineStart, with the line's turning points loaded.
    CGUIRect CellOfIndex(unsigned int uiLineStart, unsigned int uiCharIndex, float vY);
    bool IsBidiWidths() const { return IsBidi() && !m_bPasswordMode; }
    // Rebuilds the whole width list of the current string.
    void RebuildWidths();
    // Puts caret and selection back inside the width list.
    void ClampIndices();
    // Rebuilds when the list does not fit the string (a string changed
    // behind the editable text's back: a language switch, a text ID).
    void SyncWidths();
    unsigned int ExpectedEntryCount() const;
    // Whether the lines of a word-wrapped text still hold its string (their
    // logical order, given in rkLines, is the one shown).
    bool LinesHoldText(Vok_String& rkLines) const;
    // Whether the string last given to the text is still the one shown (not
    // replaced behind the editable text's back).
    bool ShowsLogicalString() const;
    unsigned int LineLength(unsigned int uiLine) const;
    unsigned int LineStartIndex(unsigned int uiLine) const;
    unsigned int LineCountForIndices() const;
    unsigned int CharIndexOf(unsigned int uiIndex) const;
    unsigned int IndexOfChar(unsigned int uiCharIndex) const;
    void SetWidthAt(unsigned int uiIndex, float vWidth);
    float MeasureWidth(const Vok_String& kStr);
    void ReplaceString(const Vok_String& kNewLogical);
    // Empties the string, the stored password and the lists.
    void ClearText();

    BidiTurningPoint_t m_kBidiTurnPoints;
    bool m_bRtLEmbedding;
    WidthList m_kAccumulatedWidth;
    CursorIndex_t m_kIndexOfWidthList;
    CursorIndex_t m_kSelStartIndexOfWidthList;
    CursorIndex_t m_kSelEndIndexOfWidthList;
    float m_vCursorWidth;
    bool m_bCursorVisible;
    bool m_bPasswordMode;
    Vok_String* m_pkPassword;
    Vok_String m_kPwdChar;
    // The string as it was last set or edited, in logical order: the shown
    // string of a right-to-left text is shaped and reordered, and turning it
    // back would reorder mixed runs.
    Vok_String m_kLogicalString;
};

#endif
