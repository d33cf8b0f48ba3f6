/*
 * Base of bar-like controls that hold an integer value inside a range and can move toward a target
 * value step by step on a timer. Every setter changes the range object and then calls
 * CheckForValueChange, which compares the value with the last one seen, lets the subclass react,
 * tells value observers, and repaints when the subclass did not. AnimateToValue registers a timer
 * callback; its DoAnimate ticks move the value until the target is reached or the value stops
 * moving, and the destructor removes that callback. Streaming reads several record layouts chosen
 * by version.
 */
#include "GUIAbstractBar.h"

#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"

CGUIAbstractBar::CGUIAbstractBar() : CGUIObject()
{
    Init();
}

CGUIAbstractBar::CGUIAbstractBar(CGUICompositeObject* pkParent, const CGUIRect& kRect, const ObjectHandle_t& eID)
    : CGUIObject(pkParent, kRect, eID)
{
    Init();
}

CGUIAbstractBar::CGUIAbstractBar(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                 const float& vWidth, const float& vHeight, const ObjectHandle_t& eID)
    : CGUIObject(pkParent, vX, vY, vWidth, vHeight, eID)
{
    Init();
}

CGUIAbstractBar::~CGUIAbstractBar()
{
    CGUIControlHelper::RemoveTimerCallback(this);
}

void CGUIAbstractBar::Init()
{
    SetXMLTag("GUIAbstractBar");
    // m_iOldValue is the last value reported; starting it at the range's current value means
    // construction reports no change.
    m_iOldValue = m_kRange.GetValue();
    m_uiAnimationSpeed = 1;
    m_uiAnimationInterval = 30;
    m_iTargetValue = 0;
}

void CGUIAbstractBar::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(ABSTRACTBAR_CLASS_VERSION, ABSTRACTBAR_CLASS_MIN_VERSION);
    // Version 3 and up put the object record first, and version 4 adds comment tags around the bar
    // part. Versions below 3 put the range first and the object record last, with the animation
    // fields present only in version 2.
    if (uiVersion >= 3)
    {
        CGUIObject::ReadFromStream();
        if (uiVersion >= 4)
        {
            rkReader.DeleteCommentTag("GUIAbstractBar");
        }
        m_kRange.ReadFromStream();
        m_uiAnimationSpeed = static_cast<unsigned int>(rkReader.ReadInt("AnimationSpeed"));
        m_uiAnimationInterval = static_cast<unsigned int>(rkReader.ReadInt("AnimationInterval"));
        if (uiVersion >= 4)
        {
            rkReader.DeleteCommentTag("/GUIAbstractBar");
        }
    }
    else
    {
        m_kRange.ReadFromStream();
        if (uiVersion == 2)
        {
            m_uiAnimationSpeed = static_cast<unsigned int>(rkReader.ReadInt("AnimationSpeed"));
            m_uiAnimationInterval = static_cast<unsigned int>(rkReader.ReadInt("AnimationInterval"));
        }
        CGUIObject::ReadFromStream();
    }
    // The loaded value becomes the baseline, so reading a stream notifies no observer.
    m_iOldValue = m_kRange.GetValue();
}

// Writes the tagged layout, the form ReadFromStream reads when the version is 4 or more.
void CGUIAbstractBar::WriteBarRecord()
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIAbstractBar");
    m_kRange.WriteToStream(false);
    rkWriter.WriteInt(static_cast<int>(m_uiAnimationSpeed), "AnimationSpeed");
    rkWriter.WriteInt(static_cast<int>(m_uiAnimationInterval), "AnimationInterval");
    rkWriter.WriteCommentTag("/GUIAbstractBar");
}

void CGUIAbstractBar::WriteToStream(bool bWriteClassID)
{
    // Written only as the part of a subclass, which writes the frame.
    WriteStreamingHeader(false, XMLTAG_CONTROLCLASSID, 0, ABSTRACTBAR_CLASS_VERSION);
    (void)bWriteClassID;
    WriteBarRecord();
}

bool CGUIAbstractBar::OnValueChange()
{
    return false;
}

void CGUIAbstractBar::CheckForValueChange()
{
    const int iValue = m_kRange.GetValue();
    // No change means no notification, so repeated setters that end at the same value stay silent.
    if (iValue == m_iOldValue)
    {
        return;
    }
    // A true result means the subclass already invalidated; the base returns false.
    const bool bInvalidated = OnValueChange();
    NotifyValueObservers(CGUIValue(iValue), 0, 0);
    if (!bInvalidated)
    {
        InvalidateArea();
    }
    // Read again instead of using iValue, so a value set during the notification becomes the new
    // baseline.
    m_iOldValue = m_kRange.GetValue();
}

