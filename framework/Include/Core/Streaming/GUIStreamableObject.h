// Base of everything read from or written to a stream. Every streamed record
// begins with its streaming header: the class version, and, when the object is
// written as a whole, its element tag and class ID in front.
#ifndef GUISTREAMABLEOBJECT_H
#define GUISTREAMABLEOBJECT_H

#include "Vok_String.h"

class CGUIStreamableObject
{
public:
    // "ClassVersion"
    static const char* const XMLTAG_CLASSVERSION;

    CGUIStreamableObject();
    virtual ~CGUIStreamableObject();

    // Both do nothing here; every streamable class overrides them.
    virtual void ReadFromStream();
    virtual void WriteToStream(bool bWriteClassID);

    void SetXMLTag(const Vok_String& kXMLTag) { m_kXMLTag = kXMLTag; }
    const Vok_String& GetXMLTag() const { return m_kXMLTag; }

protected:
    // Reads "ClassVersion" and checks it against the current and the oldest
    // readable version (0: no lower limit); returns the version read. A version
    // out of range logs an ERROR and throws CGUIStreamingException.
    unsigned ReadStreamingHeader(const unsigned& uiClassVersion,
                                 const unsigned& uiClassMinVersion) const;
    void WriteStreamingHeader(const bool& bWriteClassID, const char* pkClassIDTag,
                              const int& iClassID, const unsigned& uiClassVersion) const;
    void WriteStreamingFooter(const bool& bWriteClassID) const;

    Vok_String m_kXMLTag;
};

#endif
