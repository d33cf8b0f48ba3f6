// A touch keyboard made of ordinary controls: four page composites (capital
// letters, small letters, digits, symbols) filled with one button per key,
// built from a keyboard layout resource. Once built the buttons work on their
// own: a character key sends its code to the focussed object through a
// keyboard behaviour, a page key shows its target page and hides its own
// through two set-object-state commands.
#ifndef GUIKEYBOARD_H
#define GUIKEYBOARD_H

#include "GUIColorPropertyObserver.h"
#include "GUICompositeObject.h"
#include "GUIFontResource.h"
#include "GUIGeneralResource.h"
#include "GUIHeldImages.h"
#include "GUIImageResource.h"
#include "Vok_String.h"

class CGUIButton;
class Vok_File;

class CGUIKeyboard : public CGUICompositeObject, public CGUIColorPropertyObserver
{
public:
    static constexpr Vok_UInt INDEX_COLOR_STANDARD = 0;
    static constexpr Vok_UInt INDEX_COLOR_HIGHLIGHTED = 1;
    static constexpr Vok_UInt INDEX_COLOR_GRAYEDOUT = 2;
    static constexpr Vok_UInt INDEX_COLOR_PRESSED = 3;

    static constexpr unsigned KEYBOARD_CLASS_VERSION = 3;
    static constexpr unsigned KEYBOARD_CLASS_MIN_VERSION = 1;

    // The labels of the space, enter and backspace keys and the texts of the
    // four page keys.
    static const Vok_String ms_kSpace;
    static const Vok_String ms_kEnter;
    static const Vok_String ms_kBackspace;
    static const Vok_String ms_kABCCapitalLayout;
    static const Vok_String ms_kAbcLayout;
    static const Vok_String ms_k123Layout;
    static const Vok_String ms_kSymLayout;

    CGUIKeyboard();
    ~CGUIKeyboard() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // Builds one key button from a layout text (special and page keys
    // included).
    virtual CGUIButton* CreateKeyboardButton(const Vok_String& kLabel, CGUICompositeObject* pkParent);
    // Builds the button of a shown text that sends the code.
    virtual CGUIButton* CreateKeyboardButton(const Vok_String& kLabel, unsigned int uiKeyCode,
                                             CGUICompositeObject* pkParent);

    // Chooses the layout: DUMMY_RESOURCE is ignored, the same ID does
    // nothing, and a keyboard read with its buttons but no layout only
    // records it; otherwise the layout is loaded and the buttons updated.
    void SetLayout(const GeneralResource_t& eLayout);
    GeneralResource_t GetLayout() const { return m_eLayout; }
    void LoadLayout(const GeneralResource_t& eLayout);
    // Builds the pages from an opened layout file; true when a layout was
    // built. The file is closed.
    bool LoadLayout(Vok_File* pkFile, const Vok_String& kFileExtension);
    // One row of keys into the page, as fractions of the page's size; returns
    // the page's number of children before the row (0 when nothing is built).
    unsigned int CreateKeyboardRow(CGUICompositeObject* pkPage, unsigned int uiRows, unsigned int uiRow,
                                   float vXOffset, unsigned int uiKeys, const float* pvWidths,
                                   const Vok_String* pkLabels);
    // Applies the keyboard's images, font and label colours to every key.
    void UpdateButtons();

    void SetTargetObject(ObjectHandle_t eTarget) { m_eTargetObject = eTarget; }
    ObjectHandle_t GetTargetObject() const { return m_eTargetObject; }
    // Replace the held font and images (one request each); UpdateButtons
    // hands them to the keys.
    void SetFont(FontResource_t eFont);
    void SetImages(ImageResource_t eNormal, ImageResource_t eHighlighted, ImageResource_t ePressed,
                   ImageResource_t eGrayedOut, ImageResource_t eFocused);
    FontResource_t GetFont() const { return m_eFont; }

protected:
    // The key images, in the order they are freed and requested.
    enum ImageSlot_t
    {
        IMG_NORMAL = 0,
        IMG_HIGHLIGHTED,
        IMG_PRESSED,
        IMG_GRAYEDOUT,
        IMG_FOCUSED,
        NUM_IMAGES
    };

    void Init();
    // Requests the font, then the standard key images.
    void RequestResources();
    // Reads the layout file from the active reader and builds the pages.
    bool BuildFromStream();
    void BuildVersion1(CGUICompositeObject* apkPages[4]);
    void BuildVersion2(CGUICompositeObject* apkPages[4]);
    void ApplyToButton(CGUIButton& rkButton);

    ObjectHandle_t m_eTargetObject;
    GeneralResource_t m_eLayout;
    FontResource_t m_eFont;
    CGUIHeldImages<NUM_IMAGES> m_kImages;

private:
    CGUIKeyboard(const CGUIKeyboard&);
    CGUIKeyboard& operator=(const CGUIKeyboard&);
};

#endif
