// A row or column of segments, one per unit of the range, drawn from two
// nine-patch images: the first `value` segments use the active image, the rest
// the inactive one. Touching or dragging over a segment sets the value to its
// number. The segments stretch over the control or keep a set size.
#ifndef GUISEGMENTBAR_H
#define GUISEGMENTBAR_H

#include "GUIAbstractBar.h"
#include "GUICommonEnums.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"

class CGfxWrap;

class CGUISegmentBar : public CGUIAbstractBar
{
public:
    static constexpr unsigned SEGMENTBAR_CLASS_VERSION = 1;
    static constexpr unsigned SEGMENTBAR_CLASS_MIN_VERSION = 1;

    CGUISegmentBar();
    ~CGUISegmentBar() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // Recomputes the segments and invalidates.
    bool OnValueChange() override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoDraw() override;
    bool IsHighlightable() const override;

    // Requests the new images and frees the old ones.
    void SetImages(ImageResource_t eInactive, ImageResource_t eActive);
    void GetImages(ImageResource_t& reInactive, ImageResource_t& reActive) const;
    CGUINinePatch& GetNinePatch() { return m_kSegmentNinePatch; }
    void SetOrientation(CGUICommonEnums::Orientation_t eOrientation);
    CGUICommonEnums::Orientation_t GetOrientation() const { return m_eOrientation; }
    void SetMargin(float vMarginX, float vMarginY);
    void GetMargin(float& rvMarginX, float& rvMarginY) const;
    void SetGap(float vGap);
    float GetGap() const { return m_vGapBetweenSegments; }
    void SetSegmentSize(float vWidth, float vHeight);
    void GetSegmentSize(float& rvWidth, float& rvHeight) const;
    void SetAutoStretch(bool bAutoStretch);
    bool GetAutoStretch() const { return m_bAutoStretch; }
    // The segment size drawn and hit, and the number of segments.
    float GetScaledSegmentWidth() const { return m_vScaledSegmentWidth; }
    float GetScaledSegmentHeight() const { return m_vScaledSegmentHeight; }
    Vok_UInt GetNumberOfSegments() const { return m_uiNumberOfSegments; }

protected:
    void Init();
    void DeInit();
    bool IsVertical() const { return m_eOrientation == CGUICommonEnums::OR_VERTICAL; }
    // The number, size and advance of the segments from the range and the
    // control's size.
    void UpdateValues();
    // The value of the segment under the point.
    void CalculateValue(float vAbsX, float vAbsY);
    // Draws segment uiIndex with its top-left corner at the point.
    void DrawSegment(CGfxWrap& rkGfx, Vok_UInt uiIndex, Vok_UInt uiActive, float vX, float vY);
    // The most segments drawn one by one: one a pixel along the bar, and at
    // most as many as the screen has pixels along that axis.
    Vok_UInt GetDrawEachLimit(CGfxWrap& rkGfx) const;
    // Draws, of more segments than that, only those that show in the clip
    // rectangle: for each pixel column along the bar the segment drawn last
    // over it, in their drawing order.
    void DrawShowingSegments(CGfxWrap& rkGfx, Vok_UInt uiActive);

    CGUICommonEnums::Orientation_t m_eOrientation;
    ImageResource_t m_eInactiveImage;
    ImageResource_t m_eActiveImage;
    CGUINinePatch m_kSegmentNinePatch;
    bool m_bAutoStretch;
    float m_vMarginX;
    float m_vMarginY;
    float m_vSegmentWidth;
    float m_vSegmentHeight;
    float m_vGapBetweenSegments;
    float m_vScaledSegmentWidth;
    float m_vScaledSegmentHeight;
    float m_vAdvanceX;
    float m_vAdvanceY;
    Vok_UInt m_uiNumberOfSegments;

private:
    CGUISegmentBar(const CGUISegmentBar&);
    CGUISegmentBar& operator=(const CGUISegmentBar&);
};

#endif
