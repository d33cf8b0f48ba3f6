/*
 * Implements an onscreen keyboard control. It hit-tests pointer input against the key rectangles
 * of the current page of a loaded layout model and passes the chosen key to an edit control.
 * DoButtonDown selects a key and starts a long-press timer, and DoDrag follows the pointer between
 * keys or across the sub-key popup. When the timer fires, DoAnimate either repeats backspace or
 * opens the popup, growing the control upward if the popup would not fit; DoButtonUp inserts the
 * key, closes the popup and restores the size. DoDraw paints the keys and also computes the
 * absolute popup and sub-key rectangles that GetKeyIndex later hit-tests, so a popup can only be
 * hit after it has been drawn. ReadFromStream and WriteToStream keep the same field order, and
 * reading reloads the layout.
 */
#include "GUIOnscreenKeyboard.h"

#include <cmath>
#include <new>

#include "GUI.h"
#include "GUIBaseInputField.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEdit.h"
#include "GUIEvent.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUIKeyboardLayoutLoading.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"
#include "GfxWrap.h"

namespace
{
// Delay in milliseconds before a held key counts as a long press, which either opens the sub-key
// popup or starts backspace repetition.
const unsigned int cuiLongPress = 500;
// Interval between repeated backspaces once a long press on backspace has begun; DoAnimate re-arms
// the timer with it after each deletion.
const unsigned int cuiBackspaceRepeat = 250;
// The popup keeps this distance to the keyboard's edges and overlaps the key.
const float cvPopupMargin = 5.0f;

// Code 8 on a special key is backspace here, matching the code that InsertKey turns into
// GK_BACKSPACE.
bool IsBackspace(const KeyboardKey_t& rkKey)
{
    return (rkKey.eType == KT_SPECIAL_KEY) && (rkKey.uiKeyCode == 8);
}

// Every dereference of pkSubChars->pkKeys in this file is guarded by this check, so a null or
// empty sub-key list counts as having no sub-keys.
bool HasSubKeys(const KeyboardKey_t& rkKey)
{
    return (rkKey.pkSubChars != nullptr) && (rkKey.pkSubChars->pkKeys.GetQuantity() != 0);
}

// The negated comparisons treat zero, negative and NaN sizes alike as empty. For example, a width
// of 0 or -3 is empty.
bool IsEmpty(const CGUIRect& rkRect)
{
    return !(rkRect.GetWidth() > 0.0f) || !(rkRect.GetHeight() > 0.0f);
}

// x1 <= x < x2 and y1 <= y < y2.
bool Contains(const CGUIRect& rkRect, float vX, float vY)
{
    // Because the right and bottom edges are excluded, a point on an edge shared by two adjacent
    // rects falls only in the right or lower one.
    return (rkRect.GetX1() <= vX) && (vX < rkRect.GetX2()) && (rkRect.GetY1() <= vY) && (vY < rkRect.GetY2());
}

// Null when the component manager has no resource manager; Init and DeInit then skip the font
// request and release but still handle the images.
CGUIResourceManager* Resources()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    return rkManager.HasResourceManager() ? &rkManager.GetResourceManager() : nullptr;
}

// Reads the opened layout into the keyboard's model, making one when there is
// none.
class ModelReader : public KeyboardLayoutLoading::CReadAction
{
public:
    // Binds to the caller's pointer itself, so a model created in Read is stored directly into the
    // keyboard's m_pkLayout.
    explicit ModelReader(CGUIOnscreenKeyboardLayout*& rpkModel) : m_rpkModel(rpkModel) {}
    void Read() override
    {
        if (m_rpkModel == nullptr)
        {
            // A model that cannot be made fails the read.
            m_rpkModel = new (std::nothrow) CGUIOnscreenKeyboardLayout();
            if (m_rpkModel == nullptr)
            {
                throw CGUIException();
            }
        }
        // An existing model is reused and refilled by its own ReadFromStream rather than replaced.
        m_rpkModel->ReadFromStream();
    }

private:
    // A reference member, so the reader must not outlive the pointer it was built from; LoadLayout
    // keeps it on the stack for one read.
    CGUIOnscreenKeyboardLayout*& m_rpkModel;
};
} // namespace

CGUIOnscreenKeyboard::CGUIOnscreenKeyboard()
    : CGUIObject(), CGUIColorPropertyObserver(), m_eLayout(DUMMY_RESOURCE), m_eFont(FNT_KEYBOARD),
      m_bLabelFont(true), m_eImage(IMG_STDCTRL_KEYBOARDBTN_STANDARD), m_eImageSelected(IMG_STDCTRL_KEYBOARDBTN_PRESSED),
      m_eImageOverlay(IMG_STDCTRL_KEYBOARDBTN_PRESSED), m_kNinePatch(5, 5, 5, 5), m_eTargetObject(NO_HANDLE),
      m_pkEdit(nullptr), m_ubCurrentPageIndex(0), m_pkLayout(nullptr), m_bShowSubChars(false), m_kSubCharsRect(),
      m_bButtonDown(false), m_kLastSelectedButton(), m_bUseOverlay(false), m_bAllowSubChars(false),
      m_bExpanded(false), m_vOriginalYPos(0.0f), m_vOriginalHeight(0.0f), m_bTimerTriggered(false)
{
    // No layout is loaded yet (m_eLayout is DUMMY_RESOURCE) until SetLayout or ReadFromStream
    // supplies one.
    Init();
}

CGUIOnscreenKeyboard::~CGUIOnscreenKeyboard()
{
    // The timer callback is removed before DeInit frees the layout and resources it would
    // otherwise touch.
    StopTimer();
    DeInit();
}

