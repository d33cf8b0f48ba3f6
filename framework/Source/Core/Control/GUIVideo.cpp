/*
 * Shows an MJPEG movie inside a control, chosen either by a general resource ID, whose changes it
 * observes, or by a file name. LoadMovie has the decoder fill a CGUIVideoData record from the
 * file. It then sizes a pixel buffer in the screen's format and registers that buffer as a dynamic
 * image. GotoFrame decodes one frame into the buffer and refreshes the image, driven by a timer
 * callback through DoAnimate. Loads count heap refusals by comparing Vok_GetFailedAllocs before
 * and after, so a movie that only partly fit is dropped rather than shown broken.
 */
#include "GUIVideo.h"

#include <cmath>
#include <new>

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIException.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"
#include "GUIVideoData.h"
#include "GUIVideoDecoderMJPEG.h"
#include "GfxWrap.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

namespace
{
// Source name handed to the trace log with error lines.
const char* const kpcSource = "framework/Source/Core/Control/GUIVideo";
} // namespace

// Init runs in the constructor and throws when no decoder can be made, so a control without a
// decoder never exists.
CGUIVideo::CGUIVideo()
    : CGUIObject(),
      CGUIGeneralResourceObserver(),
      m_eVideoID(DUMMY_RESOURCE),
      m_uiStartFrame(0),
      m_bAutoStart(false),
      m_bLoop(false),
      m_bShowTimeBar(false),
      m_pkVideoData(nullptr),
      m_pkDecoder(nullptr),
      m_pkPixelBuffer(nullptr),
      m_eImageID(DUMMY_IMAGE),
      m_vCurrentTime(0.0f)
{
    Init();
}

// The decoder outlives DeInit, which ReadFromStream also calls, and is deleted only here.
CGUIVideo::~CGUIVideo()
{
    // Drops the resource ID, the timer callback and the movie buffers before the decoder they were
    // decoded with goes.
    DeInit();
    delete m_pkDecoder;
}

void CGUIVideo::Init()
{
    // Only a first call builds the decoder; later calls keep the existing one.
    if (m_pkDecoder == nullptr)
    {
        // A decoder that lost its tables to the heap could decode no frame:
        // it is not kept, and the control is not made.
        const size_t tRefused = Vok_GetFailedAllocs();
        m_pkDecoder = CGUIComponentManager::KeptWhole(new (std::nothrow) CGUIVideoDecoderMJPEG(), tRefused);
        if (m_pkDecoder == nullptr)
        {
            throw CGUIException();
        }
    }
    // The tag names this control's section in the XML stream.
    SetXMLTag("GUIVideo");
}

void CGUIVideo::DeInit()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // The observer is removed before the resource is freed, so no change notice reaches a control
    // that no longer holds the ID.
    if (m_eVideoID != DUMMY_RESOURCE)
    {
        rkManager.GetGeneralResourceManager().RemoveObserver(m_eVideoID, this);
        rkManager.GetResourceManager().FreeGeneralResource(m_eVideoID);
    }
    m_eVideoID = DUMMY_RESOURCE;
    // Removing the timer first stops DoAnimate from decoding into buffers that ForgetMovie is
    // about to delete.
    CGUIControlHelper::RemoveTimerCallback(this);
    ForgetMovie();
}

void CGUIVideo::ForgetMovie()
{
    // The image is unregistered before its pixel buffer is deleted, since the registered image
    // points at that buffer.
    CGUIControlHelper::FreeImage(m_eImageID);
    m_eImageID = DUMMY_IMAGE;
    delete[] m_pkPixelBuffer;
    m_pkPixelBuffer = nullptr;
    delete m_pkVideoData;
    m_pkVideoData = nullptr;
}

bool CGUIVideo::IsHighlightable() const
{
    return false;
}

