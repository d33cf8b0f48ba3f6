// Reading "StreamRuntimeConfig.xml".
#include "StreamRuntimeConfig.h"

#include "GUIComponentManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"
#include "Vok_File.h"

namespace NStreamRuntime
{

// Source name passed to each CGUITrace::Log call in this file, next to the fixed marker string
// each call gives.
static const char* const kpcSource = "Common/Source/StreamRuntimeConfig";

// Layers beyond this count are refused as a damaged file (the display has at
// most a handful of layers).
static const unsigned int cuiMaxLayers = 16;

// These defaults stay for any row the file's version does not carry: a version 4 file, for
// example, leaves the profiling limits at 0, the background color at 0xFF000000 and the wrappers
// at cubGfxWrapGorv and cubFntWrapFreeType, because ReadRows reads those rows only for versions
// above 4.
Configurator::Configurator()
    : m_uiVersion(0),
      m_iScreenWidth(0),
      m_iScreenHeight(0),
      m_bResizable(false),
      m_bBkgEnabled(false),
      m_uiBkgColor(0xFF000000u),
      m_eStreamingMode(FILE_TYPE_XML),
      m_bProfilingActive(false),
      m_uiMemoryAvailable(0),
      m_uiMemoryUsageWarning(0),
      m_uiMemoryUsageAlert(0),
      m_eGfxWrap(cubGfxWrapGorv),
      m_eFntWrap(cubFntWrapFreeType),
      m_uiFTCacheSize(0),
      m_uiFTMaxFaces(0)
{
}

void Configurator::ReadRows()
{
    // Each Read call takes the next row, so rows are read strictly in file order; a row added to
    // the file must be added here at the same place and under the same version test.
    CGUIStreamReader& kReader = CGUIStreamReader::GetInstance();
    kReader.DeleteCommentTag("Configuration");
    // Version thresholds used below: 2 adds Resizable, 3 adds Animations, 5 adds the section tags,
    // the layers, profiling and the wrapper rows.
    const int iVersion = kReader.ReadStreamingFileHeader();
    // Only a version above ciMaxFileVersion (5) is refused, before any field is read; any lower
    // version passes and skips every row its version lacks.
    if (iVersion > ciMaxFileVersion)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("Configurator::LoadConfiguration: Invalid file version ") + Vok_String(iVersion) +
                           ".\n",
                       kpcSource, "99");
        // Caught in LoadConfiguration, which logs it and throws again with the file name.
        throw CGUIStreamingException(m_kConfigFileName, kReader.GetCurLine(), "", "");
    }
    m_uiVersion = static_cast<unsigned int>(iVersion);
    // From version 5 the rows are grouped in section tags, which are taken here in the order they
    // appear in the file.
    if (iVersion > 4)
    {
        kReader.DeleteCommentTag("Display");
    }
    m_iScreenWidth = kReader.ReadInt("ScreenWidth");
    m_iScreenHeight = kReader.ReadInt("ScreenHeight");
    if (iVersion > 1)
    {
        m_bResizable = kReader.ReadBool("Resizable");
    }
    if (iVersion > 4)
    {
        kReader.DeleteCommentTag("/Display");
        kReader.DeleteCommentTag("Layers");
        const unsigned int uiLayerCount = kReader.ReadUInt("LayerCount");
        // With 16 as the limit, a count of 17 or more is refused before any layer is read, so a
        // damaged count cannot drive the loop below; 16 still passes.
        if (uiLayerCount > cuiMaxLayers)
        {
            throw CGUIStreamingException(m_kConfigFileName, kReader.GetCurLine(), "LayerCount", "");
        }
        for (unsigned int i = 0; i < uiLayerCount; ++i)
        {
            LayerConfiguration_t kLayer;
            kReader.DeleteCommentTag("Layer");
            kLayer.m_uiLayerID = kReader.ReadUInt("ID");
            kLayer.m_uiWidth = kReader.ReadUInt("Width");
            kLayer.m_uiPaddedWidth = kReader.ReadUInt("PaddedWidth");
            kLayer.m_uiHeight = kReader.ReadUInt("Height");
            // The ColorFormat number is stored as the image type as it stands.
            kLayer.m_ePixFormat = static_cast<CGUICommonEnums::ImageType_t>(kReader.ReadUInt("ColorFormat"));
            kLayer.m_uiNumBuffers = kReader.ReadUInt("BufferCount");
            kReader.DeleteCommentTag("/Layer");
            m_kLayerConfig.AddElement(kLayer, true);
        }
        kReader.DeleteCommentTag("/Layers");
    }
    m_kResourcePathPrefix = kReader.ReadString("ResourcePathPrefix");
    if (iVersion > 4)
    {
        kReader.DeleteCommentTag("Resources");
    }
    // Older files leave the animations name empty, and StreamRuntimeGUI's LoadFile skips an empty
    // name.
    if (iVersion > 2)
    {
        m_kAnimationsResFile = kReader.ReadString("Animations");
    }
    m_kImageResFile = kReader.ReadString("Images");
    m_kFontResFile = kReader.ReadString("Fonts");
    m_kSoundResFile = kReader.ReadString("Sounds");
    m_kGenResFile = kReader.ReadString("GeneralResources");
    m_kDataPoolFile = kReader.ReadString("DataPool");
    m_kPropResFile = kReader.ReadString("Properties");
    m_kLanguageFile = kReader.ReadString("Language");
    if (iVersion > 4)
    {
        kReader.DeleteCommentTag("/Resources");
    }
    m_bBkgEnabled = kReader.ReadBool("BackgroundEnabled");
    // Read as a hexadecimal number, unlike the decimal rows around it.
    m_uiBkgColor = kReader.ReadHex("BackgroundColor");
    m_kDialogFile = kReader.ReadString("Dialog");
    m_eStreamingMode = static_cast<FileType_t>(kReader.ReadInt("StreamingMode"));
    if (iVersion > 4)
    {
        m_bProfilingActive = kReader.ReadBool("ProfilingActive");
        // The Profiling block is present only when ProfilingActive is true; otherwise the three
        // limits keep 0 from the constructor.
        if (m_bProfilingActive)
        {
            kReader.DeleteCommentTag("Profiling");
            m_uiMemoryAvailable = kReader.ReadUInt("MemoryAvailable");
            m_uiMemoryUsageWarning = kReader.ReadUInt("MemoryUsageWarning");
            m_uiMemoryUsageAlert = kReader.ReadUInt("MemoryUsageAlert");
            kReader.DeleteCommentTag("/Profiling");
        }
        m_eGfxWrap = static_cast<Vok_UByte>(kReader.ReadUInt("GfxWrap"));
        m_eFntWrap = static_cast<Vok_UByte>(kReader.ReadUInt("FntWrap"));
        m_uiFTCacheSize = kReader.ReadUInt("FTCacheSize");
        m_uiFTMaxFaces = kReader.ReadUInt("FTMaxFaces");
    }
    kReader.DeleteCommentTag("/Configuration");
}

