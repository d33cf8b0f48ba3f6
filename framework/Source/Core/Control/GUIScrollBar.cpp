/*
 * Builds a scroll bar from a slider and two arrow buttons held as children of the composite, and
 * uses the slider's value to move another object. The bar observes its slider, so each value
 * change reaches OnNotification. There the scrolled object is shifted against the difference from
 * the last value, which is kept in m_iOldValue. Pressing an arrow registers a timer whose animate
 * calls step the slider until a click or drag end removes the timer. RecalculateScrollingRange
 * derives the slider range from the scrolled object's extent and a clipper size, then lays out the
 * slider and its knob. The scrolled object is kept both as a pointer and as an ID, and the pointer
 * is resolved from the ID when first needed after streaming.
 */
#include "GUIScrollBar.h"

#include <limits>
#include <new>

#include "GUI.h"
#include "GUIButton.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUIJoinedChild.h"
#include "GUILayouterAnchor.h"
#include "GUISlider.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"
#include "GUIValue.h"

namespace
{
// Source name passed with each trace entry this file writes.
const char* const kpcSource = "framework/Source/Core/Control/GUIScrollBar";
// Edge length of the bar and of every part at creation, before the parent's size and layout
// stretch them.
const float kvPartSize = 20.0f;
// Nine-patch border used on all four sides of each arrow button image.
const unsigned int kuiButtonBorder = 5;

// Shared event handler; the pressed and dragged objects it reports decide whether an arrow button
// starts or stops repeated scrolling.
CGUIEventHandler& Events()
{
    return CGUIComponentManager::GetInstance().GetEventHandler();
}

// The part keeps its anchor layouter; one the heap cannot hold is an
// exception for the bar that makes it.
void Anchor(CGUIObject* pkObject, bool bTop, bool bBottom, bool bLeft, bool bRight)
{
    CGUILayouterAnchor* pkAnchor = new (std::nothrow) CGUILayouterAnchor(pkObject);
    if (pkAnchor == nullptr)
    {
        throw CGUIException();
    }
    pkAnchor->SetAnchors(bTop, bBottom, bLeft, bRight);
}

// The same image fills all five image slots the button takes, with a fixed border so the arrow
// image scales without distorting its edges.
void SetButtonImages(CGUIButton* pkButton, ImageResource_t eImage)
{
    pkButton->SetImages(eImage, eImage, eImage, eImage, eImage);
    pkButton->GetNinePatch().Assign(kuiButtonBorder, kuiButtonBorder, kuiButtonBorder, kuiButtonBorder);
}
} // namespace

// Leaves every part pointer null; ReadFromStream later finds the parts among the children read
// from the stream.
CGUIScrollBar::CGUIScrollBar() : CGUICompositeObject()
{
    Init();
}

// The bar starts as a kvPartSize square; CreateChildObjects then stretches it to the parent along
// its orientation.
CGUIScrollBar::CGUIScrollBar(CGUICompositeObject* pkParent, CGUIObject* pkScrolledObject, unsigned int uiStepSize,
                             CGUIRange::Base_t eBase, CGUICommonEnums::Orientation_t eOrientation,
                             const ObjectHandle_t& eID)
    : CGUICompositeObject(pkParent, 0.0f, 0.0f, kvPartSize, kvPartSize, eID)
{
    Init();
    CreateChildObjects(uiStepSize, eBase, eOrientation);
    SetScrolledObject(pkScrolledObject);
    // Each bound change is followed by CheckForValueChange, so a value the slider adjusts is
    // reported, and the bar as observer updates m_iOldValue before the next change.
    if (m_pkSlider != nullptr)
    {
        m_pkSlider->SetMaximumLevelIsAlwaysValid(true);
        m_pkSlider->CheckForValueChange();
        m_pkSlider->SetMinValue(0);
        m_pkSlider->CheckForValueChange();
        m_pkSlider->SetSliderTrackDistance(0.0f);
    }
}

CGUIScrollBar::~CGUIScrollBar()
{
}

