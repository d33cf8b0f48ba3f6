/*
 * Turns text with inline markup into styled runs, then lays the runs out and draws them line by
 * line. ParseTextToRich splits the text at the configurable tag marks into CRichTextFragment runs
 * in m_kOriginalRichTextFragments; each run carries its face, colours, style bits, break rules,
 * list item and character offset. AdaptText, which PrintText calls and which runs only while
 * m_bAdaptText is set, copies those runs into m_kRichTextFragments, splitting or cutting them to
 * fit the lines and recording each line's width in m_kLineWidths. PrintText then draws each run in
 * the current rotation. Refused allocations are detected by comparing Vok_GetFailedAllocs before
 * and after the work.
 */
#include "GUIRichText.h"
#include "GUITextPart.h"

#include "GUIComponentManager.h"
#include "GUIControlHelper.h"
#include "GUIException.h"
#include "GUIObject.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITextTypeID.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "Vok_Memory.h"
#include "Vok_Printf.h"

#include <new>

namespace
{
const char* const kpcSource = "framework/Source/Core/Control/GUIRichText";

CGfxWrap& GfxWrap()
{
    return CGUIComponentManager::GetInstance().GetGfxWrap();
}

CGUIResourceManager& Resources()
{
    return CGUIComponentManager::GetInstance().GetResourceManager();
}


unsigned short CharAt(const Vok_String& kText, unsigned int uiIndex)
{
    // Reading past the end yields 0, so callers can look at index uiFit, or at the first character
    // of an empty run, without a bounds check.
    return (uiIndex < kText.GetLength()) ? kText.GetInternalUTF16()[uiIndex] : 0;
}

// The first character of the text, as a one-character string; a mark given as
// a longer word acts by its first character, an empty one finds nothing.
unsigned int FindMark(const Vok_String& kText, const Vok_String& kMark, unsigned int uiFrom = 0)
{
    if (kMark.IsEmpty())
    {
        return Vok_String::npos;
    }
    const unsigned short usMark = kMark.GetInternalUTF16()[0];
    const unsigned short* pusText = kText.GetInternalUTF16();
    // A start at or past the end finds nothing.
    for (unsigned int i = uiFrom; i < kText.GetLength(); ++i)
    {
        if (pusText[i] == usMark)
        {
            return i;
        }
    }
    return Vok_String::npos;
}

void Measure(const Vok_String& kText, float& rvWidth, float& rvHeight)
{
    rvWidth = 0.0f;
    rvHeight = 0.0f;
    // No font is passed, so the size is measured in the font and spacing currently selected on the
    // graphics wrapper. A caller that wants a run's size selects the run's face first.
    GfxWrap().RequiredSpace(&kText, rvWidth, rvHeight);
}

float Width(const Vok_String& kText)
{
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    Measure(kText, vWidth, vHeight);
    return vWidth;
}
} // namespace

// A default run may break lines, has no forced breaks and belongs to no list. The parser
// overwrites its face, colours and list data for each run.
CGUIRichText::CRichTextFragment::CRichTextFragment()
    : m_eFontID(DUMMY_FONT), m_kText(""), m_uiColorStandard(0xFF000000), m_uiColorHighlighted(0xFF000000),
      m_uiColorGrayedOut(0xFF000000), m_uiColorPressed(0xFF000000), m_vWidth(0.0f), m_vHeight(0.0f), m_uiLine(0),
      m_eFontStyle(0), m_bLineBreakAllowed(true), m_uiForcedLineBreaks(0), m_uiPartOfListItem(0),
      m_eListType(LT_NONE), m_uiCharOffset(0)
{
}

CGUIRichText::CGUIRichText(const CGUIObject* pkParentObject, const TextResource_t& eTextID, const float& vXPos,
                           const float& vYPos, const bool& bSingleLine)
    : CGUIText(pkParentObject, eTextID, vXPos, vYPos, bSingleLine)
{
    // The failure count is taken before InitRich, which parses the text. Any allocation refused
    // during that work makes ThrowUnlessRichWhole throw.
    const size_t tFailed = Vok_GetFailedAllocs();
    InitRich();
    ThrowUnlessRichWhole(tFailed);
}

CGUIRichText::CGUIRichText(const CGUIObject* pkParentObject, const Vok_String& kText, const float& vXPos,
                           const float& vYPos, const bool& bSingleLine)
    : CGUIText(pkParentObject, kText, vXPos, vYPos, bSingleLine)
{
    const size_t tFailed = Vok_GetFailedAllocs();
    InitRich();
    ThrowUnlessRichWhole(tFailed);
}

CGUIRichText::CGUIRichText(const CGUIRichText& rkOther) : CGUIText(rkOther)
{
    const size_t tFailed = Vok_GetFailedAllocs();
    InitRich();
    // The assignment may already have requested fonts through SetRichFonts when it throws, so
    // those fonts are released here before the exception propagates.
    try
    {
        *this = rkOther;
    }
    catch (const CGUIException&)
    {
        ReleaseRichFonts();
        throw;
    }
    ThrowUnlessRichWhole(tFailed);
}

void CGUIRichText::ThrowUnlessRichWhole(size_t tFailed)
{
    // A change in the failure counter means some allocation since tFailed was refused, and the
    // object may be incomplete. Fonts are released before throwing because the destructor does not
    // run for an object whose constructor throws.
    if (Vok_GetFailedAllocs() != tFailed)
    {
        ReleaseRichFonts();
        throw CGUIException();
    }
}

void CGUIRichText::ReleaseRichFonts()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Fonts are freed only while a resource manager exists. The handles are reset to DUMMY_FONT
    // either way, so a later call passes DUMMY_FONT instead of the handles already freed.
    if (rkManager.HasResourceManager())
    {
        CGUIResourceManager& rkResources = rkManager.GetResourceManager();
        rkResources.FreeFontResource(m_eFontBold);
        rkResources.FreeFontResource(m_eFontItalic);
        rkResources.FreeFontResource(m_eFontBoldItalic);
    }
    m_eFontBold = DUMMY_FONT;
    m_eFontItalic = DUMMY_FONT;
    m_eFontBoldItalic = DUMMY_FONT;
}

void CGUIRichText::InitRich()
{
    m_eFontBold = DUMMY_FONT;
    m_eFontItalic = DUMMY_FONT;
    m_eFontBoldItalic = DUMMY_FONT;
    m_kTagBold = "b";
    m_kTagItalic = "i";
    m_kTagUnderlined = "u";
    m_kTagColor = "color";
    m_kTagNoBreak = "nobr";
    m_kTagLineBreak = "br";
    m_kTagUnorderedList = "ul";
    m_kTagOrderedList = "ol";
    m_kTagListItem = "li";
    m_kTagOpening = "<";
    m_kTagClosing = ">";
    m_kTagFinished = "/";
    // A new object's text has its whitespace collapsed on the first parse (see PreformatText).
    m_bPreformatText = true;
    m_vSpaceWidth = 0.0f;
    m_vUnorderedListSignWidth = 0.0f;
    m_vListIndentation = 5.0f;
    m_kUnorderedListSign = "* ";
    // This parse returns at once while all four faces are DUMMY_FONT. The rich faces were just
    // reset, so it produces runs only when the base text already holds a normal face.
    ParseTextToRich();
    SetXMLTag("GUIRichText");
}

