/*
 * Builds a collapsible section from two children: a check box that shows the headline and a
 * reposition composite below it that holds the body. MakeParts either adopts the two children
 * already present or creates both. It then applies the headline, font and images and hangs a
 * CGUIExpandingCompositeBehaviour on the button, whose click calls Expand on the button's parent.
 * Expand changes only this composite's height, either at once or through timer ticks handled in
 * DoAnimate; the container keeps its own height, which is read back as the open body height. Once
 * both parts exist, AddObject sends further objects into the container. Writing detaches the
 * generated behaviour, and MakeParts restores it afterwards.
 */
#include "GUIExpandingComposite.h"

#include <new>

#include "GUICheckBox.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIException.h"
#include "GUIJoinedChild.h"
#include "GUILayouter.h"
#include "GUIRepositionCompositeObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIText.h"
#include "GfxWrap.h"

namespace
{
// The lowest height of the expand button, whatever the headline font.
const float kvMinButtonHeight = 16.0f;
} // namespace

CGUIExpandingComposite::CGUIExpandingComposite()
    : CGUICompositeObject(),
      m_kHeadline("Headline"),
      m_eFontID(DUMMY_FONT),
      m_eImageCollapsed(DUMMY_IMAGE),
      m_eImageExpanded(DUMMY_IMAGE),
      m_bAnimated(false),
      m_uiDurationCollapse(500),
      m_uiDurationExpand(500),
      m_pkExpandButton(nullptr),
      m_pkContainer(nullptr),
      m_pkExpandBehaviour(nullptr),
      m_bExpanded(true),
      m_kEasing(),
      m_vElapsedTime(0.0f),
      m_vCurrentDuration(0.0f),
      m_vEaseHeightStart(0.0f),
      m_vEaseHeightEnd(0.0f),
      m_vHeadlineHeight(0.0f)
{
    // Init throws CGUIException when MakeParts could not get a complete button, label, container
    // and behaviour, so a failed part ends construction.
    Init();
}

CGUIExpandingComposite::~CGUIExpandingComposite()
{
    // Animation ticks stop first so that no DoAnimate reaches a destroyed section; the images are
    // then freed and the fields set back to DUMMY_IMAGE.
    CGUIControlHelper::RemoveTimerCallback(this);
    CGUIControlHelper::FreeImage(m_eImageCollapsed);
    CGUIControlHelper::FreeImage(m_eImageExpanded);
    m_eImageCollapsed = DUMMY_IMAGE;
    m_eImageExpanded = DUMMY_IMAGE;
    // The button (and with it the behaviour) dies with the children.
    m_pkExpandBehaviour = nullptr;
}

float CGUIExpandingComposite::ButtonHeight() const
{
    // The measured headline height wins only above the floor: a 12-high headline gives a 16-high
    // button, and a 20-high one gives 20.
    return (m_vHeadlineHeight > kvMinButtonHeight) ? m_vHeadlineHeight : kvMinButtonHeight;
}

void CGUIExpandingComposite::Init()
{
    if (!MakeParts())
    {
        throw CGUIException();
    }
}

