// The properties file on the board's 1 MiB heap: every value it stores is a
// copy, and a dynamic property may grow the table, which copies every value
// once more. A text the heap cannot store ends the read in its streaming
// error; it never leaves a property empty while the read goes on as if whole.
// Runs with the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIGeneralResourceManager.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "HeapCutTest.h"
#include "LogLinesSeen.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"
#include "StringText.h"

namespace
{

class PropertiesHeapTest : public zvtest::HeapCutTest
{
protected:
    void SetUp() override
    {
        zvtest::HeapCutTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        CGUIProperties::DeleteInstance();
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
        rkResources.SetPredictResourceFileExtension(false);
        rkResources.SetAddResourceFilePrefix(false);
    }

    void TearDown() override
    {
        CGUIProperties::DeleteInstance();
        CGUIResourceManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
        delete m_pkFiles;
    }

    void Serve(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& akFiles)
    {
        zvtest::ResourceImageBuilder kBuilder;
        for (const auto& rkFile : akFiles)
        {
            kBuilder.Add(rkFile.first, rkFile.second);
        }
        m_aImage = kBuilder.Build();
        ASSERT_TRUE(m_pkFiles->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    }

    CGUIResourceFileHandler* m_pkFiles = nullptr;
    std::vector<uint8_t> m_aImage;
};

CGUIProperties& Properties()
{
    return CGUIComponentManager::GetInstance().GetProperties();
}

// The property's value as a text ("(int) <n>" for an integer), or "(none)"
// for an ID outside the table, read without the getter's ERROR.
std::string Value(int iID)
{
    CGUIProperties& rkProperties = Properties();
    if ((iID < -18) || (static_cast<unsigned>(iID + 18) >= rkProperties.GetNOFProperties()))
    {
        return "(none)";
    }
    const CGUIValue& rkValue = rkProperties.GetGlobalProperty(static_cast<GlobalProperty_t>(iID));
    if (rkValue.GetType() == CGUIValue::VOK_INT)
    {
        return "(int) " + std::to_string(rkValue.ToInt());
    }
    return zvtest::Utf8(rkValue.ToString());
}

// A properties file of texts from iFirst on, then an integer 7, whose value
// tells that the read went past the texts.
std::vector<uint8_t> PropertiesFile(bool bBinary, int iFirst, const std::vector<std::string>& akTexts)
{
    std::unique_ptr<zvtest::StreamBuilder> pkOut;
    if (bBinary)
    {
        pkOut.reset(new zvtest::BinaryStreamBuilder());
    }
    else
    {
        pkOut.reset(new zvtest::XmlStreamBuilder());
    }
    pkOut->FileHeader("Properties", 2);
    pkOut->Int("IDofFirstProp", iFirst).Int("PropertyCount", static_cast<int32_t>(akTexts.size() + 1));
    for (const std::string& rkText : akTexts)
    {
        pkOut->CommentTag("GlobalProp").ClassVersion(2).Int("PropertyType", CGUIValue::VOK_STRING);
        pkOut->String("PropertyValue", rkText).String("Comment", "c").CommentTag("/GlobalProp");
    }
    pkOut->CommentTag("GlobalProp").ClassVersion(2).Int("PropertyType", CGUIValue::VOK_INT);
    pkOut->Int("PropertyValue", 7).String("Comment", "c").CommentTag("/GlobalProp");
    return pkOut->Bytes();
}

// A reader that has the heap cut right after its k-th read (a value, a tag or
// the header), as another task would take it at that moment: so each of the
// read's allocations can be the one refused, also one that the read's own
// earlier use of the heap leaves room for.
template <typename Base>
class CuttingReader : public Base
{
public:
    // fnCut runs after read number uiAfter (from 1); 0 counts the reads only.
    void CutAfter(unsigned uiAfter, const std::function<void()>& fnCut)
    {
        m_uiReads = 0;
        m_uiCutAfter = uiAfter;
        m_fnCut = fnCut;
    }
    unsigned Reads() const { return m_uiReads; }

