// Controls that select fonts of their own, loaded from a dialog whose font ID
// the font wrapper does not know: the main loop keeps drawing the rest of the
// frame and refreshing, with the font wrapper's ERROR the only complaint.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BuilderWriter.h"
#include "FontFixture.h"
#include "GUI.h"
#include "GUIBaseTextField.h"
#include "GUICalendar.h"
#include "GUIChart.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIExpandingComposite.h"
#include "GUIFactoryManager.h"
#include "GUIGeneralResourceManager.h"
#include "GUIGraph.h"
#include "GUIInputMedia.h"
#include "GUIKeyboard.h"
#include "GUILocalisationHandler.h"
#include "GUIOnscreenKeyboard.h"
#include "GUIPlot.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIRichText.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderXML.h"
#include "GUITabContainer.h"
#include "GUITabItem.h"
#include "GUIText.h"
#include "GUITimer.h"
#include "GUIWheel.h"
#include "LogCapture.h"
#include "ManualTimer.h"
#include "QueueInputMedia.h"
#include "StreamBuilder.h"
#include "Vok_File.h"

namespace
{

const FontResource_t F1 = static_cast<FontResource_t>(1);
const GeneralResource_t KEYBOARD_LAYOUT = KBD_LAYOUT_GERMAN;
const char* const kpcUnknownFont = "ERROR: CFntWrap::SetFont: Invalid font ID 5000.\n";

// Where each case puts its control, and the text field in font 1 beside it
// that must keep drawing.
const CGUIRect kControlRect(20.0f, 20.0f, 420.0f, 320.0f);
const CGUIRect kReferenceRect(500.0f, 400.0f, 700.0f, 440.0f);

// A layout of the button keyboard: one row of two keys in each of its four
// groups.
std::vector<uint8_t> KeyboardLayout()
{
    zvtest::XmlStreamBuilder kB;
    kB.CommentTag("KeyboardLayout").Int("Version", 1);
    for (const char* pcKeys : {"AB", "ab", "12", "+-"})
    {
        kB.CommentTag("Group").Int("RowCount", 1);
        kB.CommentTag("Row").Float("RowWidth", 400.0f).Int("CharCount", 2);
        kB.String("Char", std::string(1, pcKeys[0])).String("Char", std::string(1, pcKeys[1]));
        kB.CommentTag("/Row").CommentTag("/Group");
    }
    kB.CommentTag("/KeyboardLayout");
    return kB.Bytes();
}

void Place(CGUIObject& rkObject)
{
    rkObject.SetRelXPos(kControlRect.GetX1());
    rkObject.SetRelYPos(kControlRect.GetY1());
    rkObject.SetWidth(kControlRect.GetWidth());
    rkObject.SetHeight(kControlRect.GetHeight());
}

// A control of the class, in its default fonts, placed.
template <typename Control>
CGUIObject* Placed()
{
    Control* pkControl = new Control();
    Place(*pkControl);
    return pkControl;
}

// A text field holding a rich text with a bold word, every face font 1.
CGUIObject* RichTextField()
{
    CGUIBaseTextField* pkField = new CGUIBaseTextField(nullptr, 0, 0, 10, 10, Vok_String(""), true, 0xFFFFFFFFu);
    Place(*pkField);
    CGUIRichText* pkText = new CGUIRichText(pkField, Vok_String("plain <b>bold</b> plain"), 0.0f, 0.0f, false);
    pkField->SetText(pkText);
    pkText->SetRichFonts(F1, F1, F1, F1);
    pkText->SetTextWidth(kControlRect.GetWidth());
    pkText->SetTextHeight(kControlRect.GetHeight());
    return pkField;
}

struct FontCase
{
    const char* pcName;
    // The control, made in font 1 (or its default fonts).
    std::function<CGUIObject*()> fnMake;
    // The record tags whose font IDs become 5000.
    std::vector<std::string> akFontTags;
    // A drawing call that the rest of the control still makes in its area.
    const char* pcOtherCall;
    // Glyphs it still draws in font 1.
    size_t uiGlyphs;
    // Checks the control as loaded.
    std::function<void(CGUIObject&)> fnCheck;
};

const std::vector<FontCase>& FontCases()
{
    static const std::vector<FontCase> s_akCases = {
        {"calendar",
         [] {
             CGUICalendar* pkCalendar = new CGUICalendar();
             Place(*pkCalendar);
             pkCalendar->SetDate(9, 1, 2019);
             return pkCalendar;
         },
         {"HeadLineFont", "Font", "InactiveFont"},
         nullptr,
         0,
         nullptr},
        {"chart",
         [] {
             CGUIChart* pkChart = new CGUIChart();
             Place(*pkChart);
             pkChart->SetFont(F1);
             for (float vValue : {3.0f, 8.0f, 5.0f})
             {
                 pkChart->AddData(vValue);
             }
             return pkChart;
         },
         {"TextFontID"},
         "Line",
         0,
         nullptr},
        {"graph",
         Placed<CGUIGraph>,
         {"Font"},
         "Line",
         0,
         nullptr},
        {"plot",
         Placed<CGUIPlot>,
         {"Font"},
         "Line",
         0,
         nullptr},
        {"button keyboard",
         [] {
             CGUIKeyboard* pkKeyboard = new CGUIKeyboard();
             Place(*pkKeyboard);
             pkKeyboard->SetFont(F1);
             pkKeyboard->SetLayout(KEYBOARD_LAYOUT);
             return pkKeyboard;
         },
         {"Font", "TextFontID"},
         nullptr,
         0,
         nullptr},
        {"on-screen keyboard without a layout",
         [] {
             CGUIOnscreenKeyboard* pkKeyboard = new CGUIOnscreenKeyboard();
             Place(*pkKeyboard);
             pkKeyboard->SetFont(F1);
             return pkKeyboard;
         },
         {"Font"},
         "FilledRect",
         0,
         nullptr},
        {"expanding composite",
         [] {
             CGUIExpandingComposite* pkSection = new CGUIExpandingComposite();
             Place(*pkSection);
             pkSection->SetHeadline(Vok_String("Section"));
             pkSection->SetFontID(F1);
             return pkSection;
         },
         {"FontID", "TextFontID"},
         nullptr,
         0,
         [](CGUIObject& rkObject) {
             // The section was built whole: its button and its body.
             CGUIExpandingComposite& rkSection = dynamic_cast<CGUIExpandingComposite&>(rkObject);
             EXPECT_NE(nullptr, rkSection.GetExpandButton());
             EXPECT_NE(nullptr, rkSection.GetContainer());
         }},
        {"tab container",
         [] {
             CGUITabContainer* pkTabs = new CGUITabContainer();
             Place(*pkTabs);
             pkTabs->SetFontID(F1);
             for (const char* pcText : {"one", "two"})
             {
                 CGUITabItem* pkPage = new CGUITabItem();
                 pkPage->SetText(Vok_String(pcText));
                 pkTabs->AddObject(pkPage);
             }
             return pkTabs;
         },
         {"FontID", "TextFontID"},
         nullptr,
         0,
         nullptr},
        {"wheel",
         [] {
             CGUIWheel* pkWheel = new CGUIWheel();
             Place(*pkWheel);
             pkWheel->SetEntriesFont(F1);
             pkWheel->SetFocussedEntryFont(F1);
             pkWheel->SetUseRange(true);
             pkWheel->SetMinValue(1);
             pkWheel->SetMaxValue(12);
             pkWheel->SetStepSize(1);
             pkWheel->SetFocussedValue(Vok_String("6"));
             pkWheel->AdaptWheel();
             return pkWheel;
         },
         {"EntriesFontID", "FocussedEntryFontID"},
         nullptr,
         0,
         nullptr},
        {"rich text's normal face", RichTextField, {"TextFontID"}, "FilledRect", 0, nullptr},
        // The two plain words draw.
        {"rich text's bold face", RichTextField, {"BoldFontID"}, "FilledRect", 10, nullptr},
    };
    return s_akCases;
}

// The dialog holding the control, as an XML file with the tags' font IDs
// replaced.
std::vector<uint8_t> DialogWithUnknownFont(const FontCase& rkCase)
{
    CGUICompositeObject kDialog(nullptr, 0, 0, 800, 480);
    kDialog.SetXMLTag("GUICompositeObject");
    kDialog.AddObject(rkCase.fnMake());
    zvtest::XmlStreamBuilder kB;
    kB.FileHeader("Dialog", 1);
    {
        zvtest::BuilderWriter kWriter(kB);
        kDialog.WriteToStream(true);
    }
    std::string kText = kB.Text();
    for (const std::string& rkTag : rkCase.akFontTags)
    {
        const std::string kChanged =
            std::regex_replace(kText, std::regex("<" + rkTag + ">[^<]*</" + rkTag + ">"),
                               "<" + rkTag + ">5000</" + rkTag + ">");
        EXPECT_NE(kText, kChanged) << "no tag " << rkTag;
        kText = kChanged;
    }
    return std::vector<uint8_t>(kText.begin(), kText.end());
}

class Root : public CGUI
{
public:
    Root() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};

// Whether one of the recorded calls starts at a point of the rectangle.
bool CallInside(const std::vector<std::string>& akCalls, const CGUIRect& rkRect)
{
    for (const std::string& rkCall : akCalls)
    {
        std::istringstream kIn(rkCall);
        std::string kName;
        float vX = 0.0f;
        float vY = 0.0f;
        if ((kIn >> kName >> vX >> vY) && (vX >= rkRect.GetX1()) && (vX <= rkRect.GetX2()) &&
            (vY >= rkRect.GetY1()) && (vY <= rkRect.GetY2()))
        {
            return true;
        }
    }
    return false;
}

// What the start-up makes: the graphics wrapper, the FreeType font wrapper
// with font 1, the resources and the standard factory. The root's end takes
// most of it down, so each case gets its own.
class Bench
{
public:
    Bench() : m_kFonts({{F1, 16, 0}}, {{"layout.xml", KeyboardLayout()}})
    {
        CGUIText::SetEllipsisString("...");
        CGUIFactoryManager::CreateInstance();
        CGUIComponentManager::GetInstance().GetFactoryManager().AddUserFactory(new CGUIStandardFactory(), true);
        m_kFonts.m_pkResources->RegisterGeneralResource("layout.xml", KEYBOARD_LAYOUT, false);
        m_kFonts.m_kGfx.SetInvalidatedRect(0, 0, 800, 480);
        m_kFonts.m_kGfx.SetCliprect(CGUIRect(0, 0, 800, 480));
    }
    ~Bench()
    {
        CGUIFactoryManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
        CGUILocalisationHandler::DeleteInstance();
        CGUIProperties::DeleteInstance();
    }

