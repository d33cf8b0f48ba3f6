// The button keyboard: pages and key buttons built from layouts of both
// versions in both forms, the keys' codes and page switching when they are
// touched, and the record in every class version.
#include "ControlFixture.h"

#include "BuilderWriter.h"
#include "GUIButton.h"
#include "GUICommandHandler.h"
#include "GUIEdit.h"
#include "GUIEditableText.h"
#include "GUIGeneralResourceManager.h"
#include "GUIKeyboard.h"
#include "GUIOnscreenKeyboardLayout.h"
#include "GUIResourceFileHandler.h"
#include "GUIText.h"
#include "ResourceImageBuilder.h"

using namespace controltest;

namespace
{

// The tests use V1_LAYOUT and V2_LAYOUT only as the resource IDs under which SetUp registers the
// version-1 XML file and the version-2 binary file. The record test later moves the first file's
// name onto V2_LAYOUT.
const GeneralResource_t V1_LAYOUT = KBD_LAYOUT_GERMAN;
const GeneralResource_t V2_LAYOUT = KBD_LAYOUT_ENGLISH;
// Handle of the edit that MakeKeyboard creates. The record test makes it the keyboard's target
// object and checks that it survives writing and reading.
const ObjectHandle_t EDIT_ID = static_cast<ObjectHandle_t>(8);

// One version-1 row: vWidth is the share of the keyboard's width the row fills, centred, and
// akChars are its keys in order. Plain letters type themselves, "BACK", "SPACE" and "ENTER" become
// special keys with their own labels, and page names such as "abc" become page keys.
struct V1Row
{
    float vWidth;
    std::vector<std::string> akChars;
};

// Four groups: capital letters, small letters, digits, symbols.
void WriteVersion1(zvtest::StreamBuilder& rkOut, const std::vector<std::vector<V1Row>>& aakGroups)
{
    // No group count is written, so the outer vector's entries in the order capital, small,
    // digits, symbols are the whole layout. An empty group writes only RowCount 0. Each count is
    // written ahead of the items it counts, which is what the key-count test relies on.
    rkOut.CommentTag("KeyboardLayout").Int("Version", 1);
    for (const auto& rkGroup : aakGroups)
    {
        rkOut.CommentTag("Group").Int("RowCount", static_cast<int32_t>(rkGroup.size()));
        for (const V1Row& rkRow : rkGroup)
        {
            rkOut.CommentTag("Row").Float("RowWidth", rkRow.vWidth);
            rkOut.Int("CharCount", static_cast<int32_t>(rkRow.akChars.size()));
            for (const std::string& rkChar : rkRow.akChars)
            {
                rkOut.String("Char", rkChar);
            }
            rkOut.CommentTag("/Row");
        }
        rkOut.CommentTag("/Group");
    }
    rkOut.CommentTag("/KeyboardLayout");
}

// One version-2 key: its label, the weight that sets its share of the row's width, and how many
// sub keys to write after it.
struct V2Key
{
    std::string kString;
    uint8_t ubWeight;
    int iSubKeys;
};
struct V2Page
{
    // Written as the page's Type. The tests show that PT_LOWERCASE and PT_UPPERCASE pages get
    // buttons and that pages of types 0 and 5 build nothing.
    int iType;
    std::vector<std::vector<V2Key>> aakRows;
};

// iVersion lets the version test write a valid body under an unsupported version number. Every key
// gets Type 1 and Code 0, and every sub key gets the same fixed string and code, so iSubKeys only
// changes how much the reader has to get through ("b" in kV2 has three).
void WriteVersion2(zvtest::StreamBuilder& rkOut, const std::vector<V2Page>& akPages, int iVersion = 2)
{
    rkOut.CommentTag("KeyboardLayout").Int("Version", iVersion).UInt("Pages", static_cast<uint32_t>(akPages.size()));
    for (const V2Page& rkPage : akPages)
    {
        rkOut.CommentTag("Page").UInt("Type", static_cast<uint32_t>(rkPage.iType));
        rkOut.UInt("Rows", static_cast<uint32_t>(rkPage.aakRows.size()));
        for (const auto& rkRow : rkPage.aakRows)
        {
            rkOut.CommentTag("Row").Int("NumKeys", static_cast<int32_t>(rkRow.size()));
            for (const V2Key& rkKey : rkRow)
            {
                // Code is always 0 here, yet the typing tests get "A", "b" and "c" into the edit,
                // so with this code the character typed follows the key's String.
                rkOut.CommentTag("Key").UInt("Type", 1).String("String", rkKey.kString).UInt("Code", 0);
                rkOut.UByte("Weight", rkKey.ubWeight).UInt("NumSubKeys", static_cast<uint32_t>(rkKey.iSubKeys));
                for (int i = 0; i < rkKey.iSubKeys; ++i)
                {
                    rkOut.CommentTag("SubKey").UInt("Type", 1).String("String", "s").Hex("Code", 0x73);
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

// Capital letters: a row 0.8 wide of four keys and a page key alone; small
// letters: "b" and the page key back.
const std::vector<std::vector<V1Row>> kV1 = {{{0.8f, {"B", "BACK", "SPACE", "ENTER"}}, {1.0f, {"abc"}}},
                                             {{1.0f, {"b", "ABC"}}},
                                             {},
                                             {}};

// Small letters: weights 1, 2, 1 and a row of no weight; pages of the types
// 0 and 5 that build nothing; capital letters with the page key back.
const std::vector<V2Page> kV2 = {{PT_LOWERCASE, {{{"a", 1, 0}, {"b", 2, 3}, {"c", 1, 0}}, {{"x", 0, 0}, {"y", 0, 0}}}},
                                 {0, {{{"q", 1, 0}}}},
                                 {5, {{{"r", 1, 0}}}},
                                 {PT_UPPERCASE, {{{"A", 1, 0}, {"abc", 1, 0}}}}};

// Fixture with both layout files loaded as resources, a helper that builds a keyboard with a
// focussed edit, and helpers that find pages and buttons, tap keys and read the edit's text.
class KeyboardTest : public ControlTest
{
protected:
    // Builds the two layout files in memory, packs them into one resource image, hands that to the
    // resource file handler and registers each file name under its layout ID. The image is kept in
    // m_aImage rather than a local so the memory passed by pointer stays alive until the fixture
    // is destroyed.
    void SetUp() override
    {
        ControlTest::SetUp();
        // Creates the handler that GetResourceFileHandler returns below. TearDown deletes it
        // through that same reference.
        CGUIResourceFileHandler::CreateInstance();
        zvtest::XmlStreamBuilder kV1Xml;
        WriteVersion1(kV1Xml, kV1);
        zvtest::BinaryStreamBuilder kV2Bin;
        WriteVersion2(kV2Bin, kV2);
        zvtest::ResourceImageBuilder kFiles;
        kFiles.Add("v1.xml", kV1Xml.Bytes());
        kFiles.Add("v2.bin", kV2Bin.Bytes());
        m_aImage = kFiles.Build();
        ASSERT_TRUE(CGUIComponentManager::GetInstance().GetResourceFileHandler().SetResourceData(
            m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
        Resources().RegisterGeneralResource("v1.xml", V1_LAYOUT, false);
        Resources().RegisterGeneralResource("v2.bin", V2_LAYOUT, false);
    }
    void TearDown() override
    {
        // The base teardown runs first, then the singletons created in SetUp are destroyed.
        ControlTest::TearDown();
        CGUIGeneralResourceManager::DeleteInstance();
        delete &CGUIComponentManager::GetInstance().GetResourceFileHandler();
    }
    CGUIResourceManager& Resources() { return CGUIComponentManager::GetInstance().GetResourceManager(); }

    // A keyboard 400 x 200 at (200, 250) and a focussed edit above it.
    CGUIKeyboard* MakeKeyboard(GeneralResource_t eLayout)
    {
        // The edit is created before the keyboard and only gets focus after Settle. Since the
        // keyboard's buttons are not focussable, taps leave the focus on the edit, and the typed
        // characters land there.
        m_pkEdit = new CGUIEdit(m_pkRoot, 10.0f, 10.0f, 200.0f, 20.0f, Vok_String(""), CGUIEdit::AC_ALL, EDIT_ID);
        CGUIKeyboard* pkKeyboard = new CGUIKeyboard();
        pkKeyboard->SetParent(m_pkRoot);
        pkKeyboard->SetRelXPos(200.0f);
        pkKeyboard->SetRelYPos(250.0f);
        pkKeyboard->SetWidth(400.0f);
        pkKeyboard->SetHeight(200.0f);
        pkKeyboard->SetImages(DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
        pkKeyboard->SetFont(DUMMY_FONT);
        pkKeyboard->SetLayout(eLayout);
        Settle();
        EXPECT_TRUE(m_pkEdit->RequestFocus());
        return pkKeyboard;
    }

    // Looks up a page by its ID among the keyboard's children and returns nullptr if that child is
    // not a composite.
    static CGUICompositeObject* Page(CGUIKeyboard& rkKeyboard, ObjectHandle_t eID)
    {
        return dynamic_cast<CGUICompositeObject*>(rkKeyboard.GetObjectByID(eID, false));
    }
    // Returns nullptr when the page is missing or the child at uiIndex is not a button. The
    // ASSERT_NE in the first test relies on this.
    static CGUIButton* Button(CGUIKeyboard& rkKeyboard, ObjectHandle_t ePage, unsigned int uiIndex)
    {
        CGUICompositeObject* pkPage = Page(rkKeyboard, ePage);
        return (pkPage != nullptr) ? dynamic_cast<CGUIButton*>(pkPage->GetChild(uiIndex)) : nullptr;
    }
    static std::string Label(const CGUIButton& rkButton)
    {
        // An unlabelled button gives an empty string rather than dereferencing a null label.
        return (rkButton.GetLabel() != nullptr) ? zvtest::Utf8(rkButton.GetLabel()->GetText()) : std::string();
    }
    // "x y width height" of the button, relative to its page.
    static std::string Place(const CGUIButton& rkButton)
    {
        return ControlGfx::Num(rkButton.GetRelXPos()) + " " + ControlGfx::Num(rkButton.GetRelYPos()) + " " +
               ControlGfx::Num(rkButton.GetWidth()) + " " + ControlGfx::Num(rkButton.GetHeight());
    }
    // Presses and releases at the button's centre, truncated to whole pixels. It then processes
    // the command handler so the key's command has reached the edit, or switched the page, before
    // Text() or Visible() is read.
    void Tap(const CGUIButton& rkButton)
    {
        const int iX = static_cast<int>(rkButton.GetAbsXPosCenter());
        const int iY = static_cast<int>(rkButton.GetAbsYPosCenter());
        CGUIMouseEvent kDown(ET_LBUTTONDOWN, iX, iY, true, false, 0, 0.0f);
        Handler().HandleEvent(&kDown);
        CGUIMouseEvent kUp(ET_LBUTTONUP, iX, iY, false, false, 0, 0.0f);
        Handler().HandleEvent(&kUp);
        CGUIComponentManager::GetInstance().GetCommandHandler().Process();
        Settle();
    }
    std::string Text() const { return zvtest::Utf8(m_pkEdit->GetLabel()->GetText()); }
    // Lets one loop body run in both the XML and the binary form.
    static std::unique_ptr<zvtest::StreamBuilder> NewBuilder(bool bBinary)
    {
        if (bBinary)
        {
            return std::unique_ptr<zvtest::StreamBuilder>(new zvtest::BinaryStreamBuilder());
        }
        return std::unique_ptr<zvtest::StreamBuilder>(new zvtest::XmlStreamBuilder());
    }
    // Visibility of the four pages in the group order of version 1: capital, small, digits,
    // symbols.
    static std::vector<bool> Visible(CGUIKeyboard& rkKeyboard)
    {
        std::vector<bool> abVisible;
        for (ObjectHandle_t eID : {OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, OBJ_KEYBOARD_LAYOUT_ABC, OBJ_KEYBOARD_LAYOUT_123,
                                   OBJ_KEYBOARD_LAYOUT_SYM})
        {
            abVisible.push_back(!Page(rkKeyboard, eID)->IsInvisible());
        }
        return abVisible;
    }

    FixedFont m_kFont;
    std::vector<uint8_t> m_aImage;
    CGUIEdit* m_pkEdit = nullptr;
};

TEST_F(KeyboardTest, Version1BuildsCentredRowsOfSpecialAndPageKeys)
{
    CGUIKeyboard* pkKeyboard = MakeKeyboard(V1_LAYOUT);
    // Four children: one page for each group, including the two empty ones.
    ASSERT_EQ(4u, pkKeyboard->GetNumberOfChildren());
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), Visible(*pkKeyboard));
    // A row 0.8 wide of four keys: keys 0.2 wide from 0.1; two rows of half
    // the height.
    struct Expected
    {
        unsigned int uiIndex;
        std::string kLabel;
        std::string kPlace;
    };
    // Worked placement: the first row is 0.8 × 400 = 320 wide, centred from (400 − 320) / 2 = 40,
    // so four 80-wide keys sit at 40, 120, 200 and 280. Two rows share the height of 200, 100
    // each, and the second row's single page key fills all 400. The three special keys are
    // expected with the given byte strings as labels instead of their names.
    for (const Expected& rkCase : {Expected{0, "B", "40 0 80 100"}, Expected{1, "\xE2\x8C\xAB", "120 0 80 100"},
                                   Expected{2, "\xE2\x90\xA3", "200 0 80 100"}, Expected{3, "\xE2\x8F\x8E", "280 0 80 100"},
                                   Expected{4, "abc", "0 100 400 100"}})
    {
        CGUIButton* pkButton = Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, rkCase.uiIndex);
        ASSERT_NE(nullptr, pkButton) << rkCase.uiIndex;
        EXPECT_EQ(rkCase.kLabel, Label(*pkButton));
        EXPECT_EQ(rkCase.kPlace, Place(*pkButton));
        EXPECT_FALSE(pkButton->IsFocussable());
    }
    // "B" sends 0x42, space 32, backspace deletes.
    Tap(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, 0));
    // Trace: "B" gives "B", space gives "B ", "B" gives "B B", and backspace removes the last
    // character, leaving "B ".
    Tap(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, 2));
    Tap(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, 0));
    Tap(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, 1));
    EXPECT_EQ("B ", Text());
    // A page key shows its page, hides its own and types nothing.
    Tap(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, 4));
    // The page key "abc" is the last child of the capital page: tapping it swaps which page is
    // visible and leaves the text unchanged.
    EXPECT_EQ((std::vector<bool>{false, true, false, false}), Visible(*pkKeyboard));
    // "b" types into the same edit, giving "B b", and "ABC" switches back to the capital page.
    Tap(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC, 0));
    Tap(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC, 1));
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), Visible(*pkKeyboard));
    EXPECT_EQ("B b", Text());
}

