/*
 * Lays out and draws a piece of GUI text inside its parent object's box. The text is either an own
 * string or a localisation ID, and AdaptText breaks it into measured lines held in
 * m_kListStringsExtended. Setters that change what layout depends on set m_bAdaptText, and the
 * next call needing lines or sizes (GetRequiredTextSpace, the position getters, PrintText) redoes
 * the layout lazily. Soft hyphenation marks are stripped during layout, and their positions kept
 * in m_kHyphens are used to break long words. Bidirectional text is held in display order, so its
 * lines are cut from the end, and the object holds a font request plus localisation and
 * alignment-property registrations that ReleaseParts gives back.
 */
#include "GUIText.h"
#include "GUITextPart.h"

#include "ArabicUTFConverter.h"
#include "FntWrap.h"
#include "GUIBiDiHelper.h"
#include "GUIComponentManager.h"
#include "GUIControlHelper.h"
#include "GUIException.h"
#include "GUILocalisationHandler.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITextTypeID.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "StringOperations.h"
#include "Vok_Memory.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

// Used as the source name in trace log entries.
static const char* const cpcSourceFile = "framework/Source/Core/Control/GUIText";

// Marks m_eTextID when the text is an own string in m_pkText, not a localisation ID.
static const TextResource_t ceOwnString = static_cast<TextResource_t>(-1);

const Vok_String CGUIText::ms_ckHyphenationMark("\\-");
const Vok_String CGUIText::ms_ckReversedHyphenationMark("-\\");
const Vok_String CGUIText::ms_ckSingleSpace(" ");
const Vok_String CGUIText::ms_ckEmptyString("");
const CGUIText::ExtendedString_t CGUIText::ms_ckEmptyExtendedString;
// Hyphen and ellipsis strings are shared by every text and set through SetHyphenString and
// SetEllipsisString.
Vok_String CGUIText::ms_kHyphen("");
Vok_String CGUIText::ms_kEllipsis("");

namespace
{

CGfxWrap& GfxWrap()
{
    return CGUIComponentManager::GetInstance().GetGfxWrap();
}

CGUIResourceManager& Resources()
{
    return CGUIComponentManager::GetInstance().GetResourceManager();
}

CGUILocalisationHandler& Localisation()
{
    return CGUIComponentManager::GetInstance().GetLocalisationHandler();
}

CGUIProperties& Properties()
{
    return CGUIComponentManager::GetInstance().GetProperties();
}

// True when the character at uiPos of a string held in display order lies in
// a right-to-left run of its paragraph (the part after the last line feed
// before it). Characters past the reach of the bidirectional algorithm count
// as left to right.
bool IsInRightToLeftRun(const Vok_String& kStr, unsigned int uiPos)
{
    // Scans back to the line feed that starts the paragraph, because embedding levels are computed
    // per paragraph.
    const unsigned short* pusText = kStr.GetInternalUTF16();
    unsigned int uiStart = uiPos;
    while ((uiStart > 0) && (pusText[uiStart - 1] != '\n'))
    {
        --uiStart;
    }
    const unsigned int uiMax = static_cast<unsigned int>(ciBidiMaxChars);
    if (uiPos - uiStart >= uiMax)
    {
        return false;
    }
    const unsigned int uiLength = kStr.GetLength();
    // Only up to ciBidiMaxChars characters from the paragraph start are analysed, matching the
    // size of aiLevels.
    const unsigned int uiEnd = (uiLength - uiStart > uiMax) ? (uiStart + uiMax) : uiLength;
    int aiLevels[ciBidiMaxChars];
    std::memset(aiLevels, 0, sizeof(aiLevels));
    GetEmbeddingLevels(TextPart(kStr, uiStart, uiEnd), aiLevels);
    return EmbeddingDirection(aiLevels[uiPos - uiStart]) == 2;
}

bool IsTurned(CGUICommonEnums::Rotation_t eRotation)
{
    // At 90 or 270 degrees the text runs along the box's height, so width and height swap roles.
    return (eRotation == CGUICommonEnums::RO_90) || (eRotation == CGUICommonEnums::RO_270);
}

// Position of the first (or last) space in [uiFrom, uiTo) of the text, or
// Vok_String::npos.
unsigned int FindSpace(const Vok_String& kText, unsigned int uiFrom, unsigned int uiTo, bool bLast)
{
    const unsigned short* pusText = kText.GetInternalUTF16();
    if (bLast)
    {
        // The backward scan counts i down from uiTo, so i - 1 never wraps below uiFrom.
        for (unsigned int i = uiTo; i > uiFrom; --i)
        {
            if (pusText[i - 1] == ' ')
            {
                return i - 1;
            }
        }
        return Vok_String::npos;
    }
    for (unsigned int i = uiFrom; i < uiTo; ++i)
    {
        if (pusText[i] == ' ')
        {
            return i;
        }
    }
    return Vok_String::npos;
}


} // namespace

// Construction

CGUIText::CGUIText(const CGUIObject* pkParentObject, const Vok_String& kText, const float& vXPos,
                   const float& vYPos, const bool& bSingleLine)
    : CGUIColorPropertyObserver(), CGUIStreamableObject(), m_pkText(nullptr), m_eTextID(ceOwnString),
      m_bObservingLocalisation(false), m_eObservedAlignment(DUMMY_PROPERTY), m_bFontRequested(false)
{
    // Nothrow allocations leave nullptr on failure. Comparing the failed-allocation counter
    // afterwards tells whether construction was whole.
    const size_t tFailed = Vok_GetFailedAllocs();
    m_pkText = new (std::nothrow) Vok_String(kText);
    Init(pkParentObject, vXPos, vYPos, bSingleLine);
    // Throwing from a constructor skips the destructor, so ThrowUnlessWhole releases what was
    // taken before throwing.
    ThrowUnlessWhole(tFailed);
}

