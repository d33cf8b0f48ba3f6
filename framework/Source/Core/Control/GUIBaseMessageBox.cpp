#include "GUIBaseMessageBox.h"

#include <new>

#include "GUIBaseButton.h"
#include "GUIBaseTextField.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUIGeometryObject.h"
#include "GUIJoinedChild.h"
#include "GUIText.h"
#include "Vok_Memory.h"

namespace
{
const unsigned int kuiDimColor = 0x66222222u;
const unsigned int kuiBackgroundColor = 0xFFFFFFFFu;
const unsigned int kuiTextColor = 0xFF000000u;
const float kvButtonWidth = 100.0f;
const float kvButtonHeight = 30.0f;
const float kvButtonBottomSpace = 40.0f;

// The allocator's count of refusals just before a box with a parent is made:
// whether the parent's lists refused the box for want of memory.
size_t g_tRefusedBeforeBox = 0;

CGUICompositeObject* NotingRefusals(CGUICompositeObject* pkParent)
{
    g_tRefusedBeforeBox = Vok_GetFailedAllocs();
    return pkParent;
}
} // namespace

CGUIBaseMessageBox::CGUIBaseMessageBox()
    : CGUICompositeObject(), m_pkBackground(nullptr), m_pkContainer(nullptr), m_pkMessageBoxText(nullptr),
      m_pkOKButton(nullptr), m_bModal(false), m_vDragPosX(0.0f), m_vDragPosY(0.0f)
{
    RequestFocus();
    Init(0.0f, 0.0f, 100.0f, 100.0f, false);
}

CGUIBaseMessageBox::CGUIBaseMessageBox(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                       const float& vWidth, const float& vHeight, const Vok_String& kText,
                                       const bool& bModal)
    : CGUICompositeObject(NotingRefusals(pkParent), vX, vY, vWidth, vHeight), m_pkBackground(nullptr),
      m_pkContainer(nullptr), m_pkMessageBoxText(nullptr), m_pkOKButton(nullptr), m_bModal(false),
      m_vDragPosX(0.0f), m_vDragPosY(0.0f)
{
    // A box that its parent's lists could not hold would belong to no one
    // (and a modal one would cover nothing). A parent that refuses the box
    // itself (one that takes only a kind of its own) leaves it without a
    // parent.
    if ((pkParent != nullptr) && (GetParent() != pkParent) && (Vok_GetFailedAllocs() != g_tRefusedBeforeBox))
    {
        throw CGUIException();
    }
    Init(vX, vY, vWidth, vHeight, bModal);
    SetText(kText);
}

CGUIBaseMessageBox::~CGUIBaseMessageBox()
{
}

void CGUIBaseMessageBox::Init(const float& vX, const float& vY, const float& vWidth, const float& vHeight,
                              const bool& bModal)
{
    SetXMLTag("GUIBaseMessageBox");
    m_bModal = bModal;
    m_pkContainer = this;
    CGUICompositeObject* pkParent = GetParent();
    if (m_bModal && (pkParent != nullptr))
    {
        SetRelXPos(0.0f);
        SetRelYPos(0.0f);
        SetWidth(pkParent->GetWidth());
        SetHeight(pkParent->GetHeight());
        // A part the heap cannot hold ends the box: the parts made so far are
        // its children and go with it.
        if (JoinedChild(new (std::nothrow) CGUIGeometryObject(this, 0.0f, 0.0f, GetWidth(), GetHeight(), kuiDimColor,
                                                             CGUIGeometryObject::PS_RECTANGLE, 0.0f, true),
                        this) == nullptr)
        {
            throw CGUIException();
        }
        CGUICompositeObject* pkInner =
            JoinedChild(new (std::nothrow) CGUICompositeObject(this, vX, vY, vWidth, vHeight), this);
        if (pkInner == nullptr)
        {
            throw CGUIException();
        }
        m_pkContainer = pkInner;
    }
    const float vBoxWidth = m_pkContainer->GetWidth();
    const float vBoxHeight = m_pkContainer->GetHeight();
    // The record of a box holds the OK button as its first child: the button
    // comes first, and the background is then put below it in the drawing
    // order.
    m_pkOKButton = JoinedChild(new (std::nothrow) CGUIBaseButton(m_pkContainer, (vWidth - kvButtonWidth) / 2.0f,
                                                                 vHeight - kvButtonBottomSpace, kvButtonWidth,
                                                                 kvButtonHeight, Vok_String("OK"), CGUICommandPtr()),
                               m_pkContainer);
    if ((m_pkOKButton == nullptr) || (m_pkOKButton->GetLabel() == nullptr))
    {
        throw CGUIException();
    }
    m_pkBackground = JoinedChild(new (std::nothrow) CGUIGeometryObject(m_pkContainer, 0.0f, 0.0f, vBoxWidth,
                                                                     vBoxHeight, kuiBackgroundColor,
                                                                     CGUIGeometryObject::PS_RECTANGLE, 1.0f, true),
                                 m_pkContainer);
    if (m_pkBackground == nullptr)
    {
        throw CGUIException();
    }
    m_pkContainer->DrawOnTopOf(m_pkBackground, m_pkContainer);
    m_pkMessageBoxText =
        JoinedChild(new (std::nothrow) CGUIBaseTextField(m_pkContainer, 0.0f, 0.0f, vWidth, m_pkOKButton->GetRelYPos(),
                                                         Vok_String(), true, 0u),
                    m_pkContainer);
    CGUIText* pkText = (m_pkMessageBoxText != nullptr) ? m_pkMessageBoxText->GetLabel() : nullptr;
    if (pkText == nullptr)
    {
        throw CGUIException();
    }
    pkText->SetTextColor(kuiTextColor, kuiTextColor, kuiTextColor, kuiTextColor);
    pkText->SetAligned(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
    if (pkParent != nullptr)
    {
        pkParent->DrawOnTop(this);
    }
    RequestFocus();
}

void CGUIBaseMessageBox::SetText(const Vok_String& kText)
{
    if (m_pkMessageBoxText != nullptr)
    {
        m_pkMessageBoxText->SetLabel(kText);
    }
}

bool CGUIBaseMessageBox::ClaimFocus()
{
    return true;
}

CGUIObject* CGUIBaseMessageBox::DraggedObject()
{
    return m_bModal ? static_cast<CGUIObject*>(m_pkContainer) : this;
}

bool CGUIBaseMessageBox::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    CGUIObject* pkDragged = DraggedObject();
    if (pkDragged != nullptr)
    {
        m_vDragPosX = vAbsX - pkDragged->GetAbsXPos();
        m_vDragPosY = vAbsY - pkDragged->GetAbsYPos();
    }
    return true;
}