bool CGUIExpandingComposite::MakeParts()
{
    SetXMLTag("GUIExpandingComposite");
    // Without a font wrapper, or in a font it refuses, nothing can be
    // measured: the button keeps its least height.
    m_vHeadlineHeight = 0.0f;
    if (CGUIComponentManager::GetInstance().HasFntWrap() && CGUIControlHelper::SelectFont(m_eFontID))
    {
        float vWidth = 0.0f;
        CGUIControlHelper::Gfx().RequiredSpace(&m_kHeadline, vWidth, m_vHeadlineHeight);
    }

    // Two children are taken as the parts already made, as after an earlier Init from SetHeadline,
    // SetFontID or SetImages, or after a stream read. A child of another type gives a null part,
    // and MakeParts reports failure.
    if (GetNumberOfChildren() == 2)
    {
        m_pkExpandButton = dynamic_cast<CGUICheckBox*>(GetChild(0));
        m_pkContainer = dynamic_cast<CGUIRepositionCompositeObject*>(GetChild(1));
    }
    else
    {
        const float vButtonHeight = ButtonHeight();
        m_pkExpandButton = JoinedChild(
            new (std::nothrow) CGUICheckBox(this, 0.0f, 0.0f, GetWidth(), vButtonHeight, true, NO_HANDLE), this);
        // Creation uses nothrow new, so an allocation failure leaves a null part that bWhole
        // reports, rather than an exception here.
        if (m_pkExpandButton != nullptr)
        {
            m_pkExpandButton->SetXMLTag("ExpandButton");
        }
        // A section lower than its headline gets an empty body, not one of
        // negative height.
        const float vBodyHeight = (GetHeight() > vButtonHeight) ? GetHeight() - vButtonHeight : 0.0f;
        // With a height of 100 and a 16-high button, the container starts at y 16 with height 84.
        m_pkContainer = JoinedChild(new (std::nothrow) CGUIRepositionCompositeObject(
                                        this, 0.0f, vButtonHeight, GetWidth(), vBodyHeight,
                                        CGUILayoutHelper::REPOSITION_ALIGN_INVALID, 0.0f, NO_HANDLE),
                                    this);
        if (m_pkContainer != nullptr)
        {
            m_pkContainer->SetXMLTag("Container");
        }
    }
    // bWhole gathers every check below, yet MakeParts still sets up whatever part exists, so a
    // partial result is usable as far as it goes.
    bool bWhole = (m_pkExpandButton != nullptr) && (m_pkContainer != nullptr);
    if (m_pkExpandButton != nullptr)
    {
        m_pkExpandButton->SetLabel(m_kHeadline);
        CGUIText* pkLabel = m_pkExpandButton->GetLabel();
        if (pkLabel != nullptr)
        {
            pkLabel->SetFont(m_eFontID);
        }
        bWhole = bWhole && (pkLabel != nullptr);
        const ImageResource_t eE = m_eImageExpanded;
        const ImageResource_t eC = m_eImageCollapsed;
        // The first five image slots take the expanded image and the last five the collapsed one.
        m_pkExpandButton->SetImages(eE, eE, eE, eE, eE, eC, eC, eC, eC, eC);
        // A behaviour is made when none is held or the button carries a different one, as after
        // DetachBehaviour or a stream read. A repeated Init with the behaviour still attached adds
        // none.
        if ((m_pkExpandBehaviour == nullptr) || (m_pkExpandButton->GetBehaviour() != m_pkExpandBehaviour))
        {
            // Without its behaviour the button does not toggle the section.
            m_pkExpandBehaviour = new (std::nothrow) CGUIExpandingCompositeBehaviour();
            if (m_pkExpandBehaviour != nullptr)
            {
                m_pkExpandButton->SetBehaviour(m_pkExpandBehaviour);
            }
            bWhole = bWhole && (m_pkExpandBehaviour != nullptr);
        }
        // The button's selected state mirrors m_bExpanded, which Expand and DoAnimate keep in
        // step.
        m_pkExpandButton->SetSelected(m_bExpanded);
    }
    UpdateElements();
    return bWhole;
}

void CGUIExpandingComposite::UpdateElements()
{
    // Does nothing until both parts exist. Only positions and the button's size are set; the
    // container's height stays as it is, so collapsing never loses the body height that Expand
    // reads back.
    if ((m_pkExpandButton == nullptr) || (m_pkContainer == nullptr))
    {
        return;
    }
    m_pkExpandButton->SetRelXPos(0.0f);
    m_pkExpandButton->SetRelYPos(0.0f);
    m_pkExpandButton->SetWidth(GetWidth());
    m_pkExpandButton->SetHeight(ButtonHeight());
    m_pkContainer->SetRelXPos(0.0f);
    m_pkContainer->SetRelYPos(m_pkExpandButton->GetHeight());
}

