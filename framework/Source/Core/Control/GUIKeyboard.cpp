/*
 * Builds a keyboard as a composite of four page composites that hold rows of CGUIButton keys. A
 * layout resource or file is read through KeyboardLayoutLoading, whose action calls
 * BuildFromStream. BuildFromStream replaces all children, creates the pages in caePageIDs order
 * and fills them through BuildVersion1 or BuildVersion2, CreateKeyboardRow and the
 * CreateKeyboardButton overloads. ApplyToButton gives each key the keyboard's font, four text
 * colours and five images, and UpdateButtons applies them again to keys already built. Page keys
 * carry commands that show another page and hide their own; other keys carry a
 * CGUIKeyboardBehaviour with their key code.
 */
#include "GUIKeyboard.h"

#include <new>

#include "GUIButton.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIException.h"
#include "GUIKeyboardBehaviour.h"
#include "GUIKeyboardLayoutLoading.h"
#include "GUILayouterPercentage.h"
#include "GUIOnscreenKeyboardLayout.h"
#include "GUIResourceManager.h"
#include "GUISetObjectStateCmd.h"
#include "GUIStreamArrayFiller.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIText.h"
#include "GUITrace.h"
#include "Vok_TArray.h"

namespace
{
// Source name passed to CGUITrace::Log with each error reported here.
const char* const kpcSource = "framework/Source/Core/Control/GUIKeyboard";

// Makes a one-character string from a single UTF-16 code unit; the array is zero-terminated and
// the length passed is 1.
Vok_String CharString(unsigned short uiCode)
{
    const unsigned short awcChar[2] = {uiCode, 0};
    return Vok_String(awcChar, 1);
}

// The page composites in the order they are created; version-1 groups follow
// the same order.
const ObjectHandle_t caePageIDs[4] = {OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, OBJ_KEYBOARD_LAYOUT_ABC,
                                      OBJ_KEYBOARD_LAYOUT_123, OBJ_KEYBOARD_LAYOUT_SYM};

// The page composite index of a version-2 page type; 4 for none.
unsigned int PageSlot(Vok_UInt uiType)
{
    switch (uiType)
    {
    case PT_UPPERCASE:
        return 0;
    case PT_LOWERCASE:
        return 1;
    case PT_NUMBERS:
        return 2;
    case PT_SYMBOLS:
        return 3;
    default:
        return 4;
    }
}

// Returns null when the component manager has no resource manager, so construction and destruction
// skip the font request and free instead of reaching a missing manager.
CGUIResourceManager* Resources()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    return rkManager.HasResourceManager() ? &rkManager.GetResourceManager() : nullptr;
}

// The labels and widths of one row, freed when the row is built. Room for the
// number of keys the file gives is made at once.
struct RowBuffer
{
    // Both fillers are bound to their arrays and to the key count read from the file, with
    // pcCountTag naming that count field.
    RowBuffer(unsigned int uiKeys, const char* pcCountTag)
        : kWidths(), kLabels(), kWidthFiller(kWidths, uiKeys, pcCountTag), kLabelFiller(kLabels, uiKeys, pcCountTag)
    {
    }

    Vok_TArray<float> kWidths;
    Vok_TArray<Vok_String> kLabels;
    CGUIStreamArrayFiller<float> kWidthFiller;
    CGUIStreamArrayFiller<Vok_String> kLabelFiller;

    // Adds one key's width and label together; a refusal by either filler throws CGUIException,
    // which ReadFile's catch-all logs and turns into a failed read.
    void Add(float vWidth, const Vok_String& kLabel)
    {
        if (!kWidthFiller.Add(vWidth) || !kLabelFiller.Add(kLabel))
        {
            throw CGUIException();
        }
    }
    // The label filler's count is the row's key count; Widths and Labels give null for an empty
    // row, which CreateKeyboardRow treats as nothing to build.
    unsigned int Count() const { return kLabelFiller.GetCount(); }
    const float* Widths() const { return (Count() != 0) ? &kWidths[0] : nullptr; }
    const Vok_String* Labels() const { return (Count() != 0) ? &kLabels[0] : nullptr; }
};