CGUIRichText::~CGUIRichText()
{
    ReleaseRichFonts();
}

CGUIRichText& CGUIRichText::operator=(const CGUIRichText& rkOther)
{
    if (this == &rkOther)
    {
        return *this;
    }
    CGUIText::operator=(rkOther);
    m_kTagBold = rkOther.m_kTagBold;
    m_kTagItalic = rkOther.m_kTagItalic;
    m_kTagUnderlined = rkOther.m_kTagUnderlined;
    m_kTagColor = rkOther.m_kTagColor;
    m_kTagNoBreak = rkOther.m_kTagNoBreak;
    m_kTagLineBreak = rkOther.m_kTagLineBreak;
    m_kTagUnorderedList = rkOther.m_kTagUnorderedList;
    m_kTagOrderedList = rkOther.m_kTagOrderedList;
    m_kTagListItem = rkOther.m_kTagListItem;
    m_kTagOpening = rkOther.m_kTagOpening;
    m_kTagClosing = rkOther.m_kTagClosing;
    m_kTagFinished = rkOther.m_kTagFinished;
    m_bPreformatText = rkOther.m_bPreformatText;
    m_vSpaceWidth = rkOther.m_vSpaceWidth;
    m_vUnorderedListSignWidth = rkOther.m_vUnorderedListSignWidth;
    m_vListIndentation = rkOther.m_vListIndentation;
    m_kUnorderedListSign = rkOther.m_kUnorderedListSign;
    // Going through SetRichFonts makes this object request its own references to the fonts, which
    // its destructor frees. It also parses the copied text with the copied tags, which measures
    // the space and sign widths again.
    SetRichFonts(rkOther.m_eFont, rkOther.m_eFontBold, rkOther.m_eFontItalic, rkOther.m_eFontBoldItalic);
    return *this;
}

CGUIText* CGUIRichText::Clone() const
{
    // A refused allocation yields nullptr, but a CGUIException thrown by the copy constructor
    // still propagates.
    return new (std::nothrow) CGUIRichText(*this);
}

void CGUIRichText::ExchangeRichFonts(FontResource_t eBold, FontResource_t eItalic, FontResource_t eBoldItalic)
{
    CGUIResourceManager& rkResources = Resources();
    // Old handles are freed before the new ones are requested. Each handle requested here is freed
    // once, by the next exchange or by ReleaseRichFonts.
    rkResources.FreeFontResource(m_eFontBold);
    rkResources.FreeFontResource(m_eFontItalic);
    rkResources.FreeFontResource(m_eFontBoldItalic);
    m_eFontBold = eBold;
    m_eFontItalic = eItalic;
    m_eFontBoldItalic = eBoldItalic;
    rkResources.RequestFontResource(m_eFontBold);
    rkResources.RequestFontResource(m_eFontItalic);
    rkResources.RequestFontResource(m_eFontBoldItalic);
}

void CGUIRichText::SetRichFonts(const FontResource_t& eFontNormal, const FontResource_t& eFontBold,
                                const FontResource_t& eFontItalic, const FontResource_t& eFontBoldItalic)
{
    CGUIText::SetFont(eFontNormal);
    ExchangeRichFonts((eFontBold != DUMMY_FONT) ? eFontBold : eFontNormal,
                      (eFontItalic != DUMMY_FONT) ? eFontItalic : eFontNormal,
                      (eFontBoldItalic != DUMMY_FONT) ? eFontBoldItalic : eFontNormal);
    // Widths depend on the faces, so the runs are parsed again.
    ParseTextToRich();
}

void CGUIRichText::SetFont(const FontResource_t& eFont)
{
    SetRichFonts(eFont, eFont, eFont, eFont);
}

void CGUIRichText::SetTextColor(const unsigned int& uiStandard, const unsigned int& uiHighlighted,
                                const unsigned int& uiGrayedOut, const unsigned int& uiPressed)
{
    CGUIText::SetTextColor(uiStandard, uiHighlighted, uiGrayedOut, uiPressed);
    // Colours are copied into each run at parse time, so a change needs a new parse. Setting
    // m_bAdaptText makes the next PrintText rebuild the laid-out runs from the new ones.
    ParseTextToRich();
    m_bAdaptText = true;
}

void CGUIRichText::SetTextID(const TextResource_t& eTextID)
{
    CGUIText::SetTextID(eTextID);
    // New text has its whitespace collapsed again before parsing.
    m_bPreformatText = true;
    ParseTextToRich();
}

void CGUIRichText::SetTextString(const Vok_String& kText)
{
    CGUIText::SetTextString(kText);
    m_bPreformatText = true;
    ParseTextToRich();
}

void CGUIRichText::OnNotification()
{
    unsigned int auiBefore[4];
    GetTextColor(auiBefore[0], auiBefore[1], auiBefore[2], auiBefore[3]);
    // The base handling may change the colours. Only a change in one of the four states leads to a
    // new parse and layout.
    CGUIText::OnNotification();
    unsigned int auiAfter[4];
    GetTextColor(auiAfter[0], auiAfter[1], auiAfter[2], auiAfter[3]);
    for (unsigned int i = 0; i < 4; ++i)
    {
        if (auiBefore[i] != auiAfter[i])
        {
            ParseTextToRich();
            m_bAdaptText = true;
            return;
        }
    }
}

void CGUIRichText::GetRequiredOrgTextSpace(float& vWidth, float& vHeight)
{
    if (!GetText().IsEmpty())
    {
        // The measured copy is the stored text with its hyphenation marks collected, markup
        // included. m_kHyphens is saved and restored around the collection because collecting
        // writes into it. With empty text, the sizes from the last call are returned.
        Vok_String kCopy(GetText());
        UIntList kSaved(m_kHyphens);
        CollectHyphenationMarks(kCopy, 0);
        m_kHyphens = kSaved;
        Measure(kCopy, m_vRequiredOrgTextWidth, m_vRequiredOrgTextHeight);
    }
    vWidth = m_vRequiredOrgTextWidth;
    vHeight = m_vRequiredOrgTextHeight;
}

// Parsing