// Registers the five color properties with their defaults and requests the default font and three
// button images, each released again in DeInit. The keyboard is made unfocussable because
// GetObject, when no target ID is set, sends keys to the focussed object.
void CGUIOnscreenKeyboard::Init()
{
    SetXMLTag("OnScreenKeyboard");
    AddColorProperty(INDEX_FONT_COLOR, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_FONT_COLOR_SELECTED, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_BACKGROUND_COLOR, false, 0xFFCCCCCCu, DUMMY_PROPERTY);
    AddColorProperty(INDEX_BACKGROUND_COLOR_SELECTED, false, 0xFF888888u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_BACKGROUND_COLOR_OVERLAY, false, 0xFFFFFFFFu, DUMMY_PROPERTY);
    if (CGUIResourceManager* pkResources = Resources())
    {
        pkResources->RequestFontResource(m_eFont);
    }
    CGUIControlHelper::RequestImage(m_eImage);
    CGUIControlHelper::RequestImage(m_eImageSelected);
    CGUIControlHelper::RequestImage(m_eImageOverlay);
    SetFocussable(false);
}

// Releases the font, the images and the layout model, then sets the IDs to the dummy values so the
// object keeps no ID it has already given back.
void CGUIOnscreenKeyboard::DeInit()
{
    if (CGUIResourceManager* pkResources = Resources())
    {
        pkResources->FreeFontResource(m_eFont);
    }
    CGUIControlHelper::FreeImage(m_eImage);
    CGUIControlHelper::FreeImage(m_eImageSelected);
    CGUIControlHelper::FreeImage(m_eImageOverlay);
    m_eFont = DUMMY_FONT;
    m_eImage = DUMMY_IMAGE;
    m_eImageSelected = DUMMY_IMAGE;
    m_eImageOverlay = DUMMY_IMAGE;
    delete m_pkLayout;
    m_pkLayout = nullptr;
}

void CGUIOnscreenKeyboard::SetFont(FontResource_t eFont)
{
    CGUIControlHelper::ReplaceFont(m_eFont, eFont);
}

void CGUIOnscreenKeyboard::SetImages(ImageResource_t eImage, ImageResource_t eImageSelected,
                                     ImageResource_t eImageOverlay)
{
    CGUIControlHelper::ReplaceImage(m_eImage, eImage);
    CGUIControlHelper::ReplaceImage(m_eImageSelected, eImageSelected);
    CGUIControlHelper::ReplaceImage(m_eImageOverlay, eImageOverlay);
}

// Layout

void CGUIOnscreenKeyboard::SetLayout(const GeneralResource_t& eLayout)
{
    // The ID is kept so that WriteToStream can save it, then the layout is loaded from it.
    m_eLayout = eLayout;
    LoadLayout(m_eLayout);
}

void CGUIOnscreenKeyboard::LoadLayout(const GeneralResource_t& eLayout)
{
    KeyboardLayoutLoading::LoadResource(this, eLayout);
}

// ModelReader creates or refills m_pkLayout. If a file was given but the read failed, the model is
// discarded so a partly read layout is not used. The selection is cleared because its indices may
// not fit the new layout, and key rects are computed for the current size.
void CGUIOnscreenKeyboard::LoadLayout(Vok_File* pkFile, const Vok_String& kFileExtension)
{
    ModelReader kRead(m_pkLayout);
    const bool bRead = KeyboardLayoutLoading::ReadFile(pkFile, kFileExtension, "CGUIOnscreenKeyboard", kRead);
    if ((pkFile != nullptr) && !bRead)
    {
        delete m_pkLayout;
        m_pkLayout = nullptr;
    }
    m_kLastSelectedButton.Reset();
    // The current height becomes the key-area height used by KeyAreaTop, KeyHeight and SetWidth.
    m_vOriginalHeight = GetHeight();
    if (m_pkLayout != nullptr)
    {
        m_pkLayout->CalcKeyRects(GetWidth(), GetHeight());
    }
}

void CGUIOnscreenKeyboard::SetWidth(const float& vWidth)
{
    CGUIObject::SetWidth(vWidth);
    if (m_pkLayout != nullptr)
    {
        // The key area keeps its height while the keyboard is expanded.
        m_pkLayout->CalcKeyRects(vWidth, m_vOriginalHeight);
    }
}

void CGUIOnscreenKeyboard::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    // An outside height change becomes the new unexpanded height. ExpandKeyboard and ResetKeyboard
    // call CGUIObject::SetHeight directly so that they do not reach this override.
    m_vOriginalHeight = vHeight;
    if (m_pkLayout != nullptr)
    {
        m_pkLayout->CalcKeyRects(GetWidth(), vHeight);
    }
}

// Geometry of the key area

const KeyboardPage_t* CGUIOnscreenKeyboard::CurrentPage() const
{
    // Null without a layout; all geometry helpers below treat that as having no keys.
    return (m_pkLayout != nullptr) ? m_pkLayout->GetPage(m_ubCurrentPageIndex) : nullptr;
}

float CGUIOnscreenKeyboard::KeyAreaLeft() const
{
    return GetAbsXPos();
}

float CGUIOnscreenKeyboard::KeyAreaTop() const
{
    // Keys occupy the bottom m_vOriginalHeight of the control, and any room added by
    // ExpandKeyboard lies above them. For example, with the bottom edge at 600 and an original
    // height of 200, the top stays at 400 whether the control is 200 or 300 high.
    return GetAbsYPosBEdge() - m_vOriginalHeight;
}

// Rows share the original height equally, for example 200 / 4 rows = 50. It returns 0 with no page
// or no rows, which callers treat as nothing to hit or draw.
float CGUIOnscreenKeyboard::KeyHeight() const
{
    const KeyboardPage_t* pkPage = CurrentPage();
    if ((pkPage == nullptr) || (pkPage->pkLines.GetQuantity() == 0))
    {
        return 0.0f;
    }
    return m_vOriginalHeight / static_cast<float>(pkPage->pkLines.GetQuantity());
}