TEST_F(KeyboardTest, Version2SharesRowsByWeightAndSkipsRowsWithoutWeight)
{
    CGUIKeyboard* pkKeyboard = MakeKeyboard(V2_LAYOUT);
    // The capital page holds "A" and the page key "abc". The small page's row of weight zero is
    // dropped, so the small page has three buttons.
    ASSERT_EQ(4u, pkKeyboard->GetNumberOfChildren());
    EXPECT_EQ(2u, Page(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL)->GetNumberOfChildren());
    // The weights 1, 2, 1 give 0.25, 0.5, 0.25 from 0; the row whose weights
    // add up to nothing is left out (and would have divided by zero).
    CGUICompositeObject* pkSmall = Page(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC);
    // Worked shares: the weights 1 + 2 + 1 = 4 split 400 into 100, 200 and 100 at x 0, 100 and
    // 300. The height of 100 is 200 / 2, so the dropped second row still takes its half of the
    // height.
    ASSERT_EQ(3u, pkSmall->GetNumberOfChildren());
    EXPECT_EQ("0 0 100 100", Place(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC, 0)));
    EXPECT_EQ("100 0 200 100", Place(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC, 1)));
    EXPECT_EQ("300 0 100 100", Place(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC, 2)));
    // Pages of other types build nothing.
    EXPECT_EQ(0u, Page(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_123)->GetNumberOfChildren());
    EXPECT_EQ(0u, Page(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_SYM)->GetNumberOfChildren());

    // "A" types itself, "abc" switches to the small page, and its second key types "b", so the
    // text is "Ab".
    Tap(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, 0));
    Tap(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, 1));
    Tap(*Button(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC, 1));
    EXPECT_EQ("Ab", Text());
}

