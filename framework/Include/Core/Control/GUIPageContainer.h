// A composite whose children are pages as large as the container, laid side by
// side or one below the other. A swipe longer than the swipe distance turns one
// page; the first and last pages can be pulled past their edge by the
// overshoot and spring back. A row of page indicators (the current page's in
// its active image) can be tapped to go to a page. The current page index is
// exchanged with the data pool.
#ifndef GUIPAGECONTAINER_H
#define GUIPAGECONTAINER_H

#include "GUICommonEnums.h"
#include "GUICompositeObject.h"
#include "GUIEasing.h"
#include "GUIHeldImages.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"
#include "GUIPoint.h"
#include "GUIRect.h"
#include "GUISnapAnimation.h"
#include "Vok_TArray.h"

class CGUIPageContainer : public CGUICompositeObject
{
public:
    static constexpr unsigned PAGECONTAINER_CLASS_VERSION = 2;
    static constexpr unsigned PAGECONTAINER_CLASS_MIN_VERSION = 0;

    CGUIPageContainer();
    ~CGUIPageContainer() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool AddObject(CGUIObject* pkObject) override;
    void RemoveObject(CGUIObject* pkObject) override;
    bool DoDraw() override;
    bool DoPostDraw() override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIObject::SetValue;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;

    // The operations the container appends, declared in the order of their
    // slots (the override of the animatable's DoAnimate takes a slot of the
    // container's own among them; that of IsAnimating follows them).

    // Shows the page at once (the data pool hears of it when the motionless
    // animation this starts ends).
    virtual void ScrollTo(unsigned int uiIndex);
    virtual void ScrollToAnimated(unsigned int uiIndex);
    virtual unsigned int GetCurrentIndex() const { return m_uiCurrentIndex; }
    void DoAnimate(const float& vTimes = 1.0f) override;
    // Registers the 20 ms timer callback that moves the pages to the target.
    virtual void StartScrollingAnimation();
    // Lands on the target, stops the timer callback and reports the page.
    virtual void StopScrollingAnimation();

    CGUIObject* GetCurrentPage() const { return m_pkCurrentElement; }
    float GetCurrentPosition() const { return m_vCurrentPosition; }
    float GetTargetPosition() const { return m_vTargetPosition; }
    bool IsAnimating() const override { return m_kSnap.IsRunning(); }
    CGUIEasing::EasingType_t GetCurrentEasingType() const { return m_eCurrentEasingType; }
    float GetCurrentEasingDuration() const { return m_vCurrentEasingDuration; }
    // Indicator i's absolute rectangle as last arranged.
    CGUIRect GetIndicatorRect(unsigned int uiIndex) const;

