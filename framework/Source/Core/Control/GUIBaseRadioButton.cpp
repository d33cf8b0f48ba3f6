/*
 * A round check box that can belong to a radio button group. The constructor joins it to that
 * group, and streaming wraps the check box record in its own header. Clicks go to the base button
 * level, skipping the check box level. DoDraw paints an outer ring, a dark inner disc and, when
 * selected, a highlighted dot, then places the label beside the icon.
 */
#include "GUIBaseRadioButton.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIRadioButtonGroup.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

CGUIBaseRadioButton::CGUIBaseRadioButton() : CGUIBaseCheckBox(), m_pkRbGroup(nullptr)
{
    SetXMLTag("GUIBaseRadioButton");
}

// The check box gets no parent. When a group is given, the group's AddObject adds the button.
CGUIBaseRadioButton::CGUIBaseRadioButton(CGUIRadioButtonGroup* pkGroup, const CGUIRect& kRect,
                                         const bool& bSelected, const ObjectHandle_t& eID)
    : CGUIBaseCheckBox(nullptr, kRect, bSelected, eID), m_pkRbGroup(pkGroup)
{
    SetXMLTag("GUIBaseRadioButton");
    if (pkGroup != nullptr)
    {
        pkGroup->AddObject(this);
    }
}

CGUIBaseRadioButton::~CGUIBaseRadioButton()
{
}

void CGUIBaseRadioButton::ReadFromStream()
{
    ReadStreamingHeader(BASERADIOBUTTON_CLASS_VERSION, BASERADIOBUTTON_CLASS_MIN_VERSION);
    CGUIBaseCheckBox::ReadFromStream();
}

void CGUIBaseRadioButton::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_BASERADIOBUTTON, BASERADIOBUTTON_CLASS_VERSION);
    CGUIBaseCheckBox::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

bool CGUIBaseRadioButton::DoClick(const float& vAbsX, const float& vAbsY)
{
    // The call goes straight to CGUIBaseButton, so any click handling of CGUIBaseCheckBox is
    // skipped.
    return CGUIBaseButton::DoClick(vAbsX, vAbsY);
}

bool CGUIBaseRadioButton::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const CGUIRect kIconRel = CalculateIconRect();
    CGUIRect kIcon(kIconRel);
    kIcon.Move(GetAbsXPos(), GetAbsYPos());

    CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_COLOR);
    rkGfx.Ellipse(kIcon, true);
    CGUIRect kInner(kIcon);
    // Shrinking the icon by 2 units leaves a 2-unit ring in the default colour. The selected dot
    // is another 3 units inside that.
    kInner.Expand(-2.0f, CGUIRect::EXPAND_ALL);
    rkGfx.SetForegroundColor(23, 23, 23, 255);
    rkGfx.Ellipse(kInner, true);
    if (IsSelected())
    {
        kInner.Expand(-3.0f, CGUIRect::EXPAND_ALL);
        CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR);
        rkGfx.Ellipse(kInner, true);
    }
    PlaceAndPrintLabel(kIconRel);
    return true;
}