CGUIText::CGUIText(const CGUIObject* pkParentObject, const TextResource_t& eTextID, const float& vXPos,
                   const float& vYPos, const bool& bSingleLine)
    : CGUIColorPropertyObserver(), CGUIStreamableObject(), m_pkText(nullptr), m_eTextID(eTextID),
      m_bObservingLocalisation(false), m_eObservedAlignment(DUMMY_PROPERTY), m_bFontRequested(false)
{
    const size_t tFailed = Vok_GetFailedAllocs();
    // An invalid ID is logged and replaced by ID 0, and that ID is still observed for language
    // changes.
    if (!Localisation().IsValidID(eTextID))
    {
        CGUITrace::Log("ERROR: ",
                       "CGUIText::CGUIText: The text ID " + Vok_String(static_cast<int>(eTextID)) +
                           " is out of range. Using DUMMY_TEXT instead.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        m_eTextID = static_cast<TextResource_t>(0);
    }
    ObserveLocalisation(true);
    Init(pkParentObject, vXPos, vYPos, bSingleLine);
    ThrowUnlessWhole(tFailed);
}

CGUIText::CGUIText(const CGUIText& rkOther)
    : CGUIColorPropertyObserver(), CGUIStreamableObject(), m_pkText(nullptr),
      m_eTextID(rkOther.IsTextID() ? static_cast<TextResource_t>(0) : ceOwnString),
      m_bObservingLocalisation(false), m_eObservedAlignment(DUMMY_PROPERTY), m_bFontRequested(false)
{
    const size_t tFailed = Vok_GetFailedAllocs();
    if (IsTextID())
    {
        ObserveLocalisation(true);
    }
    else
    {
        m_pkText = new (std::nothrow) Vok_String("");
    }
    // Init gets no parent, so it requests no font. The font request then comes only from
    // ExchangeFont in the assignment.
    Init(nullptr, 0.0f, 0.0f, rkOther.m_bSingleLine);
    m_eFont = DUMMY_FONT;
    m_eAlignmentProperty = GUI_PROP_DEFAULT_TEXT_ALIGNMENT;
    try
    {
        *this = rkOther;
    }
    catch (const CGUIException&)
    {
        // The partly built copy gives back its registrations and memory itself, because no
        // destructor runs after a throwing constructor.
        ReleaseParts();
        throw;
    }
    ThrowUnlessWhole(tFailed);
}

void CGUIText::Init(const CGUIObject* pkParentObject, const float& vXPos, const float& vYPos,
                    const bool& bSingleLine)
{
    // Init gives every layout value a default, so it must run before any setter or layout call.
    SetXMLTag("StandardText");
    m_kListStringsExtended.RemoveAll();
    m_kHyphens.RemoveAll();
    m_vLineHeight = 0.0f;
    m_fFontSpacing = 0.0f;
    m_vXAdjustment = 0.0f;
    m_vYAdjustment = 0.0f;
    m_vRequiredTextWidth = 0.0f;
    m_vRequiredTextHeight = 0.0f;
    m_vRequiredOrgTextWidth = 0.0f;
    m_vRequiredOrgTextHeight = 0.0f;
    m_bTextIDLocalCopy = false;

    CGUIProperties& rkProperties = Properties();
    m_eFont = static_cast<FontResource_t>(rkProperties.GetGlobalIntegerProperty(GUI_PROP_DEFAULT_FONT));
    const Vok_UInt uiColor = rkProperties.GetGlobalColorProperty(GUI_PROP_DEFAULT_TEXT_COLOR);
    // Each of the four state colors starts from the global default text color.
    for (Vok_UInt i = INDEX_COLOR_STANDARD; i <= INDEX_COLOR_PRESSED; ++i)
    {
        AddColorProperty(i, false, uiColor, DUMMY_PROPERTY);
    }
    m_eAlignmentProperty = GUI_PROP_DEFAULT_TEXT_ALIGNMENT;
    m_fFontSpacing = rkProperties.GetGlobalFloatProperty(GUI_PROP_DEFAULT_FONT_SPACING);
    m_bSingleLine = bSingleLine;
    m_vRelXPos = vXPos;
    m_vRelYPos = vYPos;
    m_bTextCut = false;
    m_bTextIsBiDi = false;
    m_bUseEllipsis = true;
    m_pkParentObject = pkParentObject;
    m_bFontRequested = false;
    if (pkParentObject != nullptr)
    {
        // The text box fills the parent from the relative position on. For example, a 200 x 50
        // parent with the text at (10, 5) gives a 190 x 45 box.
        m_vTextWidth = pkParentObject->GetWidth() - vXPos;
        m_vTextHeight = pkParentObject->GetHeight() - vYPos;
        Resources().RequestFontResource(m_eFont);
        // m_bFontRequested records that a request was made, so ReleaseParts and ExchangeFont free
        // only what was requested.
        m_bFontRequested = true;
    }
    else
    {
        m_vTextWidth = 0.0f;
        m_vTextHeight = 0.0f;
    }
    m_eVerAligned = V_TOP;
    m_eHorAligned = H_LEFT;
    m_bAdaptText = true;
    m_vLineSpacing = 1.0f;
    m_bAutoSize = false;
    m_eRotation = CGUICommonEnums::RO_0;
    m_kSpecificClipRect = CGUIRect();
}

CGUIText::~CGUIText()
{
    ReleaseParts();
}

void CGUIText::ThrowUnlessWhole(size_t tFailed)
{
    // Any allocation that failed since tFailed was read means some part is missing. The object is
    // then released and a CGUIException is thrown.
    if (Vok_GetFailedAllocs() != tFailed)
    {
        ReleaseParts();
        throw CGUIException();
    }
}

void CGUIText::ReleaseParts()
{
    // Unregistering comes first so that no notification reaches a half-released object.
    ObserveLocalisation(false);
    ObserveAlignmentProperty(false);
    delete m_pkText;
    m_pkText = nullptr;
    m_pkParentObject = nullptr;
    m_kListStringsExtended.RemoveAll();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // The font is given back only if it was requested and the component manager still has a
    // resource manager.
    if (m_bFontRequested && rkManager.HasResourceManager())
    {
        rkManager.GetResourceManager().FreeFontResource(m_eFont);
    }
    m_bFontRequested = false;
}

CGUIText& CGUIText::operator=(const CGUIText& rkOther)
{
    if (this == &rkOther)
    {
        return *this;
    }
    // A copy is never attached to the source's parent. The caller sets the containing object
    // afterwards.
    m_pkParentObject = nullptr;
    for (Vok_UInt i = INDEX_COLOR_STANDARD; i <= INDEX_COLOR_PRESSED; ++i)
    {
        // Each color slot is re-created before the source's color or property is copied into it.
        AddColorProperty(i, false, 0, DUMMY_PROPERTY);
        SetColorProperty(i, rkOther.GetColorProperty(i));
    }
    m_vLineHeight = rkOther.m_vLineHeight;
    m_vTextWidth = rkOther.m_vTextWidth;
    m_vTextHeight = rkOther.m_vTextHeight;
    m_bSingleLine = rkOther.m_bSingleLine;
    m_bAdaptText = rkOther.m_bAdaptText;
    m_vLineSpacing = rkOther.m_vLineSpacing;
    m_vRequiredOrgTextWidth = rkOther.m_vRequiredOrgTextWidth;
    m_vRequiredOrgTextHeight = rkOther.m_vRequiredOrgTextHeight;
    m_bTextIsBiDi = rkOther.m_bTextIsBiDi;
    m_vRelXPos = rkOther.m_vRelXPos;
    m_vRelYPos = rkOther.m_vRelYPos;
    m_eAlignmentProperty = rkOther.m_eAlignmentProperty;
    m_eHorAligned = rkOther.m_eHorAligned;
    m_eVerAligned = rkOther.m_eVerAligned;
    m_vXAdjustment = rkOther.m_vXAdjustment;
    m_vYAdjustment = rkOther.m_vYAdjustment;
    m_bUseEllipsis = rkOther.m_bUseEllipsis;
    m_fFontSpacing = rkOther.m_fFontSpacing;
    m_bTextCut = rkOther.m_bTextCut;
    m_vRequiredTextWidth = rkOther.m_vRequiredTextWidth;
    m_vRequiredTextHeight = rkOther.m_vRequiredTextHeight;
    m_bAutoSize = rkOther.m_bAutoSize;
    m_eRotation = rkOther.m_eRotation;
    SetXMLTag(rkOther.GetXMLTag());
    // ExchangeFont frees any font this object held and requests the source's font, so each object
    // keeps its own request.
    ExchangeFont(rkOther.m_eFont);
    if (rkOther.IsTextID())
    {
        SetTextID(rkOther.m_eTextID);
    }
    else
    {
        SetTextString(rkOther.GetText());
    }
    return *this;
}

void CGUIText::ExchangeFont(const FontResource_t& eFont)
{
    CGUIResourceManager& rkResources = Resources();
    // The old font is freed only if it was requested, and the new one is always requested.
    if (m_bFontRequested)
    {
        rkResources.FreeFontResource(m_eFont);
    }
    m_eFont = eFont;
    rkResources.RequestFontResource(m_eFont);
    m_bFontRequested = true;
}

CGUIText* CGUIText::Clone() const
{
    return new (std::nothrow) CGUIText(*this);
}

// Observing

void CGUIText::ObserveLocalisation(bool bObserve)
{
    // The flag keeps registration single: repeated calls with the same value do nothing.
    if (bObserve == m_bObservingLocalisation)
    {
        return;
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (bObserve)
    {
        rkManager.GetLocalisationHandler().AddObserver(this);
    }
    else if (rkManager.HasLocalisationHandler())
    {
        rkManager.GetLocalisationHandler().RemoveObserver(this);
    }
    m_bObservingLocalisation = bObserve;
}

void CGUIText::ObserveAlignmentProperty(bool bObserve)
{
    // Observing means observing the current alignment property: one observed
    // before it was replaced is given up first.
    const GlobalProperty_t eWanted = bObserve ? m_eAlignmentProperty : DUMMY_PROPERTY;
    // eWanted is DUMMY_PROPERTY when not observing, so a call that changes nothing returns here.
    if (eWanted == m_eObservedAlignment)
    {
        return;
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // The previously observed property is always dropped before a different one is added. Removal
    // is skipped when the properties store no longer exists.
    if ((m_eObservedAlignment != DUMMY_PROPERTY) && rkManager.HasProperties())
    {
        rkManager.GetProperties().RemoveObserver(m_eObservedAlignment, this);
    }
    m_eObservedAlignment = DUMMY_PROPERTY;
    if (eWanted != DUMMY_PROPERTY)
    {
        rkManager.GetProperties().AddObserver(eWanted, this);
        m_eObservedAlignment = eWanted;
    }
}

void CGUIText::OnNotification()
{
    CGUIColorPropertyObserver::OnNotification();
    if (IsTextID())
    {
        const TextResource_t eID = m_eTextID;
        SetTextID(static_cast<TextResource_t>(0));
        SetTextID(eID);
    }
    if (m_eAlignmentProperty != DUMMY_PROPERTY)
    {
        // A changed alignment property can change how lines are placed, so the layout is redone.
        m_bAdaptText = true;
    }
    if (m_pkParentObject != nullptr)
    {
        // The parent redraws its area so the change becomes visible.
        const_cast<CGUIObject*>(m_pkParentObject)->InvalidateArea();
    }
}

// The string

const Vok_String& CGUIText::GetText() const
{
    // m_pkText holds either the own string or a local copy of the localised text, and that copy
    // wins over the lookup.
    if (m_pkText != nullptr)
    {
        return *m_pkText;
    }
    const Vok_String* pkText = Localisation().GetText(m_eTextID);
    // An ID the handler does not resolve reads as an empty string.
    return (pkText != nullptr) ? *pkText : ms_ckEmptyString;
}

void CGUIText::SetTextString(const Vok_String* pkText)
{
    // A null pointer leaves the text unchanged.
    if (pkText != nullptr)
    {
        SetTextString(*pkText);
    }
}

void CGUIText::SetTextString(const Vok_String& kText)
{
    // Moving from an ID to an own string stops observing the localisation handler and drops the
    // local-copy flag.
    if (IsTextID())
    {
        m_eTextID = ceOwnString;
        m_bTextIDLocalCopy = false;
        ObserveLocalisation(false);
    }
    const size_t tFailed = Vok_GetFailedAllocs();
    Vok_String kNew(kText);
    // With the bidirectional helper active, the string is shaped, and m_bTextIsBiDi records
    // whether the conversion changed it.
    if (CGUIBiDiHelper::IsActive())
    {
        bool bConverted = false;
        kNew = ArabicUTFConverter::ConvertArabic(kText, bConverted);
        m_bTextIsBiDi = bConverted;
    }
    m_bAdaptText = true;
    if (m_pkText != nullptr)
    {
        *m_pkText = kNew;
    }
    else
    {
        m_pkText = new (std::nothrow) Vok_String(kNew);
    }
    // A string the heap cut short, or could not hold, is no text the caller
    // asked for.
    if (Vok_GetFailedAllocs() != tFailed)
    {
        throw CGUIException();
    }
}

void CGUIText::SetTextID(const TextResource_t& eTextID)
{
    TextResource_t eID = eTextID;
    // An invalid ID is logged but still used, except that the own-string marker becomes ID 0 so
    // the text keeps an ID.
    if (!Localisation().IsValidID(eID))
    {
        CGUITrace::Log("WARNING: ",
                       "CGUIText::SetTextID: Text ID " + Vok_String(static_cast<int>(eID)) + " is not a valid ID. \n",
                       "", "");
        if (eID == ceOwnString)
        {
            eID = static_cast<TextResource_t>(0);
        }
    }
    if (!IsTextID())
    {
        // From an own string: the string is freed and the localisation handler is observed from
        // now on.
        delete m_pkText;
        m_pkText = nullptr;
        m_eTextID = eID;
        ObserveLocalisation(true);
        m_bAdaptText = true;
    }
    else if (eID != m_eTextID)
    {
        // A different ID drops any local copy of the previous ID's text.
        delete m_pkText;
        m_pkText = nullptr;
        m_bTextIDLocalCopy = false;
        m_eTextID = eID;
        m_bAdaptText = true;
    }
    else
    {
        // The same ID again changes nothing and skips the shaping below.
        return;
    }
    if ((eID != 0) && CGUIBiDiHelper::IsActive())
    {
        bool bConverted = false;
        // GetText reads the localisation entry here, because m_pkText was just cleared.
        const Vok_String kShaped = ArabicUTFConverter::ConvertArabic(GetText(), bConverted);
        m_bTextIsBiDi = bConverted;
        if (bConverted)
        {
            // When shaping changed the text, the shaped form is kept as a local copy, which
            // GetText returns from then on.
            delete m_pkText;
            m_pkText = new (std::nothrow) Vok_String(kShaped);
            m_bTextIDLocalCopy = (m_pkText != nullptr);
            if (m_pkText == nullptr)
            {
                throw CGUIException();
            }
        }
    }
}

void CGUIText::CreateLocalTextCopy()
{
    // The copy lets hyphenation marks be stripped without touching the localisation handler's
    // text. Existing copies or own strings are left alone.
    if (IsTextID() && (m_pkText == nullptr))
    {
        // Without the memory the text goes on without its local copy.
        m_pkText = new (std::nothrow) Vok_String(GetText());
        m_bTextIDLocalCopy = (m_pkText != nullptr);
    }
}

unsigned int CGUIText::GetFontSize() const
{
    return Resources().GetFontSize(m_eFont);
}

void CGUIText::SetFont(const FontResource_t& eFont)
{
    if (eFont == m_eFont)
    {
        return;
    }
    // A new font changes every measurement, so the layout is redone.
    ExchangeFont(eFont);
    m_bAdaptText = true;
}

void CGUIText::SetFontSpacing(const float& fSpacing)
{
    if (fSpacing != m_fFontSpacing)
    {
        // Only a changed spacing marks the layout for redoing.
        m_fFontSpacing = fSpacing;
        m_bAdaptText = true;
    }
}

void CGUIText::SetTextColor(const unsigned int& uiStandard, const unsigned int& uiHighlighted,
                            const unsigned int& uiGrayedOut, const unsigned int& uiPressed)
{
    SetColorProperty(INDEX_COLOR_STANDARD, uiStandard);
    SetColorProperty(INDEX_COLOR_HIGHLIGHTED, uiHighlighted);
    SetColorProperty(INDEX_COLOR_GRAYEDOUT, uiGrayedOut);
    SetColorProperty(INDEX_COLOR_PRESSED, uiPressed);
}

void CGUIText::SetTextColor(const GlobalProperty_t& eStandard, const GlobalProperty_t& eHighlighted,
                            const GlobalProperty_t& eGrayedOut, const GlobalProperty_t& ePressed)
{
    SetColorProperty(INDEX_COLOR_STANDARD, eStandard);
    SetColorProperty(INDEX_COLOR_HIGHLIGHTED, eHighlighted);
    SetColorProperty(INDEX_COLOR_GRAYEDOUT, eGrayedOut);
    SetColorProperty(INDEX_COLOR_PRESSED, ePressed);
}

void CGUIText::GetTextColor(unsigned int& uiStandard, unsigned int& uiHighlighted, unsigned int& uiGrayedOut,
                            unsigned int& uiPressed) const
{
    uiStandard = GetColorValue(INDEX_COLOR_STANDARD);
    uiHighlighted = GetColorValue(INDEX_COLOR_HIGHLIGHTED);
    uiGrayedOut = GetColorValue(INDEX_COLOR_GRAYEDOUT);
    uiPressed = GetColorValue(INDEX_COLOR_PRESSED);
}

void CGUIText::GetTextColor(GlobalProperty_t& eStandard, GlobalProperty_t& eHighlighted,
                            GlobalProperty_t& eGrayedOut, GlobalProperty_t& ePressed) const
{
    eStandard = static_cast<GlobalProperty_t>(GetColorProperty(INDEX_COLOR_STANDARD).iProperty);
    eHighlighted = static_cast<GlobalProperty_t>(GetColorProperty(INDEX_COLOR_HIGHLIGHTED).iProperty);
    eGrayedOut = static_cast<GlobalProperty_t>(GetColorProperty(INDEX_COLOR_GRAYEDOUT).iProperty);
    ePressed = static_cast<GlobalProperty_t>(GetColorProperty(INDEX_COLOR_PRESSED).iProperty);
}

// Geometry and attributes

void CGUIText::SetTextWidth(const float& vWidth)
{
    if (m_bAutoSize)
    {
        // In auto-size mode the argument is ignored and the width is taken from the parent again.
        // Without a parent nothing changes.
        if (m_pkParentObject != nullptr)
        {
            m_vTextWidth = m_pkParentObject->GetWidth() - m_vRelXPos;
            m_bAdaptText = true;
        }
        return;
    }
    if (vWidth != m_vTextWidth)
    {
        m_vTextWidth = vWidth;
        m_bAdaptText = true;
    }
}

void CGUIText::SetTextHeight(const float& vHeight)
{
    if (m_bAutoSize)
    {
        if (m_pkParentObject != nullptr)
        {
            m_vTextHeight = m_pkParentObject->GetHeight() - m_vRelYPos;
            m_bAdaptText = true;
        }
        return;
    }
    if (vHeight != m_vTextHeight)
    {
        m_vTextHeight = vHeight;
        // A single line is laid out by width alone, so only multi-line text needs a new layout
        // when the height changes.
        if (!m_bSingleLine)
        {
            m_bAdaptText = true;
        }
    }
}

void CGUIText::SetTextSingleLine(const bool& bSingleLine)
{
    if (bSingleLine == m_bSingleLine)
    {
        return;
    }
    m_bSingleLine = bSingleLine;
    // Going multi-line drops the local copy whose hyphenation marks single-line layout removed, so
    // the next layout starts from the marked text.
    if (!bSingleLine && IsTextID() && m_bTextIDLocalCopy)
    {
        delete m_pkText;
        m_pkText = nullptr;
        m_bTextIDLocalCopy = false;
    }
    m_bAdaptText = true;
}

void CGUIText::SetLineSpacing(float vLineSpacing)
{
    if (vLineSpacing != m_vLineSpacing)
    {
        m_vLineSpacing = vLineSpacing;
        m_bAdaptText = true;
    }
}

void CGUIText::SetAlignedHorizontal(const HorAligned_t& eAlignment)
{
    m_eHorAligned = eAlignment;
    // Alignment by property observes m_eAlignmentProperty, and any other alignment stops observing
    // it.
    ObserveAlignmentProperty(eAlignment == H_PROPERTY);
}

void CGUIText::SetAlignedVertical(const VerAligned_t& eAlignment)
{
    m_eVerAligned = eAlignment;
}

void CGUIText::SetAligned(const VerAligned_t& eVertical, const HorAligned_t& eHorizontal)
{
    SetAlignedHorizontal(eHorizontal);
    SetAlignedVertical(eVertical);
}

void CGUIText::SetRotation(CGUICommonEnums::Rotation_t eRotation)
{
    if (eRotation != m_eRotation)
    {
        m_eRotation = eRotation;
        m_bAdaptText = true;
    }
}

void CGUIText::SetContainingObject(const CGUIObject* pkParentObject)
{
    m_pkParentObject = pkParentObject;
}

void CGUIText::SetRelRect(const CGUIRect& kRect)
{
    // Each setter runs only for a value that differs, so an unchanged rectangle causes no new
    // layout.
    if (kRect.GetX1() != GetRelXPos())
    {
        SetRelXPos(kRect.GetX1());
    }
    if (kRect.GetY1() != GetRelYPos())
    {
        SetRelYPos(kRect.GetY1());
    }
    if (kRect.GetWidth() != GetTextWidth())
    {
        SetTextWidth(kRect.GetWidth());
    }
    if (kRect.GetHeight() != GetTextHeight())
    {
        SetTextHeight(kRect.GetHeight());
    }
}

void CGUIText::SetAutoSize(bool bAutoSize)
{
    if (bAutoSize != m_bAutoSize)
    {
        m_bAutoSize = bAutoSize;
        m_bAdaptText = true;
    }
}

unsigned int CGUIText::GetNumberOfLines()
{
    // A single line that fits leaves the list empty and still counts as one line.
    AdaptText();
    const unsigned int uiLines = m_kListStringsExtended.GetQuantity();
    return (uiLines == 0) ? 1 : uiLines;
}

void CGUIText::FitHeightToContainedText()
{
    // Passing width 0 measures at the current width.
    const float vHeight = GetRequiredTextHeightForWidth(0.0f);
    SetTextHeight(vHeight);
}

void CGUIText::SetEllipsisString(const Vok_String& kEllipsis)
{
    ms_kEllipsis = kEllipsis;
}

const Vok_String& CGUIText::GetEllipsisString()
{
    return ms_kEllipsis;
}

void CGUIText::SetHyphenString(const Vok_String& kHyphen)
{
    ms_kHyphen = kHyphen;
}

const Vok_String& CGUIText::GetHyphenString()
{
    return ms_kHyphen;
}

// Hyphenation marks

unsigned int CGUIText::FindHyphenationMark(const Vok_String& kStr, unsigned int uiFrom, bool& rbEscaped) const
{
    const unsigned short* pusText = kStr.GetInternalUTF16();
    unsigned int uiFound = kStr.Find(ms_ckHyphenationMark, uiFrom);
    // A mark directly after a backslash is escaped and stays literal text.
    rbEscaped = (uiFound != Vok_String::npos) && (uiFound > 0) && (pusText[uiFound - 1] == '\\');
    if (m_bTextIsBiDi)
    {
        // A bidirectional string is held in display order, where the mark of
        // a right-to-left word reads backwards and a backslash after it
        // escapes it. In a left-to-right run a hyphen and a backslash are
        // text as written.
        unsigned int uiSearch = uiFrom;
        while (true)
        {
            // In display order a reversed mark found before the forward mark wins, but only inside
            // a right-to-left run.
            const unsigned int uiReversed = kStr.Find(ms_ckReversedHyphenationMark, uiSearch);
            if ((uiReversed == Vok_String::npos) || ((uiFound != Vok_String::npos) && (uiReversed >= uiFound)))
            {
                break;
            }
            if (IsInRightToLeftRun(kStr, uiReversed))
            {
                uiFound = uiReversed;
                rbEscaped = (uiFound + ms_cuiHyphMarkLength < kStr.GetLength()) &&
                            (pusText[uiFound + ms_cuiHyphMarkLength] == '\\');
                break;
            }
            uiSearch = uiReversed + 1;
        }
    }
    return uiFound;
}

bool CGUIText::ContainsHyphenationMarks(const Vok_String& kStr) const
{
    unsigned int uiFrom = 0;
    while (true)
    {
        bool bEscaped = false;
        const unsigned int uiFound = FindHyphenationMark(kStr, uiFrom, bEscaped);
        if (uiFound == Vok_String::npos)
        {
            return false;
        }
        if (!bEscaped)
        {
            return true;
        }
        // An escaped mark is skipped by moving past its two characters.
        uiFrom = uiFound + 2;
    }
}

void CGUIText::CollectHyphenationMarks(Vok_String& rkStr, unsigned int uiOffset)
{
    unsigned int uiFrom = 0;
    while (true)
    {
        bool bEscaped = false;
        const unsigned int uiFound = FindHyphenationMark(rkStr, uiFrom, bEscaped);
        if (uiFound == Vok_String::npos)
        {
            return;
        }
        // An escaped mark stays in the string, and the search goes on after it.
        if (bEscaped)
        {
            uiFrom = uiFound + 1;
            continue;
        }
        // The mark is cut out and its position, counted after removal plus uiOffset, is recorded.
        // For example, "Hyph\-en" at offset 0 becomes "Hyphen" with position 4.
        rkStr = TextPart(rkStr, 0, uiFound) + TextPart(rkStr, uiFound + ms_cuiHyphMarkLength, rkStr.GetLength());
        m_kHyphens.AddAtEnd(uiOffset + uiFound);
        // Searching again from two characters back catches a mark formed by the characters that
        // the cut joined.
        uiFrom = (uiFound >= 2) ? (uiFound - 2) : uiFound;
    }
}

void CGUIText::RestoreHyphenationMarks(Vok_String& rkResult) const
{
    const Vok_String& kText = GetText();
    // Text that still holds its marks, or has no recorded positions, is written as it is.
    if (m_kHyphens.IsEmpty() || ContainsHyphenationMarks(kText))
    {
        rkResult += kText;
        return;
    }
    unsigned int uiDone = 0;
    for (UIntList::Iterator kIter = m_kHyphens.GetBegin(); kIter.IsValid(); ++kIter)
    {
        // Positions past the end are clamped, and a position lower than the previous one is
        // skipped. For example, "Hyphen" with {4} gives "Hyph\-en".
        const unsigned int uiPos = (*kIter < kText.GetLength()) ? *kIter : kText.GetLength();
        if (uiPos < uiDone)
        {
            continue;
        }
        rkResult += TextPart(kText, uiDone, uiPos) + ms_ckHyphenationMark;
        uiDone = uiPos;
    }
    rkResult += TextPart(kText, uiDone, kText.GetLength());
}

// Measuring

bool CGUIText::SelectFont()
{
    // Without its font the text goes without, so that the rest of the frame
    // still draws.
    if (!CGUIControlHelper::SelectFont(m_eFont))
    {
        return false;
    }
    // The spacing and rotation are set after every font selection, so later measuring and drawing
    // use this text's settings.
    GfxWrap().SetFontSpacing(m_fFontSpacing);
    CGUIComponentManager::GetInstance().GetFntWrap().SetRotation(m_eRotation);
    return true;
}

void CGUIText::MeasureString(const Vok_String& kStr, float& vWidth, float& vHeight)
{
    // Both outputs are zeroed first, so a measurement that yields nothing reports an empty extent.
    vWidth = 0.0f;
    vHeight = 0.0f;
    GfxWrap().RequiredSpace(&kStr, vWidth, vHeight);
}

unsigned int CGUIText::FittingNumChars(const Vok_String& kStr, float vWidth, bool bStartAtEnd)
{
    unsigned int uiCount = 0;
    // bStartAtEnd counts the characters fitting from the string's end, which is used for
    // display-order text.
    GfxWrap().FittingNumChars(&kStr, vWidth, uiCount, bStartAtEnd);
    return uiCount;
}

float CGUIText::AvailableWidth() const
{
    return IsTurned(m_eRotation) ? m_vTextHeight : m_vTextWidth;
}

float CGUIText::AvailableHeight() const
{
    return IsTurned(m_eRotation) ? m_vTextWidth : m_vTextHeight;
}

void CGUIText::GetRequiredTextSpace(float& vWidth, float& vHeight)
{
    AdaptText();
    vWidth = m_vRequiredTextWidth;
    vHeight = m_vRequiredTextHeight;
}

void CGUIText::GetRequiredOrgTextSpace(float& vWidth, float& vHeight)
{
    // Empty text keeps the last stored values.
    if (!GetText().IsEmpty())
    {
        AdaptText();
        Vok_String kCopy(GetText());
        // Collecting the marks appends to m_kHyphens, so the list is saved and restored around the
        // measuring of the stripped copy.
        UIntList kSaved(m_kHyphens);
        CollectHyphenationMarks(kCopy, 0);
        m_kHyphens = kSaved;
        m_vRequiredOrgTextWidth = 0.0f;
        m_vRequiredOrgTextHeight = 0.0f;
        if (SelectFont())
        {
            MeasureString(kCopy, m_vRequiredOrgTextWidth, m_vRequiredOrgTextHeight);
        }
    }
    vWidth = m_vRequiredOrgTextWidth;
    vHeight = m_vRequiredOrgTextHeight;
}

float CGUIText::GetRequiredTextHeightForWidth(float vWidth)
{
    // Width and height are saved so the layout can run in a temporary box, with the height taken
    // from uiMaxBits.
    const float vSavedWidth = m_vTextWidth;
    const float vSavedHeight = m_vTextHeight;
    uint32_t uiMaxBits = 0x7F7FFFFF;
    float vMax = 0.0f;
    memcpy(&vMax, &uiMaxBits, sizeof(vMax));
    // Width 0 keeps the current width. In auto-size mode SetTextWidth takes the parent's width
    // instead.
    SetTextWidth((vWidth == 0.0f) ? vSavedWidth : vWidth);
    SetTextHeight(vMax);
    m_bAdaptText = true;
    AdaptText();
    const float vHeight = m_vRequiredTextHeight;
    SetTextWidth(vSavedWidth);
    SetTextHeight(vSavedHeight);
    // The next layout must run again with the restored size, not the temporary one.
    m_bAdaptText = true;
    return vHeight;
}

// Layout

void CGUIText::AdaptText()
{
    if (!m_bAdaptText)
    {
        return;
    }
    m_bAdaptText = false;
    // An auto-sized box follows the parent's current size at each layout.
    if (m_bAutoSize && (m_pkParentObject != nullptr))
    {
        m_vTextWidth = m_pkParentObject->GetWidth() - m_vRelXPos;
        m_vTextHeight = m_pkParentObject->GetHeight() - m_vRelYPos;
    }
    m_bTextCut = false;
    // Positions are recollected only when the text still holds marks. A text already stripped into
    // m_pkText keeps its positions, which are then its only record of them.
    if (ContainsHyphenationMarks(GetText()))
    {
        m_kHyphens.RemoveAll();
    }
    m_kListStringsExtended.RemoveAll();
    if (!SelectFont())
    {
        // Without its font the text has no lines and no extent.
        m_vRequiredOrgTextWidth = 0.0f;
        m_vRequiredOrgTextHeight = 0.0f;
        m_vRequiredTextWidth = 0.0f;
        m_vRequiredTextHeight = 0.0f;
        return;
    }

    float vSpaceWidth = 0.0f;
    float vSpaceHeight = 0.0f;
    if (m_bSingleLine)
    {
        // The single-line text is stripped in place: in the local copy for an ID, or in the own
        // string itself.
        if (ContainsHyphenationMarks(GetText()))
        {
            CreateLocalTextCopy();
            if (m_pkText != nullptr)
            {
                CollectHyphenationMarks(*m_pkText, 0);
            }
        }
        const Vok_String& kText = GetText();
        MeasureString(kText, m_vRequiredOrgTextWidth, m_vRequiredOrgTextHeight);
        m_vLineHeight = m_vRequiredOrgTextHeight * m_vLineSpacing;
        // Empty text measures zero height, so a space's height serves as the line height.
        if (m_vLineHeight == 0.0f)
        {
            MeasureString(ms_ckSingleSpace, vSpaceWidth, m_vLineHeight);
        }
        // A line that fits is drawn whole and adds no entry to the list. Only an oversized line is
        // shortened with the ellipsis.
        if (m_vRequiredOrgTextWidth > AvailableWidth())
        {
            const ExtendedString_t kLine = FitStringWithEllipsis(kText, false);
            m_kListStringsExtended.AddAtEnd(kLine);
            m_vRequiredTextWidth = kLine.GetWidth();
            m_vRequiredTextHeight = kLine.GetHeight();
        }
        else
        {
            m_vRequiredTextWidth = m_vRequiredOrgTextWidth;
            m_vRequiredTextHeight = m_vRequiredOrgTextHeight;
        }
        return;
    }

    MeasureString(ms_ckSingleSpace, vSpaceWidth, vSpaceHeight);
    m_vLineHeight = m_vLineSpacing * vSpaceHeight;
    // Each line feed starts a new paragraph.
    StringOperations::StringList kParagraphs = StringOperations::TokenizeString(GetText(), '\n');
    unsigned int uiOffset = 0;
    for (StringOperations::StringList::Iterator kIter = kParagraphs.GetBegin(); kIter.IsValid(); ++kIter)
    {
        Vok_String kParagraph(*kIter);
        CollectHyphenationMarks(kParagraph, uiOffset);
        // Hyphen positions count the stripped paragraphs one after another, leaving out the line
        // feeds.
        uiOffset += kParagraph.GetLength();
        m_kListStringsExtended.AddAtEnd(ExtendedString_t(kParagraph, 0.0f, 0.0f));
    }
    // The raw paragraphs in the list are replaced by the lines that fit the box.
    CreateStringList();
    float vWidest = 0.0f;
    for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter).GetWidth() > vWidest)
        {
            vWidest = (*kIter).GetWidth();
        }
    }
    const unsigned int uiLines = m_kListStringsExtended.GetQuantity();
    m_vRequiredTextWidth = vWidest;
    // The first line counts with its own height and each further line with the spaced line height.
    // For example, a space height of 20 at spacing 1.5 gives 3 lines = 20 + 2 × 30 = 80.
    m_vRequiredTextHeight = vSpaceHeight + m_vLineHeight * static_cast<float>((uiLines > 0) ? (uiLines - 1) : 0);
}

