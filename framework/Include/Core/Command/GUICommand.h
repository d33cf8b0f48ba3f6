// Base of the commands: small, streamable units of work that the command
// handler runs on the GUI task. A command is held only through CGUICommandPtr
// and deletes itself when the last holder lets go. It reports completion
// through its finished flag and may carry additional commands that run when it
// has finished.
#ifndef GUICOMMAND_H
#define GUICOMMAND_H

#include "GUIStreamableObject.h"
#include "RefCounted.h"
#include "SharedPtr.h"
#include "Vok_TList_doubleLinked.h"

class CGUICommand;

typedef NSmartPtr::SharedPtr<CGUICommand> CGUICommandPtr;

class CGUICommand : public CGUIStreamableObject, public NSmartPtr::RefCounted
{
public:
    static const char* const XMLTAG_COMMANDCLASSID;
    static const char* const XMLTAG_ADDITIONALCMDCOUNT;
    static const char* const XMLTAG_REMOVEAFTEREXECUTION;

    static constexpr unsigned COMMAND_CLASS_VERSION = 1;

    // One entry of the additional-command list.
    struct AdditionalCmd_t
    {
        AdditionalCmd_t() : m_pkCmd(), m_bExecOneTime(false) {}
        AdditionalCmd_t(const CGUICommandPtr& pkCmd, bool bExecOneTime) : m_pkCmd(pkCmd), m_bExecOneTime(bExecOneTime)
        {
        }
        // Entries are the same when they hold the same command with the same
        // flag.
        bool operator==(const AdditionalCmd_t& kOther) const
        {
            return (m_pkCmd.RawPtr() == kOther.m_pkCmd.RawPtr()) && (m_bExecOneTime == kOther.m_bExecOneTime);
        }

        CGUICommandPtr m_pkCmd;
        bool m_bExecOneTime;
    };
    typedef Vok_TListDoubleLinked<AdditionalCmd_t> AdditionalCmdList;

    CGUICommand(unsigned int uiPriority, unsigned int uiTimeUntilFirstExecution, bool bFinished);
    // Releases every additional-command entry.
    ~CGUICommand() override;

    // The base part of the command record.
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // The command's work, on the GUI task.
    virtual void Do() = 0;

    bool IsFinished() const { return m_bIsFinished; }
    void SetToBeFinished(bool bFinished) { m_bIsFinished = bFinished; }

    unsigned int GetTimeUntilNextExecution() const { return m_uiTimeUntilNextExecution; }
    // A changed time goes through the command handler, which stores it under
    // its lock and re-sorts its queues.
    void SetTimeUntilNextExecution(unsigned int uiTime);

    unsigned int GetPriority() const { return m_uiPriority; }
    void SetPriority(unsigned int uiPriority) { m_uiPriority = uiPriority; }

    // Appends an entry; an empty pointer adds nothing.
    void AddAdditionalCmd(CGUICommandPtr pkCmd, bool bOneTime);
    // Removes the first entry holding this command.
    void RemoveAdditionalCmd(CGUICommandPtr pkCmd);
    void RemoveAllAdditionalCmds();
    unsigned int GetNumberOfAdditionalCmds() const;
    // The command of the entry at the index, in list order; empty beyond the
    // list.
    CGUICommandPtr GetAdditionalCmd(const unsigned int& uiIndex) const;

    // Runs the additional commands, depth first; an unfinished one is queued.
    void ExecuteAdditionalCmds();

protected:
    bool m_bIsFinished;
    unsigned int m_uiTimeUntilNextExecution;
    unsigned int m_uiPriority;
    AdditionalCmdList m_kAdditionalCmds;

private:
    friend class CGUICommandHandler;

    CGUICommand(const CGUICommand&);
    CGUICommand& operator=(const CGUICommand&);
};

// The queue order of commands. a > b: a holds a command and b is empty, or
// a's priority value is greater than b's.
bool operator>(const CGUICommandPtr& a, const CGUICommandPtr& b);

// Command pointers compare by their sort key: two empty pointers are equal, an
// empty and a non-empty one differ, two commands are equal when their
// priorities are (identity is RawPtr()).
namespace NSmartPtr
{
template <>
inline bool SharedPtr<CGUICommand>::operator==(const SharedPtr<CGUICommand>& kOther) const
{
    if ((m_RawPtr == nullptr) || (kOther.m_RawPtr == nullptr))
    {
        return (m_RawPtr == nullptr) && (kOther.m_RawPtr == nullptr);
    }
    return m_RawPtr->GetPriority() == kOther.m_RawPtr->GetPriority();
}

template <>
inline bool SharedPtr<CGUICommand>::operator!=(const SharedPtr<CGUICommand>& kOther) const
{
    return !(*this == kOther);
}
} // namespace NSmartPtr

#endif
