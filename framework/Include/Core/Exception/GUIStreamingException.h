// Exceptions raised while a stream file is read: they carry the file, the line
// and the expected and the read tag; the control form also the object being read.
#ifndef GUISTREAMINGEXCEPTION_H
#define GUISTREAMINGEXCEPTION_H

#include "GUIException.h"
#include "Vok_String.h"

class CGUIObject;

class CGUIStreamingException : public CGUIException
{
public:
    CGUIStreamingException(const Vok_String& kStreamingFilePath, unsigned int uiLineNo,
                           const Vok_String& kExpectedTag, const Vok_String& kActualTag);
    CGUIStreamingException(const CGUIStreamingException& rkOther);
    CGUIStreamingException& operator=(const CGUIStreamingException& rkOther);
    ~CGUIStreamingException() override;

    // "Problem encountered while streaming file <path> (Line <n>) \n", then the
    // tags that are known.
    Vok_String Report() const override;

    void SetStreamingFilePath(const Vok_String& kStreamingFilePath);
    void SetLineNo(unsigned int uiLineNo);
    // Marks a read that ended because the heap could not hold what it had
    // to make (a value text), not because the file is malformed.
    void SetOutOfMemory(bool bOutOfMemory) { m_bOutOfMemory = bOutOfMemory; }
    bool IsOutOfMemory() const { return m_bOutOfMemory; }

    const Vok_String& GetStreamingFilePath() const { return m_kStreamingFilePath; }
    unsigned int GetLineNo() const { return m_uiLineNo; }
    const Vok_String& GetExpectedTag() const { return m_kExpectedTag; }
    const Vok_String& GetActualTag() const { return m_kActualTag; }

protected:
    Vok_String m_kStreamingFilePath;
    unsigned int m_uiLineNo;
    Vok_String m_kExpectedTag;
    Vok_String m_kActualTag;
    bool m_bOutOfMemory;
};

// A streaming failure while an object was being read; the object (with what was
// read of it) travels with the exception. The exception never deletes it: the
// catcher decides.
class CGUIStreamingControlException : public CGUIStreamingException
{
public:
    CGUIStreamingControlException(const Vok_String& kStreamingFilePath, unsigned int uiRow,
                                  const Vok_String& kExpectedTag, const Vok_String& kActualTag,
                                  CGUIObject* pkObj);
    CGUIStreamingControlException(const CGUIStreamingControlException& rkOther);
    // Copies the four streaming fields; no object.
    explicit CGUIStreamingControlException(const CGUIStreamingException& rkOther);
    CGUIStreamingControlException& operator=(const CGUIStreamingControlException& rkOther);
    ~CGUIStreamingControlException() override;

    void SetGUIObject(CGUIObject* pkObj) { m_pkObject = pkObj; }
    CGUIObject* GetGUIObject() const { return m_pkObject; }

private:
    CGUIObject* m_pkObject;
};

#endif