bool Configurator::LoadConfiguration(const Vok_String& rkFileName)
{
    // Nothing is read; every field keeps its constructor default.
    if (rkFileName.IsEmpty())
    {
        return true;
    }
    m_kConfigFileName = rkFileName;
    CGUIStreamReaderXML kReader;
    CGUIResourceFileHandler& kFiles = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    Vok_File* pkFile = kFiles.Open(rkFileName, CGUIResourceFileHandler::BUFFERING_DEFAULT);
    // A null or unopened file still goes to Close, and the failure returns false rather than
    // throwing, unlike a read error.
    if (pkFile == nullptr || !pkFile->IsOpen())
    {
        kFiles.Close(pkFile);
        CGUITrace::Log("ERROR: ",
                       Vok_String("Configurator::LoadConfiguration: Could not open file \"") + rkFileName + "\".\n",
                       kpcSource, "83");
        return false;
    }
    CGUITrace::Log("DEBUG: ", Vok_String("Configurator::LoadConfiguration: Opened file \"") + rkFileName + "\".\n",
                   kpcSource, Vok_String(__LINE__));
    // The reader is bound to the file only for ReadRows; the reset and the Close follow on both
    // the success and the failure path.
    kReader.SetStreamingFile(pkFile);
    try
    {
        ReadRows();
    }
    catch (const CGUIException& rkException)
    {
        kReader.ResetStreamingFile();
        kFiles.Close(pkFile);
        CGUITrace::Log("ERROR: ", rkException.Report(), kpcSource, "180");
        CGUITrace::Log("ERROR: ",
                       "Configurator::LoadConfiguration: Caught an exception while reading the configuration file.\n",
                       kpcSource, "181");
        // Thrown again as a streaming exception that names this file, after the reader and the
        // file have been released.
        throw CGUIStreamingException(rkFileName, kReader.GetCurLine(), "", "");
    }
    kReader.ResetStreamingFile();
    kFiles.Close(pkFile);
    return true;
}

}  // namespace NStreamRuntime
