// The application's custom extensions as the factory chain sees them, and the
// example text type's record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CallApplicationAPICmd.h"
#include "CustomExtensionFactory.h"
#include "ExampleTextType.h"
#include "GUIStreamingException.h"
#include "LogCapture.h"
#include "ReadXmlText.h"
#include "XmlTextWriter.h"

namespace apptest
{

namespace
{
// A standard text part: blue, left and top aligned, with its own string.
std::string TextPart()
{
    // This is the base text record that follows a class header. It has its own ClassVersion 7 and
    // text ID -1, and its string "hello" replaces the constructor's "x".
    return "<ClassVersion>7</ClassVersion>"
           "<TextColorStandard>0xff0000ff</TextColorStandard><TextColorHighlighted>0xff0000ff</TextColorHighlighted>"
           "<TextColorGrayedOut>0xff808080</TextColorGrayedOut><TextColorPressed>0xffffff00</TextColorPressed>"
           "<TextFontID>0</TextFontID><TextFontSpacing>0</TextFontSpacing><LineSpacing>1</LineSpacing>"
           "<SingleLine>true</SingleLine><VerticalAlignment>0</VerticalAlignment>"
           "<HorizontalAlignment>0</HorizontalAlignment><TextXPos>3</TextXPos><TextYPos>4</TextYPos>"
           "<TextWidth>50</TextWidth><TextHeight>20</TextHeight><AutoSize>false</AutoSize><Rotation>0</Rotation>"
           "<TextID>-1</TextID><Text>hello</Text>";
}
}  // namespace

TEST(CustomExtensionFactory, FindsEachClassUnderItsKindOnly)
{
    CustomExtensionFactory& rkFactory = CustomExtensionFactory::GetInstance();
    // The same ID 0x2712 yields a command but no control, so the lookup depends on the kind as
    // well as the number.
    std::unique_ptr<CGUICommand> pkCommand(rkFactory.CreateCommand(static_cast<CommandClassID_t>(0x2712)));
    EXPECT_NE(nullptr, dynamic_cast<CallApplicationAPICmd*>(pkCommand.get()));
    EXPECT_EQ(nullptr, rkFactory.CreateControl(static_cast<ControlClassID_t>(0x2712)));

    std::unique_ptr<CGUIText> pkText(rkFactory.CreateText(static_cast<TextTypeID_t>(0x1337DEAD)));
    ASSERT_NE(nullptr, dynamic_cast<ExampleTextType*>(pkText.get()));
    // A text made by the factory carries the string "sample text". ToASCII_Alloc's buffer is freed
    // here by unique_ptr<char[]>.
    EXPECT_EQ(std::string("sample text"), std::string(std::unique_ptr<char[]>(pkText->GetText().ToASCII_Alloc()).get()));
    // The number -2 and the text type ID used as an animation type both give nullptr.
    EXPECT_EQ(nullptr, rkFactory.CreateText(static_cast<TextTypeID_t>(-2)));
    EXPECT_EQ(nullptr, rkFactory.CreateAnimation(static_cast<AnimationType_t>(0x1337DEAD)));
}

TEST(ExampleTextType, ShowsRedAndCentredWhateverItsRecordHeld)
{
    zvtest::LogCapture kLog;
    ExampleTextType kText(nullptr, 0.0f, 0.0f, "x");
    // The record is class version 1 followed by the base text part.
    zvtest::ReadXmlText("<ClassVersion>1</ClassVersion>" + TextPart(), [&kText] { kText.ReadFromStream(); });
    // The record's standard colour was blue (0xff0000ff), and after reading it is red.
    EXPECT_EQ(0xFFFF0000u, kText.GetTextColorStandard());
    EXPECT_EQ(0xFF0000FFu, kText.GetTextColorHighlighted());  // only the standard colour is forced
    EXPECT_EQ(CGUIText::H_CENTERED, kText.GetAlignedHorizontal());
    EXPECT_EQ(CGUIText::V_CENTERED, kText.GetAlignedVertical());
    EXPECT_FLOAT_EQ(50.0f, kText.GetTextWidth());  // no containing object: the record's size stays
    EXPECT_EQ(std::string("hello"), std::string(std::unique_ptr<char[]>(kText.GetText().ToASCII_Alloc()).get()));

    // Written back: its own header around the standard text part, with the
    // colour and alignment it has now.
    zvtest::XmlTextWriter kWriter;
    // The writer was created first, so this output lands in kWriter.Text().
    kText.WriteToStream(true);
    const std::string kXml = kWriter.Text();
    // Position 0 means the text starts with this header. The text type ID 0x1337DEAD is written as
    // the decimal 322428589, followed by both class versions and the colour in uppercase hex.
    EXPECT_EQ(0u, kXml.find("<ExampleTextType>\n<TextTypeID>322428589</TextTypeID>\n<ClassVersion>1</ClassVersion>\n"
                            "<ClassVersion>7</ClassVersion>\n<TextColorStandard>0xFFFF0000</TextColorStandard>"))
        << kXml;
    // The record held 0 here, and the written value is the centred alignment.
    EXPECT_NE(std::string::npos, kXml.find("<HorizontalAlignment>1</HorizontalAlignment>")) << kXml;
    // The 19 characters of "</ExampleTextType>\n" must be the last thing written.
    EXPECT_EQ(kXml.size() - 19, kXml.rfind("</ExampleTextType>\n")) << kXml;
}

TEST(ExampleTextType, RefusesAClassVersionItDoesNotKnow)
{
    // Versions 0 and 2 lie on either side of 1, the version the previous test reads, and each must
    // throw.
    for (const char* pcVersion : {"0", "2"})
    {
        zvtest::LogCapture kLog;
        ExampleTextType kText(nullptr, 0.0f, 0.0f, "x");
        EXPECT_THROW(zvtest::ReadXmlText(std::string("<ClassVersion>") + pcVersion + "</ClassVersion>" + TextPart(),
                                         [&kText] { kText.ReadFromStream(); }),
                     CGUIStreamingException)
            << pcVersion;
    }
}

}  // namespace apptest
