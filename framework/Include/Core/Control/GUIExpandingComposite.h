// A collapsible section: a headline check box (the expand button, child 0)
// toggles a body container (a reposition composite, child 1). The section
// shrinks to the headline or grows back, at once or eased over a set time.
// Objects added once both parts exist go into the body.
#ifndef GUIEXPANDINGCOMPOSITE_H
#define GUIEXPANDINGCOMPOSITE_H

#include "GUIBehaviourDecorator.h"
#include "GUICompositeObject.h"
#include "GUIEasing.h"
#include "GUIFontResource.h"
#include "GUIImageResource.h"
#include "Vok_String.h"

class CGUICheckBox;
class CGUIExpandingCompositeBehaviour;
class CGUIRepositionCompositeObject;

class CGUIExpandingComposite : public CGUICompositeObject
{
public:
    static constexpr unsigned EXPANDINGCOMPOSITE_CLASS_VERSION = 2;
    static constexpr unsigned EXPANDINGCOMPOSITE_CLASS_MIN_VERSION = 1;
    // The period of an animation step, in milliseconds.
    static constexpr unsigned ANIMATION_STEP_MS = 25;

    CGUIExpandingComposite();
    ~CGUIExpandingComposite() override;

    // One eased step of a running expansion or collapse.
    void DoAnimate(const float& vTimes = 1.0f) override;
    bool AddObject(CGUIObject* pkObject) override;
    void RemoveObject(CGUIObject* pkObject) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // Finds or creates the button and the body and styles the button. A part
    // the heap cannot hold (the button, the body, the button's label or its
    // behaviour) is left out, and CGUIException thrown; the constructor then
    // gives back what it made.
    void Init();
    // The button across the top, the body directly below it.
    void UpdateElements();
    // Toggles between expanded and collapsed.
    void Expand();
    bool IsExpanded() const { return m_bExpanded; }

    void SetHeadline(const Vok_String& kHeadline);
    const Vok_String& GetHeadline() const { return m_kHeadline; }
    void SetFontID(const FontResource_t& eFontID);
    FontResource_t GetFontID() const { return m_eFontID; }
    // Each image held with one request.
    void SetImages(const ImageResource_t& eCollapsed, const ImageResource_t& eExpanded);
    void GetImages(ImageResource_t& reCollapsed, ImageResource_t& reExpanded) const;
    void SetAnimated(const bool& bAnimated) { m_bAnimated = bAnimated; }
    bool GetAnimated() const { return m_bAnimated; }
    void SetAnimationDuration(const unsigned& uiCollapse, const unsigned& uiExpand);
    void GetAnimationDuration(unsigned& ruiCollapse, unsigned& ruiExpand) const;
    CGUICheckBox* GetExpandButton() const { return m_pkExpandButton; }
    CGUIRepositionCompositeObject* GetContainer() const { return m_pkContainer; }

private:
    CGUIExpandingComposite(const CGUIExpandingComposite&);
    CGUIExpandingComposite& operator=(const CGUIExpandingComposite&);

    float ButtonHeight() const;
    // Init's work; false when a part was left out.
    bool MakeParts();
    // The parent's layouter runs again and the parent redraws its children.
    void TellParent();
    void DetachBehaviour();
    void WriteRecord(bool bWriteClassID);

    Vok_String m_kHeadline;
    FontResource_t m_eFontID;
    ImageResource_t m_eImageCollapsed;
    ImageResource_t m_eImageExpanded;
    bool m_bAnimated;
    unsigned m_uiDurationCollapse;
    unsigned m_uiDurationExpand;
    CGUICheckBox* m_pkExpandButton;
    CGUIRepositionCompositeObject* m_pkContainer;
    CGUIExpandingCompositeBehaviour* m_pkExpandBehaviour;
    bool m_bExpanded;
    CGUIEasing m_kEasing;
    float m_vElapsedTime;
    float m_vCurrentDuration;
    float m_vEaseHeightStart;
    float m_vEaseHeightEnd;
    float m_vHeadlineHeight;
};

// The decorator on the expand button: a click toggles the section.
class CGUIExpandingCompositeBehaviour : public CGUIBehaviourDecorator
{
public:
    CGUIExpandingCompositeBehaviour();
    ~CGUIExpandingCompositeBehaviour() override;

    CGUIBehaviourDecorator* Clone() const override;
    // Consumes the click.
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    // Written as no behaviour at all: it is made by its section, never read.
    void WriteToStream(bool bWriteClassID) override;
};

#endif