void CGUIText::CreateStringList()
{
    float vAvailable = AvailableHeight();
    // A box lower than two lines shows only the first paragraph, shortened with an ellipsis. The
    // text counts as cut when further paragraphs existed.
    if (vAvailable < 2.0f * m_vLineHeight)
    {
        if (m_kListStringsExtended.IsEmpty())
        {
            CGUITrace::Log("ERROR: ", "CGUIText::CreateStringList: No strings in list.\n", cpcSourceFile,
                           Vok_String(__LINE__));
            // An empty list here means no paragraph was collected, which this path cannot handle.
            throw CGUIException();
        }
        const bool bMore = m_kListStringsExtended.GetQuantity() > 1;
        const Vok_String kFirst = (*m_kListStringsExtended.GetBegin()).GetText();
        const ExtendedString_t kLine = FitStringWithEllipsis(kFirst, false);
        m_kListStringsExtended.RemoveAll();
        m_kListStringsExtended.AddAtEnd(kLine);
        if (bMore)
        {
            m_bTextCut = true;
        }
        return;
    }

    ExtendedStringList_t kParagraphs(m_kListStringsExtended);
    m_kListStringsExtended.RemoveAll();
    unsigned int uiOffset = 0;
    for (ExtendedStringList_t::Iterator kIter = kParagraphs.GetBegin(); kIter.IsValid(); ++kIter)
    {
        ExtendedStringList_t::Iterator kNext = kIter;
        ++kNext;
        const bool bParagraphFollows = kNext.IsValid();
        Vok_String kRest = (*kIter).GetText();
        const unsigned int uiParagraphStart = uiOffset;
        unsigned int uiInserted = 0;
        do
        {
            // Each line uses one line height of the remaining space. For example, height 100 and
            // line height 30 give two fitted lines, then a third with 10 left that takes the rest
            // with an ellipsis.
            vAvailable -= m_vLineHeight;
            ExtendedString_t kLine;
            Vok_String kNewRest;
            if (vAvailable >= m_vLineHeight)
            {
                // Text in display order loses its lines from the end, so its
                // rest always begins at the paragraph's start.
                unsigned int uiLineOffset = uiParagraphStart;
                FitString(kLine, kRest, kNewRest, m_bTextIsBiDi ? uiLineOffset : uiOffset);
            }
            else
            {
                // The last line that fits takes the whole rest. The ellipsis is forced when
                // another paragraph follows, because that paragraph will not be shown.
                kLine = FitStringWithEllipsis(kRest, bParagraphFollows);
                kNewRest = Vok_String("");
            }
            // No progress means an empty rest. This stops the loop, which matters for empty
            // paragraphs.
            if (kNewRest == kRest)
            {
                break;
            }
            kRest = kNewRest;
            if (!kLine.GetText().IsEmpty())
            {
                m_kListStringsExtended.AddAtEnd(kLine);
                ++uiInserted;
            }
        } while ((vAvailable >= m_vLineHeight) && !kRest.IsEmpty());

        if (vAvailable >= m_vLineHeight)
        {
            // An empty paragraph produced no line, so it is kept as an empty line to preserve the
            // gap.
            if (uiInserted == 0)
            {
                m_kListStringsExtended.AddAtEnd(*kIter);
            }
            if (m_bTextIsBiDi)
            {
                uiOffset = uiParagraphStart + (*kIter).GetText().GetLength();
            }
            continue;
        }
        // The space ran out: the text is cut if anything of this paragraph or a later one is left
        // undrawn.
        if (!kRest.IsEmpty() || bParagraphFollows)
        {
            m_bTextCut = true;
        }
        return;
    }
}