// Lets KeyboardLayoutLoading::ReadFile run a build function while its stream reader is set up;
// Read returns nothing, so the build's result is kept in m_bBuilt, which stays false if the build
// throws.
class BuildAction : public KeyboardLayoutLoading::CReadAction
{
public:
    explicit BuildAction(CGUIKeyboard& rkKeyboard, bool (*pfnBuild)(CGUIKeyboard&))
        : m_rkKeyboard(rkKeyboard), m_pfnBuild(pfnBuild), m_bBuilt(false)
    {
    }
    void Read() override { m_bBuilt = m_pfnBuild(m_rkKeyboard); }
    bool Built() const { return m_bBuilt; }

private:
    CGUIKeyboard& m_rkKeyboard;
    bool (*m_pfnBuild)(CGUIKeyboard&);
    bool m_bBuilt;
};
} // namespace

// Glyph strings shown on the BACK, SPACE and ENTER keys in place of those words.
const Vok_String CGUIKeyboard::ms_kSpace(CharString(0x2423));
const Vok_String CGUIKeyboard::ms_kEnter(CharString(0x23CE));
const Vok_String CGUIKeyboard::ms_kBackspace(CharString(0x232B));
// Labels that mark page keys in CreateKeyboardButton: a key whose file label equals one of these
// switches to that page instead of typing.
const Vok_String CGUIKeyboard::ms_kABCCapitalLayout("ABC");
const Vok_String CGUIKeyboard::ms_kAbcLayout("abc");
const Vok_String CGUIKeyboard::ms_k123Layout("123");
const Vok_String CGUIKeyboard::ms_kSymLayout("SYM");

// m_eLayout starts as DUMMY_RESOURCE, so the first SetLayout with a real resource loads it unless
// children were already read from a stream.
CGUIKeyboard::CGUIKeyboard()
    : CGUICompositeObject(), CGUIColorPropertyObserver(), m_eTargetObject(NO_HANDLE), m_eLayout(DUMMY_RESOURCE),
      m_eFont(FNT_KEYBOARD), m_kImages()
{
    Init();
}

// The key images are freed as m_kImages goes, after the font.
CGUIKeyboard::~CGUIKeyboard()
{
    // The font request made in RequestResources is given back only when a resource manager exists,
    // as it was only requested then.
    if (CGUIResourceManager* pkResources = Resources())
    {
        pkResources->FreeFontResource(m_eFont);
    }
}

void CGUIKeyboard::Init()
{
    SetXMLTag("GUIKeyboard");
    // Four text colour properties; ApplyToButton copies every index from INDEX_COLOR_STANDARD to
    // INDEX_COLOR_PRESSED to each key's label.
    AddColorProperty(INDEX_COLOR_STANDARD, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLOR_HIGHLIGHTED, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLOR_GRAYEDOUT, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLOR_PRESSED, false, 0xFF000000u, DUMMY_PROPERTY);
    RequestResources();
}

void CGUIKeyboard::RequestResources()
{
    if (CGUIResourceManager* pkResources = Resources())
    {
        // Paired with FreeFontResource in the destructor; SetFont later swaps the font through
        // CGUIControlHelper::ReplaceFont.
        pkResources->RequestFontResource(m_eFont);
    }
    const ImageResource_t aeImages[NUM_IMAGES] = {IMG_STDCTRL_KEYBOARDBTN_STANDARD, IMG_STDCTRL_KEYBOARDBTN_HIGHLIGHTED,
                                                  IMG_STDCTRL_KEYBOARDBTN_PRESSED, IMG_STDCTRL_KEYBOARDBTN_GRAYED_OUT,
                                                  IMG_STDCTRL_KEYBOARDBTN_FOCUSED};
    // The standard key images, until SetImages or a streamed record replaces them.
    m_kImages.Set(aeImages);
}