TEST_F(KeyboardTest, OnlyVersionsOneAndTwoAreBuilt)
{
    CGUIKeyboard* pkKeyboard = MakeKeyboard(V2_LAYOUT);
    // Versions 0 and 3 are refused in both forms with exactly one error line. The log is cleared
    // before each load so the count covers that load alone.
    for (bool bBinary : {false, true})
    {
        for (int iVersion : {0, 3})
        {
            std::unique_ptr<zvtest::StreamBuilder> pkOut = NewBuilder(bBinary);
            WriteVersion2(*pkOut, kV2, iVersion);
            std::vector<uint8_t> aBytes = pkOut->Bytes();
            m_kLog.Clear();
            Vok_ROMFile kFile(aBytes.data(), static_cast<Vok_UInt>(aBytes.size()));
            EXPECT_FALSE(pkKeyboard->LoadLayout(&kFile, bBinary ? "bin" : "xml"));
            EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIKeyboard::LoadLayout: Please select valid keyboard-layout.\n"));
            // The keyboard keeps its pages.
            EXPECT_EQ(3u, Page(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC)->GetNumberOfChildren());
        }
    }
    // A null file is refused as well.
    EXPECT_FALSE(pkKeyboard->LoadLayout(nullptr, "xml"));
    // A cut file ends in a reported stream error.
    zvtest::XmlStreamBuilder kXml;
    // Halving the XML bytes ends the input inside the layout, so reading stops with the caught
    // stream error.
    WriteVersion2(kXml, kV2);
    std::vector<uint8_t> aCut = kXml.Bytes();
    aCut.resize(aCut.size() / 2);
    Vok_ROMFile kCut(aCut.data(), static_cast<Vok_UInt>(aCut.size()));
    EXPECT_FALSE(pkKeyboard->LoadLayout(&kCut, "xml"));
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIKeyboard::LoadLayout: Caught a streaming exception."));
}