void CGUIText::FitString(ExtendedString_t& rkResult, const Vok_String& rkStrToAnalyse, Vok_String& rkRestStr,
                         unsigned int& uiOffset)
{
    const Vok_String kText(rkStrToAnalyse);
    const unsigned int uiLength = kText.GetLength();
    if (uiLength == 0)
    {
        rkResult = ms_ckEmptyExtendedString;
        rkRestStr = Vok_String("");
        return;
    }
    SelectFont();
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    MeasureString(kText, vWidth, vHeight);
    const float vAvailable = AvailableWidth();
    // A paragraph rest that fits becomes one line, and the offset moves past all of it.
    if (vWidth <= vAvailable)
    {
        rkResult = ExtendedString_t(kText, vWidth, vHeight);
        rkRestStr = Vok_String("");
        uiOffset += uiLength;
        return;
    }

    const bool bBiDi = m_bTextIsBiDi;
    const unsigned int uiFit = FittingNumChars(kText, vAvailable, bBiDi);
    Vok_String kLine;
    if (!bBiDi)
    {
        // The search starts at 1, so a leading space never ends a line on its own. The line keeps
        // its trailing space. For example, "hello world foo" with 13 fitting characters breaks
        // after position 11 into "hello world " and "foo".
        const unsigned int uiBreak = FindSpace(kText, 1, uiFit, true);
        if (uiBreak != Vok_String::npos)
        {
            kLine = TextPart(kText, 0, uiBreak + 1);
            rkRestStr = TextPart(kText, uiBreak + 1, uiLength);
            uiOffset += uiBreak + 1;
            MeasureString(kLine, vWidth, vHeight);
            rkResult = ExtendedString_t(kLine, vWidth, vHeight);
            return;
        }
        if (!m_kHyphens.IsEmpty())
        {
            // With no space to break at, the word running past the fit is tried for a hyphen break
            // at the recorded positions.
            const unsigned int uiWordEnd = FindSpace(kText, uiFit, uiLength, false);
            const Vok_String kWord = TextPart(kText, 0, (uiWordEnd == Vok_String::npos) ? uiLength : uiWordEnd);
            Vok_String kHyphenated;
            const unsigned int uiCount = FitStringWithHyphen(Vok_String(""), kWord, uiOffset, kHyphenated);
            if (uiCount != 0)
            {
                kLine = TextPart(kWord, 0, uiCount) + ms_kHyphen;
                rkRestStr = TextPart(kText, uiCount, uiLength);
                uiOffset += uiCount;
                MeasureString(kLine, vWidth, vHeight);
                rkResult = ExtendedString_t(kLine, vWidth, vHeight);
                return;
            }
        }
        // A character wider than the whole line still makes a line of its
        // own, so the layout always moves on.
        const unsigned int uiTake = (uiFit == 0) ? 1 : uiFit;
        kLine = TextPart(kText, 0, uiTake);
        rkRestStr = TextPart(kText, uiTake, uiLength);
        uiOffset += uiTake;
    }
    else
    {
        // Text in display order is cut from its end.
        const unsigned int uiBreak = FindSpace(kText, uiFit, uiLength, false);
        // A space at the very end would leave a line holding only that space, so it is not used.
        if ((uiBreak != Vok_String::npos) && (uiBreak + 1 < uiLength))
        {
            kLine = TextPart(kText, uiBreak, uiLength);
            rkRestStr = TextPart(kText, 0, uiBreak);
            uiOffset += uiLength - uiBreak;
            MeasureString(kLine, vWidth, vHeight);
            rkResult = ExtendedString_t(kLine, vWidth, vHeight);
            return;
        }
        if (!m_kHyphens.IsEmpty())
        {
            // The word that does not fit runs from the last space before the
            // fitting part to the end; its end part goes on the line, the
            // hyphen on its left.
            const unsigned int uiSpace = (uiFit > 0) ? FindSpace(kText, 0, uiFit, true) : Vok_String::npos;
            const unsigned int uiWord = (uiSpace == Vok_String::npos) ? 0 : (uiSpace + 1);
            Vok_String kHyphenated;
            const unsigned int uiPart =
                FitStringWithHyphenAtEnd(TextPart(kText, uiWord, uiLength), uiOffset + uiWord, kHyphenated);
            if (uiWord + uiPart < uiLength)
            {
                rkRestStr = TextPart(kText, 0, uiWord + uiPart);
                uiOffset += uiLength - uiWord - uiPart;
                MeasureString(kHyphenated, vWidth, vHeight);
                rkResult = ExtendedString_t(kHyphenated, vWidth, vHeight);
                return;
            }
        }
        // At least one character goes on the line, so the rest always shrinks.
        const unsigned int uiFrom = (uiFit >= uiLength) ? (uiLength - 1) : uiFit;
        kLine = TextPart(kText, uiFrom, uiLength);
        rkRestStr = TextPart(kText, 0, uiFrom);
        uiOffset += uiLength - uiFrom;
    }
    MeasureString(kLine, vWidth, vHeight);
    rkResult = ExtendedString_t(kLine, vWidth, vHeight);
}