void CGUIKeyboard::SetFont(FontResource_t eFont)
{
    // Keys already built keep their old font until UpdateButtons runs, as ReadFromStream does
    // after calling this.
    CGUIControlHelper::ReplaceFont(m_eFont, eFont);
}

void CGUIKeyboard::SetImages(ImageResource_t eNormal, ImageResource_t eHighlighted, ImageResource_t ePressed,
                             ImageResource_t eGrayedOut, ImageResource_t eFocused)
{
    // As with SetFont, keys already built keep their old images until UpdateButtons runs.
    m_kImages.Replace(IMG_NORMAL, eNormal);
    m_kImages.Replace(IMG_HIGHLIGHTED, eHighlighted);
    m_kImages.Replace(IMG_PRESSED, ePressed);
    m_kImages.Replace(IMG_GRAYEDOUT, eGrayedOut);
    m_kImages.Replace(IMG_FOCUSED, eFocused);
}

// Layout

void CGUIKeyboard::SetLayout(const GeneralResource_t& eLayout)
{
    // A DUMMY_RESOURCE handle is ignored and leaves the current layout in place.
    if (eLayout == DUMMY_RESOURCE)
    {
        return;
    }
    // Only the first layout given to a keyboard that already has children is recorded without
    // loading; ReadFromStream clears m_eLayout first, so a streamed keyboard with its pages takes
    // this path and keeps them.
    if ((m_eLayout == DUMMY_RESOURCE) && (GetNumberOfChildren() != 0))
    {
        // Read from a dialog together with its pages and buttons.
        m_eLayout = eLayout;
        return;
    }
    // The same layout again is not reloaded, so its keys and page visibility stay as they are.
    if (eLayout == m_eLayout)
    {
        return;
    }
    m_eLayout = eLayout;
    // UpdateButtons then applies the current font, colours and images to the keys found on the
    // four pages.
    LoadLayout(m_eLayout);
    UpdateButtons();
}

void CGUIKeyboard::LoadLayout(const GeneralResource_t& eLayout)
{
    KeyboardLayoutLoading::LoadResource(this, eLayout);
}

bool CGUIKeyboard::LoadLayout(Vok_File* pkFile, const Vok_String& kFileExtension)
{
    // A lambda with no captures converts to the plain function pointer BuildAction stores.
    BuildAction kBuild(*this, [](CGUIKeyboard& rkKeyboard) { return rkKeyboard.BuildFromStream(); });
    const bool bRead = KeyboardLayoutLoading::ReadFile(pkFile, kFileExtension, "CGUIKeyboard", kBuild);
    // True only when ReadFile ran the action without an exception and BuildFromStream itself
    // returned true.
    return bRead && kBuild.Built();
}