// Both stored indices are bounds-checked against the current page, so a selection that no longer
// fits after a page switch or reload yields null instead of an out-of-range access.
KeyboardKey_t* CGUIOnscreenKeyboard::GetSelectedKey() const
{
    const KeyboardPage_t* pkPage = CurrentPage();
    if ((pkPage == nullptr) || (m_kLastSelectedButton.uiLineIndex >= pkPage->pkLines.GetQuantity()))
    {
        return nullptr;
    }
    const KeyboardLine_t& rkLine = *pkPage->pkLines[m_kLastSelectedButton.uiLineIndex];
    if (m_kLastSelectedButton.uiKeyIndex >= rkLine.pkKeys.GetQuantity())
    {
        return nullptr;
    }
    return rkLine.pkKeys[m_kLastSelectedButton.uiKeyIndex];
}

// Key rects are stored relative to the key area and moved here to absolute coordinates. With
// nothing selected the rect is empty, which InvalidateAbs ignores.
CGUIRect CGUIOnscreenKeyboard::SelectedKeyRect() const
{
    const KeyboardKey_t* pkKey = m_kLastSelectedButton.bSelected ? GetSelectedKey() : nullptr;
    if (pkKey == nullptr)
    {
        return CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
    }
    CGUIRect kRect = pkKey->kRect;
    kRect.Move(KeyAreaLeft(), KeyAreaTop());
    return kRect;
}

void CGUIOnscreenKeyboard::InvalidateAbs(const CGUIRect& kRect)
{
    // Empty rects and invisible controls cause no redraw. Otherwise only the clipped rect is
    // passed on, and only when CalculateInvalidatedRect returns false.
    if (IsEmpty(kRect) || IsInvisible())
    {
        return;
    }
    CGUIRect kClipped = kRect;
    if (!CalculateInvalidatedRect(kClipped))
    {
        CGUIControlHelper::Gfx().InvalidateRect(kClipped);
    }
}

bool CGUIOnscreenKeyboard::GetKeyIndex(float vAbsX, float vAbsY, bool& rbSubChars, Vok_UInt& ruiLine,
                                       Vok_UInt& ruiKey) const
{
    if (m_pkLayout == nullptr)
    {
        return false;
    }
    // A point inside the popup but between sub-keys returns false rather than falling through to
    // the rows below.
    if (m_bShowSubChars && !IsEmpty(m_kSubCharsRect) && Contains(m_kSubCharsRect, vAbsX, vAbsY))
    {
        const KeyboardKey_t* pkKey = m_kLastSelectedButton.bSelected ? GetSelectedKey() : nullptr;
        if ((pkKey == nullptr) || !HasSubKeys(*pkKey))
        {
            return false;
        }
        const Vok_TArray<KeyboardKey_t*>& rkSubKeys = pkKey->pkSubChars->pkKeys;
        for (Vok_UInt i = 0; i < rkSubKeys.GetQuantity(); ++i)
        {
            if (Contains(rkSubKeys[i]->kRect, vAbsX, vAbsY))
            {
                rbSubChars = true;
                ruiLine = 0;
                ruiKey = i;
                return true;
            }
        }
        return false;
    }
    const KeyboardPage_t* pkPage = CurrentPage();
    const float vKeyHeight = KeyHeight();
    // A page without rows (or a key area without height) has no keys to hit.
    if ((pkPage == nullptr) || !(vKeyHeight > 0.0f))
    {
        return false;
    }
    const float vX = vAbsX - KeyAreaLeft();
    const float vY = vAbsY - KeyAreaTop();
    // The line count is at least 1 here because KeyHeight is positive only for a page with rows,
    // so subtracting 1 cannot wrap.
    const Vok_UInt uiLast = pkPage->pkLines.GetQuantity() - 1;
    const float vRow = std::floor(vY / vKeyHeight);
    // Rows outside the key area are clamped to the last row only to keep the index in range; the
    // Contains test then still rejects the point. For example, with a key height of 50, vY = 120
    // gives floor(2.4) = row 2, while vY = -10 gives row -1, which becomes the last row.
    const Vok_UInt uiRow = ((vRow < 0.0f) || (vRow > static_cast<float>(uiLast))) ? uiLast : static_cast<Vok_UInt>(vRow);
    const KeyboardLine_t& rkLine = *pkPage->pkLines[uiRow];
    for (Vok_UInt i = 0; i < rkLine.pkKeys.GetQuantity(); ++i)
    {
        const CGUIRect& rkRect = rkLine.pkKeys[i]->kRect;
        if (!IsEmpty(rkRect) && Contains(rkRect, vX, vY))
        {
            rbSubChars = false;
            ruiLine = uiRow;
            ruiKey = i;
            return true;
        }
    }
    return false;
}

// Events

void CGUIOnscreenKeyboard::StartTimer(unsigned int uiMilliSeconds)
{
    // Removing before adding restarts the countdown from now instead of stacking a second callback
    // for this object.
    CGUIControlHelper::RemoveTimerCallback(this);
    CGUIControlHelper::AddTimerCallback(uiMilliSeconds, this);
}

void CGUIOnscreenKeyboard::StopTimer()
{
    CGUIControlHelper::RemoveTimerCallback(this);
}

