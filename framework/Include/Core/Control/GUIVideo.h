// Plays a video resource (an AVI file with Motion-JPEG frames) frame by frame
// into a dynamic image in the screen's pixel format, with start frame, auto
// start, loop and an optional time bar along its bottom edge. Frames step on a
// timer callback at the video's frame period.
#ifndef GUIVIDEO_H
#define GUIVIDEO_H

#include "GUIGeneralResource.h"
#include "GUIGeneralResourceManager.h"
#include "GUIImageResource.h"
#include "GUIObject.h"

class CGUIVideoData;
class CGUIVideoDecoder;

class CGUIVideo : public CGUIObject, public CGUIGeneralResourceObserver
{
public:
    static constexpr unsigned VIDEO_CLASS_VERSION = 2;
    static constexpr unsigned VIDEO_CLASS_MIN_VERSION = 1;

    CGUIVideo();
    ~CGUIVideo() override;

    void DoAnimate(const float& vTimes = 1.0f) override;
    void OnResourceChange() override;
    bool DoDraw() override;
    bool IsHighlightable() const override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // Plays the general resource of that ID (loaded from its path).
    void SetMovie(const GeneralResource_t& eVideoID);
    // Loads the video file of that name; a file that cannot be opened or
    // checked leaves the control without image. Both forms leave out a movie
    // the heap cannot hold (without image) and throw CGUIException.
    void SetMovie(const Vok_String& kFileName);
    GeneralResource_t GetMovie() const { return m_eVideoID; }
    // Starts stepping frames from the current position.
    void Play();
    // Stops stepping and shows the start frame; the position goes back to 0.
    void Stop();
    // Stops stepping and keeps the position; Resume goes on from it.
    void Pause();
    void Resume();
    // Decodes the frame into the image and invalidates.
    void GotoFrame(const unsigned& uiFrame);
    void DeInit();

    void SetStartFrame(const unsigned& uiFrame) { m_uiStartFrame = uiFrame; }
    unsigned GetStartFrame() const { return m_uiStartFrame; }
    void SetAutoStart(const bool& bAutoStart) { m_bAutoStart = bAutoStart; }
    bool GetAutoStart() const { return m_bAutoStart; }
    void SetLoop(const bool& bLoop) { m_bLoop = bLoop; }
    bool GetLoop() const { return m_bLoop; }
    void SetShowTimeBar(const bool& bShow);
    bool GetShowTimeBar() const { return m_bShowTimeBar; }
    // 0 without a video.
    unsigned GetCurrentFrame() const;
    unsigned GetVideoWidth() const;
    unsigned GetVideoHeight() const;
    unsigned GetVideoBytePerPixel() const;
    unsigned GetLengthInMS() const;
    unsigned GetLengthInFrames() const;
    ImageResource_t GetImageID() const { return m_eImageID; }

private:
    CGUIVideo(const CGUIVideo&);
    CGUIVideo& operator=(const CGUIVideo&);

    // Makes the decoder; throws CGUIException when the heap cannot hold it.
    void Init();
    // The two SetMovie without the exception: false when the heap refused a
    // part of the movie, which is then left out.
    bool ChangeMovie(const GeneralResource_t& eVideoID);
    bool LoadMovie(const Vok_String& kFileName);
    // Frees the image and deletes the pixel buffer and the video data.
    void ForgetMovie();
    // The timer period of one frame, at least 1 ms.
    unsigned FramePeriod() const;

    GeneralResource_t m_eVideoID;
    unsigned m_uiStartFrame;
    bool m_bAutoStart;
    bool m_bLoop;
    bool m_bShowTimeBar;
    CGUIVideoData* m_pkVideoData;
    CGUIVideoDecoder* m_pkDecoder;
    unsigned char* m_pkPixelBuffer;
    ImageResource_t m_eImageID;
    float m_vCurrentTime;
};

#endif
