// Base of the radial progress bar and the radial slider: the range drawn as a
// ring (or as filled arcs) between a start and an end angle, the unfilled part
// in one colour and the part filled up to the value in another. Angles are
// degrees counted counter-clockwise from 3 o'clock, as the graphics wrapper's
// arcs take them. It is never created by itself.
#ifndef GUIRADIALBAR_H
#define GUIRADIALBAR_H

#include "GUIAbstractBar.h"
#include "GUIColorPropertyObserver.h"
#include "GUIGlobalProperty.h"

class CGUIRadialBar : public CGUIAbstractBar, public CGUIColorPropertyObserver
{
public:
    static constexpr unsigned RADIALBAR_CLASS_VERSION = 1;
    static constexpr unsigned RADIALBAR_CLASS_MIN_VERSION = 1;
    static constexpr Vok_UInt INDEX_UNFILLEDCOLOR = 0;
    static constexpr Vok_UInt INDEX_FILLEDCOLOR = 1;

    CGUIRadialBar();
    ~CGUIRadialBar() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // The unfilled part, then the filled one.
    bool DoDraw() override;
    virtual void DrawUnfilled();
    virtual void DrawFilled();

    Vok_UInt GetUnfilledColor() const { return GetColorValue(INDEX_UNFILLEDCOLOR); }
    Vok_UInt GetFilledColor() const { return GetColorValue(INDEX_FILLEDCOLOR); }
    void SetUnfilledColor(Vok_UInt uiColor) { SetColorProperty(INDEX_UNFILLEDCOLOR, uiColor); }
    void SetUnfilledColor(GlobalProperty_t eProperty) { SetColorProperty(INDEX_UNFILLEDCOLOR, eProperty); }
    void SetFilledColor(Vok_UInt uiColor) { SetColorProperty(INDEX_FILLEDCOLOR, uiColor); }
    void SetFilledColor(GlobalProperty_t eProperty) { SetColorProperty(INDEX_FILLEDCOLOR, eProperty); }
    bool IsCenterFilled() const { return m_bCenterFilled; }
    void SetCenterFilled(bool bCenterFilled) { m_bCenterFilled = bCenterFilled; }
    bool GetUseArcs() const { return m_bUseArcs; }
    void SetUseArcs(bool bUseArcs);
    float GetBarWidth() const { return m_vBarWidth; }
    void SetBarWidth(float vBarWidth);
    float GetStartAngle() const { return m_vStartAngle; }
    void SetStartAngle(float vAngle);
    float GetEndAngle() const { return m_vEndAngle; }
    void SetEndAngle(float vAngle);
    // |start - end|.
    float GetTotalAngle() const { return m_vTotalAngle; }

protected:
    // Not focussable, range 0 to 100 at value 0, the comment tag given.
    void Init(const char* pcXMLTag);
    void UpdateTotalAngle();
    // (value - min) / (max - min), 0 for an empty range.
    float Level() const;
    // The filled part's two ends: the fixed one at the base's end of the arc
    // and the moving one, the level's share of the arc away from it.
    void FilledAngles(float& rvFixed, float& rvMoving) const;
    // An arc or a ring from one angle to the other in the current colour.
    void DrawPart(float vFrom, float vTo);

    bool m_bUseArcs;
    bool m_bCenterFilled;
    float m_vBarWidth;
    float m_vStartAngle;
    float m_vEndAngle;
    float m_vTotalAngle;

private:
    CGUIRadialBar(const CGUIRadialBar&);
    CGUIRadialBar& operator=(const CGUIRadialBar&);
};

#endif
