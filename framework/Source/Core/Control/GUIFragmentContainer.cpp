/*
 * Shows another dialog, loaded by name, inside this composite, either as a live child or as a
 * snapshot drawn through a bitmap plane. Setting the name only raises a flag. LoadFragment does
 * the load; it is run from ReadFromStream and from DoDraw, and DeInit deletes the fragment it
 * held. With auto size on, the container takes the fragment's size and ignores outside size
 * changes while it holds one. When no fragment is held, DoDraw paints a placeholder: a filled
 * rectangle crossed by both diagonals.
 */
#include "GUIFragmentContainer.h"

#include "GUI.h"
#include "GUIBitmapPlane.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIFontResource.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"
#include "GfxWrap.h"

// Source tag passed to the trace log with each error.
static const char* const kpcSource = "framework/Source/Core/Control/GUIFragmentContainer";

// Key of the fragment name in the stream record.
const char* const CGUIFragmentContainer::XMLTAG_FRAGMENTFILENAME = "FragmentFileName";

CGUIFragmentContainer::CGUIFragmentContainer()
    : CGUICompositeObject(),
      m_kFragmentName(),
      m_bAutoSize(false),
      m_pkContainedFragment(nullptr),
      m_bUseSnapshot(false),
      m_eBitmapPlaneID(0),
      m_bFragmentNameChanged(false)
{
    Init();
}

CGUIFragmentContainer::~CGUIFragmentContainer()
{
    DeInit();
}

void CGUIFragmentContainer::Init()
{
    SetXMLTag("GUIFragmentContainer");
    m_kFragmentName.Empty();
    m_bAutoSize = false;
    m_pkContainedFragment = nullptr;
    m_bUseSnapshot = false;
    m_eBitmapPlaneID = 0;
    m_bFragmentNameChanged = false;
}

void CGUIFragmentContainer::DeInit()
{
    // The pointer is cleared before the delete, so a RemoveObject reached while the fragment
    // leaves the child list no longer matches it.
    CGUIObject* pkFragment = m_pkContainedFragment;
    m_pkContainedFragment = nullptr;
    // A fragment shown as a child leaves the child list as it is deleted.
    delete pkFragment;
}

void CGUIFragmentContainer::RemoveObject(CGUIObject* pkObject)
{
    // A snapshot fragment is no child: asking to remove it changes nothing.
    const bool bFragmentLeaves = (pkObject != nullptr) && (pkObject == m_pkContainedFragment) &&
                                 (GetIndexOfChild(pkObject) >= 0);
    CGUICompositeObject::RemoveObject(pkObject);
    if (bFragmentLeaves)
    {
        m_pkContainedFragment = nullptr;
    }
}

void CGUIFragmentContainer::SetFragmentName(const Vok_String& kName)
{
    m_kFragmentName = kName;
    // Only marks the name. DoDraw loads it only while no fragment is held, so a new name replaces
    // a shown fragment at the next stream read or, in snapshot mode, at the next draw.
    m_bFragmentNameChanged = true;
    InvalidateArea();
}

void CGUIFragmentContainer::SetWidth(const float& vWidth)
{
    // With auto size and a fragment held, outside widths are ignored; LoadFragment sets the size
    // through the base class instead.
    if (m_bAutoSize && (m_pkContainedFragment != nullptr))
    {
        return;
    }
    CGUICompositeObject::SetWidth(vWidth);
}

void CGUIFragmentContainer::SetHeight(const float& vHeight)
{
    if (m_bAutoSize && (m_pkContainedFragment != nullptr))
    {
        return;
    }
    CGUICompositeObject::SetHeight(vHeight);
}

void CGUIFragmentContainer::LoadFragment()
{
    // Runs only after a name change. The flag is cleared before loading, so a failed load is not
    // tried again until the name is set anew.
    if (!m_bFragmentNameChanged || m_kFragmentName.IsEmpty())
    {
        return;
    }
    m_bFragmentNameChanged = false;
    // The previous fragment is deleted before the new one is loaded.
    DeInit();

    CGUIObject* pkFragment = CGUI::GetInstance().LoadDialog(m_kFragmentName, m_bUseSnapshot, m_eBitmapPlaneID);
    if (pkFragment == nullptr)
    {
        return;
    }
    const ObjectHandle_t eFragmentID = pkFragment->GetID();
    // A fragment whose ID matches any ancestor of this container would hold itself, so it is
    // deleted and the snapshot settings are cleared. Fragments without an ID skip the check.
    if (eFragmentID != NO_HANDLE)
    {
        for (const CGUIObject* pkAncestor = GetParent(); pkAncestor != nullptr; pkAncestor = pkAncestor->GetParent())
        {
            if (pkAncestor->GetID() == eFragmentID)
            {
                delete pkFragment;
                m_bUseSnapshot = false;
                m_eBitmapPlaneID = 0;
                CGUITrace::Log("ERROR: ", "CGUIFragmentContainer::SetFragmentName: Recursion detected.\n",
                               kpcSource, Vok_String(__LINE__));
                return;
            }
        }
    }
    m_pkContainedFragment = pkFragment;
    if (!m_bUseSnapshot)
    {
        // As a live child, the fragment replaces every other child.
        RemoveAllChildren();
        pkFragment->SetParent(this);
        InvalidateArea();
        if (pkFragment->GetParent() != this)
        {
            // The heap refused the container's records of the fragment: it
            // goes, as a fragment that could not be loaded.
            m_pkContainedFragment = nullptr;
            delete pkFragment;
            CGUITrace::Log("ERROR: ",
                           Vok_String("CGUIFragmentContainer::LoadFragment: Could not attach fragment '") +
                               m_kFragmentName + "'.\n",
                           kpcSource, Vok_String(__LINE__));
            return;
        }
    }
    if (m_bAutoSize)
    {
        // Auto size copies the fragment's size through the base setters, which bypass the guard in
        // SetWidth and SetHeight: a 320 by 240 fragment makes a 320 by 240 container.
        CGUICompositeObject::SetWidth(pkFragment->GetWidth());
        CGUICompositeObject::SetHeight(pkFragment->GetHeight());
    }
}

