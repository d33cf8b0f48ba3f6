/*
 * Base for stream writers. A stack in the component manager holds every living writer, and
 * GetInstance returns the top one, the most recently constructed writer still alive. Each
 * constructor pushes its writer and each destructor takes it off, from inside the stack if needed,
 * keeping the others in order. The resource-id writers all funnel into WriteInt, which leaves the
 * format to the derived writer. The ToFile helpers let an object write itself, or write an empty
 * frame with id 0 when it is null, so the stream holds the frame either way.
 */
#include "GUIStreamWriter.h"

#include <new>

#include "GUIText.h"

#include "GUIBehaviourDecorator.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUILayouter.h"
#include "GUITrace.h"
#include "Vok_Memory.h"
#include "Vok_TArrayStack.h"

namespace
{
const char* const cpcSourceFile = "framework/Source/Core/Streaming/GUIStreamWriter";

typedef Vok_TArrayStack<CGUIStreamWriter*> WriterStack_t;
} // namespace

CGUIStreamWriter::CGUIStreamWriter(FileType_t eFileType, FileEndianess_t eFileEndianess,
                                   FileAlignment_t eFileAlignment) :
    m_pkStreamingFile(nullptr),
    m_eFileType(eFileType),
    m_eFileEndianess(eFileEndianess),
    m_eFileAlignment(eFileAlignment)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Only a stack created by this constructor may be deleted on failure; one that already held
    // writers stays.
    const bool bHadStack = rkManager.GetStreamWriterStack() != nullptr;
    // When the heap cannot hold a new stack the pointer can stay null, and the check below treats
    // that like a failed push.
    CreateInstance();
    WriterStack_t* pkStack = rkManager.GetStreamWriterStack();
    if ((pkStack == nullptr) || !pkStack->Push(this))
    {
        // An exhausted heap: a writer off the stack would write nothing while
        // another is taken for the active one. A stack made for this writer
        // goes again, empty as it is.
        if (!bHadStack)
        {
            delete pkStack;
            rkManager.SetStreamWriterStack(nullptr);
        }
        CGUITrace::Log("ERROR: ", "CGUIStreamWriter::CGUIStreamWriter: Out of memory.\n", cpcSourceFile,
                       Vok_String(__LINE__));
        throw CGUIException();
    }
}

// Takes this writer off the stack; with no stack there is nothing to do.
CGUIStreamWriter::~CGUIStreamWriter()
{
    WriterStack_t* pkStack = CGUIComponentManager::GetInstance().GetStreamWriterStack();
    if (pkStack == nullptr)
    {
        return;
    }
    if (!pkStack->IsEmpty() && pkStack->Top() == this)
    {
        pkStack->Pop();
        return;
    }
    // Not on top: take writers off until this one is found, then put the
    // others back in their order.
    WriterStack_t kKept;
    // With writers A, B and C, C on top, removing B pops C into the kept stack, pops B and stops,
    // then pushes C back, leaving A, C. A writer that is not found empties the stack, which is
    // then restored unchanged.
    while (!pkStack->IsEmpty())
    {
        CGUIStreamWriter* pkWriter = pkStack->Pop();
        if (pkWriter == this)
        {
            break;
        }
        kKept.Push(pkWriter);
    }
    while (!kKept.IsEmpty())
    {
        pkStack->Push(kKept.Pop());
    }
}

void CGUIStreamWriter::CreateInstance()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.GetStreamWriterStack() == nullptr)
    {
        const size_t tFailedAllocs = Vok_GetFailedAllocs();
        rkManager.SetStreamWriterStack(
            CGUIComponentManager::KeptWhole(new (std::nothrow) WriterStack_t(), tFailedAllocs));
    }
}