// Always consumes the press. A hit selects the key, clears m_bTimerTriggered so DoButtonUp can
// tell whether a long press happened, and starts the long-press timer; a miss clears the selection
// so the release inserts nothing.
bool CGUIOnscreenKeyboard::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    bool bSubChars = false;
    Vok_UInt uiLine = 0;
    Vok_UInt uiKey = 0;
    if (GetKeyIndex(vAbsX, vAbsY, bSubChars, uiLine, uiKey))
    {
        m_kLastSelectedButton.bSelected = true;
        m_kLastSelectedButton.uiLineIndex = uiLine;
        m_kLastSelectedButton.uiKeyIndex = uiKey;
        if (GetSelectedKey() != nullptr)
        {
            m_bTimerTriggered = false;
            StartTimer(cuiLongPress);
            InvalidateAbs(SelectedKeyRect());
        }
    }
    else
    {
        m_kLastSelectedButton.Reset();
    }
    m_bButtonDown = true;
    return true;
}

// Follows the pointer. Moving off every key clears the selection. Moving within the popup records
// the sub-key under the pointer. Moving onto a different main key closes the popup and selects the
// new key. The whole control is invalidated in every case.
bool CGUIOnscreenKeyboard::DoDrag(const float&, const float&, const float& vAbsX, const float& vAbsY)
{
    bool bSubChars = false;
    Vok_UInt uiLine = 0;
    Vok_UInt uiKey = 0;
    if (!GetKeyIndex(vAbsX, vAbsY, bSubChars, uiLine, uiKey))
    {
        // Without a selected key, GetKeyIndex no longer hit-tests the popup even if it is still
        // flagged as shown.
        m_kLastSelectedButton.Reset();
    }
    else if (bSubChars)
    {
        // The popup is redrawn only when the highlighted sub-key actually changes.
        if (!m_kLastSelectedButton.bSubCharsSelected || (m_kLastSelectedButton.uiSubCharLineIndex != uiLine) ||
            (m_kLastSelectedButton.uiSubCharsKeyIndex != uiKey))
        {
            InvalidateAbs(m_kSubCharsRect);
        }
        m_kLastSelectedButton.bSubCharsSelected = true;
        m_kLastSelectedButton.uiSubCharLineIndex = uiLine;
        m_kLastSelectedButton.uiSubCharsKeyIndex = uiKey;
    }
    else if (!m_kLastSelectedButton.bSelected || (m_kLastSelectedButton.uiLineIndex != uiLine) ||
             (m_kLastSelectedButton.uiKeyIndex != uiKey))
    {
        // The long-press delay is counted from arriving at the new key, not from the original
        // press.
        StartTimer(cuiLongPress);
        InvalidateAbs(m_kSubCharsRect);
        InvalidateAbs(SelectedKeyRect());
        if (m_bShowSubChars)
        {
            CloseSubChars();
        }
        // A new key starts without a chosen sub-key.
        m_kLastSelectedButton.Reset();
        m_kLastSelectedButton.bSelected = true;
        m_kLastSelectedButton.uiLineIndex = uiLine;
        m_kLastSelectedButton.uiKeyIndex = uiKey;
        InvalidateAbs(SelectedKeyRect());
    }
    InvalidateArea();
    return true;
}

// Handles a fired timer: the timer is stopped, so each firing is one-shot. Backspace deletes and
// re-arms at the repeat interval, so holding it deletes every 250 ms until release. Other keys
// open the popup when sub-keys are allowed; the flag is set even for keys without sub-keys, and
// DoDraw then draws no popup.
void CGUIOnscreenKeyboard::DoAnimate(const float&)
{
    m_bTimerTriggered = true;
    StopTimer();
    KeyboardKey_t* pkKey = m_kLastSelectedButton.bSelected ? GetSelectedKey() : nullptr;
    if (pkKey == nullptr)
    {
        return;
    }
    if (IsBackspace(*pkKey))
    {
        InsertKey();
        StartTimer(cuiBackspaceRepeat);
    }
    else if (m_bAllowSubChars)
    {
        m_bShowSubChars = true;
        if (HasSubKeys(*pkKey))
        {
            // If the popup is taller than the space above the key, the control grows upward by the
            // popup height. For example, 2 rows of 50 give 100; a key whose top is at 40 triggers
            // ExpandKeyboard(original + 100).
            const float vPopupHeight = static_cast<float>(pkKey->pkSubChars->uiNumRows) * KeyHeight();
            if (pkKey->kRect.GetY1() < vPopupHeight)
            {
                ExpandKeyboard(m_vOriginalHeight + vPopupHeight);
            }
        }
        InvalidateArea();
    }
}

// Always consumes the release. The timer is stopped first so it cannot fire after the key is
// inserted.
bool CGUIOnscreenKeyboard::DoButtonUp(const float&, const float&)
{
    StopTimer();
    if (m_bShowSubChars)
    {
        InvalidateAbs(m_kSubCharsRect);
        CloseSubChars();
    }
    if (m_kLastSelectedButton.bSelected)
    {
        InvalidateAbs(SelectedKeyRect());
        const KeyboardKey_t* pkKey = GetSelectedKey();
        // A backspace whose timer has already fired has deleted during the repeat, so the release
        // adds no further deletion. A long-pressed ordinary key still inserts here, as the sub-key
        // if one was chosen by dragging.
        if (!((pkKey != nullptr) && IsBackspace(*pkKey) && m_bTimerTriggered))
        {
            InsertKey();
        }
    }
    m_kLastSelectedButton.Reset();
    m_bButtonDown = false;
    // The selection is cleared before the size is restored, so the restored layout redraws with no
    // key highlighted.
    ResetKeyboard();
    return true;
}

// Zeroing the rect makes it empty, so GetKeyIndex and InvalidateAbs ignore it until DoDraw
// computes it again.
void CGUIOnscreenKeyboard::CloseSubChars()
{
    m_bShowSubChars = false;
    m_kSubCharsRect = CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
}

