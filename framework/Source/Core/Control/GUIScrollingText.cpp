/*
 * Lets a text element scroll inside a fixed window, driven by the component manager's timer. When
 * scrolling starts, the text's width (or height, when scrolling vertically) is widened to the full
 * required extent, and the visible window's size and position are parked in m_vNonAnimatedTextSize
 * and m_vNonAnimatedTextPos. While the timer animates this object, the size and position getters
 * and setters on the scroll axis read and write those parked values, so callers still see the
 * window. CheckScrollingCondition starts or stops scrolling from the scrolling condition, focus
 * and cut state; it runs before each print and after each tick in the focus-based modes. DoAnimate
 * moves the text each tick, PreparePrint clips drawing to the window, and ResetTextPosition puts
 * the parked values back when scrolling stops.
 */
#include "GUIScrollingText.h"

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITextTypeID.h"
#include "GUITimer.h"
#include "GfxWrap.h"
#include "Vok_Memory.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace
{
// Serves as the XML tag and as the comment tag that brackets this class's own fields in the
// stream.
const char* const cpcScrollingTag = "GUIScrollingText";

float LargestFloat()
{
    // The float is built from a fixed bit pattern through memcpy, which copies the bytes without a
    // pointer cast; HeightForWidth uses the result as the text height while it measures.
    const uint32_t uiBits = 0x7F7FFFFFu;
    float vMax = 0.0f;
    memcpy(&vMax, &uiBits, sizeof(vMax));
    return vMax;
}
} // namespace

// Defaults are manual scrolling, horizontal axis, a timer interval of 30 and a step of 1.
CGUIScrollingText::CGUIScrollingText(const CGUIObject* pkParentObject, const TextResource_t& eTextID,
                                     const float& vXPos, const float& vYPos, const bool& bSingleLine)
    : CGUIText(pkParentObject, eTextID, vXPos, vYPos, bSingleLine), CGUIAnimatable(), m_vNonAnimatedTextSize(0.0f),
      m_vNonAnimatedTextPos(0.0f), m_eScrollingCondition(SCROLL_MANUALLY), m_bScrollVertical(false),
      m_uiAnimationInterval(30), m_iAnimationStepSize(1), m_bIsTextCut(false), m_bTextAttributesUpdated(false)
{
    // The failed-allocation count is taken before Init, so that ThrowUnlessMadeWhole can tell
    // whether Init itself failed to allocate.
    const size_t tFailed = Vok_GetFailedAllocs();
    Init();
    ThrowUnlessMadeWhole(tFailed);
}

// Copies the scroll settings and the parked window values, but the animatable base is built fresh,
// and nothing here registers the copy with the timer.
CGUIScrollingText::CGUIScrollingText(const CGUIScrollingText& rkOther)
    : CGUIText(rkOther), CGUIAnimatable(), m_vNonAnimatedTextSize(rkOther.m_vNonAnimatedTextSize),
      m_vNonAnimatedTextPos(rkOther.m_vNonAnimatedTextPos), m_eScrollingCondition(rkOther.m_eScrollingCondition),
      m_bScrollVertical(rkOther.m_bScrollVertical), m_uiAnimationInterval(rkOther.m_uiAnimationInterval),
      m_iAnimationStepSize(rkOther.m_iAnimationStepSize), m_bIsTextCut(rkOther.m_bIsTextCut),
      m_bTextAttributesUpdated(rkOther.m_bTextAttributesUpdated)
{
    const size_t tFailed = Vok_GetFailedAllocs();
    Init();
    ThrowUnlessMadeWhole(tFailed);
}

// Turns a plain text into a scrolling one, starting in manual mode with nothing parked.
CGUIScrollingText::CGUIScrollingText(const CGUIText& rkText)
    : CGUIText(rkText), CGUIAnimatable(), m_vNonAnimatedTextSize(0.0f), m_vNonAnimatedTextPos(0.0f),
      m_eScrollingCondition(SCROLL_MANUALLY), m_bScrollVertical(false), m_uiAnimationInterval(30),
      m_iAnimationStepSize(1), m_bIsTextCut(false), m_bTextAttributesUpdated(false)
{
    const size_t tFailed = Vok_GetFailedAllocs();
    Init();
    SetAnimationMode(SCROLL_MANUALLY);
    ThrowUnlessMadeWhole(tFailed);
}

