/*
 * Checks a class version header when reading and writes header and footer entries when writing,
 * through the shared stream reader and writer. ReadFromStream and WriteToStream do nothing at this
 * level. ReadStreamingHeader reads the stored version and throws a streaming exception if the
 * version is outside the range the class accepts. WriteStreamingHeader and WriteStreamingFooter
 * bracket an object's data: called with the same flag, they write a matching opening and closing
 * comment named by m_kXMLTag around it.
 */
#include "GUIStreamableObject.h"

#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"

namespace
{
const char* const cpcSourceFile = "framework/Source/Core/Streaming/GUIStreamableObject";
} // namespace

// Both header methods use this tag name, so a written version is found again when reading.
const char* const CGUIStreamableObject::XMLTAG_CLASSVERSION = "ClassVersion";

CGUIStreamableObject::CGUIStreamableObject() : m_kXMLTag()
{
}

CGUIStreamableObject::~CGUIStreamableObject()
{
}

void CGUIStreamableObject::ReadFromStream()
{
}

void CGUIStreamableObject::WriteToStream(bool)
{
}

unsigned CGUIStreamableObject::ReadStreamingHeader(const unsigned& uiClassVersion,
                                                   const unsigned& uiClassMinVersion) const
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const Vok_Int iVersion = rkReader.ReadInt(XMLTAG_CLASSVERSION);
    const unsigned uiVersion = static_cast<unsigned>(iVersion);

    // Compared as unsigned numbers: a negative version counts as too new.
    if (uiVersion > uiClassVersion)
    {
        CGUITrace::Log("ERROR: ",
                       m_kXMLTag + "::ReadFromStream: Incompatible class version! Current version is " +
                           Vok_String(uiClassVersion) + ", read version is " + Vok_String(iVersion) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException("", rkReader.GetCurLine(), "", "");
    }
    // A minimum of 0 turns off the lower bound. For example, with class version 5 and minimum 3, a
    // stored 2 throws here, a stored 6 throws above, and a stored 4 is returned.
    if ((uiClassMinVersion != 0) && (uiVersion < uiClassMinVersion))
    {
        CGUITrace::Log("ERROR: ",
                       m_kXMLTag + "::ReadFromStream: Incompatible class version!\nVersions before " +
                           Vok_String(uiClassMinVersion) + " are not supported anymore. Current version is " +
                           Vok_String(uiClassVersion) + ", read version is " + Vok_String(iVersion) + ".\n" +
                           "To solve this problem, please run the Wuxa converter.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException("", rkReader.GetCurLine(), "", "");
    }
    return uiVersion;
}

void CGUIStreamableObject::WriteStreamingHeader(const bool& bWriteClassID, const char* pkClassIDTag,
                                                const int& iClassID, const unsigned& uiClassVersion) const
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    if (bWriteClassID)
    {
        rkWriter.WriteCommentTag(m_kXMLTag);
        rkWriter.WriteInt(iClassID, pkClassIDTag);
    }
    // The version is written whether or not a class ID is. It is cast to int so it reads back
    // through ReadInt.
    rkWriter.WriteInt(static_cast<int>(uiClassVersion), XMLTAG_CLASSVERSION);
}

void CGUIStreamableObject::WriteStreamingFooter(const bool& bWriteClassID) const
{
    if (bWriteClassID)
    {
        // The "/" prefix closes the comment opened in WriteStreamingHeader, so both calls need the
        // same flag.
        CGUIStreamWriter::GetInstance().WriteCommentTag(Vok_String("/") + m_kXMLTag);
    }
}