// Acts on the selected key, or on its chosen sub-key when one is recorded and its index still
// fits. Page keys switch pages; printable and special keys go to the target edit control.
void CGUIOnscreenKeyboard::InsertKey()
{
    const KeyboardKey_t* pkKey = m_kLastSelectedButton.bSelected ? GetSelectedKey() : nullptr;
    if (pkKey == nullptr)
    {
        return;
    }
    if (m_kLastSelectedButton.bSubCharsSelected && HasSubKeys(*pkKey))
    {
        if (m_kLastSelectedButton.uiSubCharsKeyIndex >= pkKey->pkSubChars->pkKeys.GetQuantity())
        {
            return;
        }
        pkKey = pkKey->pkSubChars->pkKeys[m_kLastSelectedButton.uiSubCharsKeyIndex];
    }
    CGUITrace::Log("DEBUG: ",
                   "char: " + pkKey->kString + " code: " + Vok_String(static_cast<unsigned int>(pkKey->uiKeyCode)) +
                       "\n",
                   "", "");
    // PT_UNKNOWN remains only on paths that return early, so FindPage always receives one of the
    // four page types.
    KeyboardPageType_t ePage = PT_UNKNOWN;
    switch (pkKey->eType)
    {
    case KT_PAGE_UPPERCASE:
        ePage = PT_UPPERCASE;
        break;
    case KT_PAGE_LOWERCASE:
        ePage = PT_LOWERCASE;
        break;
    case KT_PAGE_NUMBERS:
        ePage = PT_NUMBERS;
        break;
    case KT_PAGE_SYMBOLS:
        ePage = PT_SYMBOLS;
        break;
    case KT_PRINTABLE_KEY:
    case KT_SPECIAL_KEY:
    {
        CGUIEdit* pkEdit = GetObject();
        if (pkEdit == nullptr)
        {
            return;
        }
        // Codes for editing keys become key-down events on the edit, and every other code is sent
        // as a character. Code 8 here agrees with IsBackspace.
        switch (pkKey->uiKeyCode)
        {
        case 8:
            pkEdit->DoKeyDown(GK_BACKSPACE, 0);
            break;
        case 13:
            pkEdit->DoKeyDown(GK_ACTION, 0);
            break;
        case 127:
            pkEdit->DoKeyDown(GK_DELETE, 0);
            break;
        case 0x2190:
            pkEdit->DoKeyDown(GK_LEFT, 0);
            break;
        case 0x2192:
            pkEdit->DoKeyDown(GK_RIGHT, 0);
            break;
        default:
            pkEdit->DoChar(pkKey->uiKeyCode, GK_NONE, 0);
            break;
        }
        return;
    }
    default:
        return;
    }
    Vok_UByte ubIndex = 0;
    // m_pkLayout is non-null here because GetSelectedKey found a key. If the page type is not in
    // the layout, the current page stays.
    if (m_pkLayout->FindPage(ePage, ubIndex))
    {
        m_ubCurrentPageIndex = ubIndex;
        // The old selection's indices belong to the previous page, so they are cleared.
        m_kLastSelectedButton.Reset();
        InvalidateArea();
    }
}

// Looks up the target by ID while the GUI exists, or takes the focussed object when no target is
// set. It accepts an edit control directly, or the edit of an input field found by ID. The result
// is cached in m_pkEdit and is null when neither is found.
CGUIEdit* CGUIOnscreenKeyboard::GetObject()
{
    CGUIObject* pkByID = CGUI::IsCreated() ? CGUI::GetInstance().GetObjectByID(m_eTargetObject, false) : nullptr;
    CGUIObject* pkTarget = pkByID;
    if (m_eTargetObject == NO_HANDLE)
    {
        pkTarget = CGUIComponentManager::GetInstance().GetEventHandler().GetFocussedObject();
    }
    m_pkEdit = dynamic_cast<CGUIEdit*>(pkTarget);
    if (m_pkEdit == nullptr)
    {
        CGUIBaseInputField* pkField = dynamic_cast<CGUIBaseInputField*>(pkByID);
        if (pkField != nullptr)
        {
            m_pkEdit = pkField->GetEdit();
        }
    }
    return m_pkEdit;
}

// Grows the control upward while keeping its bottom edge fixed. The first expansion saves the
// relative Y position and height for ResetKeyboard, and later expansions keep those first values.
// For example, with Y 400 and height 200, expanding to 300 gives Y 300 and height 300, with the
// bottom still at 600.
void CGUIOnscreenKeyboard::ExpandKeyboard(float vHeight)
{
    if (vHeight == GetHeight())
    {
        return;
    }
    if (!m_bExpanded)
    {
        m_vOriginalYPos = GetRelYPos();
        m_vOriginalHeight = GetHeight();
        m_bExpanded = true;
    }
    // Invalidating both before and after the change repaints the area uncovered as well as the
    // area newly covered.
    InvalidateArea();
    CGUIObject::SetRelYPos(GetRelYPos() - (vHeight - GetHeight()));
    // The base-class setter is used because this class's SetHeight would overwrite
    // m_vOriginalHeight and recompute the key rects for the larger height.
    CGUIObject::SetHeight(vHeight);
    InvalidateArea();
}

void CGUIOnscreenKeyboard::ResetKeyboard()
{
    // Does nothing when not expanded, so it can be called after every release.
    if (!m_bExpanded)
    {
        return;
    }
    InvalidateArea();
    CGUIObject::SetRelYPos(m_vOriginalYPos);
    CGUIObject::SetHeight(m_vOriginalHeight);
    InvalidateArea();
    m_bExpanded = false;
}

// Drawing

