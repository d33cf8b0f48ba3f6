// A radial bar that only shows its value.
#ifndef GUIRADIALPROGRESSBAR_H
#define GUIRADIALPROGRESSBAR_H

#include "GUIRadialBar.h"

class CGUIRadialProgressBar : public CGUIRadialBar
{
public:
    static constexpr unsigned RADIALPROGRESSBAR_CLASS_VERSION = 1;
    static constexpr unsigned RADIALPROGRESSBAR_CLASS_MIN_VERSION = 1;

    CGUIRadialProgressBar();
    ~CGUIRadialProgressBar() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // One step up or down through SetValue; the event is taken.
    bool Increase() override;
    bool Decrease() override;
    bool IsHighlightable() const override;

private:
    CGUIRadialProgressBar(const CGUIRadialProgressBar&);
    CGUIRadialProgressBar& operator=(const CGUIRadialProgressBar&);

    bool IncrementValue(bool bIncrease);
};

#endif
