/*
 * A tabbed container built from two children: a radio button group tagged GUITabButtonBox with one
 * button per page, and a CGUITabClientArea holding the pages. Button i belongs to the page at
 * position i in the client area, and each button gets a CGUITabItemBehaviour that carries its
 * index and points at the client area. UpdateTabButtons lays out and styles the buttons, then
 * shows only the active page through SetCurrentTabIndex. Setters go through UpdateOrThrow, which
 * throws CGUIException when a button or behaviour could not be allocated, and
 * m_bInCreateSubObjects sends objects straight into the composite while the children are built or
 * read.
 */
#include "GUITabContainer.h"

#include <new>

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIException.h"
#include "GUIJoinedChild.h"
#include "GUIRadioButton.h"
#include "GUIRadioButtonGroup.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITabClientArea.h"
#include "GUITabItem.h"
#include "GUITabItemBehaviour.h"
#include "GUIText.h"

namespace
{
// Stream tags indexed like m_aeButtonImages, not-selected slots first; the reader and the writer
// walk both arrays by the same index.
const char* const apcImageTags[CGUITabContainer::NUM_BUTTON_IMAGES] = {
    "NotSelectedStandard", "NotSelectedHighlighted", "NotSelectedPressed", "NotSelectedFocussed",
    "NotSelectedGrayedOut", "SelectedStandard",      "SelectedHighlighted", "SelectedPressed",
    "SelectedFocussed",    "SelectedGrayedOut"};
// Tags indexed like m_akTextColors.
const char* const apcTextColorTags[CGUITabContainer::NUM_TEXT_COLORS] = {
    "TextColorStandard", "TextColorHighlighted", "TextColorPressed", "TextColorGrayedOut"};

// Sets a colour slot of the label by property or by value, as the colour
// says.
template <typename SetByValue, typename SetByProperty>
void ApplyColor(const ColorValue_t& rkColor, SetByValue fnValue, SetByProperty fnProperty)
{
    // A property colour is passed on as the global property it names; any other type is taken as a
    // fixed value.
    if (rkColor.eType == CT_PROPERTY)
    {
        fnProperty(static_cast<GlobalProperty_t>(rkColor.iProperty));
    }
    else
    {
        fnValue(rkColor.uiColor);
    }
}
} // namespace

CGUITabContainer::CGUITabContainer()
    : CGUICompositeObject(),
      m_eTabButtonAlignment(CGUICommonEnums::ALIGN_TOP),
      m_uiActiveTabIndex(0),
      m_vButtonWidth(100.0f),
      m_vButtonHeight(20.0f),
      m_vMaxButtonWidth(200.0f),
      m_vMaxButtonHeight(50.0f),
      m_bAutoSizeButtons(false),
      m_bCenterButtons(false),
      m_kNinePatch(5, 5, 5, 5),
      m_eFontID(FNT_DEFAULT),
      m_pkButtonBox(nullptr),
      m_pkClientArea(nullptr),
      m_uiNumberOfTabs(0),
      m_bInCreateSubObjects(false)
{
    for (unsigned i = 0; i < NUM_BUTTON_IMAGES; ++i)
    {
        // Not-selected slots start with the standard keyboard-button image and selected slots with
        // the pressed one; each is requested here and freed in Release.
        m_aeButtonImages[i] = (i < SELECTED_STANDARD) ? IMG_STDCTRL_KEYBOARDBTN_STANDARD : IMG_STDCTRL_KEYBOARDBTN_PRESSED;
        CGUIControlHelper::RequestImage(m_aeButtonImages[i]);
    }
    for (unsigned i = 0; i < NUM_TEXT_COLORS; ++i)
    {
        m_akTextColors[i].eType = CT_COLOR;
        m_akTextColors[i].uiColor = 0xFF000000u;
    }
    // Init throws when a child cannot be created. No destructor runs for a throwing constructor,
    // so Release has to be called here.
    try
    {
        Init();
    }
    catch (...)
    {
        // The children made so far die with the composite.
        Release();
        throw;
    }
}

CGUITabContainer::~CGUITabContainer()
{
    Release();
}

