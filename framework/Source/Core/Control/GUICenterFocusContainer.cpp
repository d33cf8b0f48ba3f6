/*
 * Moves itself so that a focused descendant, the centre object, drifts towards a focus-centre
 * point given relative to the parent's current absolute position. GetFocus adopts a newly focused
 * descendant and re-registers a timer. Each DoAnimate tick closes a share of the remaining
 * distance, then snaps and stops when near; an axis with inertia of zero or less never moves.
 * Drags do not move the container. Instead they add up, and every whole sensitivity step becomes a
 * four-way focus move. The stop-focus flag is forced on during a drag and restored at its end.
 */
#include "GUICenterFocusContainer.h"

#include <cmath>

#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEventHandler.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

namespace
{
// Period of the centring timer.
const unsigned int cuiTimerPeriod = 30;

// Takes whole steps of the sensitivity off a drag total, moving the focus once
// per step: towards eNegative for a negative total, eOpposite for a positive
// one. A step that no longer changes the total (far beyond float precision)
// ends the loop.
void StepFocus(float& rvTotal, unsigned int uiSensitivity, CGUIObject::FourWayFocus_t eNegative,
               CGUIObject::FourWayFocus_t ePositive)
{
    const float vStep = static_cast<float>(uiSensitivity);
    // Strictly greater, so a total equal to the step does not move. For example, sensitivity 30
    // and a total of 70 move focus twice and leave 10.
    while (std::fabs(rvTotal) > vStep)
    {
        const float vBefore = rvTotal;
        const bool bNegative = rvTotal < 0.0f;
        rvTotal = bNegative ? (rvTotal + vStep) : (rvTotal - vStep);
        CGUI::GetInstance().FourWayFocusNext(bNegative ? eNegative : ePositive);
        if (rvTotal == vBefore)
        {
            break;
        }
    }
}
} // namespace

CGUICenterFocusContainer::CGUICenterFocusContainer()
    : CGUICompositeObject(), m_pkCenterObject(), m_bCenterOnImmediateChildrenOnly(false), m_vInertiaX(15.0f),
      m_vInertiaY(15.0f), m_vFocusCenterX(0.0f), m_vFocusCenterY(0.0f), m_vTotalDragX(0.0f), m_vTotalDragY(0.0f),
      m_uiVertDragSensitivity(30), m_uiHorDragSensitivity(30), m_bStopFocusState(false), m_bDragging(false)
{
    Init();
}

CGUICenterFocusContainer::~CGUICenterFocusContainer()
{
    CGUIControlHelper::RemoveTimerCallback(this);
}

void CGUICenterFocusContainer::Init()
{
    m_bCenterOnImmediateChildrenOnly = false;
    // The timer runs from construction on; DoAnimate drops it again while there is no centre
    // object.
    CGUIControlHelper::AddTimerCallback(cuiTimerPeriod, this);
    m_vInertiaX = 15.0f;
    m_vInertiaY = 15.0f;
    m_vTotalDragX = 0.0f;
    m_vTotalDragY = 0.0f;
    SetFocussable(false);
    SetDisabled(false);
    m_bDragging = false;
    // Saved copy of the base stop-focus flag, which DoDragEnd restores.
    m_bStopFocusState = m_bStopFocus;
    SetXMLTag("GUICenterFocusContainer");
}

float CGUICenterFocusContainer::GetFocusCenterCurrentAbsX() const
{
    // Without a parent, the focus centre is taken as absolute.
    return ((m_pkParentObject != nullptr) ? m_pkParentObject->GetCurrentAbsXPos() : 0.0f) + m_vFocusCenterX;
}

float CGUICenterFocusContainer::GetFocusCenterCurrentAbsY() const
{
    return ((m_pkParentObject != nullptr) ? m_pkParentObject->GetCurrentAbsYPos() : 0.0f) + m_vFocusCenterY;
}

void CGUICenterFocusContainer::SetCenterObject(CGUIObject* pkObject)
{
    // Setting null does not stop the timer here; DoAnimate removes it on its next tick.
    m_pkCenterObject = pkObject;
    if (pkObject != nullptr)
    {
        CGUIControlHelper::AddTimerCallback(cuiTimerPeriod, this);
    }
}