// Throws only when ChangeMovie reports that the heap refused part of the movie.
void CGUIVideo::SetMovie(const GeneralResource_t& eVideoID)
{
    if (!ChangeMovie(eVideoID))
    {
        throw CGUIException();
    }
}

// Returns false only when an allocation was refused on the way. Asking again for the current ID
// does nothing and reports success. The old ID is released before the new one is taken, and the
// dummy ID ends with nothing requested or observed.
bool CGUIVideo::ChangeMovie(const GeneralResource_t& eVideoID)
{
    if (eVideoID == m_eVideoID)
    {
        return true;
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (m_eVideoID != DUMMY_RESOURCE)
    {
        rkManager.GetGeneralResourceManager().RemoveObserver(m_eVideoID, this);
        rkManager.GetResourceManager().FreeGeneralResource(m_eVideoID);
    }
    m_eVideoID = eVideoID;
    if (eVideoID == DUMMY_RESOURCE)
    {
        return true;
    }
    bool bWhole = true;
    try
    {
        // A movie the heap cannot hold is left out; the ID is kept, so that a
        // change of the resource loads it again. A path that lost its text to
        // the heap shows no movie at all.
        const size_t tRefused = Vok_GetFailedAllocs();
        const Vok_String kPath(rkManager.GetResourceManager().GetGeneralResourcePath(eVideoID));
        if (Vok_GetFailedAllocs() == tRefused)
        {
            bWhole = LoadMovie(kPath);
        }
        else
        {
            ForgetMovie();
            bWhole = false;
        }
        // The resource is requested and observed after the load, so a later change of the file
        // calls OnResourceChange.
        rkManager.GetResourceManager().RequestGeneralResource(eVideoID);
        rkManager.GetGeneralResourceManager().AddObserver(eVideoID, this);
    }
    catch (...)
    {
        // An ID the resource tables do not hold is not kept: freeing it again
        // when the control goes would throw from its destructor.
        m_eVideoID = DUMMY_RESOURCE;
        throw;
    }
    return bWhole;
}

// Throws only when LoadMovie reports a heap refusal; a missing or unreadable file does not throw.
void CGUIVideo::SetMovie(const Vok_String& kFileName)
{
    if (!LoadMovie(kFileName))
    {
        throw CGUIException();
    }
}

// An empty name returns true and keeps whatever movie is loaded. Otherwise any old record and
// image are replaced before the file is opened.
bool CGUIVideo::LoadMovie(const Vok_String& kFileName)
{
    if (kFileName.IsEmpty())
    {
        return true;
    }
    // What the heap refuses from here on (the record, the file, the record's
    // copy of the data and its frame table, the decoder's line buffer) leaves
    // the movie out: the control then shows no image, as for a file that
    // cannot be read.
    const size_t tRefused = Vok_GetFailedAllocs();
    delete m_pkVideoData;
    m_pkVideoData = new (std::nothrow) CGUIVideoData();
    CGUIControlHelper::FreeImage(m_eImageID);
    m_eImageID = DUMMY_IMAGE;
    if (m_pkVideoData == nullptr)
    {
        return false;
    }

    CGUIResourceFileHandler& rkFiles = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    Vok_File* pkFile = rkFiles.Open(kFileName, CGUIResourceFileHandler::BUFFERING_DEFAULT);
    if (pkFile == nullptr)
    {
        // A file that cannot be opened is not an error by itself: this returns false only if
        // opening it was refused memory.
        return (Vok_GetFailedAllocs() == tRefused);
    }
    // The old buffer goes before decoding, so GotoFrame cannot draw into a buffer sized for the
    // previous movie.
    delete[] m_pkPixelBuffer;
    m_pkPixelBuffer = nullptr;
    const bool bDecoded = m_pkDecoder->Decode(*m_pkVideoData, pkFile);
    // A decode that fails with no refused allocation still counts as whole; the control then shows
    // the red line instead of an image.
    bool bWhole = (Vok_GetFailedAllocs() == tRefused);
    if (bDecoded && bWhole)
    {
        CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
        const CGUICommonEnums::ImageType_t eFormat = rkGfx.GetScreenFormat();
        const unsigned uiBPP = CGUICommonEnums::GetBytesPerPixel(eFormat);
        // For example, a 320 by 240 movie on a two-byte screen format needs 320 * 240 * 2 = 153600
        // bytes.
        const unsigned uiSize = m_pkVideoData->GetWidth() * m_pkVideoData->GetHeight() * uiBPP;
        CGUITrace::Log("DEBUG: ",
                       Vok_String("CGUIVideo::SetMovie: allocating ") + Vok_String(uiSize) +
                           " bytes for memory image\n",
                       "", "");
        // A zero-sized movie gets no buffer, so GotoFrame and DoAnimate return early and no image
        // is registered.
        if (uiSize != 0)
        {
            m_pkPixelBuffer = new (std::nothrow) unsigned char[uiSize];
            bWhole = (m_pkPixelBuffer != nullptr);
        }
        if (m_pkPixelBuffer != nullptr)
        {
            // An image the table could not take for want of memory leaves the
            // frames unseen.
            const size_t tRefusedBeforeImage = Vok_GetFailedAllocs();
            m_eImageID = CGUIComponentManager::GetInstance().GetResourceManager().RegisterDynamicImage(
                m_pkPixelBuffer, m_pkVideoData->GetWidth(), m_pkVideoData->GetHeight(), eFormat, false);
            // A dummy image counts as failure only when the registration itself met a refused
            // allocation.
            bWhole = (m_eImageID != DUMMY_IMAGE) || (Vok_GetFailedAllocs() == tRefusedBeforeImage);
            // The decoder is told the output pixel size and format before the first frame is
            // decoded into the buffer.
            m_pkDecoder->SetBPP(static_cast<unsigned char>(uiBPP));
            m_pkDecoder->SetDestinationFormat(eFormat);
            // Shows the start frame at once, before any timer tick.
            GotoFrame(m_uiStartFrame);
        }
    }
    // The file is closed on every path that opened it, after decoding has finished reading from
    // it.
    rkFiles.Close(pkFile);
    return bWhole;
}

// Converts the record's microseconds per frame to whole milliseconds. For example, 40000 µs gives
// 40 ms and 500 µs gives 0, which becomes 1.
unsigned CGUIVideo::FramePeriod() const
{
    const unsigned uiPeriod = (m_pkVideoData != nullptr) ? m_pkVideoData->GetMicroSecondsPerFrame() / 1000 : 0;
    // A period below one millisecond (or none) steps at the timer's finest.
    return (uiPeriod != 0) ? uiPeriod : 1;
}

void CGUIVideo::Play()
{
    // Removing first means repeated Play or Resume calls never register this control twice.
    CGUIControlHelper::RemoveTimerCallback(this);
    if (m_pkVideoData != nullptr)
    {
        CGUIControlHelper::AddTimerCallback(FramePeriod(), this);
    }
}

void CGUIVideo::Stop()
{
    CGUIControlHelper::RemoveTimerCallback(this);
    // Rewinds the play clock as well as the shown frame, so the next Play starts again from time
    // zero.
    m_vCurrentTime = 0.0f;
    GotoFrame(m_uiStartFrame);
}

void CGUIVideo::Pause()
{
    CGUIControlHelper::RemoveTimerCallback(this);
}

void CGUIVideo::Resume()
{
    Play();
}

// Does nothing until a movie, its buffer and the decoder all exist. Otherwise it selects the frame
// in the record and reads back that frame's offset and size. It decodes those bytes into the pixel
// buffer and pushes the buffer to the registered image.
void CGUIVideo::GotoFrame(const unsigned& uiFrame)
{
    if ((m_pkVideoData == nullptr) || (m_pkPixelBuffer == nullptr) || (m_pkDecoder == nullptr))
    {
        return;
    }
    m_pkVideoData->SetCurrentFrame(uiFrame);
    unsigned uiOffset = 0;
    unsigned uiSize = 0;
    m_pkVideoData->GetFrameData(uiOffset, uiSize);
    m_pkDecoder->DecodeFrame(m_pkVideoData->GetData() + uiOffset, uiSize, m_pkPixelBuffer);
    CGUIComponentManager::GetInstance().GetResourceManager().RefreshImageResource(m_eImageID, m_pkPixelBuffer);
    InvalidateArea();
}

// Counts play time in frames, advancing by the step the timer gives.
void CGUIVideo::DoAnimate(const float& vTimes)
{
    if ((m_pkPixelBuffer == nullptr) || (m_pkDecoder == nullptr) || (m_pkVideoData == nullptr))
    {
        return;
    }
    // A step of no time, a negative or a broken one never moves backwards.
    const float vStep = (vTimes > 0.0f) ? vTimes : 0.0f;
    // For example, with 10 frames, a time of 9.5 and a step of 0.7, the sum 10.2 is not below 10,
    // so the movie loops to 0 or stops.
    if (m_vCurrentTime + vStep < static_cast<float>(m_pkVideoData->GetNumberOfFrames()))
    {
        m_vCurrentTime += vStep;
    }
    else if (m_bLoop)
    {
        m_vCurrentTime = 0.0f;
    }
    else
    {
        Stop();
    }
    // Written as a negated comparison so that a NaN time is caught too and reset to 0.
    if (!(m_vCurrentTime >= 0.0f))
    {
        m_vCurrentTime = 0.0f;
    }
    // The time is floored to a frame index, so 3.7 shows frame 3.
    GotoFrame(static_cast<unsigned>(std::floor(m_vCurrentTime)));
}

// Reloads from the resource's current path under the same ID; the observer registration stays as
// it was.
void CGUIVideo::OnResourceChange()
{
    // Told by the resource manager, which cannot be told back: a movie the
    // heap cannot hold is left out with an ERROR line.
    if (!LoadMovie(CGUIComponentManager::GetInstance().GetResourceManager().GetGeneralResourcePath(m_eVideoID)))
    {
        CGUITrace::Log("ERROR: ",
                       "CGUIVideo::OnResourceChange: Not enough memory for the movie of resource ID " +
                           Vok_String(static_cast<int>(m_eVideoID)) + ".\n",
                       kpcSource, Vok_String(__LINE__));
    }
}

bool CGUIVideo::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vX1 = GetAbsXPos();
    const float vY1 = GetAbsYPos();
    const float vX2 = GetAbsXPosREdge();
    const float vY2 = GetAbsYPosBEdge();
    // With no image (no movie, or one that could not be shown), a red line is drawn across the
    // control's rectangle instead.
    if (m_eImageID == DUMMY_IMAGE)
    {
        rkGfx.SetForegroundColor(255, 0, 0, 255);
        rkGfx.Line(CGUIRect(vX1, vY1, vX2, vY2));
    }
    else
    {
        rkGfx.BlitImgExt(m_eImageID, vX1, vY1, GetWidth(), GetHeight(), true, 255);
    }
    // The time bar is a 10-pixel grey strip along the bottom edge, with a blue part whose length
    // follows the current frame.
    if (m_bShowTimeBar && (m_pkVideoData != nullptr))
    {
        rkGfx.SetForegroundColor(136, 136, 136, 255);
        rkGfx.FilledRect(CGUIRect(vX1, vY2 - 10.0f, vX2, vY2));
        const unsigned uiFrame = m_pkVideoData->GetCurrentFrame();
        const unsigned uiFrames = m_pkVideoData->GetNumberOfFrames();
        // Frame 0, or a movie of one frame, draws no blue; this also keeps the divisor uiFrames -
        // 1 from being zero.
        if ((uiFrame != 0) && (uiFrames > 1))
        {
            // For example, frame 5 of 11 on a 200-pixel control fills 5 / 10 * 200 = 100 pixels.
            const float vFill = static_cast<float>(uiFrame) / static_cast<float>(uiFrames - 1) * GetWidth();
            rkGfx.SetForegroundColor(0, 0, 255, 255);
            rkGfx.FilledRect(CGUIRect(vX1, vY2 - 10.0f, vX1 + vFill, vY2));
        }
    }
    return true;
}