bool CGUIKeyboard::BuildFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("KeyboardLayout");
    const Vok_Int iVersion = rkReader.ReadInt("Version");
    // Any version other than 1 or 2 returns false before RemoveAllChildren, so the keyboard keeps
    // its current pages and keys.
    if ((iVersion != 1) && (iVersion != 2))
    {
        CGUITrace::Log("ERROR: ", "CGUIKeyboard::LoadLayout: Please select valid keyboard-layout.\n", kpcSource,
                       Vok_String(__LINE__));
        return false;
    }
    // From here the old children are gone; if building throws later, the pages and keys made so
    // far stay as children.
    RemoveAllChildren();
    CGUICompositeObject* apkPages[4];
    for (unsigned int i = 0; i < 4; ++i)
    {
        // A page that cannot be made ends the reading as a read error does,
        // and so does one the keyboard could not record as its child (it
        // would never be deleted).
        apkPages[i] = new (std::nothrow) CGUICompositeObject(this, 0.0f, 0.0f, 0.0f, 0.0f, caePageIDs[i]);
        if ((apkPages[i] != nullptr) && (apkPages[i]->GetParent() != this))
        {
            delete apkPages[i];
            apkPages[i] = nullptr;
        }
        // Each page gets a layouter covering the whole keyboard, from 0,0 with width and height
        // 1.0, so all four pages overlap and only visibility tells them apart.
        CGUILayouter* pkLayouter =
            (apkPages[i] != nullptr) ? new (std::nothrow) CGUILayouterPercentage(nullptr, 0.0f, 0.0f, 1.0f, 1.0f)
                                     : nullptr;
        // A missing page or layouter throws CGUIException, so after the loop apkPages holds four
        // pages and the build code below never sees null.
        if (pkLayouter == nullptr)
        {
            throw CGUIException();
        }
        apkPages[i]->SetLayouter(pkLayouter);
    }
    if (iVersion == 1)
    {
        BuildVersion1(apkPages);
    }
    else
    {
        BuildVersion2(apkPages);
    }
    rkReader.DeleteCommentTag("/KeyboardLayout");
    // Only the first page, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL, starts visible; page keys switch
    // between them afterwards.
    for (unsigned int i = 1; i < 4; ++i)
    {
        apkPages[i]->SetInvisible(true);
    }
    apkPages[0]->SetInvisible(false);
    RefreshLayout(CGUILayouter::CHANGED_EDGE_ALL);
    // The pages already had their size while their keys were added: their
    // keys are placed here.
    for (unsigned int i = 0; i < 4; ++i)
    {
        apkPages[i]->RefreshLayout(CGUILayouter::CHANGED_EDGE_ALL);
    }
    return true;
}

// Reads four groups, one per page. Each row gives RowWidth as a fraction of the page width plus
// CharCount; the keys share that width equally and the row is centred. Example: RowWidth 0.8 with
// 10 chars gives keys 0.08 wide, starting at x (1 - 0.8) / 2 = 0.1.
void CGUIKeyboard::BuildVersion1(CGUICompositeObject* apkPages[4])
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    for (unsigned int uiGroup = 0; uiGroup < 4; ++uiGroup)
    {
        rkReader.DeleteCommentTag("Group");
        const Vok_Int iRows = rkReader.ReadInt("RowCount");
        // A negative or zero RowCount is turned into 0 before CheckCount sees it.
        const unsigned int uiRows = rkReader.CheckCount((iRows > 0) ? static_cast<unsigned int>(iRows) : 0, "RowCount");
        for (unsigned int uiRow = 0; uiRow < uiRows; ++uiRow)
        {
            rkReader.DeleteCommentTag("Row");
            const float vRowWidth = rkReader.ReadFloat("RowWidth");
            const Vok_Int iChars = rkReader.ReadInt("CharCount");
            // A negative CharCount counts as 0: the loop below does not run, so the division by
            // uiChars never sees zero, and CreateKeyboardRow skips the empty row though it still
            // takes its share of the height.
            const unsigned int uiChars = (iChars > 0) ? static_cast<unsigned int>(iChars) : 0;
            RowBuffer kRow(uiChars, "CharCount");
            for (unsigned int uiChar = 0; uiChar < uiChars; ++uiChar)
            {
                kRow.Add(vRowWidth / static_cast<float>(uiChars), rkReader.ReadString("Char"));
            }
            rkReader.DeleteCommentTag("/Row");
            // The row height comes from uiRows, so every row declared in the group takes an equal
            // share of the page height.
            CreateKeyboardRow(apkPages[uiGroup], uiRows, uiRow, (1.0f - vRowWidth) / 2.0f, kRow.Count(),
                              kRow.Widths(), kRow.Labels());
        }
        rkReader.DeleteCommentTag("/Group");
    }
}

