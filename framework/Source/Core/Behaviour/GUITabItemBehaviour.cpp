/*
 * Switches a tab page: on a click it shows the container's child at the stored index and hides the
 * other children. The container pointer starts null, and a click does nothing until it is set. The
 * copy constructor copies the pointer, so a clone acts on the same container. Nothing of this
 * behaviour is streamed; WriteToStream hands the writer a null behaviour.
 */
#include "GUITabItemBehaviour.h"

#include <new>

#include "GUICompositeObject.h"
#include "GUIStreamWriter.h"
#include "GUITabClientArea.h"
#include "GUITabContainer.h"

CGUITabItemBehaviour::CGUITabItemBehaviour(const unsigned& uiTabItemIndex)
    : CGUIBehaviourDecorator(), m_pkContainer(nullptr), m_uiTabItemIndex(uiTabItemIndex)
{
    SetXMLTag("GUITabItemBehaviour");
}

CGUITabItemBehaviour::CGUITabItemBehaviour(const CGUITabItemBehaviour& rkOther)
    : CGUIBehaviourDecorator(rkOther), m_pkContainer(rkOther.m_pkContainer), m_uiTabItemIndex(rkOther.m_uiTabItemIndex)
{
    SetXMLTag("GUITabItemBehaviour");
}

CGUITabItemBehaviour::~CGUITabItemBehaviour()
{
}

CGUIBehaviourDecorator* CGUITabItemBehaviour::Clone() const
{
    // Nothrow new, so a failed allocation gives the caller null instead of an exception.
    return new (std::nothrow) CGUITabItemBehaviour(*this);
}

bool CGUITabItemBehaviour::DoClick(const float&, const float&)
{
    if (m_pkContainer == nullptr)
    {
        return false;
    }
    unsigned uiIndex = 0;
    // Children are counted in list order. Index 2 shows the third child and hides all others, and
    // an index past the end hides every child.
    for (ObjectPtrList::Iterator kIter = m_pkContainer->GetChildObjectsList().GetBegin(); kIter.IsValid();
         ++kIter, ++uiIndex)
    {
        (*kIter)->SetInvisible(uiIndex != m_uiTabItemIndex);
    }
    // The tab container remembers the page shown, so that a later rebuild of
    // its buttons (a resize) or its record keeps the page the user chose.
    CGUITabClientArea* pkArea = dynamic_cast<CGUITabClientArea*>(m_pkContainer);
    if ((pkArea != nullptr) && (pkArea->GetContainer() != nullptr))
    {
        pkArea->GetContainer()->SetCurrentTabIndex(m_uiTabItemIndex);
    }
    return false;
}

void CGUITabItemBehaviour::WriteToStream(bool)
{
    CGUIStreamWriter::GetInstance().WriteBehaviourToFile(nullptr);
}