    Vok_UByte ReadUByte(const char* pcTag) override { return Counted(Base::ReadUByte(pcTag)); }
    Vok_Byte ReadByte(const char* pcTag) override { return Counted(Base::ReadByte(pcTag)); }
    Vok_UInt ReadUInt(const char* pcTag) override { return Counted(Base::ReadUInt(pcTag)); }
    Vok_Int ReadInt(const char* pcTag) override { return Counted(Base::ReadInt(pcTag)); }
    Vok_UInt ReadHex(const char* pcTag) override { return Counted(Base::ReadHex(pcTag)); }
    ColorValue_t ReadColor(const char* pcTag) override { return Counted(Base::ReadColor(pcTag)); }
    Vok_Float ReadFloat(const char* pcTag) override { return Counted(Base::ReadFloat(pcTag)); }
    Vok_String ReadString(const char* pcTag) override { return Counted(Base::ReadString(pcTag)); }
    Vok_UShort ReadUShort(const char* pcTag) override { return Counted(Base::ReadUShort(pcTag)); }
    Vok_Short ReadShort(const char* pcTag) override { return Counted(Base::ReadShort(pcTag)); }
    Vok_Bool ReadBool(const char* pcTag) override { return Counted(Base::ReadBool(pcTag)); }
    Vok_Int ReadStreamingFileHeader() override { return Counted(Base::ReadStreamingFileHeader()); }
    void DeleteCommentTag(const char* pcTag) override
    {
        Base::DeleteCommentTag(pcTag);
        Counted(0);
    }
    void DeleteCommentTag(const Vok_String& kTag) override
    {
        Base::DeleteCommentTag(kTag);
        Counted(0);
    }

private:
    template <typename T>
    T Counted(T tValue)
    {
        if ((++m_uiReads == m_uiCutAfter) && m_fnCut)
        {
            m_fnCut();
        }
        return tValue;
    }