// Defaults shared by both constructors; m_uiScrollInterval is the timer interval used for repeated
// arrow scrolling.
void CGUIScrollBar::Init()
{
    SetXMLTag("GUIScrollBar");
    m_uiScrollInterval = 40;
    m_bScrollDownRight = false;
    m_iOldValue = 0;
    m_pkScrolledObject = nullptr;
    m_pkSlider = nullptr;
    m_pkUpLeftButton = nullptr;
    m_pkDownRightButton = nullptr;
    m_eScrolledObject = NO_HANDLE;
    m_bAutoStretch = true;
}

void CGUIScrollBar::CreateChildObjects(unsigned int uiStepSize, CGUIRange::Base_t eBase,
                                       CGUICommonEnums::Orientation_t eOrientation)
{
    // A part that cannot be made ends the construction with an exception;
    // the parts made so far are children, which the composite deletes.
    const int iMax = static_cast<int>(uiStepSize);
    // The slider starts with range 0 to uiStepSize and step uiStepSize, e.g. 0..10 for step 10,
    // until RecalculateScrollingRange sets the real maximum.
    m_pkSlider = HeldChild(new (std::nothrow) CGUISlider(this, 0.0f, 0.0f, kvPartSize, kvPartSize, 0, 0, iMax,
                                                         uiStepSize, eBase, eOrientation),
                           this);
    m_pkSlider->SetStretchImages(true);
    // Registering as observer routes every slider value change into OnNotification.
    m_pkSlider->AddValueObserver(this);
    m_pkUpLeftButton = HeldChild(
        new (std::nothrow) CGUIButton(this, 0.0f, 0.0f, kvPartSize, kvPartSize, Vok_String(), CGUICommandPtr()), this);
    m_pkDownRightButton = HeldChild(
        new (std::nothrow) CGUIButton(this, 0.0f, 0.0f, kvPartSize, kvPartSize, Vok_String(), CGUICommandPtr()), this);
    // Starting from the slider's own value means the first notification moves the scrolled object
    // only by a real difference.
    m_iOldValue = m_pkSlider->GetRange().GetValue();
    SetFocussable(false, false);

    // The slider follows the bar on all four edges; horizontal buttons keep their own left or
    // right edge, vertical ones their top or bottom edge.
    Anchor(m_pkSlider, true, true, true, true);
    if (eOrientation == CGUICommonEnums::OR_HORIZONTAL)
    {
        Anchor(m_pkUpLeftButton, true, true, true, false);
        Anchor(m_pkDownRightButton, true, true, false, true);
    }
    else if (eOrientation == CGUICommonEnums::OR_VERTICAL)
    {
        Anchor(m_pkUpLeftButton, true, false, true, true);
        Anchor(m_pkDownRightButton, false, true, true, true);
    }

    // Position captured before resizing; it enters the down/right button's offset and size.
    const float vX = GetRelXPos();
    const float vY = GetRelYPos();
    if (eOrientation == CGUICommonEnums::OR_HORIZONTAL)
    {
        // Horizontal buttons are squares of the bar height: with width 300, height 20 and X 0, the
        // left button sits at 0 and the right one at 280.
        if (GetParent() != nullptr)
        {
            SetWidth(GetParent()->GetWidth());
        }
        m_pkSlider->SetImages(IMG_STDCTRL_SCROLLBAR_BACK_H, IMG_STDCTRL_SCROLLBAR_SLD_H, IMG_STDCTRL_SCROLLBAR_SLD_H,
                              IMG_STDCTRL_SCROLLBAR_SLD_H, DUMMY_IMAGE);
        // Border only at the track's two ends, so the horizontal track stretches in its middle.
        m_pkSlider->GetNinePatch().Assign(2, 2, 0, 0);
        SetButtonImages(m_pkUpLeftButton, IMG_STDCTRL_BUTTON_LEFT);
        SetButtonImages(m_pkDownRightButton, IMG_STDCTRL_BUTTON_RIGHT);
        const float vW = GetWidth();
        const float vH = GetHeight();
        m_pkUpLeftButton->SetRelXPos(0.0f);
        m_pkUpLeftButton->SetRelYPos(0.0f);
        m_pkUpLeftButton->SetWidth(vH);
        m_pkUpLeftButton->SetHeight(vH);
        m_pkDownRightButton->SetRelXPos(vX + vW - vH);
        m_pkDownRightButton->SetRelYPos(0.0f);
        m_pkDownRightButton->SetWidth(vH);
        m_pkDownRightButton->SetHeight(vY + vH);
    }
    else if (eOrientation == CGUICommonEnums::OR_VERTICAL)
    {
        if (GetParent() != nullptr)
        {
            SetHeight(GetParent()->GetHeight());
        }
        m_pkSlider->SetImages(IMG_STDCTRL_SCROLLBAR_BACK_V, IMG_STDCTRL_SCROLLBAR_SLD_V, IMG_STDCTRL_SCROLLBAR_SLD_V,
                              IMG_STDCTRL_SCROLLBAR_SLD_V, DUMMY_IMAGE);
        m_pkSlider->GetNinePatch().Assign(0, 0, 2, 2);
        SetButtonImages(m_pkUpLeftButton, IMG_STDCTRL_BUTTON_UP);
        SetButtonImages(m_pkDownRightButton, IMG_STDCTRL_BUTTON_DOWN);
        const float vW = GetWidth();
        const float vH = GetHeight();
        m_pkUpLeftButton->SetRelXPos(0.0f);
        m_pkUpLeftButton->SetRelYPos(0.0f);
        m_pkUpLeftButton->SetWidth(vW);
        m_pkUpLeftButton->SetHeight(vW);
        m_pkDownRightButton->SetRelXPos(0.0f);
        m_pkDownRightButton->SetRelYPos(vY + vH - vW);
        m_pkDownRightButton->SetWidth(vX + vW);
        m_pkDownRightButton->SetHeight(vW);
    }
    else
    {
        // An unknown orientation has no anchors or images set and returns before sizing the
        // slider, which stays a kvPartSize square.
        CGUITrace::Log("ERROR: ", "CGUIScrollBar:  Illegal orientation value supplied. Ignored. \n", kpcSource,
                       Vok_String(__LINE__));
        return;
    }
    // The slider first covers the whole bar; AdaptSliderSize later fits it between the buttons.
    m_pkSlider->SetWidth(GetWidth());
    m_pkSlider->SetHeight(GetHeight());
}

