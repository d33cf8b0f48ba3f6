// The abstract stream reader: one typed read per kind of value, each given the
// field's tag. Readers form a stack kept by the component manager; the newest
// reader is the active one and is reached through GetInstance.
#ifndef GUISTREAMREADER_H
#define GUISTREAMREADER_H

#include "GUIAnimationHandleIDs.h"
#include "GUIDataPoolResource.h"
#include "GUIFontResource.h"
#include "GUIGeneralResource.h"
#include "GUIGlobalProperty.h"
#include "GUIImageResource.h"
#include "GUIObjectHandleIDs.h"
#include "GUISoundResource.h"
#include "GUITextResource.h"
#include "GUIStreamTypes.h"
#include "Vok_TArray.h"
#include "Vok_String.h"
#include "Vok_Types.h"

class Vok_File;

class CGUIStreamReader
{
public:
    virtual ~CGUIStreamReader();

    // A new reader of the same kind with its default settings; it becomes the
    // active reader like every new reader. Null when the heap cannot hold it;
    // a stack the heap cannot grow for it throws as the constructor does.
    virtual CGUIStreamReader* Clone() const = 0;

    // The file name suffix of the format (with its dot); empty in the base.
    virtual const Vok_String& GetFileSuffix() const;

    virtual Vok_UByte ReadUByte(const char* pcTag) = 0;
    virtual Vok_Byte ReadByte(const char* pcTag) = 0;
    virtual Vok_UInt ReadUInt(const char* pcTag) = 0;
    virtual Vok_Int ReadInt(const char* pcTag) = 0;
    virtual Vok_UInt ReadHex(const char* pcTag) = 0;
    virtual ColorValue_t ReadColor(const char* pcTag) = 0;
    virtual Vok_Float ReadFloat(const char* pcTag) = 0;
    virtual Vok_String ReadString(const char* pcTag) = 0;
    virtual Vok_UShort ReadUShort(const char* pcTag) = 0;
    virtual Vok_Short ReadShort(const char* pcTag) = 0;
    virtual Vok_Bool ReadBool(const char* pcTag) = 0;
    // aData is resized to the bytes read and filled.
    virtual void ReadBinary(Vok_TArray<unsigned char>& aData, const char* pcTag) = 0;

    // Identifiers: ReadInt converted to the identifier type.
    virtual ObjectHandle_t ReadObjectID(const char* pcTag);
    virtual ImageResource_t ReadImageID(const char* pcTag);
    virtual TextResource_t ReadTextID(const char* pcTag);
    virtual FontResource_t ReadFontID(const char* pcTag);
    virtual SoundResource_t ReadSoundID(const char* pcTag);
    virtual GeneralResource_t ReadGeneralResourceID(const char* pcTag);
    virtual DataPoolResource_t ReadDataPoolID(const char* pcTag);
    virtual GlobalProperty_t ReadPropertyID(const char* pcTag);
    virtual AnimationHandle_t ReadAnimationChainID(const char* pcTag);

    // Consumes the next element boundary. A non-empty name must equal the tag
    // read, "" accepts any tag, null accepts any tag with a warning.
    virtual void DeleteCommentTag(const char* pcTag) = 0;
    virtual void DeleteCommentTag(const Vok_String& kTag) = 0;

    // The file version, or -1 when the header cannot be read.
    virtual Vok_Int ReadStreamingFileHeader() = 0;

    // Creates the reader stack when the component manager has none; none is
    // made when the heap cannot hold it.
    static void CreateInstance();
    // The active reader; logs an ERROR and throws CGUIException when there is none.
    static CGUIStreamReader& GetInstance();

    // Attaches a file (not owned; set to big-endian) and restarts the line count.
    void SetStreamingFile(Vok_File* pkStreamingFile);
    // Detaches the file and restarts the line count; a read buffer grown for
    // a long value goes back to 128 bytes.
    void ResetStreamingFile();

    // Checks a count just read under pcTag whose elements each take at least
    // one byte of the file: a count above the bytes the attached file still
    // holds logs an ERROR and throws CGUIStreamingException, before anything
    // is allocated for it. Returns the count.
    Vok_UInt CheckCount(Vok_UInt uiCount, const char* pcTag) const;

    Vok_UInt GetCurLine() const { return m_uiCurLine; }
    FileEndianess_t GetFileEndianess() const { return m_eFileEndianess; }
    FileType_t GetFileType() const { return m_eFileType; }
    FileAlignment_t GetFileAlignment() const { return m_eFileAlignment; }
    Vok_String GetLastReadTag() const { return m_kLastReadTag; }

protected:
    // Pushes the new reader on the reader stack: it becomes the active reader.
    // A stack the heap cannot hold or grow logs an ERROR and throws
    // CGUIException; a stack made for this reader is not kept then.
    CGUIStreamReader(FileType_t eFileType, FileEndianess_t eFileEndianess,
                     FileAlignment_t eFileAlignment);

    // bReset: a 128-byte buffer, content dropped; otherwise the buffer doubles
    // and keeps its content. A buffer the heap cannot hold logs an ERROR and
    // throws CGUIStreamingException marked out of memory.
    void ResizeReadBuffer(bool bReset);

    Vok_File* m_pkCurrentInputFile;
    Vok_TArray<char> m_aReadBuffer;
    Vok_UInt m_uiCurLine;
    FileType_t m_eFileType;
    FileEndianess_t m_eFileEndianess;
    FileAlignment_t m_eFileAlignment;
    Vok_String m_kLastReadTag;

private:
    CGUIStreamReader(const CGUIStreamReader&) = delete;
    CGUIStreamReader& operator=(const CGUIStreamReader&) = delete;
};

#endif