void CGUIVideo::SetShowTimeBar(const bool& bShow)
{
    m_bShowTimeBar = bShow;
    InvalidateArea();
}

unsigned CGUIVideo::GetCurrentFrame() const
{
    return (m_pkVideoData != nullptr) ? m_pkVideoData->GetCurrentFrame() : 0;
}

unsigned CGUIVideo::GetVideoWidth() const
{
    return (m_pkVideoData != nullptr) ? m_pkVideoData->GetWidth() : 0;
}

unsigned CGUIVideo::GetVideoHeight() const
{
    return (m_pkVideoData != nullptr) ? m_pkVideoData->GetHeight() : 0;
}

unsigned CGUIVideo::GetVideoBytePerPixel() const
{
    return (m_pkVideoData != nullptr) ? m_pkVideoData->GetBytePerPixel() : 0;
}

// The product is taken in 64 bits before the division. For example, 100000 frames at 40000 µs is
// 4e9, beyond 32 bits, and gives 4000000 ms.
unsigned CGUIVideo::GetLengthInMS() const
{
    if (m_pkVideoData == nullptr)
    {
        return 0;
    }
    return static_cast<unsigned>(static_cast<unsigned long long>(m_pkVideoData->GetNumberOfFrames()) *
                                 m_pkVideoData->GetMicroSecondsPerFrame() / 1000);
}