void CGUIScrollingText::ThrowUnlessMadeWhole(size_t tFailed)
{
    // Any change in the count since the snapshot means construction did not complete. The object
    // is then taken off the timer before throwing, so the timer keeps no pointer to it.
    if (Vok_GetFailedAllocs() != tFailed)
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        if (rkManager.HasTimer())
        {
            rkManager.GetTimer().RemoveAnimationCallback(this);
        }
        throw CGUIException();
    }
}

CGUIScrollingText::~CGUIScrollingText()
{
    // Unregistering here means the timer does not call DoAnimate on this object after it is
    // destroyed; the HasTimer check covers a manager without a timer.
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasTimer())
    {
        rkManager.GetTimer().RemoveAnimationCallback(this);
    }
}

void CGUIScrollingText::Init()
{
    SetXMLTag(cpcScrollingTag);
    // Rotation is kept at RO_0; ReadFromStream forces it again after loading.
    SetRotation(CGUICommonEnums::RO_0);
}

CGUIText* CGUIScrollingText::Clone() const
{
    // Returns null if allocation fails, but the copy constructor can still throw CGUIException.
    return new (std::nothrow) CGUIScrollingText(*this);
}

bool CGUIScrollingText::IsScrolling() const
{
    // Scrolling state is not stored on this object: it is whether the timer is currently animating
    // it, and it is false when no timer exists.
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    return rkManager.HasTimer() && rkManager.GetTimer().IsAnimating(this);
}

// The window while scrolling, the text area otherwise

float CGUIScrollingText::GetTextWidth() const
{
    // While scrolling horizontally, m_vTextWidth holds the widened full text width, so the parked
    // window width is returned instead.
    return (!m_bScrollVertical && IsScrolling()) ? m_vNonAnimatedTextSize : m_vTextWidth;
}

float CGUIScrollingText::GetTextHeight() const
{
    return (m_bScrollVertical && IsScrolling()) ? m_vNonAnimatedTextSize : m_vTextHeight;
}

void CGUIScrollingText::SetTextWidth(const float& vWidth)
{
    // While scrolling on this axis, only the parked window changes, and the widened width stays in
    // place. The flag makes the next CheckScrollingCondition recompute the cut state for the new
    // window.
    if (!m_bScrollVertical && IsScrolling())
    {
        if (vWidth != m_vNonAnimatedTextSize)
        {
            m_vNonAnimatedTextSize = vWidth;
            m_bTextAttributesUpdated = true;
        }
        return;
    }
    CGUIText::SetTextWidth(vWidth);
}

void CGUIScrollingText::SetTextHeight(const float& vHeight)
{
    // This is the vertical counterpart of SetTextWidth: while scrolling vertically, only the
    // parked window height changes.
    if (m_bScrollVertical && IsScrolling())
    {
        if (vHeight != m_vNonAnimatedTextSize)
        {
            m_vNonAnimatedTextSize = vHeight;
            m_bTextAttributesUpdated = true;
        }
        return;
    }
    CGUIText::SetTextHeight(vHeight);
}

float CGUIScrollingText::GetRelXPos() const
{
    // While scrolling horizontally, m_vRelXPos is the moving position that DoAnimate shifts, so
    // the parked window position is reported.
    return (!m_bScrollVertical && IsScrolling()) ? m_vNonAnimatedTextPos : m_vRelXPos;
}

void CGUIScrollingText::SetRelXPos(const float& vXPos)
{
    // A caller moving the text during scrolling moves the window; the animated position is left to
    // DoAnimate.
    if (!m_bScrollVertical && IsScrolling())
    {
        m_vNonAnimatedTextPos = vXPos;
        return;
    }
    m_vRelXPos = vXPos;
}

float CGUIScrollingText::GetRelYPos() const
{
    return (m_bScrollVertical && IsScrolling()) ? m_vNonAnimatedTextPos : m_vRelYPos;
}

void CGUIScrollingText::SetRelYPos(const float& vYPos)
{
    if (m_bScrollVertical && IsScrolling())
    {
        m_vNonAnimatedTextPos = vYPos;
        return;
    }
    m_vRelYPos = vYPos;
}

void CGUIScrollingText::SetScrollVertical(bool bVertical)
{
    // Scrolling is stopped before the axis flips, because ResetTextPosition restores the parked
    // values onto the axis in m_bScrollVertical. Flipping first would restore them onto the wrong
    // axis.
    if (bVertical != m_bScrollVertical)
    {
        SetAnimationActiveInternal(false);
        m_bScrollVertical = bVertical;
        m_bTextAttributesUpdated = true;
    }
}

