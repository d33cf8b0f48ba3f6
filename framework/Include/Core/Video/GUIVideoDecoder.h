// A decoder of video files: checks a file into a CGUIVideoData record and
// decodes one frame at a time into a caller's pixel buffer.
#ifndef GUIVIDEODECODER_H
#define GUIVIDEODECODER_H

#include "GUICommonEnums.h"

class CGUIVideoData;
class Vok_File;

class CGUIVideoDecoder
{
public:
    virtual ~CGUIVideoDecoder() {}

    // Checks the video file and fills the record; false when the file is no
    // video this decoder can play.
    virtual bool Decode(CGUIVideoData& rkVideoData, Vok_File* pkVideoFile) = 0;
    // Decodes one frame's compressed data into the destination.
    virtual void DecodeFrame(const unsigned char* pkMJPEGData, const unsigned& uiLength,
                             unsigned char* pkDestination) = 0;
    // The destination's bytes per pixel.
    virtual void SetBPP(const unsigned char& ubBPP) = 0;
    // The destination's pixel format.
    virtual void SetDestinationFormat(const CGUICommonEnums::ImageType_t& eDestinationFormat) = 0;
};

#endif
