/*
 * Holds the pages of a tab container and asks that container to rebuild its buttons whenever a
 * page is added or removed. The container is taken from the parent given at construction, and only
 * CGUITabItem pages are accepted.
 */
#include "GUITabClientArea.h"

#include "GUIControlClassID.h"
#include "GUITabContainer.h"
#include "GUITabItem.h"

CGUITabClientArea::CGUITabClientArea() : CGUICompositeObject(), m_pkTabContainer(nullptr)
{
    SetXMLTag("GUITabClientArea");
}

CGUITabClientArea::CGUITabClientArea(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                     const float& vWidth, const float& vHeight, const ObjectHandle_t& eID)
    : CGUICompositeObject(pkParent, vX, vY, vWidth, vHeight, eID), m_pkTabContainer(nullptr)
{
    SetXMLTag("GUITabClientArea");
    // Stays null when the parent is not a tab container, and then Refresh does nothing.
    m_pkTabContainer = dynamic_cast<CGUITabContainer*>(pkParent);
}

CGUITabClientArea::~CGUITabClientArea()
{
    m_pkTabContainer = nullptr;
}

bool CGUITabClientArea::AddObject(CGUITabItem* pkItem)
{
    const bool bAdded = CGUICompositeObject::AddObject(static_cast<CGUIObject*>(pkItem));
    // The buttons are refreshed whether or not the page was added.
    Refresh();
    return bAdded;
}

bool CGUITabClientArea::AddObject(CGUIObject* pkObject)
{
    // Anything but a tab page is refused, so the area holds only pages.
    CGUITabItem* pkItem = dynamic_cast<CGUITabItem*>(pkObject);
    if (pkItem == nullptr)
    {
        return false;
    }
    return AddObject(pkItem);
}

void CGUITabClientArea::RemoveObject(CGUIObject* pkObject)
{
    CGUICompositeObject::RemoveObject(pkObject);
    // A removal refreshes the buttons the same way as an addition.
    Refresh();
}

void CGUITabClientArea::Refresh()
{
    // Only the container that holds the area is refreshed: one that gave the
    // area up is no longer its business.
    if ((m_pkTabContainer != nullptr) && (GetParent() == m_pkTabContainer))
    {
        m_pkTabContainer->RefreshButtons();
    }
}

void CGUITabClientArea::ReadFromStream()
{
    ReadStreamingHeader(TABCLIENTAREA_CLASS_VERSION, TABCLIENTAREA_CLASS_MIN_VERSION);
    CGUICompositeObject::ReadFromStream();
}

void CGUITabClientArea::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_TABCLIENTAREA, TABCLIENTAREA_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}