// Called from both the destructor and a failed constructor: it unhooks the client area, clears
// both child pointers and frees the button images.
void CGUITabContainer::Release()
{
    // The children die with the composite; they must not call back into a
    // container that is gone.
    if (m_pkClientArea != nullptr)
    {
        m_pkClientArea->SetContainer(nullptr);
    }
    m_pkClientArea = nullptr;
    m_pkButtonBox = nullptr;
    for (unsigned i = 0; i < NUM_BUTTON_IMAGES; ++i)
    {
        CGUIControlHelper::FreeImage(m_aeButtonImages[i]);
        m_aeButtonImages[i] = DUMMY_IMAGE;
    }
}

void CGUITabContainer::Init()
{
    SetXMLTag("GUITabContainer");
    // Finds or builds both children; without either one the container cannot work, hence the
    // exception.
    if (!GetOrCreateSubObjects())
    {
        throw CGUIException();
    }
    AdjustContainers();
}

// ---------------------------------------------------------------------------
// The two children

bool CGUITabContainer::GetOrCreateSubObjects()
{
    // Both children known: nothing to do.
    if ((m_pkButtonBox != nullptr) && (m_pkClientArea != nullptr))
    {
        return true;
    }
    // The previous flag is restored at the end, so a call made while ReadFromStream has set it
    // leaves it set.
    const bool bWasCreating = m_bInCreateSubObjects;
    m_bInCreateSubObjects = true;
    // Existing children are looked up by XML tag and then checked by type. With fewer than two
    // children nothing is searched, and missing parts are built.
    if (GetNumberOfChildren() > 1)
    {
        for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
        {
            CGUIObject* pkChild = *kIter;
            if (pkChild->GetXMLTag() == Vok_String("GUITabClientArea"))
            {
                CGUITabClientArea* pkArea = dynamic_cast<CGUITabClientArea*>(pkChild);
                if (pkArea != nullptr)
                {
                    m_pkClientArea = pkArea;
                    m_pkClientArea->SetContainer(this);
                }
            }
            else if (pkChild->GetXMLTag() == Vok_String("GUITabButtonBox"))
            {
                CGUIRadioButtonGroup* pkBox = dynamic_cast<CGUIRadioButtonGroup*>(pkChild);
                if (pkBox != nullptr)
                {
                    m_pkButtonBox = pkBox;
                }
            }
        }
    }
    if (m_pkButtonBox == nullptr)
    {
        // Built while the flag is set, so any AddObject call their construction causes adds them
        // straight to the composite instead of treating them as pages. Their first sizes are only
        // provisional; AdjustContainers places them.
        m_pkButtonBox = JoinedChild(
            new (std::nothrow) CGUIRadioButtonGroup(this, 0.0f, 0.0f, GetWidth(), m_vButtonHeight, NO_HANDLE), this);
        if (m_pkButtonBox != nullptr)
        {
            m_pkButtonBox->SetXMLTag("GUITabButtonBox");
        }
    }
    if (m_pkClientArea == nullptr)
    {
        m_pkClientArea = JoinedChild(
            new (std::nothrow) CGUITabClientArea(this, 0.0f, 0.0f, GetWidth(), GetHeight(), NO_HANDLE), this);
        if (m_pkClientArea != nullptr)
        {
            m_pkClientArea->SetXMLTag("GUITabClientArea");
            m_pkClientArea->SetContainer(this);
        }
    }
    m_bInCreateSubObjects = bWasCreating;
    // True only when both children exist, since std::nothrow allocation can leave either null.
    return (m_pkButtonBox != nullptr) && (m_pkClientArea != nullptr);
}

bool CGUITabContainer::AddObject(CGUITabItem* pkItem)
{
    // Without a client area (one the heap could not hold) the page is not
    // taken.
    if ((pkItem == nullptr) || !GetOrCreateSubObjects())
    {
        return false;
    }
    // The client area refreshes the buttons itself after taking the page.
    m_pkClientArea->AddObject(pkItem);
    return true;
}