bool CGUIFragmentContainer::DoDraw()
{
    if (!m_kFragmentName.IsEmpty() && (m_pkContainedFragment == nullptr))
    {
        LoadFragment();
    }
    if (m_bUseSnapshot)
    {
        // The snapshot shows the dialog as it is now.
        m_bFragmentNameChanged = true;
        // LoadFragment runs only on a raised flag, so raising it here reloads the snapshot on
        // every draw.
        LoadFragment();
        m_bFragmentNameChanged = false;
    }

    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vX1 = GetAbsXPos();
    const float vY1 = GetAbsYPos();
    const float vX2 = GetAbsXPosREdge();
    const float vY2 = GetAbsYPosBEdge();
    if (m_pkContainedFragment == nullptr)
    {
        rkGfx.SetForegroundColor(0x44, 0xFF, 0x11, 255);
        rkGfx.FilledRect(CGUIRect(vX1, vY1, vX2, vY2));
        rkGfx.SetForegroundColor(0xFF, 0x66, 0xAA, 255);
        rkGfx.SetLineWidth(2.0f);
        rkGfx.Line(CGUIRect(vX1, vY1, vX2, vY2));
        rkGfx.Line(CGUIRect(vX2, vY1, vX1, vY2));
    }
    else if (m_bUseSnapshot)
    {
        // Without a plane ID, nothing is drawn apart from a debug trace.
        if (m_eBitmapPlaneID == 0)
        {
            CGUITrace::Log("DEBUG: ", "CGUIFragmentContainer::DoDraw: bitmapplane not set.\n", "", "");
        }
        else
        {
            // The plane is moved to the container's top left, sized to the fragment and drawn with
            // the container's alpha, then moved back to its earlier position.
            CGUIBitmapPlane& rkPlane = rkGfx.GetBitmapPlane(m_eBitmapPlaneID);
            const float vOldX = rkPlane.GetXPos2D();
            const float vOldY = rkPlane.GetYPos2D();
            rkPlane.SetPos2D(vX1, vY1 - 0.5f);
            rkPlane.SetWidth(m_pkContainedFragment->GetWidth(), false);
            rkPlane.SetHeight(m_pkContainedFragment->GetHeight(), false);
            rkPlane.SetAlphaValues(m_ubAlpha, m_ubAlpha, m_ubAlpha, m_ubAlpha);
            rkPlane.DoDraw();
            rkPlane.SetPos2D(vOldX, vOldY);
        }
    }
    return true;
}

bool CGUIFragmentContainer::DoPostDraw()
{
    // The name label is drawn only in snapshot mode with a name set.
    if (!m_bUseSnapshot || m_kFragmentName.IsEmpty())
    {
        return true;
    }
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    rkGfx.SetFont(FNT_DEFAULT);
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    rkGfx.RequiredSpace(&m_kFragmentName, vWidth, vHeight);
    const float vCenterX = GetAbsXPos() + GetWidth() * 0.5f;
    const float vCenterY = GetAbsYPos() + GetHeight() * 0.5f;
    // The name is centred in a box with a 10-unit margin: at x 0, width 200 and text width 80, the
    // text starts at 60 and the box spans 50 to 150.
    const float vTextX = vCenterX - vWidth * 0.5f;
    const float vTextY = vCenterY - vHeight * 0.5f;
    rkGfx.SetForegroundColor(255, 255, 255, 64);
    rkGfx.FilledRect(CGUIRect(vTextX - 10.0f, vTextY - 10.0f, vTextX + vWidth + 10.0f, vTextY + vHeight + 10.0f));
    rkGfx.SetForegroundColor(0, 0, 0, 64);
    rkGfx.Text(vTextX, vTextY, &m_kFragmentName);
    return true;
}

void CGUIFragmentContainer::ReadFromStream()
{
    // The held fragment goes first. SetFragmentName then raises the flag so that the LoadFragment
    // below loads the read name, and auto size is set before it so the container can adopt the
    // fragment's size. The snapshot setting is not part of the record and keeps its value.
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ReadStreamingHeader(FRAGMENTCONTAINER_CLASS_VERSION, FRAGMENTCONTAINER_CLASS_MIN_VERSION);
    CGUICompositeObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUIFragmentContainer");
    SetFragmentName(rkReader.ReadString(XMLTAG_FRAGMENTFILENAME));
    SetAutoSize(rkReader.ReadBool("AutoSize"));
    rkReader.DeleteCommentTag("/GUIFragmentContainer");
    LoadFragment();
}

void CGUIFragmentContainer::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_FRAGMENTCONTAINER, FRAGMENTCONTAINER_CLASS_VERSION);
    // Only the name and auto size are written; the fragment itself is loaded again on read.
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIFragmentContainer");
    rkWriter.WriteString(m_kFragmentName, XMLTAG_FRAGMENTFILENAME);
    rkWriter.WriteBool(m_bAutoSize, "AutoSize");
    rkWriter.WriteCommentTag("/GUIFragmentContainer");
    WriteStreamingFooter(bWriteClassID);
}
