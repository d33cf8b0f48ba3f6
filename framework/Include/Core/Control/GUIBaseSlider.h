// A slider drawn from lines and ellipses in the global default colours: a
// track with end ticks and a round knob, set by a click (jump or scroll to it)
// and by dragging the knob.
#ifndef GUIBASESLIDER_H
#define GUIBASESLIDER_H

#include "GUIAbstractBar.h"
#include "GUICommonEnums.h"
#include "GUIPoint.h"

// Copy construction and assignment are private, so a slider cannot be copied or assigned from
// outside the class.
class CGUIBaseSlider : public CGUIAbstractBar
{
public:
    // The underlying type Vok_UByte keeps the mode one byte wide; SM_JUMPTOCLICK and
    // SM_SCROLLTOCLICK are the two click behaviours the file comment names.
    enum SliderMode_t : Vok_UByte
    {
        SM_NONE = 0,
        SM_JUMPTOCLICK = 1,
        SM_SCROLLTOCLICK = 2
    };

    // Matches the version 5 named for WriteSliderRecord.
    static constexpr unsigned BASESLIDER_CLASS_VERSION = 5;
    static constexpr unsigned BASESLIDER_CLASS_MIN_VERSION = 0;

    CGUIBaseSlider();
    // Takes the same value, range, step and base arguments as the private Init, with the area
    // given as a rectangle instead of four floats.
    CGUIBaseSlider(CGUICompositeObject* pkParent, const CGUIRect& kRect, int iValue, int iMin, int iMax,
                   unsigned int uiStepSize, CGUIRange::Base_t eBase, CGUICommonEnums::Orientation_t eOrientation,
                   const ObjectHandle_t& eID = NO_HANDLE);
    CGUIBaseSlider(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                   const float& vHeight, int iValue, int iMin, int iMax, unsigned int uiStepSize,
                   CGUIRange::Base_t eBase, CGUICommonEnums::Orientation_t eOrientation,
                   const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIBaseSlider() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoDraw() override;
    // The knob rectangle relative to the control.
    virtual CGUIRect CalculateKnobRect();

    void SetSliderTrackDistance(float vDistance);
    void SetKnobSizeHorizontal(const float& vSize);
    void SetKnobSizeVertical(const float& vSize);
    // Goes through both setters rather than the fields, so anything those setters do besides
    // storing applies here too; the horizontal size is set first.
    void SetKnobSize(const float& vWidth, const float& vHeight)
    {
        SetKnobSizeHorizontal(vWidth);
        SetKnobSizeVertical(vHeight);
    }
    void SetMinimumKnobSize(float vSize) { m_vMinimumKnobSize = vSize; }
    void SetSliderMode(SliderMode_t eMode) { m_eSliderMode = eMode; }
    // The unsigned distance is kept as int, so GetScrollDistance returns it signed; values up to
    // INT_MAX keep their size.
    void SetScrollDistance(const unsigned& uiDistance) { m_iScrollDistance = static_cast<int>(uiDistance); }
    // Stored as given; nothing here checks it against the maximum position.
    void SetSliderMinPos(float vPos) { m_vSliderMinPos = vPos; }
    void SetSliderMaxPos(float vPos) { m_vSliderMaxPos = vPos; }
    float GetSliderMinPos() const { return m_vSliderMinPos; }
    float GetSliderMaxPos() const { return m_vSliderMaxPos; }
    float GetSliderTrackLength() const;
    // The orientation is held in m_eStyle, which has no setter of its own in this class.
    CGUICommonEnums::Orientation_t GetOrientation() const { return m_eStyle; }
    float GetKnobSizeVertical() const { return m_vKnobSizeVertical; }
    float GetKnobSizeHorizontal() const { return m_vKnobSizeHorizontal; }
    SliderMode_t GetSliderMode() const { return m_eSliderMode; }
    int GetScrollDistance() const { return m_iScrollDistance; }
    // Absolute, unlike the relative rectangle from CalculateKnobRect; the reference stays valid
    // only as long as the slider does.
    const CGUIRect& GetKnobAbsRect() const { return m_kKnobAbsRect; }
    // Sets the value from an absolute pointer position and keeps the
    // position for the drag.
    void SetSliderPos(const float& vAbsX, const float& vAbsY);

protected:
    // The value under an absolute pointer position.
    int ValueAt(float vAbsX, float vAbsY) const;
    // The base slider's own record (version 5) without its frame.
    void WriteSliderRecord();

    CGUICommonEnums::Orientation_t m_eStyle;
    bool m_bDraggingMode;
    bool m_bStartOnKnob;
    CGUIPoint m_kRelDraggingPoint;
    // Backs GetKnobAbsRect.
    CGUIRect m_kKnobAbsRect;
    float m_vSliderMaxPos;
    float m_vSliderMinPos;
    float m_vKnobSizeHorizontal;
    float m_vKnobSizeVertical;
    float m_vSliderTrackDistance;
    float m_vDiffKnobMouse;
    float m_vMinimumKnobSize;
    // Set and read only through SetSliderMode and GetSliderMode among the members shown.
    SliderMode_t m_eSliderMode;
    // Signed copy of the distance given to SetScrollDistance.
    int m_iScrollDistance;

private:
    CGUIBaseSlider(const CGUIBaseSlider&);
    CGUIBaseSlider& operator=(const CGUIBaseSlider&);

    // Receives the value, range, step and base that both public constructors take.
    void Init(int iValue, int iMin, int iMax, unsigned int uiStepSize, CGUIRange::Base_t eBase);
};

#endif
