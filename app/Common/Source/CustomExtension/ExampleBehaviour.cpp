// Example of an application behaviour.
#include "ExampleBehaviour.h"

#include "CustomExtensionFactory.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

// The class ID of this behaviour; the same constant goes to the factory registration below and
// into the header that WriteToStream writes, so the two always match.
static const int BHV_EXAMPLE_UID = 0x624AF795;

// The registration runs during static initialisation; the flag only keeps the result the factory
// returned.
bool ExampleBehaviour::ms_bInitialized = CustomExtensionFactory::GetInstance().RegisterBehaviour(
    BehaviourDescriptor(BHV_EXAMPLE_UID, "BEHAVIOUR_CUSTOM", &ExampleBehaviour::Create));

ExampleBehaviour::ExampleBehaviour(DragAction eDragAction, CGUIObject* pkObject)
    : CGUIBehaviourDecorator(pkObject), m_eDragAction(eDragAction)
{
    m_kXMLTag = "ExampleBehaviour";
}

CGUIBehaviourDecorator* ExampleBehaviour::Create()
{
    // The default instance starts with DA_MOVE and no object, so DoDrag returns false until an
    // object is associated; ReadFromStream overwrites the drag action.
    return new ExampleBehaviour(DA_MOVE, nullptr);
}

// Only the deltas count; the absolute positions are ignored. Example: DA_SIZE on a 100 by 50
// object with deltas -120 and +10 gives width -20, which is skipped, and height 60, which is set.
bool ExampleBehaviour::DoDrag(const float& vDeltaX, const float& vDeltaY, const float&, const float&)
{
    CGUIObject* pkObject = GetAssociatedObject();
    if (pkObject == nullptr)
    {
        return false;
    }
    // Invalidating before and after the change marks both the old and the new area for redrawing.
    pkObject->InvalidateArea();
    if (m_eDragAction == DA_MOVE)
    {
        pkObject->SetRelXPos(pkObject->GetRelXPos() + vDeltaX);
        pkObject->SetRelYPos(pkObject->GetRelYPos() + vDeltaY);
    }
    else if (m_eDragAction == DA_SIZE)
    {
        const float vWidth = pkObject->GetWidth() + vDeltaX;
        const float vHeight = pkObject->GetHeight() + vDeltaY;
        if (vWidth > 0.0f)
        {
            pkObject->SetWidth(vWidth);
        }
        if (vHeight > 0.0f)
        {
            pkObject->SetHeight(vHeight);
        }
    }
    else
    {
        return false;
    }
    pkObject->InvalidateArea();
    return true;
}

void ExampleBehaviour::ReadFromStream()
{
    ReadStreamingHeader(EXAMPLE_BEHAVIOUR_CLASS_VERSION, EXAMPLE_BEHAVIOUR_CLASS_MIN_VERSION);
    // The int is narrowed to unsigned char, the enum's type; a value other than 0 or 1 reaches
    // DoDrag's final branch.
    m_eDragAction = static_cast<DragAction>(static_cast<unsigned char>(CGUIStreamReader::GetInstance().ReadInt("DragAction")));
}

void ExampleBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BHV_EXAMPLE_UID, EXAMPLE_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter::GetInstance().WriteInt(static_cast<int>(m_eDragAction), "DragAction");
    WriteStreamingFooter(bWriteClassID);
}
