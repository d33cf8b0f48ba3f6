#include "GUIStreamReader.h"

#include <new>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"
#include "Vok_File.h"
#include "Vok_Memory.h"
#include "Vok_TArrayStack.h"

namespace
{
const char* const cpcSourceFile = "framework/Source/Core/Streaming/GUIStreamReader";

typedef Vok_TArrayStack<CGUIStreamReader*> ReaderStack_t;

// Size of the read buffer at the start of every tag, value or string.
const Vok_UInt cuiReadBufferSize = 128;
} // namespace

CGUIStreamReader::CGUIStreamReader(FileType_t eFileType, FileEndianess_t eFileEndianess,
                                   FileAlignment_t eFileAlignment) :
    m_pkCurrentInputFile(nullptr),
    m_aReadBuffer(),
    m_uiCurLine(1),
    m_eFileType(eFileType),
    m_eFileEndianess(eFileEndianess),
    m_eFileAlignment(eFileAlignment),
    m_kLastReadTag()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    const bool bHadStack = rkManager.GetStreamReaderStack() != nullptr;
    CreateInstance();
    ReaderStack_t* pkStack = rkManager.GetStreamReaderStack();
    if ((pkStack == nullptr) || !pkStack->Push(this))
    {
        // An exhausted heap: a reader off the stack would read nothing while
        // another is taken for the active one. A stack made for this reader
        // goes again, empty as it is.
        if (!bHadStack)
        {
            delete pkStack;
            rkManager.SetStreamReaderStack(nullptr);
        }
        CGUITrace::Log("ERROR: ", "CGUIStreamReader::CGUIStreamReader: Out of memory.\n", cpcSourceFile,
                       Vok_String(__LINE__));
        throw CGUIException();
    }
}

CGUIStreamReader::~CGUIStreamReader()
{
    ReaderStack_t* pkStack = CGUIComponentManager::GetInstance().GetStreamReaderStack();
    if (pkStack == nullptr)
    {
        return;
    }
    if (!pkStack->IsEmpty() && pkStack->Top() == this)
    {
        pkStack->Pop();
        return;
    }

    CGUITrace::Log("ERROR: ",
                   "CGUIStreamReader::~CGUIStreamReader: Destroyed stream reader that is not on top of "
                   "the stack. Will try to find and clean it up inside the stack, nevertheless this is a "
                   "bug and should be fixed.\n",
                   cpcSourceFile, Vok_String(__LINE__));

    // Take readers off until this one is found, then put the others back in
    // their order.
    ReaderStack_t kKept;
    while (!pkStack->IsEmpty())
    {
        CGUIStreamReader* pkReader = pkStack->Pop();
        if (pkReader == this)
        {
            break;
        }
        kKept.Push(pkReader);
    }
    while (!kKept.IsEmpty())
    {
        pkStack->Push(kKept.Pop());
    }
}

const Vok_String& CGUIStreamReader::GetFileSuffix() const
{
    static const Vok_String skEmpty("");
    return skEmpty;
}

ObjectHandle_t CGUIStreamReader::ReadObjectID(const char* pcTag)
{
    return static_cast<ObjectHandle_t>(ReadInt(pcTag));
}

ImageResource_t CGUIStreamReader::ReadImageID(const char* pcTag)
{
    return static_cast<ImageResource_t>(ReadInt(pcTag));
}

TextResource_t CGUIStreamReader::ReadTextID(const char* pcTag)
{
    return static_cast<TextResource_t>(ReadInt(pcTag));
}

FontResource_t CGUIStreamReader::ReadFontID(const char* pcTag)
{
    return static_cast<FontResource_t>(ReadInt(pcTag));
}

SoundResource_t CGUIStreamReader::ReadSoundID(const char* pcTag)
{
    return static_cast<SoundResource_t>(ReadInt(pcTag));
}

GeneralResource_t CGUIStreamReader::ReadGeneralResourceID(const char* pcTag)
{
    return static_cast<GeneralResource_t>(ReadInt(pcTag));
}

