// Example of an application control.
#include "ExampleControl.h"

#include "CustomExtensionFactory.h"
#include "GUIComponentManager.h"
#include "GUIRect.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

// The class ID used for registration and in the header that WriteToStream writes.
static const int CTL_EXAMPLE_UID = 0x34D73417;

bool ExampleControl::ms_bInitialized = CustomExtensionFactory::GetInstance().RegisterControl(
    ControlDescriptor(CTL_EXAMPLE_UID, "ExampleControl", &ExampleControl::Create));

ExampleControl::ExampleControl(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                               const float& vWidth, const float& vHeight, unsigned int uiInnerColor,
                               unsigned int uiBorderColor, float vBorderWidth, const ObjectHandle_t& eID)
    : CGUIObject(pkParent, vX, vY, vWidth, vHeight, eID), m_vBorderWidth(vBorderWidth)
{
    // The order in which the properties are added matches the slots INDEX_INNERCOLOR (0) and
    // INDEX_BORDERCOLOR (1).
    AddColorProperty(INDEX_INNERCOLOR, false, uiInnerColor, DUMMY_PROPERTY);
    AddColorProperty(INDEX_BORDERCOLOR, false, uiBorderColor, DUMMY_PROPERTY);
    m_kXMLTag = "ExampleControl";
}

CGUIObject* ExampleControl::Create()
{
    // The default control is 100 by 100 with a border width of 1.
    return new ExampleControl(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 0xFFFF0000u, 0xFF00FF00u, 1.0f, NO_HANDLE);
}

bool ExampleControl::DoDraw()
{
    CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
    // Drawing uses the visible position and size: the parent's absolute origin plus the visible
    // relative offset.
    const float vX = m_vXPosAbsParent + m_vXPosRelVisible;
    const float vY = m_vYPosAbsParent + m_vYPosRelVisible;
    CGUIRect kRect(vX, vY, vX + m_vWidthVisible, vY + m_vHeightVisible);
    // The whole rectangle is filled in the border colour, then an inset rectangle is painted over
    // it in the inner colour. Example: 0,0 to 100,100 with width 2 leaves an inner area of 2,2 to
    // 98,98. A zero width skips the border fill.
    if (m_vBorderWidth != 0.0f)
    {
        rkGfx.SetForegroundColor(GetBorderColor());
        rkGfx.FilledRect(kRect);
        const float vW = m_vBorderWidth;
        kRect = CGUIRect(kRect.GetX1() + vW, kRect.GetY1() + vW, kRect.GetX2() - vW, kRect.GetY2() - vW);
    }
    rkGfx.SetForegroundColor(GetInnerColor());
    rkGfx.FilledRect(kRect);
    return true;
}

void ExampleControl::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(EXAMPLE_CONTROL_CLASS_VERSION, EXAMPLE_CONTROL_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Version 1 records hold the control's own fields before the base fields, with hex colours and
    // no comment tags.
    if (uiVersion == 1)
    {
        SetColorProperty(INDEX_INNERCOLOR, static_cast<Vok_UInt>(rkReader.ReadHex("InnerColor")));
        SetColorProperty(INDEX_BORDERCOLOR, static_cast<Vok_UInt>(rkReader.ReadHex("BorderColor")));
        m_vBorderWidth = rkReader.ReadFloat("BorderWidth");
        CGUIObject::ReadFromStream();
        return;
    }
    // Version 2 and later put the base fields first and wrap the control's fields in comment tags;
    // version 2 stores hex colours, and later versions store the ReadColor form that WriteToStream
    // writes.
    CGUIObject::ReadFromStream();
    rkReader.DeleteCommentTag("ExampleControl");
    if (uiVersion == 2)
    {
        SetColorProperty(INDEX_INNERCOLOR, static_cast<Vok_UInt>(rkReader.ReadHex("InnerColor")));
        SetColorProperty(INDEX_BORDERCOLOR, static_cast<Vok_UInt>(rkReader.ReadHex("BorderColor")));
    }
    else
    {
        SetColorProperty(INDEX_INNERCOLOR, rkReader.ReadColor("InnerColor"));
        SetColorProperty(INDEX_BORDERCOLOR, rkReader.ReadColor("BorderColor"));
    }
    m_vBorderWidth = rkReader.ReadFloat("BorderWidth");
    // The closing tag must be consumed here, or the next read would meet it.
    rkReader.DeleteCommentTag("/ExampleControl");
}

void ExampleControl::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, CTL_EXAMPLE_UID, EXAMPLE_CONTROL_CLASS_VERSION);
    // The base fields come first, then the control's own fields in comment tags, as the version 3
    // branch of ReadFromStream expects; changing this order requires a new version and a new
    // branch there.
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("ExampleControl");
    rkWriter.WriteColor(GetColorProperty(INDEX_INNERCOLOR), "InnerColor");
    rkWriter.WriteColor(GetColorProperty(INDEX_BORDERCOLOR), "BorderColor");
    rkWriter.WriteFloat(m_vBorderWidth, "BorderWidth");
    rkWriter.WriteCommentTag("/ExampleControl");
    WriteStreamingFooter(bWriteClassID);
}
