/*
 * A container that shows at most two children side by side or one above the other, split by a
 * handle the user can drag. AdjustContainers derives both child rects and the handle rect from the
 * splitter position and size, and every change of size, position or children calls it. The mouse
 * handlers keep in m_bInsideHandle whether the press landed on the handle. While m_bDragging
 * holds, hover tests stop, so a drag keeps moving the handle even when the pointer strays off it.
 */
#include "GUISplitContainer.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

CGUISplitContainer::CGUISplitContainer()
    : CGUICompositeObject(),
      CGUIColorPropertyObserver(),
      m_eSplitterOrientation(CGUICommonEnums::OR_HORIZONTAL),
      m_vSplitterPosition(0.0f),
      m_vSplitterSize(5.0f),
      m_eSplitterImage(DUMMY_IMAGE),
      m_eSplitterImageH(DUMMY_IMAGE),
      m_uiSplitterEnlarge(0),
      m_pkContainer1(nullptr),
      m_pkContainer2(nullptr),
      m_kSplitterRect(),
      m_bInsideHandle(false),
      m_bDragging(false)
{
    Init();
}

CGUISplitContainer::~CGUISplitContainer()
{
    // Both handle images are given back, and the ids are reset so no freed id stays in the
    // members.
    CGUIControlHelper::FreeImage(m_eSplitterImage);
    CGUIControlHelper::FreeImage(m_eSplitterImageH);
    m_eSplitterImage = DUMMY_IMAGE;
    m_eSplitterImageH = DUMMY_IMAGE;
}

void CGUISplitContainer::Init()
{
    SetXMLTag("GUISplitContainer");
    // These two colour properties fill the handle, normal and highlighted, when no image is set.
    AddColorProperty(INDEX_COLOR, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLORHIGHLIGHTED, false, 0xFF000000u, DUMMY_PROPERTY);
}

bool CGUISplitContainer::AddObject(CGUIObject* pkObject)
{
    // A third child is refused without being added.
    if (GetNumberOfChildren() >= 2)
    {
        return false;
    }
    const bool bResult = CGUICompositeObject::AddObject(pkObject);
    // The first child becomes container 1. The second fills whichever slot is free, so after
    // container 1 was removed a newcomer takes its place.
    if (GetNumberOfChildren() == 1)
    {
        m_pkContainer1 = pkObject;
    }
    else if (GetNumberOfChildren() == 2)
    {
        if (m_pkContainer1 == nullptr)
        {
            m_pkContainer1 = pkObject;
        }
        else
        {
            m_pkContainer2 = pkObject;
        }
    }
    AdjustContainers();
    return bResult;
}

void CGUISplitContainer::RemoveObject(CGUIObject* pkObject)
{
    CGUICompositeObject::RemoveObject(pkObject);
    // Both pointers are checked, so the removed child leaves no stale slot; the remaining child
    // keeps its slot.
    if (pkObject == m_pkContainer1)
    {
        m_pkContainer1 = nullptr;
    }
    if (pkObject == m_pkContainer2)
    {
        m_pkContainer2 = nullptr;
    }
    AdjustContainers();
}

void CGUISplitContainer::SetWidth(const float& vWidth)
{
    // Unchanged sizes skip the relayout.
    if (vWidth == GetWidth())
    {
        return;
    }
    CGUICompositeObject::SetWidth(vWidth);
    AdjustContainers();
}

void CGUISplitContainer::SetHeight(const float& vHeight)
{
    if (vHeight == GetHeight())
    {
        return;
    }
    CGUICompositeObject::SetHeight(vHeight);
    AdjustContainers();
}

void CGUISplitContainer::AdjustContainers()
{
    // s is half the splitter thickness and p its centre. Vertical with W 200, p 100 and size 5
    // gives the left child 0 to 97.5, the handle 97.5 to 102.5 and the right child 102.5 to 200.
    const float s = m_vSplitterSize * 0.5f;
    const float p = m_vSplitterPosition;
    const float W = GetWidth();
    const float H = GetHeight();
    CGUIRect akRects[2];
    if (m_eSplitterOrientation == CGUICommonEnums::OR_VERTICAL)
    {
        akRects[0] = CGUIRect(0.0f, 0.0f, p - s, H);
        akRects[1] = CGUIRect(p + s, 0.0f, W, H);
        m_kSplitterRect = CGUIRect(p - s, 0.0f, p + s, H);
    }
    else
    {
        // Horizontal splits the height the same way: the top child ends at p - s and the bottom
        // child starts at p + s.
        akRects[0] = CGUIRect(0.0f, 0.0f, W, p - s);
        akRects[1] = CGUIRect(0.0f, p + s, W, H);
        m_kSplitterRect = CGUIRect(0.0f, p - s, W, p + s);
    }
    CGUIObject* apContainers[2] = {m_pkContainer1, m_pkContainer2};
    for (int i = 0; i < 2; ++i)
    {
        // An empty slot is skipped; the handle rect is kept up to date regardless.
        if (apContainers[i] != nullptr)
        {
            apContainers[i]->SetRelXPos(akRects[i].GetX1());
            apContainers[i]->SetRelYPos(akRects[i].GetY1());
            apContainers[i]->SetWidth(akRects[i].GetX2() - akRects[i].GetX1());
            apContainers[i]->SetHeight(akRects[i].GetY2() - akRects[i].GetY1());
        }
    }
    InvalidateChildren();
}

