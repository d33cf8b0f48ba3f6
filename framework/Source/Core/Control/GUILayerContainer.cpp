/*
 * Binds a composite control to a layer of the graphics environment by layer ID, so that its
 * children render into that layer. The constructor and SetLayerID register the container for its
 * layer through CheckLayerID, and the destructor hides the layer and unregisters it. DoDraw saves
 * the active layer and rendering offset and then switches both to this container; DoPostDraw
 * restores them, so the two must run as a pair. HandleDraw sizes and places the layer's visible
 * window, and the stream methods persist the layer ID and the two flags.
 */
#include "GUILayerContainer.h"

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxEnv.h"
#include "GfxWrap.h"

namespace
{
CGfxEnv& Env()
{
    return CGUIComponentManager::GetInstance().GetGfxEnv();
}
} // namespace

CGUILayerContainer::CGUILayerContainer()
    : CGUICompositeObject(), m_bLayerActive(false), m_uiLayerID(0), m_bUserContent(false), m_bApplyClipping(false),
      m_vRenderingXPos(0.0f), m_vRenderingYPos(0.0f), m_uiCurrentActiveLayer(0)
{
    SetXMLTag("GUILayerContainer");
    CheckLayerID();
}

CGUILayerContainer::~CGUILayerContainer()
{
    CGfxEnv& rkEnv = Env();
    rkEnv.SetLayerVisible(m_uiLayerID, false);
    rkEnv.SetObjectForLayerID(m_uiLayerID, nullptr);
}

void CGUILayerContainer::CheckLayerID()
{
    CGfxEnv& rkEnv = Env();
    if (rkEnv.IsNull())
    {
        return;
    }
    LayerConfiguration_t kLayer;
    // Only a configured, non-main layer is claimed. For the main layer or an unknown ID the
    // container stays unregistered, and m_bLayerActive keeps its value.
    if (rkEnv.GetLayerConfigForID(m_uiLayerID, kLayer) && !kLayer.m_bMainLayer)
    {
        m_bLayerActive = true;
        rkEnv.SetObjectForLayerID(m_uiLayerID, this);
    }
}

void CGUILayerContainer::SetLayerID(const unsigned int& uiLayerID)
{
    if (uiLayerID == m_uiLayerID)
    {
        return;
    }
    // The old layer is released before the switch, so it no longer points at this object.
    Env().SetObjectForLayerID(m_uiLayerID, nullptr);
    m_uiLayerID = uiLayerID;
    CheckLayerID();
}

void CGUILayerContainer::SetInvisible(const bool& bInvisible)
{
    CGUICompositeObject::SetInvisible(bInvisible);
    Env().SetLayerVisible(m_uiLayerID, !bInvisible);
}

bool CGUILayerContainer::DoDraw()
{
    CGUICompositeObject::DoDraw();
    CGfxEnv& rkEnv = Env();
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    m_uiCurrentActiveLayer = rkEnv.GetActiveLayerID();
    rkGfx.GetRenderingOffset(m_vRenderingXPos, m_vRenderingYPos);
    // On success the drawing offset becomes the negative absolute position. A child at absolute
    // (120, 40) in a container at (100, 30) then lands at (20, 10) in the layer.
    const bool bActive = rkEnv.SetActiveLayerID(m_uiLayerID, true);
    if (bActive)
    {
        rkEnv.SetLayerVisible(m_uiLayerID, true);
        rkEnv.SetGlobalAlpha(rkGfx.GetGlobalAlpha());
        rkGfx.SetRenderingOffset(-GetAbsXPos(), -GetAbsYPos());
    }
    // When user content has no usable layer, a grey box with a red outline marks the container's
    // area instead.
    if (m_bUserContent && (rkEnv.IsNull() || !bActive))
    {
        rkGfx.SetForegroundColor(136, 136, 136);
        rkGfx.FilledRect(GetAbsRect());
        rkGfx.SetForegroundColor(255, 0, 0);
        rkGfx.Line(GetAbsRect());
    }
    return true;
}