unsigned CGUIVideo::GetLengthInFrames() const
{
    return (m_pkVideoData != nullptr) ? m_pkVideoData->GetNumberOfFrames() : 0;
}

void CGUIVideo::ReadFromStream()
{
    // DeInit resets the ID to the dummy, so reading the same ID again does not hit ChangeMovie's
    // same-ID shortcut and the movie is loaded again.
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(VIDEO_CLASS_VERSION, VIDEO_CLASS_MIN_VERSION);
    CGUIObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUIVideo");
    const GeneralResource_t eVideoID = rkReader.ReadGeneralResourceID("VideoID");
    m_uiStartFrame = rkReader.ReadUInt("StartFrame");
    m_bAutoStart = rkReader.ReadBool("AutoStart");
    m_bLoop = rkReader.ReadBool("Loop");
    // Streams older than version 2 carry no ShowTimeBar field; it defaults to off.
    m_bShowTimeBar = (uiVersion >= 2) ? rkReader.ReadBool("ShowTimeBar") : false;
    rkReader.DeleteCommentTag("/GUIVideo");
    // A movie the heap cannot hold is left out; the load that met the refusal
    // is dropped by its loader.
    ChangeMovie(eVideoID);
    if (m_bAutoStart)
    {
        Play();
    }
    InvalidateArea();
}

// Always writes the newest layout, ShowTimeBar included, in the order ReadFromStream expects.
void CGUIVideo::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_VIDEO, VIDEO_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIVideo");
    rkWriter.WriteGeneralResourceID(m_eVideoID, "VideoID");
    rkWriter.WriteUInt(m_uiStartFrame, "StartFrame");
    rkWriter.WriteBool(m_bAutoStart, "AutoStart");
    rkWriter.WriteBool(m_bLoop, "Loop");
    rkWriter.WriteBool(m_bShowTimeBar, "ShowTimeBar");
    rkWriter.WriteCommentTag("/GUIVideo");
    WriteStreamingFooter(bWriteClassID);
}