void CGUIRichText::PreformatText()
{
    CreateLocalTextCopy();
    const Vok_String kText(GetText());
    const unsigned short* pusText = kText.GetInternalUTF16();
    const unsigned int uiLength = kText.GetLength();
    Vok_TArray<unsigned short> kOut(uiLength + 1);
    // When the buffer could not be allocated, the text is left unchanged.
    if ((uiLength > 0) && (kOut.GetQuantity() == 0))
    {
        return;
    }
    unsigned int uiOut = 0;
    for (unsigned int i = 0; i < uiLength; ++i)
    {
        // Newlines become spaces, and a space that follows a space is dropped; afterwards one
        // leading and one trailing space are cut. Example: "\n a  b \n" gives "a b". Tabs and
        // other characters pass through unchanged.
        const unsigned short usChar = (pusText[i] == '\n') ? ' ' : pusText[i];
        if ((usChar == ' ') && (uiOut > 0) && (kOut[uiOut - 1] == ' '))
        {
            continue;
        }
        kOut[uiOut++] = usChar;
    }
    unsigned int uiStart = 0;
    if ((uiOut > 0) && (kOut[0] == ' '))
    {
        uiStart = 1;
    }
    if ((uiOut > uiStart) && (kOut[uiOut - 1] == ' '))
    {
        --uiOut;
    }
    // Text made only of spaces leaves uiOut and uiStart both at 1, so the result is empty.
    const Vok_String kResult =
        (uiOut > uiStart) ? Vok_String(kOut.GetArray() + uiStart, uiOut - uiStart) : Vok_String("");
    if (m_pkText != nullptr)
    {
        *m_pkText = kResult;
    }
}

bool CGUIRichText::PreparePrintForFragment(const CRichTextFragment& rkFragment)
{
    // A face the font wrapper refuses makes this return false before spacing, rotation or colour
    // is set.
    if (!CGUIControlHelper::SelectFont(rkFragment.m_eFontID))
    {
        return false;
    }
    CGfxWrap& rkGfxWrap = GfxWrap();
    rkGfxWrap.SetFontSpacing(m_fFontSpacing);
    CGUIComponentManager::GetInstance().GetFntWrap().SetRotation(m_eRotation);
    if (m_pkParentObject == nullptr)
    {
        return true;
    }
    // The colour follows the parent's state in this order: pressed, then highlighted or focused,
    // then grayed out, else standard. Without a parent, the foreground colour is left as it was.
    unsigned int uiColor = rkFragment.m_uiColorStandard;
    if (m_pkParentObject->IsPressed())
    {
        uiColor = rkFragment.m_uiColorPressed;
    }
    else if (m_pkParentObject->IsHighlighted() || m_pkParentObject->IsFocussed())
    {
        uiColor = rkFragment.m_uiColorHighlighted;
    }
    else if (m_pkParentObject->IsGrayedOut())
    {
        uiColor = rkFragment.m_uiColorGrayedOut;
    }
    rkGfxWrap.SetForegroundColor(uiColor);
    return true;
}

float CGUIRichText::GetListSignSpace(ListType_t eListType, unsigned int uiPartOfListItem)
{
    switch (eListType)
    {
    case LT_UNORDERED:
        return m_vUnorderedListSignWidth;
    case LT_ORDERED:
    {
        // The ordered sign is the item number, a dot and a space, measured in the normal face;
        // item 12, for example, measures "12. ". This changes the selected font, so a caller that
        // measures or draws a run afterwards selects the run's face again.
        if (!CGUIControlHelper::SelectFont(m_eFont))
        {
            return 0.0f;
        }
        GfxWrap().SetFontSpacing(m_fFontSpacing);
        return Width(Vok_String(uiPartOfListItem) + ". ");
    }
    default:
        return 0.0f;
    }
}

void CGUIRichText::AddParsedFragment(CRichTextFragment& rkFragment, Vok_String kPiece, bool bHyphenation,
                                     unsigned int& ruiOffset)
{
    if (bHyphenation)
    {
        CollectHyphenationMarks(kPiece, ruiOffset);
    }
    // m_uiCharOffset is where the run starts in the text of all runs joined together;
    // SplitFragment compares it with the entries of m_kHyphens. The offset advances by the piece's
    // length even when the run's face is refused.
    rkFragment.m_uiCharOffset = ruiOffset;
    ruiOffset += kPiece.GetLength();
    rkFragment.m_kText = kPiece;
    if (PreparePrintForFragment(rkFragment))
    {
        Measure(rkFragment.m_kText, rkFragment.m_vWidth, rkFragment.m_vHeight);
    }
    else
    {
        // A run in a face the font wrapper refuses keeps its place (its
        // breaks, its list item) but no text: it measures and draws as
        // nothing.
        rkFragment.m_kText = Vok_String("");
        rkFragment.m_vWidth = 0.0f;
        rkFragment.m_vHeight = 0.0f;
    }
    m_kOriginalRichTextFragments.AddAtEnd(rkFragment);
}

void CGUIRichText::ApplyTag(const Vok_String& kTag, Vok_TListDoubleLinked<Vok_String>& rkOpen,
                            ListType_t& reListType, unsigned int& ruiItem)
{
    // A tag holding the finished mark anywhere is a closing tag, and its name is everything after
    // the first character. Example: "/b" closes "b".
    if (FindMark(kTag, m_kTagFinished) != Vok_String::npos)
    {
        const Vok_String kName = TextPart(kTag, 1, kTag.GetLength());
        // Closing a tag that is not open is logged and otherwise ignored.
        if (!rkOpen.Remove(kName))
        {
            CGUITrace::Log("ERROR: ",
                           "CGUIRichText::ParseTextToRich: Closing tag /" + kName +
                               " found. But it wasn't opened before!\n",
                           kpcSource, Vok_String(__LINE__));
            return;
        }
        if ((kName == m_kTagUnorderedList) || (kName == m_kTagOrderedList))
        {
            // Closing a list queues one forced line break for the next run and resets the item
            // count, so a later list counts from 1 again.
            rkOpen.Add(m_kTagLineBreak);
            reListType = LT_NONE;
            ruiItem = 0;
        }
        return;
    }
    // Every other tag stays open until a matching closing tag removes it, including unknown tags
    // and colour tags with their value.
    rkOpen.Add(kTag);
    if (kTag == m_kTagUnorderedList)
    {
        reListType = LT_UNORDERED;
    }
    else if (kTag == m_kTagOrderedList)
    {
        reListType = LT_ORDERED;
    }
    else if (kTag == m_kTagListItem)
    {
        // An item that follows earlier runs starts on a new line; the first item of the text needs
        // no break. The item count rises for each item, which is how the parser sees that a run
        // opens a new item.
        if (!m_kOriginalRichTextFragments.IsEmpty())
        {
            rkOpen.Add(m_kTagLineBreak);
        }
        ++ruiItem;
    }
}