unsigned int CGUIText::FitStringWithHyphen(const Vok_String& kFirst, const Vok_String& kSecond,
                                           unsigned int uiOffset, Vok_String& rkOutput)
{
    const unsigned int uiFirst = kFirst.GetLength();
    if (m_kHyphens.IsEmpty())
    {
        // With no recorded positions it returns kFirst's length. kSecond is then left untouched.
        return uiFirst;
    }
    const unsigned int uiLimit = uiOffset + kSecond.GetLength();
    UIntList::Iterator kIter = m_kHyphens.GetEnd();
    // The search starts from the last position that lies within kSecond.
    while (kIter.IsValid() && (*kIter > uiLimit))
    {
        --kIter;
    }
    if (!kIter.IsValid() || (*kIter < uiOffset))
    {
        return uiFirst;
    }
    while (true)
    {
        // Each try keeps kSecond up to the position and adds the hyphen. The returned count leaves
        // the hyphen's length out. For example, "information" at offset 0 with positions {2, 5, 7}
        // tries "informa" first, then "infor", then "in".
        rkOutput = TextPart(kSecond, 0, *kIter - uiOffset) + ms_kHyphen;
        const Vok_String kCandidate = kFirst + rkOutput;
        float vWidth = 0.0f;
        float vHeight = 0.0f;
        MeasureString(kCandidate, vWidth, vHeight);
        if (vWidth <= m_vTextWidth)
        {
            return kCandidate.GetLength() - ms_kHyphen.GetLength();
        }
        --kIter;
        // Without a further position inside the word, the output is cleared and only kFirst's
        // length is returned.
        if (!kIter.IsValid() || (*kIter <= uiOffset))
        {
            rkOutput = Vok_String("");
            return uiFirst;
        }
    }
}