bool CGUIExpandingComposite::AddObject(CGUIObject* pkObject)
{
    // Once both parts exist and are among the children, new objects go into the container. The
    // parts themselves, and anything added while the part pointers are null (during MakeParts or a
    // stream read), go to the composite itself.
    if ((m_pkExpandButton != nullptr) && (m_pkContainer != nullptr) && (GetNumberOfChildren() >= 2) &&
        (pkObject != m_pkExpandButton) && (pkObject != m_pkContainer))
    {
        return m_pkContainer->AddObject(pkObject);
    }
    return CGUICompositeObject::AddObject(pkObject);
}

void CGUIExpandingComposite::RemoveObject(CGUIObject* pkObject)
{
    // Clearing the pointers before the base removal makes UpdateElements, Expand and DoAnimate
    // skip the missing part.
    if ((pkObject != nullptr) && (pkObject == m_pkExpandButton))
    {
        // The behaviour goes with the button.
        m_pkExpandButton = nullptr;
        m_pkExpandBehaviour = nullptr;
    }
    if ((pkObject != nullptr) && (pkObject == m_pkContainer))
    {
        m_pkContainer = nullptr;
    }
    CGUICompositeObject::RemoveObject(pkObject);
}

void CGUIExpandingComposite::SetWidth(const float& vWidth)
{
    // An unchanged width returns early and skips re-placing the parts; a real change stretches the
    // button to the new width.
    if (vWidth == GetWidth())
    {
        return;
    }
    CGUICompositeObject::SetWidth(vWidth);
    UpdateElements();
}

void CGUIExpandingComposite::SetHeight(const float& vHeight)
{
    // Expand and DoAnimate resize the section here; each real change re-places the container
    // directly below the button.
    if (vHeight == GetHeight())
    {
        return;
    }
    CGUICompositeObject::SetHeight(vHeight);
    UpdateElements();
}

void CGUIExpandingComposite::TellParent()
{
    // Lets the parent's layouter move siblings after a height change and repaints the parent's
    // children; without a parent nothing happens.
    CGUICompositeObject* pkParent = GetParent();
    if (pkParent == nullptr)
    {
        return;
    }
    if (pkParent->GetLayouter() != nullptr)
    {
        pkParent->GetLayouter()->DoLayout(CGUILayouter::CHANGED_HEIGHT);
    }
    pkParent->InvalidateChildren();
}

void CGUIExpandingComposite::Expand()
{
    if ((m_pkExpandButton == nullptr) || (m_pkContainer == nullptr))
    {
        return;
    }
    // c is the full body height and b the headline height; collapsing leaves c unchanged, since
    // only this composite's height shrinks.
    const float c = m_pkContainer->GetHeight();
    const float b = m_pkExpandButton->GetHeight();
    if (m_bAnimated)
    {
        // When animated, the ease runs from c to 0 when collapsing and from 0 to c when expanding,
        // with the matching duration. m_bExpanded and the button change only when DoAnimate
        // reaches the end.
        m_vCurrentDuration = static_cast<float>(m_bExpanded ? m_uiDurationCollapse : m_uiDurationExpand);
        m_vEaseHeightStart = m_bExpanded ? c : 0.0f;
        m_vEaseHeightEnd = m_bExpanded ? 0.0f : c;
        m_vElapsedTime = 0.0f;
        CGUIControlHelper::AddTimerCallback(ANIMATION_STEP_MS, this);
        return;
    }
    // Without animation, with c 84 and b 16, an open section drops to 16 and a closed one grows to
    // 100, and then the state flips.
    SetHeight((m_bExpanded ? 0.0f : c) + b);
    TellParent();
    m_bExpanded = !m_bExpanded;
    m_pkExpandButton->SetSelected(m_bExpanded);
}

