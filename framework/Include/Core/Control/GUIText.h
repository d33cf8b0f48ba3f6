// The text object that controls hold: a label, the content of a text field,
// the string of an edit control. It is no object of the tree; it belongs to a
// containing object, positions itself relative to it, lays its string out into
// lines inside its own text area and draws itself when the control draws. Its
// string is its own or the localised text of a text ID, reloaded when the
// language changes. Multi-line text breaks at line feeds, at spaces and at the
// hyphenation marks "\-" written into it; text that does not fit ends in an
// ellipsis. It is also the base of every other text type.
#ifndef GUITEXT_H
#define GUITEXT_H

#include "GUIColorPropertyObserver.h"
#include "GUICommonEnums.h"
#include "GUIFontResource.h"
#include "GUIRect.h"
#include "GUIStreamableObject.h"
#include "GUITextResource.h"
#include "Vok_String.h"
#include "Vok_TList_doubleLinked.h"

class CGUIObject;

class CGUIText : public CGUIColorPropertyObserver, public CGUIStreamableObject
{
public:
    enum HorAligned_t : Vok_UByte
    {
        H_LEFT = 0,
        H_CENTERED = 1,
        H_RIGHT = 2,
        H_PROPERTY = 3
    };

    enum VerAligned_t : Vok_UByte
    {
        V_TOP = 0,
        V_CENTERED = 1,
        V_BOTTOM = 2
    };

    // Bits of the colour flags of old records.
    enum TextColorTypeFlags_t : Vok_UByte
    {
        TEXT_COLOR_STANDARD_IS_PROPERTY = 1,
        TEXT_COLOR_HIGHLIGHTED_IS_PROPERTY = 2,
        TEXT_COLOR_GRAYED_OUT_IS_PROPERTY = 4,
        TEXT_COLOR_PRESSED_IS_PROPERTY = 8
    };

    static constexpr Vok_UInt INDEX_COLOR_STANDARD = 0;
    static constexpr Vok_UInt INDEX_COLOR_HIGHLIGHTED = 1;
    static constexpr Vok_UInt INDEX_COLOR_GRAYEDOUT = 2;
    static constexpr Vok_UInt INDEX_COLOR_PRESSED = 3;

    // One laid-out line and its measured extent.
    class ExtendedString_t
    {
    public:
        ExtendedString_t() : m_kStrText(), m_vWidth(0.0f), m_vHeight(0.0f) {}
        ExtendedString_t(const Vok_String& kText, float vWidth, float vHeight)
            : m_kStrText(kText), m_vWidth(vWidth), m_vHeight(vHeight)
        {
        }
        const Vok_String& GetText() const { return m_kStrText; }
        float GetWidth() const { return m_vWidth; }
        float GetHeight() const { return m_vHeight; }
        void SetText(const Vok_String& kText) { m_kStrText = kText; }
        void SetWidth(float vWidth) { m_vWidth = vWidth; }
        void SetHeight(float vHeight) { m_vHeight = vHeight; }

        Vok_String m_kStrText;
        float m_vWidth;
        float m_vHeight;
    };

    typedef Vok_TListDoubleLinked<ExtendedString_t> ExtendedStringList_t;
    typedef Vok_TListDoubleLinked<unsigned int> UIntList;

    // The constructors throw CGUIException, with what they made given back,
    // when the heap refuses any allocation of the making.
    // Own string (text ID -1).
    CGUIText(const CGUIObject* pkParentObject, const Vok_String& kText, const float& vXPos, const float& vYPos,
             const bool& bSingleLine);
    // Localised text; an ID outside the language table logs an ERROR and
    // shows DUMMY_TEXT.
    CGUIText(const CGUIObject* pkParentObject, const TextResource_t& eTextID, const float& vXPos,
             const float& vYPos, const bool& bSingleLine);
    // No containing object; see operator=.
    CGUIText(const CGUIText& rkOther);
    ~CGUIText() override;

    CGUIText& operator=(const CGUIText& rkOther);