// The ID is kept beside the pointer so the target can be written to a stream and found again after
// reading.
void CGUIScrollBar::SetScrolledObject(CGUIObject* pkObject)
{
    m_pkScrolledObject = pkObject;
    m_eScrolledObject = (pkObject != nullptr) ? pkObject->GetID() : NO_HANDLE;
}

unsigned int CGUIScrollBar::GetScrollSpeed() const
{
    // Without a slider the speed is 0, which makes ScrollStep a no-op in value terms.
    return (m_pkSlider != nullptr) ? m_pkSlider->GetAnimationSpeed() : 0;
}

void CGUIScrollBar::SetScrollSpeed(unsigned int uiSpeed)
{
    if (m_pkSlider != nullptr)
    {
        m_pkSlider->SetAnimationSpeed(uiSpeed);
    }
}

const CGUIRange& CGUIScrollBar::GetRange() const
{
    if (m_pkSlider == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUIScrollBar::GetRange: Slider pointer is null!\n", kpcSource,
                       Vok_String(__LINE__));
        throw CGUIException();
    }
    return m_pkSlider->GetRange();
}

CGUICommonEnums::Orientation_t CGUIScrollBar::GetOrientation() const
{
    return (m_pkSlider != nullptr) ? m_pkSlider->GetOrientation() : CGUICommonEnums::OR_HORIZONTAL;
}

// The slider gets the value as an int; without a slider, observers receive the original value
// directly. The result is always true.
bool CGUIScrollBar::SetValue(const CGUIValue& kValue)
{
    if (m_pkSlider != nullptr)
    {
        m_pkSlider->SetValue(CGUIValue(kValue.ToInt()));
    }
    else
    {
        NotifyValueObservers(kValue, 0, 0);
    }
    return true;
}

// Cached pointers are cleared before the base removes the child, so the null checks elsewhere skip
// a removed part.
void CGUIScrollBar::RemoveObject(CGUIObject* pkObject)
{
    if (pkObject == m_pkSlider)
    {
        m_pkSlider = nullptr;
    }
    if (pkObject == m_pkUpLeftButton)
    {
        m_pkUpLeftButton = nullptr;
    }
    if (pkObject == m_pkDownRightButton)
    {
        m_pkDownRightButton = nullptr;
    }
    CGUICompositeObject::RemoveObject(pkObject);
}