// For each page record, Type picks the page composite through PageSlot. An unknown type gives a
// null page: its rows are still read so the stream stays in step, and CreateKeyboardRow then drops
// them.
void CGUIKeyboard::BuildVersion2(CGUICompositeObject* apkPages[4])
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const Vok_UInt uiPages = rkReader.CheckCount(rkReader.ReadUInt("Pages"), "Pages");
    for (Vok_UInt uiPage = 0; uiPage < uiPages; ++uiPage)
    {
        rkReader.DeleteCommentTag("Page");
        const unsigned int uiSlot = PageSlot(rkReader.ReadUInt("Type"));
        CGUICompositeObject* pkPage = (uiSlot < 4) ? apkPages[uiSlot] : nullptr;
        const Vok_UInt uiRows = rkReader.CheckCount(rkReader.ReadUInt("Rows"), "Rows");
        for (Vok_UInt uiRow = 0; uiRow < uiRows; ++uiRow)
        {
            rkReader.DeleteCommentTag("Row");
            const Vok_Int iKeys = rkReader.ReadInt("NumKeys");
            const unsigned int uiKeys = (iKeys > 0) ? static_cast<unsigned int>(iKeys) : 0;
            RowBuffer kRow(uiKeys, "NumKeys");
            Vok_TArray<Vok_UByte> kWeights;
            CGUIStreamArrayFiller<Vok_UByte> kWeightFiller(kWeights, uiKeys, "NumKeys");
            Vok_UByte ubSum = 0;
            for (unsigned int uiKey = 0; uiKey < uiKeys; ++uiKey)
            {
                rkReader.DeleteCommentTag("Key");
                // Key Type and Code and every sub-key are read only to move past them; each key
                // keeps just its label and weight.
                rkReader.ReadUInt("Type");
                const Vok_String kLabel = rkReader.ReadString("String");
                rkReader.ReadUInt("Code");
                const Vok_UByte ubWeight = rkReader.ReadUByte("Weight");
                const Vok_UInt uiSubKeys = rkReader.CheckCount(rkReader.ReadUInt("NumSubKeys"), "NumSubKeys");
                for (Vok_UInt uiSub = 0; uiSub < uiSubKeys; ++uiSub)
                {
                    rkReader.DeleteCommentTag("SubKey");
                    rkReader.ReadUInt("Type");
                    rkReader.ReadString("String");
                    rkReader.ReadHex("Code");
                    rkReader.DeleteCommentTag("/SubKey");
                }
                rkReader.DeleteCommentTag("/Key");
                // Width 0 holds the place; the real width is set from the weights once the row sum
                // is known.
                kRow.Add(0.0f, kLabel);
                if (!kWeightFiller.Add(ubWeight))
                {
                    throw CGUIException();
                }
                // The running sum is kept in a Vok_UByte and wraps: weights 200 and 56 sum to 0.
                ubSum = static_cast<Vok_UByte>(ubSum + ubWeight);
            }
            rkReader.DeleteCommentTag("/Row");
            // Weights adding up to 0 in 8 bits give no widths: the row is
            // left out.
            if (ubSum == 0)
            {
                continue;
            }
            // Each key's width is its weight over the row sum. Example: weights 1, 1 and 2 sum to
            // 4 and give widths 0.25, 0.25 and 0.5.
            for (unsigned int i = 0; i < kRow.Count(); ++i)
            {
                kRow.kWidths[i] = static_cast<float>(kWeights[i]) / static_cast<float>(ubSum);
            }
            // Version-2 rows start at the left edge, with no centring offset.
            CreateKeyboardRow(pkPage, uiRows, uiRow, 0.0f, kRow.Count(), kRow.Widths(), kRow.Labels());
        }
        rkReader.DeleteCommentTag("/Page");
    }
}

