// The factory chain: dialog files in both stream forms, the order in which
// factories are asked, unknown and corrupted objects with and without skipping,
// member records, file versions, file names and the failures of construction.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "DialogFixture.h"
#include "GUIBehaviourDecorator.h"
#include "GUICommand.h"
#include "GUIException.h"
#include "GUIStreamReader.h"
#include "GUIStreamingException.h"
#include "Vok_File.h"

using namespace dialogtest;

namespace
{

// A plain object class the test factory makes, to tell which factory made an
// object.
class AppObject : public CGUIObject
{
};

// A behaviour with its own record: "ClassVersion", "Value"; a negative value
// makes the record fail.
class ValueBehaviour : public CGUIBehaviourDecorator
{
public:
    // Accepts only class version 1: the test further down with ClassVersion 2 expects this member
    // to fail. The version is read before Value, so a rejected header stops the read before Value.
    void ReadFromStream() override
    {
        ReadStreamingHeader(1, 1);
        m_iValue = CGUIStreamReader::GetInstance().ReadInt("Value");
        if (m_iValue < 0)
        {
            // A negative Value turns the member into a corrupted one. The factory manager then
            // either logs "Invalid behaviour ID 3" and fails, or skips the record, depending on
            // SetSkipCorruptedData.
            throw CGUIStreamingException("", 0, "Value", std::to_string(m_iValue).c_str());
        }
    }
    int m_iValue = 0;
};

class ValueCommand : public CGUICommand
{
public:
    ValueCommand() : CGUICommand(0, 0, true) {}
    void Do() override {}
    // Unlike ValueBehaviour, the command reads no class version: its record is the class ID
    // followed directly by Value.
    void ReadFromStream() override { m_iValue = CGUIStreamReader::GetInstance().ReadInt("Value"); }
    int m_iValue = 0;
};

// Answers from tables of creators and notes every ID it was asked.
class TestFactory : public CGUIFactory
{
public:
    // Creators by control class ID. An ID with no entry makes CreateControl return null, which the
    // manager treats as not made by this factory.
    std::map<int, std::function<CGUIObject*()>> m_kControls;
    std::map<int, std::function<CGUIBehaviourDecorator*()>> m_kBehaviours;
    std::map<int, std::function<CGUICommand*()>> m_kCommands;
    // Records only control IDs; behaviour and command lookups are not recorded.
    std::vector<int> m_aAsked;

protected:
    CGUIObject* CreateControl(const ControlClassID_t& eID) override
    {
        // The ID is recorded before the lookup, so IDs this factory cannot make are listed as
        // well, showing exactly which IDs reached it.
        m_aAsked.push_back(eID);
        auto kIt = m_kControls.find(eID);
        return (kIt == m_kControls.end()) ? nullptr : kIt->second();
    }
    CGUIBehaviourDecorator* CreateBehaviour(const BehaviourClassID_t& eID) override
    {
        auto kIt = m_kBehaviours.find(eID);
        return (kIt == m_kBehaviours.end()) ? nullptr : kIt->second();
    }
    CGUICommand* CreateCommand(const CommandClassID_t& eID) override
    {
        auto kIt = m_kCommands.find(eID);
        return (kIt == m_kCommands.end()) ? nullptr : kIt->second();
    }
};

// root composite 1 at x 10 holding plain object 2 at x 20, composite 3 at x 30
// (holding plain object 4 at x 40) and plain object 5 at x 50, whose class ID
// is the menu's (GUI_MENU, read as a plain object).
void SampleDialog(zvtest::StreamBuilder& rkB)
{
    // Each ChildCount given to CompositeBegin must match the objects written before the matching
    // CompositeEnd: 3 for the root (objects 2, 3 and 5) and 1 for composite 3 (object 4).
    rkB.FileHeader("Dialog", 1);
    CompositeBegin(rkB, 1, 10, 3);
    PlainObject(rkB, -22, 2, 20);
    CompositeBegin(rkB, 3, 30, 1);
    PlainObject(rkB, -22, 4, 40);
    CompositeEnd(rkB);
    // Written with the menu's class ID and tag "GUIMenu", yet Describe prints it as O5@50, because
    // the standard factory reads it as a plain object.
    PlainObject(rkB, GUI_MENU, 5, 50, "GUIMenu");
    CompositeEnd(rkB);
}
// The expected tree traced from SampleDialog: the root C1@10 holds O2@20, then C3@30 with O4@40
// inside, then O5@50.
const char* const ckSampleTree = "C1@10[O2@20,C3@30[O4@40],O5@50]";

std::vector<uint8_t> Xml(const std::function<void(zvtest::StreamBuilder&)>& fnWrite)
{
    zvtest::XmlStreamBuilder kB;
    fnWrite(kB);
    return kB.Bytes();
}

std::vector<uint8_t> Binary(const std::function<void(zvtest::StreamBuilder&)>& fnWrite)
{
    // Big-endian with 32-bit alignment; the check of the first eight bytes in the first test
    // depends on these settings.
    zvtest::BinaryStreamBuilder kB(zvtest::BinaryStreamBuilder::BIG, zvtest::BinaryStreamBuilder::ALIGN_32BIT);
    fnWrite(kB);
    return kB.Bytes();
}

class FactoryManagerTest : public DialogTest
{
protected:
    // Loads the dialog file through the path overload and keeps the tree.
    std::string Load(const std::string& kPath)
    {
        // The path has no suffix. In the first test the same name loads sample.xml under the XML
        // reader and sample.bin under the binary reader. Resetting the pointer deletes the tree of
        // any earlier load.
        m_pkTree.reset(Manager().LoadDialogFromFile(Vok_String(kPath.c_str())));
        return Describe(m_pkTree.get());
    }