void CGUICenterFocusContainer::DistanceToCenter(CGUIObject& rkCenter, float& rvDX, float& rvDY) const
{
    // Positive values mean the centre object's midpoint lies left of or above the focus centre, so
    // adding them to the container's position moves it right or down.
    rvDX = GetFocusCenterCurrentAbsX() - (rkCenter.GetCurrentAbsXPos() + rkCenter.GetWidth() * 0.5f);
    rvDY = GetFocusCenterCurrentAbsY() - (rkCenter.GetCurrentAbsYPos() + rkCenter.GetHeight() * 0.5f);
}

void CGUICenterFocusContainer::JumpToCenterObject()
{
    CGUIObject* pkCenter = m_pkCenterObject.get();
    if (pkCenter == nullptr)
    {
        return;
    }
    float vDX = 0.0f;
    float vDY = 0.0f;
    DistanceToCenter(*pkCenter, vDX, vDY);
    // Moves the full distance at once on each axis whose inertia is positive.
    if (m_vInertiaX > 0.0f)
    {
        SetRelXPos(GetRelXPos() + vDX);
    }
    if (m_vInertiaY > 0.0f)
    {
        SetRelYPos(GetRelYPos() + vDY);
    }
    InvalidateChildren();
}

void CGUICenterFocusContainer::GetFocus()
{
    CGUIObject* pkFocussed = CGUIComponentManager::GetInstance().GetEventHandler().GetFocussedObject();
    // Only a focused descendant becomes the new centre, and with the immediate-children option
    // only a direct child does.
    if ((pkFocussed != nullptr) && pkFocussed->IsDescendantOf(this) &&
        (!m_bCenterOnImmediateChildrenOnly || (pkFocussed->GetParent() == this)))
    {
        CGUIControlHelper::RemoveTimerCallback(this);
        CGUIControlHelper::AddTimerCallback(cuiTimerPeriod, this);
        m_pkCenterObject = pkFocussed;
    }
    // Forwarded to CGUIBehaviour whether or not the centre changed.
    CGUIBehaviour::GetFocus();
}

void CGUICenterFocusContainer::DoAnimate(const float& vTimes)
{
    CGUIObject* pkCenter = m_pkCenterObject.get();
    if (pkCenter == nullptr)
    {
        CGUIControlHelper::RemoveTimerCallback(this);
        return;
    }
    float vDX = 0.0f;
    float vDY = 0.0f;
    DistanceToCenter(*pkCenter, vDX, vDY);
    const float vX0 = GetRelXPos();
    const float vY0 = GetRelYPos();
    float vEX = 0.0f;
    float vEY = 0.0f;
    if (m_vInertiaX > 0.0f)
    {
        // Each tick moves the distance divided by inertia/vTimes, at least 1. For example, inertia
        // 15, vTimes 1 and 150 pixels away moves 10, then about 9.33. A vTimes of 15 or more moves
        // the full distance.
        SetRelXPos(vDX / std::fmax(m_vInertiaX / vTimes, 1.0f) + vX0);
        vEX = std::fabs(vDX / m_vInertiaX);
    }
    if (m_vInertiaY > 0.0f)
    {
        SetRelYPos(vDY / std::fmax(m_vInertiaY / vTimes, 1.0f) + vY0);
        vEY = std::fabs(vDY / m_vInertiaY);
    }
    // An axis counts as arrived when distance/inertia is at most 0.025, which is 0.375 pixels at
    // inertia 15; axes with no inertia always count. The timer then stops and the rest of the
    // distance is closed exactly.
    if ((vEX <= 0.025f) && (vEY <= 0.025f))
    {
        CGUIControlHelper::RemoveTimerCallback(this);
        if (m_vInertiaX > 0.0f)
        {
            SetRelXPos(vDX + vX0);
        }
        if (m_vInertiaY > 0.0f)
        {
            SetRelYPos(vDY + vY0);
        }
    }
    InvalidateChildren();
}

// Dragging