    // The text-type extension interface.
    void OnNotification() override;
    using CGUIColorPropertyObserver::OnNotification;
    virtual float GetTextHeight() const { return m_vTextHeight; }
    virtual float GetTextWidth() const { return m_vTextWidth; }
    virtual void GetRequiredTextSpace(float& vWidth, float& vHeight);
    virtual void GetRequiredOrgTextSpace(float& vWidth, float& vHeight);
    virtual float GetRequiredTextHeightForWidth(float vWidth);
    virtual void PrintText();
    virtual void SetFont(const FontResource_t& eFont);
    virtual void SetTextColor(const unsigned int& uiStandard, const unsigned int& uiHighlighted,
                              const unsigned int& uiGrayedOut, const unsigned int& uiPressed);
    virtual void SetTextColor(const GlobalProperty_t& eStandard, const GlobalProperty_t& eHighlighted,
                              const GlobalProperty_t& eGrayedOut, const GlobalProperty_t& ePressed);
    // A string the heap cannot hold leaves the text empty (SetTextString) or
    // unshaped (SetTextID), and the setter throws CGUIException.
    virtual void SetTextID(const TextResource_t& eTextID);
    virtual void SetTextString(const Vok_String& kText);
    virtual void SetTextWidth(const float& vWidth);
    virtual void SetTextHeight(const float& vHeight);
    virtual void SetTextSingleLine(const bool& bSingleLine);
    virtual void SetRelXPos(const float& vXPos) { m_vRelXPos = vXPos; }
    virtual float GetRelXPos() const { return m_vRelXPos; }
    virtual void SetRelYPos(const float& vYPos) { m_vRelYPos = vYPos; }
    virtual float GetRelYPos() const { return m_vRelYPos; }
    // Null when the heap cannot hold the copy.
    virtual CGUIText* Clone() const;
    virtual void SetLineSpacing(float vLineSpacing);
    virtual float GetLineSpacing() const { return m_vLineSpacing; }
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    virtual void AdaptText();
    virtual float GetHorStartAbsXPos();
    virtual float GetVerStartAbsYPos();
    virtual float GetPrintLineAbsXPos(const float& vWidth, const float& vHeight);
    virtual float GetPrintLineAbsYPos(const float& vWidth, const float& vHeight);
    virtual float GetPrintLineAbsXPos(unsigned int uiLine);
    virtual float GetPrintLineAbsYPos(unsigned int uiLine);
    virtual float GetPrintLineAbsXPos();
    virtual float GetPrintLineAbsYPos();
    virtual void FitString(ExtendedString_t& rkResult, const Vok_String& rkStrToAnalyse, Vok_String& rkRestStr,
                           unsigned int& uiOffset);
    virtual void PreparePrint();
    virtual void CollectHyphenationMarks(Vok_String& rkStr, unsigned int uiOffset);
    virtual void CreateStringList();
    virtual ExtendedString_t FitStringWithEllipsis(const Vok_String& kOrgStr, bool bForceEllipsis);

    // The current string: the own string or copy, else the localised text.
    const Vok_String& GetText() const;
    void SetTextString(const Vok_String* pkText);
    bool IsTextID() const { return m_eTextID != static_cast<TextResource_t>(-1); }
    TextResource_t GetTextID() const { return m_eTextID; }
    FontResource_t GetFont() const { return m_eFont; }
    unsigned int GetFontSize() const;
    float GetFontSpacing() const { return m_fFontSpacing; }
    void SetFontSpacing(const float& fSpacing);

    void GetTextColor(unsigned int& uiStandard, unsigned int& uiHighlighted, unsigned int& uiGrayedOut,
                      unsigned int& uiPressed) const;
    void GetTextColor(GlobalProperty_t& eStandard, GlobalProperty_t& eHighlighted, GlobalProperty_t& eGrayedOut,
                      GlobalProperty_t& ePressed) const;
    unsigned int GetTextColorStandard() const { return GetColorValue(INDEX_COLOR_STANDARD); }
    unsigned int GetTextColorHighlighted() const { return GetColorValue(INDEX_COLOR_HIGHLIGHTED); }
    unsigned int GetTextColorGrayedOut() const { return GetColorValue(INDEX_COLOR_GRAYEDOUT); }
    unsigned int GetTextColorPressed() const { return GetColorValue(INDEX_COLOR_PRESSED); }
    void SetTextColorStandard(const unsigned int& uiColor) { SetColorProperty(INDEX_COLOR_STANDARD, uiColor); }
    void SetTextColorStandard(const GlobalProperty_t& eColor) { SetColorProperty(INDEX_COLOR_STANDARD, eColor); }
    void SetTextColorHighlighted(const unsigned int& uiColor)
    {
        SetColorProperty(INDEX_COLOR_HIGHLIGHTED, uiColor);
    }
    void SetTextColorHighlighted(const GlobalProperty_t& eColor)
    {
        SetColorProperty(INDEX_COLOR_HIGHLIGHTED, eColor);
    }
    void SetTextColorGrayedOut(const unsigned int& uiColor) { SetColorProperty(INDEX_COLOR_GRAYEDOUT, uiColor); }
    void SetTextColorGrayedOut(const GlobalProperty_t& eColor) { SetColorProperty(INDEX_COLOR_GRAYEDOUT, eColor); }
    void SetTextColorPressed(const unsigned int& uiColor) { SetColorProperty(INDEX_COLOR_PRESSED, uiColor); }
    void SetTextColorPressed(const GlobalProperty_t& eColor) { SetColorProperty(INDEX_COLOR_PRESSED, eColor); }