bool CGUITabContainer::AddObject(CGUIObject* pkObject)
{
    // With no client area yet, an incoming client area is adopted as it is; any other object first
    // makes the container build its children.
    if ((m_pkClientArea == nullptr) && !m_bInCreateSubObjects)
    {
        CGUITabClientArea* pkArea = dynamic_cast<CGUITabClientArea*>(pkObject);
        if (pkArea != nullptr)
        {
            m_pkClientArea = pkArea;
            m_pkClientArea->SetContainer(this);
        }
        else
        {
            GetOrCreateSubObjects();
        }
    }
    // Until both children exist, or while they are being built, objects become direct children of
    // the container.
    if ((GetNumberOfChildren() < 2) || (m_pkClientArea == nullptr) || m_bInCreateSubObjects)
    {
        return CGUICompositeObject::AddObject(pkObject);
    }
    // The client area is already a child and cannot become a page of itself.
    if (pkObject == m_pkClientArea)
    {
        return false;
    }
    // Any other object is treated as a page; the client area refuses everything but CGUITabItem.
    const bool bAdded = m_pkClientArea->AddObject(pkObject);
    UpdateTabButtons();
    return bAdded;
}

void CGUITabContainer::RemoveObject(CGUIObject* pkObject)
{
    if (pkObject == nullptr)
    {
        return;
    }
    if (pkObject == m_pkButtonBox)
    {
        // Dropping the button box only forgets it; the composite removal below does the rest.
        m_pkButtonBox = nullptr;
    }
    else if (pkObject == m_pkClientArea)
    {
        // The tab buttons' behaviours point at the client area: they must
        // not reach it once it has gone.
        DetachTabBehaviours();
        m_pkClientArea = nullptr;
    }
    else if ((m_pkClientArea != nullptr) && (pkObject->GetParent() == m_pkClientArea))
    {
        // A page leaves the client area together with its button, so that it
        // is free to be deleted or adopted elsewhere.
        const int iIndex = m_pkClientArea->GetIndexOfChild(pkObject);
        // The button is found by the page's index, since button i belongs to page i.
        if ((m_pkButtonBox != nullptr) && (iIndex >= 0))
        {
            delete m_pkButtonBox->GetChild(static_cast<unsigned>(iIndex));
        }
        m_pkClientArea->RemoveObject(pkObject);
    }
    CGUICompositeObject::RemoveObject(pkObject);
}

unsigned CGUITabContainer::CountPages() const
{
    return (m_pkClientArea != nullptr) ? m_pkClientArea->GetNumberOfChildren() : 0;
}

// ---------------------------------------------------------------------------
// Pages and buttons

void CGUITabContainer::SetCurrentTabIndex(const unsigned& uiIndex)
{
    const unsigned uiPages = CountPages();
    // An index past the last page is ignored, and the current page stays shown.
    if ((uiPages == 0) || (uiIndex >= uiPages))
    {
        return;
    }
    unsigned uiChild = 0;
    // Every child but the chosen one is hidden, counting every child of the client area.
    for (ObjectPtrList::Iterator kIter = m_pkClientArea->GetChildObjectsList().GetBegin(); kIter.IsValid();
         ++kIter, ++uiChild)
    {
        (*kIter)->SetInvisible(uiChild != uiIndex);
    }
    m_uiActiveTabIndex = uiIndex;
    m_pkClientArea->InvalidateArea();
}

void CGUITabContainer::RefreshButtons()
{
    // The count comes first, then the layout, so each page has a button to style.
    AdjustTabButtonCount();
    UpdateTabButtons();
}

void CGUITabContainer::UpdateOrThrow()
{
    if (!UpdateTabButtons())
    {
        throw CGUIException();
    }
}

void CGUITabContainer::AdjustContainers()
{
    // Nothing to lay out until both children exist.
    if ((m_pkButtonBox == nullptr) || (m_pkClientArea == nullptr))
    {
        return;
    }
    const float W = GetWidth();
    const float H = GetHeight();
    const float b = m_vButtonHeight;
    const float w = m_vButtonWidth;
    CGUIRect kBox;
    CGUIRect kClient;
    // The button box takes a strip along the chosen edge, b high for top and bottom or w wide for
    // left and right, and the client area takes the rest. Top with W 300, H 200 and b 20 gives a
    // box from 0 to 20 and pages from 20 to 200.
    switch (m_eTabButtonAlignment)
    {
    case CGUICommonEnums::ALIGN_BOTTOM:
        kBox = CGUIRect(0.0f, H - b, W, H);
        kClient = CGUIRect(0.0f, 0.0f, W, H - b);
        break;
    case CGUICommonEnums::ALIGN_LEFT:
        kBox = CGUIRect(0.0f, 0.0f, w, H);
        kClient = CGUIRect(w, 0.0f, W, H);
        break;
    case CGUICommonEnums::ALIGN_RIGHT:
        kBox = CGUIRect(W - w, 0.0f, W, H);
        kClient = CGUIRect(0.0f, 0.0f, W - w, H);
        break;
    // Unknown alignments are laid out as top.
    case CGUICommonEnums::ALIGN_TOP:
    default:
        kBox = CGUIRect(0.0f, 0.0f, W, b);
        kClient = CGUIRect(0.0f, b, W, H);
        break;
    }
    CGUIObject* apkChildren[2] = {m_pkButtonBox, m_pkClientArea};
    const CGUIRect* apkRects[2] = {&kBox, &kClient};
    for (int i = 0; i < 2; ++i)
    {
        apkChildren[i]->SetRelXPos(apkRects[i]->GetX1());
        apkChildren[i]->SetRelYPos(apkRects[i]->GetY1());
        apkChildren[i]->SetWidth(apkRects[i]->GetX2() - apkRects[i]->GetX1());
        apkChildren[i]->SetHeight(apkRects[i]->GetY2() - apkRects[i]->GetY1());
    }
}