void CGUIOnscreenKeyboard::DrawSelectedBackground(const CGUIRect& kRect)
{
    // Uses the selected nine-patch image when one is set, and otherwise fills with the selected
    // background color.
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    if (m_eImageSelected != DUMMY_IMAGE)
    {
        rkGfx.BlitImgNinePatch(m_eImageSelected, kRect, m_kNinePatch, 255);
    }
    else
    {
        rkGfx.SetForegroundColor(GetColorValue(INDEX_BACKGROUND_COLOR_SELECTED));
        rkGfx.FilledRect(kRect);
    }
}

// Centers the label horizontally and places it at half the given height. Callers pass the key
// height minus the font size, so with a key height of 50 and a font size of 20 the text is drawn
// 15 below the key top. Nothing is drawn when the font could not be selected.
void CGUIOnscreenKeyboard::DrawKey(const Vok_String& kLabel, float vX, float vY, float vWidth, float vHeight,
                                   Vok_UInt uiColor)
{
    if (!m_bLabelFont)
    {
        return;
    }
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    rkGfx.SetForegroundColor(uiColor);
    float vTextWidth = 0.0f;
    float vTextHeight = 0.0f;
    rkGfx.RequiredSpace(&kLabel, vTextWidth, vTextHeight);
    rkGfx.Text(vX + (vWidth - vTextWidth) / 2.0f, vY + vHeight / 2.0f, &kLabel);
}