    void SetAlignedHorizontal(const HorAligned_t& eAlignment);
    void SetAlignedVertical(const VerAligned_t& eAlignment);
    void SetAligned(const VerAligned_t& eVertical, const HorAligned_t& eHorizontal);
    HorAligned_t GetAlignedHorizontal() const { return m_eHorAligned; }
    VerAligned_t GetAlignedVertical() const { return m_eVerAligned; }
    void SetTextAlignmentProperty(const GlobalProperty_t& eProperty) { m_eAlignmentProperty = eProperty; }
    void SetRotation(CGUICommonEnums::Rotation_t eRotation);
    CGUICommonEnums::Rotation_t GetRotation() const { return m_eRotation; }
    void SetContainingObject(const CGUIObject* pkParentObject);
    const CGUIObject* GetContainingObject() const { return m_pkParentObject; }
    void SetRelRect(const CGUIRect& kRect);
    bool IsTextSingleLine() const { return m_bSingleLine; }
    bool IsTextCut() const { return m_bTextCut; }
    void SetTextCut(bool bCut) { m_bTextCut = bCut; }
    bool IsBidi() const { return m_bTextIsBiDi; }
    void SetAdjustment(const float& vX, const float& vY)
    {
        m_vXAdjustment = vX;
        m_vYAdjustment = vY;
    }
    void GetAdjustment(float& vX, float& vY) const
    {
        vX = m_vXAdjustment;
        vY = m_vYAdjustment;
    }
    void SetSpecificClipRect(const CGUIRect& kRect) { m_kSpecificClipRect = kRect; }
    const CGUIRect& GetSpecificClipRect() const { return m_kSpecificClipRect; }
    void SetAutoSize(bool bAutoSize);
    bool GetAutoSize() const { return m_bAutoSize; }
    unsigned int GetNumberOfLines();
    // Makes the text area as high as the laid-out text.
    void FitHeightToContainedText();
    float GetRequiredTextWidth() const { return m_vRequiredTextWidth; }
    void SetRequiredTextWidth(float vWidth) { m_vRequiredTextWidth = vWidth; }
    float GetRequiredTextHeight() const { return m_vRequiredTextHeight; }
    void SetRequiredTextHeight(float vHeight) { m_vRequiredTextHeight = vHeight; }
    const ExtendedStringList_t& GetLines() const { return m_kListStringsExtended; }
    float GetLineHeight() const { return m_vLineHeight; }

    static void SetEllipsisString(const Vok_String& kEllipsis);
    static const Vok_String& GetEllipsisString();
    static void SetHyphenString(const Vok_String& kHyphen);
    static const Vok_String& GetHyphenString();

    void InvalidateArea();
    // The clip of the text intersected with the current clip; false when
    // nothing is left.
    bool PrepareClipRect();
    bool ContainsHyphenationMarks(const Vok_String& kStr) const;
    void CreateLocalTextCopy();

    // "\-": the hyphenation mark, and its length; a bidirectional string in
    // display order holds the mark of a right-to-left word reversed.
    static const Vok_String ms_ckHyphenationMark;
    static const Vok_String ms_ckReversedHyphenationMark;
    static constexpr unsigned int ms_cuiHyphMarkLength = 2;
    static const Vok_String ms_ckSingleSpace;
    static const Vok_String ms_ckEmptyString;
    static const ExtendedString_t ms_ckEmptyExtendedString;

protected:
    // Records the streamed text type writes with its header.
    static constexpr Vok_UInt TEXT_CLASS_VERSION = 7;
    static constexpr Vok_UInt TEXT_CLASS_MIN_VERSION = 2;