void CGUIScrollBar::OnNotification(const CGUIValue& kValue, const CGUIObject*, Vok_UInt, Vok_UInt)
{
    // After streaming only the ID is known; the pointer is looked up on the first notification.
    if ((m_pkScrolledObject == nullptr) && (m_eScrolledObject != NO_HANDLE))
    {
        m_pkScrolledObject = CGUI::GetInstance().GetObjectByID(m_eScrolledObject, false);
    }
    const int iValue = kValue.ToInt();
    if ((m_pkScrolledObject != nullptr) && (iValue != m_iOldValue))
    {
        // E.g. old value 10, new 30: delta 20, so the object's position drops by 20 and content
        // moves opposite to the thumb. m_iOldValue is updated even without a target.
        const float vDelta = static_cast<float>(iValue - m_iOldValue);
        if (GetOrientation() == CGUICommonEnums::OR_HORIZONTAL)
        {
            m_pkScrolledObject->SetRelXPos(m_pkScrolledObject->GetRelXPos() - vDelta);
        }
        else
        {
            m_pkScrolledObject->SetRelYPos(m_pkScrolledObject->GetRelYPos() - vDelta);
        }
        m_pkScrolledObject->InvalidateArea();
    }
    m_iOldValue = iValue;
}

// The null check keeps a null argument from matching a button pointer that has been cleared.
bool CGUIScrollBar::IsArrowButton(const CGUIObject* pkObject) const
{
    return (pkObject != nullptr) && ((pkObject == m_pkUpLeftButton) || (pkObject == m_pkDownRightButton));
}

void CGUIScrollBar::ScrollStep()
{
    if (m_pkSlider == nullptr)
    {
        return;
    }
    const int iSpeed = static_cast<int>(GetScrollSpeed());
    // Steps from the last notified value, not a fresh slider read: old value 50 with speed 5
    // requests 55 toward down/right, 45 otherwise.
    m_pkSlider->SetValue(CGUIValue(m_bScrollDownRight ? m_iOldValue + iSpeed : m_iOldValue - iSpeed));
    InvalidateArea();
}

bool CGUIScrollBar::DoButtonDown(const float&, const float&)
{
    CGUIObject* pkPressed = Events().GetPressedObject();
    if (!IsArrowButton(pkPressed))
    {
        return false;
    }
    // Direction is fixed at press time; the timer then calls DoAnimate every m_uiScrollInterval
    // until it is removed.
    m_bScrollDownRight = (pkPressed == m_pkDownRightButton);
    CGUIControlHelper::AddTimerCallback(m_uiScrollInterval, this);
    return true;
}

void CGUIScrollBar::DoAnimate(const float&)
{
    ScrollStep();
}

bool CGUIScrollBar::DoClick(const float&, const float&)
{
    // A click on an arrow gives at least one step even if the timer never fired, then ends the
    // repeat.
    if ((m_pkSlider == nullptr) || (m_pkUpLeftButton == nullptr) || (m_pkDownRightButton == nullptr) ||
        !IsArrowButton(Events().GetPressedObject()))
    {
        return false;
    }
    ScrollStep();
    CGUIControlHelper::RemoveTimerCallback(this);
    return true;
}

bool CGUIScrollBar::DoDragEnd(const float&, const float&)
{
    // Releasing a drag on an arrow must also stop the timer, or scrolling would repeat with no
    // button held.
    if (IsArrowButton(Events().GetDraggedObject()))
    {
        CGUIControlHelper::RemoveTimerCallback(this);
    }
    return false;
}

// Only toggles visibility; AdaptSliderSize must run afterwards for the slider to fill or free the
// buttons' space.
void CGUIScrollBar::HideButtons(const bool& bHide)
{
    if (m_pkUpLeftButton != nullptr)
    {
        m_pkUpLeftButton->SetInvisible(bHide);
    }
    if (m_pkDownRightButton != nullptr)
    {
        m_pkDownRightButton->SetInvisible(bHide);
    }
}

