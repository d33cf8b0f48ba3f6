/*
 * A non-focusable field that owns one CGUIText label in m_pkText and a background colour property,
 * draws a filled rectangle in that colour and then the label on top, and streams both. Each path
 * that installs a new label (Init, SetLabel without a label, SetText, ReadText) deletes or
 * replaces the old pointer first, and the other methods check for a null label before using it.
 * The full constructor builds the label before the colour property and tears itself down if
 * anything failed. Reading starts with DeInit, and version 2 records use a different field order
 * from later ones.
 */
#include "GUIBaseTextField.h"

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIText.h"
#include "GUITrace.h"
#include "GUIValue.h"
#include "GfxWrap.h"
#include "Vok_Memory.h"

#include <new>

const char* const CGUIBaseTextField::XMLTAG_BASETEXTFIELD = "GUIBaseTextField";
const char* const CGUIBaseTextField::XMLTAG_BASETEXTFIELD_BACKGROUNDCOLOR = "BackgroundColor";

CGUIBaseTextField::CGUIBaseTextField() : CGUIObject(), CGUIColorPropertyObserver(), m_pkText(nullptr)
{
    SetXMLTag(XMLTAG_BASETEXTFIELD);
    // The default constructor makes no label, so m_pkText stays null until SetLabel, SetText or a
    // stream read supplies one; in DrawBackground's layout this background has alpha byte 0.
    AddColorProperty(INDEX_BACKGROUND_COLOR, false, 0x00000000, DUMMY_PROPERTY);
}

CGUIBaseTextField::CGUIBaseTextField(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                     const float& vWidth, const float& vHeight, const Vok_String& kText,
                                     const bool& bMultiLine, const unsigned int& uiBackgroundColor,
                                     const ObjectHandle_t& eID)
    : CGUIObject(pkParent, vX, vY, vWidth, vHeight, eID), CGUIColorPropertyObserver(), m_pkText(nullptr)
{
    // Comparing the failed-allocation count before and after catches a failure inside Init or
    // AddColorProperty that did not throw; a parent that did not take the object counts as a
    // failure too.
    const size_t tFailed = Vok_GetFailedAllocs();
    Init(kText, bMultiLine);
    AddColorProperty(INDEX_BACKGROUND_COLOR, false, uiBackgroundColor, DUMMY_PROPERTY);
    if ((Vok_GetFailedAllocs() != tFailed) || (GetParent() != pkParent))
    {
        // The destructor does not run for an object whose constructor throws, so the label is
        // deleted here before throwing.
        DeInit();
        throw CGUIException();
    }
}

CGUIBaseTextField::~CGUIBaseTextField()
{
    DeInit();
}

void CGUIBaseTextField::Init(const Vok_String& kText, const bool& bMultiLine)
{
    SetFocussable(false);
    // Deleting first lets Init run again without leaking the earlier label.
    delete m_pkText;
    m_pkText = nullptr;
    SetXMLTag(XMLTAG_BASETEXTFIELD);
    // The last argument is true for a single-line field and false for a multi-line one; nothrow
    // new yields null on failure, which is turned into an exception.
    m_pkText = new (std::nothrow) CGUIText(this, kText, 0.0f, 0.0f, !bMultiLine);
    if (m_pkText == nullptr)
    {
        throw CGUIException();
    }
}

void CGUIBaseTextField::DeInit()
{
    delete m_pkText;
    m_pkText = nullptr;
}

void CGUIBaseTextField::SetLabel(const Vok_String& kText)
{
    if (m_pkText != nullptr)
    {
        // Invalidating before and after the change repaints both the old and the new text extent.
        m_pkText->InvalidateArea();
        m_pkText->SetTextString(kText);
        m_pkText->InvalidateArea();
        return;
    }
    CGUITrace::Log("DEBUG: ", "CGUIBaseTextField::SetLabel: Created new label with default attributes.\n", "", "");
    // Built with the same last argument that Init passes for a single-line field.
    m_pkText = new (std::nothrow) CGUIText(this, kText, 0.0f, 0.0f, true);
    if (m_pkText == nullptr)
    {
        throw CGUIException();
    }
    m_pkText->InvalidateArea();
}

void CGUIBaseTextField::SetText(CGUIText* pkText)
{
    // The field takes ownership of pkText: the old label is invalidated and deleted, and passing
    // null leaves the field without a label.
    if (m_pkText != nullptr)
    {
        m_pkText->InvalidateArea();
        delete m_pkText;
    }
    m_pkText = pkText;
    if (m_pkText != nullptr)
    {
        m_pkText->SetContainingObject(this);
        m_pkText->InvalidateArea();
    }
}

void CGUIBaseTextField::SetBackgroundColor(const unsigned int& uiColor)
{
    SetColorProperty(INDEX_BACKGROUND_COLOR, uiColor);
}

