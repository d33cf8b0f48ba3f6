// A composite that draws its children into a separate hardware layer of the
// display environment and keeps that layer's visible window in step with its
// own geometry.
#ifndef GUILAYERCONTAINER_H
#define GUILAYERCONTAINER_H

#include "GUICompositeObject.h"

class CGUILayerContainer : public CGUICompositeObject
{
public:
    static constexpr unsigned LAYERCONTAINER_CLASS_VERSION = 3;
    static constexpr unsigned LAYERCONTAINER_CLASS_MIN_VERSION = 0;

    CGUILayerContainer();
    // Hides the layer and releases it.
    ~CGUILayerContainer() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // Switches drawing to the layer (the children draw at its origin), or
    // draws a placeholder for user content that has no layer.
    bool DoDraw() override;
    // Switches drawing back to the layer that was active before.
    bool DoPostDraw() override;
    void SetInvisible(const bool& bInvisible) override;
    void HandleDraw(const CGUIRect& kClipRect) override;

    unsigned int GetLayerID() const { return m_uiLayerID; }
    // Releases the old layer and takes the new one when the ID differs.
    void SetLayerID(const unsigned int& uiLayerID);
    bool GetUserContent() const { return m_bUserContent; }
    void SetUserContent(const bool& bUserContent) { m_bUserContent = bUserContent; }
    bool GetApplyClipping() const { return m_bApplyClipping; }
    void SetApplyClipping(const bool& bApplyClipping) { m_bApplyClipping = bApplyClipping; }
    bool IsLayerActive() const { return m_bLayerActive; }

private:
    CGUILayerContainer(const CGUILayerContainer&);
    CGUILayerContainer& operator=(const CGUILayerContainer&);

    // Registers the container for its layer when the ID names a layer other
    // than the main layer.
    void CheckLayerID();

    bool m_bLayerActive;
    unsigned int m_uiLayerID;
    bool m_bUserContent;
    bool m_bApplyClipping;
    float m_vRenderingXPos;
    float m_vRenderingYPos;
    unsigned int m_uiCurrentActiveLayer;
};

#endif