// Places uiKeys buttons side by side in row uiRow of uiRows on pkPage, in percentages of the page.
// Returns the page's child count from before the row, or 0 when the page is null or the row has no
// rows, keys, widths or labels.
unsigned int CGUIKeyboard::CreateKeyboardRow(CGUICompositeObject* pkPage, unsigned int uiRows, unsigned int uiRow,
                                             float vXOffset, unsigned int uiKeys, const float* pvWidths,
                                             const Vok_String* pkLabels)
{
    if ((pkPage == nullptr) || (uiRows == 0) || (uiKeys == 0) || (pvWidths == nullptr) || (pkLabels == nullptr))
    {
        return 0;
    }
    const unsigned int uiBefore = pkPage->GetNumberOfChildren();
    const float vHeight = 1.0f / static_cast<float>(uiRows);
    // Example: with 4 rows, row 2 has top 0.5 and height 0.25.
    const float vTop = static_cast<float>(uiRow) / static_cast<float>(uiRows);
    float vX = vXOffset;
    for (unsigned int i = 0; i < uiKeys; ++i)
    {
        CGUIButton* pkButton = CreateKeyboardButton(pkLabels[i], pkPage);
        if (pkButton != nullptr)
        {
            // A key that cannot be placed is left out like one that could
            // not be made.
            CGUILayouter* pkLayouter =
                new (std::nothrow) CGUILayouterPercentage(nullptr, vX, vTop, pvWidths[i], vHeight);
            if (pkLayouter != nullptr)
            {
                pkButton->SetFocussable(false);
                pkButton->SetLayouter(pkLayouter);
            }
            else
            {
                delete pkButton;
            }
        }
        // The offset also advances past a skipped key, so the keys after it keep their places and
        // a gap is left.
        vX += pvWidths[i];
    }
    return uiBefore;
}

// Turns a file label into a key. The code typed is the label's first UTF-16 unit, or 0 for an
// empty label. The words BACK, SPACE and ENTER instead show a glyph and type 8, 32 and 13. Labels
// equal to a page name become page keys.
CGUIButton* CGUIKeyboard::CreateKeyboardButton(const Vok_String& kLabel, CGUICompositeObject* pkParent)
{
    Vok_String kShown = kLabel;
    unsigned int uiCode = kLabel.IsEmpty() ? 0u : kLabel.GetInternalUTF16()[0];
    if (kLabel == Vok_String("BACK"))
    {
        kShown = ms_kBackspace;
        uiCode = 8;
    }
    else if (kLabel == Vok_String("SPACE"))
    {
        kShown = ms_kSpace;
        uiCode = 32;
    }
    else if (kLabel == Vok_String("ENTER"))
    {
        kShown = ms_kEnter;
        uiCode = 13;
    }
    CGUIButton* pkButton = CreateKeyboardButton(kShown, uiCode, pkParent);
    if (pkButton == nullptr)
    {
        return nullptr;
    }
    ObjectHandle_t eTarget = NO_HANDLE;
    // The page test compares the file label, not the shown text.
    if (kLabel == ms_kABCCapitalLayout)
    {
        eTarget = OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL;
    }
    else if (kLabel == ms_kAbcLayout)
    {
        eTarget = OBJ_KEYBOARD_LAYOUT_ABC;
    }
    else if (kLabel == ms_k123Layout)
    {
        eTarget = OBJ_KEYBOARD_LAYOUT_123;
    }
    else if (kLabel == ms_kSymLayout)
    {
        eTarget = OBJ_KEYBOARD_LAYOUT_SYM;
    }
    if (eTarget != NO_HANDLE)
    {
        // A page key: shows its page and hides its own, and types nothing.
        // Without the memory for both commands the key is not made.
        const ObjectHandle_t eOwnPage = (pkParent != nullptr) ? pkParent->GetID() : NO_HANDLE;
        CGUICommandPtr pkShow(new (std::nothrow) CGUISetObjectStateCmd(eTarget, false, false, false, false, false));
        CGUICommandPtr pkHide(new (std::nothrow) CGUISetObjectStateCmd(eOwnPage, false, false, true, false, false));
        if (pkShow && pkHide)
        {
            pkShow->AddAdditionalCmd(pkHide, false);
        }
        // GetAdditionalCmd(0) is checked so that a key is made only when the hide command really
        // got attached to the show command.
        if (!pkShow || !pkShow->GetAdditionalCmd(0))
        {
            delete pkButton;
            return nullptr;
        }
        // The CGUIKeyboardBehaviour set by the inner overload is replaced by none, and the show
        // command becomes the button's command.
        pkButton->SetBehaviour(nullptr);
        pkButton->SetCommand(pkShow);
    }
    return pkButton;
}