// Creates the stack first if needed, then returns its top writer; a missing or empty stack throws.
CGUIStreamWriter& CGUIStreamWriter::GetInstance()
{
    CreateInstance();
    // No stack (the heap could not hold one) means no writer was ever made.
    WriterStack_t* pkStack = CGUIComponentManager::GetInstance().GetStreamWriterStack();
    if ((pkStack == nullptr) || pkStack->IsEmpty())
    {
        CGUITrace::Log("ERROR: ",
                       "CGUIStreamWriter::GetInstance: No writer initialized. At least one writer needs to be "
                       "initialized before requesting the active stream writer.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIException();
    }
    return *pkStack->Top();
}

// Each handle is written as its int value, and the derived writer's WriteInt decides the format;
// the id writers below do the same.
void CGUIStreamWriter::WriteObjectID(ObjectHandle_t eValue, const char* pcTag)
{
    WriteInt(static_cast<int>(eValue), pcTag);
}

void CGUIStreamWriter::WriteImageID(ImageResource_t eValue, const char* pcTag)
{
    WriteInt(static_cast<int>(eValue), pcTag);
}

void CGUIStreamWriter::WriteTextID(TextResource_t eValue, const char* pcTag)
{
    WriteInt(static_cast<int>(eValue), pcTag);
}

void CGUIStreamWriter::WriteFontID(FontResource_t eValue, const char* pcTag)
{
    WriteInt(static_cast<int>(eValue), pcTag);
}

void CGUIStreamWriter::WriteSoundID(SoundResource_t eValue, const char* pcTag)
{
    WriteInt(static_cast<int>(eValue), pcTag);
}

void CGUIStreamWriter::WriteAnimationChainID(AnimationHandle_t eValue, const char* pcTag)
{
    WriteInt(static_cast<int>(eValue), pcTag);
}

void CGUIStreamWriter::WriteGeneralResourceID(GeneralResource_t eValue, const char* pcTag)
{
    WriteInt(static_cast<int>(eValue), pcTag);
}

void CGUIStreamWriter::WriteDataPoolID(DataPoolResource_t eValue, const char* pcTag)
{
    WriteInt(static_cast<int>(eValue), pcTag);
}

void CGUIStreamWriter::WritePropertyID(GlobalProperty_t eValue, const char* pcTag)
{
    WriteInt(static_cast<int>(eValue), pcTag);
}

// Writes the opening tag, a class id of 0 and the closing tag; const is cast away because the
// write calls are not const.
void CGUIStreamWriter::WriteEmptyFrame(const char* pcTag, const char* pcIDTag, const char* pcCloseTag) const
{
    CGUIStreamWriter& rkWriter = const_cast<CGUIStreamWriter&>(*this);
    rkWriter.WriteCommentTag(pcTag);
    rkWriter.WriteInt(0, pcIDTag);
    rkWriter.WriteCommentTag(pcCloseTag);
}

void CGUIStreamWriter::WriteBehaviourToFile(CGUIBehaviourDecorator* pkBehaviour) const
{
    // A present behaviour writes itself; only a null one gets the empty frame.
    if (pkBehaviour != nullptr)
    {
        pkBehaviour->WriteToStream(true);
        return;
    }
    WriteEmptyFrame("GUIBehaviour", "BehaviourClassID", "/GUIBehaviour");
}

void CGUIStreamWriter::WriteCommandToFile(CGUICommandPtr pkCommand) const
{
    // The command pointer is tested through its boolean conversion, so an empty one gets the empty
    // frame.
    if (pkCommand)
    {
        pkCommand->WriteToStream(true);
        return;
    }
    WriteEmptyFrame("GUICommand", "CommandClassID", "/GUICommand");
}

void CGUIStreamWriter::WriteLayouterToFile(CGUILayouter* pkLayouter) const
{
    // A present layouter writes itself; only a null one gets the empty frame.
    if (pkLayouter != nullptr)
    {
        pkLayouter->WriteToStream(true);
        return;
    }
    WriteEmptyFrame("GUILayouter", "LayouterClassID", "/GUILayouter");
}

void CGUIStreamWriter::WriteTextToFile(CGUIText* pkText) const
{
    // A present text writes itself; a null one gets an empty frame whose id goes under TextTypeID.
    if (pkText != nullptr)
    {
        pkText->WriteToStream(true);
        return;
    }
    WriteEmptyFrame("GUIText", "TextTypeID", "/GUIText");
}
