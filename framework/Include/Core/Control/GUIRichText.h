// A text whose string carries an inline markup of angle-bracket tags: bold,
// italic and underlined faces, a text colour, no-break regions, forced line
// breaks and ordered and unordered lists. The string is parsed into runs of
// uniform attributes (fragments), which are laid out into the text's lines
// with word wrapping, hyphenation marks, list indentation and an ellipsis when
// the area is full, and drawn run by run. Everything else is the base text.
#ifndef GUIRICHTEXT_H
#define GUIRICHTEXT_H

#include "FntWrap.h"
#include "GUIText.h"
#include "Vok_TArray.h"

class CGUIRichText : public CGUIText
{
public:
    enum ListType_t : Vok_UByte
    {
        LT_ORDERED = 0,
        LT_UNORDERED = 1,
        LT_NONE = 2
    };

    // One run of text with uniform attributes.
    class CRichTextFragment
    {
    public:
        CRichTextFragment();

        FontResource_t m_eFontID;
        Vok_String m_kText;
        unsigned int m_uiColorStandard;
        unsigned int m_uiColorHighlighted;
        unsigned int m_uiColorGrayedOut;
        unsigned int m_uiColorPressed;
        float m_vWidth;
        float m_vHeight;
        unsigned int m_uiLine;
        Vok_UByte m_eFontStyle;
        bool m_bLineBreakAllowed;
        unsigned int m_uiForcedLineBreaks;
        unsigned int m_uiPartOfListItem;
        ListType_t m_eListType;
        // Where the run starts in the tag-free text, so that the layout finds
        // the hyphenation marks that lie inside it.
        unsigned int m_uiCharOffset;
    };

    typedef Vok_TListDoubleLinked<CRichTextFragment> RichTextFragmentList;

    // The constructors throw CGUIException, with what they made given back,
    // when the heap refuses any allocation of the making.

    CGUIRichText(const CGUIObject* pkParentObject, const TextResource_t& eTextID, const float& vXPos,
                 const float& vYPos, const bool& bSingleLine);
    CGUIRichText(const CGUIObject* pkParentObject, const Vok_String& kText, const float& vXPos, const float& vYPos,
                 const bool& bSingleLine);
    CGUIRichText(const CGUIRichText& rkOther);
    ~CGUIRichText() override;

    CGUIRichText& operator=(const CGUIRichText& rkOther);

    void OnNotification() override;
    using CGUIText::OnNotification;
    void GetRequiredOrgTextSpace(float& vWidth, float& vHeight) override;
    void PrintText() override;
    void SetFont(const FontResource_t& eFont) override;
    void SetTextColor(const unsigned int& uiStandard, const unsigned int& uiHighlighted,
                              const unsigned int& uiGrayedOut, const unsigned int& uiPressed) override;
    using CGUIText::SetTextColor;
    void SetTextID(const TextResource_t& eTextID) override;
    void SetTextString(const Vok_String& kText) override;
    using CGUIText::SetTextString;
    CGUIText* Clone() const override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void AdaptText() override;
    // The faces of normal, bold, italic and bold-italic runs; DUMMY_FONT for a
    // rich face means the normal font. Parses again.
    virtual void SetRichFonts(const FontResource_t& eFontNormal, const FontResource_t& eFontBold,
                              const FontResource_t& eFontItalic, const FontResource_t& eFontBoldItalic);

    // Tag words (they take effect at the next parse).
    void SetFormatTagBold(const Vok_String& kTag) { m_kTagBold = kTag; }
    void SetFormatTagItalic(const Vok_String& kTag) { m_kTagItalic = kTag; }
    void SetFormatTagUnderlined(const Vok_String& kTag) { m_kTagUnderlined = kTag; }
    void SetFormatTagNoBreak(const Vok_String& kTag) { m_kTagNoBreak = kTag; }
    void SetFormatTagLineBreak(const Vok_String& kTag) { m_kTagLineBreak = kTag; }
    void SetFormatTagUnorderedList(const Vok_String& kTag) { m_kTagUnorderedList = kTag; }
    void SetFormatTagOrderedList(const Vok_String& kTag) { m_kTagOrderedList = kTag; }
    void SetFormatTagListItem(const Vok_String& kTag) { m_kTagListItem = kTag; }
    void SetFormatTagColor(const Vok_String& kTag) { m_kTagColor = kTag; }
    void SetFormatTagOpening(const Vok_String& kTag) { m_kTagOpening = kTag; }
    void SetFormatTagClosing(const Vok_String& kTag) { m_kTagClosing = kTag; }
    void SetFormatTagFinished(const Vok_String& kTag) { m_kTagFinished = kTag; }
    const Vok_String& GetFormatTagBold() const { return m_kTagBold; }
    const Vok_String& GetFormatTagItalic() const { return m_kTagItalic; }
    const Vok_String& GetFormatTagUnderlined() const { return m_kTagUnderlined; }
    const Vok_String& GetFormatTagNoBreak() const { return m_kTagNoBreak; }
    const Vok_String& GetFormatTagLineBreak() const { return m_kTagLineBreak; }
    const Vok_String& GetFormatTagUnorderedList() const { return m_kTagUnorderedList; }
    const Vok_String& GetFormatTagOrderedList() const { return m_kTagOrderedList; }
    const Vok_String& GetFormatTagListItem() const { return m_kTagListItem; }
    const Vok_String& GetFormatTagColor() const { return m_kTagColor; }
    const Vok_String& GetFormatTagOpening() const { return m_kTagOpening; }
    const Vok_String& GetFormatTagClosing() const { return m_kTagClosing; }
    const Vok_String& GetFormatTagFinished() const { return m_kTagFinished; }
    void EnablePreformatting(const bool& bEnable) { m_bPreformatText = bEnable; }
    bool IsTextPreformatted() const { return m_bPreformatText; }

