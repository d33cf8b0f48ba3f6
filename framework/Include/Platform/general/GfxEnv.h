// The display the user interface is drawn on: surface mode, pixel format,
// screen size, frame buffers and the table of display layers. The base keeps
// the data and the layer bookkeeping; every operation that touches hardware is
// virtual with a harmless default that a board's environment overrides.
#ifndef GFXENV_H
#define GFXENV_H

#include "GUICommonEnums.h"
#include "GUILayerConfig.h"
#include "Vok_TArray.h"
#include "Vok_TList_doubleLinked.h"
#include "Vok_Types.h"

class CGfxWrap;
class CGUIObject;
class CGUIRect;
class Vok_String;

class CGfxEnv
{
public:
    enum SurfaceMode_t : Vok_UByte
    {
        SM_OPENGL = 0,
        SM_FRAMEBUFFER = 1
    };

    // Has the component manager delete the registered environment.
    static void DeleteInstance();

    virtual void SetScreenSize(const unsigned int& uiWidth, const unsigned int& uiHeight);
    virtual void SetVSyncEnabled(const bool& bVSyncEnabled);
    virtual bool IsCreated() const;
    virtual SurfaceMode_t GetSurfaceMode() const;
    virtual CGUICommonEnums::ImageType_t GetColorFormat() const;
    virtual unsigned int GetWidth() const;
    virtual unsigned int GetHeight() const;
    virtual Vok_UByte GetBPP() const;
    virtual bool IsResizable() const;
    virtual bool NeedsManualMerge() const;
    virtual bool SupportsCopy() const;
    virtual unsigned int GetBufferCount() const;
    virtual void** GetFrameBuffers() const;
    virtual bool IsVSyncEnabled() const;
    // Brings the rectangle of the screen up to date; false in the base.
    virtual bool RefreshScreen(const CGUIRect& rkInvalidatedArea);
    // The one-rectangle refresh for every rectangle, front to back; true.
    virtual bool RefreshScreen(const Vok_TListDoubleLinked<CGUIRect>& rkInvalidatedAreas);
    virtual void SetCliprect(const CGUIRect& rkClipRect);
    virtual void SetWindowCaption(const Vok_String& rkCaption);
    virtual bool SwapBuffers();
    virtual unsigned int InitDisplay();
    virtual void DeInitDisplay();
    // Stores the two buffer pointers of the layer; false for an unknown ID.
    virtual bool UpdateLayerBuffers(const unsigned int& uiLayerID, void* pkRenderBuffer, void* pkDisplayBuffer,
                                    const unsigned int& uiWidth, const unsigned int& uiHeight);
    virtual void UpdateLayer(const LayerConfiguration_t& rkLayer, LayerUpdate_t eUpdate);
    virtual void StartOfRefresh();
    // Shows the buffer just drawn; nothing in the base.
    virtual void EndOfRefresh();
    virtual bool IsNull() const;
    virtual void SetDevice(void* pkDevice);
    virtual void* GetMergeBuffer() const;
    virtual ~CGfxEnv();

    void InitLayers();
    void AddMainLayer(const unsigned int& uiLayerID, const bool& bCached);
    bool AddLayer(const LayerConfiguration_t& rkLayer);
    unsigned int GetNumberOfLayers() const;
    bool GetLayerIndexForID(const unsigned int& uiLayerID, unsigned int& ruiLayerIndex) const;
    bool GetLayerConfig(const unsigned int& uiLayerIndex, LayerConfiguration_t& rkLayer) const;
    bool GetLayerConfigForID(const unsigned int& uiLayerID, LayerConfiguration_t& rkLayer) const;
    bool SetActiveLayerID(const unsigned int& uiLayerID, const bool& bMarkAsModified);
    unsigned int GetActiveLayerID() const { return m_uiActiveLayerID; }
    void SetMainLayerID(const unsigned int& uiLayerID);
    int GetMainLayerID() const { return m_iMainLayerID; }
    bool IsMainLayer(const unsigned int& uiLayerID) const;
    bool SetLayerVisible(const unsigned int& uiLayerID, const bool& bVisible);
    bool SetLayerVisibleSize(const unsigned int& uiLayerID, const unsigned int& uiWidth,
                             const unsigned int& uiHeight);
    bool SetLayerVisiblePos(const unsigned int& uiLayerID, const int& iXPos, const int& iYPos);
    void SetObjectForLayerID(const unsigned int& uiLayerID, CGUIObject* pkObject);
    void UpdateLayerPositions();
    void SetGlobalAlpha(const unsigned char& ubGlobalAlpha) { m_ubGlobalAlpha = ubGlobalAlpha; }
    unsigned char ApplyGlobalAlpha(const unsigned char& ubAlpha) const;
    void SetGfxWrap(CGfxWrap* pkGfxWrap) { m_pkGfxWrap = pkGfxWrap; }

protected:
    // A layer holds at most two buffers: a buffer count above two is refused
    // with an ERROR line and a CGUIException (no environment is made).
    CGfxEnv(const SurfaceMode_t& eSurfaceMode, const CGUICommonEnums::ImageType_t& eScreenFormat,
            const unsigned int& uiWidth, const unsigned int& uiHeight, const unsigned int& uiBufferCount,
            void** ppkBuffers, const bool& bResizable);

    // Called once per layer by InitLayers; nothing in the base.
    virtual void InitLayer(const LayerConfiguration_t& rkLayer);

    SurfaceMode_t m_eSurfaceMode;
    CGUICommonEnums::ImageType_t m_eColorFormat;
    unsigned int m_uiWidth;
    unsigned int m_uiHeight;
    Vok_UByte m_ubBPP;
    unsigned int m_uiBufferCount;
    void** m_ppkBuffers;
    bool m_bResizable;
    bool m_bNeedsManualMerge;
    bool m_bSupportsCopy;
    Vok_TArray<LayerConfiguration_t> m_akLayers;
    unsigned int m_uiActiveLayerID;
    unsigned int m_uiActiveLayerIndex;
    CGfxWrap* m_pkGfxWrap;
    int m_iMainLayerID;
    Vok_UByte m_ubGlobalAlpha;
    bool m_bVSyncEnabled;

private:
    CGfxEnv(const CGfxEnv&);
    CGfxEnv& operator=(const CGfxEnv&);
};

#endif
