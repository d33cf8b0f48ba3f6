/*
 * A push button that holds an optional command and an optional text label. A click hands the
 * command to the command handler; pressing and releasing only repaint. The label is created from a
 * non-empty text, is resized along with the button, and is printed after the button's capsule
 * shape has been drawn in a colour that follows the pressed, highlighted or focussed state.
 * Streaming stores the object record, the command and the label, in an order that depends on the
 * record version.
 */
#include "GUIBaseButton.h"

#include "GUIControlClassID.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIControlHelper.h"
#include "GUIControlLabel.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

CGUIBaseButton::CGUIBaseButton() : CGUIObject(), m_pkCommandObject(), m_pkLabel(nullptr)
{
    SetXMLTag("GUIBaseButton");
}

CGUIBaseButton::CGUIBaseButton(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                               const float& vWidth, const float& vHeight, const Vok_String& kLabel,
                               CGUICommandPtr pkCommand, const ObjectHandle_t& eID)
    : CGUIObject(pkParent, vX, vY, vWidth, vHeight, eID), m_pkCommandObject(pkCommand), m_pkLabel(nullptr)
{
    SetXMLTag("GUIBaseButton");
    Init(kLabel);
}

CGUIBaseButton::CGUIBaseButton(CGUICompositeObject* pkParent, const CGUIRect& kRect, const Vok_String& kLabel,
                               CGUICommandPtr pkCommand, const ObjectHandle_t& eID)
    : CGUIObject(pkParent, kRect, eID), m_pkCommandObject(pkCommand), m_pkLabel(nullptr)
{
    SetXMLTag("GUIBaseButton");
    Init(kLabel);
}

CGUIBaseButton::~CGUIBaseButton()
{
    DeInit();
}

void CGUIBaseButton::Init(const Vok_String& kLabel)
{
    // Any earlier label is deleted first; an empty text leaves the button without a label.
    CGUIControlLabel::Delete(m_pkLabel);
    if (!kLabel.IsEmpty())
    {
        m_pkLabel = CGUIControlLabel::Create(this, kLabel, true);
    }
}

void CGUIBaseButton::DeInit()
{
    CGUIControlLabel::Delete(m_pkLabel);
}

void CGUIBaseButton::SetLabel(const Vok_String& kLabel)
{
    // Unlike Init, this creates a label even for an empty text when none exists yet.
    if (m_pkLabel == nullptr)
    {
        m_pkLabel = CGUIControlLabel::Create(this, kLabel, false);
        InvalidateArea();
    }
    else if (CGUIControlLabel::SetString(m_pkLabel, kLabel))
    {
        InvalidateArea();
    }
}

void CGUIBaseButton::ReadLabel()
{
    CGUIControlLabel::Delete(m_pkLabel);
    // The label comes from the stream and is then adopted by this button.
    m_pkLabel = CGUIComponentManager::GetInstance().GetFactoryManager().LoadTextFromStream();
    CGUIControlLabel::Adopt(m_pkLabel, this);
}

void CGUIBaseButton::PrintLabel()
{
    CGUIControlLabel::Print(m_pkLabel);
}

void CGUIBaseButton::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(BASEBUTTON_CLASS_VERSION, BASEBUTTON_CLASS_MIN_VERSION);
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    // Version 2 and up read the object record first; older records put it last.
    if (uiVersion >= 2)
    {
        CGUIObject::ReadFromStream();
        m_pkCommandObject = rkFactories.LoadCommandFromStream();
        ReadLabel();
    }
    else
    {
        m_pkCommandObject = rkFactories.LoadCommandFromStream();
        ReadLabel();
        CGUIObject::ReadFromStream();
    }
}

void CGUIBaseButton::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_BASEBUTTON, BASEBUTTON_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommandToFile(m_pkCommandObject);
    rkWriter.WriteTextToFile(m_pkLabel);
    WriteStreamingFooter(bWriteClassID);
}

bool CGUIBaseButton::DoClick(const float&, const float&)
{
    // Without a command a click does nothing; false is returned either way.
    if (m_pkCommandObject)
    {
        CGUIComponentManager::GetInstance().GetCommandHandler().Execute(m_pkCommandObject);
    }
    return false;
}

bool CGUIBaseButton::DoButtonDown(const float&, const float&)
{
    InvalidateArea();
    return false;
}

bool CGUIBaseButton::DoButtonUp(const float&, const float&)
{
    InvalidateArea();
    return false;
}

void CGUIBaseButton::SetWidth(const float& vWidth)
{
    const float vOld = GetWidth();
    CGUIObject::SetWidth(vWidth);
    // The label grows by the actual change, read back after the base applied it; for example, a
    // width change from 100 to 120 grows the label by 20.
    CGUIControlLabel::Grow(m_pkLabel, GetWidth() - vOld, 0.0f);
}

void CGUIBaseButton::SetHeight(const float& vHeight)
{
    const float vOld = GetHeight();
    CGUIObject::SetHeight(vHeight);
    CGUIControlLabel::Grow(m_pkLabel, 0.0f, GetHeight() - vOld);
}

bool CGUIBaseButton::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const bool bPressed = IsPressed();
    // Pressed takes priority over highlighted or focussed.
    if (bPressed)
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

    const float vX = GetAbsXPos();
    const float vY = GetAbsYPos();
    const float vR = GetAbsXPosREdge();
    const float vB = GetAbsYPosBEdge();
    const float vH = GetHeight();
    const float vHalf = vH * 0.5f;

    CGUIRect kSavedClip;
    // Saved so that each clip set for a half disc can be undone.
    rkGfx.GetCliprect(kSavedClip);

    // A capsule: the middle and two half discs, each disc clipped to its half.
    rkGfx.FilledRect(CGUIRect(vX + vHalf, vY, vR - vHalf, vB));
    rkGfx.SetCliprect(CGUIRect(vX, vY, vX + vHalf, vB));
    rkGfx.Ellipse(CGUIRect(vX, vY, vX + vH, vB), true);
    rkGfx.SetCliprect(CGUIRect(vR - vHalf, vY, vR - 1.0f, vB));
    rkGfx.Ellipse(CGUIRect(vR - vH, vY, vR, vB), true);
    rkGfx.SetCliprect(kSavedClip);

    // When pressed, a second capsule inset 2 pixels is drawn in the highlight colour.
    if (bPressed)
    {
        CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR);
        rkGfx.FilledRect(CGUIRect(vX + vHalf, vY + 2.0f, vR - vHalf, vB - 2.0f));
        rkGfx.SetCliprect(CGUIRect(vX + 2.0f, vY + 2.0f, vX + vHalf, vB - 2.0f));
        rkGfx.Ellipse(CGUIRect(vX + 2.0f, vY + 2.0f, vX + vH - 2.0f, vB - 2.0f), true);
        rkGfx.SetCliprect(CGUIRect(vR - vHalf, vY + 2.0f, vR - 2.0f, vB - 2.0f));
        rkGfx.Ellipse(CGUIRect(vR - vH + 2.0f, vY + 2.0f, vR - 2.0f, vB - 2.0f), true);
        rkGfx.SetCliprect(kSavedClip);
    }
    PrintLabel();
    return true;
}

bool CGUIBaseButton::SetValue(const CGUIValue& kValue)
{
    // Without a label, the value is only passed on to observers.
    if (m_pkLabel != nullptr)
    {
        CGUIControlLabel::SetString(m_pkLabel, kValue.ToString());
        InvalidateArea();
    }
    NotifyValueObservers(kValue, 0, 0);
    return true;
}