void CGUIRichText::ParseTextToRich()
{
    // With no face set at all, the call returns and keeps the runs it already had.
    if ((m_eFont == DUMMY_FONT) && (m_eFontBold == DUMMY_FONT) && (m_eFontItalic == DUMMY_FONT) &&
        (m_eFontBoldItalic == DUMMY_FONT))
    {
        return;
    }
    if (m_bPreformatText)
    {
        PreformatText();
    }
    m_vLineHeight = 0.0f;
    // In a normal face the font wrapper refuses the text has no runs: it
    // measures and draws as nothing. So has a text whose parsing met a
    // refused allocation: a run it made of a part the heap could not hold is
    // not measured (it would leave glyphs the text never shows in the font's
    // caches).
    const size_t tFailed = Vok_GetFailedAllocs();
    const auto fnNoRuns = [this] {
        m_kOriginalRichTextFragments.RemoveAll();
        m_kRichTextFragments.RemoveAll();
        m_vSpaceWidth = 0.0f;
        m_vUnorderedListSignWidth = 0.0f;
        m_bAdaptText = true;
    };
    if (!CGUIControlHelper::SelectFont(m_eFont))
    {
        fnNoRuns();
        return;
    }
    GfxWrap().SetFontSpacing(m_fFontSpacing);
    // Space and sign widths are taken in the normal face. AdaptText uses the space width when it
    // drops a space at a line start.
    m_vSpaceWidth = Width(ms_ckSingleSpace);
    m_vUnorderedListSignWidth = Width(m_kUnorderedListSign);

    Vok_TListDoubleLinked<Vok_String> kOpen;
    ListType_t eListType = LT_NONE;
    unsigned int uiItem = 0;
    unsigned int uiOffset = 0;
    Vok_String kRest(GetText());
    // Old marks are dropped only when the new text has marks; when it has none, m_kHyphens keeps
    // what it held before.
    const bool bHyphenation = ContainsHyphenationMarks(kRest);
    if (bHyphenation)
    {
        m_kHyphens.RemoveAll();
    }
    m_kOriginalRichTextFragments.RemoveAll();
    unsigned int auiColors[4];
    GetTextColor(auiColors[0], auiColors[1], auiColors[2], auiColors[3]);
    const unsigned int uiColorWordLength = m_kTagColor.GetLength();

    // Example: "a<b>c</b>d" gives three runs. The first is "a", plain, from the text before the
    // first tag; the second is "c" in the bold face, from the text after the open tags; the third
    // is "d", plain, reached once the closing tag leaves nothing open and the loop starts again.
    while (!kRest.IsEmpty() && (Vok_GetFailedAllocs() == tFailed))
    {
        CRichTextFragment kFragment;
        kFragment.m_eFontID = m_eFont;
        kFragment.m_uiColorStandard = auiColors[0];
        kFragment.m_uiColorHighlighted = auiColors[1];
        kFragment.m_uiColorGrayedOut = auiColors[2];
        kFragment.m_uiColorPressed = auiColors[3];
        kFragment.m_uiPartOfListItem = uiItem;
        kFragment.m_eListType = eListType;

        const unsigned int uiMark = FindMark(kRest, m_kTagOpening);
        if (uiMark == Vok_String::npos)
        {
            AddParsedFragment(kFragment, kRest, bHyphenation, uiOffset);
            break;
        }
        // Text is left before the next opening mark only at the start or after all tags have
        // closed, so this piece is a plain run.
        if (uiMark != 0)
        {
            const Vok_String kPiece = TextPart(kRest, 0, uiMark);
            if (Vok_GetFailedAllocs() != tFailed)
            {
                break;
            }
            AddParsedFragment(kFragment, kPiece, bHyphenation, uiOffset);
            kRest = TextPart(kRest, uiMark, kRest.GetLength());
        }
        // Every tag at the front of the rest.
        while (FindMark(kRest, m_kTagOpening) == 0)
        {
            const unsigned int uiClose = FindMark(kRest, m_kTagClosing, 1);
            // A tag without a closing mark runs to the end of the text.
            const unsigned int uiEnd = (uiClose == Vok_String::npos) ? kRest.GetLength() : uiClose;
            const Vok_String kTag = TextPart(kRest, 1, uiEnd);
            kRest = TextPart(kRest, uiEnd + 1, kRest.GetLength());
            ApplyTag(kTag, kOpen, eListType, uiItem);
        }
        // With nothing open, the text after the tags becomes a plain run on the next pass.
        if (kOpen.IsEmpty())
        {
            continue;
        }
        bool bNewItem = false;
        for (Vok_TListDoubleLinked<Vok_String>::Iterator kIter = kOpen.GetBegin(); kIter.IsValid(); ++kIter)
        {
            const Vok_String& rkEntry = *kIter;
            if (rkEntry == m_kTagBold)
            {
                // Bold and italic combine in either order: bold when italic is already set, or
                // italic when bold is set, picks the bold-italic face.
                kFragment.m_eFontID = (kFragment.m_eFontStyle & CFntWrap::FNT_ITALIC) ? m_eFontBoldItalic : m_eFontBold;
                kFragment.m_eFontStyle |= CFntWrap::FNT_BOLD;
            }
            else if (rkEntry == m_kTagItalic)
            {
                kFragment.m_eFontID = (kFragment.m_eFontStyle & CFntWrap::FNT_BOLD) ? m_eFontBoldItalic : m_eFontItalic;
                kFragment.m_eFontStyle |= CFntWrap::FNT_ITALIC;
            }
            else if (rkEntry == m_kTagUnderlined)
            {
                kFragment.m_eFontStyle |= CFntWrap::FNT_UNDERLINED;
            }
            else if (rkEntry == m_kTagNoBreak)
            {
                kFragment.m_bLineBreakAllowed = false;
            }
            else if (rkEntry == m_kTagLineBreak)
            {
                ++kFragment.m_uiForcedLineBreaks;
            }
            else if ((uiColorWordLength > 0) && (rkEntry.Find(m_kTagColor) != Vok_String::npos))
            {
                // The colour value is whatever follows the colour word, read as hexadecimal into
                // all four states. Example: "colorff8800" gives 0xff8800. A value that sscanf
                // cannot read leaves the colours as they were.
                const Vok_String kValue = TextPart(rkEntry, uiColorWordLength, rkEntry.GetLength());
                char* pcValue = kValue.ToASCII_Alloc();
                unsigned int uiColor = 0;
                if ((pcValue != nullptr) && (Vok_sscanf(pcValue, "%x", &uiColor) == 1))
                {
                    kFragment.m_uiColorStandard = uiColor;
                    kFragment.m_uiColorHighlighted = uiColor;
                    kFragment.m_uiColorGrayedOut = uiColor;
                    kFragment.m_uiColorPressed = uiColor;
                }
                delete[] pcValue;
            }
            // The parser's item count moves past the one taken for this run only after a list item
            // tag, which marks the run as the first of a new item.
            if ((uiItem != kFragment.m_uiPartOfListItem) && (eListType != LT_NONE))
            {
                bNewItem = true;
            }
            if (bNewItem)
            {
                kFragment.m_uiPartOfListItem = uiItem;
                kFragment.m_eListType = eListType;
            }
        }
        const unsigned int uiNext = FindMark(kRest, m_kTagOpening);
        const unsigned int uiEnd = (uiNext == Vok_String::npos) ? kRest.GetLength() : uiNext;
        Vok_String kText = TextPart(kRest, 0, uiEnd);
        kRest = TextPart(kRest, uiEnd, kRest.GetLength());
        // Line break tags act once: the breaks counted for this run are taken out of the open
        // list. Example: "x<br>y" makes "y" start with one forced break.
        for (unsigned int i = 0; i < kFragment.m_uiForcedLineBreaks; ++i)
        {
            kOpen.Remove(m_kTagLineBreak);
        }
        // The first run of a new item carries the list sign in its text. Example: "<ol><li>A"
        // gives "1. A", and an unordered item gets m_kUnorderedListSign in front.
        if (bNewItem)
        {
            if (eListType == LT_UNORDERED)
            {
                kText = m_kUnorderedListSign + kText;
            }
            else if (eListType == LT_ORDERED)
            {
                kText = Vok_String(uiItem) + ". " + kText;
            }
        }
        // An allocation refused while building the piece stops parsing, and the check below then
        // drops every run.
        if (Vok_GetFailedAllocs() != tFailed)
        {
            break;
        }
        AddParsedFragment(kFragment, kText, bHyphenation, uiOffset);
    }
    if (Vok_GetFailedAllocs() != tFailed)
    {
        fnNoRuns();
    }
}

