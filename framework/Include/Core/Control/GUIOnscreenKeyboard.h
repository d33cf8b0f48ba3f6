// A touch keyboard that draws its keys itself from a keyboard layout model. It
// shows one page of the layout; a touched key is highlighted or shown
// enlarged in a bubble above the finger; holding a key for 500 ms repeats
// backspace every 250 ms or opens a popup of the key's sub-keys, over which
// the finger can slide to pick one. Releasing the finger types the selected
// key into the target edit as a character or a key press; page keys switch
// the shown page.
#ifndef GUIONSCREENKEYBOARD_H
#define GUIONSCREENKEYBOARD_H

#include "GUIColorPropertyObserver.h"
#include "GUIFontResource.h"
#include "GUIGeneralResource.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"
#include "GUIObject.h"
#include "GUIOnscreenKeyboardLayout.h"
#include "Vok_String.h"

class CGUIEdit;
class Vok_File;

class CGUIOnscreenKeyboard : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    static constexpr Vok_UInt INDEX_FONT_COLOR = 0;
    static constexpr Vok_UInt INDEX_FONT_COLOR_SELECTED = 1;
    static constexpr Vok_UInt INDEX_BACKGROUND_COLOR = 2;
    static constexpr Vok_UInt INDEX_BACKGROUND_COLOR_SELECTED = 3;
    static constexpr Vok_UInt INDEX_BACKGROUND_COLOR_OVERLAY = 4;

    static constexpr unsigned ONSCREENKEYBOARD_CLASS_VERSION = 3;
    static constexpr unsigned ONSCREENKEYBOARD_CLASS_MIN_VERSION = 1;

    // The key (and sub-key) the finger is on.
    struct SelectedButton_t
    {
        SelectedButton_t() { Reset(); }
        void Reset()
        {
            bSelected = false;
            uiLineIndex = 0;
            uiKeyIndex = 0;
            bSubCharsSelected = false;
            uiSubCharLineIndex = 0;
            uiSubCharsKeyIndex = 0;
        }
        bool bSelected;
        Vok_UInt uiLineIndex;
        Vok_UInt uiKeyIndex;
        bool bSubCharsSelected;
        Vok_UInt uiSubCharLineIndex;
        Vok_UInt uiSubCharsKeyIndex;
    };

    CGUIOnscreenKeyboard();
    ~CGUIOnscreenKeyboard() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoDraw() override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonUp(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    void DoAnimate(const float& vTimes = 1.0f) override;

    // Loads the layout resource (DUMMY_RESOURCE: nothing) into the model.
    void LoadLayout(const GeneralResource_t& eLayout);
    // Reads an opened layout file with the reader its suffix selects and
    // closes it; a file that fails to read leaves no model.
    void LoadLayout(Vok_File* pkFile, const Vok_String& kFileExtension);

    // Records the layout resource and loads it.
    void SetLayout(const GeneralResource_t& eLayout);
    GeneralResource_t GetLayout() const { return m_eLayout; }
    void SetTargetObject(ObjectHandle_t eTarget) { m_eTargetObject = eTarget; }
    ObjectHandle_t GetTargetObject() const { return m_eTargetObject; }
    void SetUseOverlay(bool bUseOverlay) { m_bUseOverlay = bUseOverlay; }
    bool GetUseOverlay() const { return m_bUseOverlay; }
    void SetAllowSubChars(bool bAllow) { m_bAllowSubChars = bAllow; }
    bool GetAllowSubChars() const { return m_bAllowSubChars; }
    // Replace the held font and images (one request each).
    void SetFont(FontResource_t eFont);
    void SetImages(ImageResource_t eImage, ImageResource_t eImageSelected, ImageResource_t eImageOverlay);
    FontResource_t GetFont() const { return m_eFont; }
    ImageResource_t GetImage() const { return m_eImage; }
    ImageResource_t GetImageSelected() const { return m_eImageSelected; }
    ImageResource_t GetImageOverlay() const { return m_eImageOverlay; }
    CGUINinePatch& GetNinePatch() { return m_kNinePatch; }

    const CGUIOnscreenKeyboardLayout* GetLayoutModel() const { return m_pkLayout; }
    Vok_UByte GetCurrentPageIndex() const { return m_ubCurrentPageIndex; }
    const SelectedButton_t& GetSelection() const { return m_kLastSelectedButton; }
    bool IsShowingSubChars() const { return m_bShowSubChars; }
    bool IsExpanded() const { return m_bExpanded; }
    const CGUIRect& GetSubCharsRect() const { return m_kSubCharsRect; }

    // The key at an absolute point: a sub-key of the open popup (bSubChars
    // true, line 0) or a key of the current page. False when none.
    bool GetKeyIndex(float vAbsX, float vAbsY, bool& rbSubChars, Vok_UInt& ruiLine, Vok_UInt& ruiKey) const;
    // The selected key of the current page; null when none.
    KeyboardKey_t* GetSelectedKey() const;
    // Types (or acts on) the selected key or sub-key.
    void InsertKey();
    void StartTimer(unsigned int uiMilliSeconds);
    void StopTimer();
    // Grows the object upwards to the height; the key area keeps its place
    // and size at the bottom.
    void ExpandKeyboard(float vHeight);
    void ResetKeyboard();
    // The edit the keys type into; null when there is none.
    CGUIEdit* GetObject();

protected:
    void Init();
    void DeInit();
    void DrawKey(const Vok_String& kLabel, float vX, float vY, float vWidth, float vHeight, Vok_UInt uiColor);
    void DrawSelectedBackground(const CGUIRect& kRect);
    // The absolute top left of the key area and the height of one key row of
    // the current page (0 when it has no rows).
    float KeyAreaLeft() const;
    float KeyAreaTop() const;
    float KeyHeight() const;
    const KeyboardPage_t* CurrentPage() const;
    // The absolute rectangle of the selected key; an empty one when none.
    CGUIRect SelectedKeyRect() const;
    void InvalidateAbs(const CGUIRect& kRect);
    void CloseSubChars();

    GeneralResource_t m_eLayout;
    FontResource_t m_eFont;
    // Whether the font wrapper took the font in this draw: without it the key
    // labels are left out.
    bool m_bLabelFont;
    ImageResource_t m_eImage;
    ImageResource_t m_eImageSelected;
    ImageResource_t m_eImageOverlay;
    CGUINinePatch m_kNinePatch;
    ObjectHandle_t m_eTargetObject;
    CGUIEdit* m_pkEdit;
    Vok_UByte m_ubCurrentPageIndex;
    CGUIOnscreenKeyboardLayout* m_pkLayout;
    bool m_bShowSubChars;
    CGUIRect m_kSubCharsRect;
    bool m_bButtonDown;
    SelectedButton_t m_kLastSelectedButton;
    bool m_bUseOverlay;
    bool m_bAllowSubChars;
    bool m_bExpanded;
    float m_vOriginalYPos;
    float m_vOriginalHeight;
    bool m_bTimerTriggered;

private:
    CGUIOnscreenKeyboard(const CGUIOnscreenKeyboard&);
    CGUIOnscreenKeyboard& operator=(const CGUIOnscreenKeyboard&);
};

#endif