bool CGUILayerContainer::DoPostDraw()
{
    // Puts back the layer and offset that DoDraw saved, so drawing after this container goes to
    // the enclosing layer again.
    Env().SetActiveLayerID(m_uiCurrentActiveLayer, false);
    CGUIControlHelper::Gfx().SetRenderingOffset(m_vRenderingXPos, m_vRenderingYPos);
    return CGUICompositeObject::DoPostDraw();
}

void CGUILayerContainer::HandleDraw(const CGUIRect& kClipRect)
{
    if (m_bIsInvisible)
    {
        return;
    }
    CGfxEnv& rkEnv = Env();
    if (m_bApplyClipping)
    {
        CGUICompositeObject::HandleDraw(kClipRect);
        // The visible part is the container's rectangle clipped by every ancestor's. A container
        // spanning x 100..300 inside a parent spanning 150..250 shows a window 100 wide, starting
        // 50 into the layer.
        CGUIRect kVisible = GetAbsRect();
        for (const CGUIObject* pkAncestor = GetParent(); pkAncestor != nullptr; pkAncestor = pkAncestor->GetParent())
        {
            kVisible.InterSect(pkAncestor->GetAbsRect());
        }
        if (kVisible.IsComprehensive())
        {
            rkEnv.SetLayerVisibleSize(m_uiLayerID, static_cast<unsigned int>(kVisible.GetWidth()),
                                      static_cast<unsigned int>(kVisible.GetHeight()));
            rkEnv.SetLayerVisiblePos(m_uiLayerID, static_cast<int>(kVisible.GetX1() - GetAbsXPos()),
                                     static_cast<int>(kVisible.GetY1() - GetAbsYPos()));
        }
        else
        {
            // No part of the container lies inside its ancestors, so the layer shows an empty
            // window.
            rkEnv.SetLayerVisibleSize(m_uiLayerID, 0, 0);
        }
    }
    else
    {
        // Without clipping, the children are clipped only to the container itself, and a non-main
        // layer shows whole from its origin.
        CGUICompositeObject::HandleDraw(GetAbsRect());
        if (!rkEnv.IsMainLayer(m_uiLayerID))
        {
            rkEnv.SetLayerVisibleSize(m_uiLayerID, static_cast<unsigned int>(GetWidth()),
                                      static_cast<unsigned int>(GetHeight()));
            rkEnv.SetLayerVisiblePos(m_uiLayerID, 0, 0);
        }
    }
}

void CGUILayerContainer::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(LAYERCONTAINER_CLASS_VERSION, LAYERCONTAINER_CLASS_MIN_VERSION);
    CGUICompositeObject::ReadFromStream();
    if (uiVersion >= 3)
    {
        rkReader.DeleteCommentTag("GUILayerContainer");
    }
    const Vok_Int iLayerID = rkReader.ReadInt("LayerID");
    // Goes through SetLayerID, so the previous layer is released and the new one registered.
    SetLayerID(static_cast<unsigned int>(iLayerID));
    m_bUserContent = rkReader.ReadBool("UserContent");
    if (uiVersion >= 2)
    {
        m_bApplyClipping = rkReader.ReadBool("ApplyClipping");
    }
    if (uiVersion >= 3)
    {
        rkReader.DeleteCommentTag("/GUILayerContainer");
    }
    // The layer shows again when the container draws.
    Env().SetLayerVisible(m_uiLayerID, false);
}

void CGUILayerContainer::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the comment tags and ApplyClipping, which is the layout ReadFromStream reads
    // for version 3 and up, in the same field order.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_LAYERCONTAINER, LAYERCONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUILayerContainer");
    rkWriter.WriteInt(static_cast<Vok_Int>(m_uiLayerID), "LayerID");
    rkWriter.WriteBool(m_bUserContent, "UserContent");
    rkWriter.WriteBool(m_bApplyClipping, "ApplyClipping");
    rkWriter.WriteCommentTag("/GUILayerContainer");
    WriteStreamingFooter(bWriteClassID);
}