bool CGUIBaseMessageBox::DoDrag(const float&, const float&, const float& vAbsX, const float& vAbsY)
{
    CGUICompositeObject* pkParent = GetParent();
    CGUIObject* pkDragged = DraggedObject();
    if ((pkParent == nullptr) || (pkDragged == nullptr))
    {
        return false;
    }
    float vX = vAbsX - pkParent->GetAbsXPos() - m_vDragPosX;
    float vY = vAbsY - pkParent->GetAbsYPos() - m_vDragPosY;
    if (vX < 0.0f)
    {
        vX = 0.0f;
    }
    if (vY < 0.0f)
    {
        vY = 0.0f;
    }
    if (vX + pkDragged->GetWidth() >= pkParent->GetWidth())
    {
        vX = pkParent->GetWidth() - pkDragged->GetWidth();
    }
    if (vY + pkDragged->GetHeight() >= pkParent->GetHeight())
    {
        vY = pkParent->GetHeight() - pkDragged->GetHeight();
    }
    if ((vX != pkDragged->GetRelXPos()) || (vY != pkDragged->GetRelYPos()))
    {
        pkDragged->InvalidateArea();
        pkDragged->SetRelXPos(vX);
        pkDragged->SetRelYPos(vY);
        pkDragged->InvalidateArea();
    }
    return true;
}

bool CGUIBaseMessageBox::DoClick(const float&, const float&)
{
    CGUIEventHandler& rkHandler = CGUIComponentManager::GetInstance().GetEventHandler();
    if ((m_pkOKButton != nullptr) && (rkHandler.GetPressedObject() == m_pkOKButton))
    {
        // The destructor detaches the box from its parent, the event handler
        // and every safe pointer; nothing of it is touched afterwards.
        delete this;
    }
    return true;
}

void CGUIBaseMessageBox::FindParts()
{
    m_pkBackground = nullptr;
    m_pkMessageBoxText = nullptr;
    m_pkOKButton = dynamic_cast<CGUIBaseButton*>(GetChild(0));
    m_pkContainer = this;
    if (m_bModal)
    {
        for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
        {
            CGUICompositeObject* pkInner = dynamic_cast<CGUICompositeObject*>(*kIter);
            if (pkInner != nullptr)
            {
                m_pkContainer = pkInner;
                break;
            }
        }
    }
    for (ObjectPtrList::Iterator kIter = m_pkContainer->GetChildObjectsList().GetBegin(); kIter.IsValid(); ++kIter)
    {
        if (m_pkBackground == nullptr)
        {
            m_pkBackground = dynamic_cast<CGUIGeometryObject*>(*kIter);
        }
        if (m_pkMessageBoxText == nullptr)
        {
            m_pkMessageBoxText = dynamic_cast<CGUIBaseTextField*>(*kIter);
        }
    }
}

void CGUIBaseMessageBox::ReadFromStream()
{
    m_pkBackground = nullptr;
    m_pkContainer = nullptr;
    m_pkMessageBoxText = nullptr;
    m_pkOKButton = nullptr;
    ReadStreamingHeader(BASEMESSAGEBOX_CLASS_VERSION, BASEMESSAGEBOX_CLASS_MIN_VERSION);
    CGUICompositeObject::ReadFromStream();
    FindParts();
    // The button that closes the box comes first in the record, so it would
    // be drawn first; it goes on top, where a background cannot hide it.
    if (m_pkOKButton != nullptr)
    {
        DrawOnTop(m_pkOKButton);
    }
}

void CGUIBaseMessageBox::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_BASEMESSAGEBOX, BASEMESSAGEBOX_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}
