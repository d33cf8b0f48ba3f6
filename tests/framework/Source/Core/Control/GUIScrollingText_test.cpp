// The scrolling text on the manual clock with a font whose characters are 10
// pixels wide: when scrolling starts and stops, where the string moves and
// wraps round, and the records of the text and of the scrolling text field.
#include <memory>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "FntWrap.h"
#include "GUIScrollingText.h"
#include "GUIScrollingTextField.h"
#include "GUITimer.h"
#include "ReadXmlText.h"
#include "StringText.h"
#include "XmlTextWriter.h"

using namespace controltest;
using zvtest::Utf8;

namespace
{

class MonoFont : public CFntWrap
{
public:
    MonoFont() { CGUIComponentManager::GetInstance().SetFntWrap(this); }
    ~MonoFont() override { CGUIComponentManager::GetInstance().SetFntWrap(nullptr); }
    void Text(const float& vX, const float&, const Vok_String* pkText) override
    {
        m_aDrawn.push_back(std::to_string(static_cast<int>(vX)) + ":" + Utf8(*pkText));
    }
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        // A null text counts as zero characters, and an empty one gets height 0 as well as width
        // 0.
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = static_cast<float>(uiLength) * 10.0f;
        vHeight = (uiLength == 0) ? 0.0f : 20.0f;
    }
    Vok_Int GetInternalLeading() const override { return 0; }
    std::vector<std::string> m_aDrawn;
};

class ScrollingTextTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        m_pkFont.reset(new MonoFont());
        // The ellipsis takes 30 pixels, so the cut form "abcdefg..." fills the 100-pixel window
        // exactly.
        CGUIText::SetEllipsisString("...");
        // The window: 100 x 20 at (100, 50).
        m_pkParent = new CGUIObject(m_pkRoot, 100, 50, 100, 20);
        // The window must take focus for the focus-scrolling test to start its animation.
        m_pkParent->SetFocussable(true);
        m_pkRoot->UpdateInvalidation();
    }
    void TearDown() override
    {
        // The text goes before the base teardown and the font goes last, so the font stays
        // registered while controls are torn down.
        m_pkText.reset();
        ControlTest::TearDown();
        m_pkFont.reset();
    }
    // Each call replaces the previous text, so a reference returned by an earlier call must not be
    // used after the next one. The default step moves the string 1 pixel per tick.
    CGUIScrollingText& Make(const std::string& kText, CGUIScrollingText::ScrollingCondition_t eCondition, int iStep = 1)
    {
        // The scrolling text is built from a plain text in the window.
        CGUIText kPlain(m_pkParent, Vok_String(kText.c_str()), 0.0f, 0.0f, true);
        m_pkText.reset(new CGUIScrollingText(kPlain));
        m_pkText->SetContainingObject(m_pkParent);
        m_pkText->SetTextWidth(100.0f);
        m_pkText->SetTextHeight(20.0f);
        m_pkText->SetAnimationStepSize(iStep);
        m_pkText->SetAnimationMode(eCondition);
        return *m_pkText;
    }
    // Where the string is drawn ("" when nothing is).
    std::string Drawn()
    {
        // The whole 800 x 480 screen is invalidated and clipped, so only the text's own logic
        // decides whether anything is drawn.
        m_pkGfx->SetInvalidatedRect(0, 0, 800, 480);
        m_pkGfx->SetCliprect(CGUIRect(0, 0, 800, 480));
        m_pkFont->m_aDrawn.clear();
        m_pkText->PrintText();
        // Only the last drawn string is returned.
        return m_pkFont->m_aDrawn.empty() ? std::string() : m_pkFont->m_aDrawn.back();
    }
    void Tick(unsigned int uiTicks = 1)
    {
        for (unsigned int i = 0; i < uiTicks; ++i)
        {
            // Advancing by the text's own interval makes each pass due exactly once, so one Tick
            // is one animation step.
            m_pkTimer->Advance(m_pkText->GetAnimationInterval());
            CGUIComponentManager::GetInstance().GetTimer().Process();
        }
    }

    std::unique_ptr<MonoFont> m_pkFont;
    std::unique_ptr<CGUIScrollingText> m_pkText;
    CGUIObject* m_pkParent = nullptr;
};

