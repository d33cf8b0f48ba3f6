/*
 * Base of all GUI commands: a reference-counted object holding a priority, a finished state, the
 * time until its next execution and a list of additional commands. ExecuteAdditionalCmds runs each
 * listed command in turn. Finished ones run their own lists at once, and unfinished ones go to the
 * command handler. One-time entries leave the list after running. Derived commands stream their
 * own fields first and then call this base part, which writes the list count and, for each entry,
 * its one-time flag and its command record. Changes to the execution time go through the command
 * handler.
 */
#include "GUICommand.h"

#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

const char* const CGUICommand::XMLTAG_COMMANDCLASSID = "CommandClassID";
const char* const CGUICommand::XMLTAG_ADDITIONALCMDCOUNT = "AdditionalCmdCount";
const char* const CGUICommand::XMLTAG_REMOVEAFTEREXECUTION = "RemoveAfterExecution";

CGUICommand::CGUICommand(unsigned int uiPriority, unsigned int uiTimeUntilFirstExecution, bool bFinished)
    : CGUIStreamableObject(), NSmartPtr::RefCounted(), m_bIsFinished(bFinished),
      m_uiTimeUntilNextExecution(uiTimeUntilFirstExecution), m_uiPriority(uiPriority), m_kAdditionalCmds()
{
}

CGUICommand::~CGUICommand()
{
    m_kAdditionalCmds.RemoveAll();
}

void CGUICommand::ReadFromStream()
{
    ReadStreamingHeader(COMMAND_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // A zero or negative count reads no entries.
    const int iCount = rkReader.ReadInt(XMLTAG_ADDITIONALCMDCOUNT);
    for (int i = 0; i < iCount; ++i)
    {
        const bool bOneTime = rkReader.ReadBool(XMLTAG_REMOVEAFTEREXECUTION);
        // A record with class ID 0 gives no command and adds no entry.
        CGUICommandPtr pkCmd = CGUIComponentManager::GetInstance().GetFactoryManager().LoadCommandFromStream();
        if (pkCmd)
        {
            AddAdditionalCmd(pkCmd, bOneTime);
        }
    }
}

void CGUICommand::WriteToStream(bool /*bWriteClassID*/)
{
    // The base part never writes a class ID or comment tags of its own.
    WriteStreamingHeader(false, XMLTAG_COMMANDCLASSID, 0, COMMAND_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // AddAdditionalCmd refuses empty pointers, so every counted entry writes a real command record
    // and the reader finds the same number.
    rkWriter.WriteInt(static_cast<int>(m_kAdditionalCmds.GetQuantity()), XMLTAG_ADDITIONALCMDCOUNT);
    for (AdditionalCmdList::Iterator kIter = m_kAdditionalCmds.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const AdditionalCmd_t& rkEntry = *kIter;
        rkWriter.WriteBool(rkEntry.m_bExecOneTime, XMLTAG_REMOVEAFTEREXECUTION);
        rkWriter.WriteCommandToFile(rkEntry.m_pkCmd);
    }
    WriteStreamingFooter(false);
}

void CGUICommand::SetTimeUntilNextExecution(unsigned int uiTime)
{
    // An unchanged time makes no call. Otherwise the handler is given this command and the new
    // time; this method does not write the field itself.
    if (uiTime == m_uiTimeUntilNextExecution)
    {
        return;
    }
    CGUIComponentManager::GetInstance().GetCommandHandler().SetTimeUntilNextExecution(this, uiTime);
}

void CGUICommand::AddAdditionalCmd(CGUICommandPtr pkCmd, bool bOneTime)
{
    // An empty pointer would leave an entry whose Do cannot be called.
    if (!pkCmd)
    {
        return;
    }
    // No duplicate check: a command added twice is run twice.
    m_kAdditionalCmds.AddAtEnd(AdditionalCmd_t(pkCmd, bOneTime));
}

void CGUICommand::RemoveAdditionalCmd(CGUICommandPtr pkCmd)
{
    AdditionalCmdList::SafeIterator kIter = m_kAdditionalCmds.GetBeginSafe();
    while (kIter.IsValid())
    {
        // Compares raw pointers and removes only the first entry holding that command.
        if ((*kIter).m_pkCmd.RawPtr() == pkCmd.RawPtr())
        {
            m_kAdditionalCmds.Remove(kIter);
            return;
        }
        ++kIter;
    }
}

void CGUICommand::RemoveAllAdditionalCmds()
{
    m_kAdditionalCmds.RemoveAll();
}

unsigned int CGUICommand::GetNumberOfAdditionalCmds() const
{
    return m_kAdditionalCmds.GetQuantity();
}

CGUICommandPtr CGUICommand::GetAdditionalCmd(const unsigned int& uiIndex) const
{
    // An index past the end gives an empty pointer.
    AdditionalCmdList::Iterator kIter = m_kAdditionalCmds.GetAt(uiIndex);
    if (!kIter.IsValid())
    {
        return CGUICommandPtr();
    }
    return (*kIter).m_pkCmd;
}

void CGUICommand::ExecuteAdditionalCmds()
{
    AdditionalCmdList::SafeIterator kIter = m_kAdditionalCmds.GetBeginSafe();
    while (kIter.IsValid())
    {
        // Hold the command and copy the flag: the entry may go while it runs.
        const CGUICommandPtr pkCmd = (*kIter).m_pkCmd;
        const bool bOneTime = (*kIter).m_bExecOneTime;
        pkCmd->Do();
        // A finished command runs its own additional commands at once; an unfinished one is handed
        // to the command handler to carry on.
        if (pkCmd->IsFinished())
        {
            pkCmd->ExecuteAdditionalCmds();
        }
        else
        {
            CGUIComponentManager::GetInstance().GetCommandHandler().Execute(pkCmd);
        }
        // The iterator is checked again because running the command may already have removed the
        // entry. With entries A (one-time) and B (kept), the first call runs both and removes A,
        // so the next call runs only B.
        if (bOneTime && kIter.IsValid())
        {
            m_kAdditionalCmds.Remove(kIter);
        }
        ++kIter;
    }
}

// Orders by priority with empty pointers last. A non-empty pointer is greater than an empty one,
// and an empty left side is never greater.
bool operator>(const CGUICommandPtr& a, const CGUICommandPtr& b)
{
    if (!a)
    {
        return false;
    }
    if (!b)
    {
        return true;
    }
    return a->GetPriority() > b->GetPriority();
}