void CGUISplitContainer::SetHandlePosition(const float& vPosition)
{
    // The position runs along the width for a vertical splitter and along the height otherwise.
    const float vLength = (m_eSplitterOrientation == CGUICommonEnums::OR_VERTICAL) ? GetWidth() : GetHeight();
    float vPos = vPosition;
    // Clamps the centre so the handle stays inside. With length 200 and size 5, positions below
    // 2.5 or above 197.5 are pulled to those ends; when the length is under the size, the upper
    // bound wins.
    if (vPos < m_vSplitterSize * 0.5f)
    {
        vPos = m_vSplitterSize * 0.5f;
    }
    if (vPos > vLength - m_vSplitterSize * 0.5f)
    {
        vPos = vLength - m_vSplitterSize * 0.5f;
    }
    m_vSplitterPosition = vPos;
    AdjustContainers();
}

void CGUISplitContainer::SetHandlePosition(const float& vAbsX, const float& vAbsY)
{
    if (m_eSplitterOrientation == CGUICommonEnums::OR_VERTICAL)
    {
        // Absolute pointer coordinates are made relative to the container on the axis that
        // matters.
        SetHandlePosition(vAbsX - GetAbsXPos());
    }
    else
    {
        SetHandlePosition(vAbsY - GetAbsYPos());
    }
}

void CGUISplitContainer::CenterSplitterHandle()
{
    const float vLength = (m_eSplitterOrientation == CGUICommonEnums::OR_VERTICAL) ? GetWidth() : GetHeight();
    // The result is not clamped: length 200 and size 5 give 97.5.
    m_vSplitterPosition = (vLength - m_vSplitterSize) * 0.5f;
    AdjustContainers();
}

void CGUISplitContainer::SetHandleImage(const ImageResource_t& eImage, const ImageResource_t& eImageHighlighted)
{
    CGUIControlHelper::ReplaceImage(m_eSplitterImage, eImage);
    CGUIControlHelper::ReplaceImage(m_eSplitterImageH, eImageHighlighted);
}

bool CGUISplitContainer::IsInsideHandle(const float& vAbsX, const float& vAbsY) const
{
    // The hit area grows by m_uiSplitterEnlarge on every side, and its right and bottom edges are
    // excluded.
    const float vEnlarge = static_cast<float>(m_uiSplitterEnlarge);
    const float vX1 = GetAbsXPos() + m_kSplitterRect.GetX1() - vEnlarge;
    const float vY1 = GetAbsYPos() + m_kSplitterRect.GetY1() - vEnlarge;
    const float vX2 = GetAbsXPos() + m_kSplitterRect.GetX2() + vEnlarge;
    const float vY2 = GetAbsYPos() + m_kSplitterRect.GetY2() + vEnlarge;
    return (vX1 <= vAbsX) && (vAbsX < vX2) && (vY1 <= vAbsY) && (vAbsY < vY2);
}

bool CGUISplitContainer::Hover(const float& vAbsX, const float& vAbsY)
{
    m_bInsideHandle = IsInsideHandle(vAbsX, vAbsY);
    // Redraws so the handle switches between its normal and highlighted look.
    InvalidateArea();
    return m_bInsideHandle;
}

bool CGUISplitContainer::DoMouseEnter(const float& vAbsX, const float& vAbsY)
{
    // During a drag, the inside flag keeps the value it got at the button press.
    return m_bDragging ? false : Hover(vAbsX, vAbsY);
}

bool CGUISplitContainer::DoMouseMove(const float& vAbsX, const float& vAbsY)
{
    return m_bDragging ? false : Hover(vAbsX, vAbsY);
}

bool CGUISplitContainer::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    // The press decides whether the drag that follows moves the handle.
    m_bDragging = true;
    return Hover(vAbsX, vAbsY);
}

bool CGUISplitContainer::DoDrag(const float&, const float&, const float& vAbsX, const float& vAbsY)
{
    // Both invalidations are needed: the first marks the old handle area, the second the new one.
    if (m_bInsideHandle)
    {
        InvalidateArea();
        SetHandlePosition(vAbsX, vAbsY);
        InvalidateArea();
    }
    return m_bInsideHandle;
}