void CGUIScrollBar::AdaptSliderSize()
{
    if ((m_pkSlider == nullptr) || (m_pkUpLeftButton == nullptr) || (m_pkDownRightButton == nullptr))
    {
        return;
    }
    const bool bHorizontal = (GetOrientation() == CGUICommonEnums::OR_HORIZONTAL);
    // If either button is hidden, the slider spans the bar's whole length.
    if (m_pkUpLeftButton->IsInvisible() || m_pkDownRightButton->IsInvisible())
    {
        if (bHorizontal)
        {
            m_pkSlider->SetRelXPos(0.0f);
            m_pkSlider->SetWidth(GetWidth());
        }
        else
        {
            m_pkSlider->SetRelYPos(0.0f);
            m_pkSlider->SetHeight(GetHeight());
        }
        return;
    }
    if (bHorizontal)
    {
        // E.g. width 200 with two 20-wide buttons: slider at 20 with width 160, right button at
        // 180; a too-small bar clamps the slider to 0.
        m_pkSlider->SetRelXPos(m_pkUpLeftButton->GetRelXPosREdge());
        float vWidth = GetWidth() - m_pkUpLeftButton->GetWidth() - m_pkDownRightButton->GetWidth();
        m_pkSlider->SetWidth((vWidth < 0.0f) ? 0.0f : vWidth);
        m_pkDownRightButton->SetRelXPos(m_pkSlider->GetRelXPosREdge());
    }
    else
    {
        m_pkSlider->SetRelYPos(m_pkUpLeftButton->GetRelYPosBEdge());
        float vHeight = GetHeight() - m_pkUpLeftButton->GetHeight() - m_pkDownRightButton->GetHeight();
        m_pkSlider->SetHeight((vHeight < 0.0f) ? 0.0f : vHeight);
        m_pkDownRightButton->SetRelYPos(m_pkSlider->GetRelYPosBEdge());
    }
}

// Knob length is L*L/(range+L): length 100 and range 300 give 25; a range of 0 gives the full
// length. A total of 0 yields 0 instead of dividing.
void CGUIScrollBar::AdaptKnobSize()
{
    if (m_pkSlider == nullptr)
    {
        return;
    }
    const bool bHorizontal = (GetOrientation() == CGUICommonEnums::OR_HORIZONTAL);
    const float vLength = bHorizontal ? m_pkSlider->GetWidth() : m_pkSlider->GetHeight();
    const CGUIRange& rkRange = m_pkSlider->GetRange();
    const float vRange = static_cast<float>(rkRange.GetMaxValue()) - static_cast<float>(rkRange.GetMinValue());
    const float vTotal = vRange + vLength;
    const float vKnob = (vTotal == 0.0f) ? 0.0f : vLength * vLength / vTotal;
    if (bHorizontal)
    {
        m_pkSlider->SetKnobSizeHorizontal(vKnob);
    }
    else
    {
        m_pkSlider->SetKnobSizeVertical(vKnob);
    }
}

void CGUIScrollBar::RecalculateScrollingRange(float vClipperSize)
{
    if ((m_pkScrolledObject == nullptr) || (m_pkSlider == nullptr))
    {
        return;
    }
    // Setting the value to 0 notifies the bar, moving the object back to its unscrolled position;
    // its extent is read there, then the old value is restored.
    const int iValue = m_pkSlider->GetRange().GetValue();
    SetValue(CGUIValue(0));
    const bool bHorizontal = (GetOrientation() == CGUICommonEnums::OR_HORIZONTAL);
    // E.g. content height 500, clipper 200, unscrolled Y 0: maximum 300.
    const float vMax = bHorizontal
                           ? m_pkScrolledObject->GetWidth() - vClipperSize + m_pkScrolledObject->GetRelXPos()
                           : m_pkScrolledObject->GetHeight() - vClipperSize + m_pkScrolledObject->GetRelYPos();
    SetValue(CGUIValue(iValue));
    // Content larger than an int counts (a damaged record) scrolls as far as
    // an int goes; no range below 0.
    const float vIntLimit = static_cast<float>(std::numeric_limits<int>::max());
    // The negated test also sends NaN to 0.
    const int iMax = !(vMax > 0.0f) ? 0
                     : (vMax >= vIntLimit) ? std::numeric_limits<int>::max()
                                           : static_cast<int>(vMax);
    m_pkSlider->SetRange(0, iMax);
    m_pkSlider->CheckForValueChange();
    AdaptSliderSize();
    AdaptKnobSize();
}