bool CGUIAbstractBar::SetValue(const CGUIValue& kValue)
{
    m_kRange.SetValue(kValue.ToInt());
    CheckForValueChange();
    return true;
}

bool CGUIAbstractBar::Increase()
{
    if (m_kRange.Increase())
    {
        CheckForValueChange();
    }
    // Returns false whether or not the range moved.
    return false;
}

bool CGUIAbstractBar::Decrease()
{
    if (m_kRange.Decrease())
    {
        CheckForValueChange();
    }
    return false;
}

void CGUIAbstractBar::SetLevel(float vLevel)
{
    m_kRange.SetLevel(vLevel);
    CheckForValueChange();
}

void CGUIAbstractBar::SetLevelPercentage(unsigned int uiPercentage)
{
    m_kRange.SetLevelPercentage(uiPercentage);
    CheckForValueChange();
}

void CGUIAbstractBar::SetMinValue(int iMin)
{
    m_kRange.SetMinValue(iMin);
    CheckForValueChange();
}

void CGUIAbstractBar::SetMaxValue(int iMax)
{
    m_kRange.SetMaxValue(iMax);
    CheckForValueChange();
}

void CGUIAbstractBar::SetRange(int iMin, int iMax)
{
    m_kRange.SetRange(iMin, iMax);
    CheckForValueChange();
}

void CGUIAbstractBar::SetStepSizeLevelPercentage(unsigned int uiPercentage)
{
    m_kRange.SetStepSizeLevelPercentage(uiPercentage);
    CheckForValueChange();
}

void CGUIAbstractBar::SetStepSizeLevel(float vLevel)
{
    m_kRange.SetStepSizeLevel(vLevel);
    CheckForValueChange();
}

void CGUIAbstractBar::SetStepSize(unsigned int uiStepSize)
{
    m_kRange.SetStepSize(uiStepSize);
    CheckForValueChange();
}

void CGUIAbstractBar::SetBase(CGUIRange::Base_t eBase)
{
    m_kRange.SetBase(eBase);
    CheckForValueChange();
}

void CGUIAbstractBar::SetMaximumLevelIsAlwaysValid(bool bValid)
{
    m_kRange.SetMaximumLevelIsAlwaysValid(bValid);
    CheckForValueChange();
}

void CGUIAbstractBar::AnimateToValue(int iTarget)
{
    // A target outside the range could never be reached.
    m_kRange.ClipToBounds(iTarget);
    m_iTargetValue = iTarget;
    CGUIControlHelper::AddTimerCallback(m_uiAnimationInterval, this);
}

void CGUIAbstractBar::DoAnimate(const float&)
{
    // The step is the larger of the animation speed and the range step size; for example, speed 1
    // with step 5 moves 5 per tick.
    const unsigned int uiStep =
        (m_uiAnimationSpeed > m_kRange.GetStepSize()) ? m_uiAnimationSpeed : m_kRange.GetStepSize();
    int iTarget = m_iTargetValue;
    // Clipped again because the range may have changed since AnimateToValue.
    m_kRange.ClipToBounds(iTarget);
    // Computed in long long so the difference of two ints cannot overflow, for example INT_MAX
    // minus INT_MIN.
    const long long llDistance = static_cast<long long>(iTarget) - static_cast<long long>(m_iOldValue);
    const unsigned long long ullAbs =
        static_cast<unsigned long long>(llDistance < 0 ? -llDistance : llDistance);
    // Closer than one step: jump to the target and stop the timer. For example, old value 47,
    // target 50 and step 5 set the value to 50.
    if (ullAbs < uiStep)
    {
        SetValue(CGUIValue(iTarget));
        CGUIControlHelper::RemoveTimerCallback(this);
    }
    else
    {
        const int iBefore = m_iOldValue;
        const unsigned int uiNext = (llDistance < 0) ? static_cast<unsigned int>(m_iOldValue) - uiStep
                                                     : static_cast<unsigned int>(m_iOldValue) + uiStep;
        SetValue(CGUIValue(uiNext));
        // A step that the range does not let the value make would repeat for
        // ever: the approach ends where it stands.
        if (m_iOldValue == iBefore)
        {
            CGUIControlHelper::RemoveTimerCallback(this);
        }
    }
    // Repaints on every tick.
    InvalidateArea();
}
