/*
 * Shows a tab's headline either as its own string or as a text ID resolved through the
 * localisation handler, whichever was set or read last. It streams both values, and after a read
 * it asks a parent tab client area to refresh.
 */
#include "GUITabItem.h"

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUILocalisationHandler.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITabClientArea.h"

CGUITabItem::CGUITabItem() : CGUICompositeObject(), m_bUseTextID(false), m_kText("Headline"), m_eTextID(DUMMY_TEXT)
{
    SetXMLTag("GUITabItem");
}

CGUITabItem::~CGUITabItem()
{
}

Vok_String CGUITabItem::GetText() const
{
    // With an ID in use, a missing localisation entry yields an empty string instead of the stored
    // headline.
    if (m_bUseTextID)
    {
        const Vok_String* pkText =
            CGUIComponentManager::GetInstance().GetLocalisationHandler().GetText(m_eTextID);
        return (pkText != nullptr) ? *pkText : Vok_String();
    }
    return m_kText;
}

void CGUITabItem::SetText(const Vok_String& kText)
{
    m_kText = kText;
    // Setting a string always switches back from any text ID to the string.
    m_bUseTextID = false;
}

void CGUITabItem::SetText(const TextResource_t& eTextID)
{
    // Like a record read: text ID 0 means the string is shown.
    m_eTextID = eTextID;
    // DUMMY_TEXT keeps the stored string in use.
    m_bUseTextID = (eTextID != DUMMY_TEXT);
}

void CGUITabItem::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ReadStreamingHeader(TABITEM_CLASS_VERSION, TABITEM_CLASS_MIN_VERSION);
    // The base class is read first, so the order matches WriteToStream.
    CGUICompositeObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUITabItem");
    m_kText = rkReader.ReadString("Text");
    m_eTextID = rkReader.ReadTextID("TextID");
    // Both values are stored in the record. A real ID takes precedence over the string.
    m_bUseTextID = (m_eTextID != DUMMY_TEXT);
    rkReader.DeleteCommentTag("/GUITabItem");
    // A parent tab client area is refreshed so that it picks up the headline just read.
    CGUITabClientArea* pkArea = dynamic_cast<CGUITabClientArea*>(GetParent());
    if (pkArea != nullptr)
    {
        pkArea->Refresh();
    }
}

void CGUITabItem::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_TABITEM, TABITEM_CLASS_VERSION);
    // Passing false keeps the base class from writing a second class ID inside this record.
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUITabItem");
    rkWriter.WriteString(m_kText, "Text");
    rkWriter.WriteTextID(m_eTextID, "TextID");
    rkWriter.WriteCommentTag("/GUITabItem");
    WriteStreamingFooter(bWriteClassID);
}