TEST_F(KeyboardTest, AKeyCountAboveTheBytesLeftIsRefusedBeforeItsKeysAreRead)
{
    // A row whose count promises 16777216 keys before three one-letter labels:
    // not one of them is read (or copied), and the row builds nothing.
    CGUIKeyboard* pkKeyboard = MakeKeyboard(V2_LAYOUT);
    // The count is written, then its bytes are measured, then three real keys follow. The file
    // position after the failed load must not pass that mark, which shows that the count was
    // refused before any key was read.
    for (bool bBinary : {false, true})
    {
        for (int iVersion : {1, 2})
        {
            std::unique_ptr<zvtest::StreamBuilder> pkOut = NewBuilder(bBinary);
            pkOut->CommentTag("KeyboardLayout").Int("Version", iVersion);
            if (iVersion == 1)
            {
                pkOut->CommentTag("Group").Int("RowCount", 1).CommentTag("Row").Float("RowWidth", 1.0f);
                pkOut->Int("CharCount", 16777216);
            }
            else
            {
                pkOut->UInt("Pages", 1).CommentTag("Page").UInt("Type", PT_UPPERCASE).UInt("Rows", 1);
                pkOut->CommentTag("Row").Int("NumKeys", 16777216);
            }
            const size_t uiBeforeKeys = pkOut->Bytes().size();
            for (const char* pcLabel : {"a", "b", "c"})
            {
                if (iVersion == 1)
                {
                    pkOut->String("Char", pcLabel);
                }
                else
                {
                    pkOut->CommentTag("Key").UInt("Type", 1).String("String", pcLabel).UInt("Code", 0);
                    pkOut->UByte("Weight", 1).UInt("NumSubKeys", 0).CommentTag("/Key");
                }
            }
            std::vector<uint8_t> aBytes = pkOut->Bytes();
            m_kLog.Clear();
            Vok_ROMFile kFile(aBytes.data(), static_cast<Vok_UInt>(aBytes.size()));
            EXPECT_FALSE(pkKeyboard->LoadLayout(&kFile, bBinary ? "bin" : "xml"));
            const char* pcCount = (iVersion == 1) ? "CharCount" : "NumKeys";
            EXPECT_TRUE(m_kLog.Contains(std::string("ERROR: CGUIStreamReader::CheckCount: ") + pcCount +
                                        " 16777216 exceeds the remaining"))
                << m_kLog.All();
            EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIKeyboard::LoadLayout: Caught a streaming exception."));
            EXPECT_LE(kFile.GetPosition(), uiBeforeKeys) << "version " << iVersion << (bBinary ? " binary" : " XML");
            // Unlike the version refusal, which kept the old pages, this load fails after the
            // layout was accepted, and the capital page that held two buttons is left empty.
            EXPECT_EQ(0u, Page(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL)->GetNumberOfChildren());
        }
    }
}

