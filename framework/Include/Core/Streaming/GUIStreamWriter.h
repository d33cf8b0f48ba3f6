// The abstract stream writer: one typed write per kind of value (value first,
// tag second). Writers form a stack kept by the component manager like the
// readers; the system itself brings no concrete writer.
#ifndef GUISTREAMWRITER_H
#define GUISTREAMWRITER_H

#include "GUIAnimationHandleIDs.h"
#include "GUIDataPoolResource.h"
#include "GUIFontResource.h"
#include "GUIGeneralResource.h"
#include "GUIGlobalProperty.h"
#include "GUIImageResource.h"
#include "GUIObjectHandleIDs.h"
#include "GUISoundResource.h"
#include "GUITextResource.h"
#include "GUICommand.h"
#include "GUIStreamTypes.h"
#include "Vok_TArray.h"
#include "Vok_String.h"
#include "Vok_Types.h"

class Vok_File;
class CGUIBehaviourDecorator;
class CGUILayouter;
class CGUIText;

class CGUIStreamWriter
{
public:
    virtual ~CGUIStreamWriter();

    virtual const Vok_String& GetFileSuffix() const = 0;
    virtual void WriteUByte(unsigned char ubValue, const char* pcTag) = 0;
    virtual void WriteByte(signed char bValue, const char* pcTag) = 0;
    virtual void WriteUInt(unsigned uiValue, const char* pcTag) = 0;
    virtual void WriteUShort(unsigned short usValue, const char* pcTag) = 0;
    virtual void WriteInt(int iValue, const char* pcTag) = 0;
    virtual void WriteHex(unsigned uiValue, const char* pcTag) = 0;
    virtual void WriteColor(ColorValue_t kValue, const char* pcTag) = 0;
    virtual void WriteFloat(float fValue, const char* pcTag) = 0;
    virtual void WriteString(const Vok_String& kValue, const char* pcTag) = 0;
    virtual void WriteShort(short sValue, const char* pcTag) = 0;
    virtual void WriteBool(bool bValue, const char* pcTag) = 0;
    virtual void WriteBinary(const Vok_TArray<unsigned char>& aData, const char* pcTag) = 0;
    // Identifiers: written with WriteInt unless a writer knows better.
    virtual void WriteObjectID(ObjectHandle_t eValue, const char* pcTag);
    virtual void WriteImageID(ImageResource_t eValue, const char* pcTag);
    virtual void WriteTextID(TextResource_t eValue, const char* pcTag);
    virtual void WriteFontID(FontResource_t eValue, const char* pcTag);
    virtual void WriteSoundID(SoundResource_t eValue, const char* pcTag);
    virtual void WriteAnimationChainID(AnimationHandle_t eValue, const char* pcTag);
    virtual void WriteGeneralResourceID(GeneralResource_t eValue, const char* pcTag);
    virtual void WriteDataPoolID(DataPoolResource_t eValue, const char* pcTag);
    virtual void WritePropertyID(GlobalProperty_t eValue, const char* pcTag);
    // An element boundary: an opening tag, or "/" and the name for a closing one.
    virtual void WriteCommentTag(const char* pcTag) = 0;
    virtual void WriteCommentTag(const Vok_String& kTag) = 0;
    virtual void WriteStreamingFileHeader(int iVersion) = 0;
    virtual bool SetFileEndianess(FileEndianess_t eFileEndianess) = 0;
    virtual bool SetFileAlignment(FileAlignment_t eFileAlignment) = 0;

    // Creates the writer stack when the component manager has none; none is
    // made when the heap cannot hold it.
    static void CreateInstance();
    // The active writer; logs an ERROR and throws CGUIException when there is none.
    static CGUIStreamWriter& GetInstance();

    // Attaches the output file (not owned).
    void SetStreamingFile(Vok_File* pkStreamingFile) { m_pkStreamingFile = pkStreamingFile; }
    FileEndianess_t GetFileEndianess() const { return m_eFileEndianess; }
    FileType_t GetFileType() const { return m_eFileType; }
    FileAlignment_t GetFileAlignment() const { return m_eFileAlignment; }

    // A member that may be absent: the object's whole record, or an empty
    // frame with class ID 0 ("GUIBehaviour", "BehaviourClassID" 0,
    // "/GUIBehaviour"; likewise "GUILayouter", "LayouterClassID" and
    // "GUICommand", "CommandClassID"; "GUIText", "TextTypeID").
    void WriteBehaviourToFile(CGUIBehaviourDecorator* pkBehaviour) const;
    void WriteLayouterToFile(CGUILayouter* pkLayouter) const;
    void WriteCommandToFile(CGUICommandPtr pkCommand) const;
    // No text class is part of the tree yet, so no text object can exist:
    // only the frame of an absent text is written.
    void WriteTextToFile(CGUIText* pkText) const;

protected:
    // Pushes the new writer on the writer stack: it becomes the active writer.
    // A stack the heap cannot hold or grow logs an ERROR and throws
    // CGUIException; a stack made for this writer is not kept then.
    CGUIStreamWriter(FileType_t eFileType, FileEndianess_t eFileEndianess,
                     FileAlignment_t eFileAlignment);

    // Writes the frame of an absent member: the opening tag, class ID 0 under
    // the ID tag, the closing tag.
    void WriteEmptyFrame(const char* pcTag, const char* pcIDTag, const char* pcCloseTag) const;

    Vok_File* m_pkStreamingFile;
    FileType_t m_eFileType;
    FileEndianess_t m_eFileEndianess;
    FileAlignment_t m_eFileAlignment;

private:
    CGUIStreamWriter(const CGUIStreamWriter&) = delete;
    CGUIStreamWriter& operator=(const CGUIStreamWriter&) = delete;
};

#endif
