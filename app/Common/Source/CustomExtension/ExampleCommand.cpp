// Example of an application command.
#include "ExampleCommand.h"

#include "CustomExtensionFactory.h"
#include "GUI.h"
#include "GUIRect.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

// The class ID used both for registration and in the header that WriteToStream writes.
static const int CMD_EXAMPLE_UID = 0x1DAFBD3C;

bool ExampleCommand::ms_bInitialized = CustomExtensionFactory::GetInstance().RegisterCommand(
    CommandDescriptor(CMD_EXAMPLE_UID, "CMD_CUSTOM", &ExampleCommand::Create));

ExampleCommand::ExampleCommand(ObjectHandle_t eTargetObject, float vStepSize)
    : CGUICommand(0, 0, true), m_eTargetObject(eTargetObject), m_vStepSize(vStepSize)
{
    m_kXMLTag = "ExampleCommand";
}

CGUICommand* ExampleCommand::Create()
{
    // With NO_HANDLE and a zero step, Do returns at once until ReadFromStream supplies both
    // values.
    return new ExampleCommand(NO_HANDLE, 0.0f);
}

void ExampleCommand::Do()
{
    // A zero step would change nothing; CGUI must exist before GetInstance is called.
    if (m_eTargetObject == NO_HANDLE || m_vStepSize == 0.0f || !CGUI::IsCreated())
    {
        return;
    }
    CGUIObject* pkObject = CGUI::GetInstance().GetObjectByID(m_eTargetObject, false);
    if (pkObject == nullptr)
    {
        return;
    }
    const float vStep = m_vStepSize;
    const float vWidth = pkObject->GetWidth();
    const float vHeight = pkObject->GetHeight();
    // A negative step shrinks the object; the step is refused when a side would go below zero.
    // Example: width 10 with step -6 gives -2, so nothing changes; step -5 gives width 0, which is
    // allowed.
    if (vWidth + 2.0f * vStep < 0.0f || vHeight + 2.0f * vStep < 0.0f)
    {
        return;
    }
    pkObject->InvalidateArea();
    const float vX = pkObject->GetRelXPos();
    const float vY = pkObject->GetRelYPos();
    // The rectangle grows by the step on every side, keeping the centre: x 20, width 40 and step 5
    // give x 15 and width 50.
    const CGUIRect kRect(vX - vStep, vY - vStep, vX + vWidth + vStep, vY + vHeight + vStep);
    pkObject->SetRelXPos(kRect.GetX1());
    pkObject->SetRelYPos(kRect.GetY1());
    pkObject->SetWidth(kRect.GetX2() - kRect.GetX1());
    pkObject->SetHeight(kRect.GetY2() - kRect.GetY1());
    pkObject->InvalidateArea();
}

void ExampleCommand::ReadFromStream()
{
    // The command's own fields are read before the base fields, the same order WriteToStream uses;
    // the two must change together.
    ReadStreamingHeader(EXAMPLE_CMD_CLASS_VERSION, EXAMPLE_CMD_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_eTargetObject = rkReader.ReadObjectID("TargetObjectID");
    m_vStepSize = rkReader.ReadFloat("StepSize");
    CGUICommand::ReadFromStream();
}

void ExampleCommand::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_EXAMPLE_UID, EXAMPLE_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteObjectID(m_eTargetObject, "TargetObjectID");
    rkWriter.WriteFloat(m_vStepSize, "StepSize");
    // Passing false nests the base fields inside this record's header and footer, with no class ID
    // of their own.
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}
