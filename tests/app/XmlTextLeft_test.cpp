// The text after an XML stream file's last read that its reader would not
// pass over: note lines count as read only where the reader passes over them.
#include <gtest/gtest.h>

#include <string>

#include "Vok_String.h"
#include "XmlTextLeft.h"

namespace apptest
{

namespace
{
struct TextLeftCase
{
    const char* pcText;  // the file from the last read on
    bool bRootClosed;    // the last read read </Root>
    const char* pcLeft;  // where the text left begins, or null for none
};
}  // namespace

TEST(XmlTextLeft, NotesBeforeTheClosingRootTagAreReadAndNothingElse)
{
    const TextLeftCase akCases[] = {
        {"", false, nullptr},
        {"\n</Root>\n", false, nullptr},
        {"\n# A note.\n    # An indented one.\n</Root>\n", false, nullptr},
        {"\r\n# A note.\r\n</Root>", false, nullptr},
        {"\n# A note at the end of a file without its closing tag", false, nullptr},
        // The reader passes over a note up to a '<', where it reads a tag.
        {"\n# The end: </Root>\n", false, nullptr},
        {"\n# A <GlobalProp> in a note.\n</Root>\n", false, "<GlobalProp> in a note.\n</Root>\n"},
        // A '#' that does not begin its line, text and a second closing tag.
        {"# after the tag read, on its line\n</Root>", false, "# after the tag read, on its line\n</Root>"},
        {"\nx # a note?\n</Root>", false, "x # a note?\n</Root>"},
        {"\n</Root> # a note?\n", false, "# a note?\n"},
        {"\n</Root>\n</Root>\n", false, "</Root>\n"},
        {"\n</Roo", false, "</Roo"},
        // After the closing tag nothing is read.
        {"\n</Root>\n# A note.\n", false, "# A note.\n"},
        {"\n# A note.\n", true, "# A note.\n"},
        {"\n</Root>\n", true, "</Root>\n"},
        {" \n\t\r\n", true, nullptr},
    };
    const Vok_String kRoot("Root");
    for (const TextLeftCase& rkCase : akCases)
    {
        // The last read ended with a tag, on the line before the text.
        const std::string kFile = std::string("<Tag>") + rkCase.pcText;
        const Vok_UInt uiSize = static_cast<Vok_UInt>(kFile.size());
        const Vok_UInt uiLeft = NStreamRuntime::XmlTextLeftAt(reinterpret_cast<const Vok_UByte*>(kFile.data()),
                                                              uiSize, 5, kRoot, rkCase.bRootClosed);
        EXPECT_EQ((rkCase.pcLeft == nullptr) ? std::string("(none)") : std::string(rkCase.pcLeft),
                  (uiLeft >= uiSize) ? std::string("(none)") : kFile.substr(uiLeft))
            << rkCase.pcText;
    }
}

// A note line that begins where the last read ended, at the start of a line
// or of the file; a file whose root is not known yet has no closing tag.
TEST(XmlTextLeft, ALineBeginsAtTheStartOfTheFileOrAfterItsBreakAlone)
{
    const std::string kFile = "# A note.\n</Root>\n";
    const Vok_UByte* pubFile = reinterpret_cast<const Vok_UByte*>(kFile.data());
    const Vok_UInt uiSize = static_cast<Vok_UInt>(kFile.size());
    EXPECT_EQ(uiSize, NStreamRuntime::XmlTextLeftAt(pubFile, uiSize, 0, Vok_String("Root"), false));
    EXPECT_EQ(10u, NStreamRuntime::XmlTextLeftAt(pubFile, uiSize, 0, Vok_String(), false));
    EXPECT_EQ(uiSize, NStreamRuntime::XmlTextLeftAt(pubFile, uiSize, uiSize, Vok_String("Root"), false));

    const std::string kAfterBreak = "<Tag>\n  # A note.\n</Root>";
    EXPECT_EQ(static_cast<Vok_UInt>(kAfterBreak.size()),
              NStreamRuntime::XmlTextLeftAt(reinterpret_cast<const Vok_UByte*>(kAfterBreak.data()),
                                            static_cast<Vok_UInt>(kAfterBreak.size()), 8, Vok_String("Root"), false))
        << "a read that ended in the white space before the note";
}

}  // namespace apptest