// Layout

float CGUIRichText::LineLength() const
{
    // When the text is turned by 90 or 270 degrees, lines run along the text's height.
    const bool bTurned = (m_eRotation == CGUICommonEnums::RO_90) || (m_eRotation == CGUICommonEnums::RO_270);
    return bTurned ? m_vTextHeight : m_vTextWidth;
}

void CGUIRichText::AddEmptyLine(LayoutState_t& rkState)
{
    // Without room for another full line, nothing is added and bAllUsed stops further layout.
    // Otherwise a new empty line gets the whole line length.
    if (rkState.vRemainingHeight < m_vLineHeight)
    {
        rkState.bAllUsed = true;
        return;
    }
    ++rkState.uiLine;
    m_kLineWidths.AddElement(0.0f, true);
    rkState.vRemaining = rkState.vLineLength;
    rkState.vRemainingHeight -= m_vLineHeight;
}

void CGUIRichText::FitFragmentWithEllipsis(CRichTextFragment& rkFragment, float vMaxWidth)
{
    if (rkFragment.m_kText.IsEmpty() || (rkFragment.m_vWidth <= vMaxWidth))
    {
        return;
    }
    // The run is cut to the characters that fit beside the ellipsis; then the ellipsis is appended
    // and the result measured again. Example: 100 available and an ellipsis 12 wide keep the
    // characters that fit in 88.
    m_bTextCut = true;
    // The run's face must be selected so that the ellipsis width and the fitting count match it.
    PreparePrintForFragment(rkFragment);
    const Vok_String& rkEllipsis = GetEllipsisString();
    const float vEllipsis = Width(rkEllipsis);
    unsigned int uiFit = 0;
    GfxWrap().FittingNumChars(&rkFragment.m_kText, vMaxWidth - vEllipsis, uiFit, false);
    rkFragment.m_kText = TextPart(rkFragment.m_kText, 0, uiFit) + rkEllipsis;
    Measure(rkFragment.m_kText, rkFragment.m_vWidth, rkFragment.m_vHeight);
}

void CGUIRichText::SplitFragment(CRichTextFragment& rkFirst, CRichTextFragment& rkSecond, float vMaxWidth,
                                 unsigned int uiCharOffsetFromStart)
{
    if (rkFirst.m_kText.IsEmpty() || (rkFirst.m_vWidth <= vMaxWidth))
    {
        return;
    }
    PreparePrintForFragment(rkFirst);
    const Vok_String kText(rkFirst.m_kText);
    const unsigned int uiLength = kText.GetLength();
    unsigned int uiFit = 0;
    GfxWrap().FittingNumChars(&kText, vMaxWidth, uiFit, false);
    // The count is capped at the text's length.
    if (uiFit > uiLength)
    {
        uiFit = uiLength;
    }

    // The search stops before i reaches 1, so a space at the run's start never ends the first
    // part. The break goes after the space, which stays at the end of the first part. Example: "ab
    // cd ef" with 6 fitting characters splits into "ab cd " and "ef".
    unsigned int uiFirstEnd = Vok_String::npos;
    // A space among the fitting characters (not the first one), else a space
    // right after them when it is the first space of the text.
    for (unsigned int i = uiFit; i > 1; --i)
    {
        if (CharAt(kText, i - 1) == ' ')
        {
            uiFirstEnd = i;
            break;
        }
    }
    if ((uiFirstEnd == Vok_String::npos) && (CharAt(kText, uiFit) == ' ') &&
        (FindMark(kText, ms_ckSingleSpace) == uiFit))
    {
        uiFirstEnd = uiFit + 1;
    }
    // A hyphenation mark inside the fitting characters.
    if (uiFirstEnd == Vok_String::npos)
    {
        // Marks hold offsets in the joined text of all runs; subtracting the run's offset gives an
        // index in this run. The last mark within the fitting characters wins, and the loop stops
        // at the first mark past the run, treating the list as ascending. Example: offset 10,
        // length 8, 5 fitting, marks 12, 14 and 16: mark 16 lies past 15, so the first part is 4
        // characters long.
        for (UIntList::Iterator kIter = m_kHyphens.GetBegin(); kIter.IsValid(); ++kIter)
        {
            const unsigned int uiMark = *kIter;
            if (uiMark <= uiCharOffsetFromStart)
            {
                continue;
            }
            if (uiMark > uiCharOffsetFromStart + uiLength)
            {
                break;
            }
            if (uiMark <= uiCharOffsetFromStart + uiFit)
            {
                uiFirstEnd = uiMark - uiCharOffsetFromStart;
            }
        }
    }
    // Move the whole run on when it would fit a line of its own, else break
    // hard after the fitting characters.
    if (uiFirstEnd == Vok_String::npos)
    {
        // With no break point, the run is moved whole (the first part is empty) when the whole
        // run, its first word, or its text up to the first hyphenation mark fits a fresh line.
        // Otherwise it breaks hard after the fitting characters.
        float vFullLine = LineLength();
        if (rkFirst.m_eListType != LT_NONE)
        {
            // A fresh line in a list loses the indentation and sign width that continuation lines
            // get. Measuring the sign selects the normal face, so the run's face is selected
            // again.
            vFullLine -= m_vListIndentation + GetListSignSpace(rkFirst.m_eListType, rkFirst.m_uiPartOfListItem);
            PreparePrintForFragment(rkFirst);
        }
        bool bMove = rkFirst.m_vWidth < vFullLine;
        const unsigned int uiSpace = FindMark(kText, ms_ckSingleSpace);
        if (!bMove && (uiSpace != Vok_String::npos))
        {
            bMove = Width(TextPart(kText, 0, uiSpace)) < vFullLine;
        }
        if (!bMove)
        {
            for (UIntList::Iterator kIter = m_kHyphens.GetBegin(); kIter.IsValid(); ++kIter)
            {
                if ((*kIter > uiCharOffsetFromStart) && (*kIter <= uiCharOffsetFromStart + uiLength))
                {
                    bMove = Width(TextPart(kText, 0, *kIter - uiCharOffsetFromStart)) < vFullLine;
                    break;
                }
            }
        }
        uiFirstEnd = bMove ? 0 : uiFit;
    }
    const float vOldWidth = rkFirst.m_vWidth;
    rkSecond = rkFirst;
    rkSecond.m_kText = TextPart(kText, uiFirstEnd, uiLength);
    rkSecond.m_uiCharOffset = rkFirst.m_uiCharOffset + uiFirstEnd;
    rkFirst.m_kText = TextPart(kText, 0, uiFirstEnd);
    Measure(rkFirst.m_kText, rkFirst.m_vWidth, rkFirst.m_vHeight);
    // The second part's width is the remainder, not a new measurement, so the two widths add up to
    // the old one.
    rkSecond.m_vWidth = vOldWidth - rkFirst.m_vWidth;
}