TEST_F(ScrollingTextTest, ACutStringScrollsLeftAndWrapsToTheWindowsRightEdge)
{
    CGUIScrollingText& rkShort = Make("abcdefgh", CGUIScrollingText::SCROLL_CUT_TEXT_ALWAYS);
    EXPECT_EQ("100:abcdefgh", Drawn());
    EXPECT_EQ("100:abcdefgh", Drawn());
    // A second draw still leaves a fitting string unscrolled.
    EXPECT_FALSE(rkShort.IsScrolling()) << "a string that fits never scrolls";

    CGUIScrollingText& rkText = Make("abcdefghijklmno", CGUIScrollingText::SCROLL_CUT_TEXT_ALWAYS);
    EXPECT_EQ("100:abcdefg...", Drawn()) << "cut with an ellipsis until its layout was made";
    EXPECT_EQ("100:abcdefghijklmno", Drawn()) << "then shown whole through the window";
    ASSERT_TRUE(rkText.IsScrolling());
    EXPECT_TRUE(rkText.IsScrollingTextCut());
    EXPECT_EQ(100.0f, rkText.GetTextWidth()) << "the window's width";
    EXPECT_EQ(0.0f, rkText.GetRelXPos());
    // Trace: x starts at 100 and one tick of step 1 gives 99. After 10 ticks it is at 90, and
    // after 101 ticks it is at 100 - 101 = -1.
    Tick();
    EXPECT_EQ("99:abcdefghijklmno", Drawn());
    Tick(9);
    EXPECT_EQ("90:abcdefghijklmno", Drawn());
    // At one window width left of the window the next tick moves one more
    // step, the one after jumps to the window's right edge.
    Tick(91);
    EXPECT_EQ("-1:abcdefghijklmno", Drawn());
    Tick();
    EXPECT_EQ("", Drawn()) << "right of the window: nothing to draw";
    Tick();
    EXPECT_EQ("199:abcdefghijklmno", Drawn());
}

TEST_F(ScrollingTextTest, ANegativeStepScrollsRightAndWrapsToOneWindowLeft)
{
    // A step of -25 moves the string right by 25 per tick, so 3 ticks take it from 100 to 175.
    CGUIScrollingText& rkText = Make("abcdefghijklmno", CGUIScrollingText::SCROLL_ALWAYS, -25);
    Drawn();
    ASSERT_TRUE(rkText.IsScrolling());
    Tick(3);
    EXPECT_EQ("175:abcdefghijklmno", Drawn());
    // At the window's right edge the next step still moves it, the one
    // after jumps one window width left of the window.
    Tick();
    EXPECT_EQ("", Drawn());
    Tick();
    EXPECT_EQ("", Drawn());
    Tick();
    EXPECT_EQ("0:abcdefghijklmno", Drawn());
}

TEST_F(ScrollingTextTest, FocusScrollingStopsAtTheTickAfterTheFocusWentAndRestoresTheWindow)
{
    CGUIScrollingText& rkText = Make("abcdefgh", CGUIScrollingText::SCROLL_FOCUSED);
    Drawn();
    EXPECT_FALSE(rkText.IsScrolling());
    ASSERT_TRUE(m_pkParent->RequestFocus());
    Drawn();
    ASSERT_TRUE(rkText.IsScrolling());
    Tick(3);
    EXPECT_EQ("97:abcdefgh", Drawn());
    Handler().FocusLost();
    // Losing focus does not stop the scrolling at once.
    EXPECT_TRUE(rkText.IsScrolling());
    Tick();
    EXPECT_FALSE(rkText.IsScrolling());
    // After stopping, the width and position are the window's again, not the scrolled ones.
    EXPECT_EQ(100.0f, rkText.GetTextWidth());
    EXPECT_EQ(0.0f, rkText.GetRelXPos());
    EXPECT_EQ("100:abcdefgh", Drawn());
}