void CGUIBaseTextField::SetBackgroundColor(const GlobalProperty_t& eColor)
{
    SetColorProperty(INDEX_BACKGROUND_COLOR, eColor);
}

bool CGUIBaseTextField::SetValue(const CGUIValue& kValue)
{
    // The value's string goes to the label when there is one; observers are told in either case
    // and the result is always true.
    if (m_pkText != nullptr)
    {
        m_pkText->SetTextString(kValue.ToString());
        InvalidateArea();
    }
    NotifyValueObservers(kValue, 0, 0);
    return true;
}

void CGUIBaseTextField::SetWidth(const float& vWidth)
{
    const float vOld = GetWidth();
    CGUIObject::SetWidth(vWidth);
    if (m_pkText != nullptr)
    {
        // The text keeps its margin to the object's edge: if the object goes from 100 to 120 and
        // the text is 80 wide, it becomes 80 - (100 - 120) = 100. The width is read back after the
        // base call, so any change the base makes carries over.
        m_pkText->SetTextWidth(m_pkText->GetTextWidth() - (vOld - GetWidth()));
    }
}

void CGUIBaseTextField::SetHeight(const float& vHeight)
{
    const float vOld = GetHeight();
    CGUIObject::SetHeight(vHeight);
    if (m_pkText != nullptr)
    {
        m_pkText->SetTextHeight(m_pkText->GetTextHeight() - (vOld - GetHeight()));
    }
}

void CGUIBaseTextField::DrawBackground()
{
    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    const unsigned int uiColor = GetBackgroundColor();
    // Colours are 0xAARRGGBB: 0x80FF0000 gives alpha 0x80 (passed through the global alpha), red
    // 0xFF, and green and blue 0.
    const unsigned int uiAlpha = rkGfxWrap.ApplyGlobalAlpha(static_cast<unsigned char>(uiColor >> 24));
    rkGfxWrap.SetForegroundColor(static_cast<unsigned char>(uiColor >> 16), static_cast<unsigned char>(uiColor >> 8),
                                 static_cast<unsigned char>(uiColor), static_cast<unsigned char>(uiAlpha));
    rkGfxWrap.FilledRect(GetAbsRect());
}

bool CGUIBaseTextField::DoDraw()
{
    DrawBackground();
    if (m_pkText != nullptr)
    {
        m_pkText->PrintText();
    }
    return true;
}

void CGUIBaseTextField::ReadText()
{
    // The factory may return null, which leaves the field without a label.
    delete m_pkText;
    m_pkText = nullptr;
    m_pkText = CGUIComponentManager::GetInstance().GetFactoryManager().LoadTextFromStream();
    if (m_pkText != nullptr)
    {
        m_pkText->SetContainingObject(this);
    }
}

void CGUIBaseTextField::ReadBaseTextFieldRecord(unsigned int uiVersion)
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Version 2 records hold the text, a raw hex colour and then the object record; later versions
    // put the object record first.
    if (uiVersion == 2)
    {
        ReadText();
        SetColorProperty(INDEX_BACKGROUND_COLOR, rkReader.ReadHex(XMLTAG_BASETEXTFIELD_BACKGROUNDCOLOR));
        CGUIObject::ReadFromStream();
        return;
    }
    CGUIObject::ReadFromStream();
    ReadText();
    // From version 4 the colour sits between an opening and a closing comment tag.
    if (uiVersion >= 4)
    {
        rkReader.DeleteCommentTag(XMLTAG_BASETEXTFIELD);
    }
    ReadColorProperty(INDEX_BACKGROUND_COLOR, XMLTAG_BASETEXTFIELD_BACKGROUNDCOLOR, uiVersion >= 5);
    if (uiVersion >= 4)
    {
        rkReader.DeleteCommentTag((Vok_String("/") + XMLTAG_BASETEXTFIELD));
    }
}

void CGUIBaseTextField::ReadFromStream()
{
    // DeInit first, so the label comes only from the record.
    DeInit();
    const unsigned int uiVersion = ReadStreamingHeader(BASETEXTFIELD_CLASS_VERSION, BASETEXTFIELD_CLASS_MIN_VERSION);
    ReadBaseTextFieldRecord(uiVersion);
}

void CGUIBaseTextField::WriteToStream(bool bWriteClassID)
{
    // Always writes the newest layout, in the order that the version 4 and later branch of
    // ReadBaseTextFieldRecord reads it.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_BASETEXTFIELD, BASETEXTFIELD_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteTextToFile(m_pkText);
    rkWriter.WriteCommentTag(XMLTAG_BASETEXTFIELD);
    rkWriter.WriteColor(GetColorProperty(INDEX_BACKGROUND_COLOR), XMLTAG_BASETEXTFIELD_BACKGROUNDCOLOR);
    rkWriter.WriteCommentTag(Vok_String("/") + XMLTAG_BASETEXTFIELD);
    WriteStreamingFooter(bWriteClassID);
}
