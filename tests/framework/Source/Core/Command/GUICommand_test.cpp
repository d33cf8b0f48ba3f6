// The base part of the command record and the additional commands it carries.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GUICommand.h"
#include "GUIComponentManager.h"
#include "GUIFactory.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamWriter.h"
#include "GUIStreamingException.h"
#include "ReadXmlText.h"
#include "StreamBuilder.h"
#include "Vok_File.h"

namespace
{

// Only LeafFactory serves this class ID, so these tests can read leaf records.
const CommandClassID_t ceLeafID = static_cast<CommandClassID_t>(7);

// An application command: its own record is only its class version.
class LeafCmd : public CGUICommand
{
public:
    explicit LeafCmd(std::vector<std::string>& rkJournal) : CGUICommand(0, 0, true), m_rkJournal(rkJournal)
    {
        // The XML tag frames the leaf's record, which is why the expected written lines start with
        // <Leaf> and end with </Leaf>.
        SetXMLTag("Leaf");
    }
    void ReadFromStream() override
    {
        // The leaf's own version is read before the base part, which is the same order
        // WriteToStream produces them in.
        ReadStreamingHeader(1, 1);
        CGUICommand::ReadFromStream();
    }
    void WriteToStream(bool bWriteClassID) override
    {
        // The class ID and frame are written only when asked. The base part is then written with
        // false, so it adds no frame or class ID of its own. A leaf therefore writes: <Leaf>,
        // CommandClassID=7, its ClassVersion=1, the base ClassVersion=1, AdditionalCmdCount=0,
        // </Leaf>.
        WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, ceLeafID, 1);
        CGUICommand::WriteToStream(false);
        WriteStreamingFooter(bWriteClassID);
    }
    // Each execution appends "leaf", so a test can count runs by reading the journal.
    void Do() override { m_rkJournal.push_back("leaf"); }

    std::vector<std::string>& m_rkJournal;
};

// A writer that records "tag=value" lines and comment tags as "<tag>".
class LineWriter : public CGUIStreamWriter
{
public:
    // Every field becomes one "tag=value" line, so a test can compare the exact order of a record.
    // Numbers are widened to long, so all numeric types share one formatter. Colors, strings and
    // binaries are written as 0, because only their tags matter here.
    LineWriter() : CGUIStreamWriter(FILE_TYPE_XML, FILE_ENDIANESS_BIG, FILE_ALIGNMENT_8BIT) {}

    const Vok_String& GetFileSuffix() const override { return m_kSuffix; }
    void WriteUByte(unsigned char ubValue, const char* pcTag) override { Line(pcTag, ubValue); }
    void WriteByte(signed char bValue, const char* pcTag) override { Line(pcTag, bValue); }
    void WriteUInt(unsigned uiValue, const char* pcTag) override { Line(pcTag, static_cast<long>(uiValue)); }
    void WriteUShort(unsigned short usValue, const char* pcTag) override { Line(pcTag, usValue); }
    void WriteInt(int iValue, const char* pcTag) override { Line(pcTag, iValue); }
    void WriteHex(unsigned uiValue, const char* pcTag) override { Line(pcTag, static_cast<long>(uiValue)); }
    void WriteColor(ColorValue_t, const char* pcTag) override { Line(pcTag, 0); }
    // The cast truncates the float toward zero, so 2.9 is written as 2.
    void WriteFloat(float fValue, const char* pcTag) override { Line(pcTag, static_cast<long>(fValue)); }
    void WriteString(const Vok_String&, const char* pcTag) override { Line(pcTag, 0); }
    void WriteShort(short sValue, const char* pcTag) override { Line(pcTag, sValue); }
    void WriteBool(bool bValue, const char* pcTag) override { Line(pcTag, bValue ? 1 : 0); }
    void WriteBinary(const Vok_TArray<unsigned char>&, const char* pcTag) override { Line(pcTag, 0); }
    void WriteCommentTag(const char* pcTag) override { m_aLines.push_back(std::string("<") + pcTag + ">"); }
    void WriteCommentTag(const Vok_String& kTag) override
    {
        // The ASCII copy is allocated for this call and is released with delete[] once the char
        // overload has recorded it.
        char* pcTag = kTag.ToASCII_Alloc();
        WriteCommentTag(static_cast<const char*>(pcTag));
        delete[] pcTag;
    }
    // The file header and the endianness and alignment setters do nothing, so only record fields
    // appear in m_aLines.
    void WriteStreamingFileHeader(int) override {}
    bool SetFileEndianess(FileEndianess_t) override { return true; }
    bool SetFileAlignment(FileAlignment_t) override { return true; }

    std::vector<std::string> m_aLines;

private:
    void Line(const char* pcTag, long lValue) { m_aLines.push_back(std::string(pcTag) + "=" + std::to_string(lValue)); }

    Vok_String m_kSuffix;
};

class LeafFactory : public CGUIFactory
{
public:
    explicit LeafFactory(std::vector<std::string>& rkJournal) : m_rkJournal(rkJournal) {}

protected:
    CGUICommand* CreateCommand(const CommandClassID_t& eCommandID) override
    {
        // Any ID other than 7 yields null, so a nested record of another class builds no command.
        return (eCommandID == ceLeafID) ? new LeafCmd(m_rkJournal) : nullptr;
    }

private:
    std::vector<std::string>& m_rkJournal;
};