bool CGUIOnscreenKeyboard::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    // A font the font wrapper refuses leaves out the labels; the keys and the
    // background still draw.
    m_bLabelFont = CGUIControlHelper::SelectFont(m_eFont);
    // Without a layout or pages, a placeholder message centered in the visible area replaces the
    // keys.
    if ((m_pkLayout == nullptr) || (m_pkLayout->GetNumberOfPages() == 0))
    {
        rkGfx.SetForegroundColor(GetColorValue(INDEX_BACKGROUND_COLOR));
        rkGfx.FilledRect(GetAbsRect());
        if (m_bLabelFont)
        {
            const Vok_String kText("No Layout Loaded");
            float vTextWidth = 0.0f;
            float vTextHeight = 0.0f;
            rkGfx.RequiredSpace(&kText, vTextWidth, vTextHeight);
            rkGfx.SetForegroundColor(GetColorValue(INDEX_FONT_COLOR));
            rkGfx.Text(GetAbsXPos() + (m_vWidthVisible - vTextWidth) / 2.0f,
                       GetAbsYPos() + (m_vHeightVisible - vTextHeight) / 2.0f, &kText);
        }
        return true;
    }
    // Ascender minus descender is the label height that callers subtract from the key height; it
    // is 0 without a font.
    const float vFontSize = m_bLabelFont ? static_cast<float>(rkGfx.GetAscender() - rkGfx.GetDescender()) : 0.0f;
    const float vLeft = KeyAreaLeft();
    const float vTop = KeyAreaTop();
    // The plain background is filled only when there is no button image; with an image, each key
    // is blitted separately.
    if (m_eImage == DUMMY_IMAGE)
    {
        rkGfx.SetForegroundColor(GetColorValue(INDEX_BACKGROUND_COLOR));
        rkGfx.FilledRect(CGUIRect(vLeft, vTop, GetAbsXPosREdge(), GetAbsYPosBEdge()));
    }
    const KeyboardPage_t* pkPage = CurrentPage();
    const float vKeyHeight = KeyHeight();
    if ((pkPage == nullptr) || !(vKeyHeight > 0.0f))
    {
        return true;
    }
    // Keys outside the invalidated rect are skipped.
    const CGUIRect& rkInvalid = rkGfx.GetInvalidatedRect();
    for (Vok_UInt uiLine = 0; uiLine < pkPage->pkLines.GetQuantity(); ++uiLine)
    {
        const KeyboardLine_t& rkLine = *pkPage->pkLines[uiLine];
        for (Vok_UInt uiKey = 0; uiKey < rkLine.pkKeys.GetQuantity(); ++uiKey)
        {
            const KeyboardKey_t& rkKey = *rkLine.pkKeys[uiKey];
            // Keys of a row without usable weights have no place.
            if (IsEmpty(rkKey.kRect))
            {
                continue;
            }
            CGUIRect kRect = rkKey.kRect;
            kRect.Move(vLeft, vTop);
            if (!kRect.Overlaps(rkInvalid))
            {
                continue;
            }
            // The selected key receives the selected background here and may be drawn again
            // further down as an overlay or popup.
            if (m_kLastSelectedButton.bSelected && (m_kLastSelectedButton.uiLineIndex == uiLine) &&
                (m_kLastSelectedButton.uiKeyIndex == uiKey))
            {
                DrawSelectedBackground(kRect);
            }
            else if (m_eImage != DUMMY_IMAGE)
            {
                rkGfx.BlitImgNinePatch(m_eImage, kRect, m_kNinePatch, 255);
            }
            DrawKey(rkKey.kString, kRect.GetX1(), kRect.GetY1(), kRect.GetWidth(), vKeyHeight - vFontSize,
                    GetColorValue(INDEX_FONT_COLOR));
        }
    }

    // Draws the selected key a second time after all keys, so that its overlay or popup, which can
    // reach above its row, appears on top. Separators get nothing extra; other non-printable keys
    // are highlighted in place.
    KeyboardKey_t* pkSelected = m_kLastSelectedButton.bSelected ? GetSelectedKey() : nullptr;
    if ((pkSelected == nullptr) || IsEmpty(pkSelected->kRect))
    {
        return true;
    }
    CGUIRect kKeyRect = pkSelected->kRect;
    kKeyRect.Move(vLeft, vTop);
    if (pkSelected->eType == KT_SEPARATOR)
    {
        return true;
    }
    if (pkSelected->eType != KT_PRINTABLE_KEY)
    {
        DrawSelectedBackground(kKeyRect);
        DrawKey(pkSelected->kString, kKeyRect.GetX1(), kKeyRect.GetY1(), kKeyRect.GetWidth(),
                vKeyHeight - vFontSize, GetColorValue(INDEX_FONT_COLOR_SELECTED));
        return true;
    }
    // Builds the popup from the key's sub-keys and stores its absolute rect and each sub-key's
    // rect for GetKeyIndex. For example, 7 sub-keys in 2 rows give 4 per row; with a key width of
    // 60 and a visible width of 200, each sub-key is capped at (200 - 10) / 4 = 47.5, so the popup
    // is ceil(190) = 190 wide and ceil(2 * 50) = 100 high.
    if (m_bShowSubChars && HasSubKeys(*pkSelected))
    {
        const KeyboardSubChars_t& rkSub = *pkSelected->pkSubChars;
        const Vok_UInt uiCount = rkSub.pkKeys.GetQuantity();
        // A row count of 0 is treated as 1 to avoid dividing by zero.
        const Vok_UInt uiRows = (rkSub.uiNumRows == 0) ? 1 : rkSub.uiNumRows;
        // Ceiling division, for example (7 + 2 - 1) / 2 = 4 sub-keys per row.
        const Vok_UInt uiPerRow = (uiCount + uiRows - 1) / uiRows;
        const float vPerRow = static_cast<float>(uiPerRow);
        float vSubWidth = pkSelected->kRect.GetWidth();
        const float vMaxSubWidth = (m_vWidthVisible - 2.0f * cvPopupMargin) / vPerRow;
        if (vSubWidth > vMaxSubWidth)
        {
            vSubWidth = vMaxSubWidth;
        }
        const float vPopupWidth = std::ceil(vPerRow * vSubWidth);
        const float vPopupHeight = std::ceil(static_cast<float>(uiRows) * vKeyHeight);
        // The popup is centered on the key, then pushed inside the margins at both edges of the
        // visible width.
        float vPopupLeft = std::floor(pkSelected->kRect.GetX1() + pkSelected->kRect.GetWidth() / 2.0f -
                                      vPopupWidth / 2.0f);
        if (vPopupLeft < cvPopupMargin)
        {
            vPopupLeft = cvPopupMargin;
        }
        if (vPopupLeft > m_vWidthVisible - vPopupWidth - cvPopupMargin)
        {
            vPopupLeft = m_vWidthVisible - vPopupWidth - cvPopupMargin;
        }
        // The popup's bottom sits on the key's top plus the margin; DoAnimate has already grown
        // the control when this would go above the key area.
        const float vPopupTop = std::floor(pkSelected->kRect.GetY1() - vPopupHeight + cvPopupMargin);
        m_kSubCharsRect = CGUIRect(vLeft + vPopupLeft, vTop + vPopupTop, vLeft + vPopupLeft + vPopupWidth,
                                   vTop + vPopupTop + vPopupHeight);
        rkGfx.SetForegroundColor(GetColorValue(INDEX_BACKGROUND_COLOR));
        rkGfx.FilledRect(m_kSubCharsRect);
        rkGfx.SetForegroundColor(0xFF000000u);
        rkGfx.Rect(m_kSubCharsRect);
        for (Vok_UInt i = 0; i < uiCount; ++i)
        {
            KeyboardKey_t& rkSubKey = *rkSub.pkKeys[i];
            // Sub-keys fill row by row. For example, index 5 with 4 per row lands in column 1 of
            // row 1.
            const float vX = m_kSubCharsRect.GetX1() + static_cast<float>(i % uiPerRow) * vSubWidth;
            const float vY = m_kSubCharsRect.GetY1() + static_cast<float>(i / uiPerRow) * vKeyHeight;
            rkSubKey.kRect = CGUIRect(vX, vY, vX + vSubWidth, vY + vKeyHeight);
            Vok_UInt uiColor = GetColorValue(INDEX_FONT_COLOR);
            if (m_kLastSelectedButton.bSubCharsSelected && (m_kLastSelectedButton.uiSubCharsKeyIndex == i))
            {
                rkGfx.SetForegroundColor(GetColorValue(INDEX_BACKGROUND_COLOR_SELECTED));
                rkGfx.FilledRect(rkSubKey.kRect);
                uiColor = GetColorValue(INDEX_FONT_COLOR_SELECTED);
            }
            DrawKey(rkSubKey.kString, vX, vY, vSubWidth, vKeyHeight - vFontSize, uiColor);
        }
        return true;
    }
    // Without a popup, the selected printable key is shown either as an overlay one key height
    // taller, reaching upward, or highlighted in place.
    CGUIRect kDrawn = kKeyRect;
    if (m_bUseOverlay)
    {
        kDrawn.SetY1(kDrawn.GetY1() - vKeyHeight);
        const float vMinLeft = GetAbsXPos() + cvPopupMargin;
        // The overlay is shifted horizontally, not shrunk, to stay inside the margins. For
        // example, a left edge at abs 2 with the control at 0 moves right by 3 to 5.
        if (kDrawn.GetX1() < vMinLeft)
        {
            kDrawn.Move(vMinLeft - kDrawn.GetX1(), 0.0f);
        }
        const float vMaxRight = GetAbsXPosREdge() - cvPopupMargin;
        if (kDrawn.GetX2() > vMaxRight)
        {
            kDrawn.Move(vMaxRight - kDrawn.GetX2(), 0.0f);
        }
        if (m_eImageOverlay != DUMMY_IMAGE)
        {
            rkGfx.BlitImgNinePatch(m_eImageOverlay, kDrawn, m_kNinePatch, 255);
        }
        else
        {
            rkGfx.SetForegroundColor(GetColorValue(INDEX_BACKGROUND_COLOR_OVERLAY));
            rkGfx.FilledRect(kDrawn);
        }
    }
    else
    {
        DrawSelectedBackground(kDrawn);
    }
    DrawKey(pkSelected->kString, kDrawn.GetX1(), kDrawn.GetY1(), kDrawn.GetWidth(), vKeyHeight - vFontSize,
            GetColorValue(INDEX_FONT_COLOR_SELECTED));
    return true;
}