void CGUIExpandingComposite::DoAnimate(const float& vTimes)
{
    // A part removed mid-animation stops the ticks.
    if ((m_pkExpandButton == nullptr) || (m_pkContainer == nullptr))
    {
        CGUIControlHelper::RemoveTimerCallback(this);
        return;
    }
    // vTimes counts elapsed ticks, so the time grows by that many steps of ANIMATION_STEP_MS.
    m_vElapsedTime += vTimes * static_cast<float>(ANIMATION_STEP_MS);
    // The last step lands on the end height exactly (the comparison below
    // must succeed), and a duration of 0 ends at once.
    float h = m_vEaseHeightEnd;
    if (m_vElapsedTime < m_vCurrentDuration)
    {
        // Linear easing goes from the start by the change over the duration: collapsing 84 over
        // 500 gives about 42 at 250.
        h = m_kEasing.Ease(CGUIEasing::EASE_LINEAR, m_vElapsedTime, m_vEaseHeightStart,
                           m_vEaseHeightEnd - m_vEaseHeightStart, m_vCurrentDuration);
    }
    SetHeight(h + m_pkExpandButton->GetHeight());
    InvalidateArea();
    TellParent();
    if (h == m_vEaseHeightEnd)
    {
        CGUIControlHelper::RemoveTimerCallback(this);
        // A final height of 0 counts as collapsed and any other as expanded.
        m_bExpanded = (h != 0.0f);
        m_pkExpandButton->SetSelected(m_bExpanded);
    }
}

void CGUIExpandingComposite::SetHeadline(const Vok_String& kHeadline)
{
    m_kHeadline = kHeadline;
    // Init re-measures the headline and puts it on the existing button; it throws if the parts are
    // incomplete.
    Init();
}

void CGUIExpandingComposite::SetFontID(const FontResource_t& eFontID)
{
    m_eFontID = eFontID;
    // Init re-measures the headline in the new font, which sets the button height, and hands the
    // font to the label.
    Init();
}

void CGUIExpandingComposite::SetImages(const ImageResource_t& eCollapsed, const ImageResource_t& eExpanded)
{
    CGUIControlHelper::ReplaceImage(m_eImageCollapsed, eCollapsed);
    CGUIControlHelper::ReplaceImage(m_eImageExpanded, eExpanded);
    // Init hands the replaced images to the button's ten image slots.
    Init();
}

void CGUIExpandingComposite::GetImages(ImageResource_t& reCollapsed, ImageResource_t& reExpanded) const
{
    reCollapsed = m_eImageCollapsed;
    reExpanded = m_eImageExpanded;
}

void CGUIExpandingComposite::SetAnimationDuration(const unsigned& uiCollapse, const unsigned& uiExpand)
{
    // New durations apply from the next Expand; a running animation keeps the duration copied when
    // it started.
    m_uiDurationCollapse = uiCollapse;
    m_uiDurationExpand = uiExpand;
}

void CGUIExpandingComposite::GetAnimationDuration(unsigned& ruiCollapse, unsigned& ruiExpand) const
{
    ruiCollapse = m_uiDurationCollapse;
    ruiExpand = m_uiDurationExpand;
}

void CGUIExpandingComposite::DetachBehaviour()
{
    // The button is unhooked only while it still carries this section's behaviour. The pointer is
    // cleared in any case, so the next MakeParts makes a new one.
    if ((m_pkExpandButton != nullptr) && (m_pkExpandBehaviour != nullptr) &&
        (m_pkExpandButton->GetBehaviour() == m_pkExpandBehaviour))
    {
        m_pkExpandButton->SetBehaviour(nullptr);
    }
    m_pkExpandBehaviour = nullptr;
}