void CGUIRichText::AdaptText()
{
    // Layout runs only after something has marked it stale.
    if (!m_bAdaptText)
    {
        return;
    }
    m_bAdaptText = false;
    m_bTextCut = false;

    m_kRichTextFragments.RemoveAll();
    float vHighest = 0.0f;
    for (RichTextFragmentList::Iterator kIter = m_kOriginalRichTextFragments.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter).m_vHeight > vHighest)
        {
            vHighest = (*kIter).m_vHeight;
        }
    }
    // The line height is the line spacing times the tallest original run, so every line has the
    // same height.
    m_vLineHeight = m_vLineSpacing * vHighest;
    LayoutState_t kState;
    kState.vLineLength = LineLength();
    kState.vRemaining = kState.vLineLength;
    if ((m_eRotation != CGUICommonEnums::RO_90) && (m_eRotation != CGUICommonEnums::RO_270))
    {
        // The first line counts as used from the start; vRemainingHeight is the room left for
        // further lines.
        kState.vRemainingHeight = m_vTextHeight - m_vLineHeight;
    }
    else
    {
        kState.vRemainingHeight = m_vTextWidth - m_vLineHeight;
    }
    kState.uiLine = 0;
    kState.bAllUsed = false;
    m_kLineWidths.SetQuantity(0, false);
    m_kLineWidths.AddElement(0.0f, true);
    m_vRequiredTextWidth = 0.0f;
    bool bPreviousSpace = false;
    bool bLineSeen = false;
    unsigned int uiLastLine = 0;
    bool bItemSeen = false;
    unsigned int uiLastItem = 0;
    bool bPlaced = false;
    unsigned int uiPlacedLine = 0;

    RichTextFragmentList::Iterator kNext = m_kOriginalRichTextFragments.GetBegin();
    CRichTextFragment kCarry;
    bool bHaveCarry = false;
    // The second part of a split run is carried and placed before the next original run.
    while (bHaveCarry || kNext.IsValid())
    {
        CRichTextFragment kFragment;
        if (bHaveCarry)
        {
            kFragment = kCarry;
            bHaveCarry = false;
        }
        else
        {
            kFragment = *kNext;
            ++kNext;
        }
        // Each forced break opens a new line before the run. Once the height runs out, bAllUsed is
        // set, and this run and every later one are dropped with the text marked as cut.
        for (unsigned int i = 0; i < kFragment.m_uiForcedLineBreaks; ++i)
        {
            AddEmptyLine(kState);
            kFragment.m_uiLine = kState.uiLine;
        }
        if (kState.bAllUsed)
        {
            m_bTextCut = true;
            continue;
        }
        kFragment.m_uiLine = kState.uiLine;
        // A space is dropped at the start of a line and after a run that ended in a space, so line
        // breaks and run joins show no leading or doubled spaces. The offset moves past the
        // dropped space so it keeps matching m_kHyphens.
        if (((kState.vRemaining == kState.vLineLength) || bPreviousSpace) && (CharAt(kFragment.m_kText, 0) == ' '))
        {
            kFragment.m_kText = TextPart(kFragment.m_kText, 1, kFragment.m_kText.GetLength());
            kFragment.m_vWidth -= m_vSpaceWidth;
            ++kFragment.m_uiCharOffset;
        }
        bPreviousSpace = false;

        if (!kFragment.m_kText.IsEmpty())
        {
            const bool bInList = (kFragment.m_eListType == LT_ORDERED) || (kFragment.m_eListType == LT_UNORDERED);
            if (!bLineSeen || (uiLastLine != kState.uiLine))
            {
                bLineSeen = true;
                uiLastLine = kState.uiLine;
                // On the first line of an item the run is only indented, since its text already
                // starts with the sign. On later lines of the same item the sign's width is added
                // so that wrapped text lines up after the sign. Example: indentation 5 and a sign
                // 12 wide start the item's first line at 5 and its continuation lines at 17.
                if (bInList)
                {
                    if (bItemSeen && (kFragment.m_uiPartOfListItem == uiLastItem))
                    {
                        kState.vRemaining -=
                            m_vListIndentation +
                            GetListSignSpace(kFragment.m_eListType, kFragment.m_uiPartOfListItem);
                    }
                    else
                    {
                        kState.vRemaining -= m_vListIndentation;
                        bItemSeen = true;
                        uiLastItem = kFragment.m_uiPartOfListItem;
                    }
                }
            }
            const unsigned int uiLine = kFragment.m_uiLine;
            // This records the line's width so far, indentation included; the run's own width is
            // added further down.
            m_kLineWidths[uiLine] = kState.vLineLength - kState.vRemaining;
            if (kFragment.m_vWidth > kState.vRemaining)
            {
                // In single-line mode, or with no room for another line, the run is cut with an
                // ellipsis and layout stops.
                if (m_bSingleLine || (m_vLineHeight > kState.vRemainingHeight))
                {
                    FitFragmentWithEllipsis(kFragment, kState.vRemaining);
                    kState.bAllUsed = true;
                }
                else if (kFragment.m_bLineBreakAllowed)
                {
                    // SplitFragment may leave the first part empty so that the whole run moves on.
                    // That is fine when something is already placed on this line (bPlaced with
                    // uiPlacedLine equal to the line), because the run then simply continues on
                    // the next line.
                    CRichTextFragment kSecond;
                    SplitFragment(kFragment, kSecond, kState.vRemaining, kFragment.m_uiCharOffset);
                    // A run that cannot even start an empty line breaks after
                    // its first character, so that the layout always moves on.
                    if (kFragment.m_kText.IsEmpty() && !(bPlaced && (uiPlacedLine == uiLine)))
                    {
                        const float vWhole = kSecond.m_vWidth;
                        kFragment = kSecond;
                        kFragment.m_kText = TextPart(kSecond.m_kText, 0, 1);
                        PreparePrintForFragment(kFragment);
                        Measure(kFragment.m_kText, kFragment.m_vWidth, kFragment.m_vHeight);
                        kSecond.m_kText = TextPart(kSecond.m_kText, 1, kSecond.m_kText.GetLength());
                        kSecond.m_vWidth = vWhole - kFragment.m_vWidth;
                        ++kSecond.m_uiCharOffset;
                    }
                    // The second part goes on a fresh line, carries no forced breaks of its own,
                    // and is laid out on the next pass.
                    AddEmptyLine(kState);
                    kSecond.m_uiLine = kState.uiLine;
                    kSecond.m_uiForcedLineBreaks = 0;
                    if (!kSecond.m_kText.IsEmpty())
                    {
                        kCarry = kSecond;
                        bHaveCarry = true;
                    }
                }
                else
                {
                    // A run that may not break moves whole to a new line and loses a leading
                    // space. When it is wider than a whole line, it is cut with an ellipsis and a
                    // further line is opened after it.
                    ++kState.uiLine;
                    if (CharAt(kFragment.m_kText, 0) == ' ')
                    {
                        kFragment.m_kText = TextPart(kFragment.m_kText, 1, kFragment.m_kText.GetLength());
                        kFragment.m_vWidth -= m_vSpaceWidth;
                    }
                    m_kLineWidths.AddElement(0.0f, true);
                    kState.vRemaining = kState.vLineLength - kFragment.m_vWidth;
                    kState.vRemainingHeight -= m_vLineHeight;
                    kFragment.m_uiLine = kState.uiLine;
                    uiLastLine = kState.uiLine;
                    if (kFragment.m_vWidth > kState.vLineLength)
                    {
                        FitFragmentWithEllipsis(kFragment, kState.vLineLength);
                        AddEmptyLine(kState);
                    }
                }
            }
            else
            {
                kState.vRemaining -= kFragment.m_vWidth;
            }
            // Widths are summed per line, and m_vRequiredTextWidth becomes the widest line.
            if (kFragment.m_uiLine < m_kLineWidths.GetQuantity())
            {
                m_kLineWidths[kFragment.m_uiLine] += kFragment.m_vWidth;
                if (m_kLineWidths[kFragment.m_uiLine] > m_vRequiredTextWidth)
                {
                    m_vRequiredTextWidth = m_kLineWidths[kFragment.m_uiLine];
                }
            }
            if (!kFragment.m_kText.IsEmpty())
            {
                bPlaced = true;
                uiPlacedLine = kFragment.m_uiLine;
            }
            const unsigned int uiLength = kFragment.m_kText.GetLength();
            bPreviousSpace = (uiLength > 0) && (CharAt(kFragment.m_kText, uiLength - 1) == ' ');
        }
        if (!kFragment.m_kText.IsEmpty())
        {
            m_kRichTextFragments.AddAtEnd(kFragment);
        }
    }
    // The height covers every line entry, including empty ones from forced breaks.
    m_vRequiredTextHeight = m_vLineHeight * static_cast<float>(m_kLineWidths.GetQuantity());
}