    void SetDirection(CGUICommonEnums::Orientation_t eDirection);
    CGUICommonEnums::Orientation_t GetDirection() const { return m_eDirection; }
    void SetDragActive(bool bActive) { m_bDragActive = bActive; }
    bool GetDragActive() const { return m_bDragActive; }
    void SetMinimumDragDistance(float vDistance) { m_vMinimumDragDistance = vDistance; }
    float GetMinimumDragDistance() const { return m_vMinimumDragDistance; }
    void SetSwipeDistance(float vDistance) { m_vSwipeDistance = vDistance; }
    float GetSwipeDistance() const { return m_vSwipeDistance; }
    void SetOverShoot(float vOverShoot) { m_vOverShoot = vOverShoot; }
    float GetOverShoot() const { return m_vOverShoot; }
    void SetBackgroundImage(ImageResource_t eImage);
    ImageResource_t GetBackgroundImage() const { return m_kImages[IMG_BACKGROUND]; }
    void SetIndicatorAlignment(CGUICommonEnums::Alignment_t eAlignment);
    CGUICommonEnums::Alignment_t GetIndicatorAlignment() const { return m_eIndicatorAlignment; }
    void SetIndicatorImages(ImageResource_t eActive, ImageResource_t eInactive);
    ImageResource_t GetIndicatorActive() const { return m_kImages[IMG_INDICATOR_ACTIVE]; }
    ImageResource_t GetIndicatorInactive() const { return m_kImages[IMG_INDICATOR_INACTIVE]; }
    void SetIndicatorSize(float vWidth, float vHeight);
    float GetIndicatorWidth() const { return m_vIndicatorWidth; }
    float GetIndicatorHeight() const { return m_vIndicatorHeight; }
    void SetIndicatorsActive(bool bActive) { m_bIndicatorsActive = bActive; }
    bool GetIndicatorsActive() const { return m_bIndicatorsActive; }
    void SetNormalEasing(CGUIEasing::EasingType_t eType, float vDuration)
    {
        m_eEasingTypeNormal = eType;
        m_vEasingDurationNormal = vDuration;
    }
    CGUIEasing::EasingType_t GetNormalEasingType() const { return m_eEasingTypeNormal; }
    float GetNormalEasingDuration() const { return m_vEasingDurationNormal; }
    void SetBounceEasing(CGUIEasing::EasingType_t eType, float vDuration)
    {
        m_eEasingTypeBounce = eType;
        m_vEasingDurationBounce = vDuration;
    }
    CGUIEasing::EasingType_t GetBounceEasingType() const { return m_eEasingTypeBounce; }
    float GetBounceEasingDuration() const { return m_vEasingDurationBounce; }
    void SetNinePatch(const CGUINinePatch& kNinePatch) { m_kNinePatch = kNinePatch; }
    const CGUINinePatch& GetNinePatch() const { return m_kNinePatch; }

private:
    // The images, in the order they are freed and requested.
    enum ImageSlot_t
    {
        IMG_BACKGROUND = 0,
        IMG_INDICATOR_ACTIVE,
        IMG_INDICATOR_INACTIVE,
        NUM_IMAGES
    };

    CGUIPageContainer(const CGUIPageContainer&);
    CGUIPageContainer& operator=(const CGUIPageContainer&);

    void Init();
    void DeInit();
    float PageSize() const;
    void ArrangeChildren();
    // Where indicator 0 lies relative to the container, how far the next one
    // lies from it, and the indicator size.
    void IndicatorLayout(float& rvStartX, float& rvStartY, float& rvStepX, float& rvStepY, float& rvWidth,
                         float& rvHeight) const;
    void UpdateChildPositions(float vPosition);
    void AdjustPosition(float vDelta, float vDistance);
    float GetValidPosition(float vPosition, float vAdjust);
    void SetCurrentIndex(unsigned int uiIndex);

    CGUICommonEnums::Orientation_t m_eDirection;
    bool m_bDragActive;
    float m_vMinimumDragDistance;
    float m_vSwipeDistance;
    float m_vOverShoot;
    CGUIHeldImages<NUM_IMAGES> m_kImages;
    CGUINinePatch m_kNinePatch;
    CGUICommonEnums::Alignment_t m_eIndicatorAlignment;
    float m_vIndicatorWidth;
    float m_vIndicatorHeight;
    bool m_bIndicatorsActive;
    CGUISnapAnimation m_kSnap;
    unsigned int m_uiDragStarted;
    CGUIPoint m_kDragStart;
    CGUIEasing::EasingType_t m_eCurrentEasingType;
    float m_vCurrentEasingDuration;
    CGUIEasing::EasingType_t m_eEasingTypeNormal;
    float m_vEasingDurationNormal;
    CGUIEasing::EasingType_t m_eEasingTypeBounce;
    float m_vEasingDurationBounce;
    CGUIObject* m_pkCurrentElement;
    unsigned int m_uiCurrentIndex;
    float m_vMaxPosition;
    float m_vCurrentPosition;
    float m_vTargetPosition;
    Vok_TArray<CGUIRect> m_kIndicatorRects;
};

#endif