    // Owns the root of the last load, so each test's trees are freed even when a check fails.
    std::unique_ptr<CGUIObject> m_pkTree;
};

TEST_F(FactoryManagerTest, XmlAndBinaryFormsOfOneDialogLoadTheSameTree)
{
    AddStandardFactory();
    Add("sample.xml", Xml(SampleDialog));
    const std::vector<uint8_t> aBinary = Binary(SampleDialog);
    Add("sample.bin", aBinary);
    // Serve builds the image once from everything added so far, so every Add must come before it.
    Serve();

    // Big-endian, 32-bit alignment: the header word, then the root's class ID.
    const std::vector<uint8_t> aHead(aBinary.begin(), aBinary.begin() + 8);
    // Pins the exact bytes the big-endian, 32-bit aligned builder writes first, so a change in
    // byte order or alignment shows up here before any load is tried.
    EXPECT_EQ(aHead, (std::vector<uint8_t>{0x00, 0x02, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xEB}));

    {
        // Each reader lives only in its block. While it exists it is the active reader, so the
        // binary reader in the next block reads the same name without the XML reader in the way.
        CGUIStreamReaderXML kReader;
        EXPECT_EQ(Load("sample"), ckSampleTree) << m_kLog.All();
        EXPECT_FALSE(Manager().DialogLoadingError());
    }
    {
        CGUIStreamReaderBinary kReader;
        EXPECT_EQ(Load("sample"), ckSampleTree) << m_kLog.All();
    }
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
    // Checked after both loads: the current file name is cleared again once a load ends.
    EXPECT_EQ(Manager().GetCurrentFileName().GetLength(), 0u) << "the name is kept only during a load";
    EXPECT_EQ(Manager().GetCurrentlyStreamingObject(), nullptr);
}

TEST_F(FactoryManagerTest, FactoriesAreAskedInTheOrderAdded)
{
    AddStandardFactory();
    TestFactory* pkApp = new TestFactory();
    // The standard factory also makes -22 and was added first, so this entry should never be used.
    // Only ID 7 has to come from this factory.
    pkApp->m_kControls[-22] = [] { return new AppObject(); };
    pkApp->m_kControls[7] = [] { return new AppObject(); };
    Manager().AddUserFactory(pkApp, true);
    Add("d.xml", Xml([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        CompositeBegin(rkB, 1, 0, 2);
        PlainObject(rkB, -22, 2, 0);
        PlainObject(rkB, 7, 3, 0);
        CompositeEnd(rkB);
    }));
    Serve();
    CGUIStreamReaderXML kReader;

    ASSERT_EQ(Load("d"), "C1@0[O2@0,O3@0]") << m_kLog.All();
    const CGUICompositeObject* pkRoot = static_cast<const CGUICompositeObject*>(m_pkTree.get());
    const CGUIObject& rkFirst = *pkRoot->GetChild(0);
    const CGUIObject& rkSecond = *pkRoot->GetChild(1);
    // typeid on the referenced objects compares their exact dynamic types, so a subclass of
    // CGUIObject would not match.
    EXPECT_EQ(typeid(rkFirst), typeid(CGUIObject)) << "an ID both know: the standard factory's";
    EXPECT_EQ(typeid(rkSecond), typeid(AppObject));
    // Only 7 was asked: the root's -21 and the child's -22 were answered by the standard factory
    // before this one was reached.
    EXPECT_EQ(pkApp->m_aAsked, std::vector<int>{7}) << "asked only for what the standard factory does not make";
}

TEST_F(FactoryManagerTest, OnlyFactoriesAddedForDeletionGoWithTheManager)
{
    // Notes its own destruction.
    class NotingFactory : public TestFactory
    {
    public:
        explicit NotingFactory(std::vector<std::string>& rkDeleted, const char* pcName)
            : m_rkDeleted(rkDeleted), m_pcName(pcName)
        {
        }
        ~NotingFactory() override { m_rkDeleted.push_back(m_pcName); }
        std::vector<std::string>& m_rkDeleted;
        const char* m_pcName;
    };
    std::vector<std::string> aDeleted;
    // Lives on the stack and is added with false, so the manager must not delete it. It is
    // destroyed at the end of the test, after the check, which is why "kept" is not in the list.
    NotingFactory kKept(aDeleted, "kept");
    Manager().AddUserFactory(new NotingFactory(aDeleted, "first"), true);
    Manager().AddUserFactory(&kKept, false);
    Manager().AddUserFactory(new NotingFactory(aDeleted, "second"), true);
    // Deletes the two factories added with true, in the order they were added.
    CGUIFactoryManager::DeleteInstance();
    EXPECT_EQ(aDeleted, (std::vector<std::string>{"first", "second"}));
    // Makes a new instance so that the fixture's destructor has a manager to delete.
    CGUIFactoryManager::CreateInstance();
}

// Without skipping, an object that cannot be made fails every level up to the
// root, each with its own ERROR; the load gives null and leaks nothing.
TEST_F(FactoryManagerTest, UnmadeObjectWithoutSkippingFailsTheDialog)
{
    struct Case
    {
        const char* pcName;
        int iRootID;
        int iChildID;
        size_t uiInvalidLines;
        const char* pcID;
    };
    // uiInvalidLines counts the levels that fail. An unmade root logs once. An unmade grandchild
    // logs three times: for itself, for composite 3 and for the root.
    const Case akCases[] = {
        {"root with class ID 0", 0, -22, 1, "Invalid control ID 0."},
        {"unknown root", 12345, -22, 1, "Invalid control ID 12345."},
        {"unknown grandchild", -21, 999, 3, "Invalid control ID 999."},
        {"reserved ID", -21, 0x7FFFFFFF, 3, "Invalid control ID 2147483647."},
        // A built-in ID whose class the framework does not have yet.
        {"button not built yet", -21, GUI_BUTTON, 3, "Invalid control ID -20."},
    };
    // A single reader serves all cases; Serve builds the image once, after the loop adds every
    // file.
    AddStandardFactory();
    for (const Case& rkCase : akCases)
    {
        Add(rkCase.pcName, Xml([&](zvtest::StreamBuilder& rkB) {
            rkB.FileHeader("Dialog", 1);
            // The root is written by hand rather than with CompositeBegin so that its class ID can
            // vary while the rest of its record stays a composite's.
            rkB.CommentTag("GUICompositeObject").Int("ControlClassID", rkCase.iRootID).ClassVersion(1);
            ObjectBody(rkB, 1, 0);
            rkB.CommentTag("Children").Int("ChildCount", 2);
            PlainObject(rkB, -22, 2, 0);
            CompositeBegin(rkB, 3, 0, 1);
            PlainObject(rkB, rkCase.iChildID, 4, 0);
            CompositeEnd(rkB);
            CompositeEnd(rkB);
        }));
    }
    Serve();
    CGUIStreamReaderXML kReader;
    for (const Case& rkCase : akCases)
    {
        // The log is cleared for each case so that the counts below belong to this load only.
        m_kLog.Clear();
        EXPECT_EQ(Load(rkCase.pcName), "null") << rkCase.pcName;
        EXPECT_EQ(m_kLog.Count("CGUIFactoryManager::LoadDialogFromStream: Invalid control ID"), rkCase.uiInvalidLines)
            << rkCase.pcName << "\n" << m_kLog.All();
        EXPECT_TRUE(m_kLog.Contains(rkCase.pcID)) << rkCase.pcName;
        // However many levels fail, the exception is caught once, at the top, by
        // LoadDialogFromFile.
        EXPECT_EQ(m_kLog.Count("CGUIFactoryManager::LoadDialogFromFile: Caught streaming control exception."), 1u)
            << rkCase.pcName;
        EXPECT_TRUE(m_kLog.Contains(std::string(rkCase.pcName) + ".xml")) << "the report names the file";
        EXPECT_TRUE(Manager().DialogLoadingError());
        EXPECT_EQ(Manager().GetCurrentlyStreamingObject(), nullptr);
    }
}

TEST_F(FactoryManagerTest, SkippingPassesOverAnUnknownChildWithNestedTagsOfItsOwnName)
{
    AddStandardFactory();
    Manager().SetSkipCorruptedData(true);
    // The unknown child is tagged "Widget" and holds two more "Widget"
    // elements, one inside the other, so only the nesting count finds its end.
    Add("d.xml", Xml([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        CompositeBegin(rkB, 1, 0, 3);
        PlainObject(rkB, -22, 2, 0);
        // The unknown child opens "Widget" three times and closes it three times. A skipper that
        // stopped at the first "/Widget" would leave two closing tags unread and fail on object 3.
        rkB.CommentTag("Widget").Int("ControlClassID", 4242);
        rkB.CommentTag("Widget").Int("Depth", 1);
        rkB.CommentTag("Widget").Int("Depth", 2).CommentTag("/Widget");
        rkB.CommentTag("/Widget");
        rkB.CommentTag("/Widget");
        PlainObject(rkB, -22, 3, 0);
        CompositeEnd(rkB);
    }));
    Serve();
    CGUIStreamReaderXML kReader;

    EXPECT_EQ(Load("d"), "C1@0[O2@0,O3@0]") << m_kLog.All();
    EXPECT_TRUE(Manager().DialogHasSkippedElements());
    EXPECT_FALSE(Manager().DialogLoadingError());
    ASSERT_EQ(m_kLog.Count("CGUIFactoryManager::LoadDialogFromStream: skipped corrupted data beginning at line "), 1u)
        << m_kLog.All();
    EXPECT_TRUE(m_kLog.Contains(" ID: 4242 Tag: Widget")) << m_kLog.All();

    // The line named is the one where the skipped object's ID stands.
    const std::string kText(m_aImage.begin(), m_aImage.end());
    std::string kLine;
    for (const std::string& rkLine : m_kLog.Lines())
    {
        if (rkLine.find("skipped corrupted data") != std::string::npos) kLine = rkLine;
    }
    const size_t uiIDPos = kText.find("4242");
    const size_t uiDialogPos = kText.find("<Dialog>");
    ASSERT_NE(uiIDPos, std::string::npos);
    const long lLine = 1 + std::count(kText.begin() + uiDialogPos, kText.begin() + uiIDPos, '\n');
    EXPECT_NE(kLine.find("at line " + std::to_string(lLine) + " ID"), std::string::npos)
        << kLine << " expected line " << lLine;
}

TEST_F(FactoryManagerTest, SkippingKeepsWhatWasReadOfACorruptedChild)
{
    AddStandardFactory();
    Manager().SetSkipCorruptedData(true);
    // Child 3 is a composite whose own child is unknown: only the unknown
    // grandchild is skipped, at its own level.
    Add("d.xml", Xml([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        CompositeBegin(rkB, 1, 0, 2);
        CompositeBegin(rkB, 3, 0, 2);
        // Unknown class 77 inside composite 3 is skipped at that level. Composite 3 keeps object
        // 5, and the root keeps composite 3 and object 6.
        PlainObject(rkB, 77, 4, 0);
        PlainObject(rkB, -22, 5, 0);
        CompositeEnd(rkB);
        PlainObject(rkB, -22, 6, 0);
        CompositeEnd(rkB);
    }));
    Serve();
    CGUIStreamReaderXML kReader;
    EXPECT_EQ(Load("d"), "C1@0[C3@0[O5@0],O6@0]") << m_kLog.All();
}

// An object whose record has a class version it cannot read is corrupted:
// with skipping it is passed over up to its own closing tag (nested tags of
// the same name included) and kept as far as it was read, so its siblings
// load; without skipping every level up to the root fails.
TEST_F(FactoryManagerTest, ObjectOfAnUnreadableClassVersionIsSkippedOrFailsTheDialog)
{
    AddStandardFactory();
    // The fixture writes version 6 by default. Both 7 and 0 are versions the CGUIObject reader
    // rejects, one above that value and one below.
    const int aiVersions[] = {7, 0};
    for (int iVersion : aiVersions)
    {
        const std::string kName = "v" + std::to_string(iVersion);
        const auto fnWrite = [iVersion](zvtest::StreamBuilder& rkB) {
            rkB.FileHeader("Dialog", 1);
            CompositeBegin(rkB, 1, 10, 3);
            PlainObject(rkB, -22, 2, 20);
            // The middle child, object 9 at x 90, is the only one written with the version under
            // test.
            PlainObject(rkB, -22, 9, 90, "GUIObject", iVersion);
            PlainObject(rkB, -22, 3, 30);
            CompositeEnd(rkB);
        };
        Add(kName + ".xml", Xml(fnWrite));
        Add(kName + ".bin", Binary(fnWrite));
    }
    Serve();
    for (int iVersion : aiVersions)
    {
        const std::string kName = "v" + std::to_string(iVersion);
        {
            CGUIStreamReaderXML kReader;
            Manager().SetSkipCorruptedData(true);
            m_kLog.Clear();
            // The object's ID and position come after its class version, so
            // it keeps the values it was constructed with.
            EXPECT_EQ(Load(kName), "C1@10[O2@20,O0@0,O3@30]") << kName << "\n" << m_kLog.All();
            EXPECT_TRUE(Manager().DialogHasSkippedElements());
            EXPECT_FALSE(Manager().DialogLoadingError());
            EXPECT_EQ(m_kLog.Count("skipped corrupted data beginning at line "), 1u) << m_kLog.All();
            // The skip message names the class ID and tag of the object that was skipped, not of
            // its parent.
            EXPECT_TRUE(m_kLog.Contains(" ID: -22 Tag: GUIObject")) << m_kLog.All();
            // A skipped object is not reported as an invalid control, even though its record
            // failed.
            EXPECT_EQ(m_kLog.Count("Invalid control ID"), 0u) << m_kLog.All();

            // The same file under the same reader, now without skipping: the failure rises through
            // both levels.
            Manager().SetSkipCorruptedData(false);
            m_kLog.Clear();
            EXPECT_EQ(Load(kName), "null") << kName;
            EXPECT_EQ(m_kLog.Count("CGUIFactoryManager::LoadDialogFromStream: Invalid control ID -22."), 1u)
                << m_kLog.All();
            // The root is the second level to fail, so its composite ID -21 is logged once as
            // well.
            EXPECT_EQ(m_kLog.Count("CGUIFactoryManager::LoadDialogFromStream: Invalid control ID -21."), 1u)
                << m_kLog.All();
            EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadDialogFromFile: Caught streaming control exception."));
            EXPECT_TRUE(Manager().DialogLoadingError());
        }
        {
            CGUIStreamReaderBinary kReader;
            Manager().SetSkipCorruptedData(true);
            m_kLog.Clear();
            // With no tags, the binary reader cannot find where the bad record ends, so even with
            // skipping on the whole load fails.
            EXPECT_EQ(Load(kName), "null") << kName << ": nothing is skipped without tags";
            EXPECT_EQ(m_kLog.Count("Invalid control ID -22."), 1u) << m_kLog.All();
        }
    }
}

// An exception of another kind from an object's own record does not make it
// corrupted: the object is kept as read, and the load goes on.
TEST_F(FactoryManagerTest, OtherExceptionsOfAnObjectsRecordKeepTheObject)
{
    // Throws an int rather than a GUI exception, after its record has been read in full.
    class ThrowsAfterReading : public CGUIObject
    {
    public:
        void ReadFromStream() override
        {
            CGUIObject::ReadFromStream();
            // An exception of this kind does not mark the object as corrupted: the expected tree
            // keeps O2@20 with its ID and position as read.
            throw 5;
        }
    };
    AddStandardFactory();
    TestFactory* pkApp = new TestFactory();
    pkApp->m_kControls[8] = [] { return new ThrowsAfterReading(); };
    Manager().AddUserFactory(pkApp, true);
    Add("d.xml", Xml([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        CompositeBegin(rkB, 1, 10, 2);
        PlainObject(rkB, 8, 2, 20);
        PlainObject(rkB, -22, 3, 30);
        CompositeEnd(rkB);
    }));
    Serve();
    CGUIStreamReaderXML kReader;
    EXPECT_EQ(Load("d"), "C1@10[O2@20,O3@30]") << m_kLog.All();
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
    EXPECT_FALSE(Manager().DialogLoadingError());
    // The current object goes back to null after the load, even though a child threw while it was
    // being read.
    EXPECT_EQ(Manager().GetCurrentlyStreamingObject(), nullptr) << "the root's load restores it";
}

// A top-level object whose record throws another kind of exception stays the
// current object after its load; deleted, it is the current object no more.
TEST_F(FactoryManagerTest, AThrowingTopLevelObjectIsNoLongerCurrentOnceDeleted)
{
    class ThrowsAfterReading : public CGUIObject
    {
    public:
        void ReadFromStream() override
        {
            CGUIObject::ReadFromStream();
            throw 5;
        }
    };
    // No standard factory is added; ID 8 is made only by this factory.
    TestFactory* pkApp = new TestFactory();
    pkApp->m_kControls[8] = [] { return new ThrowsAfterReading(); };
    Manager().AddUserFactory(pkApp, true);
    Add("d.xml", Xml([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        PlainObject(rkB, 8, 2, 20);
    }));
    Serve();
    CGUIStreamReaderXML kReader;
    EXPECT_EQ(Load("d"), "O2@20") << m_kLog.All();
    // The thrown int leaves the top-level object set as the current object after the load.
    ASSERT_EQ(Manager().GetCurrentlyStreamingObject(), m_pkTree.get());
    // Deleting the tree is expected to clear the manager's current object, which the next check
    // shows.
    m_pkTree.reset();
    EXPECT_EQ(Manager().GetCurrentlyStreamingObject(), nullptr);
}

TEST_F(FactoryManagerTest, BinaryFormNeverSkipsBecauseItHasNoTags)
{
    AddStandardFactory();
    Manager().SetSkipCorruptedData(true);
    Add("d.bin", Binary([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        CompositeBegin(rkB, 1, 0, 1);
        // 4242 is an ID no factory makes. With skipping on, the binary form still fails the load
        // and reports no skipped elements.
        PlainObject(rkB, 4242, 2, 0);
        CompositeEnd(rkB);
    }));
    Serve();
    CGUIStreamReaderBinary kReader;
    EXPECT_EQ(Load("d"), "null");
    EXPECT_FALSE(Manager().DialogHasSkippedElements());
    EXPECT_EQ(m_kLog.Count("Invalid control ID 4242."), 1u) << m_kLog.All();
}

TEST_F(FactoryManagerTest, OverCountedChildrenEndTheLoadAtTheEndOfTheData)
{
    AddStandardFactory();
    const auto fnWrite = [](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        // Claims 0x7FFFFFFF children but writes one. Reading the second child runs into the end of
        // the data, and the root's record fails as a result.
        CompositeBegin(rkB, 1, 0, 0x7FFFFFFF);
        PlainObject(rkB, -22, 2, 0);
        CompositeEnd(rkB);
    };
    Add("d.xml", Xml(fnWrite));
    Add("d.bin", Binary(fnWrite));
    Serve();
    for (int iForm = 0; iForm < 2; ++iForm)
    {
        // Chosen through a pointer to the base class. The unique_ptr destroys each reader before
        // the next iteration makes the other one, so only one is active at a time.
        std::unique_ptr<CGUIStreamReader> pkReader(iForm == 0 ? static_cast<CGUIStreamReader*>(new CGUIStreamReaderXML())
                                                              : new CGUIStreamReaderBinary());
        m_kLog.Clear();
        EXPECT_EQ(Load("d"), "null") << iForm;
        // The root's record failed, so the root counts as corrupted.
        EXPECT_EQ(m_kLog.Count("Invalid control ID"), 1u) << m_kLog.All();
        EXPECT_EQ(m_kLog.Count("Invalid control ID -21."), 1u) << m_kLog.All();
        EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadDialogFromFile: Caught streaming")) << m_kLog.All();
    }
}

TEST_F(FactoryManagerTest, WrongFileVersionOrHeaderGivesNull)
{
    AddStandardFactory();
    Add("v2.xml", Xml([](zvtest::StreamBuilder& rkB) {
        // The file version is 2. The XML load rejects it before reading any object and logs the
        // version.
        rkB.FileHeader("Dialog", 2);
        PlainObject(rkB, -22, 1, 0);
    }));
    zvtest::BinaryStreamBuilder kBad;
    // The expected log line below reports this binary header as file version -1.
    kBad.HeaderBytes(7, 0, 1);
    PlainObject(kBad, -22, 1, 0);
    Add("bad.bin", kBad.Bytes());
    Serve();
    {
        CGUIStreamReaderXML kReader;
        EXPECT_EQ(Load("v2"), "null");
        EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadDialogFromFile: Invalid file version 2.")) << m_kLog.All();
    }
    {
        CGUIStreamReaderBinary kReader;
        EXPECT_EQ(Load("bad"), "null");
        EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadDialogFromFile: Invalid file version -1.")) << m_kLog.All();
    }
}

TEST_F(FactoryManagerTest, PathWithoutSuffixIsTheSecondTryButMessagesNameTheSuffix)
{
    AddStandardFactory();
    // Added without a suffix. Load("plain") finds it only on the try without the suffix, yet the
    // log names the file as plain.xml.
    Add("plain", Xml([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        PlainObject(rkB, 31337, 1, 0);
    }));
    Serve();
    CGUIStreamReaderXML kReader;
    EXPECT_EQ(Load("plain"), "null");
    // The invalid-ID line proves that the file was opened and read, not merely looked up.
    EXPECT_TRUE(m_kLog.Contains("Invalid control ID 31337.")) << "the file was opened and read\n" << m_kLog.All();
    EXPECT_TRUE(m_kLog.Contains("plain.xml")) << m_kLog.All();
}

// The open-file overload leaves no file attached to the reader, whatever the
// end of the load (the caller closes the file right after), and names a file
// it was given without a name "Unknown, user file".
TEST_F(FactoryManagerTest, OpenFileOverloadDetachesTheFileAtEveryEnd)
{
    // Exposes the reader's protected file pointer so that the test can check it after each load.
    class WatchedReader : public CGUIStreamReaderXML
    {
    public:
        Vok_File* AttachedFile() const { return m_pkCurrentInputFile; }
    };
    struct Case
    {
        const char* pcName;
        std::vector<uint8_t> aBytes;
        const char* pcTree;
        const char* pcLog;
    };
    AddStandardFactory();
    const Case akCases[] = {
        {"whole dialog", Xml(SampleDialog), ckSampleTree, ""},
        {"version 2", Xml([](zvtest::StreamBuilder& rkB) {
             rkB.FileHeader("Dialog", 2);
             PlainObject(rkB, -22, 1, 0);
         }),
         "null", "CGUIFactoryManager::LoadDialogFromFile: Invalid file version 2."},
        {"unknown root", Xml([](zvtest::StreamBuilder& rkB) {
             rkB.FileHeader("Dialog", 1);
             PlainObject(rkB, 4321, 1, 0);
         }),
         "null", "Problem encountered while streaming file Unknown, user file"},
    };
    WatchedReader kReader;
    for (const Case& rkCase : akCases)
    {
        m_kLog.Clear();
        // The file has no name of its own, which is why the report for the unknown root says
        // "Unknown, user file".
        Vok_ROMFile kFile(rkCase.aBytes.data(), static_cast<Vok_UInt>(rkCase.aBytes.size()));
        m_pkTree.reset(Manager().LoadDialogFromFile(&kFile));
        EXPECT_EQ(Describe(m_pkTree.get()), rkCase.pcTree) << rkCase.pcName << "\n" << m_kLog.All();
        EXPECT_EQ(kReader.AttachedFile(), nullptr) << rkCase.pcName;
        // An empty pcLog marks the case that loads without error; the check then is that no ERROR
        // line appears.
        if (*rkCase.pcLog == '\0')
        {
            EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << rkCase.pcName << "\n" << m_kLog.All();
        }
        else
        {
            EXPECT_TRUE(m_kLog.Contains(rkCase.pcLog)) << rkCase.pcName << "\n" << m_kLog.All();
        }
        EXPECT_EQ(Manager().GetCurrentFileName().GetLength(), 0u) << rkCase.pcName;
    }
}

TEST_F(FactoryManagerTest, DialogThatCannotBeOpenedThrows)
{
    AddStandardFactory();
    Serve();
    CGUIStreamReaderXML kReader;
    // A path that cannot be opened throws CGUIException out of the path overload, and the current
    // file name is cleared even so.
    EXPECT_THROW(Manager().LoadDialogFromFile(Vok_String("missing")), CGUIException);
    EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadDialogFromFile: Could not open file 'missing'.")) << m_kLog.All();
    EXPECT_EQ(Manager().GetCurrentFileName().GetLength(), 0u);
    // A null file pointer returns null after logging, with no exception.
    EXPECT_EQ(Manager().LoadDialogFromFile(static_cast<Vok_File*>(nullptr)), nullptr);
    EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadDialogFromFile: File pointer is NULL."));
}

TEST_F(FactoryManagerTest, EmptyFactoryListFailsTheLoadWithEveryLevelsMessage)
{
    // No factory is added, so the check for factory entries fails first. Each of the four messages
    // must appear exactly once, from the innermost level to the message naming the file.
    Add("d.xml", Xml([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        PlainObject(rkB, -22, 1, 0);
    }));
    Serve();
    CGUIStreamReaderXML kReader;
    EXPECT_EQ(Load("d"), "null");
    for (const char* pcLine :
         {"CGUIFactoryManager::CheckNofFactoryEntries: There are no factories in the factory list. Please create and "
          "add at least the standard factory.",
          "CGUIFactoryManager::LoadDialogFromStream: Could not load dialog from streaming file.",
          "CGUIFactoryManager::LoadDialogFromFile: LoadDialogFromStream: Failed while processing file.",
          "CGUIFactoryManager::LoadDialogFromFile: LoadDialogFromStream: Failed while processing file 'd.xml'."})
    {
        EXPECT_EQ(m_kLog.Count(pcLine), 1u) << pcLine << "\n" << m_kLog.All();
    }
}

TEST_F(FactoryManagerTest, ThrowingConstructorIsReportedAndTheStandardImagesSettingRestored)
{
    TestFactory* pkFactory = new TestFactory();
    bool bImagesDuringCreation = true;
    // Records the standard-images setting at the moment of construction, then throws an int to
    // fail the construction.
    pkFactory->m_kControls[9] = [&]() -> CGUIObject* {
        bImagesDuringCreation =
            CGUIComponentManager::GetInstance().GetProperties().GetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES);
        throw 5;
    };
    pkFactory->m_kControls[10] = [&]() -> CGUIObject* {
        bImagesDuringCreation =
            CGUIComponentManager::GetInstance().GetProperties().GetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES);
        return new AppObject();
    };
    Manager().AddUserFactory(pkFactory, true);
    Add("throws.xml", Xml([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        PlainObject(rkB, 9, 1, 0);
    }));
    Add("fine.xml", Xml([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Dialog", 1);
        PlainObject(rkB, 10, 1, 0);
    }));
    Serve();
    CGUIStreamReaderXML kReader;
    CGUIProperties& rkProperties = CGUIComponentManager::GetInstance().GetProperties();
    // Set to true so that the checks can tell the value during creation (false) from the value
    // restored afterwards (true).
    rkProperties.SetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES, true);

    EXPECT_EQ(Load("throws"), "null");
    EXPECT_FALSE(bImagesDuringCreation) << "constructors run with the standard images off";
    // Restored even though the constructor threw.
    EXPECT_TRUE(rkProperties.GetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES));
    EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadDialogFromStream: Can not construct control. ControlID 9. ID "
                                "is valid, but call to CreateControl failed."))
        << m_kLog.All();
    EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadDialogFromStream: Could not load dialog from streaming file."));
    EXPECT_TRUE(m_kLog.Contains("Failed while processing file 'throws.xml'."));

    // Reset so that the next check proves the successful construction also ran with the setting
    // off.
    bImagesDuringCreation = true;
    EXPECT_EQ(Load("fine"), "O1@0");
    EXPECT_FALSE(bImagesDuringCreation);
    EXPECT_TRUE(rkProperties.GetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES));
}

