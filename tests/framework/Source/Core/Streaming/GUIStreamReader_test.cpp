/*
 * Tests the stream reader and writer classes. Constructing a reader or writer makes it the active
 * instance that GetInstance returns, and destroying it hands that role back to the one made before
 * it. Asking for an instance while none is alive logs an error and throws. The probe class opens
 * up the protected header and footer calls of a streamable object: its version checks are read
 * through an XML reader fixture, and its frames are written into a recording writer that turns
 * each call into a line of text. The last test builds a resource image holding both file forms and
 * reads each through the reader whose suffix matches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIResourceFileHandler.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamWriter.h"
#include "GUIStreamableObject.h"
#include "GUIStreamingException.h"
#include "LogCapture.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"
#include "StreamReaderFixture.h"
#include "StringText.h"
#include "Vok_File.h"
#include "Vok_String.h"

namespace
{

using zvtest::Utf8;

// The exact line logged when a reader that is not the newest is destroyed. The tests count it to
// tell an out-of-order destruction from an orderly one.
const char* const cpcStackError =
    "ERROR: CGUIStreamReader::~CGUIStreamReader: Destroyed stream reader that is not on top of the stack. Will try "
    "to find and clean it up inside the stack, nevertheless this is a bug and should be fixed.\n";

TEST(StreamReaderStack, NewestReaderIsActiveAndNoReaderIsAnError)
{
    zvtest::LogCapture kLog;
    // No reader exists yet here, so the lookup must fail. The log capture is created first so that
    // it sees the error.
    EXPECT_THROW(CGUIStreamReader::GetInstance(), CGUIException);
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUIStreamReader::GetInstance: No reader initialized. At least one reader needs "
                             "to be initialized before requesting the active stream reader.\n"))
        << kLog.All();
    {
        CGUIStreamReaderXML kXml;
        EXPECT_EQ(&kXml, &CGUIStreamReader::GetInstance());
        {
            CGUIStreamReaderBinary kBinary;
            EXPECT_EQ(&kBinary, &CGUIStreamReader::GetInstance());
            // A clone registers like any new reader, so it becomes active instead of the binary
            // reader it copies. It is declared after kBinary, so it is destroyed first at the
            // closing brace, keeping the order stack-like.
            std::unique_ptr<CGUIStreamReader> pkClone(kBinary.Clone());
            EXPECT_EQ(pkClone.get(), &CGUIStreamReader::GetInstance());
            EXPECT_EQ(FILE_TYPE_BINARY, pkClone->GetFileType());
            EXPECT_EQ(".bin", Utf8(pkClone->GetFileSuffix()));
        }
        EXPECT_EQ(&kXml, &CGUIStreamReader::GetInstance());
        EXPECT_EQ(".xml", Utf8(kXml.GetFileSuffix()));
        // An XML reader reports an invalid endianess.
        EXPECT_EQ(FILE_ENDIANESS_INVALID, kXml.GetFileEndianess());
    }
    EXPECT_THROW(CGUIStreamReader::GetInstance(), CGUIException);
    // Every reader here was destroyed in reverse order of construction, so the out-of-order
    // message never appeared.
    EXPECT_EQ(0u, kLog.Count(cpcStackError));
}

TEST(StreamReaderStack, ReaderDestroyedBelowTheTopIsTakenOutAndTheOthersKeepTheirOrder)
{
    zvtest::LogCapture kLog;
    CGUIStreamReaderXML* pkA = new CGUIStreamReaderXML();
    CGUIStreamReaderBinary* pkB = new CGUIStreamReaderBinary();
    CGUIStreamReaderXML* pkC = new CGUIStreamReaderXML();

    // B sits between A and C, so deleting it logs the stack error once. C stays active, and A
    // becomes active again once C is gone.
    delete pkB;
    EXPECT_EQ(1u, kLog.Count(cpcStackError)) << kLog.All();
    EXPECT_EQ(pkC, &CGUIStreamReader::GetInstance());
    delete pkC;
    EXPECT_EQ(pkA, &CGUIStreamReader::GetInstance());
    delete pkA;
    // The count is still one, because C and then A were each deleted from the top of the stack.
    EXPECT_EQ(1u, kLog.Count(cpcStackError)) << kLog.All();
    EXPECT_THROW(CGUIStreamReader::GetInstance(), CGUIException);
}

// Collects what the streaming header and footer write.
class RecordingWriter : public CGUIStreamWriter
{
public:
    // The recorder only stores calls, so its file type settings are left invalid.
    RecordingWriter() : CGUIStreamWriter(FILE_TYPE_XML, FILE_ENDIANESS_INVALID, FILE_ALIGNMENT_INVALID) {}

    // Holds one entry per call, written as kind, tag and value; for example WriteInt(6,
    // "ClassVersion") gives "Int ClassVersion=6". Comment tags are stored as "Tag " followed by
    // their text.
    std::vector<std::string> m_aCalls;

    const Vok_String& GetFileSuffix() const override
    {
        static const Vok_String skSuffix(".rec");
        return skSuffix;
    }
    void WriteUByte(unsigned char v, const char* t) override { Record("UByte", t, std::to_string(v)); }
    void WriteByte(signed char v, const char* t) override { Record("Byte", t, std::to_string(v)); }
    void WriteUInt(unsigned v, const char* t) override { Record("UInt", t, std::to_string(v)); }
    void WriteUShort(unsigned short v, const char* t) override { Record("UShort", t, std::to_string(v)); }
    void WriteInt(int v, const char* t) override { Record("Int", t, std::to_string(v)); }
    void WriteHex(unsigned v, const char* t) override { Record("Hex", t, std::to_string(v)); }
    void WriteColor(ColorValue_t v, const char* t) override { Record("Color", t, std::to_string(v.uiColor)); }
    void WriteFloat(float v, const char* t) override { Record("Float", t, std::to_string(v)); }
    void WriteString(const Vok_String& v, const char* t) override { Record("String", t, Utf8(v)); }
    void WriteShort(short v, const char* t) override { Record("Short", t, std::to_string(v)); }
    void WriteBool(bool v, const char* t) override { Record("Bool", t, v ? "true" : "false"); }
    void WriteBinary(const Vok_TArray<unsigned char>& v, const char* t) override
    {
        Record("Binary", t, std::to_string(v.GetQuantity()));
    }
    void WriteCommentTag(const char* t) override { m_aCalls.push_back(std::string("Tag ") + t); }
    void WriteCommentTag(const Vok_String& t) override { m_aCalls.push_back("Tag " + Utf8(t)); }
    void WriteStreamingFileHeader(int v) override { Record("FileHeader", "", std::to_string(v)); }
    // Returns false for every request, so the recorder never accepts a new endianess or alignment.
    bool SetFileEndianess(FileEndianess_t) override { return false; }
    bool SetFileAlignment(FileAlignment_t) override { return false; }

private:
    void Record(const char* pcKind, const char* pcTag, const std::string& kValue)
    {
        m_aCalls.push_back(std::string(pcKind) + " " + pcTag + "=" + kValue);
    }
};

// A streamable class that exposes the protected header operations.
class Probe : public CGUIStreamableObject
{
public:
    Probe() { SetXMLTag("GUIProbe"); }
    // Returns what ReadStreamingHeader gives for the current and minimum version. The tests expect
    // the read version itself when it lies in range, and a throw otherwise.
    unsigned Header(unsigned uiVersion, unsigned uiMinVersion) const
    {
        return ReadStreamingHeader(uiVersion, uiMinVersion);
    }
    // Uses fixed arguments: the class-ID tag "ControlClassID", ID -22 and version 6, which the
    // writer test expects back as recorded lines.
    void WriteHeader(bool bWriteClassID) const { WriteStreamingHeader(bWriteClassID, "ControlClassID", -22, 6); }
    void WriteFooter(bool bWriteClassID) const { WriteStreamingFooter(bWriteClassID); }
};

// The fixture's XML reader is the active one, so ReadVersion only has to attach fresh text before
// each read.
class StreamingHeaderTest : public zvtest::StreamReaderFixture<CGUIStreamReaderXML>
{
protected:
    // Reads one "ClassVersion" of the given value through the active reader.
    unsigned ReadVersion(int iVersion, unsigned uiCurrent, unsigned uiMinimum)
    {
        // A new builder is made per call, so each read sees exactly one ClassVersion entry.
        zvtest::XmlStreamBuilder kBuilder;
        kBuilder.ClassVersion(iVersion);
        Attach(kBuilder.Text());
        return m_kProbe.Header(uiCurrent, uiMinimum);
    }

    Probe m_kProbe;
};

TEST_F(StreamingHeaderTest, VersionsBetweenMinimumAndCurrentAreAccepted)
{
    EXPECT_EQ(2u, ReadVersion(2, 3, 2));
    EXPECT_EQ(3u, ReadVersion(3, 3, 2));
    // With a minimum of 0, every version from 0 up to the current 3 is returned unchanged.
    for (int iVersion = 0; iVersion <= 3; ++iVersion)
    {
        EXPECT_EQ(static_cast<unsigned>(iVersion), ReadVersion(iVersion, 3, 0));
    }
    EXPECT_EQ(0u, m_kLog.CountLevel("ERROR: ")) << m_kLog.All();
}

TEST_F(StreamingHeaderTest, VersionsOutsideTheRangeLogAndThrow)
{
    struct Case
    {
        int iVersion;
        const char* pcMessage;
    };
    // Below the minimum, the message names the oldest supported version and the converter to run.
    // Above the current version, it names only the current and read versions.
    const Case akCases[] = {
        {1, "ERROR: GUIProbe::ReadFromStream: Incompatible class version!\nVersions before 2 are not supported "
            "anymore. Current version is 3, read version is 1.\nTo solve this problem, please run the Wuxa "
            "converter.\n"},
        {4, "ERROR: GUIProbe::ReadFromStream: Incompatible class version! Current version is 3, read version is "
            "4.\n"},
        // A negative version counts as too new.
        {-1, "ERROR: GUIProbe::ReadFromStream: Incompatible class version! Current version is 3, read version is "
             "-1.\n"},
    };
    for (const Case& rkCase : akCases)
    {
        // Clearing the log for each case makes each count of 1 belong to that case alone.
        m_kLog.Clear();
        EXPECT_THROW(ReadVersion(rkCase.iVersion, 3, 2), CGUIStreamingException) << rkCase.iVersion;
        EXPECT_EQ(1u, m_kLog.Count(rkCase.pcMessage)) << m_kLog.All();
    }
}

TEST(StreamingWriter, HeaderAndFooterWriteTheFrameOnlyWithTheClassID)
{
    zvtest::LogCapture kLog;
    Probe kProbe;
    // No writer is alive yet, so writing the header throws and logs the error once.
    EXPECT_THROW(kProbe.WriteHeader(true), CGUIException);
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUIStreamWriter::GetInstance: No writer initialized. At least one writer needs "
                             "to be initialized before requesting the active stream writer.\n"))
        << kLog.All();

    RecordingWriter kWriter;
    EXPECT_EQ(&kWriter, &CGUIStreamWriter::GetInstance());
    kProbe.WriteHeader(false);
    kProbe.WriteFooter(false);
    // Without the class ID, the header writes only the version and the footer writes nothing.
    EXPECT_EQ((std::vector<std::string>{"Int ClassVersion=6"}), kWriter.m_aCalls);

    kWriter.m_aCalls.clear();
    kProbe.WriteHeader(true);
    kProbe.WriteFooter(true);
    // With the class ID, the object's XML tag opens the frame and the ID comes before the version.
    // The footer closes the tag with a leading slash.
    EXPECT_EQ((std::vector<std::string>{"Tag GUIProbe", "Int ControlClassID=-22", "Int ClassVersion=6",
                                        "Tag /GUIProbe"}),
              kWriter.m_aCalls);
}

TEST(StreamingWriter, AbsentMembersAreWrittenAsEmptyFrames)
{
    RecordingWriter kWriter;
    // Each null member still gets its opening tag, an ID of 0 and its closing tag, in call order.
    kWriter.WriteBehaviourToFile(nullptr);
    kWriter.WriteLayouterToFile(nullptr);
    kWriter.WriteCommandToFile(CGUICommandPtr());
    kWriter.WriteTextToFile(nullptr);
    EXPECT_EQ((std::vector<std::string>{"Tag GUIBehaviour", "Int BehaviourClassID=0", "Tag /GUIBehaviour",
                                        "Tag GUILayouter", "Int LayouterClassID=0", "Tag /GUILayouter",
                                        "Tag GUICommand", "Int CommandClassID=0", "Tag /GUICommand",
                                        "Tag GUIText", "Int TextTypeID=0", "Tag /GUIText"}),
              kWriter.m_aCalls);
}

// The way files are read in the system: opened by name from the resource
// image, attached to the reader of their form, read, detached and closed.
TEST(StreamFromResourceImage, BothFormsReadFromFilesServedInPlace)
{
    zvtest::XmlStreamBuilder kXml;
    kXml.FileHeader("Images", 1);
    kXml.Int("ImageID", 3).String("Path", "img/logo.png");
    // Uses little-endian with 32-bit alignment. The entries are the same as in the XML builder, so
    // both loop passes expect the same values.
    zvtest::BinaryStreamBuilder kBinary(zvtest::BinaryStreamBuilder::LITTLE, zvtest::BinaryStreamBuilder::ALIGN_32BIT);
    kBinary.FileHeader("Images", 1);
    kBinary.Int("ImageID", 3).String("Path", "img/logo.png");

    zvtest::ResourceImageBuilder kImage;
    kImage.Add("list.xml", kXml.Bytes()).Add("list.bin", kBinary.Bytes());
    const std::vector<uint8_t> aImage = kImage.Build();
    // The handler is created here and reached through the component manager. The test deletes it
    // at the end through that reference.
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler& rkHandler = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    ASSERT_TRUE(rkHandler.SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));

    CGUIStreamReaderXML kXmlReader;
    CGUIStreamReaderBinary kBinaryReader;
    CGUIStreamReader* apkReaders[] = {&kXmlReader, &kBinaryReader};
    for (CGUIStreamReader* pkReader : apkReaders)
    {
        // The reader's suffix picks the file, ".xml" or ".bin", matching the names added to the
        // image.
        const Vok_String kName = Vok_String("list") + pkReader->GetFileSuffix();
        Vok_File* pkFile = rkHandler.Open(kName, CGUIResourceFileHandler::BUFFERING_DEFAULT);
        ASSERT_NE(nullptr, pkFile) << Utf8(kName);
        pkReader->SetStreamingFile(pkFile);
        pkReader->DeleteCommentTag("Images");
        EXPECT_EQ(1, pkReader->ReadStreamingFileHeader());
        EXPECT_EQ(3, pkReader->ReadInt("ImageID"));
        EXPECT_EQ("img/logo.png", Utf8(pkReader->ReadString("Path")));
        // The file is detached from the reader before it is closed, so the reader is not left
        // holding a closed file.
        pkReader->ResetStreamingFile();
        EXPECT_TRUE(rkHandler.Close(pkFile));
    }
    // Deletes the instance made by CreateInstance above.
    delete &rkHandler;
}

} // namespace