// Drawing

void CGUIRichText::PrintText()
{
    if ((m_pkParentObject == nullptr) || (IsTextID() && (m_eTextID == 0)))
    {
        return;
    }
    AdaptText();
    if (m_kRichTextFragments.IsEmpty())
    {
        return;
    }
    // The runs were measured in their faces; the normal face gives the
    // leading the others are placed against.
    if (!CGUIControlHelper::SelectFont(m_eFont))
    {
        return;
    }
    CGfxWrap& rkGfxWrap = GfxWrap();
    // The normal face's leading is the reference. Each run is shifted by how far its own face's
    // leading differs from it, so runs in other faces sit on the same line.
    const float vNormalLeading = static_cast<float>(rkGfxWrap.GetInternalLeading());
    // The caller's clip rectangle is saved so that it can be restored after drawing.
    CGUIRect kSavedClip;
    rkGfxWrap.GetCliprect(kSavedClip);
    if (!PrepareClipRect())
    {
        return;
    }
    CGUIRect kClip;
    rkGfxWrap.GetCliprect(kClip);

    const bool bTurned = (m_eRotation == CGUICommonEnums::RO_90) || (m_eRotation == CGUICommonEnums::RO_270);
    const float vStart = bTurned ? GetHorStartAbsXPos() : GetVerStartAbsYPos();
    m_vXAdjustment = 0.0f;
    m_vYAdjustment = 0.0f;
    bool bLineSeen = false;
    unsigned int uiLastLine = 0;
    bool bItemSeen = false;
    unsigned int uiLastItem = 0;
    float vX = 0.0f;
    float vY = 0.0f;

    for (RichTextFragmentList::Iterator kIter = m_kRichTextFragments.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const CRichTextFragment& rkFragment = *kIter;
        const bool bFont = PreparePrintForFragment(rkFragment);
        m_vXAdjustment = 0.0f;
        m_vYAdjustment = 0.0f;
        const float vLeading = static_cast<float>(rkGfxWrap.GetInternalLeading());
        const float vD = m_vLineHeight * static_cast<float>(rkFragment.m_uiLine + 1) - rkFragment.m_vHeight +
                         (vLeading - vNormalLeading);
        // Lines only grow along the list, so the first run that starts past the clip's far side
        // ends drawing, while runs lying wholly before the near side are skipped.
        bool bSkip = false;
        bool bStop = false;
        switch (m_eRotation)
        {
        case CGUICommonEnums::RO_180:
            vY = vStart - vD;
            bSkip = (vY - m_vLineHeight) > kClip.GetY2();
            bStop = (vY + m_vLineHeight) < kClip.GetY1();
            break;
        case CGUICommonEnums::RO_90:
            vX = vStart - vD;
            bStop = vX < kClip.GetX1();
            bSkip = (vX - m_vLineHeight) > kClip.GetX2();
            break;
        case CGUICommonEnums::RO_270:
            vX = vStart + vD;
            bStop = vX > kClip.GetX2();
            bSkip = (vX + m_vLineHeight) < kClip.GetX1();
            break;
        default:
            vY = vStart + vD;
            bStop = vY > kClip.GetY2();
            bSkip = (vY + m_vLineHeight) < kClip.GetY1();
            break;
        }
        if (bStop)
        {
            break;
        }
        if (bSkip)
        {
            continue;
        }
        // At each new line the pen is set from the line's width through GetPrintLineAbsXPos or
        // GetPrintLineAbsYPos. The list indentation is passed in m_vXAdjustment or m_vYAdjustment,
        // computed the same way as in AdaptText.
        if (!bLineSeen || (rkFragment.m_uiLine != uiLastLine))
        {
            bLineSeen = true;
            uiLastLine = rkFragment.m_uiLine;
            float vAdjust = 0.0f;
            if ((rkFragment.m_eListType == LT_ORDERED) || (rkFragment.m_eListType == LT_UNORDERED))
            {
                if (bItemSeen && (rkFragment.m_uiPartOfListItem == uiLastItem))
                {
                    vAdjust = m_vListIndentation +
                              GetListSignSpace(rkFragment.m_eListType, rkFragment.m_uiPartOfListItem);
                    // Measuring the sign selected the normal face, so the run's face is selected
                    // again.
                    PreparePrintForFragment(rkFragment);
                }
                else
                {
                    vAdjust = m_vListIndentation;
                    bItemSeen = true;
                    uiLastItem = rkFragment.m_uiPartOfListItem;
                }
            }
            const float vLineWidth =
                (rkFragment.m_uiLine < m_kLineWidths.GetQuantity()) ? m_kLineWidths[rkFragment.m_uiLine] : 0.0f;
            if (bTurned)
            {
                m_vYAdjustment = vAdjust;
                vY = GetPrintLineAbsYPos(vLineWidth, m_vLineHeight);
            }
            else
            {
                m_vXAdjustment = vAdjust;
                vX = GetPrintLineAbsXPos(vLineWidth, m_vLineHeight);
            }
        }
        // A run whose face was refused is not drawn but still advances the pen by its width.
        if (bFont)
        {
            rkGfxWrap.Text(vX, vY, &rkFragment.m_kText);
        }
        if (bFont && (rkFragment.m_eFontStyle & CFntWrap::FNT_UNDERLINED))
        {
            const float vW = rkFragment.m_vWidth;
            const float vH = rkFragment.m_vHeight;
            rkGfxWrap.SetLineWidth(1.0f);
            // The underline is a line of width 1 along the run's lower edge, turned with the text.
            switch (m_eRotation)
            {
            case CGUICommonEnums::RO_180:
                rkGfxWrap.Line(CGUIRect(vX - vW, vY - vH, vX, vY - vH));
                break;
            case CGUICommonEnums::RO_90:
                rkGfxWrap.Line(CGUIRect(vX - vH, vY, vX - vH, vY + vW));
                break;
            case CGUICommonEnums::RO_270:
                rkGfxWrap.Line(CGUIRect(vX + vH, vY - vW, vX + vH, vY));
                break;
            default:
                rkGfxWrap.Line(CGUIRect(vX, vY + vH, vX + vW, vY + vH));
                break;
            }
        }
        // The pen advances by the run's width in the reading direction of the rotation.
        switch (m_eRotation)
        {
        case CGUICommonEnums::RO_180:
            vX -= rkFragment.m_vWidth;
            break;
        case CGUICommonEnums::RO_90:
            vY += rkFragment.m_vWidth;
            break;
        case CGUICommonEnums::RO_270:
            vY -= rkFragment.m_vWidth;
            break;
        default:
            vX += rkFragment.m_vWidth;
            break;
        }
    }
    m_vXAdjustment = 0.0f;
    m_vYAdjustment = 0.0f;
    // The rotation goes back to RO_0 for whatever draws next, and the saved clip is restored.
    CGUIComponentManager::GetInstance().GetFntWrap().SetRotation(CGUICommonEnums::RO_0);
    rkGfxWrap.SetCliprect(kSavedClip);
}