    static CGUIObject* Load(const std::vector<uint8_t>& aFile)
    {
        std::vector<uint8_t> aBytes(aFile);
        aBytes.push_back(0);
        Vok_ROMFile kFile(aBytes.data(), static_cast<Vok_UInt>(aFile.size()));
        CGUIStreamReaderXML kReader;
        return CGUIComponentManager::GetInstance().GetFactoryManager().LoadDialogFromFile(&kFile);
    }

    // Glyphs drawn inside the rectangle.
    size_t GlyphsIn(const CGUIRect& rkRect) const
    {
        size_t uiCount = 0;
        for (const zvtest::GlyphCanvasWrap::Glyph& rkGlyph : m_kFonts.m_kGfx.Glyphs())
        {
            if ((rkGlyph.vX >= rkRect.GetX1()) && (rkGlyph.vX < rkRect.GetX2()) && (rkGlyph.vY >= rkRect.GetY1()) &&
                (rkGlyph.vY < rkRect.GetY2()))
            {
                ++uiCount;
            }
        }
        return uiCount;
    }

    zvtest::FontFixture m_kFonts;
};

TEST(ControlFontTest, AControlInAnUnknownFontLeavesOutItsTextAndEveryPassDrawsTheRestAndRefreshes)
{
    zvtest::LogCapture kLog;
    for (const FontCase& rkCase : FontCases())
    {
        SCOPED_TRACE(rkCase.pcName);
        Bench kBench;
        // Taken down in the stop order: the root (and with it the timer),
        // then the input media.
        zvtest::QueueInputMedia* pkInput = new zvtest::QueueInputMedia();
        struct InputEnd
        {
            ~InputEnd() { CGUIInputMedia::DeleteInstance(); }
        } kInputEnd;
        zvtest::ManualTimer* pkClock = new zvtest::ManualTimer(10000);
        std::unique_ptr<Root> pkRoot(new Root());
        const std::vector<uint8_t> aDialog = DialogWithUnknownFont(rkCase);
        kLog.Clear();
        CGUIObject* pkDialog = nullptr;
        ASSERT_NO_THROW(pkDialog = Bench::Load(aDialog)) << kLog.All();
        ASSERT_NE(nullptr, pkDialog) << kLog.All();
        pkRoot->AddObject(pkDialog);
        if (rkCase.fnCheck)
        {
            rkCase.fnCheck(*static_cast<CGUICompositeObject*>(pkDialog)->GetChild(0));
        }
        CGUIBaseTextField* pkReference =
            new CGUIBaseTextField(pkRoot.get(), kReferenceRect.GetX1(), kReferenceRect.GetY1(),
                                  kReferenceRect.GetWidth(), kReferenceRect.GetHeight(), Vok_String("Hello"), false,
                                  0xFFFFFFFFu);
        pkReference->GetLabel()->SetFont(F1);

        zvtest::GlyphCanvasWrap& rkGfx = kBench.m_kFonts.m_kGfx;
        const int iX = static_cast<int>(kControlRect.GetX1() + kControlRect.GetWidth() / 2.0f);
        const int iY = static_cast<int>(kControlRect.GetY1() + kControlRect.GetHeight() / 2.0f);
        kLog.Clear();
        for (int iPass = 0; iPass < 4; ++iPass)
        {
            SCOPED_TRACE(iPass);
            rkGfx.ClearCalls();
            rkGfx.ClearCanvas();
            // A press, a drag and a release on the control, the clock run on,
            // and the pass.
            if (iPass == 1)
            {
                pkInput->Press(iX, iY);
            }
            else if (iPass == 2)
            {
                pkInput->Move(iX, iY + 30, true);
            }
            else if (iPass == 3)
            {
                pkInput->Release(iX, iY + 30);
            }
            pkClock->Advance(40);
            pkRoot->InvalidateArea();
            pkRoot->RunOnce();
            EXPECT_EQ(1u, rkGfx.CallsOf("Refresh").size()) << kLog.All();
            EXPECT_EQ(5u, kBench.GlyphsIn(kReferenceRect)) << "the text field in a known font draws";
            EXPECT_EQ(rkCase.uiGlyphs, kBench.GlyphsIn(kControlRect));
            if (rkCase.pcOtherCall != nullptr)
            {
                EXPECT_TRUE(CallInside(rkGfx.CallsOf(rkCase.pcOtherCall), kControlRect));
            }
        }
        // What was refused is reported by the font wrapper alone.
        EXPECT_EQ(kLog.Count(kpcUnknownFont), kLog.CountLevel("ERROR: ")) << kLog.All();
    }
}

} // namespace