// Layout

void CGUIScrollingText::AdaptText()
{
    // Only a pending adaptation marks the attributes as updated, so the cut state is recomputed
    // only after a real re-layout.
    if (m_bAdaptText)
    {
        m_bTextAttributesUpdated = true;
        CGUIText::AdaptText();
    }
}

// Measures the height needed at a given width, where 0 keeps the current width. The height is set
// to LargestFloat before the base AdaptText fills m_vRequiredTextHeight. Width, height and the cut
// flag are then restored, and m_bAdaptText is left set so the next layout re-adapts with the
// restored size.
float CGUIScrollingText::HeightForWidth(float vWidth)
{
    const float vSavedWidth = m_vTextWidth;
    const float vSavedHeight = m_vTextHeight;
    const bool bSavedCut = m_bTextCut;
    if (vWidth != 0.0f)
    {
        m_vTextWidth = vWidth;
    }
    m_vTextHeight = LargestFloat();
    m_bAdaptText = true;
    CGUIText::AdaptText();
    const float vHeight = m_vRequiredTextHeight;
    m_vTextWidth = vSavedWidth;
    m_vTextHeight = vSavedHeight;
    m_bTextCut = bSavedCut;
    m_bAdaptText = true;
    return vHeight;
}

float CGUIScrollingText::GetRequiredTextHeightForWidth(float vWidth)
{
    return HeightForWidth(vWidth);
}

// Sets m_bIsTextCut by one of four routes. When not scrolling, it adapts at the current size and
// takes the base cut flag. A single line compares its required width with the window width.
// Vertical multi-line text compares its full height with the window height. Horizontal multi-line
// text checks whether the window height can hold the text wrapped at the window width.
void CGUIScrollingText::UpdateIsTextCut()
{
    if (!IsScrolling())
    {
        CGUIText::AdaptText();
        m_bIsTextCut = IsTextCut();
        return;
    }
    if (IsTextSingleLine())
    {
        float vWidth = 0.0f;
        float vHeight = 0.0f;
        GetRequiredOrgTextSpace(vWidth, vHeight);
        // GetTextWidth returns the parked window width here, because this branch runs only while
        // scrolling.
        m_bIsTextCut = vWidth > GetTextWidth();
        return;
    }
    if (m_bScrollVertical)
    {
        // The text keeps its full measured height, so the whole text can scroll past the parked
        // window.
        const float vHeight = HeightForWidth(0.0f);
        m_vTextHeight = vHeight;
        m_bAdaptText = true;
        m_bIsTextCut = vHeight > GetTextHeight();
        return;
    }
    const float vWidth = GetTextWidth();
    const float vWindowHeight = GetTextHeight();
    // m_vTextWidth still holds the widened width; it is swapped for the window width so the text
    // is measured as it would wrap inside the window.
    const float vPrevious = m_vTextWidth;
    m_vTextWidth = vWidth;
    const float vNeeded = HeightForWidth(vWidth);
    m_bIsTextCut = vWindowHeight < vNeeded;
    // When the text is cut, the widened width comes back and the window width is parked again, so
    // scrolling continues on the single unwrapped run.
    if (m_bIsTextCut)
    {
        m_vTextWidth = vPrevious;
        m_vNonAnimatedTextSize = vWidth;
    }
    m_bAdaptText = true;
}

// Scrolling

void CGUIScrollingText::SetAnimationMode(ScrollingCondition_t eCondition)
{
    // A new mode takes effect at once, which may start or stop scrolling.
    if (eCondition != m_eScrollingCondition)
    {
        m_eScrollingCondition = eCondition;
        CheckScrollingCondition();
    }
}

void CGUIScrollingText::CheckScrollingCondition()
{
    // Focus-based modes ask the parent, and PreparePrint places the window from the parent's
    // absolute position, so without a parent nothing is decided.
    if (m_pkParentObject == nullptr)
    {
        return;
    }
    // A deferred cut-state update, for example one left by ReadFromStream before fonts were
    // available, is done here before the cut-based modes read m_bIsTextCut.
    if (m_bTextAttributesUpdated)
    {
        UpdateIsTextCut();
        m_bTextAttributesUpdated = false;
    }
    bool bOn = false;
    switch (m_eScrollingCondition)
    {
    case SCROLL_ALWAYS:
        bOn = true;
        break;
    case SCROLL_FOCUSED:
        bOn = m_pkParentObject->IsFocussed();
        break;
    case SCROLL_CUT_TEXT_ALWAYS:
        bOn = m_bIsTextCut;
        break;
    case SCROLL_CUT_TEXT_FOCUSED:
        bOn = m_pkParentObject->IsFocussed() && m_bIsTextCut;
        break;
    // Manual mode returns without calling SetAnimationActiveInternal, so scrolling started or
    // stopped by hand stays as it is.
    case SCROLL_MANUALLY:
    default:
        return;
    }
    SetAnimationActiveInternal(bOn);
}