void CGUICenterFocusContainer::StartDrag(const float&, const float&)
{
    m_vTotalDragX = 0.0f;
    m_vTotalDragY = 0.0f;
    // The base stop-focus flag is saved and forced on for the drag's duration.
    m_bStopFocusState = m_bStopFocus;
    m_bStopFocus = true;
    m_bDragging = true;
}

bool CGUICenterFocusContainer::DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX,
                                      const float& vAbsY)
{
    if (!m_bDragging)
    {
        StartDrag(vAbsX, vAbsY);
    }
    m_vTotalDragX += vDeltaX;
    m_vTotalDragY += vDeltaY;
    if (m_uiHorDragSensitivity != 0)
    {
        // A negative (leftward) total moves focus right and a positive one moves it left;
        // vertically, up moves focus down. The remainder below one step carries over to the next
        // move.
        StepFocus(m_vTotalDragX, m_uiHorDragSensitivity, FOCUS_RIGHT, FOCUS_LEFT);
    }
    // With vertical stepping off, the drag counts as handled only if horizontal stepping is on.
    if (m_uiVertDragSensitivity == 0)
    {
        return m_uiHorDragSensitivity != 0;
    }
    StepFocus(m_vTotalDragY, m_uiVertDragSensitivity, FOCUS_DOWN, FOCUS_UP);
    return true;
}

bool CGUICenterFocusContainer::DoDragEnd(const float&, const float&)
{
    if (!m_bDragging)
    {
        return false;
    }
    m_bDragging = false;
    m_bStopFocus = m_bStopFocusState;
    return true;
}

// Streaming

void CGUICenterFocusContainer::ReadOwnFields()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_bCenterOnImmediateChildrenOnly = rkReader.ReadBool("CenterOnChildrenOnly");
    m_vInertiaX = rkReader.ReadFloat("InertiaX");
    m_vInertiaY = rkReader.ReadFloat("InertiaY");
    m_vFocusCenterX = rkReader.ReadFloat("CenterX");
    m_vFocusCenterY = rkReader.ReadFloat("CenterY");
    m_uiVertDragSensitivity = static_cast<unsigned int>(rkReader.ReadInt("VerticalDragSensitivity"));
    m_uiHorDragSensitivity = static_cast<unsigned int>(rkReader.ReadInt("HorizontalDragSensitivity"));
}

void CGUICenterFocusContainer::ReadFromStream()
{
    const unsigned int uiVersion =
        ReadStreamingHeader(CENTERFOCUSCONTAINER_CLASS_VERSION, CENTERFOCUSCONTAINER_CLASS_MIN_VERSION);
    // From version 3, the composite's data comes first and the own fields sit inside comment tags.
    // Older streams hold the own fields first.
    if (uiVersion >= 3)
    {
        CGUICompositeObject::ReadFromStream();
        CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
        rkReader.DeleteCommentTag("GUICenterFocusContainer");
        ReadOwnFields();
        rkReader.DeleteCommentTag("/GUICenterFocusContainer");
    }
    else
    {
        ReadOwnFields();
        CGUICompositeObject::ReadFromStream();
    }
}

void CGUICenterFocusContainer::WriteToStream(bool bWriteClassID)
{
    // Always writes the version-3 layout: composite data first, then the tagged own fields.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_CENTERFOCUSCONTAINER,
                         CENTERFOCUSCONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUICenterFocusContainer");
    rkWriter.WriteBool(m_bCenterOnImmediateChildrenOnly, "CenterOnChildrenOnly");
    rkWriter.WriteFloat(m_vInertiaX, "InertiaX");
    rkWriter.WriteFloat(m_vInertiaY, "InertiaY");
    rkWriter.WriteFloat(m_vFocusCenterX, "CenterX");
    rkWriter.WriteFloat(m_vFocusCenterY, "CenterY");
    rkWriter.WriteInt(static_cast<int>(m_uiVertDragSensitivity), "VerticalDragSensitivity");
    rkWriter.WriteInt(static_cast<int>(m_uiHorDragSensitivity), "HorizontalDragSensitivity");
    rkWriter.WriteCommentTag("/GUICenterFocusContainer");
    WriteStreamingFooter(bWriteClassID);
}