TEST_F(KeyboardTest, SetLayoutIgnoresTheSameIDAndTheDummy)
{
    CGUIKeyboard* pkKeyboard = MakeKeyboard(V2_LAYOUT);
    // A child the application added goes with every reload only.
    new CGUIObject(pkKeyboard, 0.0f, 0.0f, 1.0f, 1.0f);
    // Setting the current ID again, and then DUMMY_RESOURCE, leaves both the children and the
    // recorded layout as they were: four pages plus the added object make five.
    pkKeyboard->SetLayout(V2_LAYOUT);
    pkKeyboard->SetLayout(DUMMY_RESOURCE);
    EXPECT_EQ(5u, pkKeyboard->GetNumberOfChildren());
    EXPECT_EQ(V2_LAYOUT, pkKeyboard->GetLayout());
    // A real change reloads: the added object is gone, leaving the four pages, and the capital
    // page has the five buttons of version 1.
    pkKeyboard->SetLayout(V1_LAYOUT);
    EXPECT_EQ(4u, pkKeyboard->GetNumberOfChildren());
    EXPECT_EQ(5u, Page(*pkKeyboard, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL)->GetNumberOfChildren());
}

TEST_F(KeyboardTest, FactoryMakesItForItsClassID)
{
    // The using declaration makes the factory's CreateControl callable here. The caller owns the
    // object returned and deletes it.
    struct OpenFactory : public CGUIStandardFactory
    {
        using CGUIStandardFactory::CreateControl;
    } kFactory;
    CGUIObject* pkObject = kFactory.CreateControl(GUI_KEYBOARD);
    EXPECT_NE(nullptr, dynamic_cast<CGUIKeyboard*>(pkObject));
    delete pkObject;
}

