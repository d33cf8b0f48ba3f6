// Example of an application layouter.
#include "ExampleLayouter.h"

#include "CustomExtensionFactory.h"
#include "GUICompositeObject.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

// The class ID used for registration and in the header that WriteToStream writes.
static const int LYT_EXAMPLE_UID = 0x1C15B893;

bool ExampleLayouter::ms_bInitialized = CustomExtensionFactory::GetInstance().RegisterLayouter(
    LayouterDescriptor(LYT_EXAMPLE_UID, "LAYOUTER_CUSTOM", &ExampleLayouter::Create));

ExampleLayouter::ExampleLayouter(bool bHorizontal, bool bVertical, CGUIObject* pkObject)
    : CGUILayouter(pkObject), m_bHorizontal(bHorizontal), m_bVertical(bVertical)
{
    m_kXMLTag = "ExampleLayouter";
}

CGUILayouter* ExampleLayouter::Create()
{
    // The default centres on neither axis until ReadFromStream sets the flags.
    return new ExampleLayouter(false, false, nullptr);
}

bool ExampleLayouter::IsDependentOnParentSize()
{
    // The position computed depends on the parent's width and height, so this always reports a
    // dependency.
    return true;
}

// The moved edges are ignored; each call centres again from the current sizes.
void ExampleLayouter::DoLayout(const eMovedEdges_t)
{
    CGUIObject* pkObject = GetAssociatedObject();
    // Without an object or a parent there is nothing to centre against.
    if (pkObject == nullptr || pkObject->GetParent() == nullptr)
    {
        return;
    }
    const CGUICompositeObject* pkParent = pkObject->GetParent();
    if (m_bHorizontal)
    {
        // Example: a parent 200 wide and an object 50 wide give x 75; an object wider than its
        // parent gets a negative x, so it overhangs equally on both sides.
        pkObject->SetRelXPos((pkParent->GetWidth() - pkObject->GetWidth()) * 0.5f);
    }
    if (m_bVertical)
    {
        pkObject->SetRelYPos((pkParent->GetHeight() - pkObject->GetHeight()) * 0.5f);
    }
}

void ExampleLayouter::ReadFromStream()
{
    // The same two flags are read whatever version the header reports.
    ReadStreamingHeader(EXAMPLE_LAYOUTER_CLASS_VERSION, EXAMPLE_LAYOUTER_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_bHorizontal = rkReader.ReadBool("CenterHorizontal");
    m_bVertical = rkReader.ReadBool("CenterVertical");
}

void ExampleLayouter::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_LAYOUTERCLASSID, LYT_EXAMPLE_UID, EXAMPLE_LAYOUTER_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // This order must match the reads in ReadFromStream.
    rkWriter.WriteBool(m_bHorizontal, "CenterHorizontal");
    rkWriter.WriteBool(m_bVertical, "CenterVertical");
    WriteStreamingFooter(bWriteClassID);
}