// Streaming

void CGUIOnscreenKeyboard::ReadFromStream()
{
    // Stops the timer, undoes any expansion and closes the popup before the base state is reread;
    // otherwise a later ResetKeyboard would move the control back to the position saved before the
    // read.
    StopTimer();
    ResetKeyboard();
    CloseSubChars();
    DeInit();
    // Records older than version 2 lack the overlay fields and get a white overlay color with the
    // overlay switched on. Records older than version 3 allow sub-keys.
    const unsigned uiVersion = ReadStreamingHeader(ONSCREENKEYBOARD_CLASS_VERSION, ONSCREENKEYBOARD_CLASS_MIN_VERSION);
    CGUIObject::ReadFromStream();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("GUIOnscreenKeyboard");
    // The IDs are taken over only once the whole record has been read, so a
    // broken record leaves no ID that was freed or never requested.
    const GeneralResource_t eLayout = rkReader.ReadGeneralResourceID("Layout");
    const FontResource_t eFont = rkReader.ReadFontID("Font");
    SetColorProperty(INDEX_FONT_COLOR, rkReader.ReadColor("FontColor"));
    SetColorProperty(INDEX_FONT_COLOR_SELECTED, rkReader.ReadColor("FontColorSelected"));
    const ImageResource_t eImage = rkReader.ReadImageID("ButtonImage");
    SetColorProperty(INDEX_BACKGROUND_COLOR, rkReader.ReadColor("BackgroundColor"));
    const ImageResource_t eImageSelected = rkReader.ReadImageID("ButtonImageSelected");
    SetColorProperty(INDEX_BACKGROUND_COLOR_SELECTED, rkReader.ReadColor("BackgroundColorSelected"));
    // Older records supply no overlay image, so the dummy ID leaves the overlay drawn as a filled
    // color.
    ImageResource_t eImageOverlay = DUMMY_IMAGE;
    if (uiVersion >= 2)
    {
        eImageOverlay = rkReader.ReadImageID("OverlayImage");
        SetColorProperty(INDEX_BACKGROUND_COLOR_OVERLAY, rkReader.ReadColor("BackgroundColorOverlay"));
        m_bUseOverlay = rkReader.ReadBool("UseOverlay");
    }
    else
    {
        SetColorProperty(INDEX_BACKGROUND_COLOR_OVERLAY, 0xFFFFFFFFu);
        m_bUseOverlay = true;
    }
    m_bAllowSubChars = (uiVersion >= 3) ? rkReader.ReadBool("AllowSubChars") : true;
    m_kNinePatch.ReadFromStream();
    m_eTargetObject = rkReader.ReadObjectID("TargetObject");
    rkReader.DeleteCommentTag("/GUIOnscreenKeyboard");

    // The read IDs are applied only now. Runtime state is cleared, the unexpanded position and
    // height come from the geometry just read, and LoadLayout recalculates the key rects.
    m_eLayout = eLayout;
    SetFont(eFont);
    SetImages(eImage, eImageSelected, eImageOverlay);
    m_pkEdit = nullptr;
    m_ubCurrentPageIndex = 0;
    m_kLastSelectedButton.Reset();
    m_bButtonDown = false;
    m_vOriginalYPos = GetRelYPos();
    m_vOriginalHeight = GetHeight();
    SetFocussable(false);
    LoadLayout(m_eLayout);
}

void CGUIOnscreenKeyboard::WriteToStream(bool bWriteClassID)
{
    // Fields are written in the same order ReadFromStream reads them. The version-2 and version-3
    // fields are written unconditionally because the header always carries the current version.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_ONSCREEN_KEYBOARD, ONSCREENKEYBOARD_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUIOnscreenKeyboard");
    rkWriter.WriteGeneralResourceID(m_eLayout, "Layout");
    rkWriter.WriteFontID(m_eFont, "Font");
    rkWriter.WriteColor(GetColorProperty(INDEX_FONT_COLOR), "FontColor");
    rkWriter.WriteColor(GetColorProperty(INDEX_FONT_COLOR_SELECTED), "FontColorSelected");
    rkWriter.WriteImageID(m_eImage, "ButtonImage");
    rkWriter.WriteColor(GetColorProperty(INDEX_BACKGROUND_COLOR), "BackgroundColor");
    rkWriter.WriteImageID(m_eImageSelected, "ButtonImageSelected");
    rkWriter.WriteColor(GetColorProperty(INDEX_BACKGROUND_COLOR_SELECTED), "BackgroundColorSelected");
    rkWriter.WriteImageID(m_eImageOverlay, "OverlayImage");
    rkWriter.WriteColor(GetColorProperty(INDEX_BACKGROUND_COLOR_OVERLAY), "BackgroundColorOverlay");
    rkWriter.WriteBool(m_bUseOverlay, "UseOverlay");
    rkWriter.WriteBool(m_bAllowSubChars, "AllowSubChars");
    m_kNinePatch.WriteToStream();
    rkWriter.WriteObjectID(m_eTargetObject, "TargetObject");
    rkWriter.WriteCommentTag("/GUIOnscreenKeyboard");
    WriteStreamingFooter(bWriteClassID);
}
