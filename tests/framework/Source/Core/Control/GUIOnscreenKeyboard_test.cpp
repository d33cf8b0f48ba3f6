// The on-screen keyboard: its record in every class version and both forms,
// the keys it draws, and touches through the event handler on the manual
// clock that type into edits and input fields (long-press repeat, sub-key
// popup, page keys), with the built-in English and Russian layouts loaded in
// a dialog from both stream forms.
#include "ControlFixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "BuilderWriter.h"
#include "GUIEdit.h"
#include "GUIEditableText.h"
#include "GUIGeneralResourceManager.h"
#include "GUIInputField.h"
#include "GUIOnscreenKeyboard.h"
#include "GUIResourceFileHandler.h"
#include "ResourceImageBuilder.h"

using namespace controltest;

namespace
{

const GeneralResource_t SMALL_XML = KBD_LAYOUT_GERMAN;
const GeneralResource_t SMALL_BIN = KBD_LAYOUT_ARABIC;
const ObjectHandle_t FIELD_ID = static_cast<ObjectHandle_t>(7);
const ObjectHandle_t EDIT_ID = static_cast<ObjectHandle_t>(8);

struct Key
{
    int iType;
    std::string kString;
    uint32_t uiCode;
    uint8_t ubWeight;
    std::vector<uint32_t> auiSubCodes;
};
struct Page
{
    int iType;
    std::vector<std::vector<Key>> aakRows;
};

void WriteLayout(zvtest::StreamBuilder& rkOut, const std::vector<Page>& akPages)
{
    rkOut.CommentTag("KeyboardLayout").Int("Version", 2).UInt("Pages", static_cast<uint32_t>(akPages.size()));
    for (const Page& rkPage : akPages)
    {
        rkOut.CommentTag("Page").UInt("Type", static_cast<uint32_t>(rkPage.iType));
        rkOut.UInt("Rows", static_cast<uint32_t>(rkPage.aakRows.size()));
        for (const std::vector<Key>& rkRow : rkPage.aakRows)
        {
            rkOut.CommentTag("Row").UInt("NumKeys", static_cast<uint32_t>(rkRow.size()));
            for (const Key& rkKey : rkRow)
            {
                rkOut.CommentTag("Key").UInt("Type", static_cast<uint32_t>(rkKey.iType));
                rkOut.String("String", rkKey.kString).Hex("Code", rkKey.uiCode).UByte("Weight", rkKey.ubWeight);
                rkOut.UInt("NumSubKeys", static_cast<uint32_t>(rkKey.auiSubCodes.size()));
                for (uint32_t uiCode : rkKey.auiSubCodes)
                {
                    rkOut.CommentTag("SubKey").UInt("Type", KT_PRINTABLE_KEY).String("String", "").Hex("Code", uiCode);
                    rkOut.CommentTag("/SubKey");
                }
                rkOut.CommentTag("/Key");
            }
            rkOut.CommentTag("/Row");
        }
        rkOut.CommentTag("/Page");
    }
    rkOut.CommentTag("/KeyboardLayout");
}

// A small-letter page of three rows (the last one weighs nothing) and a
// capital page. On a keyboard 400 x 120 each row is 40 high; the first row
// holds "a" (0..100, seven sub-keys "1".."7"), "b" (100..300) and backspace
// (300..400), the second the page keys "ABC" and "123", a left arrow and a
// separator, each 100 wide.
const std::vector<Page> kSmall = {
    {PT_LOWERCASE,
     {{{KT_PRINTABLE_KEY, "a", 'a', 1, {'1', '2', '3', '4', '5', '6', '7'}},
       {KT_PRINTABLE_KEY, "b", 'b', 2, {}},
       {KT_SPECIAL_KEY, "BS", 8, 1, {}}},
      {{KT_PAGE_UPPERCASE, "ABC", 0, 1, {}},
       {KT_PAGE_NUMBERS, "123", 0, 1, {}},
       {KT_SPECIAL_KEY, "<", 0x2190, 1, {}},
       {KT_SEPARATOR, "", ' ', 1, {}}},
      {{KT_PRINTABLE_KEY, "x", 'x', 0, {}}, {KT_PRINTABLE_KEY, "y", 'y', 0, {}}}}},
    {PT_UPPERCASE, {{{KT_PRINTABLE_KEY, "A", 'A', 1, {}}, {KT_PAGE_LOWERCASE, "abc", 0, 1, {}}}}},
};

std::vector<uint8_t> ReadResource(const std::string& kName)
{
    std::ifstream kFile(std::string(ZV_RESOURCES_DIR) + "/" + kName, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(kFile), std::istreambuf_iterator<char>());
}

// Characters 8 wide, lines 16 high, ascender 12 and descender -4: the key
// labels are drawn 16 - 16 / 2 = 8 above the middle of their key.
class KeyFont : public FixedFont
{
public:
    Vok_Int GetAscender() const override { return 12; }
    Vok_Int GetDescender() const override { return -4; }
};

class OnscreenKeyboardTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        CGUIResourceFileHandler::CreateInstance();
        zvtest::XmlStreamBuilder kXml;
        WriteLayout(kXml, kSmall);
        zvtest::BinaryStreamBuilder kBin;
        WriteLayout(kBin, kSmall);
        m_aFiles = {{"small.xml", kXml.Bytes()},
                    {"small.bin", kBin.Bytes()},
                    {"KeyboardLayout_English.xml", ReadResource("KeyboardLayout_English.xml")},
                    {"KeyboardLayout_Russian.xml", ReadResource("KeyboardLayout_Russian.xml")}};
        AddFiles();
        MakeImage();
    }
    // Adds files made before the resource image exists.
    virtual void AddFiles() {}
    void MakeImage()
    {
        zvtest::ResourceImageBuilder kFiles;
        for (const auto& rkFile : m_aFiles)
        {
            kFiles.Add(rkFile.first, rkFile.second);
        }
        m_aImage = kFiles.Build();
        ASSERT_TRUE(Files().SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
        Resources().RegisterGeneralResource("small.xml", SMALL_XML, false);
        Resources().RegisterGeneralResource("small.bin", SMALL_BIN, false);
        Resources().RegisterGeneralResource("KeyboardLayout_English.xml", KBD_LAYOUT_ENGLISH, false);
        Resources().RegisterGeneralResource("KeyboardLayout_Russian.xml", KBD_LAYOUT_RUSSIAN, false);
    }
    void TearDown() override
    {
        ControlTest::TearDown();
        CGUIGeneralResourceManager::DeleteInstance();
        delete &Files();
    }
    CGUIResourceFileHandler& Files() { return CGUIComponentManager::GetInstance().GetResourceFileHandler(); }
    CGUIResourceManager& Resources() { return CGUIComponentManager::GetInstance().GetResourceManager(); }

    // A keyboard of the small layout at (100, 300), 400 x 120, typing into
    // an edit at the top of the screen, and drawn once.
    CGUIOnscreenKeyboard* MakeKeyboard(GeneralResource_t eLayout = SMALL_XML)
    {
        m_pkEdit = new CGUIEdit(m_pkRoot, 10.0f, 10.0f, 200.0f, 20.0f, Vok_String(""), CGUIEdit::AC_ALL, EDIT_ID);
        CGUIOnscreenKeyboard* pkKeyboard = new CGUIOnscreenKeyboard();
        pkKeyboard->SetParent(m_pkRoot);
        pkKeyboard->SetRelXPos(100.0f);
        pkKeyboard->SetRelYPos(300.0f);
        pkKeyboard->SetWidth(400.0f);
        pkKeyboard->SetHeight(120.0f);
        pkKeyboard->SetImages(DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
        pkKeyboard->SetFont(DUMMY_FONT);
        pkKeyboard->SetTargetObject(EDIT_ID);
        pkKeyboard->SetLayout(eLayout);
        Settle();
        return pkKeyboard;
    }

    void Mouse(EventType_t eType, float vX, float vY)
    {
        CGUIMouseEvent kEvent(eType, static_cast<int>(vX), static_cast<int>(vY), eType == ET_LBUTTONDOWN, false, 0,
                              0.0f);
        Handler().HandleEvent(&kEvent);
    }
    void Down(float vX, float vY) { Mouse(ET_LBUTTONDOWN, vX, vY); }
    void Move(float vX, float vY)
    {
        CGUIMouseEvent kEvent(ET_MOUSEMOVE, static_cast<int>(vX), static_cast<int>(vY), true, false, 0, 0.0f);
        Handler().HandleEvent(&kEvent);
    }
    void Up(float vX, float vY) { Mouse(ET_LBUTTONUP, vX, vY); }
    // A touch as a user gives it: pressed and released at one place, with a
    // redraw after each.
    void Tap(float vX, float vY)
    {
        Down(vX, vY);
        Settle();
        Up(vX, vY);
        Settle();
    }
    void Run(unsigned int uiMs)
    {
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }
    static std::string Text(const CGUIEdit& rkEdit) { return zvtest::Utf8(rkEdit.GetLabel()->GetText()); }

    // Everything drawn in one redraw of the whole screen, and the texts
    // drawn from y 250 down (the keyboard's).
    std::vector<std::string> Redraw()
    {
        m_pkRoot->UpdateInvalidation();
        m_pkGfx->ClearCalls();
        m_kFont.m_aDrawn.clear();
        m_pkGfx->InvalidateRect(CGUIRect(0.0f, 0.0f, 800.0f, 480.0f));
        m_pkGfx->RedrawGUI();
        std::vector<std::string> aCalls = m_pkGfx->Calls();
        m_pkGfx->ClearCalls();
        return aCalls;
    }
    std::vector<std::string> KeyboardTexts() const
    {
        std::vector<std::string> aTexts;
        for (const std::string& rkText : m_kFont.m_aDrawn)
        {
            float vX = 0.0f;
            float vY = 0.0f;
            if ((std::sscanf(rkText.c_str(), "Text %f %f", &vX, &vY) == 2) && (vY >= 250.0f))
            {
                aTexts.push_back(rkText);
            }
        }
        return aTexts;
    }

    KeyFont m_kFont;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> m_aFiles;
    std::vector<uint8_t> m_aImage;
    CGUIEdit* m_pkEdit = nullptr;
};

// The record: the object part, then the keyboard's fields as the version has
// them.
void KeyboardRecord(zvtest::StreamBuilder& rkB, int iVersion, int iLayout, bool bFlags)
{
    rkB.ClassVersion(iVersion);
    ObjectRecord(rkB, 100.0f, 300.0f, 400.0f, 120.0f);
    rkB.CommentTag("GUIOnscreenKeyboard");
    rkB.Int("Layout", iLayout).Int("Font", 0);
    rkB.Color("FontColor", 0xFF010203u).ColorProperty("FontColorSelected", GUI_PROP_DEFAULT_COLOR);
    rkB.Int("ButtonImage", 0).Color("BackgroundColor", 0xFF111111u);
    rkB.Int("ButtonImageSelected", 0).Color("BackgroundColorSelected", 0xFF222222u);
    if (iVersion >= 2)
    {
        rkB.Int("OverlayImage", 0).Color("BackgroundColorOverlay", 0xFF333333u).Bool("UseOverlay", bFlags);
    }
    if (iVersion >= 3)
    {
        rkB.Bool("AllowSubChars", bFlags);
    }
    NinePatch(rkB, 1, 2, 3, 4);
    rkB.Int("TargetObject", EDIT_ID);
    rkB.CommentTag("/GUIOnscreenKeyboard");
}

TEST_F(OnscreenKeyboardTest, RecordOfEveryVersionReadsInBothForms)
{
    struct Case
    {
        int iVersion;
        bool bFlags;
        bool bOverlay, bSubChars;
        uint32_t uiOverlayColor;
    };
    // Version 1 has no overlay fields: the bubble is on, white; versions 1
    // and 2 allow sub-keys.
    for (const Case& rkCase : {Case{1, false, true, true, 0xFFFFFFFFu}, Case{2, false, false, true, 0xFF333333u},
                               Case{3, false, false, false, 0xFF333333u}, Case{3, true, true, true, 0xFF333333u}})
    {
        SCOPED_TRACE(rkCase.iVersion);
        ForBothForms([&](zvtest::StreamBuilder& rkB) { KeyboardRecord(rkB, rkCase.iVersion, SMALL_BIN, rkCase.bFlags); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         CGUIOnscreenKeyboard kKeyboard;
                         fnRead([&] { kKeyboard.ReadFromStream(); });
                         EXPECT_EQ(rkCase.bOverlay, kKeyboard.GetUseOverlay());
                         EXPECT_EQ(rkCase.bSubChars, kKeyboard.GetAllowSubChars());
                         EXPECT_EQ(rkCase.uiOverlayColor,
                                   kKeyboard.GetColorValue(CGUIOnscreenKeyboard::INDEX_BACKGROUND_COLOR_OVERLAY));
                         EXPECT_EQ(0xFF010203u, kKeyboard.GetColorValue(CGUIOnscreenKeyboard::INDEX_FONT_COLOR));
                         EXPECT_EQ(CT_PROPERTY,
                                   kKeyboard.GetColorProperty(CGUIOnscreenKeyboard::INDEX_FONT_COLOR_SELECTED).eType);
                         EXPECT_EQ(DUMMY_IMAGE, kKeyboard.GetImageOverlay());
                         EXPECT_EQ(2u, kKeyboard.GetNinePatch().GetBottom());
                         EXPECT_EQ(EDIT_ID, kKeyboard.GetTargetObject());
                         EXPECT_FALSE(kKeyboard.IsFocussable());
                         // The layout named in the record is loaded (from its
                         // binary file) and measured for the keyboard's size.
                         ASSERT_NE(nullptr, kKeyboard.GetLayoutModel());
                         const KeyboardPage_t* pkPage = kKeyboard.GetLayoutModel()->GetPage(0);
                         ASSERT_NE(nullptr, pkPage);
                         EXPECT_EQ(300.0f, pkPage->pkLines[0]->pkKeys[1]->kRect.GetX2());
                         EXPECT_EQ(80.0f, pkPage->pkLines[1]->kRect.GetY2());
                     });
    }
}

TEST_F(OnscreenKeyboardTest, WrittenRecordReadsBackTheSameKeyboard)
{
    CGUIOnscreenKeyboard* pkKeyboard = MakeKeyboard();
    pkKeyboard->SetUseOverlay(true);
    pkKeyboard->SetColorProperty(CGUIOnscreenKeyboard::INDEX_BACKGROUND_COLOR_SELECTED, 0xFF123456u);
    zvtest::XmlStreamBuilder kFirst;
    {
        zvtest::BuilderWriter kWriter(kFirst);
        pkKeyboard->WriteToStream(true);
    }
    const std::vector<uint8_t> aFirst = kFirst.Bytes();
    const std::string kText(aFirst.begin(), aFirst.end());
    EXPECT_NE(std::string::npos, kText.find("<ControlClassID>-70</ControlClassID>")) << kText;
    EXPECT_NE(std::string::npos, kText.find("<ClassVersion>3</ClassVersion>")) << kText;

    for (bool bBinary : {false, true})
    {
        std::unique_ptr<zvtest::StreamBuilder> pkOut;
        if (bBinary)
            pkOut.reset(new zvtest::BinaryStreamBuilder());
        else
            pkOut.reset(new zvtest::XmlStreamBuilder());
        {
            zvtest::BuilderWriter kWriter(*pkOut);
            pkKeyboard->WriteToStream(false);
        }
        CGUIOnscreenKeyboard kCopy;
        if (bBinary)
            ReadWith<CGUIStreamReaderBinary>(pkOut->Bytes(), [&] { kCopy.ReadFromStream(); });
        else
            ReadWith<CGUIStreamReaderXML>(pkOut->Bytes(), [&] { kCopy.ReadFromStream(); });
        zvtest::XmlStreamBuilder kSecond;
        {
            zvtest::BuilderWriter kWriter(kSecond);
            kCopy.WriteToStream(true);
        }
        EXPECT_EQ(aFirst, kSecond.Bytes()) << bBinary;
        EXPECT_NE(nullptr, kCopy.GetLayoutModel());
    }
}

TEST_F(OnscreenKeyboardTest, FactoryMakesItForItsClassID)
{
    struct OpenFactory : public CGUIStandardFactory
    {
        using CGUIStandardFactory::CreateControl;
    } kFactory;
    CGUIObject* pkObject = kFactory.CreateControl(GUI_ONSCREEN_KEYBOARD);
    EXPECT_NE(nullptr, dynamic_cast<CGUIOnscreenKeyboard*>(pkObject));
    delete pkObject;
}

TEST_F(OnscreenKeyboardTest, DrawsEveryKeyOfTheShownPageAtItsPlace)
{
    CGUIOnscreenKeyboard* pkKeyboard = MakeKeyboard();
    const std::vector<std::string> aCalls = Redraw();
    // Without a key image the key area is filled in the background colour.
    const auto kFill = std::find(aCalls.begin(), aCalls.end(), "FilledRect 100 300 500 420");
    ASSERT_NE(aCalls.end(), kFill);
    EXPECT_EQ("Color FFCCCCCC", *(kFill - 1));
    // Labels centred in their key, 8 above its middle: "a" in 100..200 at
    // y 300..340, "b" in 200..400, "BS" in 400..500, the second row at
    // y 340..380 (the separator's label is the space of its code); the row
    // of no weight draws nothing.
    const std::vector<std::string> aExpected = {"Text 146 312 a",   "Text 296 312 b",   "Text 442 312 BS",
                                                "Text 138 352 ABC", "Text 238 352 123", "Text 346 352 <",
                                                "Text 446 352  "};
    EXPECT_EQ(aExpected, KeyboardTexts());

    // With key images every key gets its nine-patch, a pressed key the
    // selected image, drawn again on top of the others.
    pkKeyboard->SetImages(static_cast<ImageResource_t>(3), static_cast<ImageResource_t>(4), DUMMY_IMAGE);
    Down(250.0f, 320.0f);
    const std::vector<std::string> aPatches = Only(Redraw(), "NinePatch");
    const std::vector<std::string> aExpectedPatches = {
        "NinePatch 3 100 300 200 340 5 5 5 5 255", "NinePatch 4 200 300 400 340 5 5 5 5 255",
        "NinePatch 3 400 300 500 340 5 5 5 5 255", "NinePatch 3 100 340 200 380 5 5 5 5 255",
        "NinePatch 3 200 340 300 380 5 5 5 5 255", "NinePatch 3 300 340 400 380 5 5 5 5 255",
        "NinePatch 3 400 340 500 380 5 5 5 5 255", "NinePatch 4 200 300 400 340 5 5 5 5 255"};
    EXPECT_EQ(aExpectedPatches, aPatches);
    Up(250.0f, 320.0f);

    // With the bubble the selected key is drawn one key height taller, in
    // the overlay colour when there is no overlay image, its label in the
    // upper key.
    pkKeyboard->SetUseOverlay(true);
    Down(150.0f, 320.0f);
    const std::vector<std::string> aBubble = Redraw();
    const auto kBubble = std::find(aBubble.begin(), aBubble.end(), "FilledRect 105 260 205 340");
    ASSERT_NE(aBubble.end(), kBubble) << "the bubble is moved 5 inside the keyboard";
    EXPECT_EQ("Color FFFFFFFF", *(kBubble - 1));
    EXPECT_EQ("Text 151 272 a", KeyboardTexts().back());
    Up(150.0f, 320.0f);
}

TEST_F(OnscreenKeyboardTest, WithoutALayoutItSaysSo)
{
    MakeKeyboard(DUMMY_RESOURCE);
    const std::vector<std::string> aCalls = Redraw();
    EXPECT_NE(aCalls.end(), std::find(aCalls.begin(), aCalls.end(), "FilledRect 100 300 500 420"));
    // "No Layout Loaded" is 16 characters: 128 x 16, centred.
    EXPECT_EQ(std::vector<std::string>{"Text 236 352 No Layout Loaded"}, KeyboardTexts());
    Tap(150.0f, 320.0f);
    EXPECT_EQ("", Text(*m_pkEdit));
}

TEST_F(OnscreenKeyboardTest, TouchesTypeIntoTheTargetEdit)
{
    MakeKeyboard();
    Tap(150.0f, 320.0f);
    // Held long: without sub-keys allowed it still types once.
    Down(250.0f, 320.0f);
    Run(2000);
    Up(250.0f, 320.0f);
    Tap(150.0f, 320.0f);
    EXPECT_EQ("aba", Text(*m_pkEdit));
    EXPECT_TRUE(m_kLog.Contains("DEBUG: char: b code: 98\n"));
    // The left arrow moves the caret instead of typing.
    Tap(350.0f, 360.0f);
    Tap(250.0f, 320.0f);
    EXPECT_EQ("abba", Text(*m_pkEdit));
    // A separator and a row without width type nothing.
    Tap(450.0f, 360.0f);
    Tap(150.0f, 400.0f);
    EXPECT_EQ("abba", Text(*m_pkEdit));
}

TEST_F(OnscreenKeyboardTest, HeldBackspaceRepeatsOnTheClockAndNotOnRelease)
{
    MakeKeyboard();
    m_pkEdit->SetTextString("abcdef");
    m_pkEdit->DoKeyDown(GK_END, 0);
    Down(450.0f, 320.0f);
    Run(499);
    EXPECT_EQ("abcdef", Text(*m_pkEdit));
    Run(1);
    EXPECT_EQ("abcde", Text(*m_pkEdit));
    Run(250);
    EXPECT_EQ("abcd", Text(*m_pkEdit));
    Run(250);
    EXPECT_EQ("abc", Text(*m_pkEdit));
    Up(450.0f, 320.0f);
    EXPECT_EQ("abc", Text(*m_pkEdit));
    Run(1000);
    EXPECT_EQ("abc", Text(*m_pkEdit));
    // A short press deletes one on release.
    Tap(450.0f, 320.0f);
    EXPECT_EQ("ab", Text(*m_pkEdit));
}

TEST_F(OnscreenKeyboardTest, LongPressOpensTheSubKeyPopupAndTheFingerPicksOne)
{
    CGUIOnscreenKeyboard* pkKeyboard = MakeKeyboard();
    pkKeyboard->SetAllowSubChars(true);
    Down(150.0f, 320.0f);
    Run(500);
    EXPECT_TRUE(pkKeyboard->IsShowingSubChars());
    // Seven sub-keys in two rows of four, two key heights (80) high: the
    // top row of keys leaves no room above, so the keyboard grows upwards by
    // 80 and keeps its key area at the bottom.
    EXPECT_TRUE(pkKeyboard->IsExpanded());
    EXPECT_EQ(220.0f, pkKeyboard->GetRelYPos());
    EXPECT_EQ(200.0f, pkKeyboard->GetHeight());
    Settle();
    // Four keys 100 wide do not fit: each is narrowed to (400 - 10) / 4;
    // centred on "a" the popup would begin left of the keyboard and starts 5
    // inside it; its top is the key's top less its height plus 5.
    const CGUIRect kPopup = pkKeyboard->GetSubCharsRect();
    EXPECT_EQ(105.0f, kPopup.GetX1());
    EXPECT_EQ(225.0f, kPopup.GetY1());
    EXPECT_EQ(495.0f, kPopup.GetX2());
    EXPECT_EQ(305.0f, kPopup.GetY2());
    const std::vector<std::string> aPopup = Only(Redraw(), "Rect ");
    EXPECT_EQ(std::vector<std::string>{"Rect 105 225 495 305"}, aPopup);

    // Sliding onto the third sub-key (the second column starts at 202.5)
    // and releasing types it.
    Move(340.0f, 240.0f);
    EXPECT_TRUE(pkKeyboard->GetSelection().bSubCharsSelected);
    EXPECT_EQ(2u, pkKeyboard->GetSelection().uiSubCharsKeyIndex);
    Up(340.0f, 240.0f);
    EXPECT_EQ("3", Text(*m_pkEdit));
    EXPECT_FALSE(pkKeyboard->IsShowingSubChars());
    EXPECT_FALSE(pkKeyboard->IsExpanded());
    EXPECT_EQ(300.0f, pkKeyboard->GetRelYPos());
    EXPECT_EQ(120.0f, pkKeyboard->GetHeight());

    // Sliding from a key with a chosen sub-key to another key types that key.
    Settle();
    Down(150.0f, 320.0f);
    Run(500);
    Settle();
    Move(340.0f, 240.0f);
    Move(250.0f, 320.0f);
    Up(250.0f, 320.0f);
    EXPECT_EQ("3b", Text(*m_pkEdit));
}

TEST_F(OnscreenKeyboardTest, PageKeysSwitchOnlyToPagesTheLayoutHas)
{
    CGUIOnscreenKeyboard* pkKeyboard = MakeKeyboard();
    Tap(250.0f, 360.0f);
    EXPECT_EQ(0, pkKeyboard->GetCurrentPageIndex());
    Tap(150.0f, 360.0f);
    EXPECT_EQ(1, pkKeyboard->GetCurrentPageIndex());
    // The capital page has one row: keys are the full 120 high.
    Tap(150.0f, 400.0f);
    EXPECT_EQ("A", Text(*m_pkEdit));
    Tap(350.0f, 310.0f);
    EXPECT_EQ(0, pkKeyboard->GetCurrentPageIndex());
    Tap(150.0f, 310.0f);
    EXPECT_EQ("Aa", Text(*m_pkEdit));
}

TEST_F(OnscreenKeyboardTest, ResizingRecomputesTheKeys)
{
    CGUIOnscreenKeyboard* pkKeyboard = MakeKeyboard(SMALL_BIN);
    pkKeyboard->SetWidth(800.0f);
    pkKeyboard->SetHeight(60.0f);
    const KeyboardKey_t& rkB = *pkKeyboard->GetLayoutModel()->GetPage(0)->pkLines[0]->pkKeys[1];
    EXPECT_EQ(200.0f, rkB.kRect.GetX1());
    EXPECT_EQ(600.0f, rkB.kRect.GetX2());
    EXPECT_EQ(20.0f, rkB.kRect.GetY2());
    Settle();
    Tap(500.0f, 305.0f);
    EXPECT_EQ("b", Text(*m_pkEdit));
}

// The keyboard types into the edit of an input field named by its ID, also
// when that edit is not focussed; without a target it types into the
// focussed edit, and with a target that is no edit nothing happens.
TEST_F(OnscreenKeyboardTest, TargetsAreResolvedBeforeEveryKey)
{
    CGUIOnscreenKeyboard* pkKeyboard = MakeKeyboard();
    CGUIInputField* pkField = new CGUIInputField(m_pkRoot, 300.0f, 10.0f, 200.0f, 30.0f, Vok_String(""),
                                                 CGUIEdit::AC_ALL, FIELD_ID);
    Settle();
    pkKeyboard->SetTargetObject(FIELD_ID);
    Tap(150.0f, 320.0f);
    EXPECT_EQ("a", zvtest::Utf8(pkField->GetText()));
    EXPECT_EQ(pkField->GetEdit(), pkKeyboard->GetObject());

    pkKeyboard->SetTargetObject(NO_HANDLE);
    ASSERT_TRUE(m_pkEdit->RequestFocus());
    Tap(250.0f, 320.0f);
    EXPECT_EQ("b", Text(*m_pkEdit));
    pkKeyboard->SetTargetObject(static_cast<ObjectHandle_t>(99));
    Tap(250.0f, 320.0f);
    EXPECT_EQ(nullptr, pkKeyboard->GetObject());
    EXPECT_EQ("b", Text(*m_pkEdit));
    EXPECT_EQ("a", zvtest::Utf8(pkField->GetText()));
}

TEST_F(OnscreenKeyboardTest, ABrokenLayoutLeavesNoModelAndAMissingOneIsReported)
{
    CGUIOnscreenKeyboard* pkKeyboard = MakeKeyboard();
    {
        zvtest::XmlStreamBuilder kXml;
        WriteLayout(kXml, kSmall);
        std::vector<uint8_t> aBytes = kXml.Bytes();
        aBytes.resize(aBytes.size() / 2);
        Vok_ROMFile* pkFile = new Vok_ROMFile(aBytes.data(), static_cast<Vok_UInt>(aBytes.size()));
        pkKeyboard->LoadLayout(pkFile, "xml");
        delete pkFile;
    }
    EXPECT_EQ(nullptr, pkKeyboard->GetLayoutModel());
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIOnscreenKeyboard::LoadLayout: Caught a streaming exception."));
    Tap(150.0f, 320.0f);
    EXPECT_EQ("", Text(*m_pkEdit));

    m_kLog.Clear();
    Resources().RegisterGeneralResource("", SMALL_BIN, false);
    pkKeyboard->SetLayout(SMALL_BIN);
    EXPECT_EQ(1u, m_kLog.Count("ERROR: layout file not found!\n"));
}

// A dialog with an input field and a keyboard of a built-in layout, loaded
// from its XML and its binary form; touches at the places where the keys are
// drawn type into the field.
class KeyboardDialogTest : public OnscreenKeyboardTest
{
protected:
    // The dialogs are written before the layouts are registered: their
    // keyboards only record the layout's ID.
    void AddFiles() override
    {
        for (GeneralResource_t eLayout : {KBD_LAYOUT_ENGLISH, KBD_LAYOUT_RUSSIAN})
        {
            CGUICompositeObject* pkDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 800.0f, 480.0f);
            pkDialog->SetXMLTag("GUICompositeObject");
            new CGUIInputField(pkDialog, 10.0f, 10.0f, 300.0f, 40.0f, Vok_String(""), CGUIEdit::AC_ALL, FIELD_ID);
            CGUIOnscreenKeyboard* pkKeyboard = new CGUIOnscreenKeyboard();
            pkDialog->AddObject(pkKeyboard);
            pkKeyboard->SetRelYPos(240.0f);
            pkKeyboard->SetWidth(800.0f);
            pkKeyboard->SetHeight(240.0f);
            pkKeyboard->SetFont(DUMMY_FONT);
            pkKeyboard->SetImages(DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
            pkKeyboard->SetTargetObject(FIELD_ID);
            pkKeyboard->SetLayout(eLayout);
            const std::string kName = (eLayout == KBD_LAYOUT_ENGLISH) ? "english" : "russian";
            zvtest::XmlStreamBuilder kXml;
            kXml.FileHeader("Dialog", 1);
            zvtest::BinaryStreamBuilder kBin;
            kBin.FileHeader("Dialog", 1);
            for (zvtest::StreamBuilder* pkOut :
                 {static_cast<zvtest::StreamBuilder*>(&kXml), static_cast<zvtest::StreamBuilder*>(&kBin)})
            {
                zvtest::BuilderWriter kWriter(*pkOut);
                pkDialog->WriteToStream(true);
            }
            delete pkDialog;
            m_aFiles.emplace_back(kName + ".xml", kXml.Bytes());
            m_aFiles.emplace_back(kName + ".bin", kBin.Bytes());
        }
    }

    CGUIInputField* Load(const char* pcName, FileType_t eForm)
    {
        Factories().SetDefaultStreamingMode(eForm);
        bool bSnapshot = false;
        GUIBitmapPlaneID_t uiPlane = 0;
        m_pkDialog = m_pkRoot->LoadDialog(pcName, bSnapshot, uiPlane);
        EXPECT_NE(nullptr, m_pkDialog);
        if (m_pkDialog == nullptr)
        {
            return nullptr;
        }
        m_pkDialog->SetParent(m_pkRoot);
        Settle();
        return dynamic_cast<CGUIInputField*>(m_pkRoot->GetObjectByID(FIELD_ID, false));
    }
    void Unload()
    {
        delete m_pkDialog;
        m_pkDialog = nullptr;
        Settle();
    }

    CGUIObject* m_pkDialog = nullptr;
};

TEST_F(KeyboardDialogTest, TouchesTypeEnglishWithShiftPagesAndBackspace)
{
    for (FileType_t eForm : {FILE_TYPE_XML, FILE_TYPE_BINARY})
    {
        SCOPED_TRACE((eForm == FILE_TYPE_XML) ? "xml" : "binary");
        m_kLog.Clear();
        CGUIInputField* pkField = Load("english", eForm);
        ASSERT_NE(nullptr, pkField);
        // The keyboard fills the lower half, 4 rows of 60. The capital page
        // comes first: "H" is the sixth of nine keys in the second row.
        Tap(489.0f, 330.0f);
        // "abc" (weight 2 of 11) at the left of the third row: small letters.
        Tap(70.0f, 390.0f);
        // "i", the eighth of ten keys in the top row.
        Tap(600.0f, 270.0f);
        // "x", then backspace (weight 2 of 11 at the right) takes it back.
        Tap(254.0f, 390.0f);
        Tap(727.0f, 390.0f);
        // "123" (2 of 10 in the bottom row), then "1".
        Tap(80.0f, 450.0f);
        Tap(40.0f, 270.0f);
        EXPECT_EQ("Hi1", zvtest::Utf8(pkField->GetText())) << m_kLog.All();
        Unload();
    }
}

TEST_F(KeyboardDialogTest, TouchesTypeRussian)
{
    for (FileType_t eForm : {FILE_TYPE_XML, FILE_TYPE_BINARY})
    {
        SCOPED_TRACE((eForm == FILE_TYPE_XML) ? "xml" : "binary");
        CGUIInputField* pkField = Load("russian", eForm);
        ASSERT_NE(nullptr, pkField);
        // Capital page: the ninth of eleven keys in the second row.
        Tap(618.0f, 330.0f);
        // "abc" (2 of 13) switches to the small letters, then the fourth key
        // of the second row.
        Tap(61.0f, 390.0f);
        Tap(254.0f, 330.0f);
        // Space (6 of 10 in the bottom row).
        Tap(400.0f, 450.0f);
        EXPECT_EQ("\xD0\x94\xD0\xB0 ", zvtest::Utf8(pkField->GetText()));
        Unload();
    }
}

} // namespace