void CGUIScrollingText::SetAnimationActiveInternal(bool bActive)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Stopping restores the window before the object leaves the timer; stopping when not scrolling
    // does nothing.
    if (!bActive)
    {
        if (IsScrolling())
        {
            ResetTextPosition();
            rkManager.GetTimer().RemoveAnimationCallback(this);
        }
        return;
    }
    // Parking again while already scrolling would overwrite the window values with the widened
    // size.
    if (IsScrolling())
    {
        return;
    }
    // Parks the window on the scroll axis, then widens that axis to the full text extent. For
    // vertical scrolling this is the height measured at the current width; for horizontal
    // scrolling it is the required width of the unwrapped text.
    if (m_bScrollVertical)
    {
        m_vNonAnimatedTextSize = m_vTextHeight;
        m_vNonAnimatedTextPos = m_vRelYPos;
        m_vTextHeight = HeightForWidth(0.0f);
    }
    else
    {
        m_vNonAnimatedTextSize = m_vTextWidth;
        m_vNonAnimatedTextPos = m_vRelXPos;
        float vWidth = 0.0f;
        float vHeight = 0.0f;
        GetRequiredOrgTextSpace(vWidth, vHeight);
        m_vTextWidth = vWidth;
    }
    m_bAdaptText = true;
    rkManager.GetTimer().AddAnimationCallback(m_uiAnimationInterval, this);
}

void CGUIScrollingText::ResetTextPosition()
{
    // Invalidating before and after the restore repaints both the area the text left and the area
    // it now covers.
    InvalidateArea();
    // A zero size means nothing is parked, because this method zeroes both values at its end. In
    // that case the current size and position are left alone.
    if (m_vNonAnimatedTextSize != 0.0f)
    {
        if (m_bScrollVertical)
        {
            m_vTextHeight = m_vNonAnimatedTextSize;
            m_vRelYPos = m_vNonAnimatedTextPos;
        }
        else
        {
            m_vTextWidth = m_vNonAnimatedTextSize;
            m_vRelXPos = m_vNonAnimatedTextPos;
        }
        m_bAdaptText = true;
    }
    m_vNonAnimatedTextSize = 0.0f;
    m_vNonAnimatedTextPos = 0.0f;
    InvalidateArea();
}

// Shifts the position by minus the step each tick while it lies within parked size of the parked
// position, then wraps it to the far side. Example: position 10, size 50, step 1 runs 10, 9, …,
// -41. At -41, -41 + 50 = 9 is less than 10, so it jumps to 60 and continues 59, 58 and so on. A
// negative step runs the other way and wraps to 10 - 50.
void CGUIScrollingText::DoAnimate(const float&)
{
    InvalidateArea();
    float& rvPos = m_bScrollVertical ? m_vRelYPos : m_vRelXPos;
    const float vS = m_vNonAnimatedTextSize;
    const float vP = m_vNonAnimatedTextPos;
    if ((rvPos + vS >= vP) && (vP + vS >= rvPos))
    {
        rvPos -= static_cast<float>(m_iAnimationStepSize);
    }
    else
    {
        rvPos = (m_iAnimationStepSize > 0) ? (vP + vS) : (vP - vS);
    }
    InvalidateArea();
    // In the focus modes, scrolling stops on the first tick after the parent loses focus.
    if ((m_eScrollingCondition == SCROLL_FOCUSED) || (m_eScrollingCondition == SCROLL_CUT_TEXT_FOCUSED))
    {
        CheckScrollingCondition();
    }
}

// Drawing