// ParentCmd has no fields of its own, so writing it produces only the base part, without any
// frame.
class ParentCmd : public CGUICommand
{
public:
    ParentCmd() : CGUICommand(0, 0, true) {}
    void Do() override {}
};

class CommandRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory is registered for each test. TearDown deletes the factory manager instance,
        // so no registration carries over into the next test.
        CGUIComponentManager::GetInstance().GetFactoryManager().AddUserFactory(new LeafFactory(m_aJournal), true);
    }
    void TearDown() override { CGUIFactoryManager::DeleteInstance(); }

    // Reads the base part of rkCommand from the XML text.
    static void Read(const zvtest::XmlStreamBuilder& kXml, CGUICommand& rkCommand)
    {
        // The qualified call reads only the base part, even when the command overrides
        // ReadFromStream.
        zvtest::ReadXmlText(kXml.Text(), [&rkCommand] { rkCommand.CGUICommand::ReadFromStream(); });
    }

    static void Leaf(zvtest::XmlStreamBuilder& rkXml)
    {
        // A leaf record has two ClassVersion entries: first the leaf's own, then that of its base
        // part.
        rkXml.CommentTag("Leaf").Int("CommandClassID", ceLeafID).ClassVersion(1).ClassVersion(1);
        rkXml.Int("AdditionalCmdCount", 0).CommentTag("/Leaf");
    }

    std::vector<std::string> m_aJournal;
};

// Three entries are read: a leaf to remove after it runs, a record of class 0 that no factory
// builds, and a leaf to keep. Only the two leaves become additional commands, so index 2 yields an
// empty pointer. Executing them runs both leaves; the first is then dropped, which leaves one.
TEST_F(CommandRecordTest, NestedRecordsBecomeAdditionalCommandsAndAnEmptyOneAddsNothing)
{
    zvtest::XmlStreamBuilder kXml;
    kXml.ClassVersion(1).Int("AdditionalCmdCount", 3);
    kXml.Bool("RemoveAfterExecution", true);
    Leaf(kXml);
    kXml.Bool("RemoveAfterExecution", false);
    kXml.CommentTag("GUICommand").Int("CommandClassID", 0).CommentTag("/GUICommand");
    kXml.Bool("RemoveAfterExecution", false);
    Leaf(kXml);

    CGUICommandPtr pkParent(new ParentCmd());
    Read(kXml, *pkParent);
    ASSERT_EQ(2u, pkParent->GetNumberOfAdditionalCmds());
    EXPECT_FALSE(pkParent->GetAdditionalCmd(2));

    pkParent->ExecuteAdditionalCmds();
    EXPECT_EQ((std::vector<std::string>{"leaf", "leaf"}), m_aJournal);
    EXPECT_EQ(1u, pkParent->GetNumberOfAdditionalCmds()) << "the first entry was run-once";
}

TEST_F(CommandRecordTest, TheBasePartWritesItsEntriesAsNestedRecordsWithoutAFrameOfItsOwn)
{
    CGUICommandPtr pkParent(new ParentCmd());
    pkParent->AddAdditionalCmd(CGUICommandPtr(new LeafCmd(m_aJournal)), true);
    pkParent->AddAdditionalCmd(CGUICommandPtr(new LeafCmd(m_aJournal)), false);
    LineWriter kWriter;
    pkParent->WriteToStream(true);
    const std::vector<std::string> aExpected = {
        "ClassVersion=1",       "AdditionalCmdCount=2", "RemoveAfterExecution=1", "<Leaf>",
        "CommandClassID=7",     "ClassVersion=1",       "ClassVersion=1",         "AdditionalCmdCount=0",
        "</Leaf>",              "RemoveAfterExecution=0", "<Leaf>",               "CommandClassID=7",
        "ClassVersion=1",       "ClassVersion=1",       "AdditionalCmdCount=0",   "</Leaf>"};
    EXPECT_EQ(aExpected, kWriter.m_aLines);
}

// A zero or negative count reads no entries and throws nothing.
TEST_F(CommandRecordTest, ACountOfZeroOrBelowReadsNoEntries)
{
    for (int iCount : {0, -3})
    {
        zvtest::XmlStreamBuilder kXml;
        kXml.ClassVersion(1).Int("AdditionalCmdCount", iCount);
        CGUICommandPtr pkParent(new ParentCmd());
        EXPECT_NO_THROW(Read(kXml, *pkParent)) << "count " << iCount;
        EXPECT_EQ(0u, pkParent->GetNumberOfAdditionalCmds());
    }
}

TEST_F(CommandRecordTest, ABasePartNewerThanVersionOneIsRefused)
{
    zvtest::XmlStreamBuilder kXml;
    // The base part accepts class version 1 only, so version 2 must throw.
    kXml.ClassVersion(2).Int("AdditionalCmdCount", 0);
    CGUICommandPtr pkParent(new ParentCmd());
    EXPECT_THROW(Read(kXml, *pkParent), CGUIStreamingException);
}

} // namespace
