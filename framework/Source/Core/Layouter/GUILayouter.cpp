#include "GUILayouter.h"
#include "GUIObject.h"

const char* const CGUILayouter::XMLTAG_LAYOUTERCLASSID = "LayouterClassID";

CGUILayouter::CGUILayouter(CGUIObject* pkObject) : m_pkObject(nullptr)
{
    if (pkObject != nullptr)
    {
        CGUILayouter::SetAssociatedObject(pkObject);
    }
}

CGUILayouter::~CGUILayouter()
{
    if (m_pkObject != nullptr)
    {
        // Unbound first, so that the object lets the layouter go without
        // deleting it a second time.
        CGUIObject* pkObject = m_pkObject;
        m_pkObject = nullptr;
        if (pkObject->GetLayouter() == this)
        {
            pkObject->SetLayouter(nullptr);
        }
    }
}

void CGUILayouter::InitLayouter(const eMovedEdges_t)
{
}

void CGUILayouter::SetAssociatedObject(CGUIObject* pkObject)
{
    if (pkObject == m_pkObject)
    {
        return;
    }
    if ((pkObject != nullptr) && (pkObject->GetLayouter() != this))
    {
        // The object binds the layouter through this operation again, and
        // takes it away from a previous object.
        pkObject->SetLayouter(this);
        return;
    }
    if ((pkObject == nullptr) && (m_pkObject != nullptr))
    {
        if (m_pkObject->GetLayouter() == this)
        {
            // The object lets the layouter go, which deletes it.
            m_pkObject->SetLayouter(nullptr);
        }
        else
        {
            m_pkObject = nullptr;
        }
        return;
    }
    m_pkObject = pkObject;
    InitLayouter(CHANGED_EDGE_ALL);
}

bool CGUILayouter::IsGroupLayouter()
{
    return false;
}