void CGUIScrollingText::PreparePrint()
{
    // Scrolling may start or stop during this check, so IsScrolling is read only after it.
    CGUIText::PreparePrint();
    CheckScrollingCondition();
    if ((m_pkParentObject == nullptr) || !IsScrolling())
    {
        return;
    }
    const float vAX = m_pkParentObject->GetAbsXPos();
    const float vAY = m_pkParentObject->GetAbsYPos();
    CGUIRect kWindow;
    // The clip window uses the parked position and size on the scroll axis and the text's current
    // position and size on the other axis, all made absolute from the parent.
    if (m_bScrollVertical)
    {
        kWindow = CGUIRect(vAX + GetRelXPos(), vAY + m_vNonAnimatedTextPos, vAX + GetRelXPos() + GetTextWidth(),
                           vAY + m_vNonAnimatedTextPos + m_vNonAnimatedTextSize);
    }
    else
    {
        kWindow = CGUIRect(vAX + m_vNonAnimatedTextPos, vAY + GetRelYPos(),
                           vAX + m_vNonAnimatedTextPos + m_vNonAnimatedTextSize, vAY + GetRelYPos() + GetTextHeight());
    }
    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    CGUIRect kCurrent;
    rkGfxWrap.GetCliprect(kCurrent);
    // Intersecting with the current clip keeps the text from drawing outside any area that is
    // already clipped.
    kWindow.InterSect(kCurrent);
    rkGfxWrap.SetCliprect(kWindow);
}

void CGUIScrollingText::PrintText()
{
    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    CGUIRect kSaved;
    // Whatever clip rectangle is set when PrintText begins is put back after the base class
    // prints.
    rkGfxWrap.GetCliprect(kSaved);
    CGUIText::PrintText();
    rkGfxWrap.SetCliprect(kSaved);
}

// Streaming

void CGUIScrollingText::ReadFromStream()
{
    // Scrolling stops first, so the restored window values are in place and the widened size is
    // not kept over the load.
    SetAnimationActiveInternal(false);
    const unsigned int uiVersion = ReadStreamingHeader(SCROLLING_CLASS_VERSION, SCROLLING_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Version 1 and older streams hold this class's fields before the base text, with no comment
    // tags; newer streams hold the base text first, then a tagged block. WriteToStream writes the
    // newer layout.
    if (uiVersion <= 1)
    {
        // Only the low 8 bits of the stored integer are used as the condition.
        m_eScrollingCondition = static_cast<ScrollingCondition_t>(rkReader.ReadInt("ScrollingCondition") & 0xFF);
        m_bScrollVertical = rkReader.ReadBool("ScrollVertical");
        m_uiAnimationInterval = static_cast<unsigned int>(rkReader.ReadInt("AnimationInterval"));
        m_iAnimationStepSize = rkReader.ReadInt("AnimationStepSize");
        CGUIText::ReadFromStream();
    }
    else
    {
        CGUIText::ReadFromStream();
        rkReader.DeleteCommentTag(cpcScrollingTag);
        m_eScrollingCondition = static_cast<ScrollingCondition_t>(rkReader.ReadInt("ScrollingCondition") & 0xFF);
        m_bScrollVertical = rkReader.ReadBool("ScrollVertical");
        m_uiAnimationInterval = static_cast<unsigned int>(rkReader.ReadInt("AnimationInterval"));
        m_iAnimationStepSize = rkReader.ReadInt("AnimationStepSize");
        rkReader.DeleteCommentTag(Vok_String("/") + cpcScrollingTag);
    }
    SetRotation(CGUICommonEnums::RO_0);
    // Measuring the cut state needs the font wrapper. Without it, the flag defers the measurement
    // to the next CheckScrollingCondition.
    if (CGUIComponentManager::GetInstance().HasFntWrap())
    {
        UpdateIsTextCut();
    }
    else
    {
        m_bTextAttributesUpdated = true;
    }
}

void CGUIScrollingText::WriteToStream(bool bWriteClassID)
{
    // Scrolling stops before writing, so the window's real size and position are written rather
    // than the widened, moving values.
    SetAnimationActiveInternal(false);
    WriteStreamingHeader(bWriteClassID, "TextTypeID", TT_SCROLLING_TEXT, SCROLLING_CLASS_VERSION);
    CGUIText::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag(cpcScrollingTag);
    rkWriter.WriteInt(static_cast<int>(m_eScrollingCondition), "ScrollingCondition");
    rkWriter.WriteBool(m_bScrollVertical, "ScrollVertical");
    rkWriter.WriteInt(static_cast<int>(m_uiAnimationInterval), "AnimationInterval");
    rkWriter.WriteInt(m_iAnimationStepSize, "AnimationStepSize");
    rkWriter.WriteCommentTag(Vok_String("/") + cpcScrollingTag);
    WriteStreamingFooter(bWriteClassID);
}