    unsigned m_uiReads = 0;
    unsigned m_uiCutAfter = 0;
    std::function<void()> m_fnCut;
};

// The texts of a properties file, read with the heap cut at every point of
// the read (before it, and after each of its reads) to every size from
// nothing up to what the rest of the read takes, so that each of the read's
// allocations is refused in turn: the text read, its copy into the value, the property's copy and, for
// a dynamic property that grows the table, its subject, the table and the
// copies of every value the table holds. Each read gives every text whole, or
// ends in an error the properties log (the streaming error) or throw to the
// caller, before the integer of the file's last property; never a property
// without its text, read on as if whole. The texts' second road is the
// dynamic properties: new ones, or a second file read over them.
TEST_F(PropertiesHeapTest, APropertyTextTheHeapCannotStoreEndsTheRead)
{
    const std::string kText = "the value text of a property, " + std::string(200, 't');
    enum Road_t
    {
        BUILT_IN,
        NEW_DYNAMIC,
        OVER_DYNAMIC
    };
    struct Case
    {
        const char* pcName;
        Road_t eRoad;
        int iFirst;
    };
    const Case akCases[] = {
        {"built-in properties", BUILT_IN, -4},
        // Two built-in texts, then new dynamic properties, the first of which
        // grows the table and copies those texts.
        {"new dynamic properties", NEW_DYNAMIC, -1},
        {"a second read over dynamic properties", OVER_DYNAMIC, 1},
    };
    const std::vector<std::string> akTexts = {kText + " A", kText + " B", "short"};
    for (const Case& rkCase : akCases)
    {
        for (const bool bBinary : {false, true})
        {
            SCOPED_TRACE(std::string(rkCase.pcName) + (bBinary ? ", binary" : ", XML"));
            Serve({{"props", PropertiesFile(bBinary, rkCase.iFirst, akTexts)}});
            CuttingReader<CGUIStreamReaderXML>* pkXml = nullptr;
            CuttingReader<CGUIStreamReaderBinary>* pkBinary = nullptr;
            std::unique_ptr<CGUIStreamReader> pkReader;
            if (bBinary)
            {
                pkReader.reset(pkBinary = new CuttingReader<CGUIStreamReaderBinary>());
            }
            else
            {
                pkReader.reset(pkXml = new CuttingReader<CGUIStreamReaderXML>());
            }
            const auto fnCutAfter = [pkXml, pkBinary](unsigned uiAfter, const std::function<void()>& fnCut) {
                if (pkXml != nullptr)
                {
                    pkXml->CutAfter(uiAfter, fnCut);
                }
                else
                {
                    pkBinary->CutAfter(uiAfter, fnCut);
                }
            };
            const int iLast = rkCase.iFirst + static_cast<int>(akTexts.size());

            // Fresh properties; over dynamic ones, those of a first read of
            // the file, with other values.
            const auto fnReset = [&rkCase, &fnCutAfter, iLast] {
                CGUIProperties::DeleteInstance();
                CGUIProperties& rkProperties = Properties();
                if (rkCase.eRoad == OVER_DYNAMIC)
                {
                    fnCutAfter(0, nullptr);
                    rkProperties.ReadGlobalPropertiesFromFile("props");
                }
                if (rkCase.eRoad != NEW_DYNAMIC)
                {
                    for (int iID = rkCase.iFirst; iID < iLast; ++iID)
                    {
                        rkProperties.SetGlobalProperty(static_cast<GlobalProperty_t>(iID),
                                                       CGUIValue("the former text"));
                    }
                    rkProperties.SetGlobalProperty(static_cast<GlobalProperty_t>(iLast), CGUIValue(0));
                }
            };
            // Cut after read number uiAfter (0: before the read) to tBytes.
            const auto fnRead = [&](unsigned uiAfter, size_t tBytes, bool& rbThrown) {
                fnReset();
                const std::function<void()> fnCut = [this, tBytes] { Leave(tBytes); };
                fnCutAfter(uiAfter, fnCut);
                if (uiAfter == 0)
                {
                    fnCut();
                }
                rbThrown = false;
                try
                {
                    Properties().ReadGlobalPropertiesFromFile("props");
                }
                catch (const CGUIException&)
                {
                    rbThrown = true;
                }
                m_kHeap.Release();
            };
            const auto fnWhole = [&rkCase, &akTexts, iLast] {
                for (size_t i = 0; i < akTexts.size(); ++i)
                {
                    if (Value(rkCase.iFirst + static_cast<int>(i)) != akTexts[i])
                    {
                        return false;
                    }
                }
                return Value(iLast) == "(int) 7";
            };

            const size_t ctPlenty = 8 * 1024;
            bool bThrown = false;
            fnRead(0, ctPlenty, bThrown);
            ASSERT_TRUE(m_bExhausted);
            ASSERT_FALSE(bThrown);
            ASSERT_TRUE(fnWhole());
            const unsigned uiReads = bBinary ? pkBinary->Reads() : pkXml->Reads();
            ASSERT_GT(uiReads, 20u);

            size_t tWhole = 0;
            size_t tEnded = 0;
            std::vector<std::string> akWrong;
            // From each point up from nothing, until the rest of the read has
            // had room a few times running.
            for (unsigned uiAfter = 0; uiAfter <= uiReads; ++uiAfter)
            {
                unsigned uiWholeRunning = 0;
                for (size_t tBytes = 0; (tBytes < ctPlenty) && (uiWholeRunning < 8); tBytes += 16)
                {
                    zvtest::ErrorLineSeen kSeen("framework/Source/Core/GUIProperties(");
                    fnRead(uiAfter, tBytes, bThrown);
                    const bool bWhole = fnWhole();
                    uiWholeRunning = bWhole ? uiWholeRunning + 1 : 0;
                    if (bWhole)
                    {
                        ++tWhole;
                    }
                    else if (bThrown || ((Value(iLast) != "(int) 7") && kSeen.m_bSeen))
                    {
                        ++tEnded;
                    }
                    else
                    {
                        std::string kValues;
                        for (int iID = rkCase.iFirst; iID <= iLast; ++iID)
                        {
                            kValues += " '" + Value(iID).substr(0, 40) + "'";
                        }
                        akWrong.push_back("after read " + std::to_string(uiAfter) + ", " + std::to_string(tBytes) +
                                          " bytes:" + kValues +
                                          ((Value(iLast) == "(int) 7") ? ", read on" : ", no error logged"));
                    }
                }
            }
            EXPECT_NE(0u, tWhole);
            EXPECT_NE(0u, tEnded);
            EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " reads lost a text, the first " << akWrong[0];
            m_pkFiles->UnloadResourceFile();
        }
    }
}

// The application's own road to a dynamic property, with texts in every
// built-in property: with the heap cut to every size, adding one that grows
// the table, or one that takes a free slot, gives the property whole, or
// GUI_PROP_START_TAG with the table as it was: every other text intact, and a
// free slot still free.
TEST_F(PropertiesHeapTest, ADynamicPropertyTheHeapCannotHoldLeavesTheTableAsItWas)
{
    const std::string kNew = "the new dynamic property, " + std::string(200, 'n');
    for (const bool bGrows : {true, false})
    {
        SCOPED_TRACE(bGrows ? "growing the table" : "taking a free slot");
        // The built-in texts, and over a grown table dynamic property 1.
        const auto fnReset = [bGrows] {
            CGUIProperties::DeleteInstance();
            CGUIProperties& rkProperties = Properties();
            for (int iID = -18; iID <= 0; ++iID)
            {
                rkProperties.SetGlobalProperty(static_cast<GlobalProperty_t>(iID),
                                               CGUIValue(("built-in text " + std::to_string(iID) +
                                                          std::string(100, 'b')).c_str()));
            }
            if (!bGrows)
            {
                rkProperties.AddDynamicProperty(CGUIValue("dynamic 1"));
            }
        };
        const int iNewID = bGrows ? 1 : 2;
        const unsigned uiSize = bGrows ? 19u : 29u;
        const auto fnOthersIntact = [bGrows] {
            for (int iID = -18; iID <= 0; ++iID)
            {
                if (Value(iID) != "built-in text " + std::to_string(iID) + std::string(100, 'b'))
                {
                    return false;
                }
            }
            return bGrows || (Value(1) == "dynamic 1");
        };

        size_t tAdded = 0;
        size_t tRefused = 0;
        std::vector<std::string> akWrong;
        for (size_t tBytes = 8 * 1024; tBytes > 0;)
        {
            tBytes -= 16;
            fnReset();
            const CGUIValue kValue(kNew.c_str());
            Leave(tBytes);
            const GlobalProperty_t eID = Properties().AddDynamicProperty(kValue);
            m_kHeap.Release();
            ASSERT_TRUE(m_bExhausted);
            const bool bIntact = fnOthersIntact();
            if ((eID == iNewID) && bIntact && (Properties().GetNOFProperties() == 29u) && (Value(iNewID) == kNew))
            {
                ++tAdded;
            }
            else if ((eID == GUI_PROP_START_TAG) && bIntact && (Properties().GetNOFProperties() == uiSize) &&
                     (Properties().AddDynamicProperty(CGUIValue(7)) == iNewID))
            {
                ++tRefused;
            }
            else
            {
                akWrong.push_back(std::to_string(tBytes) + ": ID " + std::to_string(eID) + ", " +
                                  std::to_string(Properties().GetNOFProperties()) + " entries, " +
                                  (bIntact ? "other texts intact" : "another text lost") + ", '" +
                                  Value(iNewID).substr(0, 30) + "'");
            }
        }
        EXPECT_NE(0u, tAdded);
        EXPECT_NE(0u, tRefused);
        EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong outcomes, the first with " << akWrong[0];
    }
}

} // namespace
