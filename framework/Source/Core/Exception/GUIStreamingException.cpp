/*
 * Carries where a stream read failed (file path, line, and the expected and read tags) and builds
 * a readable report from them; the control variant also carries the GUI object that was being
 * read. The path and line can be set after construction, as the factory manager does when it
 * catches one and knows the file name. The out-of-memory flag starts false and is only copied
 * here.
 */
#include "GUIStreamingException.h"

CGUIStreamingException::CGUIStreamingException(const Vok_String& kStreamingFilePath, unsigned int uiLineNo,
                                               const Vok_String& kExpectedTag, const Vok_String& kActualTag)
    : CGUIException(),
      m_kStreamingFilePath(kStreamingFilePath),
      m_uiLineNo(uiLineNo),
      m_kExpectedTag(kExpectedTag),
      m_kActualTag(kActualTag),
      m_bOutOfMemory(false)
{
}

CGUIStreamingException::CGUIStreamingException(const CGUIStreamingException& rkOther)
    : CGUIException(rkOther),
      m_kStreamingFilePath(rkOther.m_kStreamingFilePath),
      m_uiLineNo(rkOther.m_uiLineNo),
      m_kExpectedTag(rkOther.m_kExpectedTag),
      m_kActualTag(rkOther.m_kActualTag),
      m_bOutOfMemory(rkOther.m_bOutOfMemory)
{
}

CGUIStreamingException& CGUIStreamingException::operator=(const CGUIStreamingException& rkOther)
{
    if (this != &rkOther)
    {
        m_kStreamingFilePath = rkOther.m_kStreamingFilePath;
        m_uiLineNo = rkOther.m_uiLineNo;
        m_kExpectedTag = rkOther.m_kExpectedTag;
        m_kActualTag = rkOther.m_kActualTag;
        m_bOutOfMemory = rkOther.m_bOutOfMemory;
    }
    return *this;
}

CGUIStreamingException::~CGUIStreamingException()
{
}

Vok_String CGUIStreamingException::Report() const
{
    Vok_String kReport("Problem encountered while streaming file ");
    kReport += m_kStreamingFilePath;
    kReport += " (Line ";
    kReport += Vok_String(m_uiLineNo);
    kReport += ") \n";

    if (!m_kExpectedTag.IsEmpty())
    {
        kReport += "Expected tag: ";
        kReport += m_kExpectedTag;
        kReport += ". ";
    }
    if (!m_kActualTag.IsEmpty())
    {
        kReport += "Read tag: ";
        kReport += m_kActualTag;
        kReport += ". ";
    }
    // A closing newline is added only when at least one tag was printed, so a report without tags
    // ends after the line number.
    if (!m_kExpectedTag.IsEmpty() || !m_kActualTag.IsEmpty())
    {
        kReport += "\n";
    }
    return kReport;
}

// Set after the throw by the loaders, which know the file name while the code that threw does not
// have it.
void CGUIStreamingException::SetStreamingFilePath(const Vok_String& kStreamingFilePath)
{
    m_kStreamingFilePath = kStreamingFilePath;
}

void CGUIStreamingException::SetLineNo(unsigned int uiLineNo)
{
    m_uiLineNo = uiLineNo;
}

CGUIStreamingControlException::CGUIStreamingControlException(const Vok_String& kStreamingFilePath,
                                                             unsigned int uiRow,
                                                             const Vok_String& kExpectedTag,
                                                             const Vok_String& kActualTag, CGUIObject* pkObj)
    : CGUIStreamingException(kStreamingFilePath, uiRow, kExpectedTag, kActualTag),
      m_pkObject(pkObj)
{
}

CGUIStreamingControlException::CGUIStreamingControlException(const CGUIStreamingControlException& rkOther)
    : CGUIStreamingException(rkOther),
      m_pkObject(rkOther.m_pkObject)
{
}

// Widens a plain streaming exception to the control kind with no object; the dialog loader
// attaches its part-built object afterwards with SetGUIObject.
CGUIStreamingControlException::CGUIStreamingControlException(const CGUIStreamingException& rkOther)
    : CGUIStreamingException(rkOther),
      m_pkObject(nullptr)
{
}

CGUIStreamingControlException& CGUIStreamingControlException::operator=(const CGUIStreamingControlException& rkOther)
{
    CGUIStreamingException::operator=(rkOther);
    m_pkObject = rkOther.m_pkObject;
    return *this;
}

CGUIStreamingControlException::~CGUIStreamingControlException()
{
    // The object belongs to whoever caught the exception.
    m_pkObject = nullptr;
}