// A written keyboard reads back with its streamed pages and buttons: the
// layout is only recorded (its resource now names another layout, which a
// reload would show), and the keys still type and switch pages.
TEST_F(KeyboardTest, Version3RecordKeepsTheStreamedButtons)
{
    CGUIKeyboard* pkKeyboard = MakeKeyboard(V2_LAYOUT);
    // The pressed colour set on the keyboard is later checked both on the copy and on a button
    // label's pressed colour, so it reaches the buttons' labels.
    pkKeyboard->SetColorProperty(CGUIKeyboard::INDEX_COLOR_PRESSED, 0xFF445566u);
    pkKeyboard->SetTargetObject(EDIT_ID);
    std::vector<std::vector<uint8_t>> aaRecords;
    for (bool bBinary : {false, true})
    {
        std::unique_ptr<zvtest::StreamBuilder> pkOut;
        if (bBinary)
            pkOut.reset(new zvtest::BinaryStreamBuilder());
        else
            pkOut.reset(new zvtest::XmlStreamBuilder());
        // The record is taken from pkOut while kWriter is still in scope. Each form gets its own
        // builder and its own writer.
        zvtest::BuilderWriter kWriter(*pkOut);
        pkKeyboard->WriteToStream(false);
        aaRecords.push_back(pkOut->Bytes());
    }
    // The keyboard is detached from the root before it is deleted.
    pkKeyboard->SetParent(nullptr);
    delete pkKeyboard;
    // From here on V2_LAYOUT names the version-1 file. The copy still having three small buttons
    // labelled as in kV2 shows that the pages come from the record, not from a reload.
    Resources().RegisterGeneralResource("v1.xml", V2_LAYOUT, false);

    for (bool bBinary : {false, true})
    {
        const std::vector<uint8_t>& aRecord = aaRecords[bBinary ? 1 : 0];
        CGUIKeyboard* pkCopy = new CGUIKeyboard();
        if (bBinary)
            ReadWith<CGUIStreamReaderBinary>(aRecord, [&] { pkCopy->ReadFromStream(); });
        else
            ReadWith<CGUIStreamReaderXML>(aRecord, [&] { pkCopy->ReadFromStream(); });
        EXPECT_EQ(V2_LAYOUT, pkCopy->GetLayout());
        EXPECT_EQ(EDIT_ID, pkCopy->GetTargetObject());
        EXPECT_EQ(0xFF445566u, pkCopy->GetColorValue(CGUIKeyboard::INDEX_COLOR_PRESSED));
        ASSERT_EQ(3u, Page(*pkCopy, OBJ_KEYBOARD_LAYOUT_ABC)->GetNumberOfChildren());
        EXPECT_EQ("b", Label(*Button(*pkCopy, OBJ_KEYBOARD_LAYOUT_ABC, 1)));
        EXPECT_EQ(0xFF445566u,
                  Button(*pkCopy, OBJ_KEYBOARD_LAYOUT_ABC, 1)->GetLabel()->GetColorValue(CGUIText::INDEX_COLOR_PRESSED));

        // The copy is attached and settled before it is tapped. Tapping "A", "abc" and the small
        // page's third key gives "Ac". The edit is then emptied so the second form starts from no
        // text.
        pkCopy->SetParent(m_pkRoot);
        Settle();
        Tap(*Button(*pkCopy, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, 0));
        Tap(*Button(*pkCopy, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, 1));
        Tap(*Button(*pkCopy, OBJ_KEYBOARD_LAYOUT_ABC, 2));
        EXPECT_EQ("Ac", Text());
        m_pkEdit->SetTextString("");
        pkCopy->SetParent(nullptr);
        delete pkCopy;
        Settle();
    }
}

