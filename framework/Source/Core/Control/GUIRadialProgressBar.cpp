/*
 * A radial bar that cannot be highlighted and that Increase and Decrease step by the range's step
 * size; Init in the constructor sets the range to 0..100 and the value to 0. Its stream record
 * wraps the radial bar's record in its own header and footer.
 */
#include "GUIRadialProgressBar.h"

#include <cstdint>

#include "GUIControlClassID.h"
#include "GUIValue.h"

CGUIRadialProgressBar::CGUIRadialProgressBar() : CGUIRadialBar()
{
    Init("GUIRadialProgressBar");
}

CGUIRadialProgressBar::~CGUIRadialProgressBar()
{
}

bool CGUIRadialProgressBar::IsHighlightable() const
{
    return false;
}

bool CGUIRadialProgressBar::IncrementValue(bool bIncrease)
{
    // The sum is formed in 64 bits so it cannot wrap before the clamp; for example a value of
    // 2147483647 plus a step of 1 gives 2147483648, which is clamped back to INT32_MAX.
    const int64_t lStep = static_cast<int64_t>(m_kRange.GetStepSize());
    int64_t lValue = static_cast<int64_t>(m_kRange.GetValue()) + (bIncrease ? lStep : -lStep);
    // Beyond 32 bits the range clamps it anyway.
    lValue = (lValue < INT32_MIN) ? INT32_MIN : ((lValue > INT32_MAX) ? INT32_MAX : lValue);
    SetValue(CGUIValue(static_cast<int>(lValue)));
    // Returns true even when the clamped value equals the old one.
    return true;
}

bool CGUIRadialProgressBar::Increase()
{
    return IncrementValue(true);
}

bool CGUIRadialProgressBar::Decrease()
{
    return IncrementValue(false);
}

void CGUIRadialProgressBar::ReadFromStream()
{
    ReadStreamingHeader(RADIALPROGRESSBAR_CLASS_VERSION, RADIALPROGRESSBAR_CLASS_MIN_VERSION);
    CGUIRadialBar::ReadFromStream();
}

void CGUIRadialProgressBar::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_RADIALPROGRESSBAR,
                         RADIALPROGRESSBAR_CLASS_VERSION);
    CGUIRadialBar::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}
