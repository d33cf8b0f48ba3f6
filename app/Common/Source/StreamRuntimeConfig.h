// The run-time configuration "StreamRuntimeConfig.xml": display size, layers,
// resource file names, background, start dialog, streaming mode, profiling
// limits and wrapper choices (file versions up to 5).
#ifndef STREAMRUNTIMECONFIG_H
#define STREAMRUNTIMECONFIG_H

#include "GUILayerConfig.h"
#include "GUIStreamTypes.h"
#include "Vok_String.h"
#include "Vok_TArray.h"

namespace NStreamRuntime
{

class Configurator
{
public:
    // The newest file version this reader understands.
    static const int ciMaxFileVersion = 5;
    // Wrapper choices as stored (CGUICommonEnums' graphics and font wrapper kinds).
    static const Vok_UByte cubGfxWrapGorv = 1;
    static const Vok_UByte cubFntWrapFreeType = 0;

    Configurator();

    // Reads the file through the resource file handler with the XML reader.
    // False (ERROR logged) when the file cannot be opened; a malformed file
    // logs ERROR lines and throws CGUIStreamingException. An empty name reads
    // nothing and gives true.
    bool LoadConfiguration(const Vok_String& rkFileName);

    int GetScreenWidth() const { return m_iScreenWidth; }
    int GetScreenHeight() const { return m_iScreenHeight; }
    bool IsWindowResizable() const { return m_bResizable; }
    unsigned int GetLayerCount() const { return m_kLayerConfig.GetQuantity(); }
    const LayerConfiguration_t& GetLayerConfig(unsigned int uiIndex) const { return m_kLayerConfig[uiIndex]; }
    const Vok_String& GetResourcePathPrefix() const { return m_kResourcePathPrefix; }
    const Vok_String& GetImageFileName() const { return m_kImageResFile; }
    const Vok_String& GetFontFileName() const { return m_kFontResFile; }
    const Vok_String& GetSoundFileName() const { return m_kSoundResFile; }
    const Vok_String& GetGenResFileName() const { return m_kGenResFile; }
    const Vok_String& GetDataPoolFileName() const { return m_kDataPoolFile; }
    const Vok_String& GetPropertyFileName() const { return m_kPropResFile; }
    const Vok_String& GetLanguageFileName() const { return m_kLanguageFile; }
    const Vok_String& GetAnimationsFileName() const { return m_kAnimationsResFile; }
    bool IsBackgroundEnabled() const { return m_bBkgEnabled; }
    unsigned int GetBackgroundColor() const { return m_uiBkgColor; }
    Vok_String GetDialogFileName() const { return m_kDialogFile; }
    FileType_t GetStreamingMode() const { return m_eStreamingMode; }
    bool IsProfilingActive() const { return m_bProfilingActive; }
    unsigned int GetMemoryAvailable() const { return m_uiMemoryAvailable; }
    unsigned int GetMemoryUsageWarning() const { return m_uiMemoryUsageWarning; }
    unsigned int GetMemoryUsageAlert() const { return m_uiMemoryUsageAlert; }
    Vok_UByte GetGfxWrap() const { return m_eGfxWrap; }
    Vok_UByte GetFntWrap() const { return m_eFntWrap; }
    unsigned int GetFTCacheSize() const { return m_uiFTCacheSize; }
    unsigned int GetFTMaxFaces() const { return m_uiFTMaxFaces; }
    int GetVersion() const { return static_cast<int>(m_uiVersion); }

private:
    void ReadRows();

    Vok_String m_kConfigFileName;
    unsigned int m_uiVersion;
    int m_iScreenWidth;
    int m_iScreenHeight;
    bool m_bResizable;
    Vok_String m_kResourcePathPrefix;
    Vok_String m_kAnimationsResFile;
    Vok_String m_kImageResFile;
    Vok_String m_kFontResFile;
    Vok_String m_kSoundResFile;
    Vok_String m_kGenResFile;
    Vok_String m_kDataPoolFile;
    Vok_String m_kPropResFile;
    Vok_String m_kLanguageFile;
    bool m_bBkgEnabled;
    unsigned int m_uiBkgColor;
    Vok_String m_kDialogFile;
    FileType_t m_eStreamingMode;
    bool m_bProfilingActive;
    unsigned int m_uiMemoryAvailable;
    unsigned int m_uiMemoryUsageWarning;
    unsigned int m_uiMemoryUsageAlert;
    Vok_UByte m_eGfxWrap;
    Vok_UByte m_eFntWrap;
    unsigned int m_uiFTCacheSize;
    unsigned int m_uiFTMaxFaces;
    Vok_TArray<LayerConfiguration_t> m_kLayerConfig;
};

}  // namespace NStreamRuntime

#endif
