/*
 * Implements a selectable list row on top of the text field, adding a selected flag, a selected
 * background colour and a pair of icons drawn at an offset from the item's top-left corner.
 * Construction and SetParent hand the item to a list box through AddItem: either the parent
 * itself, or the parent's grandparent when the parent is not a list box. DoDraw lends the selected
 * colour to the background only while the text field draws, then puts the icon for the current
 * state on top. The icons are requested when read and freed when replaced or destroyed. Streaming
 * puts the text field's record ahead of the item's own fields.
 */
#include "GUIListItem.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIListBox.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIText.h"
#include "GUITrace.h"
#include "GfxWrap.h"

namespace
{
const char* const kpcSource = "framework/Source/Core/Control/GUIListItem";
}

CGUIListItem::CGUIListItem()
    : CGUITextField(), m_bSelected(false), m_eIconNormal(DUMMY_IMAGE), m_eIconSelected(DUMMY_IMAGE),
      m_vRelXPosIcon(0.0f), m_vRelYPosIcon(0.0f)
{
    // A null list box means the default-constructed item is attached to nothing until SetParent is
    // called.
    Init(nullptr, 0.0f, 0.0f);
}

CGUIListItem::CGUIListItem(CGUIListBox* pkListBox, const float& vX, const float& vY, const float& vWidth,
                           const float& vHeight, const Vok_String& kText, const bool& bMultiLine,
                           const float& vIconX, const float& vIconY, const ImageResource_t& eBackgroundImage,
                           const ObjectHandle_t& eID)
    : CGUITextField(nullptr, vX, vY, vWidth, vHeight, kText, bMultiLine, eBackgroundImage, eID), m_bSelected(false),
      m_eIconNormal(DUMMY_IMAGE), m_eIconSelected(DUMMY_IMAGE), m_vRelXPosIcon(0.0f), m_vRelYPosIcon(0.0f)
{
    Init(pkListBox, vIconX, vIconY);
}

CGUIListItem::~CGUIListItem()
{
    // Each icon handle held by the item is given back to the image helper; it stays DUMMY_IMAGE
    // until SetIcons or ReadFromStream sets it.
    CGUIControlHelper::FreeImage(m_eIconNormal);
    CGUIControlHelper::FreeImage(m_eIconSelected);
}

void CGUIListItem::Init(CGUIListBox* pkListBox, float vIconX, float vIconY)
{
    m_vRelXPosIcon = vIconX;
    m_vRelYPosIcon = vIconY;
    m_eIconNormal = DUMMY_IMAGE;
    m_eIconSelected = DUMMY_IMAGE;
    m_bSelected = false;
    SetFocussable(true);
    // Registers the INDEX_COLOR_SELECTED slot, seeded with the global default colour;
    // WriteToStream and ReadFromStream stream it under SelectedColor.
    AddColorProperty(INDEX_COLOR_SELECTED, false, CGUIControlHelper::GlobalColor(GUI_PROP_DEFAULT_COLOR),
                     DUMMY_PROPERTY);
    SetXMLTag("GUIListItem");
    if (pkListBox != nullptr)
    {
        pkListBox->AddItem(this, true);
    }
}

void CGUIListItem::SetIcons(ImageResource_t eNormal, ImageResource_t eSelected)
{
    // ReplaceImage takes the stored handle by reference, so the member is swapped in place for
    // each of the two icons.
    CGUIControlHelper::ReplaceImage(m_eIconNormal, eNormal);
    CGUIControlHelper::ReplaceImage(m_eIconSelected, eSelected);
}

Vok_String CGUIListItem::GetItemText() const
{
    return (m_pkText != nullptr) ? m_pkText->GetText() : Vok_String();
}

void CGUIListItem::SetSelected(const bool& bSelected)
{
    // Setting the same state again causes no redraw.
    if (bSelected != m_bSelected)
    {
        m_bSelected = bSelected;
        InvalidateArea();
    }
}

void CGUIListItem::SetParent(CGUICompositeObject* pkParent)
{
    // A list box parent gets the item through AddItem rather than the generic attach path.
    CGUIListBox* pkListBox = dynamic_cast<CGUIListBox*>(pkParent);
    if (pkListBox != nullptr)
    {
        pkListBox->AddItem(this, true);
        return;
    }
    // The item then expects a list box two levels up. A shorter chain, including a null parent,
    // only logs a warning and leaves the item unattached.
    if ((pkParent == nullptr) || (pkParent->GetParent() == nullptr) ||
        (pkParent->GetParent()->GetParent() == nullptr))
    {
        CGUITrace::Log("WARNING: ", "Adding ListItem into container which might not be suitable. Please check.\n",
                       kpcSource, Vok_String(__LINE__));
        return;
    }
    // When the grandparent is not a list box either, nothing happens and nothing is logged.
    pkListBox = dynamic_cast<CGUIListBox*>(pkParent->GetParent()->GetParent());
    if (pkListBox != nullptr)
    {
        pkListBox->AddItem(this, true);
    }
}