    FontResource_t GetFontBold() const { return m_eFontBold; }
    FontResource_t GetFontItalic() const { return m_eFontItalic; }
    FontResource_t GetFontBoldItalic() const { return m_eFontBoldItalic; }
    const RichTextFragmentList& GetFragments() const { return m_kRichTextFragments; }
    const RichTextFragmentList& GetParsedFragments() const { return m_kOriginalRichTextFragments; }
    const Vok_TArray<float>& GetLineWidths() const { return m_kLineWidths; }

    void ParseTextToRich();
    void PreformatText();

private:
    static constexpr Vok_Int RICHTEXT_CLASS_VERSION = 3;

    void InitRich();
    // For a constructor: throws CGUIException, after ReleaseRichFonts, when
    // the heap refused an allocation since Vok_GetFailedAllocs() was tFailed.
    void ThrowUnlessRichWhole(size_t tFailed);
    // Gives back the requests of the bold and italic faces.
    void ReleaseRichFonts();
    void ExchangeRichFonts(FontResource_t eBold, FontResource_t eItalic, FontResource_t eBoldItalic);
    // Selects the run's face, spacing, rotation and colour; false, with nothing
    // selected, when the font wrapper refuses the face. Runs in such a face
    // are parsed without text, so only parsing and drawing meet the refusal.
    bool PreparePrintForFragment(const CRichTextFragment& rkFragment);
    float GetListSignSpace(ListType_t eListType, unsigned int uiPartOfListItem);
    void AddParsedFragment(CRichTextFragment& rkFragment, Vok_String kPiece, bool bHyphenation,
                           unsigned int& ruiOffset);
    void ApplyTag(const Vok_String& kTag, Vok_TListDoubleLinked<Vok_String>& rkOpen, ListType_t& reListType,
                  unsigned int& ruiItem);
    void SplitFragment(CRichTextFragment& rkFirst, CRichTextFragment& rkSecond, float vMaxWidth,
                       unsigned int uiCharOffsetFromStart);
    void FitFragmentWithEllipsis(CRichTextFragment& rkFragment, float vMaxWidth);
    float LineLength() const;

    // Layout state of one AdaptText.
    struct LayoutState_t
    {
        float vLineLength;
        float vRemaining;
        float vRemainingHeight;
        unsigned int uiLine;
        bool bAllUsed;
    };
    void AddEmptyLine(LayoutState_t& rkState);

    RichTextFragmentList m_kRichTextFragments;
    RichTextFragmentList m_kOriginalRichTextFragments;
    Vok_TArray<float> m_kLineWidths;
    FontResource_t m_eFontBold;
    FontResource_t m_eFontItalic;
    FontResource_t m_eFontBoldItalic;
    Vok_String m_kTagBold;
    Vok_String m_kTagItalic;
    Vok_String m_kTagUnderlined;
    Vok_String m_kTagColor;
    Vok_String m_kTagNoBreak;
    Vok_String m_kTagLineBreak;
    Vok_String m_kTagUnorderedList;
    Vok_String m_kTagOrderedList;
    Vok_String m_kTagListItem;
    Vok_String m_kTagOpening;
    Vok_String m_kTagClosing;
    Vok_String m_kTagFinished;
    bool m_bPreformatText;
    float m_vSpaceWidth;
    float m_vUnorderedListSignWidth;
    float m_vListIndentation;
    Vok_String m_kUnorderedListSign;
};

#endif
