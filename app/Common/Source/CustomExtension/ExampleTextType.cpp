// Example of an application text type.
#include "ExampleTextType.h"

#include "CustomExtensionFactory.h"
#include "GUICompositeObject.h"
#include "GUIObject.h"

// The class ID used for registration and in the header that WriteToStream writes.
static const int TEXTTYPE_EXAMPLE_UID = 0x1337DEAD;

bool ExampleTextType::ms_bInitialized = CustomExtensionFactory::GetInstance().RegisterText(
    TextTypeDescriptor(TEXTTYPE_EXAMPLE_UID, "Custom Texttype", &ExampleTextType::Create));

ExampleTextType::ExampleTextType(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                 const Vok_String& kText)
    : CGUIText(pkParent, kText, vX, vY, true)
{
    SetXMLTag("ExampleTextType");
}

CGUIText* ExampleTextType::Create()
{
    return new ExampleTextType(nullptr, 0.0f, 0.0f, "sample text");
}

void ExampleTextType::ReadFromStream()
{
    ReadStreamingHeader(EXAMPLE_TEXTTYPE_CLASS_VERSION, EXAMPLE_TEXTTYPE_CLASS_MIN_VERSION);
    // The base fields are read first and then overridden: the text takes the containing object's
    // size, and its colour and alignment are forced, so the values the record held for these are
    // replaced on every load.
    CGUIText::ReadFromStream();
    // With no containing object, the text keeps the size it read.
    const CGUIObject* pkObject = GetContainingObject();
    if (pkObject != nullptr)
    {
        SetTextWidth(pkObject->GetWidth());
        SetTextHeight(pkObject->GetHeight());
    }
    SetTextColorStandard(0xFFFF0000u);
    SetAlignedHorizontal(H_CENTERED);
    SetAlignedVertical(V_CENTERED);
}

void ExampleTextType::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, "TextTypeID", TEXTTYPE_EXAMPLE_UID, EXAMPLE_TEXTTYPE_CLASS_VERSION);
    // Only the base fields are written; the forced values are applied again when the record is
    // read.
    CGUIText::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}