unsigned int CGUIText::FitStringWithHyphenAtEnd(const Vok_String& kWord, unsigned int uiOffset, Vok_String& rkOutput)
{
    // The recorded positions inside the word, first to last: the first whose
    // end part with the hyphen fits gives the longest part.
    const unsigned int uiLength = kWord.GetLength();
    for (UIntList::Iterator kIter = m_kHyphens.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if (*kIter < uiOffset)
        {
            continue;
        }
        // The list is walked in ascending order, and positions beyond the word end the search.
        if (*kIter >= uiOffset + uiLength)
        {
            break;
        }
        rkOutput = ms_kHyphen + TextPart(kWord, *kIter - uiOffset, uiLength);
        float vWidth = 0.0f;
        float vHeight = 0.0f;
        MeasureString(rkOutput, vWidth, vHeight);
        if (vWidth <= m_vTextWidth)
        {
            return *kIter - uiOffset;
        }
    }
    // No fitting part: nothing is returned to put on the line, and the whole word stays in the
    // rest.
    rkOutput = Vok_String("");
    return uiLength;
}

CGUIText::ExtendedString_t CGUIText::FitStringWithEllipsis(const Vok_String& kOrgStr, bool bForceEllipsis)
{
    if (kOrgStr.IsEmpty())
    {
        return ms_ckEmptyExtendedString;
    }
    SelectFont();
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    if (m_bSingleLine)
    {
        // Single-line text was already measured whole in AdaptText, and kOrgStr is that text, so
        // it is not measured again.
        vWidth = m_vRequiredOrgTextWidth;
        vHeight = m_vRequiredOrgTextHeight;
    }
    else
    {
        MeasureString(kOrgStr, vWidth, vHeight);
    }
    const float vAvailable = AvailableWidth();
    // Without ellipsis use the string is returned unshortened even when it is too wide.
    if (!m_bUseEllipsis || (!bForceEllipsis && (vWidth <= vAvailable)))
    {
        return ExtendedString_t(kOrgStr, vWidth, vHeight);
    }
    float vEllipsisWidth = 0.0f;
    float vEllipsisHeight = 0.0f;
    MeasureString(ms_kEllipsis, vEllipsisWidth, vEllipsisHeight);
    // The ellipsis width is set aside first. For example, 100 available with a 12-wide ellipsis
    // leaves 88 for the kept characters.
    const unsigned int uiFit = FittingNumChars(kOrgStr, vAvailable - vEllipsisWidth, m_bTextIsBiDi);
    m_bTextCut = true;
    // Display-order text keeps its end part, with the ellipsis on the left.
    const Vok_String kLine = m_bTextIsBiDi ? (ms_kEllipsis + TextPart(kOrgStr, uiFit, kOrgStr.GetLength()))
                                           : (TextPart(kOrgStr, 0, uiFit) + ms_kEllipsis);
    MeasureString(kLine, vWidth, vHeight);
    return ExtendedString_t(kLine, vWidth, vHeight);
}

// Positions

CGUIText::HorAligned_t CGUIText::EffectiveHorAlignment() const
{
    if ((m_eHorAligned == H_PROPERTY) && (m_eAlignmentProperty != DUMMY_PROPERTY))
    {
        // Only the low byte of the property value is taken as the alignment.
        return static_cast<HorAligned_t>(Properties().GetGlobalIntegerProperty(m_eAlignmentProperty) & 0xFF);
    }
    if (m_bTextIsBiDi)
    {
        // Bidirectional text is right-aligned unless it is centered.
        return (m_eHorAligned == H_CENTERED) ? H_CENTERED : H_RIGHT;
    }
    // Alignment by property without a property falls back to left.
    return (m_eHorAligned == H_PROPERTY) ? H_LEFT : m_eHorAligned;
}

namespace
{

float HorBase(CGUIText::HorAligned_t eAlignment, CGUICommonEnums::Rotation_t eRotation, bool bPerLine, float vBase,
              float vTW, float vTH, float vW, float vH)
{
    switch (eAlignment)
    {
    case CGUIText::H_LEFT:
        switch (eRotation)
        {
        case CGUICommonEnums::RO_0: return vBase;
        case CGUICommonEnums::RO_90: return vBase + vH;
        case CGUICommonEnums::RO_180: return vBase + vW;
        case CGUICommonEnums::RO_270: return vBase;
        }
        break;
    case CGUIText::H_CENTERED:
        switch (eRotation)
        {
        // Centering splits the free width evenly. For example, base 10, box width 200 and text
        // width 80 give 10 + 60 = 70.
        case CGUICommonEnums::RO_0: return vBase + (vTW - vW) * 0.5f;
        case CGUICommonEnums::RO_90: return vBase + vTW - (vTW - vH) * 0.5f;
        case CGUICommonEnums::RO_180: return vBase + vTW - (vTW - vW) * 0.5f;
        case CGUICommonEnums::RO_270: return vBase + (vTW - vH) * 0.5f;
        }
        break;
    case CGUIText::H_RIGHT:
        switch (eRotation)
        {
        case CGUICommonEnums::RO_0: return vBase + vTW - vW;
        // bPerLine selects the box height as the reference for single lines and the box width for
        // the whole block.
        case CGUICommonEnums::RO_90: return bPerLine ? (vBase + vTH) : (vBase + vTW);
        case CGUICommonEnums::RO_180: return vBase + vTW;
        case CGUICommonEnums::RO_270: return bPerLine ? (vBase + vTH - vH) : (vBase + vTW - vH);
        }
        break;
    default:
        break;
    }
    // Unknown alignments or rotations give position 0.
    return 0.0f;
}

float VerBase(CGUIText::VerAligned_t eAlignment, CGUICommonEnums::Rotation_t eRotation, bool bPerLine, float vBase,
              float vTH, float vW, float vH, float vL)
{
    switch (eAlignment)
    {
    case CGUIText::V_TOP:
        switch (eRotation)
        {
        case CGUICommonEnums::RO_0: return vBase;
        case CGUICommonEnums::RO_90: return vBase;
        case CGUICommonEnums::RO_180: return bPerLine ? (vBase + vTH) : (vBase + vH);
        case CGUICommonEnums::RO_270: return vBase + vW;
        }
        break;
    case CGUIText::V_CENTERED:
        switch (eRotation)
        {
        case CGUICommonEnums::RO_0:
            // For the whole block the font's internal leading is taken out of the height and the
            // start is moved up by it. For example, base 0, box height 100, height 30 and leading
            // 6 give (100 - 24) × 0.5 - 6 = 32.
            return bPerLine ? (vBase + (vTH - vH) * 0.5f) : (vBase + (vTH - (vH - vL)) * 0.5f - vL);
        case CGUICommonEnums::RO_90: return vBase + (vTH - vW) * 0.5f;
        case CGUICommonEnums::RO_180:
            return bPerLine ? (vBase + vTH - (vTH - vH) * 0.5f) : (vBase + vTH - ((vTH - (vH - vL)) * 0.5f - vL));
        case CGUICommonEnums::RO_270: return vBase + vW + (vTH - vW) * 0.5f;
        }
        break;
    case CGUIText::V_BOTTOM:
        switch (eRotation)
        {
        case CGUICommonEnums::RO_0: return vBase + vTH - vH;
        case CGUICommonEnums::RO_90: return vBase + vTH - vW;
        case CGUICommonEnums::RO_180: return vBase + vTH;
        case CGUICommonEnums::RO_270: return vBase + vTH;
        }
        break;
    default:
        break;
    }
    return 0.0f;
}

} // namespace