// Streaming

void CGUIRichText::ReadFromStream()
{
    const Vok_Int iVersion = ReadStreamingHeader(RICHTEXT_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    FontResource_t aeFonts[3] = {DUMMY_FONT, DUMMY_FONT, DUMMY_FONT};
    Vok_String akTags[12];
    // The names follow WriteToStream's order, with the ordered list before the unordered one;
    // apkWords below uses the same order.
    const char* const apcTags[12] = {"TagBold",          "TagItalic",        "TagUnderlined", "TagColor",
                                     "TagNoBreak",       "TagLineBreak",     "TagOrderedList",
                                     "TagUnorderedList", "TagListItem",      "TagOpening",    "TagClosing",
                                     "TagFinished"};
    const auto ReadOwn = [&]() {
        aeFonts[0] = rkReader.ReadFontID("BoldFontID");
        aeFonts[1] = rkReader.ReadFontID("ItalicFontID");
        aeFonts[2] = rkReader.ReadFontID("Bold-ItalicFontID");
        for (unsigned int i = 0; i < 12; ++i)
        {
            akTags[i] = rkReader.ReadString(apcTags[i]);
        }
    };
    // Up to version 1 the own fields come before the base text's data. Later versions put them
    // after it, between comment tags from version 3 on.
    if (iVersion <= 1)
    {
        ReadOwn();
        CGUIText::ReadFromStream();
    }
    else
    {
        CGUIText::ReadFromStream();
        if (iVersion >= 3)
        {
            rkReader.DeleteCommentTag("GUIRichText");
        }
        ReadOwn();
        if (iVersion >= 3)
        {
            rkReader.DeleteCommentTag("/GUIRichText");
        }
    }
    Vok_String* apkWords[12] = {&m_kTagBold,          &m_kTagItalic,      &m_kTagUnderlined, &m_kTagColor,
                                &m_kTagNoBreak,       &m_kTagLineBreak,   &m_kTagOrderedList,
                                &m_kTagUnorderedList, &m_kTagListItem,    &m_kTagOpening,    &m_kTagClosing,
                                &m_kTagFinished};
    for (unsigned int i = 0; i < 12; ++i)
    {
        *apkWords[i] = akTags[i];
    }
    // Unlike SetRichFonts, this keeps a DUMMY_FONT read from the stream rather than replacing it
    // with the normal face.
    ExchangeRichFonts(aeFonts[0], aeFonts[1], aeFonts[2]);
    // Tags and faces may have changed, so the text is parsed again and the layout rebuilt.
    ParseTextToRich();
    m_bAdaptText = true;
}

void CGUIRichText::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, "TextTypeID", TT_RICH_TEXT, RICHTEXT_CLASS_VERSION);
    // Passing false keeps the base text from writing its own type ID. The own block follows the
    // base, in the layout ReadFromStream reads for version 3 and later.
    CGUIText::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUIRichText");
    rkWriter.WriteFontID(m_eFontBold, "BoldFontID");
    rkWriter.WriteFontID(m_eFontItalic, "ItalicFontID");
    rkWriter.WriteFontID(m_eFontBoldItalic, "Bold-ItalicFontID");
    rkWriter.WriteString(m_kTagBold, "TagBold");
    rkWriter.WriteString(m_kTagItalic, "TagItalic");
    rkWriter.WriteString(m_kTagUnderlined, "TagUnderlined");
    rkWriter.WriteString(m_kTagColor, "TagColor");
    rkWriter.WriteString(m_kTagNoBreak, "TagNoBreak");
    rkWriter.WriteString(m_kTagLineBreak, "TagLineBreak");
    rkWriter.WriteString(m_kTagOrderedList, "TagOrderedList");
    rkWriter.WriteString(m_kTagUnorderedList, "TagUnorderedList");
    rkWriter.WriteString(m_kTagListItem, "TagListItem");
    rkWriter.WriteString(m_kTagOpening, "TagOpening");
    rkWriter.WriteString(m_kTagClosing, "TagClosing");
    rkWriter.WriteString(m_kTagFinished, "TagFinished");
    rkWriter.WriteCommentTag("/GUIRichText");
    WriteStreamingFooter(bWriteClassID);
}
