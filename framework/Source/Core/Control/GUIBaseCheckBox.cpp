/*
 * A check box built on the button: a square icon that shows a tick when selected, with an optional
 * label beside it. The icon rectangle follows the layout: an auto-scaled square at the left or
 * right, a stored icon size centred vertically at either side, or the whole object. The label gets
 * the width left over beside the icon. A click flips the selection, notifies selection and value
 * observers, and then hands the button's command on. Streaming reads several layouts chosen by
 * version and writes the button record followed by the check box fields.
 */
#include "GUIBaseCheckBox.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIControlLabel.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

CGUIBaseCheckBox::CGUIBaseCheckBox() : CGUIBaseButton()
{
    SetXMLTag("GUIBaseCheckBox");
    Init(false);
}

CGUIBaseCheckBox::CGUIBaseCheckBox(CGUICompositeObject* pkParent, const CGUIRect& kRect, const bool& bSelected,
                                   const ObjectHandle_t& eID)
    : CGUIBaseButton(pkParent, kRect, Vok_String(), CGUICommandPtr(), eID)
{
    SetXMLTag("GUIBaseCheckBox");
    Init(bSelected);
}

CGUIBaseCheckBox::~CGUIBaseCheckBox()
{
}

void CGUIBaseCheckBox::Init(bool bSelected)
{
    // Defaults are an auto-scaled icon on the left and an empty stored icon rectangle; the check
    // box starts without a label.
    m_eCheckBoxLayout = ICON_LEFT_AUTOSCALE;
    m_kIconRelRect = CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
    CGUIControlLabel::Delete(m_pkLabel);
    m_bIsSelected = bSelected;
}

void CGUIBaseCheckBox::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(BASECHECKBOX_CLASS_VERSION, BASECHECKBOX_CLASS_MIN_VERSION);
    // Versions 4 and 3 read the button record first, and version 4 adds comment tags. Version 2
    // reads its own fields first, with the icon rectangle in its own tags, and then the button
    // record.
    switch (uiVersion)
    {
    case 4:
    case 3:
        CGUIBaseButton::ReadFromStream();
        if (uiVersion == 4)
        {
            rkReader.DeleteCommentTag("GUIBaseCheckBox");
        }
        m_bIsSelected = rkReader.ReadBool("Selected");
        m_eCheckBoxLayout = static_cast<CheckBoxLayout_t>(rkReader.ReadInt("CheckBoxLayout"));
        m_kIconRelRect.ReadFromStream();
        if (uiVersion == 4)
        {
            rkReader.DeleteCommentTag("/GUIBaseCheckBox");
        }
        break;
    case 2:
        m_bIsSelected = rkReader.ReadBool("Selected");
        m_eCheckBoxLayout = static_cast<CheckBoxLayout_t>(rkReader.ReadInt("CheckBoxLayout"));
        rkReader.DeleteCommentTag("IconRect");
        m_kIconRelRect.ReadFromStream();
        rkReader.DeleteCommentTag("/IconRect");
        CGUIBaseButton::ReadFromStream();
        break;
    default:
        // The oldest form: no command and no label.
        m_bIsSelected = rkReader.ReadBool("Selected");
        m_pkCommandObject = CGUICommandPtr();
        CGUIControlLabel::Delete(m_pkLabel);
        CGUIObject::ReadFromStream();
        break;
    }
}

void CGUIBaseCheckBox::WriteCheckBoxRecord()
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    CGUIBaseButton::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIBaseCheckBox");
    rkWriter.WriteBool(m_bIsSelected, "Selected");
    rkWriter.WriteInt(static_cast<int>(m_eCheckBoxLayout), "CheckBoxLayout");
    m_kIconRelRect.WriteToStream();
    rkWriter.WriteCommentTag("/GUIBaseCheckBox");
}

void CGUIBaseCheckBox::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_BASECHECKBOX, BASECHECKBOX_CLASS_VERSION);
    WriteCheckBoxRecord();
    WriteStreamingFooter(bWriteClassID);
}

void CGUIBaseCheckBox::SetSelected(bool bSelected)
{
    // Setting the same state again notifies nobody.
    if (bSelected == m_bIsSelected)
    {
        return;
    }
    m_bIsSelected = bSelected;
    InvalidateArea();
    const CGUIValue kValue(bSelected);
    // Selection observers are told first, then value observers.
    m_kSelectionSubject.NotifyObservers(kValue, this, 0, 0);
    NotifyValueObservers(kValue, 0, 0);
}

bool CGUIBaseCheckBox::IsSelected() const
{
    return m_bIsSelected;
}

bool CGUIBaseCheckBox::SetValue(const CGUIValue& kValue)
{
    SetSelected(kValue.ToBool());
    NotifyValueObservers(kValue, 0, 0);
    return true;
}

bool CGUIBaseCheckBox::DoClick(const float&, const float&)
{
    // The selection flips before the command is handed on, so the command sees the new state; the
    // base ignores the coordinates.
    SetSelected(!IsSelected());
    CGUIBaseButton::DoClick(-1.0f, -1.0f);
    return false;
}

void CGUIBaseCheckBox::SetCheckBoxLayout(CheckBoxLayout_t eLayout)
{
    if (eLayout != m_eCheckBoxLayout)
    {
        m_eCheckBoxLayout = eLayout;
        InvalidateArea();
    }
}