float CGUIText::GetHorStartAbsXPos()
{
    float vW = 0.0f;
    float vH = 0.0f;
    GetRequiredTextSpace(vW, vH);
    // Empty text has zero height, so the line height is used for placing it.
    if (vH == 0.0f)
    {
        vH = m_vLineHeight;
    }
    const float vAX = (m_pkParentObject != nullptr) ? m_pkParentObject->GetAbsXPos() : 0.0f;
    const HorAligned_t eAlignment = EffectiveHorAlignment();
    const float vBase =
        HorBase(eAlignment, m_eRotation, false, vAX + m_vRelXPos, m_vTextWidth, m_vTextHeight, vW, vH);
    // The position is rounded up to a whole unit before the adjustment is added.
    return std::ceil(vBase + GfxWrap().GetTextXPosAdjustment(eAlignment)) + m_vXAdjustment;
}

float CGUIText::GetVerStartAbsYPos()
{
    float vW = 0.0f;
    float vH = 0.0f;
    GetRequiredTextSpace(vW, vH);
    if (vH == 0.0f)
    {
        vH = m_vLineHeight;
    }
    const float vAY = (m_pkParentObject != nullptr) ? m_pkParentObject->GetAbsYPos() : 0.0f;
    CGfxWrap& rkGfxWrap = GfxWrap();
    const float vL = static_cast<float>(rkGfxWrap.GetInternalLeading());
    const float vBase = VerBase(m_eVerAligned, m_eRotation, false, vAY + m_vRelYPos, m_vTextHeight, vW, vH, vL);
    return std::ceil(vBase + rkGfxWrap.GetTextYPosAdjustment(m_eVerAligned)) + m_vYAdjustment;
}

float CGUIText::GetPrintLineAbsXPos(const float& vWidth, const float& vHeight)
{
    const float vAX = (m_pkParentObject != nullptr) ? m_pkParentObject->GetAbsXPos() : 0.0f;
    const HorAligned_t eAlignment = EffectiveHorAlignment();
    const float vBase =
        HorBase(eAlignment, m_eRotation, true, vAX + m_vRelXPos, m_vTextWidth, m_vTextHeight, vWidth, vHeight);
    return std::ceil(vBase + GfxWrap().GetTextXPosAdjustment(eAlignment)) + m_vXAdjustment;
}

float CGUIText::GetPrintLineAbsYPos(const float& vWidth, const float& vHeight)
{
    const float vAY = (m_pkParentObject != nullptr) ? m_pkParentObject->GetAbsYPos() : 0.0f;
    CGfxWrap& rkGfxWrap = GfxWrap();
    const float vL = static_cast<float>(rkGfxWrap.GetInternalLeading());
    const float vBase =
        VerBase(m_eVerAligned, m_eRotation, true, vAY + m_vRelYPos, m_vTextHeight, vWidth, vHeight, vL);
    return std::ceil(vBase + rkGfxWrap.GetTextYPosAdjustment(m_eVerAligned)) + m_vYAdjustment;
}

CGUIText::ExtendedString_t* CGUIText::LineAt(unsigned int uiLine)
{
    ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetAt(uiLine);
    // A line number past the list end returns nullptr.
    return kIter.IsValid() ? &(*kIter) : nullptr;
}

float CGUIText::GetPrintLineAbsXPos(unsigned int uiLine)
{
    AdaptText();
    const ExtendedString_t* pkLine = LineAt(uiLine);
    if (pkLine == nullptr)
    {
        // A line that does not exist falls back to the whole text's position.
        return GetPrintLineAbsXPos();
    }
    return GetPrintLineAbsXPos(pkLine->GetWidth(), pkLine->GetHeight());
}

float CGUIText::GetPrintLineAbsYPos(unsigned int uiLine)
{
    AdaptText();
    const ExtendedString_t* pkLine = LineAt(uiLine);
    if (pkLine == nullptr)
    {
        return GetPrintLineAbsYPos();
    }
    return GetPrintLineAbsYPos(pkLine->GetWidth(), pkLine->GetHeight());
}

float CGUIText::GetPrintLineAbsXPos()
{
    float vW = 0.0f;
    float vH = 0.0f;
    GetRequiredTextSpace(vW, vH);
    return GetPrintLineAbsXPos(vW, vH);
}

float CGUIText::GetPrintLineAbsYPos()
{
    float vW = 0.0f;
    float vH = 0.0f;
    GetRequiredTextSpace(vW, vH);
    return GetPrintLineAbsYPos(vW, vH);
}

// Drawing

void CGUIText::PreparePrint()
{
    if (m_pkParentObject == nullptr)
    {
        return;
    }
    // The font is selected before the color is set, because drawing uses both.
    SelectFont();
    Vok_UInt uiIndex = INDEX_COLOR_STANDARD;
    // Pressed wins over highlighted or focused, which win over grayed out.
    if (m_pkParentObject->IsPressed())
    {
        uiIndex = INDEX_COLOR_PRESSED;
    }
    else if (m_pkParentObject->IsHighlighted() || m_pkParentObject->IsFocussed())
    {
        uiIndex = INDEX_COLOR_HIGHLIGHTED;
    }
    else if (m_pkParentObject->IsGrayedOut())
    {
        uiIndex = INDEX_COLOR_GRAYEDOUT;
    }
    GfxWrap().SetForegroundColor(GetColorValue(uiIndex));
}

bool CGUIText::PrepareClipRect()
{
    if (m_pkParentObject == nullptr)
    {
        return false;
    }
    const float vAX = m_pkParentObject->GetAbsXPos();
    const float vAY = m_pkParentObject->GetAbsYPos();
    CGUIRect kClip;
    // A specific clip rectangle with positive size is relative to the parent. Otherwise the text
    // box clips.
    if ((m_kSpecificClipRect.GetWidth() > 0.0f) && (m_kSpecificClipRect.GetHeight() > 0.0f))
    {
        kClip = CGUIRect(m_kSpecificClipRect.GetX1() + vAX, m_kSpecificClipRect.GetY1() + vAY,
                         m_kSpecificClipRect.GetX2() + vAX, m_kSpecificClipRect.GetY2() + vAY);
    }
    else
    {
        kClip = CGUIRect(vAX + m_vRelXPos, vAY + m_vRelYPos, vAX + m_vRelXPos + m_vTextWidth,
                         vAY + m_vRelYPos + m_vTextHeight);
    }
    CGfxWrap& rkGfxWrap = GfxWrap();
    CGUIRect kCurrent;
    rkGfxWrap.GetCliprect(kCurrent);
    kClip.InterSect(kCurrent);
    // A clip left empty by the intersection means nothing can be drawn, and the current clip stays
    // unchanged.
    if (!kClip.IsComprehensive())
    {
        return false;
    }
    rkGfxWrap.SetCliprect(kClip);
    return true;
}

