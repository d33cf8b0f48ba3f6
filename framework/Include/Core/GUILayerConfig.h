// One display layer of the display environment: a plain value that the layer
// table copies in and out whole.
#ifndef GUILAYERCONFIG_H
#define GUILAYERCONFIG_H

#include "GUICommonEnums.h"
#include "Vok_Types.h"

class CGUIObject;

// The kind of change reported to CGfxEnv::UpdateLayer.
enum LayerUpdate_t : Vok_UByte
{
    LU_UNUSED = 0,
    LU_VISIBILITY = 1,
    LU_POSITION = 2,
    LU_SIZE = 3,
    LU_ALPHA = 4,
    LU_CHROMAKEY = 5,
    LU_CLIPRECT = 6,
    LU_NUM = 7
};

struct LayerConfiguration_t
{
    // All zero, false and null, fully opaque.
    LayerConfiguration_t()
        : m_uiLayerID(0), m_bMainLayer(false), m_ePixFormat(CGUICommonEnums::IMAGE_FORMAT), m_uiNumBuffers(0),
          m_pkBuffers{nullptr, nullptr}, m_pkRenderBuffer(nullptr), m_pkDisplayBuffer(nullptr), m_bCached(false),
          m_iXPos(0), m_iYPos(0), m_uiWidth(0), m_uiHeight(0), m_uiPaddedWidth(0), m_ubAlpha(255),
          m_bVisible(false), m_iVisibleXPos(0), m_iVisibleYPos(0), m_uiVisibleWidth(0), m_uiVisibleHeight(0),
          m_bChromaKeyActive(false), m_uiChromaKey(0), m_ubChromaKeyAlpha(0), m_pkConnectedObject(nullptr),
          m_bModified(false)
    {
    }

    Vok_UInt m_uiLayerID;
    bool m_bMainLayer;
    CGUICommonEnums::ImageType_t m_ePixFormat;
    Vok_UInt m_uiNumBuffers;
    void* volatile m_pkBuffers[2];
    void* m_pkRenderBuffer;
    void* m_pkDisplayBuffer;
    bool m_bCached;
    Vok_Int m_iXPos;
    Vok_Int m_iYPos;
    Vok_UInt m_uiWidth;
    Vok_UInt m_uiHeight;
    Vok_UInt m_uiPaddedWidth;
    Vok_UByte m_ubAlpha;
    bool m_bVisible;
    Vok_Int m_iVisibleXPos;
    Vok_Int m_iVisibleYPos;
    Vok_UInt m_uiVisibleWidth;
    Vok_UInt m_uiVisibleHeight;
    bool m_bChromaKeyActive;
    Vok_UInt m_uiChromaKey;
    Vok_UByte m_ubChromaKeyAlpha;
    CGUIObject* m_pkConnectedObject;
    bool m_bModified;
};

#endif
