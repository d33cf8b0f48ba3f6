/*
 * Handles a control's caption, a heap-allocated CGUIText that the caller holds through a pointer.
 * Create makes the caption and throws CGUIException if allocation fails; Delete frees it. Every
 * other function accepts a null caption and then does nothing or returns an empty value, so a
 * control without a caption can call them unconditionally. GetRect, Place and Grow work in
 * coordinates relative to the containing object.
 */
#include "GUIControlLabel.h"

#include "GUIException.h"
#include "GUIText.h"

#include <new>

CGUIText* CGUIControlLabel::Create(const CGUIObject* pkOwner, const Vok_String& kString, bool bCentred)
{
    // The caption starts at size zero at the owner's origin; Place or Grow gives it its real size.
    CGUIText* pkLabel = new (std::nothrow) CGUIText(pkOwner, kString, 0.0f, 0.0f, true);
    if (pkLabel == nullptr)
    {
        throw CGUIException();
    }
    if (bCentred)
    {
        pkLabel->SetAligned(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
    }
    return pkLabel;
}

void CGUIControlLabel::Delete(CGUIText*& rpkLabel)
{
    // The caller's pointer is cleared before the delete, so the field is already null while the
    // caption's destructor runs.
    CGUIText* pkLabel = rpkLabel;
    rpkLabel = nullptr;
    delete pkLabel;
}

void CGUIControlLabel::Adopt(CGUIText* pkLabel, const CGUIObject* pkOwner)
{
    if (pkLabel != nullptr)
    {
        pkLabel->SetContainingObject(pkOwner);
    }
}

// Returns true only when the text actually changed; a null caption or an equal string returns
// false and leaves the caption untouched.
bool CGUIControlLabel::SetString(CGUIText* pkLabel, const Vok_String& kString)
{
    if ((pkLabel == nullptr) || (pkLabel->GetText() == kString))
    {
        return false;
    }
    pkLabel->SetTextString(kString);
    return true;
}

Vok_String CGUIControlLabel::GetString(const CGUIText* pkLabel)
{
    return (pkLabel == nullptr) ? Vok_String() : pkLabel->GetText();
}

void CGUIControlLabel::Grow(CGUIText* pkLabel, float vDeltaWidth, float vDeltaHeight)
{
    if (pkLabel == nullptr)
    {
        return;
    }
    if (vDeltaWidth != 0.0f)
    {
        pkLabel->SetTextWidth(pkLabel->GetTextWidth() + vDeltaWidth);
    }
    if (vDeltaHeight != 0.0f)
    {
        pkLabel->SetTextHeight(pkLabel->GetTextHeight() + vDeltaHeight);
    }
}

CGUIRect CGUIControlLabel::GetRect(const CGUIText* pkLabel)
{
    if (pkLabel == nullptr)
    {
        return CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
    }
    const float vX = pkLabel->GetRelXPos();
    const float vY = pkLabel->GetRelYPos();
    // The rectangle is built from the relative top-left corner plus the text size. For example,
    // position (10, 5) and size 40 x 20 give (10, 5, 50, 25).
    return CGUIRect(vX, vY, vX + pkLabel->GetTextWidth(), vY + pkLabel->GetTextHeight());
}

void CGUIControlLabel::Place(CGUIText* pkLabel, const CGUIRect& kRelRect)
{
    if (pkLabel == nullptr)
    {
        return;
    }
    // Each setter is called only when its value differs, so placing a caption where it already is
    // changes nothing.
    if (pkLabel->GetRelXPos() != kRelRect.GetX1())
    {
        pkLabel->SetRelXPos(kRelRect.GetX1());
    }
    if (pkLabel->GetRelYPos() != kRelRect.GetY1())
    {
        pkLabel->SetRelYPos(kRelRect.GetY1());
    }
    if (pkLabel->GetTextWidth() != kRelRect.GetWidth())
    {
        pkLabel->SetTextWidth(kRelRect.GetWidth());
    }
    if (pkLabel->GetTextHeight() != kRelRect.GetHeight())
    {
        pkLabel->SetTextHeight(kRelRect.GetHeight());
    }
}

void CGUIControlLabel::Print(CGUIText* pkLabel)
{
    if (pkLabel != nullptr)
    {
        pkLabel->PrintText();
    }
}