// A file cut anywhere loads nothing or what it carries, and never reads past
// its end or leaks (checked under the sanitizers).
TEST_F(FactoryManagerTest, EveryTruncationOfADialogEndsCleanly)
{
    AddStandardFactory();
    const std::vector<uint8_t> aXml = Xml(SampleDialog);
    const std::vector<uint8_t> aBinary = Binary(SampleDialog);
    // The XML form is cut every 3 bytes to keep the number of files down; the binary form is cut
    // at every byte. The load loop below uses the same steps, so every name it builds exists.
    for (size_t uiSize = 0; uiSize < aXml.size(); uiSize += 3)
    {
        Add("x" + std::to_string(uiSize), std::vector<uint8_t>(aXml.begin(), aXml.begin() + uiSize));
    }
    for (size_t uiSize = 0; uiSize < aBinary.size(); ++uiSize)
    {
        Add("b" + std::to_string(uiSize), std::vector<uint8_t>(aBinary.begin(), aBinary.begin() + uiSize));
    }
    Serve();
    for (int iForm = 0; iForm < 2; ++iForm)
    {
        std::unique_ptr<CGUIStreamReader> pkReader(iForm == 0 ? static_cast<CGUIStreamReader*>(new CGUIStreamReaderXML())
                                                              : new CGUIStreamReaderBinary());
        for (bool bSkip : {false, true})
        {
            Manager().SetSkipCorruptedData(bSkip);
            const size_t uiEnd = (iForm == 0) ? aXml.size() : aBinary.size();
            for (size_t uiSize = 0; uiSize < uiEnd; uiSize += (iForm == 0) ? 3 : 1)
            {
                const std::string kName = (iForm == 0 ? "x" : "b") + std::to_string(uiSize);
                try
                {
                    // A file cut only in the root's closing tag still gives
                    // the whole tree, which travels with the exception.
                    Load(kName);
                }
                catch (const CGUIException&)
                {
                    // Only the root tag and header may fail this way.
                }
                // Checked after every cut, whether the load returned or threw: no load leaves a
                // current object behind.
                EXPECT_EQ(Manager().GetCurrentlyStreamingObject(), nullptr) << kName;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Member records

class MemberRecordTest : public DialogTest
{
protected:
    void SetUp() override
    {
        m_pkFactory = new TestFactory();
        m_pkFactory->m_kBehaviours[3] = [] { return new ValueBehaviour(); };
        m_pkFactory->m_kCommands[4] = [] { return new ValueCommand(); };
        AddStandardFactory();
        Manager().AddUserFactory(m_pkFactory, true);
    }

    // Reads the XML text with the member loader given, then the element
    // "After", which shows where the reader stands.
    template <typename Load>
    void Read(const std::string& kText, Load fnLoad)
    {
        // The member text is wrapped between a "<Dialog>" opening and an "<After>" element.
        // Reading "After" right after the member succeeds only if the member consumed exactly its
        // own record.
        m_kText = "<Dialog>\n" + kText + "<After>1</After>\n";
        Vok_ROMFile kFile(m_kText.data(), static_cast<Vok_UInt>(m_kText.size()));
        CGUIStreamReaderXML kReader;
        // The reader is attached directly, without the factory manager's file loading;
        // DeleteCommentTag consumes the opening "Dialog" tag.
        kReader.SetStreamingFile(&kFile);
        kReader.DeleteCommentTag("Dialog");
        m_bThrew = false;
        // Stays -1 when fnLoad throws or when "After" cannot be read, so a value of 1 shows the
        // reader stands just past the member's closing tag.
        m_iAfter = -1;
        try
        {
            fnLoad();
            m_iAfter = kReader.ReadInt("After");
        }
        catch (const CGUIStreamingException&)
        {
            m_bThrew = true;
        }
        // Detaches the file before kFile leaves scope at the end of this method.
        kReader.ResetStreamingFile();
    }

    // Builds a behaviour member: the opening tag, the class ID, the raw body text given, then the
    // closing tag.
    static std::string Behaviour(int iID, const std::string& kBody = "")
    {
        zvtest::XmlStreamBuilder kB;
        kB.CommentTag("GUIBehaviour").Int("BehaviourClassID", iID);
        kB.Raw(kBody);
        kB.CommentTag("/GUIBehaviour");
        return kB.Text();
    }

    TestFactory* m_pkFactory = nullptr;
    std::string m_kText;
    bool m_bThrew = false;
    int m_iAfter = -1;
};

TEST_F(MemberRecordTest, IDZeroIsAnAbsentMemberOfEveryKind)
{
    const char* apcTags[] = {"TextTypeID", "CommandClassID", "LayouterClassID", "BehaviourClassID", "AnimationClassID"};
    // The index selects one of the five member loaders. The command loader returns a smart
    // pointer, so its result is tested with "!" rather than against null.
    for (int iKind = 0; iKind < 5; ++iKind)
    {
        zvtest::XmlStreamBuilder kB;
        kB.CommentTag("Member").Int(apcTags[iKind], 0).CommentTag("/Member");
        bool bNull = false;
        Read(kB.Text(), [&] {
            switch (iKind)
            {
            case 0: bNull = Manager().LoadTextFromStream() == nullptr; break;
            case 1: bNull = !Manager().LoadCommandFromStream(); break;
            case 2: bNull = Manager().LoadLayouterFromStream() == nullptr; break;
            case 3: bNull = Manager().LoadBehaviourFromStream() == nullptr; break;
            default: bNull = Manager().LoadAnimationFromStream() == nullptr; break;
            }
        });
        EXPECT_TRUE(bNull) << apcTags[iKind];
        EXPECT_EQ(m_iAfter, 1) << apcTags[iKind] << ": the closing tag is consumed";
    }
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
}

TEST_F(MemberRecordTest, KnownMembersAreMadeAndReadThemselves)
{
    CGUIBehaviourDecorator* pkBehaviour = nullptr;
    Read(Behaviour(3, "<ClassVersion>1</ClassVersion>\n<Value>42</Value>\n"),
         [&] { pkBehaviour = Manager().LoadBehaviourFromStream(); });
    ASSERT_NE(pkBehaviour, nullptr) << m_kLog.All();
    // ID 3 is made by the factory's ValueBehaviour creator, which is why the cast is expected to
    // hold here.
    EXPECT_EQ(static_cast<ValueBehaviour*>(pkBehaviour)->m_iValue, 42);
    EXPECT_EQ(m_iAfter, 1);
    delete pkBehaviour;

    CGUICommandPtr pkCommand;
    Read("<Cmd>\n<CommandClassID>4</CommandClassID>\n<Value>9</Value>\n</Cmd>\n",
         [&] { pkCommand = Manager().LoadCommandFromStream(); });
    ASSERT_TRUE(pkCommand);
    EXPECT_EQ(static_cast<ValueCommand*>(pkCommand.RawPtr())->m_iValue, 9);
    EXPECT_EQ(m_iAfter, 1);
}

TEST_F(MemberRecordTest, UnknownOrCorruptedMemberThrowsOrIsSkipped)
{
    struct Case
    {
        const char* pcName;
        std::string kText;
        const char* pcInvalid;
    };
    // The three ways a behaviour fails: an ID no factory knows, a negative Value that throws from
    // the record, and a class version the header rejects. The last two log the known ID 3 as
    // invalid all the same.
    const Case akCases[] = {
        {"unknown behaviour", Behaviour(55), "CGUIFactoryManager::LoadBehaviourFromStream: Invalid behaviour ID 55."},
        {"corrupted behaviour", Behaviour(3, "<ClassVersion>1</ClassVersion>\n<Value>-1</Value>\n"),
         "CGUIFactoryManager::LoadBehaviourFromStream: Invalid behaviour ID 3."},
        {"behaviour of a newer class version", Behaviour(3, "<ClassVersion>2</ClassVersion>\n<Value>1</Value>\n"),
         "CGUIFactoryManager::LoadBehaviourFromStream: Invalid behaviour ID 3."},
    };
    for (const Case& rkCase : akCases)
    {
        for (bool bSkip : {false, true})
        {
            Manager().SetSkipCorruptedData(bSkip);
            m_kLog.Clear();
            CGUIBehaviourDecorator* pkBehaviour = nullptr;
            Read(rkCase.kText, [&] { pkBehaviour = Manager().LoadBehaviourFromStream(); });
            if (bSkip)
            {
                EXPECT_FALSE(m_bThrew) << rkCase.pcName;
                EXPECT_EQ(m_iAfter, 1) << rkCase.pcName << ": skipped up to its closing tag";
                EXPECT_TRUE(m_kLog.Contains("skipped corrupted data")) << rkCase.pcName;
                // With skipping the result may be null or an object read only in part; delete
                // handles both.
                delete pkBehaviour;
            }
            else
            {
                EXPECT_TRUE(m_bThrew) << rkCase.pcName;
                EXPECT_TRUE(m_kLog.Contains(rkCase.pcInvalid)) << rkCase.pcName << "\n" << m_kLog.All();
                EXPECT_TRUE(m_kLog.Contains(
                    "CGUIFactoryManager::LoadBehaviourFromStream: Could not load behaviour from streaming file."));
            }
        }
    }
}

TEST_F(MemberRecordTest, TextTypesAreUnknownWhileNoTextClassExists)
{
    // Type -2 is reported as invalid, since no factory in this fixture makes a text class for it.
    Read("<Text>\n<TextTypeID>-2</TextTypeID>\n</Text>\n", [&] { Manager().LoadTextFromStream(); });
    EXPECT_TRUE(m_bThrew);
    EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadTextFromStream: Invalid text type ID -2.")) << m_kLog.All();
    EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadTextFromStream: Could not load text from streaming file."));
}

} // namespace
