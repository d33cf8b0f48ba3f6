/*
 * Makes a text field whose text element is replaced by a scrolling text when the field is
 * constructed. The field then forwards scroll controls to that element. MakeTextScroll copies the
 * existing text into a CGUIScrollingText with the same rectangle and installs it through SetText.
 * Each forwarding method does a dynamic_cast on m_pkText and does nothing when the element is not
 * a scrolling text. Streaming only wraps the base text field's data in this class's header and
 * footer.
 */
#include "GUIScrollingTextField.h"

#include "GUIControlClassID.h"
#include "GUIException.h"
#include "GUIScrollingText.h"

#include <new>

namespace
{
const char* const cpcScrollingTextFieldTag = "GUIScrollingTextField";
} // namespace

CGUIScrollingTextField::CGUIScrollingTextField() : CGUITextField()
{
    SetXMLTag(cpcScrollingTextFieldTag);
    MakeTextScroll();
}

CGUIScrollingTextField::CGUIScrollingTextField(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                               const float& vWidth, const float& vHeight, const Vok_String& kText,
                                               const bool& bMultiLine, const ImageResource_t& eBackgroundImage,
                                               const ObjectHandle_t& eID)
    : CGUITextField(pkParent, vX, vY, vWidth, vHeight, kText, bMultiLine, eBackgroundImage, eID)
{
    SetXMLTag(cpcScrollingTextFieldTag);
    MakeTextScroll();
}

CGUIScrollingTextField::~CGUIScrollingTextField()
{
}

void CGUIScrollingTextField::MakeTextScroll()
{
    // A missing text, or one that already scrolls, is left alone, so repeated calls do not wrap
    // the text again.
    if ((m_pkText == nullptr) || (dynamic_cast<CGUIScrollingText*>(m_pkText) != nullptr))
    {
        return;
    }
    // Allocation failure is turned into CGUIException rather than leaving the field with a null
    // replacement.
    CGUIScrollingText* pkScrolling = new (std::nothrow) CGUIScrollingText(*m_pkText);
    if (pkScrolling == nullptr)
    {
        throw CGUIException();
    }
    // The new element takes the old element's position and size, so the field's layout does not
    // change.
    pkScrolling->SetRelRect(CGUIRect(m_pkText->GetRelXPos(), m_pkText->GetRelYPos(),
                                     m_pkText->GetRelXPos() + m_pkText->GetTextWidth(),
                                     m_pkText->GetRelYPos() + m_pkText->GetTextHeight()));
    pkScrolling->SetRotation(CGUICommonEnums::RO_0);
    SetText(pkScrolling);
}

void CGUIScrollingTextField::SetAnimationActive(bool bActive)
{
    // Scrolling is switched on the text element itself; a field whose text is not a scrolling text
    // ignores the call.
    CGUIScrollingText* pkText = dynamic_cast<CGUIScrollingText*>(m_pkText);
    if (pkText != nullptr)
    {
        pkText->SetAnimationActive(bActive);
    }
}

bool CGUIScrollingTextField::GetAnimationActive() const
{
    const CGUIScrollingText* pkText = dynamic_cast<const CGUIScrollingText*>(m_pkText);
    // Reports whether the timer is animating the text now, not which scrolling mode is set.
    return (pkText != nullptr) && pkText->IsScrolling();
}

void CGUIScrollingTextField::SetScrollVertical(bool bVertical)
{
    CGUIScrollingText* pkText = dynamic_cast<CGUIScrollingText*>(m_pkText);
    if (pkText != nullptr)
    {
        pkText->SetScrollVertical(bVertical);
    }
}

void CGUIScrollingTextField::ReadFromStream()
{
    // The version returned by the header is not used; this class adds no fields of its own to the
    // stream.
    ReadStreamingHeader(SCROLLINGTEXTFIELD_CLASS_VERSION, SCROLLINGTEXTFIELD_CLASS_MIN_VERSION);
    CGUITextField::ReadFromStream();
    if (m_pkText != nullptr)
    {
        // The text read from the stream gets rotation RO_0, matching what CGUIScrollingText
        // enforces on its own reads.
        m_pkText->SetRotation(CGUICommonEnums::RO_0);
    }
}

void CGUIScrollingTextField::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_SCROLLING_TEXTFIELD,
                         SCROLLINGTEXTFIELD_CLASS_VERSION);
    CGUITextField::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}