void CGUIExpandingComposite::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion =
        ReadStreamingHeader(EXPANDINGCOMPOSITE_CLASS_VERSION, EXPANDINGCOMPOSITE_CLASS_MIN_VERSION);
    // Before the base record replaces the children, the generated behaviour is unhooked, ticks
    // stop and the part pointers are cleared, so AddObject puts the read children into the
    // composite directly.
    DetachBehaviour();
    CGUIControlHelper::RemoveTimerCallback(this);
    m_pkExpandButton = nullptr;
    m_pkContainer = nullptr;
    CGUICompositeObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUIExpandingComposite");
    m_kHeadline = rkReader.ReadString("Headline");
    // Version 1 records hold only the headline; the font, images and animation settings keep their
    // current values.
    if (uiVersion >= 2)
    {
        m_eFontID = rkReader.ReadFontID("FontID");
        const ImageResource_t eCollapsed = rkReader.ReadImageID("ImageCollapsed");
        const ImageResource_t eExpanded = rkReader.ReadImageID("ImageExpanded");
        CGUIControlHelper::ReplaceImage(m_eImageCollapsed, eCollapsed);
        CGUIControlHelper::ReplaceImage(m_eImageExpanded, eExpanded);
        rkReader.DeleteCommentTag("Animation");
        m_bAnimated = rkReader.ReadBool("Animated");
        m_uiDurationCollapse = rkReader.ReadUInt("DurationCollapse");
        m_uiDurationExpand = rkReader.ReadUInt("DurationExpand");
        rkReader.DeleteCommentTag("/Animation");
    }
    rkReader.DeleteCommentTag("/GUIExpandingComposite");
    // The button read from the record says whether the section is open.
    CGUICheckBox* pkButton = (GetNumberOfChildren() == 2) ? dynamic_cast<CGUICheckBox*>(GetChild(0)) : nullptr;
    if (pkButton != nullptr)
    {
        m_bExpanded = pkButton->IsSelected();
    }
    // MakeParts adopts the two read children. Its result is not checked here, so a missing part
    // stays null and the guarded methods skip it.
    MakeParts();
    UpdateElements();
}

void CGUIExpandingComposite::WriteToStream(bool bWriteClassID)
{
    // The generated behaviour is not part of the record; it is made again
    // once the record is written, so the button keeps toggling.
    DetachBehaviour();
    // A failed write still gets its behaviour back before the error is passed on.
    try
    {
        WriteRecord(bWriteClassID);
    }
    catch (...)
    {
        MakeParts();
        throw;
    }
    MakeParts();
}

void CGUIExpandingComposite::WriteRecord(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Writes the current version with every field, in the order that the version-2-and-later
    // branch of ReadFromStream reads them.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_EXPANDINGCOMPOSITE,
                         EXPANDINGCOMPOSITE_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIExpandingComposite");
    rkWriter.WriteString(m_kHeadline, "Headline");
    rkWriter.WriteFontID(m_eFontID, "FontID");
    rkWriter.WriteImageID(m_eImageCollapsed, "ImageCollapsed");
    rkWriter.WriteImageID(m_eImageExpanded, "ImageExpanded");
    rkWriter.WriteCommentTag("Animation");
    rkWriter.WriteBool(m_bAnimated, "Animated");
    rkWriter.WriteUInt(m_uiDurationCollapse, "DurationCollapse");
    rkWriter.WriteUInt(m_uiDurationExpand, "DurationExpand");
    rkWriter.WriteCommentTag("/Animation");
    rkWriter.WriteCommentTag("/GUIExpandingComposite");
    WriteStreamingFooter(bWriteClassID);
}

// ---------------------------------------------------------------------------

CGUIExpandingCompositeBehaviour::CGUIExpandingCompositeBehaviour() : CGUIBehaviourDecorator()
{
    SetXMLTag("GUIExpandingCompositeBehaviour");
}

CGUIExpandingCompositeBehaviour::~CGUIExpandingCompositeBehaviour()
{
}

CGUIBehaviourDecorator* CGUIExpandingCompositeBehaviour::Clone() const
{
    // A clone is a freshly built instance; nothing is carried over from this one.
    return new (std::nothrow) CGUIExpandingCompositeBehaviour();
}

bool CGUIExpandingCompositeBehaviour::DoClick(const float&, const float&)
{
    // The section is the parent of the button this behaviour decorates; the click counts as
    // handled even when no section is found.
    CGUIObject* pkButton = GetAssociatedObject();
    CGUIExpandingComposite* pkSection =
        (pkButton != nullptr) ? dynamic_cast<CGUIExpandingComposite*>(pkButton->GetParent()) : nullptr;
    if (pkSection != nullptr)
    {
        pkSection->Expand();
    }
    return true;
}

void CGUIExpandingCompositeBehaviour::WriteToStream(bool)
{
    // A null behaviour goes to the record, so the button's record holds no generated behaviour.
    CGUIStreamWriter::GetInstance().WriteBehaviourToFile(nullptr);
}