    void Init(const CGUIObject* pkParentObject, const float& vXPos, const float& vYPos, const bool& bSingleLine);
    void ReadFontColors(unsigned int uiVersion);
    void WriteFontColors();
    // Selects the text's font, spacing and rotation in the wrappers; false,
    // with nothing selected, when the font wrapper refuses the font (it logs
    // why): such a text measures as nothing and draws nothing.
    bool SelectFont();
    void RestoreHyphenationMarks(Vok_String& rkResult) const;
    unsigned int FitStringWithHyphen(const Vok_String& kFirst, const Vok_String& kSecond, unsigned int uiOffset,
                                     Vok_String& rkOutput);
    // For a word in display order (the characters from uiOffset on): the
    // position in the word from which its end part, with the hyphen in front
    // (rkOutput), fits, at the first recorded mark that allows it; the word's
    // length when none does.
    unsigned int FitStringWithHyphenAtEnd(const Vok_String& kWord, unsigned int uiOffset, Vok_String& rkOutput);
    // The next hyphenation mark from uiFrom (npos when none); rbEscaped tells
    // whether a backslash escapes it.
    unsigned int FindHyphenationMark(const Vok_String& kStr, unsigned int uiFrom, bool& rbEscaped) const;
    float AvailableWidth() const;
    float AvailableHeight() const;
    HorAligned_t EffectiveHorAlignment() const;
    void MeasureString(const Vok_String& kStr, float& vWidth, float& vHeight);
    unsigned int FittingNumChars(const Vok_String& kStr, float vWidth, bool bStartAtEnd);
    void ObserveLocalisation(bool bObserve);
    void ObserveAlignmentProperty(bool bObserve);
    // Gives back the string, the observations and the font request (the
    // destructor's work, also for a constructor that throws).
    void ReleaseParts();
    // For a constructor: throws CGUIException, after ReleaseParts, when the
    // heap refused an allocation since Vok_GetFailedAllocs() was tFailed.
    void ThrowUnlessWhole(size_t tFailed);
    // Gives back the font the text holds a request on, when it holds one, and
    // takes and requests the new one.
    void ExchangeFont(const FontResource_t& eFont);
    ExtendedString_t* LineAt(unsigned int uiLine);

    float m_vLineHeight;
    ExtendedStringList_t m_kListStringsExtended;
    float m_vTextHeight;
    float m_vTextWidth;
    bool m_bSingleLine;
    bool m_bAdaptText;
    Vok_String* m_pkText;
    float m_vLineSpacing;
    bool m_bTextIDLocalCopy;
    UIntList m_kHyphens;
    float m_vRequiredOrgTextWidth;
    float m_vRequiredOrgTextHeight;
    bool m_bTextIsBiDi;
    const CGUIObject* m_pkParentObject;
    float m_vRelXPos;
    float m_vRelYPos;
    GlobalProperty_t m_eAlignmentProperty;
    HorAligned_t m_eHorAligned;
    VerAligned_t m_eVerAligned;
    float m_vXAdjustment;
    float m_vYAdjustment;
    bool m_bUseEllipsis;
    FontResource_t m_eFont;
    float m_fFontSpacing;
    bool m_bTextCut;
    TextResource_t m_eTextID;
    CGUICommonEnums::Rotation_t m_eRotation;
    float m_vRequiredTextWidth;
    float m_vRequiredTextHeight;
    CGUIRect m_kSpecificClipRect;
    bool m_bAutoSize;
    bool m_bObservingLocalisation;
    // The alignment property the text observes, DUMMY_PROPERTY when none: a
    // later SetTextAlignmentProperty does not change which one that is.
    GlobalProperty_t m_eObservedAlignment;
    // The text holds one request on m_eFont. A text made without a containing
    // object holds none until it is given a font or reads one, and gives back
    // only a font it requested.
    bool m_bFontRequested;

    static Vok_String ms_kHyphen;
    static Vok_String ms_kEllipsis;
};

#endif