bool CGUITabContainer::AdjustTabButtonCount()
{
    // Missing children are built first. The count is still adjusted when only the client area
    // failed, against zero pages.
    const bool bParts = GetOrCreateSubObjects();
    if (m_pkButtonBox == nullptr)
    {
        return false;
    }
    const unsigned uiPages = CountPages();
    // Surplus buttons are deleted from the end, so the buttons of the remaining pages keep their
    // indices.
    while (m_pkButtonBox->GetNumberOfChildren() > uiPages)
    {
        delete m_pkButtonBox->GetChild(m_pkButtonBox->GetNumberOfChildren() - 1);
    }
    while (m_pkButtonBox->GetNumberOfChildren() < uiPages)
    {
        // Stops at the first button the heap cannot hold.
        if (!AddTabButton())
        {
            return false;
        }
    }
    return bParts;
}

bool CGUITabContainer::AddTabButton()
{
    // Made without a parent and handed to the box; if the box refuses it, it is deleted here.
    CGUIRadioButton* pkButton =
        new (std::nothrow) CGUIRadioButton(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, false, NO_HANDLE);
    if (pkButton == nullptr)
    {
        return false;
    }
    if (!m_pkButtonBox->AddObject(static_cast<CGUIBaseRadioButton*>(pkButton)))
    {
        delete pkButton;
        return false;
    }
    return true;
}