DataPoolResource_t CGUIStreamReader::ReadDataPoolID(const char* pcTag)
{
    return static_cast<DataPoolResource_t>(ReadInt(pcTag));
}

GlobalProperty_t CGUIStreamReader::ReadPropertyID(const char* pcTag)
{
    return static_cast<GlobalProperty_t>(ReadInt(pcTag));
}

AnimationHandle_t CGUIStreamReader::ReadAnimationChainID(const char* pcTag)
{
    return static_cast<AnimationHandle_t>(ReadInt(pcTag));
}

void CGUIStreamReader::CreateInstance()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.GetStreamReaderStack() == nullptr)
    {
        const size_t tFailedAllocs = Vok_GetFailedAllocs();
        rkManager.SetStreamReaderStack(
            CGUIComponentManager::KeptWhole(new (std::nothrow) ReaderStack_t(), tFailedAllocs));
    }
}

CGUIStreamReader& CGUIStreamReader::GetInstance()
{
    CreateInstance();
    // No stack (the heap could not hold one) means no reader was ever made.
    ReaderStack_t* pkStack = CGUIComponentManager::GetInstance().GetStreamReaderStack();
    if ((pkStack == nullptr) || pkStack->IsEmpty())
    {
        CGUITrace::Log("ERROR: ",
                       "CGUIStreamReader::GetInstance: No reader initialized. At least one reader needs "
                       "to be initialized before requesting the active stream reader.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIException();
    }
    return *pkStack->Top();
}

void CGUIStreamReader::SetStreamingFile(Vok_File* pkStreamingFile)
{
    m_pkCurrentInputFile = pkStreamingFile;
    if (m_pkCurrentInputFile != nullptr)
    {
        m_pkCurrentInputFile->SetEndian(FS_BIGENDIAN);
    }
    m_uiCurLine = 1;
}

void CGUIStreamReader::ResetStreamingFile()
{
    m_pkCurrentInputFile = nullptr;
    m_uiCurLine = 1;
    // A buffer grown for a long value goes back to its first size, so that a
    // file's read, whole or failed, leaves the heap as it found it. The grown
    // buffer goes first: the smaller one always finds room.
    if (m_aReadBuffer.GetQuantity() > cuiReadBufferSize)
    {
        m_aReadBuffer.SetQuantity(0, false);
        m_aReadBuffer.SetQuantity(cuiReadBufferSize, false);
    }
}

Vok_UInt CGUIStreamReader::CheckCount(Vok_UInt uiCount, const char* pcTag) const
{
    const Vok_UInt uiRemaining = (m_pkCurrentInputFile != nullptr) ? m_pkCurrentInputFile->GetRemainingBytes() : 0;
    if (uiCount > uiRemaining)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIStreamReader::CheckCount: ") + pcTag + " " + Vok_String(uiCount) +
                           " exceeds the remaining " + Vok_String(uiRemaining) + " bytes.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException("", m_uiCurLine, "", "");
    }
    return uiCount;
}

void CGUIStreamReader::ResizeReadBuffer(bool bReset)
{
    const Vok_UInt uiSize = m_aReadBuffer.GetQuantity();
    bool bResized = true;
    if (bReset)
    {
        if (uiSize != cuiReadBufferSize)
        {
            // The content is not kept: a grown buffer goes first, so that the
            // smaller one finds room in what it gives back.
            m_aReadBuffer.SetQuantity(0, false);
            bResized = m_aReadBuffer.SetQuantity(cuiReadBufferSize, false);
        }
    }
    else if (uiSize >= 0x80000000u)
    {
        bResized = false;
    }
    else
    {
        bResized = m_aReadBuffer.SetQuantity((uiSize == 0) ? cuiReadBufferSize : uiSize * 2, true);
    }
    if (!bResized)
    {
        CGUITrace::Log("ERROR: ", "CGUIStreamReader::ResizeReadBuffer: Could not allocate the read buffer.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        // The read ends as one whose value text the heap cannot hold.
        CGUIStreamingException kException("", m_uiCurLine, "", "");
        kException.SetOutOfMemory(true);
        throw kException;
    }
}
