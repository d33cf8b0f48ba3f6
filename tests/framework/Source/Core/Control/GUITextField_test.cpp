/*
 * Loads a dialog from in-memory XML and checks what its text fields hold and draw, using the font
 * fixture's glyph canvas. The dialog holds a text field with a Latin text and a base text field
 * with an Arabic text. The tests also cover writing and re-reading the loaded tree, and redrawing
 * when one text names a font the fixture lacks. A second fixture builds fields directly and checks
 * the default fill, values, resizing and background images. The first fixture must run its
 * constructor's factory setup before any Load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "GUIBaseTextField.h"
#include "GUI.h"
#include "GUIBiDiHelper.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUILocalisationHandler.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderXML.h"
#include "GUIText.h"
#include "GUITextField.h"
#include "GUIValue.h"
#include "LogCapture.h"
#include "StreamBuilder.h"
#include "StringText.h"
#include "XmlTextWriter.h"
#include "ReadXmlText.h"

namespace
{

using zvtest::Utf8;

// The only font the dialog fixture registers; the dialog's text records name it by its number, 1.
const FontResource_t F1 = static_cast<FontResource_t>(1);

// The record of CGUIObject with the rectangle given.
void ObjectBody(zvtest::StreamBuilder& rkB, int iObjectID, float vX, float vY, float vWidth, float vHeight)
{
    // CGUIObject record at class version 6, with no behaviour and no layouter, since both class
    // IDs are 0.
    rkB.ClassVersion(6).CommentTag("GUIObject");
    rkB.Float("XPos", vX).Float("YPos", vY).Float("Width", vWidth).Float("Height", vHeight);
    rkB.Int("ObjectID", iObjectID).Bool("Focussable", false).Bool("Invisible", false);
    rkB.Bool("GrayedOut", false).Bool("Disabled", false).Bool("ClickThrough", false);
    rkB.UByte("Alpha", 255).Bool("OverriddenNeighbors", false);
    rkB.CommentTag("GUIBehaviour").Int("BehaviourClassID", 0).CommentTag("/GUIBehaviour");
    rkB.CommentTag("GUILayouter").Int("LayouterClassID", 0).CommentTag("/GUILayouter");
    rkB.CommentTag("/GUIObject");
}

// A standard text record in the font (1 unless given), black, single line,
// filling the field.
void TextRecord(zvtest::StreamBuilder& rkB, const std::string& kText, float vWidth, float vHeight, int iFont = 1)
{
    // The text width and height passed in equal the field's size, so the text fills the field from
    // its top-left corner.
    rkB.CommentTag("StandardText").Int("TextTypeID", -2).ClassVersion(7);
    for (const char* pcTag : {"TextColorStandard", "TextColorHighlighted", "TextColorGrayedOut", "TextColorPressed"})
    {
        rkB.Color(pcTag, 0xFF000000u);
    }
    rkB.Int("TextFontID", iFont).Float("TextFontSpacing", 0.0f).Float("LineSpacing", 1.0f).Bool("SingleLine", true);
    rkB.Int("VerticalAlignment", 0).Int("HorizontalAlignment", 0);
    rkB.Float("TextXPos", 0.0f).Float("TextYPos", 0.0f).Float("TextWidth", vWidth).Float("TextHeight", vHeight);
    rkB.Bool("AutoSize", false).UInt("Rotation", 0).Int("TextID", -1).String("Text", kText);
    rkB.CommentTag("/StandardText");
}

// A dialog: composite 1 holding a text field with a Latin text at (10, 10)
// (in the font given, else font 1) and a base text field with an Arabic text
// at (10, 50), each 180 x 30.
std::vector<uint8_t> LatinAndArabicDialog(int iLatinFont = 1)
{
    zvtest::XmlStreamBuilder kB;
    kB.FileHeader("Dialog", 1);
    kB.CommentTag("GUICompositeObject").Int("ControlClassID", -21).ClassVersion(1);
    ObjectBody(kB, 1, 0, 0, 200, 100);
    kB.CommentTag("Children").Int("ChildCount", 2);

    // The text field record carries its own class version 2 first, then the base text field
    // version 5 followed by the object body.
    kB.CommentTag("GUITextField").Int("ControlClassID", -43).ClassVersion(2);
    kB.ClassVersion(5);
    ObjectBody(kB, 2, 10, 10, 180, 30);
    TextRecord(kB, "Hello", 180, 30, iLatinFont);
    kB.CommentTag("GUIBaseTextField").Color("BackgroundColor", 0xFFFFFFFFu).CommentTag("/GUIBaseTextField");
    // A text field adds a background image of 0 and nine-patch borders of 0 after the base part,
    // so it draws the colour, as the round-trip test shows.
    kB.CommentTag("GUITextField").Int("BackgroundImage", 0);
    kB.CommentTag("NinePatchBorders").UInt("Top", 0).UInt("Bottom", 0).UInt("Left", 0).UInt("Right", 0);
    kB.CommentTag("/NinePatchBorders").CommentTag("/GUITextField");
    kB.CommentTag("/GUITextField");

    kB.CommentTag("GUIBaseTextField").Int("ControlClassID", -13).ClassVersion(5);
    ObjectBody(kB, 3, 10, 50, 180, 30);
    // "marhaba": meem, reh, hah, beh, alef.
    TextRecord(kB, "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", 180, 30);
    // Green background; the first test checks that it is read back, telling this field apart from
    // the white Latin one.
    kB.CommentTag("GUIBaseTextField").Color("BackgroundColor", 0xFF00FF00u).CommentTag("/GUIBaseTextField");
    kB.CommentTag("/GUIBaseTextField");

    kB.CommentTag("/Children").CommentTag("/GUICompositeObject");
    return kB.Bytes();
}

class TextFieldDialogTest : public ::testing::Test
{
protected:
    // The font fixture serves both dialogs as files, so LoadDialogFromFile finds "dialog" and
    // "unknownfont" by name; the second puts the Latin text in font 5000, which is never
    // registered.
    TextFieldDialogTest()
        : m_kFonts({{F1, 16, 0}}, {{"dialog.xml", LatinAndArabicDialog()}, {"unknownfont.xml", LatinAndArabicDialog(5000)}})
    {
        CGUIText::SetEllipsisString("...");
        // The factory manager must exist and hold the standard factory before Load, or no control
        // class in the dialog could be built.
        CGUIFactoryManager::CreateInstance();
        CGUIComponentManager::GetInstance().GetFactoryManager().AddUserFactory(new CGUIStandardFactory(), true);
        // Invalidating and clipping the whole 800 x 480 screen keeps any drawn glyph from being
        // cut away by an empty clip.
        m_kFonts.m_kGfx.SetInvalidatedRect(0, 0, 800, 480);
        m_kFonts.m_kGfx.SetCliprect(CGUIRect(0, 0, 800, 480));
    }
    ~TextFieldDialogTest() override
    {
        // The tree is freed before the singletons it used are deleted, and BiDi is switched off so
        // the setting does not leak into later tests.
        m_pkTree.reset();
        CGUIBiDiHelper::SetActive(false);
        CGUIFactoryManager::DeleteInstance();
        CGUILocalisationHandler::DeleteInstance();
        CGUIProperties::DeleteInstance();
    }

    void Load(const char* pcDialog = "dialog")
    {
        CGUIStreamReaderXML kReader;
        m_pkTree.reset(CGUIComponentManager::GetInstance().GetFactoryManager().LoadDialogFromFile(pcDialog));
        // On failure, the captured log is printed to show why the dialog did not load.
        ASSERT_NE(nullptr, m_pkTree) << m_kLog.All();
        m_pkTree->UpdateInvalidation();
    }
    CGUIBaseTextField* Field(unsigned int uiIndex)
    {
        // Gives nullptr for a child that is no base text field, which the first test's ASSERTs
        // guard against.
        return dynamic_cast<CGUIBaseTextField*>(static_cast<CGUICompositeObject*>(m_pkTree.get())->GetChild(uiIndex));
    }
    // The ink drawn by one field.
    std::vector<int> Draw(unsigned int uiIndex)
    {
        // Clearing the canvas first lets InkBox report only this field's glyphs, as left, top,
        // right, bottom; the tests below index it that way.
        m_kFonts.m_kGfx.ClearCanvas();
        Field(uiIndex)->UpdateInvalidation();
        Field(uiIndex)->DoDraw();
        return m_kFonts.m_kGfx.InkBox();
    }

    zvtest::FontFixture m_kFonts;
    std::unique_ptr<CGUIObject> m_pkTree;
    zvtest::LogCapture m_kLog;
};

TEST_F(TextFieldDialogTest, LatinAndArabicFieldsLoadFromAFileAndDrawTheirGlyphs)
{
    // BiDi is switched on before loading, so the Arabic text is shaped and reordered as it is
    // read.
    CGUIBiDiHelper::SetActive(true);
    Load();
    ASSERT_NE(nullptr, dynamic_cast<CGUITextField*>(Field(0)));
    ASSERT_NE(nullptr, Field(1));
    EXPECT_EQ("Hello", Utf8(Field(0)->GetLabel()->GetText()));
    EXPECT_FALSE(Field(0)->GetLabel()->IsBidi());
    // Shaped (final alef, medial beh, initial hah, final reh, initial meem)
    // and in display order.
    const unsigned short ausShown[] = {0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3, 0};
    EXPECT_EQ(Utf8(Vok_String(ausShown, 0)), Utf8(Field(1)->GetLabel()->GetText()));
    EXPECT_TRUE(Field(1)->GetLabel()->IsBidi());
    EXPECT_EQ(0xFF00FF00u, Field(1)->GetBackgroundColor());

    // "Hello" starts at the field's left edge, one ascender above its baseline.
    const std::vector<int> aLatin = Draw(0);
    EXPECT_EQ(5u, m_kFonts.m_kGfx.Glyphs().size());
    EXPECT_GE(aLatin[0], 10);
    EXPECT_LE(aLatin[0], 12);
    // Field top 10 plus 15 gives the lowest ink row, the baseline, for the 16-pixel font.
    EXPECT_EQ(10 + 15, aLatin[3]) << "baseline of a text at y 10";
    EXPECT_LT(aLatin[2], 10 + 60);
    // Right-to-left text is right-aligned in its field.
    const std::vector<int> aArabic = Draw(1);
    EXPECT_EQ(5u, m_kFonts.m_kGfx.Glyphs().size());
    // The field's right edge is 10 + 180 = 190, so the last ink column must be within 3 pixels of
    // it.
    EXPECT_GE(aArabic[2], 190 - 3);
    EXPECT_LE(aArabic[2], 190);
    EXPECT_GE(aArabic[1], 50);
    EXPECT_GT(aArabic[0], 100);
    EXPECT_EQ(0u, m_kFonts.m_kGfx.m_uiWorkingMemoryOut);
}

TEST_F(TextFieldDialogTest, TheWrittenRecordReadsBackTheSameFields)
{
    Load();
    zvtest::XmlTextWriter kWriter;
    m_pkTree->WriteToStream(false);
    std::unique_ptr<CGUICompositeObject> pkComposite(new CGUICompositeObject());
    // The written XML is read into a fresh composite. The Arabic text is compared with the loaded
    // field's text, which is already shaped, rather than with the source bytes.
    zvtest::ReadXmlText(kWriter.Text(), [&] { pkComposite->ReadFromStream(); });
    ASSERT_EQ(2u, pkComposite->GetNumberOfChildren());
    CGUITextField* pkLatin = dynamic_cast<CGUITextField*>(pkComposite->GetChild(0));
    CGUIBaseTextField* pkArabic = dynamic_cast<CGUIBaseTextField*>(pkComposite->GetChild(1));
    ASSERT_NE(nullptr, pkLatin);
    ASSERT_NE(nullptr, pkArabic);
    EXPECT_EQ("Hello", Utf8(pkLatin->GetLabel()->GetText()));
    EXPECT_EQ(Utf8(Field(1)->GetLabel()->GetText()), Utf8(pkArabic->GetLabel()->GetText()));
    EXPECT_EQ(0xFFFFFFFFu, pkLatin->GetBackgroundColor());
    EXPECT_EQ(180.0f, pkArabic->GetLabel()->GetTextWidth());
    EXPECT_EQ(F1, pkArabic->GetLabel()->GetFont());
}

TEST_F(TextFieldDialogTest, ATextInAnUnknownFontDrawsNothingAndEveryPassDrawsTheRestAndRefreshes)
{
    Load("unknownfont");
    struct Root : public CGUI
    {
        // A GUI root of the dialog's size takes ownership of the tree through release, so m_pkTree
        // no longer frees it.
        Root() : CGUI(0.0f, 0.0f, 200.0f, 100.0f, NO_HANDLE) {}
    } kRoot;
    kRoot.AddObject(m_pkTree.release());
    zvtest::GlyphCanvasWrap& rkGfx = m_kFonts.m_kGfx;
    // Three passes check that the font error is logged once each time rather than only the first
    // time, and that drawing goes on past it.
    for (int iPass = 0; iPass < 3; ++iPass)
    {
        SCOPED_TRACE(iPass);
        m_kLog.Clear();
        rkGfx.ClearCalls();
        rkGfx.ClearCanvas();
        kRoot.InvalidateArea();
        ASSERT_NO_THROW(rkGfx.RedrawGUI());
        // The log is cleared at the start of each pass, so a count of exactly 1 means one error
        // for this redraw.
        EXPECT_EQ(1u, m_kLog.Count("ERROR: CFntWrap::SetFont: Invalid font ID 5000.\n")) << m_kLog.All();
        EXPECT_EQ(1u, rkGfx.CallsOf("Refresh").size());
        // Both backgrounds, and the Arabic text's five glyphs alone.
        EXPECT_EQ(2u, rkGfx.CallsOf("FilledRect").size());
        EXPECT_EQ(5u, rkGfx.Glyphs().size());
        const std::vector<int> aInk = rkGfx.InkBox();
        // Ink starting at y 50 or lower means only the Arabic field at (10, 50) drew; the Latin
        // field at y 10 drew nothing.
        EXPECT_GE(aInk[1], 50) << "nothing drawn in the field of the unknown font";
    }
}

class TextFieldTest : public ::testing::Test
{
protected:
    ~TextFieldTest() override
    {
        CGUIResourceManager::DeleteInstance();
        CGUILocalisationHandler::DeleteInstance();
        CGUIProperties::DeleteInstance();
    }
    zvtest::FontFixture m_kFonts;
};

TEST_F(TextFieldTest, ADefaultFieldFillsTransparentAndDrawsNoText)
{
    CGUIBaseTextField kField;
    kField.DoDraw();
    // A default field's background colour is fully transparent, and it is still filled with one
    // rectangle.
    EXPECT_EQ(0x00000000u, m_kFonts.m_kGfx.GetForegroundColor());
    EXPECT_EQ(1u, m_kFonts.m_kGfx.CallsOf("FilledRect").size());
    EXPECT_TRUE(m_kFonts.m_kGfx.Glyphs().empty());
}

TEST_F(TextFieldTest, AValueIsShownAsTextAndReportedWithOrWithoutText)
{
    CGUIBaseTextField kField(nullptr, 0, 0, 100, 20, "x", false, 0xFF000000u);
    struct ValueObserver : public CGUIObserver
    {
        void OnNotification(const CGUIValue&, const CGUIObject*, Vok_UInt, Vok_UInt) override { ++m_iCount; }
        using CGUIObserver::OnNotification;
        int m_iCount = 0;
    } kObserver;
    kField.AddValueObserver(&kObserver);
    EXPECT_TRUE(kField.SetValue(CGUIValue(1.5f)));
    // Only the first three characters are compared, so the test does not depend on how many digits
    // the value formatting adds.
    EXPECT_EQ("1.5", Utf8(kField.GetLabel()->GetText()).substr(0, 3));
    EXPECT_EQ(1, kObserver.m_iCount);
    // With the text removed, SetValue still succeeds and still notifies the observer, as the count
    // of 2 shows.
    kField.SetText(nullptr);
    EXPECT_TRUE(kField.SetValue(CGUIValue(2.5f)));
    EXPECT_EQ(2, kObserver.m_iCount);
}

TEST_F(TextFieldTest, ResizingTheFieldResizesItsText)
{
    CGUIBaseTextField kField(nullptr, 0, 0, 100, 20, "x", true, 0xFF000000u);
    // The label's text box follows the field's size from construction onward, both in width and in
    // height.
    EXPECT_EQ(100.0f, kField.GetLabel()->GetTextWidth());
    kField.SetWidth(110.0f);
    EXPECT_EQ(110.0f, kField.GetLabel()->GetTextWidth());
    kField.SetHeight(15.0f);
    EXPECT_EQ(15.0f, kField.GetLabel()->GetTextHeight());
}

TEST_F(TextFieldTest, ABackgroundImageReplacesTheBackgroundColour)
{
    const ImageResource_t eImage = static_cast<ImageResource_t>(1);
    m_kFonts.m_kGfx.AddImage(eImage, 30, 30);
    CGUITextField kField(nullptr, 0, 0, 100, 50, "x", false, eImage);
    kField.SetBackgroundColor(0xFFFF0000u);
    m_kFonts.m_kGfx.ClearCalls();
    kField.DoDraw();
    // A background colour set after construction is still not filled when the field has an image.
    EXPECT_TRUE(m_kFonts.m_kGfx.CallsOf("FilledRect").empty());
    // CallsOf("Blit") also counts BlitData calls here, so subtracting them leaves exactly one
    // plain blit of the background image.
    EXPECT_EQ(1u, m_kFonts.m_kGfx.CallsOf("Blit").size() - m_kFonts.m_kGfx.CallsOf("BlitData").size());
}

} // namespace