// The result is also stored in m_kIconRelRect, so the centred layouts start the next call from the
// placed rectangle, whose size stays the same.
CGUIRect CGUIBaseCheckBox::CalculateIconRect()
{
    const float vW = GetWidth();
    const float vH = GetHeight();
    CGUIRect kRect(m_kIconRelRect);
    switch (m_eCheckBoxLayout)
    {
    case ICON_LEFT_AUTOSCALE:
    case ICON_RIGHT_AUTOSCALE:
    {
        kRect = CGUIRect(0.0f, 0.0f, vW, vH);
        // The square's side is the smaller dimension. For example, 120 by 20 gives side 20: the
        // left layout yields 0 to 20, and the right layout yields 100 to 120.
        if (vW > vH)
        {
            kRect.SetX2(vH);
        }
        else
        {
            kRect.SetY2(vW);
        }
        const float vSide = kRect.GetWidth();
        const float vLeft = (m_eCheckBoxLayout == ICON_LEFT_AUTOSCALE) ? 0.0f : vW - vSide;
        kRect = CGUIRect(vLeft, 0.0f, vLeft + vSide, kRect.GetHeight());
        break;
    }
    case ICON_LEFT_CENTERED:
    case ICON_RIGHT_CENTERED:
    {
        const float vIconW = kRect.GetWidth();
        const float vIconH = kRect.GetHeight();
        const float vLeft = (m_eCheckBoxLayout == ICON_LEFT_CENTERED) ? 0.0f : vW - vIconW;
        // Centred vertically; for example, a 16-high icon in a height of 30 gets a top of 7 and
        // spans 7 to 23.
        const float vTop = vH * 0.5f - vIconH * 0.5f;
        kRect = CGUIRect(vLeft, vTop, vLeft + vIconW, vTop + vIconH);
        break;
    }
    case ICON_FILL_OBJECT:
        kRect = CGUIRect(0.0f, 0.0f, vW, vH);
        break;
    default:
        break;
    }
    m_kIconRelRect = kRect;
    return kRect;
}

CGUIRect CGUIBaseCheckBox::CalculateLabelRect(const CGUIRect& kIconRect)
{
    if (m_pkLabel == nullptr)
    {
        return CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
    }
    // The label keeps its own vertical extent. Horizontally it takes what remains beside the icon,
    // less a 5 pixel gap: with width 120 and an icon 20 wide, an icon on the left gives 25 to 120
    // and an icon on the right gives 0 to 95. Other layouts leave the label rectangle unchanged.
    CGUIRect kRect = CGUIControlLabel::GetRect(m_pkLabel);
    const float vIconW = kIconRect.GetWidth();
    switch (m_eCheckBoxLayout)
    {
    case ICON_LEFT_AUTOSCALE:
    case ICON_LEFT_CENTERED:
        kRect.SetX1(vIconW + 5.0f);
        kRect.SetX2(kRect.GetX1() + (GetWidth() - vIconW - 5.0f));
        break;
    case ICON_RIGHT_AUTOSCALE:
    case ICON_RIGHT_CENTERED:
        kRect.SetX1(0.0f);
        kRect.SetX2(GetWidth() - vIconW - 5.0f);
        break;
    default:
        break;
    }
    return kRect;
}

CGUIRect CGUIBaseCheckBox::GetAbsIconRect()
{
    CGUIRect kRect = CalculateIconRect();
    // The relative rectangle is shifted to the object's absolute position.
    kRect.Move(GetAbsXPos(), GetAbsYPos());
    return kRect;
}

void CGUIBaseCheckBox::PlaceAndPrintLabel(const CGUIRect& kIconRect)
{
    if (m_pkLabel != nullptr)
    {
        CGUIControlLabel::Place(m_pkLabel, CalculateLabelRect(kIconRect));
        CGUIControlLabel::Print(m_pkLabel);
    }
}

bool CGUIBaseCheckBox::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const CGUIRect kIconRel = CalculateIconRect();
    CGUIRect kIcon(kIconRel);
    kIcon.Move(GetAbsXPos(), GetAbsYPos());

    if (IsPressed())
    {
        CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_PRESSED_COLOR);
    }
    else if (IsHighlighted() || IsFocussed())
    {
        CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR);
    }
    else
    {
        CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_COLOR);
    }
    // A state-coloured square, then a dark square inset 2 pixels on every side.
    rkGfx.FilledRect(kIcon);

    rkGfx.SetForegroundColor(55, 55, 55, 255);
    CGUIRect kInner(kIcon);
    kInner.Expand(-2.0f, CGUIRect::EXPAND_ALL);
    rkGfx.FilledRect(kInner);

    if (m_bIsSelected)
    {
        rkGfx.SetLineWidth(static_cast<float>(CGUIControlHelper::GlobalInt(GUI_PROP_DEFAULT_LINE_WIDTH)));
        const float vX1 = kIcon.GetX1() + 4.0f;
        const float vY1 = kIcon.GetY1() + 4.0f;
        const float vX2 = kIcon.GetX2() - 4.0f;
        const float vY2 = kIcon.GetY2() - 4.0f;
        // The tick runs from the middle of the left edge down to a quarter of the width, then up
        // to the top right, all 4 pixels inside the icon. For an icon from 0 to 40 both ways, that
        // is (4,20) to (12,36) to (36,4).
        const float vStartX = vX1;
        const float vStartY = vY1 + (vY2 - vY1) * 0.5f;
        const float vMidX = vX1 + (vX2 - vX1) * 0.25f;
        const float vMidY = vY2;
        // The shadow two pixels lower, then the tick itself.
        CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_COLOR);
        rkGfx.Line(CGUIRect(vStartX, vStartY + 2.0f, vMidX, vMidY + 2.0f));
        rkGfx.Line(CGUIRect(vMidX, vMidY + 2.0f, vX2, vY1 + 2.0f));
        CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR);
        rkGfx.Line(CGUIRect(vStartX, vStartY, vMidX, vMidY));
        rkGfx.Line(CGUIRect(vMidX, vMidY, vX2, vY1));
    }
    // Given the relative icon rectangle, since only its width is used to place the label.
    PlaceAndPrintLabel(kIconRel);
    return true;
}