CGUIButton* CGUIKeyboard::CreateKeyboardButton(const Vok_String& kLabel, unsigned int uiKeyCode,
                                               CGUICompositeObject* pkParent)
{
    // A key whose button or key behaviour cannot be made is not made: the
    // caller gets null. So is a button its page could not record as a child
    // (the page would never delete it).
    CGUIButton* pkButton = nullptr;
    // The CGUIButton constructor may throw CGUIException even with nothrow new; that is caught and
    // handled like a failed allocation.
    try
    {
        pkButton =
            new (std::nothrow) CGUIButton(pkParent, 0.0f, 0.0f, 0.0f, 0.0f, kLabel, CGUICommandPtr(), NO_HANDLE);
    }
    catch (const CGUIException&)
    {
        return nullptr;
    }
    if (pkButton == nullptr)
    {
        return nullptr;
    }
    if ((pkParent != nullptr) && (pkButton->GetParent() != pkParent))
    {
        delete pkButton;
        return nullptr;
    }
    CGUIKeyboardBehaviour* pkBehaviour = new (std::nothrow) CGUIKeyboardBehaviour(uiKeyCode, NO_HANDLE);
    if (pkBehaviour == nullptr)
    {
        delete pkButton;
        return nullptr;
    }
    // Styling comes before the behaviour is set; every key's nine patch is assigned 5 on all four
    // sides.
    ApplyToButton(*pkButton);
    pkButton->GetNinePatch().Assign(5, 5, 5, 5);
    pkButton->SetBehaviour(pkBehaviour);
    return pkButton;
}

// Copies the keyboard's font and each text colour index from INDEX_COLOR_STANDARD to
// INDEX_COLOR_PRESSED to the button's label, if it has one, then passes the button its five
// images.
void CGUIKeyboard::ApplyToButton(CGUIButton& rkButton)
{
    CGUIText* pkLabel = rkButton.GetLabel();
    if (pkLabel != nullptr)
    {
        pkLabel->SetFont(m_eFont);
        for (Vok_UInt i = INDEX_COLOR_STANDARD; i <= INDEX_COLOR_PRESSED; ++i)
        {
            pkLabel->SetColorProperty(i, GetColorProperty(i));
        }
    }
    // The images go out in the order normal, pressed, highlighted, grayed-out, focused, which
    // differs from the order of this class's own SetImages.
    rkButton.SetImages(m_kImages[IMG_NORMAL], m_kImages[IMG_PRESSED], m_kImages[IMG_HIGHLIGHTED],
                       m_kImages[IMG_GRAYEDOUT], m_kImages[IMG_FOCUSED]);
}

// Walks the four page IDs. A page that is missing or not composite is skipped, and only button
// children are restyled, so any other children are left alone.
void CGUIKeyboard::UpdateButtons()
{
    for (ObjectHandle_t ePage : caePageIDs)
    {
        CGUIObject* pkPage = GetObjectByID(ePage, false);
        if ((pkPage == nullptr) || !pkPage->IsCompositeObject())
        {
            continue;
        }
        CGUICompositeObject* pkComposite = static_cast<CGUICompositeObject*>(pkPage);
        for (unsigned int i = 0; i < pkComposite->GetNumberOfChildren(); ++i)
        {
            CGUIButton* pkButton = dynamic_cast<CGUIButton*>(pkComposite->GetChild(i));
            if (pkButton != nullptr)
            {
                ApplyToButton(*pkButton);
            }
        }
    }
}

// Streaming

