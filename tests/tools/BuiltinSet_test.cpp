// The built-in set in the resource images the build packs: each built-in list
// (the files named after the key "standard") is there both as XML and in the
// binary form, and both read the same values, so that a set streamed in either
// form finds the built-in images, fonts, keyboard layouts and properties.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ConverterEnvironment.h"
#include "CustomExtensionFactory.h"
#include "DialogConverter.h"
#include "LogCapture.h"
#include "ProgramTest.h"
#include "ResPackImage.h"

namespace
{

// Splits ZV_RESOURCE_IMAGES at each '|' into the paths of the packed images. An empty string gives
// no entries, which the test rejects.
std::vector<std::string> PackedImages()
{
    std::vector<std::string> akImages;
    std::stringstream kList(ZV_RESOURCE_IMAGES);
    std::string kImage;
    while (std::getline(kList, kImage, '|'))
    {
        akImages.push_back(kImage);
    }
    return akImages;
}

// True when kEnd is a suffix of kText; the size check keeps the compare offset from wrapping below
// zero.
bool EndsWith(const std::string& kText, const std::string& kEnd)
{
    return kText.size() >= kEnd.size() && kText.compare(kText.size() - kEnd.size(), kEnd.size(), kEnd) == 0;
}

class BuiltinSetTest : public ::testing::Test
{
protected:
    zvtest::LogCapture m_kLog;
    // Each test gets a converter environment with the application's factory, which the stream
    // reading below uses.
    zvdlg::ConverterEnvironment m_kEnvironment{{&CustomExtensionFactory::GetInstance()}};
};

TEST_F(BuiltinSetTest, EveryPackedImageCarriesTheBuiltInListsInBothForms)
{
    const std::set<zvdlg::FileKind_t> kBuiltInKinds = {zvdlg::KIND_IMAGES, zvdlg::KIND_FONTS,
                                                       zvdlg::KIND_GENERAL_RESOURCES, zvdlg::KIND_PROPERTIES};
    const std::vector<std::string> akImages = PackedImages();
    ASSERT_FALSE(akImages.empty());
    for (const std::string& rkImage : akImages)
    {
        SCOPED_TRACE(rkImage);
        const std::vector<uint8_t> aImage = tooltest::ReadBytes(rkImage);
        respack::ImageInfo kInfo;
        std::string kError;
        ASSERT_TRUE(respack::ParseImage(aImage, kInfo, kError)) << kError;
        std::map<std::string, std::vector<uint8_t>> kFiles;
        for (const respack::ImageEntry& rkEntry : kInfo.entries)
        {
            // Each entry's bytes are copied out of the image by offset and size and keyed by name;
            // if a name repeats, the last entry wins.
            kFiles[rkEntry.name].assign(aImage.begin() + rkEntry.offset, aImage.begin() + rkEntry.offset + rkEntry.size);
        }
        std::set<zvdlg::FileKind_t> kSeen;
        for (const auto& rkFile : kFiles)
        {
            if (!EndsWith(rkFile.first, "_standard.xml"))
            {
                continue;
            }
            // Drops ".xml" (4 characters) and appends ".bin", so "x_standard.xml" looks for
            // "x_standard.bin".
            const std::string kBinaryName = rkFile.first.substr(0, rkFile.first.size() - 4) + ".bin";
            const zvdlg::FileKind_t eKind = zvdlg::KindOfName(rkFile.first);
            // The kind is recorded before the binary is looked up, so a missing binary shows only
            // as its own failure, not in the kind check below.
            kSeen.insert(eKind);
            auto itBinary = kFiles.find(kBinaryName);
            if (itBinary == kFiles.end())
            {
                ADD_FAILURE() << kBinaryName << " is missing beside " << rkFile.first;
                continue;
            }
            std::vector<zvdlg::StreamToken> aFromXml;
            std::vector<zvdlg::StreamToken> aFromBinary;
            ASSERT_TRUE(zvdlg::ReadStreamFile(rkFile.second, zvdlg::FORM_XML, eKind, aFromXml, kError))
                << rkFile.first << ": " << kError;
            ASSERT_TRUE(zvdlg::ReadStreamFile(itBinary->second, zvdlg::FORM_BINARY, eKind, aFromBinary, kError))
                << kBinaryName << ": " << kError;
            // Both forms must yield the same token sequence; FirstDifference is empty when they
            // agree.
            EXPECT_EQ("", zvdlg::FirstDifference(aFromXml, aFromBinary)) << kBinaryName;
        }
        // The check is made per image: each packed image must hold exactly these four kinds of
        // built-in list, no fewer and no more.
        EXPECT_EQ(kBuiltInKinds, kSeen) << "the built-in lists of images, fonts, general resources and properties";
    }
}

}  // namespace