bool CGUITabContainer::UpdateTabButtons()
{
    if ((m_pkButtonBox == nullptr) || (m_pkClientArea == nullptr))
    {
        // Returns true when there is nothing to update, so UpdateOrThrow does not throw before the
        // children or pages exist.
        return true;
    }
    const unsigned n = CountPages();
    if (n == 0)
    {
        return true;
    }
    // m_uiNumberOfTabs keeps the page count of the last update.
    m_uiNumberOfTabs = n;
    // A page index read from a file or left behind by a removed page is
    // brought back to the last page, so that one page is always shown.
    if (m_uiActiveTabIndex >= n)
    {
        m_uiActiveTabIndex = n - 1;
    }
    const bool bRow = (m_eTabButtonAlignment == CGUICommonEnums::ALIGN_TOP) ||
                      (m_eTabButtonAlignment == CGUICommonEnums::ALIGN_BOTTOM);
    const float vCount = static_cast<float>(n);
    float w = m_vButtonWidth;
    float h = m_vButtonHeight;
    if (m_bAutoSizeButtons)
    {
        // Auto size splits the length evenly, rounds it to whole units and caps it. A width of 250
        // over 3 pages gives 83.33 + 0.5, truncated to 83.
        if (bRow)
        {
            w = static_cast<float>(static_cast<int>(GetWidth() / vCount + 0.5f));
            if (w > m_vMaxButtonWidth)
            {
                w = m_vMaxButtonWidth;
            }
        }
        else
        {
            h = static_cast<float>(static_cast<int>(GetHeight() / vCount + 0.5f));
            if (h > m_vMaxButtonHeight)
            {
                h = m_vMaxButtonHeight;
            }
        }
    }
    float vOffset = 0.0f;
    if (m_bCenterButtons)
    {
        // Centring shifts the run of buttons by half the space left: 250 - 3 × 83 = 1 gives an
        // offset of 0.5. Buttons longer than the container give a negative offset.
        vOffset = bRow ? (GetWidth() - vCount * w) / 2.0f : (GetHeight() - vCount * h) / 2.0f;
    }

    bool bWhole = true;
    unsigned i = 0;
    // i counts every child of the client area, page or not, so button indices stay aligned with
    // child positions.
    for (ObjectPtrList::Iterator kIter = m_pkClientArea->GetChildObjectsList().GetBegin(); kIter.IsValid();
         ++kIter, ++i)
    {
        CGUITabItem* pkPage = dynamic_cast<CGUITabItem*>(*kIter);
        if (pkPage == nullptr)
        {
            continue;
        }
        // Each page fills the whole client area.
        pkPage->SetRelXPos(0.0f);
        pkPage->SetRelYPos(0.0f);
        pkPage->SetWidth(m_pkClientArea->GetWidth());
        pkPage->SetHeight(m_pkClientArea->GetHeight());

        CGUIBaseRadioButton* pkButton = dynamic_cast<CGUIBaseRadioButton*>(m_pkButtonBox->GetChild(i));
        if (pkButton == nullptr)
        {
            // A missing button is made on the spot as a child of the box.
            pkButton = JoinedChild(
                new (std::nothrow) CGUIRadioButton(m_pkButtonBox, 0.0f, 0.0f, 0.0f, 0.0f, false, NO_HANDLE),
                static_cast<CGUICompositeObject*>(m_pkButtonBox));
        }
        if (pkButton == nullptr)
        {
            // A button the heap cannot hold is left out, and with it the
            // buttons of the pages after it: button i belongs to page i.
            bWhole = false;
            break;
        }
        const float vI = static_cast<float>(i);
        // Row buttons sit side by side at x = offset + i·w; column buttons stack at y = offset +
        // i·h.
        const CGUIRect kRect = bRow ? CGUIRect(vOffset + vI * w, 0.0f, vOffset + (vI + 1.0f) * w, h)
                                    : CGUIRect(0.0f, vOffset + vI * h, w, vOffset + (vI + 1.0f) * h);
        pkButton->SetRelXPos(kRect.GetX1());
        pkButton->SetRelYPos(kRect.GetY1());
        pkButton->SetWidth(kRect.GetX2() - kRect.GetX1());
        pkButton->SetHeight(kRect.GetY2() - kRect.GetY1());
        pkButton->SetCheckBoxLayout(CGUIBaseCheckBox::ICON_FILL_OBJECT);
        CGUIRadioButton* pkImageButton = dynamic_cast<CGUIRadioButton*>(pkButton);
        if (pkImageButton != nullptr)
        {
            const ImageResource_t* ae = m_aeButtonImages;
            // Only image buttons take the images and the nine-patch; the slots are passed in the
            // order SetImages takes them.
            pkImageButton->SetImages(ae[SELECTED_FOCUSSED], ae[SELECTED_HIGHLIGHTED], ae[SELECTED_PRESSED],
                                     ae[SELECTED_STANDARD], ae[SELECTED_GRAYED_OUT], ae[NOT_SELECTED_FOCUSSED],
                                     ae[NOT_SELECTED_HIGHLIGHTED], ae[NOT_SELECTED_PRESSED],
                                     ae[NOT_SELECTED_STANDARD], ae[NOT_SELECTED_GRAYED_OUT]);
            pkImageButton->GetNinePatch().Assign(m_kNinePatch);
        }
        // The label shows the page's text, centred over the whole button, in the container's font
        // and text colours.
        pkButton->SetLabel(pkPage->GetText());
        CGUIText* pkLabel = pkButton->GetLabel();
        if (pkLabel != nullptr)
        {
            pkLabel->SetTextWidth(w);
            pkLabel->SetTextHeight(h);
            pkLabel->SetAligned(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
            pkLabel->SetFont(m_eFontID);
            ApplyColor(
                m_akTextColors[TEXT_STANDARD], [pkLabel](Vok_UInt c) { pkLabel->SetTextColorStandard(c); },
                [pkLabel](GlobalProperty_t p) { pkLabel->SetTextColorStandard(p); });
            ApplyColor(
                m_akTextColors[TEXT_HIGHLIGHTED], [pkLabel](Vok_UInt c) { pkLabel->SetTextColorHighlighted(c); },
                [pkLabel](GlobalProperty_t p) { pkLabel->SetTextColorHighlighted(p); });
            ApplyColor(
                m_akTextColors[TEXT_PRESSED], [pkLabel](Vok_UInt c) { pkLabel->SetTextColorPressed(c); },
                [pkLabel](GlobalProperty_t p) { pkLabel->SetTextColorPressed(p); });
            ApplyColor(
                m_akTextColors[TEXT_GRAYED_OUT], [pkLabel](Vok_UInt c) { pkLabel->SetTextColorGrayedOut(c); },
                [pkLabel](GlobalProperty_t p) { pkLabel->SetTextColorGrayedOut(p); });
        }
        pkButton->SetIconRect(CGUIRect(0.0f, 0.0f, w, h));
        // Grayed-out pages get grayed-out buttons, and only the active page's button is selected.
        pkButton->SetGrayedOut(pkPage->IsGrayedOut());
        pkButton->SetSelected(i == m_uiActiveTabIndex);
    }
    // Behaviours are made afresh each time, so their indices follow the current page order.
    const bool bAttached = AttachTabBehaviours();
    SetCurrentTabIndex(m_uiActiveTabIndex);
    InvalidateArea();
    // False when a button or a behaviour could not be allocated; everything else is still updated.
    return bWhole && bAttached;
}

bool CGUITabContainer::AttachTabBehaviours()
{
    if ((m_pkButtonBox == nullptr) || (m_pkClientArea == nullptr))
    {
        return true;
    }
    bool bAll = true;
    unsigned i = 0;
    for (ObjectPtrList::Iterator kIter = m_pkButtonBox->GetChildObjectsList().GetBegin(); kIter.IsValid();
         ++kIter, ++i)
    {
        // A button whose behaviour the heap cannot hold keeps none: the one
        // it had may show another page by now.
        CGUITabItemBehaviour* pkBehaviour = new (std::nothrow) CGUITabItemBehaviour(i);
        if (pkBehaviour != nullptr)
        {
            pkBehaviour->SetContainer(m_pkClientArea);
        }
        // Any failure is recorded without stopping the loop, so later buttons still get their
        // behaviours.
        bAll = bAll && (pkBehaviour != nullptr);
        (*kIter)->SetBehaviour(pkBehaviour);
    }
    return bAll;
}

void CGUITabContainer::DetachTabBehaviours()
{
    if (m_pkButtonBox == nullptr)
    {
        return;
    }
    // Every button loses its behaviour; AttachTabBehaviours hands out new ones.
    for (ObjectPtrList::Iterator kIter = m_pkButtonBox->GetChildObjectsList().GetBegin(); kIter.IsValid(); ++kIter)
    {
        (*kIter)->SetBehaviour(nullptr);
    }
}

// ---------------------------------------------------------------------------
// Size and settings

void CGUITabContainer::SetWidth(const float& vWidth)
{
    // An unchanged width skips the relayout.
    if (vWidth == GetWidth())
    {
        return;
    }
    CGUICompositeObject::SetWidth(vWidth);
    AdjustContainers();
    // Pages follow the client area's size, and auto size and centring depend on the container
    // size, so the buttons are redone.
    UpdateOrThrow();
}

void CGUITabContainer::SetHeight(const float& vHeight)
{
    if (vHeight == GetHeight())
    {
        return;
    }
    CGUICompositeObject::SetHeight(vHeight);
    AdjustContainers();
    UpdateOrThrow();
}

void CGUITabContainer::SetButtonPosition(const CGUICommonEnums::Alignment_t& eAlignment)
{
    m_eTabButtonAlignment = eAlignment;
    // A new edge changes both the strip and the buttons.
    AdjustContainers();
    UpdateOrThrow();
}

void CGUITabContainer::SetButtonSize(const float& vWidth, const float& vHeight)
{
    m_vButtonWidth = vWidth;
    m_vButtonHeight = vHeight;
    AdjustContainers();
    UpdateOrThrow();
}

void CGUITabContainer::GetButtonSize(float& vWidth, float& vHeight) const
{
    vWidth = m_vButtonWidth;
    vHeight = m_vButtonHeight;
}

void CGUITabContainer::SetButtonMaxSize(const float& vWidth, const float& vHeight)
{
    m_vMaxButtonWidth = vWidth;
    m_vMaxButtonHeight = vHeight;
    // The maximum only matters with auto size, but the buttons are updated either way.
    UpdateOrThrow();
}

void CGUITabContainer::GetButtonMaxSize(float& vWidth, float& vHeight) const
{
    vWidth = m_vMaxButtonWidth;
    vHeight = m_vMaxButtonHeight;
}

void CGUITabContainer::SetButtonAutoSize(const bool& bAutoSize)
{
    m_bAutoSizeButtons = bAutoSize;
    UpdateOrThrow();
}

void CGUITabContainer::SetCenterButtons(const bool& bCenter)
{
    m_bCenterButtons = bCenter;
    UpdateOrThrow();
}

void CGUITabContainer::SetButtonImages(const ImageResource_t aeImages[NUM_BUTTON_IMAGES])
{
    for (unsigned i = 0; i < NUM_BUTTON_IMAGES; ++i)
    {
        // The buttons get the new set in the update below.
        CGUIControlHelper::ReplaceImage(m_aeButtonImages[i], aeImages[i]);
    }
    UpdateOrThrow();
}

void CGUITabContainer::GetButtonImages(ImageResource_t aeImages[NUM_BUTTON_IMAGES]) const
{
    for (unsigned i = 0; i < NUM_BUTTON_IMAGES; ++i)
    {
        aeImages[i] = m_aeButtonImages[i];
    }
}

void CGUITabContainer::SetFontID(const FontResource_t& eFontID)
{
    m_eFontID = eFontID;
    UpdateOrThrow();
}

void CGUITabContainer::SetButtonTextColor(TextColor_t eSlot, const ColorValue_t& kColor)
{
    // Slots out of range are ignored, and the getter returns a default colour for them.
    if (eSlot < NUM_TEXT_COLORS)
    {
        m_akTextColors[eSlot] = kColor;
        UpdateOrThrow();
    }
}

ColorValue_t CGUITabContainer::GetButtonTextColor(TextColor_t eSlot) const
{
    return (eSlot < NUM_TEXT_COLORS) ? m_akTextColors[eSlot] : ColorValue_t();
}

// ---------------------------------------------------------------------------
// Stream record

void CGUITabContainer::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(TABCONTAINER_CLASS_VERSION, TABCONTAINER_CLASS_MIN_VERSION);
    // The flag stays set through the whole read, so children the base record creates become direct
    // children and none is taken for a page.
    m_bInCreateSubObjects = true;
    try
    {
        // The current children are deleted before the base record brings new ones. The client area
        // is unhooked first so it cannot call back into the container.
        delete m_pkButtonBox;
        m_pkButtonBox = nullptr;
        if (m_pkClientArea != nullptr)
        {
            m_pkClientArea->SetContainer(nullptr);
        }
        delete m_pkClientArea;
        m_pkClientArea = nullptr;

        CGUICompositeObject::ReadFromStream();
        rkReader.DeleteCommentTag("GUITabContainer");
        m_eTabButtonAlignment = static_cast<CGUICommonEnums::Alignment_t>(rkReader.ReadInt("Alignment"));
        // A negative index becomes a large unsigned value here, and UpdateTabButtons brings it
        // back to the last page.
        m_uiActiveTabIndex = static_cast<unsigned>(rkReader.ReadInt("ActiveTabIndex"));
        rkReader.DeleteCommentTag("ButtonBox");
        m_vButtonWidth = rkReader.ReadFloat("ButtonWidth");
        m_vButtonHeight = rkReader.ReadFloat("ButtonHeight");
        m_vMaxButtonWidth = rkReader.ReadFloat("MaxButtonWidth");
        m_vMaxButtonHeight = rkReader.ReadFloat("MaxButtonHeight");
        m_bAutoSizeButtons = rkReader.ReadBool("AutoSizeButtons");
        // Records before version 2 have no CenterButtons or FontID, so defaults are used.
        m_bCenterButtons = (uiVersion >= 2) ? rkReader.ReadBool("CenterButtons") : false;
        rkReader.DeleteCommentTag("/ButtonBox");
        rkReader.DeleteCommentTag("Images");
        for (unsigned i = 0; i < NUM_BUTTON_IMAGES; ++i)
        {
            CGUIControlHelper::ReplaceImage(m_aeButtonImages[i], rkReader.ReadImageID(apcImageTags[i]));
        }
        m_kNinePatch.ReadFromStream();
        rkReader.DeleteCommentTag("/Images");
        m_eFontID = (uiVersion >= 2) ? rkReader.ReadFontID("FontID") : FNT_DEFAULT;
        for (unsigned i = 0; i < NUM_TEXT_COLORS; ++i)
        {
            m_akTextColors[i] = rkReader.ReadColor(apcTextColorTags[i]);
        }
        rkReader.DeleteCommentTag("/GUITabContainer");
    }
    catch (...)
    {
        // The flag is cleared before the exception leaves, so later AddObject calls work as usual.
        m_bInCreateSubObjects = false;
        throw;
    }

    // Children are taken by position: child 0 as the button box and child 1 as the client area. A
    // child of the wrong type leaves the pointer null for GetOrCreateSubObjects to fill.
    m_pkButtonBox = dynamic_cast<CGUIRadioButtonGroup*>(GetChild(0));
    if (m_pkButtonBox != nullptr)
    {
        m_pkButtonBox->SetXMLTag("GUITabButtonBox");
    }
    m_pkClientArea = dynamic_cast<CGUITabClientArea*>(GetChild(1));
    if (m_pkClientArea != nullptr)
    {
        m_pkClientArea->SetContainer(this);
        m_pkClientArea->SetXMLTag("GUITabClientArea");
        // Buttons are padded up to the page count; a failure here is left to AdjustTabButtonCount.
        while ((m_pkButtonBox != nullptr) &&
               (m_pkButtonBox->GetNumberOfChildren() < m_pkClientArea->GetNumberOfChildren()))
        {
            if (!AddTabButton())
            {
                break;
            }
        }
    }
    m_bInCreateSubObjects = false;
    // With the flag cleared, missing children are built, the button count trimmed or padded, and
    // the layout and buttons redone. Their results are not checked, so a shortfall leaves fewer
    // buttons without an exception.
    GetOrCreateSubObjects();
    AdjustTabButtonCount();
    AdjustContainers();
    UpdateTabButtons();
}