bool CGUISplitContainer::DoButtonUp(const float&, const float&)
{
    // Returns whether the press had hit the handle, and drops the highlight.
    const bool bWasInside = m_bInsideHandle;
    m_bDragging = false;
    if (m_bInsideHandle)
    {
        m_bInsideHandle = false;
        InvalidateArea();
    }
    return bWasInside;
}

bool CGUISplitContainer::DoDragEnd(const float&, const float&)
{
    m_bDragging = false;
    m_bInsideHandle = false;
    return true;
}

bool CGUISplitContainer::DoMouseLeave(const float&, const float&)
{
    // A drag keeps the highlight when the pointer leaves.
    if (!m_bDragging)
    {
        m_bInsideHandle = false;
        InvalidateArea();
    }
    return false;
}

bool CGUISplitContainer::DoDoubleClick(const float& vAbsX, const float& vAbsY)
{
    // A double click on the handle moves it back to the centre.
    if (!IsInsideHandle(vAbsX, vAbsY))
    {
        return false;
    }
    InvalidateArea();
    CenterSplitterHandle();
    InvalidateArea();
    return true;
}

bool CGUISplitContainer::DoPostDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const CGUIRect kRect(GetAbsXPos() + m_kSplitterRect.GetX1(), GetAbsYPos() + m_kSplitterRect.GetY1(),
                         GetAbsXPos() + m_kSplitterRect.GetX2(), GetAbsYPos() + m_kSplitterRect.GetY2());
    // DUMMY_IMAGE means no image is set, so the handle is filled with the matching colour property
    // instead.
    const ImageResource_t eImage = m_bInsideHandle ? m_eSplitterImageH : m_eSplitterImage;
    if (eImage != DUMMY_IMAGE)
    {
        rkGfx.BlitImgExt(eImage, kRect, true, 255);
    }
    else
    {
        rkGfx.SetForegroundColor(GetColorValue(m_bInsideHandle ? INDEX_COLORHIGHLIGHTED : INDEX_COLOR));
        rkGfx.FilledRect(kRect);
    }
    return true;
}

void CGUISplitContainer::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(SPLITCONTAINER_CLASS_VERSION, SPLITCONTAINER_CLASS_MIN_VERSION);
    // The child pointers are cleared while the base record rebuilds the children, then set from
    // children 0 and 1 once it has.
    m_pkContainer1 = nullptr;
    m_pkContainer2 = nullptr;
    CGUICompositeObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUISplitContainer");
    m_eSplitterOrientation = static_cast<CGUICommonEnums::Orientation_t>(rkReader.ReadInt("Orientation"));
    // The position is applied only at the end, once size and children are known, so it is clamped
    // and the children laid out.
    const float vPosition = rkReader.ReadFloat("SplitterPosition");
    m_vSplitterSize = rkReader.ReadFloat("SplitterSize");
    // Records before version 2 have no enlarge value, so the hit area is the handle itself.
    m_uiSplitterEnlarge = (uiVersion >= 2) ? rkReader.ReadUInt("SplitterEnlarge") : 0;
    const ImageResource_t eImage = rkReader.ReadImageID("SplitterImage");
    const ImageResource_t eImageH = rkReader.ReadImageID("SplitterImageH");
    SetHandleImage(eImage, eImageH);
    SetColorProperty(INDEX_COLOR, rkReader.ReadColor("SplitterColor"));
    SetColorProperty(INDEX_COLORHIGHLIGHTED, rkReader.ReadColor("SplitterColorH"));
    rkReader.DeleteCommentTag("/GUISplitContainer");
    m_pkContainer1 = (GetNumberOfChildren() > 0) ? GetChild(0) : nullptr;
    m_pkContainer2 = (GetNumberOfChildren() > 1) ? GetChild(1) : nullptr;
    SetHandlePosition(vPosition);
}

void CGUISplitContainer::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the newest layout, SplitterEnlarge included.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_SPLITCONTAINER, SPLITCONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUISplitContainer");
    rkWriter.WriteInt(static_cast<int>(m_eSplitterOrientation), "Orientation");
    rkWriter.WriteFloat(m_vSplitterPosition, "SplitterPosition");
    rkWriter.WriteFloat(m_vSplitterSize, "SplitterSize");
    rkWriter.WriteUInt(m_uiSplitterEnlarge, "SplitterEnlarge");
    rkWriter.WriteImageID(m_eSplitterImage, "SplitterImage");
    rkWriter.WriteImageID(m_eSplitterImageH, "SplitterImageH");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR), "SplitterColor");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLORHIGHLIGHTED), "SplitterColorH");
    rkWriter.WriteCommentTag("/GUISplitContainer");
    WriteStreamingFooter(bWriteClassID);
}
