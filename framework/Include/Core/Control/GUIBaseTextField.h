// A control that shows one text object over a background colour. The field
// owns its text object, forwards its size changes to it and draws it from its
// own DoDraw.
#ifndef GUIBASETEXTFIELD_H
#define GUIBASETEXTFIELD_H

#include "GUIColorPropertyObserver.h"
#include "GUIObject.h"

class CGUIText;

class CGUIBaseTextField : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    static const char* const XMLTAG_BASETEXTFIELD;
    static const char* const XMLTAG_BASETEXTFIELD_BACKGROUNDCOLOR;
    static constexpr Vok_UInt INDEX_BACKGROUND_COLOR = 0;

    // No text object; a fully transparent background.
    CGUIBaseTextField();
    // Throws CGUIException, with what it made given back, when the heap
    // refuses any allocation of the making (the parent's record of the field
    // among them).
    CGUIBaseTextField(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                      const float& vHeight, const Vok_String& kText, const bool& bMultiLine,
                      const unsigned int& uiBackgroundColor, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIBaseTextField() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoDraw() override;
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIObject::SetValue;

    // Not focussable; a new single- or multi-line text of the string. A text
    // the heap cannot hold is left out, and CGUIException is thrown.
    void Init(const Vok_String& kText, const bool& bMultiLine);
    CGUIText* GetLabel() const { return m_pkText; }
    // Without a text, makes one; CGUIException when the heap cannot hold it.
    void SetLabel(const Vok_String& kText);
    // Takes ownership of the text (null removes it).
    void SetText(CGUIText* pkText);
    unsigned int GetBackgroundColor() const { return GetColorValue(INDEX_BACKGROUND_COLOR); }
    void SetBackgroundColor(const unsigned int& uiColor);
    void SetBackgroundColor(const GlobalProperty_t& eColor);
    // Deletes the text object.
    void DeInit();

protected:
    static constexpr Vok_UInt BASETEXTFIELD_CLASS_VERSION = 5;
    static constexpr Vok_UInt BASETEXTFIELD_CLASS_MIN_VERSION = 2;

    // Reads the record of the given version after its header.
    void ReadBaseTextFieldRecord(unsigned int uiVersion);
    // Deletes the current text and reads the streamed one.
    void ReadText();
    void DrawBackground();

    CGUIText* m_pkText;
};

#endif