void CGUITabContainer::WriteToStream(bool bWriteClassID)
{
    // The generated behaviours of the tab buttons are not part of the record;
    // they are given back once it is written, so the buttons keep working.
    DetachTabBehaviours();
    try
    {
        WriteRecord(bWriteClassID);
    }
    catch (...)
    {
        AttachTabBehaviours();
        throw;
    }
    AttachTabBehaviours();
}

void CGUITabContainer::WriteRecord(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the newest layout, CenterButtons and FontID included, after the composite's
    // own record.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_TABCONTAINER, TABCONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUITabContainer");
    rkWriter.WriteInt(static_cast<int>(m_eTabButtonAlignment), "Alignment");
    rkWriter.WriteInt(static_cast<int>(m_uiActiveTabIndex), "ActiveTabIndex");
    rkWriter.WriteCommentTag("ButtonBox");
    rkWriter.WriteFloat(m_vButtonWidth, "ButtonWidth");
    rkWriter.WriteFloat(m_vButtonHeight, "ButtonHeight");
    rkWriter.WriteFloat(m_vMaxButtonWidth, "MaxButtonWidth");
    rkWriter.WriteFloat(m_vMaxButtonHeight, "MaxButtonHeight");
    rkWriter.WriteBool(m_bAutoSizeButtons, "AutoSizeButtons");
    rkWriter.WriteBool(m_bCenterButtons, "CenterButtons");
    rkWriter.WriteCommentTag("/ButtonBox");
    rkWriter.WriteCommentTag("Images");
    // Images, then the nine-patch, then the font and text colours, in the order ReadFromStream
    // expects.
    for (unsigned i = 0; i < NUM_BUTTON_IMAGES; ++i)
    {
        rkWriter.WriteImageID(m_aeButtonImages[i], apcImageTags[i]);
    }
    m_kNinePatch.WriteToStream();
    rkWriter.WriteCommentTag("/Images");
    rkWriter.WriteFontID(m_eFontID, "FontID");
    for (unsigned i = 0; i < NUM_TEXT_COLORS; ++i)
    {
        rkWriter.WriteColor(m_akTextColors[i], apcTextColorTags[i]);
    }
    rkWriter.WriteCommentTag("/GUITabContainer");
    WriteStreamingFooter(bWriteClassID);
}