void CGUIScrollBar::AttachSlider()
{
    // Parts are found by child index in their creation order: slider, up/left button, down/right
    // button; a child of another type yields null.
    m_pkSlider = dynamic_cast<CGUISlider*>(GetChild(0));
    m_pkUpLeftButton = dynamic_cast<CGUIButton*>(GetChild(1));
    m_pkDownRightButton = dynamic_cast<CGUIButton*>(GetChild(2));
    if ((m_pkUpLeftButton == nullptr) || (m_pkDownRightButton == nullptr))
    {
        CGUITrace::Log("WARNING: ", "CGUIScrollBar::ReadFromStream(): Could not find ScrollBar-Buttons. \n",
                       kpcSource, Vok_String(__LINE__));
    }
    else if (m_pkUpLeftButton->IsInvisible() || m_pkDownRightButton->IsInvisible())
    {
        // One hidden button hides both, so the slider layout treats them alike.
        HideButtons(true);
    }
    if (m_pkSlider != nullptr)
    {
        // A slider whose value the heap leaves the bar unable to observe does
        // not scroll; the bar stays whole without it.
        try
        {
            m_pkSlider->AddValueObserver(this);
        }
        catch (const CGUIException&)
        {
        }
        m_pkSlider->SetStretchImages(m_bAutoStretch);
        AdaptSliderSize();
    }
    else
    {
        CGUITrace::Log("WARNING: ", "CGUIScrollBar::ReadFromStream(): Could not find ScrollBar-Slider. \n",
                       kpcSource, Vok_String(__LINE__));
    }
}

void CGUIScrollBar::ReadFromStream()
{
    // Detach from the old slider before its pointer is dropped, so it no longer notifies this bar.
    if (m_pkSlider != nullptr)
    {
        m_pkSlider->RemoveValueObserver(this);
    }
    m_pkScrolledObject = nullptr;
    m_pkSlider = nullptr;
    m_pkUpLeftButton = nullptr;
    m_pkDownRightButton = nullptr;
    m_iOldValue = 0;
    m_eScrolledObject = NO_HANDLE;
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Version 3 and up read the base first, then the bar's tagged fields (the target ID from 4);
    // version 2 reads the interval first; older streams name it AnimationScrollSpeed and carry a
    // stored value that is read and dropped.
    const unsigned uiVersion = ReadStreamingHeader(SCROLLBAR_CLASS_VERSION, SCROLLBAR_CLASS_MIN_VERSION);
    if (uiVersion >= 3)
    {
        CGUICompositeObject::ReadFromStream();
        rkReader.DeleteCommentTag("GUIScrollBar");
        m_uiScrollInterval = static_cast<unsigned int>(rkReader.ReadInt("ScrollInterval"));
        if (uiVersion >= 4)
        {
            m_eScrolledObject = rkReader.ReadObjectID("ScrolledObject");
        }
        rkReader.DeleteCommentTag("/GUIScrollBar");
    }
    else if (uiVersion == 2)
    {
        m_uiScrollInterval = static_cast<unsigned int>(rkReader.ReadInt("ScrollInterval"));
        CGUICompositeObject::ReadFromStream();
    }
    else
    {
        m_uiScrollInterval = static_cast<unsigned int>(rkReader.ReadInt("AnimationScrollSpeed"));
        (void)rkReader.ReadUInt("OldValue");
        CGUICompositeObject::ReadFromStream();
    }
    // Attaching after the base has read the children lets the parts be found among them.
    AttachSlider();
}

void CGUIScrollBar::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the current layout, base first, matching the reader's branch for version 3 and
    // up.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_SCROLLBAR, SCROLLBAR_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIScrollBar");
    rkWriter.WriteInt(static_cast<int>(m_uiScrollInterval), "ScrollInterval");
    // A resolved pointer's ID is written; otherwise the stored ID, so a target not yet looked up
    // survives a save.
    rkWriter.WriteObjectID((m_pkScrolledObject != nullptr) ? m_pkScrolledObject->GetID() : m_eScrolledObject,
                           "ScrolledObject");
    rkWriter.WriteCommentTag("/GUIScrollBar");
    WriteStreamingFooter(bWriteClassID);
}
