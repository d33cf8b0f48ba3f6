#include "GUIGroupLayouter.h"

#include "GUICompositeObject.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"

namespace
{
const char* const ckSourceFile = "framework/Source/Core/Layouter/GUIGroupLayouter";
} // namespace

CGUIGroupLayouter::CGUIGroupLayouter() : CGUILayouter(nullptr), m_bTakeOverParentLayout(false)
{
}

CGUIGroupLayouter::CGUIGroupLayouter(CGUICompositeObject*, bool bTakeOverParentLayout)
    : CGUILayouter(nullptr), m_bTakeOverParentLayout(bTakeOverParentLayout)
{
    // The concrete class binds the object once it is complete.
}

void CGUIGroupLayouter::SetAssociatedObject(CGUIObject* pkObject)
{
    // Binding to an object that does not hold the layouter yet goes through
    // the object's SetLayouter, which comes back here: the check speaks at the
    // step that binds, so one binding gives one line.
    if ((pkObject != nullptr) && (pkObject != m_pkObject) && (pkObject->GetLayouter() == this) &&
        !pkObject->IsCompositeObject())
    {
        CGUITrace::Log("ERROR: ", "A GUIGroupLayouter may only be associated to a composite object. \n", ckSourceFile,
                       Vok_String(__LINE__));
    }
    CGUILayouter::SetAssociatedObject(pkObject);
}

void CGUIGroupLayouter::DoLayout(const eMovedEdges_t)
{
    CGUIObject* pkObject = m_pkObject;
    if (pkObject == nullptr)
    {
        return;
    }
    if (m_bTakeOverParentLayout)
    {
        const CGUICompositeObject* pkParent = pkObject->GetParent();
        if (pkParent == nullptr)
        {
            return;
        }
        pkObject->SetRelXPos(0.0f);
        pkObject->SetRelYPos(0.0f);
        pkObject->SetWidth(pkParent->GetWidth());
        pkObject->SetHeight(pkParent->GetHeight());
    }
    if (pkObject->IsCompositeObject())
    {
        Arrange(static_cast<CGUICompositeObject*>(pkObject));
    }
}

void CGUIGroupLayouter::ReadGroupPart()
{
    ReadStreamingHeader(GROUP_LAYOUTER_CLASS_VERSION, 0);
    m_bTakeOverParentLayout = CGUIStreamReader::GetInstance().ReadBool("TakeOverParentLayout");
}

void CGUIGroupLayouter::WriteGroupPart()
{
    WriteStreamingHeader(false, XMLTAG_LAYOUTERCLASSID, 0, GROUP_LAYOUTER_CLASS_VERSION);
    CGUIStreamWriter::GetInstance().WriteBool(m_bTakeOverParentLayout, "TakeOverParentLayout");
}