// The older records: version 2 is the composite part and the target,
// version 1 the target first; neither sets a layout.
TEST_F(KeyboardTest, OlderRecordsReadTheTargetAroundTheComposite)
{
    // Version 1 writes TargetObject before the composite part. Version 2 writes it after the
    // children. Both forms are run for each.
    for (int iVersion : {1, 2})
    {
        SCOPED_TRACE(iVersion);
        ForBothForms(
            [&](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion);
                if (iVersion == 1)
                {
                    rkB.Int("TargetObject", 42);
                }
                // The composite part carries its own class version of 1 in both records.
                rkB.ClassVersion(1);
                ObjectRecord(rkB, 0, 0, 300, 100, 5);
                rkB.CommentTag("Children").Int("ChildCount", 0).CommentTag("/Children");
                if (iVersion == 2)
                {
                    rkB.Int("TargetObject", 42);
                }
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIKeyboard kKeyboard;
                fnRead([&] { kKeyboard.ReadFromStream(); });
                // The target comes from the record. Layout and font keep their defaults,
                // DUMMY_RESOURCE and FNT_KEYBOARD, and the width of 300 comes from ObjectRecord.
                EXPECT_EQ(42, kKeyboard.GetTargetObject());
                EXPECT_EQ(DUMMY_RESOURCE, kKeyboard.GetLayout());
                EXPECT_EQ(FNT_KEYBOARD, kKeyboard.GetFont());
                EXPECT_EQ(300.0f, kKeyboard.GetWidth());
            });
    }
}

} // namespace