void CGUIKeyboard::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(KEYBOARD_CLASS_VERSION, KEYBOARD_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // The record stands for the whole keyboard: a layout comes only from it.
    m_eLayout = DUMMY_RESOURCE;
    // Versions 1 and 2 hold only the target object, read before or after the composite data; they
    // carry no layout, colours, font or images, so the keys come from the streamed children and
    // the keyboard keeps its current font, colours and images.
    if (uiVersion == 1)
    {
        m_eTargetObject = rkReader.ReadObjectID("TargetObject");
        CGUICompositeObject::ReadFromStream();
    }
    else if (uiVersion == 2)
    {
        CGUICompositeObject::ReadFromStream();
        m_eTargetObject = rkReader.ReadObjectID("TargetObject");
    }
    else
    {
        // Any other version reads the full record that WriteToStream writes, in the same field
        // order.
        CGUICompositeObject::ReadFromStream();
        rkReader.DeleteCommentTag("GUIKeyboard");
        const GeneralResource_t eLayout = rkReader.ReadGeneralResourceID("Layout");
        m_eTargetObject = rkReader.ReadObjectID("TargetObject");
        SetColorProperty(INDEX_COLOR_STANDARD, rkReader.ReadColor("TextColorStandard"));
        SetColorProperty(INDEX_COLOR_HIGHLIGHTED, rkReader.ReadColor("TextColorHighlighted"));
        SetColorProperty(INDEX_COLOR_GRAYEDOUT, rkReader.ReadColor("TextColorGrayedOut"));
        SetColorProperty(INDEX_COLOR_PRESSED, rkReader.ReadColor("TextColorPressed"));
        const FontResource_t eFont = rkReader.ReadFontID("Font");
        const ImageResource_t eNormal = rkReader.ReadImageID("ImageIDNormal");
        const ImageResource_t eHighlighted = rkReader.ReadImageID("ImageIDHighlighted");
        const ImageResource_t ePressed = rkReader.ReadImageID("ImageIDPressed");
        const ImageResource_t eGrayedOut = rkReader.ReadImageID("ImageIDGrayedOut");
        const ImageResource_t eFocused = rkReader.ReadImageID("ImageIDFocused");
        rkReader.DeleteCommentTag("/GUIKeyboard");
        // Font and images are set before SetLayout, so a layout loaded there builds its keys with
        // them; with streamed children, SetLayout only records the handle.
        SetFont(eFont);
        SetImages(eNormal, eHighlighted, ePressed, eGrayedOut, eFocused);
        SetLayout(eLayout);
    }
    // Restyles every streamed or newly built key with the font, colours and images now held.
    UpdateButtons();
}

void CGUIKeyboard::WriteToStream(bool bWriteClassID)
{
    // Always writes the current class version: first the composite data with its children, then
    // the keyboard fields in the order the last branch of ReadFromStream reads them.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_KEYBOARD, KEYBOARD_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUIKeyboard");
    rkWriter.WriteGeneralResourceID(m_eLayout, "Layout");
    rkWriter.WriteObjectID(m_eTargetObject, "TargetObject");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_STANDARD), "TextColorStandard");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_HIGHLIGHTED), "TextColorHighlighted");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_GRAYEDOUT), "TextColorGrayedOut");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_PRESSED), "TextColorPressed");
    rkWriter.WriteFontID(m_eFont, "Font");
    rkWriter.WriteImageID(m_kImages[IMG_NORMAL], "ImageIDNormal");
    rkWriter.WriteImageID(m_kImages[IMG_HIGHLIGHTED], "ImageIDHighlighted");
    rkWriter.WriteImageID(m_kImages[IMG_PRESSED], "ImageIDPressed");
    rkWriter.WriteImageID(m_kImages[IMG_GRAYEDOUT], "ImageIDGrayedOut");
    rkWriter.WriteImageID(m_kImages[IMG_FOCUSED], "ImageIDFocused");
    rkWriter.WriteCommentTag("/GUIKeyboard");
    WriteStreamingFooter(bWriteClassID);
}
