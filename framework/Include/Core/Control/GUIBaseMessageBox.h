// A draggable box with a background, a text field and an OK button that
// deletes the box; a modal box covers its parent with a dimmed backdrop and
// holds the box proper as an inner composite.
#ifndef GUIBASEMESSAGEBOX_H
#define GUIBASEMESSAGEBOX_H

#include "GUICompositeObject.h"

class CGUIGeometryObject;
class CGUIBaseTextField;
class CGUIBaseButton;

class CGUIBaseMessageBox : public CGUICompositeObject
{
public:
    static constexpr unsigned BASEMESSAGEBOX_CLASS_VERSION = 2;
    static constexpr unsigned BASEMESSAGEBOX_CLASS_MIN_VERSION = 2;

    // Takes the focus and sets itself up as a 100 x 100 box at (0, 0).
    CGUIBaseMessageBox();
    // A box in the parent with the text; modal boxes cover the parent.
    CGUIBaseMessageBox(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                       const float& vHeight, const Vok_String& kText, const bool& bModal);
    ~CGUIBaseMessageBox() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // A click on the OK button deletes the box.
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    // Moves the box (the inner box when modal) inside the parent.
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool ClaimFocus() override;

    // Creates the children: see the class comment. A part the heap cannot hold
    // (a child, the button's or the text field's text) ends it with
    // CGUIException; the parts made so far are children of the box.
    void Init(const float& vX, const float& vY, const float& vWidth, const float& vHeight, const bool& bModal);

    CGUIGeometryObject* GetBackground() const { return m_pkBackground; }
    CGUICompositeObject* GetContainer() const { return m_pkContainer; }
    CGUIBaseTextField* GetTextField() const { return m_pkMessageBoxText; }
    CGUIBaseButton* GetOKButton() const { return m_pkOKButton; }
    bool IsModal() const { return m_bModal; }
    void SetText(const Vok_String& kText);

private:
    CGUIBaseMessageBox(const CGUIBaseMessageBox&);
    CGUIBaseMessageBox& operator=(const CGUIBaseMessageBox&);

    // The object a drag moves: the inner box when modal, else the box.
    CGUIObject* DraggedObject();
    // After reading: the references to children that the reading replaced
    // are looked up again among the new children.
    void FindParts();

    CGUIGeometryObject* m_pkBackground;
    CGUICompositeObject* m_pkContainer;
    CGUIBaseTextField* m_pkMessageBoxText;
    CGUIBaseButton* m_pkOKButton;
    bool m_bModal;
    float m_vDragPosX;
    float m_vDragPosY;
};

#endif