TEST_F(ScrollingTextTest, OldRecordsHoldTheSettingsFirstAndWritingStopsScrolling)
{
    zvtest::XmlStreamBuilder kB;
    // The scrolling settings come in their own version-0 block ahead of the version-7 text record.
    // A condition of 2 reads back as SCROLL_CUT_TEXT_ALWAYS.
    kB.ClassVersion(0).Int("ScrollingCondition", 2).Bool("ScrollVertical", true);
    kB.Int("AnimationInterval", 40).Int("AnimationStepSize", 3);
    kB.ClassVersion(7);
    for (const char* pcTag : {"TextColorStandard", "TextColorHighlighted", "TextColorGrayedOut", "TextColorPressed"})
    {
        kB.Color(pcTag, 0xFF000000u);
    }
    kB.Int("TextFontID", 0).Float("TextFontSpacing", 0.0f).Float("LineSpacing", 1.0f).Bool("SingleLine", false);
    kB.Int("VerticalAlignment", 0).Int("HorizontalAlignment", 0);
    kB.Float("TextXPos", 0.0f).Float("TextYPos", 0.0f).Float("TextWidth", 100.0f).Float("TextHeight", 20.0f);
    kB.Bool("AutoSize", false).UInt("Rotation", 1).Int("TextID", -1).String("Text", "read");
    // Make sets SCROLL_MANUALLY, so every checked value can only come from the record.
    CGUIScrollingText& rkText = Make("", CGUIScrollingText::SCROLL_MANUALLY);
    const std::vector<uint8_t> aBytes = kB.Bytes();
    zvtest::ReadXmlText(std::string(aBytes.begin(), aBytes.end()), [&rkText]() { rkText.ReadFromStream(); });
    EXPECT_EQ(CGUIScrollingText::SCROLL_CUT_TEXT_ALWAYS, rkText.GetAnimationMode());
    EXPECT_TRUE(rkText.IsScrollVertical());
    EXPECT_EQ(40u, rkText.GetAnimationInterval());
    EXPECT_EQ(3, rkText.GetAnimationStepSize());
    // A rotation written as 1 still reads back as RO_0.
    EXPECT_EQ(CGUICommonEnums::RO_0, rkText.GetRotation());
    EXPECT_EQ("read", Utf8(rkText.GetText()));

    CGUIScrollingText& rkRunning = Make("abcdefghijklmno", CGUIScrollingText::SCROLL_ALWAYS);
    Drawn();
    Tick(5);
    ASSERT_TRUE(rkRunning.IsScrolling());
    // The writer must exist before WriteToStream so it captures the output.
    zvtest::XmlTextWriter kWriter;
    rkRunning.WriteToStream(true);
    EXPECT_FALSE(rkRunning.IsScrolling());
    // After 5 ticks the string sits 5 pixels left, but the record holds position 0 and width 100.
    EXPECT_NE(std::string::npos, kWriter.Text().find("<TextXPos>0")) << kWriter.Text();
    EXPECT_NE(std::string::npos, kWriter.Text().find("<TextWidth>100")) << kWriter.Text();
}

TEST_F(ScrollingTextTest, ScrollingTextFieldHoldsAScrollingTextAndReadsItUnrotated)
{
    CGUIScrollingTextField kField(m_pkRoot, 10, 10, 100, 20, "marquee text", false, DUMMY_IMAGE);
    ASSERT_NE(nullptr, dynamic_cast<CGUIScrollingText*>(kField.GetLabel()));
    // The label is rotated before writing so the read-back can show the rotation is not kept.
    kField.GetLabel()->SetRotation(CGUICommonEnums::RO_90);
    kField.SetAnimationActive(true);
    EXPECT_TRUE(kField.GetAnimationActive());
    zvtest::XmlTextWriter kWriter;
    kField.WriteToStream(true);
    EXPECT_FALSE(kField.GetAnimationActive()) << "writing stops scrolling";
    const std::string kRecord = kWriter.Text();

    CGUIScrollingTextField kRead;
    // The record is read from its first ClassVersion tag, skipping whatever the field writes
    // before it.
    zvtest::ReadXmlText(kRecord.substr(kRecord.find("<ClassVersion>")), [&kRead]() { kRead.ReadFromStream(); });
    CGUIScrollingText* pkText = dynamic_cast<CGUIScrollingText*>(kRead.GetLabel());
    ASSERT_NE(nullptr, pkText) << m_kLog.All();
    EXPECT_EQ(CGUICommonEnums::RO_0, pkText->GetRotation());
    EXPECT_EQ("marquee text", Utf8(pkText->GetText()));
}

} // namespace