void CGUIText::PrintText()
{
    if ((m_pkParentObject == nullptr) || (m_eTextID == 0))
    {
        return;
    }
    if (!SelectFont())
    {
        return;
    }
    PreparePrint();
    AdaptText();
    CGfxWrap& rkGfxWrap = GfxWrap();
    CFntWrap& rkFntWrap = CGUIComponentManager::GetInstance().GetFntWrap();
    CGUIRect kSaved;
    rkGfxWrap.GetCliprect(kSaved);
    if (!PrepareClipRect())
    {
        // SelectFont set the rotation, so it is reset even when nothing is drawn.
        rkFntWrap.SetRotation(CGUICommonEnums::RO_0);
        return;
    }
    CGUIRect kClip;
    rkGfxWrap.GetCliprect(kClip);

    // A single line that fits leaves the list empty and is drawn whole from the block's start.
    if (m_kListStringsExtended.IsEmpty())
    {
        rkGfxWrap.Text(GetHorStartAbsXPos(), GetVerStartAbsYPos(), &GetText());
    }
    else
    {
        // At 90 or 270 degrees lines step along x, otherwise along y, by one line height each.
        const bool bTurned = IsTurned(m_eRotation);
        const float vStartX = bTurned ? GetHorStartAbsXPos() : GetPrintLineAbsXPos(0u);
        const float vStartY = bTurned ? GetPrintLineAbsYPos(0u) : GetVerStartAbsYPos();
        const float vH = m_vLineHeight;
        unsigned int i = 0;
        for (ExtendedStringList_t::Iterator kIter = m_kListStringsExtended.GetBegin(); kIter.IsValid();
             ++kIter, ++i)
        {
            const ExtendedString_t& rkLine = *kIter;
            const float vI = static_cast<float>(i);
            float vX = 0.0f;
            float vY = 0.0f;
            bool bDraw = false;
            switch (m_eRotation)
            {
            case CGUICommonEnums::RO_90:
                vX = vStartX - vI * vH;
                vY = GetPrintLineAbsYPos(rkLine.GetWidth(), rkLine.GetHeight());
                if (vX < kClip.GetX1())
                {
                    // Clearing the iterator ends the loop: at 90 degrees each further line lies
                    // further left, past the clip.
                    kIter = ExtendedStringList_t::Iterator();
                    break;
                }
                bDraw = (vX - vH <= kClip.GetX2());
                break;
            case CGUICommonEnums::RO_180:
                vX = GetPrintLineAbsXPos(rkLine.GetWidth(), rkLine.GetHeight());
                vY = vStartY - vI * vH;
                if (vY - vH > kClip.GetY2())
                {
                    // At 180 degrees a line below the clip is skipped, and the following lines may
                    // still be visible.
                    break;
                }
                if (vY + vH < kClip.GetY1())
                {
                    kIter = ExtendedStringList_t::Iterator();
                    break;
                }
                bDraw = true;
                break;
            case CGUICommonEnums::RO_270:
                vX = vStartX + vI * vH;
                vY = GetPrintLineAbsYPos(rkLine.GetWidth(), rkLine.GetHeight());
                if (vX > kClip.GetX2())
                {
                    kIter = ExtendedStringList_t::Iterator();
                    break;
                }
                bDraw = (vX + vH >= kClip.GetX1());
                break;
            case CGUICommonEnums::RO_0:
            default:
                vX = GetPrintLineAbsXPos(rkLine.GetWidth(), rkLine.GetHeight());
                vY = vStartY + vI * vH;
                if (vY > kClip.GetY2())
                {
                    kIter = ExtendedStringList_t::Iterator();
                    break;
                }
                bDraw = (vY + vH >= kClip.GetY1());
                break;
            }
            // The iterator is checked here because the switch's break cannot leave the for loop.
            if (!kIter.IsValid())
            {
                break;
            }
            if (bDraw)
            {
                rkGfxWrap.Text(vX, vY, &rkLine.GetText());
            }
        }
    }
    // Rotation and clip rectangle are restored for whatever draws next.
    rkFntWrap.SetRotation(CGUICommonEnums::RO_0);
    rkGfxWrap.SetCliprect(kSaved);
}

void CGUIText::InvalidateArea()
{
    if ((m_pkParentObject == nullptr) || m_pkParentObject->IsInvisible())
    {
        return;
    }
    float vW = 0.0f;
    float vH = 0.0f;
    GetRequiredTextSpace(vW, vH);
    const float vX = GetPrintLineAbsXPos();
    const float vY = GetPrintLineAbsYPos();
    // A 4-unit margin is added around the text, and the result is kept inside the parent's
    // rectangle.
    CGUIRect kRect(vX - 4.0f, vY - 4.0f, vX + vW + 4.0f, vY + vH + 4.0f);
    kRect.InterSect(m_pkParentObject->GetAbsRect());
    // The rectangle is passed to the graphics wrapper only when the parent's
    // CalculateInvalidatedRect returns false.
    if (!m_pkParentObject->CalculateInvalidatedRect(kRect))
    {
        GfxWrap().InvalidateRect(kRect);
    }
}

// Streaming

void CGUIText::ReadFontColors(unsigned int uiVersion)
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    static const char* const apcTags[] = {"TextColorStandard", "TextColorHighlighted", "TextColorGrayedOut",
                                          "TextColorPressed"};
    static const Vok_UInt auiFlags[] = {TEXT_COLOR_STANDARD_IS_PROPERTY, TEXT_COLOR_HIGHLIGHTED_IS_PROPERTY,
                                        TEXT_COLOR_GRAYED_OUT_IS_PROPERTY, TEXT_COLOR_PRESSED_IS_PROPERTY};
    Vok_UInt uiFlags = 0;
    // Only version 4 records carry flags saying which colors are stored as property IDs.
    if (uiVersion == 4)
    {
        uiFlags = static_cast<Vok_UInt>(rkReader.ReadInt("ColorPropertyFlags"));
    }
    for (Vok_UInt i = 0; i < 4; ++i)
    {
        if (uiVersion >= 5)
        {
            // From version 5 on, each color is read as a color record. Older records hold hex
            // values or, under version 4 flags, property IDs.
            SetColorProperty(i, rkReader.ReadColor(apcTags[i]));
        }
        else if ((uiVersion == 4) && ((uiFlags & auiFlags[i]) != 0))
        {
            SetColorProperty(i, static_cast<GlobalProperty_t>(rkReader.ReadInt(apcTags[i])));
        }
        else
        {
            SetColorProperty(i, rkReader.ReadHex(apcTags[i]));
        }
    }
}

void CGUIText::WriteFontColors()
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Colors are always written in the version 5 form, whichever form they were read from.
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_STANDARD), "TextColorStandard");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_HIGHLIGHTED), "TextColorHighlighted");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_GRAYEDOUT), "TextColorGrayedOut");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_PRESSED), "TextColorPressed");
}

void CGUIText::ReadFromStream()
{
    // Fields are read in the order WriteToStream writes them. Version checks skip fields that
    // older records lack.
    const unsigned int uiVersion = ReadStreamingHeader(TEXT_CLASS_VERSION, TEXT_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ReadFontColors(uiVersion);
    // The font read is taken over where it is requested: a record that breaks
    // off before leaves the text with the font (and the request) it had.
    const FontResource_t eFont = rkReader.ReadFontID("TextFontID");
    m_fFontSpacing = rkReader.ReadFloat("TextFontSpacing");
    if (uiVersion >= 4)
    {
        SetLineSpacing(rkReader.ReadFloat("LineSpacing"));
    }
    m_bSingleLine = rkReader.ReadBool("SingleLine");
    m_eVerAligned = static_cast<VerAligned_t>(rkReader.ReadInt("VerticalAlignment"));
    m_eHorAligned = static_cast<HorAligned_t>(rkReader.ReadInt("HorizontalAlignment"));
    SetRelXPos(rkReader.ReadFloat("TextXPos"));
    SetRelYPos(rkReader.ReadFloat("TextYPos"));
    m_vTextWidth = rkReader.ReadFloat("TextWidth");
    m_vTextHeight = rkReader.ReadFloat("TextHeight");
    // Records before version 6 or 7 get auto size off and no rotation.
    m_bAutoSize = (uiVersion >= 6) ? rkReader.ReadBool("AutoSize") : false;
    m_eRotation = (uiVersion >= 7) ? static_cast<CGUICommonEnums::Rotation_t>(rkReader.ReadUInt("Rotation") & 0xFF)
                                   : CGUICommonEnums::RO_0;
    const TextResource_t eTextID = rkReader.ReadTextID("TextID");
    m_vXAdjustment = 0.0f;
    m_vYAdjustment = 0.0f;
    // Positions reset their fine adjustments, because those are not part of the record.
    m_eFont = eFont;
    Resources().RequestFontResource(m_eFont);
    m_bFontRequested = true;
    // The own-string marker as ID means the record holds the string itself.
    if (eTextID == ceOwnString)
    {
        SetTextString(rkReader.ReadString("Text"));
    }
    else if (!Localisation().IsValidID(eTextID))
    {
        CGUITrace::Log("ERROR: ",
                       "CGUIText::ReadFromStream: Encountered invalid text ID " +
                           Vok_String(static_cast<int>(eTextID)) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        // An unknown ID is logged and replaced by ID 0.
        SetTextID(static_cast<TextResource_t>(0));
    }
    else
    {
        SetTextID(eTextID);
    }
    // Fields were assigned directly above, bypassing the setters, so the layout is marked for
    // redoing here.
    m_bAdaptText = true;
}

void CGUIText::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, "TextTypeID", TT_STANDARD_TEXT, TEXT_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteFontColors();
    rkWriter.WriteFontID(m_eFont, "TextFontID");
    rkWriter.WriteFloat(m_fFontSpacing, "TextFontSpacing");
    // Line spacing, auto size and rotation are always written. The reader skips them only for
    // older record versions.
    rkWriter.WriteFloat(m_vLineSpacing, "LineSpacing");
    rkWriter.WriteBool(m_bSingleLine, "SingleLine");
    rkWriter.WriteInt(static_cast<int>(m_eVerAligned), "VerticalAlignment");
    rkWriter.WriteInt(static_cast<int>(m_eHorAligned), "HorizontalAlignment");
    rkWriter.WriteFloat(GetRelXPos(), "TextXPos");
    rkWriter.WriteFloat(GetRelYPos(), "TextYPos");
    rkWriter.WriteFloat(m_vTextWidth, "TextWidth");
    rkWriter.WriteFloat(m_vTextHeight, "TextHeight");
    rkWriter.WriteBool(m_bAutoSize, "AutoSize");
    rkWriter.WriteUInt(static_cast<unsigned>(m_eRotation), "Rotation");
    rkWriter.WriteTextID(m_eTextID, "TextID");
    if (!IsTextID())
    {
        Vok_String kText;
        // An own string stripped of its marks during layout gets the marks back before writing, so
        // a later read can hyphenate again.
        RestoreHyphenationMarks(kText);
        rkWriter.WriteString(kText, "Text");
    }
    WriteStreamingFooter(bWriteClassID);
}