bool CGUIListItem::DoDraw()
{
    if (m_bSelected)
    {
        // The stored background is swapped for the selected colour only during the base draw and
        // restored right after, so the property keeps the normal colour that the text field
        // streams.
        const unsigned int uiPrevious = GetBackgroundColor();
        SetColorProperty(INDEX_BACKGROUND_COLOR, GetSelectedColor());
        CGUITextField::DoDraw();
        SetColorProperty(INDEX_BACKGROUND_COLOR, uiPrevious);
    }
    else
    {
        CGUITextField::DoDraw();
    }
    // The icon is blitted after the text field so it lies on top. Its position is the absolute
    // position plus the offset, e.g. an item at (100, 40) with offset (4, 2) draws at (104, 42). A
    // DUMMY_IMAGE icon is not drawn.
    const ImageResource_t eIcon = m_bSelected ? m_eIconSelected : m_eIconNormal;
    if (eIcon != DUMMY_IMAGE)
    {
        CGUIControlHelper::Gfx().BlitImg(eIcon, GetAbsXPos() + m_vRelXPosIcon, GetAbsYPos() + m_vRelYPosIcon);
    }
    return true;
}

void CGUIListItem::ReadFromStream()
{
    // Freed and cleared now; the icons read are held only once the whole
    // record is read, so a record that breaks off leaves nothing to free.
    CGUIControlHelper::FreeImage(m_eIconNormal);
    CGUIControlHelper::FreeImage(m_eIconSelected);
    m_eIconNormal = DUMMY_IMAGE;
    m_eIconSelected = DUMMY_IMAGE;
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(LISTITEM_CLASS_VERSION, LISTITEM_CLASS_MIN_VERSION);
    // From version 2 on, the text field's record comes first, inside a GUIListItem comment block;
    // version 1 records carry it after the item's fields, read at the else branch below.
    if (uiVersion >= 2)
    {
        CGUITextField::ReadFromStream();
        rkReader.DeleteCommentTag("GUIListItem");
    }
    m_bSelected = rkReader.ReadBool("Selected");
    ReadColorProperty(INDEX_COLOR_SELECTED, "SelectedColor", uiVersion >= 3);
    m_vRelXPosIcon = rkReader.ReadFloat("RelXPosIcon");
    m_vRelYPosIcon = rkReader.ReadFloat("RelYPosIcon");
    // The selected icon precedes the normal one, matching WriteToStream's order.
    const ImageResource_t eIconSelected = rkReader.ReadImageID("IconSelected");
    const ImageResource_t eIconNormal = rkReader.ReadImageID("IconNormal");
    if (uiVersion >= 2)
    {
        rkReader.DeleteCommentTag("/GUIListItem");
    }
    else
    {
        CGUITextField::ReadFromStream();
    }
    m_eIconNormal = eIconNormal;
    m_eIconSelected = eIconSelected;
    // RequestImage pairs with the FreeImage calls in the destructor and at the top of this method.
    CGUIControlHelper::RequestImage(m_eIconNormal);
    CGUIControlHelper::RequestImage(m_eIconSelected);
}

void CGUIListItem::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the newest layout, with the text field first, matching the version 2 and later
    // branch of ReadFromStream.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_LISTITEM, LISTITEM_CLASS_VERSION);
    // false keeps a second class ID out of the embedded text field record.
    CGUITextField::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIListItem");
    rkWriter.WriteBool(m_bSelected, "Selected");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_SELECTED), "SelectedColor");
    rkWriter.WriteFloat(m_vRelXPosIcon, "RelXPosIcon");
    rkWriter.WriteFloat(m_vRelYPosIcon, "RelYPosIcon");
    rkWriter.WriteImageID(m_eIconSelected, "IconSelected");
    rkWriter.WriteImageID(m_eIconNormal, "IconNormal");
    rkWriter.WriteCommentTag("/GUIListItem");
    WriteStreamingFooter(bWriteClassID);
}
