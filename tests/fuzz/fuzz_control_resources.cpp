// Random sequences of operations on the controls that hold fonts and images,
// with every request and free of the resource manager counted per holder.
//
// A holder is one object the target made: a control (with everything it owns:
// labels, entries, items, header, key buttons) or a text of its own, and the
// target itself, which requests and frees IDs as another control would. The
// operations on a holder run with that holder current, and every request and
// free the framework makes during them is counted for it. The counting sits
// between the framework and the resource manager: the link wraps the
// manager's request and free operations (-Wl,--wrap, see CMakeLists.txt), so
// the manager itself runs unchanged.
//
// The oracle, checked at every free and at every end of a holder:
// - nothing is freed without a request by the same holder (a holder's count
//   of an ID never goes below 0);
// - a holder that ends (deleted, or a load that gave nothing) holds no
//   request any more; so all counts are 0 once every object is deleted.
// A finding prints the holder, the operation, the kind and the ID, then aborts.
//
// The operations: making a control, setters in code, drawing and the
// controls' own actions (entries of the wheel, items of the list box and the
// combo box, layouts of the keyboards), reading a record written by another
// control of the same class, good or broken (cut short, a byte changed or a
// class version changed), into the control (a second read) or through the
// factory as a new control, in the XML and in the binary form; copies and
// clones of texts; DeInit; deletion.
//
// A text's record takes the font it reads over without giving back one the
// text held before (a text read by the factory holds none): the target reads
// text records only into texts made without a containing object, as the
// factory makes them.
//
// Input: byte 0 flags (bit 0: the standard images property, bit 1: the
// default font 1 instead of -1), then operations: a byte whose low four bits
// choose the operation and whose high four bits the slot, with the operation's
// argument bytes after it. Everything lies in the board's 1 MiB heap.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BoardHeap.h"
#include "BuilderWriter.h"
#include "FntWrap.h"
#include "FuzzHarness.h"
#include "GUI.h"
#include "GUIButton.h"
#include "GUICheckBox.h"
#include "GUIComboBox.h"
#include "GUIComponentManager.h"
#include "GUIEditableText.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIGeneralResourceManager.h"
#include "GUIIconButton.h"
#include "GUIImage.h"
#include "GUIKeyboard.h"
#include "GUIListBox.h"
#include "GUIListItem.h"
#include "GUIOnscreenKeyboard.h"
#include "GUIProgressBar.h"
#include "GUIProperties.h"
#include "GUIRadioButton.h"
#include "GUIResourceManager.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUIText.h"
#include "GUIValue.h"
#include "GUIWheel.h"
#include "ManualTimer.h"
#include "RecordingGfxWrap.h"
#include "StreamBuilder.h"
#include "Vok_File.h"

namespace
{

// ---------------------------------------------------------------------------
// The ledger of requests per holder.

enum ResourceKind_t
{
    // The kinds index apcKindNames, aiIndexOffset and the middle dimension of Ledger::aiCounts, so
    // their order must match those tables; RK_KINDS is the count of kinds and sizes them, not a
    // kind of its own.
    RK_IMAGE = 0,
    RK_FONT = 1,
    RK_GENERAL = 2,
    RK_KINDS = 3
};

const char* const apcKindNames[RK_KINDS] = {"image", "font", "general resource"};
// The table index of an ID is ID minus (start tag + 1), as the manager's.
const int aiIndexOffset[RK_KINDS] = {77, 2, 4};
// Slots per kind in the ledger; an ID whose index reaches this bound is not counted at all. With
// the image offset 77, the highest image ID the operations use, 3, gives index 80, the last slot.
const int ciMaxIndex = 81;
// Holder IDs are handed out once each and never reused within a run; once 48 are used (0 and 1
// included), NewHolder refuses and Create, ReadInto, Load and Copy then leave their slot empty.
const int ciMaxHolders = 48;
// Holder 0 is the environment (the root, the wrappers, the managers), holder
// 1 the target's own requests.
const int ciTarget = 1;

// One run's bookkeeping, reset field by field at the start of every input in
// LLVMFuzzerTestOneInput.
struct Ledger
{
    // The holder Count charges; AsHolder sets it for the length of an operation.
    int iCurrent;
    // The label Finding prints with the holder.
    const char* pcOperation;
    // Fixed character arrays, so naming a holder needs no allocation from either heap.
    char aacHolderNames[ciMaxHolders][48];
    // Outstanding requests per holder, kind and table index; a request adds 1 and a free takes 1.
    int aiCounts[ciMaxHolders][RK_KINDS][ciMaxIndex];
    // The next holder ID to give out; each run starts it at ciTarget + 1, so the first control is
    // holder 2.
    int iNextHolder;
};

// While null, the wrappers pass calls through uncounted; it is set only between the board heap's
// creation and the end of one input, so warm-up calls in LLVMFuzzerInitialize are never counted.
Ledger* g_pkLedger = nullptr;

// Prints the kind, the ID as the framework passed it, the current holder and the operation, then
// aborts, which the fuzzer records as a crash for this input.
[[noreturn]] void Finding(const char* pcWhat, ResourceKind_t eKind, int iID)
{
    std::fprintf(stderr, "fuzz_control_resources: %s: %s %d, holder %s, operation %s\n", pcWhat,
                 apcKindNames[eKind], iID, g_pkLedger->aacHolderNames[g_pkLedger->iCurrent],
                 g_pkLedger->pcOperation);
    std::abort();
}

// The table index of a valid ID other than 0, or -1: the manager ignores the
// others (ID 0 at once, an invalid one with its ERROR line).
int IndexOf(ResourceKind_t eKind, int iID)
{
    // ID 0 is never counted, for requests or frees alike, so it stays balanced whatever the code
    // does with it.
    if (iID == 0)
    {
        return -1;
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    unsigned int uiOwnerCount = 0;
    // The number of table entries of each kind bounds the index, as the manager's table does;
    // without a graphics wrapper no image or font is counted.
    switch (eKind)
    {
    case RK_IMAGE:
        uiOwnerCount = rkManager.HasGfxWrap() ? rkManager.GetGfxWrap().GetNOFImages() : 0;
        break;
    case RK_FONT:
        uiOwnerCount = rkManager.HasGfxWrap() ? rkManager.GetGfxWrap().GetNOFFonts() : 0;
        break;
    default:
        // Made on first use, as the resource manager's own lookups make it.
        uiOwnerCount = rkManager.GetGeneralResourceManager().GetNOFResources();
        break;
    }
    // In unsigned arithmetic, as the manager's: a record may bring any ID.
    const unsigned int uiIndex = static_cast<unsigned int>(iID) + static_cast<unsigned int>(aiIndexOffset[eKind]);
    // Both bounds must hold: the first matches the manager's table, the second the ledger's.
    // Example: font -1 is 0xFFFFFFFF + 2, which wraps to 1; image -100 wraps to about four billion
    // and gives -1.
    return ((uiIndex < uiOwnerCount) && (uiIndex < static_cast<unsigned int>(ciMaxIndex))) ? static_cast<int>(uiIndex)
                                                                                           : -1;
}

// Adjusts the current holder's count before the wrapper calls the real operation, so a free is
// judged against the counts as they stood before it.
void Count(ResourceKind_t eKind, int iID, int iDelta)
{
    if (g_pkLedger == nullptr)
    {
        return;
    }
    const int iIndex = IndexOf(eKind, iID);
    if (iIndex < 0)
    {
        return;
    }
    int& riCount = g_pkLedger->aiCounts[g_pkLedger->iCurrent][eKind][iIndex];
    // The first rule of the oracle: a free when the current holder's count is already 0. The check
    // comes before the addition, so a count never goes below 0.
    if ((iDelta < 0) && (riCount <= 0))
    {
        Finding("freed without a request by the same holder", eKind, iID);
    }
    riCount += iDelta;
}

// The holder holds no request any more.
void CheckEnded(int iHolder)
{
    for (int iKind = 0; iKind < RK_KINDS; ++iKind)
    {
        for (int iIndex = 0; iIndex < ciMaxIndex; ++iIndex)
        {
            if (g_pkLedger->aiCounts[iHolder][iKind][iIndex] != 0)
            {
                // The ended holder becomes current so that Finding names it rather than whoever
                // called CheckEnded.
                g_pkLedger->iCurrent = iHolder;
                // The index is turned back into the ID by subtracting the offset: font index 1 is
                // reported as ID -1.
                Finding("request kept after the holder ended", static_cast<ResourceKind_t>(iKind),
                        iIndex - aiIndexOffset[iKind]);
            }
        }
    }
}

// Runs the operation with the holder current.
class AsHolder
{
public:
    // Saves the previous holder and operation and restores them in the destructor, so scopes may
    // nest and an exception leaving the scope restores them as well.
    AsHolder(int iHolder, const char* pcOperation)
        : m_iPrevious(g_pkLedger->iCurrent), m_pcPrevious(g_pkLedger->pcOperation)
    {
        g_pkLedger->iCurrent = iHolder;
        g_pkLedger->pcOperation = pcOperation;
    }
    ~AsHolder()
    {
        g_pkLedger->iCurrent = m_iPrevious;
        g_pkLedger->pcOperation = m_pcPrevious;
    }
    // Not copyable, so each saved state is restored exactly once.
    AsHolder(const AsHolder&) = delete;
    AsHolder& operator=(const AsHolder&) = delete;

private:
    int m_iPrevious;
    const char* m_pcPrevious;
};

} // namespace

// The wrapped operations of the resource manager: counted, then passed on.
extern "C" {
// With the linker's --wrap option, calls to each mangled member function go to the __wrap_ symbol,
// and the __real_ symbol reaches the manager's own function; the object pointer is passed as the
// first argument.
void __real__ZN19CGUIResourceManager20RequestImageResourceE15ImageResource_t(CGUIResourceManager*, ImageResource_t);
void __real__ZN19CGUIResourceManager17FreeImageResourceE15ImageResource_t(CGUIResourceManager*, ImageResource_t);
void __real__ZN19CGUIResourceManager19RequestFontResourceE14FontResource_t(CGUIResourceManager*, FontResource_t);
void __real__ZN19CGUIResourceManager16FreeFontResourceE14FontResource_t(CGUIResourceManager*, FontResource_t);
void __real__ZN19CGUIResourceManager22RequestGeneralResourceE17GeneralResource_t(CGUIResourceManager*,
                                                                                  GeneralResource_t);
void __real__ZN19CGUIResourceManager19FreeGeneralResourceE17GeneralResource_t(CGUIResourceManager*,
                                                                               GeneralResource_t);

// Each wrapper counts first and then calls through, so a free with no matching request aborts
// before the manager acts on it.
void __wrap__ZN19CGUIResourceManager20RequestImageResourceE15ImageResource_t(CGUIResourceManager* pkThis,
                                                                             ImageResource_t eID)
{
    Count(RK_IMAGE, static_cast<int>(eID), 1);
    __real__ZN19CGUIResourceManager20RequestImageResourceE15ImageResource_t(pkThis, eID);
}
void __wrap__ZN19CGUIResourceManager17FreeImageResourceE15ImageResource_t(CGUIResourceManager* pkThis,
                                                                          ImageResource_t eID)
{
    Count(RK_IMAGE, static_cast<int>(eID), -1);
    __real__ZN19CGUIResourceManager17FreeImageResourceE15ImageResource_t(pkThis, eID);
}
void __wrap__ZN19CGUIResourceManager19RequestFontResourceE14FontResource_t(CGUIResourceManager* pkThis,
                                                                           FontResource_t eID)
{
    Count(RK_FONT, static_cast<int>(eID), 1);
    __real__ZN19CGUIResourceManager19RequestFontResourceE14FontResource_t(pkThis, eID);
}
void __wrap__ZN19CGUIResourceManager16FreeFontResourceE14FontResource_t(CGUIResourceManager* pkThis,
                                                                        FontResource_t eID)
{
    Count(RK_FONT, static_cast<int>(eID), -1);
    __real__ZN19CGUIResourceManager16FreeFontResourceE14FontResource_t(pkThis, eID);
}
void __wrap__ZN19CGUIResourceManager22RequestGeneralResourceE17GeneralResource_t(CGUIResourceManager* pkThis,
                                                                                 GeneralResource_t eID)
{
    Count(RK_GENERAL, static_cast<int>(eID), 1);
    __real__ZN19CGUIResourceManager22RequestGeneralResourceE17GeneralResource_t(pkThis, eID);
}
void __wrap__ZN19CGUIResourceManager19FreeGeneralResourceE17GeneralResource_t(CGUIResourceManager* pkThis,
                                                                              GeneralResource_t eID)
{
    Count(RK_GENERAL, static_cast<int>(eID), -1);
    __real__ZN19CGUIResourceManager19FreeGeneralResourceE17GeneralResource_t(pkThis, eID);
}
}

namespace
{

// ---------------------------------------------------------------------------
// The environment.

class Gfx : public zvtest::RecordingGfxWrap
{
public:
    // The recording wrapper for an 800 by 480 screen, the same size as the root and the clip
    // rectangle that Draw sets.
    Gfx() : zvtest::RecordingGfxWrap(800, 480) {}

protected:
    using zvtest::RecordingGfxWrap::LoadImgImpl;
    // Every image loads with a size, so that fitting and manual layouts see
    // one.
    void LoadImgImpl(const Vok_String&, const ImageResource_t& eID) override { AddImage(eID, 24, 16); }
};

// Characters 8 pixels wide, lines 16 high; draws nothing.
class FixedFont : public CFntWrap
{
public:
    void Text(const float&, const float&, const Vok_String*) override {}
    // Example: "a b" gives a width of 24 and a height of 16; an empty or null text gives 0 by 0.
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = static_cast<float>(uiLength) * 8.0f;
        vHeight = (uiLength == 0) ? 0.0f : 16.0f;
    }
};

class Root : public CGUI
{
public:
    // The root spans the whole screen and has no handle of its own.
    Root() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};

// A small keyboard layout: two pages of a row each.
const char acLayout[] =
    "<KeyboardLayout><Version>2</Version><Pages>2</Pages>"
    "<Page><Type>2</Type><Rows>1</Rows><Row><NumKeys>3</NumKeys>"
    "<Key><Type>1</Type><String>Q</String><Code>0x51</Code><Weight>1</Weight><NumSubKeys>1</NumSubKeys>"
    "<SubKey><Type>1</Type><String>q</String><Code>0x71</Code></SubKey></Key>"
    "<Key><Type>3</Type><String>BACK</String><Code>0x8</Code><Weight>2</Weight><NumSubKeys>0</NumSubKeys></Key>"
    "<Key><Type>5</Type><String>123</String><Code>0x0</Code><Weight>1</Weight><NumSubKeys>0</NumSubKeys></Key>"
    "</Row></Page>"
    "<Page><Type>1</Type><Rows>1</Rows><Row><NumKeys>2</NumKeys>"
    "<Key><Type>1</Type><String>1</String><Code>0x31</Code><Weight>1</Weight><NumSubKeys>0</NumSubKeys></Key>"
    "<Key><Type>5</Type><String>ABC</String><Code>0x0</Code><Weight>1</Weight><NumSubKeys>0</NumSubKeys></Key>"
    "</Row></Page></KeyboardLayout>";

// The IDs the operations choose from: 0, built-in and application IDs.
const int aiImages[] = {0, 1, 2, 3, -1, -7, -12, -26, -41, -77};
// Every font here except 0 is registered at set-up; of the images, all except 0 and -77 are.
const int aiFonts[] = {0, -2, -1, 1, 2, 3};
// General resource IDs for keyboard layouts. None is registered here, so whether one is counted
// depends on how many resources the general resource manager reports.
const int aiLayouts[] = {0, -4, -3, -1};

// A cursor over the fuzz bytes. Reading past the end yields 0, so every operation can finish on a
// short input, and then picks the first entry of each list.
struct Input
{
    const uint8_t* m_pubData;
    size_t m_uiSize;
    size_t m_uiPos;
    // Ends the step loop once every byte is used.
    bool More() const { return m_uiPos < m_uiSize; }
    uint8_t Byte() { return (m_uiPos < m_uiSize) ? m_pubData[m_uiPos++] : 0; }
    // Little-endian: bytes 0x34 then 0x12 give 0x1234. The low byte is read in its own statement
    // because the order in which the operands of | are evaluated is not fixed.
    unsigned int Word()
    {
        const unsigned int uiLow = Byte();
        return uiLow | (static_cast<unsigned int>(Byte()) << 8);
    }
    // Modulo the list's length: byte 13 picks aiImages[3], which is image 3.
    ImageResource_t Image() { return static_cast<ImageResource_t>(aiImages[Byte() % (sizeof(aiImages) / sizeof(int))]); }
    FontResource_t Font() { return static_cast<FontResource_t>(aiFonts[Byte() % (sizeof(aiFonts) / sizeof(int))]); }
    GeneralResource_t Layout()
    {
        return static_cast<GeneralResource_t>(aiLayouts[Byte() % (sizeof(aiLayouts) / sizeof(int))]);
    }
    // Byte 9 picks entry 3, "-3"; reading past the end picks "".
    Vok_String Text()
    {
        static const char* const apcTexts[] = {"", "7", "b", "-3", "Empty Range", "a b"};
        return Vok_String(apcTexts[Byte() % 6]);
    }
};

// ---------------------------------------------------------------------------
// The holders.

enum ControlKind_t
{
    // Step picks a kind with a byte modulo CK_KINDS, which is 13, so this order decides which byte
    // makes which control, and apcControlNames must follow the same order.
    CK_TEXT = 0,
    CK_BUTTON,
    CK_ICONBUTTON,
    CK_CHECKBOX,
    CK_RADIOBUTTON,
    CK_IMAGE,
    CK_LISTBOX,
    CK_LISTITEM,
    CK_PROGRESSBAR,
    CK_WHEEL,
    CK_COMBOBOX,
    CK_KEYBOARD,
    CK_ONSCREENKEYBOARD,
    CK_KINDS
};

const char* const apcControlNames[CK_KINDS] = {"text", "button", "icon button", "check box", "radio button",
                                               "image", "list box", "list item", "progress bar", "wheel",
                                               "combo box", "keyboard", "on-screen keyboard"};

// A slot's occupant: pkText for CK_TEXT, pkObject for every other kind; iID is its row in the
// ledger.
struct Holder
{
    int iID;
    ControlKind_t eKind;
    CGUIObject* pkObject;
    CGUIText* pkText;
    // A holder whose construction or load gave nothing is not alive, and every operation except 0
    // and 15 skips its slot.
    bool Alive() const { return (pkObject != nullptr) || (pkText != nullptr); }
};

// Slots are chosen by the high nibble of the operation byte modulo 6: nibble 7 picks slot 1.
const int ciSlots = 6;

class Session
{
public:
    // Every slot starts empty; the ID 0 in an empty slot is never charged, since an empty slot is
    // not alive and Delete skips it.
    Session(Root& rkRoot, Input& rkIn) : m_rkRoot(rkRoot), m_rkIn(rkIn)
    {
        for (Holder& rkHolder : m_akSlots)
        {
            rkHolder = Holder{0, CK_TEXT, nullptr, nullptr};
        }
    }

    void Step();
    void DeleteAll();
    void FreeOwn();

private:
    int NewHolder(ControlKind_t eKind, const char* pcRole);
    void Create(Holder& rkHolder, ControlKind_t eKind);
    CGUIObject* MakeControl(ControlKind_t eKind);
    void Delete(Holder& rkHolder);
    void Setter(Holder& rkHolder, unsigned int uiWhich);
    void Action(Holder& rkHolder);
    void Draw(Holder& rkHolder);
    std::vector<uint8_t> Record(ControlKind_t eKind, bool bBinary, bool bFramed);
    void Break(std::vector<uint8_t>& raBytes, bool bBinary);
    void ReadInto(Holder& rkHolder, bool bBroken);
    void Load(Holder& rkHolder, bool bBroken);
    void Copy(Holder& rkHolder);
    void DeInit(Holder& rkHolder);
    void OwnRequest();

    // The parent that every made or loaded control is given.
    Root& m_rkRoot;
    Input& m_rkIn;
    Holder m_akSlots[ciSlots];
    // The target's own requests, as another control's.
    std::vector<std::pair<ResourceKind_t, int>> m_akOwn;
};

int Session::NewHolder(ControlKind_t eKind, const char* pcRole)
{
    if (g_pkLedger->iNextHolder >= ciMaxHolders)
    {
        return -1;
    }
    // IDs only count up, so a holder that ended and was checked keeps its row, and a later holder
    // starts from counts of 0. Example: a wheel that Load gives ID 5 is named "wheel #5 (loaded)".
    const int iID = g_pkLedger->iNextHolder++;
    // No allocation: the ledger outlives the board heap's scope.
    std::snprintf(g_pkLedger->aacHolderNames[iID], sizeof(g_pkLedger->aacHolderNames[iID]), "%s #%d%s",
                  apcControlNames[eKind], iID, pcRole);
    return iID;
}

// Constructors that take a parent attach to the root at once. Any control whose parent is still
// null afterwards, the list item among them, is put under the root and given a 200 by 60 size
// below.
CGUIObject* Session::MakeControl(ControlKind_t eKind)
{
    CGUIObject* pkObject = nullptr;
    switch (eKind)
    {
    case CK_BUTTON:
    {
        const Vok_String kLabel = m_rkIn.Text();
        pkObject = new CGUIButton(&m_rkRoot, 10.0f, 10.0f, 120.0f, 30.0f, kLabel, CGUICommandPtr());
        break;
    }
    case CK_ICONBUTTON:
        pkObject = new CGUIIconButton();
        break;
    case CK_CHECKBOX:
        pkObject = new CGUICheckBox(&m_rkRoot, 10.0f, 50.0f, 100.0f, 30.0f, (m_rkIn.Byte() & 1) != 0);
        break;
    case CK_RADIOBUTTON:
        pkObject = new CGUIRadioButton();
        break;
    case CK_IMAGE:
        pkObject = new CGUIImage();
        break;
    case CK_LISTBOX:
        pkObject = new CGUIListBox(&m_rkRoot, 200.0f, 10.0f, 150.0f, 200.0f, CGUIListBox::VER_EXT,
                                   (m_rkIn.Byte() & 1) != 0);
        break;
    case CK_LISTITEM:
    {
        // The text is read in its own statement so that it comes before the image byte; C++ does
        // not fix the order in which arguments are evaluated.
        const Vok_String kText = m_rkIn.Text();
        pkObject = new CGUIListItem(nullptr, 0.0f, 0.0f, 140.0f, 20.0f, kText, false, 2.0f, 2.0f, m_rkIn.Image());
        break;
    }
    case CK_PROGRESSBAR:
        pkObject = new CGUIProgressBar();
        break;
    case CK_WHEEL:
        pkObject = new CGUIWheel();
        break;
    case CK_COMBOBOX:
    {
        // Because the parent is set here, the size defaults below are not applied to the combo
        // box.
        CGUIComboBox* pkBox = new CGUIComboBox();
        pkBox->SetParent(&m_rkRoot);
        pkBox->Init(20.0f);
        pkObject = pkBox;
        break;
    }
    case CK_KEYBOARD:
        pkObject = new CGUIKeyboard();
        break;
    case CK_ONSCREENKEYBOARD:
        pkObject = new CGUIOnscreenKeyboard();
        break;
    default:
        break;
    }
    if ((pkObject != nullptr) && (pkObject->GetParent() == nullptr))
    {
        pkObject->SetParent(&m_rkRoot);
        pkObject->SetWidth(200.0f);
        pkObject->SetHeight(60.0f);
    }
    return pkObject;
}

void Session::Create(Holder& rkHolder, ControlKind_t eKind)
{
    // Any occupant is deleted and checked first, so the slot's old holder ends before the new one
    // starts.
    Delete(rkHolder);
    const int iID = NewHolder(eKind, "");
    if (iID < 0)
    {
        return;
    }
    // Requests the constructor makes are charged to the new holder.
    AsHolder kAs(iID, "construction");
    // Set before the try, so a constructor that throws leaves the slot with both pointers null.
    rkHolder = Holder{iID, eKind, nullptr, nullptr};
    try
    {
        if (eKind == CK_TEXT)
        {
            // With the root as containing object (a request at construction)
            // or, as the factory makes it, without one.
            const CGUIObject* pkContaining = ((m_rkIn.Byte() & 1) != 0) ? &m_rkRoot : nullptr;
            rkHolder.pkText = new CGUIText(pkContaining, m_rkIn.Text(), 0.0f, 0.0f, true);
        }
        else
        {
            rkHolder.pkObject = MakeControl(eKind);
        }
    }
    catch (const CGUIException&)
    {
    }
    // A construction that threw must have given back whatever it requested before the throw;
    // CheckEnded reports anything it kept.
    if (!rkHolder.Alive())
    {
        CheckEnded(iID);
    }
}

void Session::Delete(Holder& rkHolder)
{
    if (!rkHolder.Alive())
    {
        return;
    }
    {
        // The frees the destructor makes are charged to this holder, and CheckEnded then requires
        // every one of its requests to have been given back.
        AsHolder kAs(rkHolder.iID, "deletion");
        // Only one of the two pointers is set; deleting a null pointer does nothing.
        delete rkHolder.pkObject;
        delete rkHolder.pkText;
        CheckEnded(rkHolder.iID);
    }
    // Cleared so that later operations find the slot empty and skip it.
    rkHolder.pkObject = nullptr;
    rkHolder.pkText = nullptr;
}

// uiWhich picks a setter within the holder's kind, and each case then reads its own arguments from
// the input. Every caller holds an AsHolder scope around the call.
void Session::Setter(Holder& rkHolder, unsigned int uiWhich)
{
    Input& rkIn = m_rkIn;
    switch (rkHolder.eKind)
    {
    case CK_TEXT:
    {
        CGUIText& rkText = *rkHolder.pkText;
        if ((uiWhich % 2) == 0)
        {
            rkText.SetFont(rkIn.Font());
        }
        else
        {
            rkText.SetTextString(rkIn.Text());
        }
        break;
    }
    case CK_BUTTON:
    case CK_ICONBUTTON:
    {
        // Icon buttons share the first three setters with buttons; the downcast to CGUIIconButton
        // in the last case compiles only because it derives from CGUIButton.
        CGUIButton& rkButton = static_cast<CGUIButton&>(*rkHolder.pkObject);
        switch (uiWhich % 4)
        {
        case 0:
        {
            // Four images are read in their own statement before the call, so the order of the
            // five reads is fixed.
            const ImageResource_t e0 = rkIn.Image(), e1 = rkIn.Image(), e2 = rkIn.Image(), e3 = rkIn.Image();
            rkButton.SetImages(e0, e1, e2, e3, rkIn.Image());
            break;
        }
        case 1:
            rkButton.SetStandardImages();
            break;
        case 2:
            rkButton.SetLabel(rkIn.Text());
            break;
        default:
            if (rkHolder.eKind == CK_ICONBUTTON)
            {
                const ImageResource_t e0 = rkIn.Image(), e1 = rkIn.Image(), e2 = rkIn.Image(), e3 = rkIn.Image();
                static_cast<CGUIIconButton&>(rkButton).Init(e0, e1, e2, e3, rkIn.Image());
            }
            else
            {
                // A byte modulo 4 gives the blit types 0 to 3.
                rkButton.SetBlitType(static_cast<CGUIButton::BlitType_t>(rkIn.Byte() % 4));
            }
            break;
        }
        break;
    }
    case CK_CHECKBOX:
    case CK_RADIOBUTTON:
    {
        // Ten image bytes are read whatever setter is chosen, so the input position does not
        // depend on uiWhich.
        ImageResource_t ae[10];
        for (ImageResource_t& re : ae)
        {
            re = rkIn.Image();
        }
        if (rkHolder.eKind == CK_CHECKBOX)
        {
            CGUICheckBox& rkBox = static_cast<CGUICheckBox&>(*rkHolder.pkObject);
            switch (uiWhich % 5)
            {
            case 0:
                rkBox.SetImages(ae[0], ae[1], ae[2], ae[3], ae[4], ae[5], ae[6], ae[7], ae[8], ae[9]);
                break;
            case 1:
                rkBox.SetStandardImages();
                break;
            case 2:
                rkBox.SetLabel(rkIn.Text());
                break;
            case 3:
                rkBox.SetDummyImages();
                break;
            default:
                // Toggles the current selection, so two such steps return it to where it was.
                rkBox.SetSelected(!rkBox.IsSelected());
                break;
            }
        }
        else
        {
            CGUIRadioButton& rkButton = static_cast<CGUIRadioButton&>(*rkHolder.pkObject);
            switch (uiWhich % 5)
            {
            case 0:
                rkButton.SetImages(ae[0], ae[1], ae[2], ae[3], ae[4], ae[5], ae[6], ae[7], ae[8], ae[9]);
                break;
            case 1:
                rkButton.SetStandardImages();
                break;
            case 2:
                rkButton.SetLabel(rkIn.Text());
                break;
            case 3:
                rkButton.SetDummyImages();
                break;
            default:
                rkButton.SetSelected(!rkButton.IsSelected());
                break;
            }
        }
        break;
    }
    case CK_IMAGE:
    {
        CGUIImage& rkImage = static_cast<CGUIImage&>(*rkHolder.pkObject);
        // uiWhich modulo 3: 0 sets the image with false, 1 with true, and 2 calls Init with a flag
        // from the next byte.
        if ((uiWhich % 3) == 2)
        {
            rkImage.Init(rkIn.Image(), (rkIn.Byte() & 1) != 0);
        }
        else
        {
            rkImage.SetImage(rkIn.Image(), (uiWhich % 3) == 1);
        }
        break;
    }
    case CK_LISTBOX:
    {
        CGUIListBox& rkList = static_cast<CGUIListBox&>(*rkHolder.pkObject);
        switch (uiWhich % 3)
        {
        case 0:
        {
            const Vok_String kText = rkIn.Text();
            // The item is made under this holder, so the requests of its constructor and icons are
            // charged here.
            CGUIListItem* pkItem =
                new CGUIListItem(nullptr, 0.0f, 0.0f, 140.0f, 20.0f, kText, false, 2.0f, 2.0f, rkIn.Image());
            const ImageResource_t eNormal = rkIn.Image();
            pkItem->SetIcons(eNormal, rkIn.Image());
            const bool bArrange = (rkIn.Byte() & 1) != 0;
            // An item the list does not take stays the target's to delete; deleting it under the
            // same holder gives its requests back to that holder.
            if (!rkList.AddItem(pkItem, bArrange))
            {
                delete pkItem;
            }
            break;
        }
        case 1:
            rkList.DeleteAllItems();
            break;
        default:
            // The guard keeps both modulos from dividing by zero; an empty list reads no further
            // bytes.
            if (rkList.GetItemCount() != 0)
            {
                // Byte 7 in a list of 3 items picks item 1.
                CGUIListItem* pkItem = rkList.GetItem(rkIn.Byte() % rkList.GetItemCount());
                const ImageResource_t eNormal = rkIn.Image();
                pkItem->SetIcons(eNormal, rkIn.Image());
                rkList.SetSelection(rkIn.Byte() % rkList.GetItemCount());
            }
            break;
        }
        break;
    }
    case CK_LISTITEM:
    {
        CGUIListItem& rkItem = static_cast<CGUIListItem&>(*rkHolder.pkObject);
        switch (uiWhich % 3)
        {
        case 0:
        {
            const ImageResource_t eNormal = rkIn.Image();
            rkItem.SetIcons(eNormal, rkIn.Image());
            break;
        }
        case 1:
            rkItem.SetBackgroundImage(rkIn.Image());
            break;
        default:
            rkItem.SetLabel(rkIn.Text());
            // The label is checked for null before its font is set.
            if (rkItem.GetLabel() != nullptr)
            {
                rkItem.GetLabel()->SetFont(rkIn.Font());
            }
            break;
        }
        break;
    }
    case CK_PROGRESSBAR:
    {
        CGUIProgressBar& rkBar = static_cast<CGUIProgressBar&>(*rkHolder.pkObject);
        if ((uiWhich % 2) == 0)
        {
            const ImageResource_t eForeground = rkIn.Image();
            rkBar.SetImages(eForeground, rkIn.Image());
        }
        else
        {
            // The parity of a byte picks bar type 0 or 1.
            rkBar.SetTypeOfProgressBar(static_cast<CGUIProgressBar::ProgressBarType_t>(rkIn.Byte() % 2));
        }
        break;
    }
    case CK_WHEEL:
    {
        CGUIWheel& rkWheel = static_cast<CGUIWheel&>(*rkHolder.pkObject);
        switch (uiWhich % 4)
        {
        case 0:
            rkWheel.SetEntriesFont(rkIn.Font());
            break;
        case 1:
            rkWheel.SetFocussedEntryFont(rkIn.Font());
            break;
        case 2:
            rkWheel.SetUseRange((rkIn.Byte() & 1) != 0);
            // Minimum -4 to 3, maximum 0 to 7, step 0 to 2; ranges whose minimum lies above the
            // maximum, and a step of 0, are among those made.
            rkWheel.SetMinValue(static_cast<int>(rkIn.Byte() % 8) - 4);
            rkWheel.SetMaxValue(static_cast<int>(rkIn.Byte() % 8));
            rkWheel.SetStepSize(static_cast<int>(rkIn.Byte() % 3));
            break;
        default:
            rkWheel.SetCyclic((rkIn.Byte() & 1) != 0);
            rkWheel.SetFocussedValue(rkIn.Text());
            break;
        }
        break;
    }
    case CK_COMBOBOX:
    {
        CGUIComboBox& rkBox = static_cast<CGUIComboBox&>(*rkHolder.pkObject);
        switch (uiWhich % 4)
        {
        case 0:
        {
            const ImageResource_t e0 = rkIn.Image(), e1 = rkIn.Image(), e2 = rkIn.Image(), e3 = rkIn.Image();
            rkBox.SetHeaderButtonImages(e0, e1, e2, e3, rkIn.Image());
            break;
        }
        case 1:
            rkBox.SetHeaderText(rkIn.Text());
            if (rkBox.GetHeaderLabel() != nullptr)
            {
                rkBox.GetHeaderLabel()->SetFont(rkIn.Font());
            }
            break;
        case 2:
            // Init again, with a value from 0 to 39, on a box that construction already set up
            // with 20.
            rkBox.Init(static_cast<float>(rkIn.Byte() % 40));
            break;
        default:
            rkBox.Reset();
            break;
        }
        break;
    }
    case CK_KEYBOARD:
    {
        CGUIKeyboard& rkKeyboard = static_cast<CGUIKeyboard&>(*rkHolder.pkObject);
        switch (uiWhich % 3)
        {
        case 0:
            rkKeyboard.SetFont(rkIn.Font());
            break;
        case 1:
        {
            const ImageResource_t e0 = rkIn.Image(), e1 = rkIn.Image(), e2 = rkIn.Image(), e3 = rkIn.Image();
            rkKeyboard.SetImages(e0, e1, e2, e3, rkIn.Image());
            break;
        }
        default:
            rkKeyboard.SetLayout(rkIn.Layout());
            break;
        }
        break;
    }
    case CK_ONSCREENKEYBOARD:
    {
        CGUIOnscreenKeyboard& rkKeyboard = static_cast<CGUIOnscreenKeyboard&>(*rkHolder.pkObject);
        switch (uiWhich % 3)
        {
        case 0:
            rkKeyboard.SetFont(rkIn.Font());
            break;
        case 1:
        {
            const ImageResource_t e0 = rkIn.Image(), e1 = rkIn.Image();
            rkKeyboard.SetImages(e0, e1, rkIn.Image());
            break;
        }
        default:
            rkKeyboard.SetLayout(rkIn.Layout());
            break;
        }
        break;
    }
    default:
        break;
    }
}

// The controls' own actions on what they hold.
void Session::Action(Holder& rkHolder)
{
    Input& rkIn = m_rkIn;
    // Read before the kind is known, so every action uses one byte; kinds without actions of their
    // own pass it on to Setter as the choice of setter.
    const unsigned int uiWhich = rkIn.Byte();
    switch (rkHolder.eKind)
    {
    case CK_WHEEL:
    {
        CGUIWheel& rkWheel = static_cast<CGUIWheel&>(*rkHolder.pkObject);
        switch (uiWhich % 5)
        {
        case 0:
            rkWheel.AdaptWheel();
            break;
        case 1:
        {
            const Vok_String kText = rkIn.Text();
            rkWheel.AddEntry(kText, (rkIn.Byte() & 1) != 0);
            break;
        }
        case 2:
            rkWheel.DeleteEntry(rkIn.Text());
            break;
        case 3:
            rkWheel.DeleteAllEntries();
            break;
        default:
            // Scrolls to a position from 0 to 7, whatever the number of entries.
            rkWheel.ScrollTo(static_cast<unsigned int>(rkIn.Byte() % 8));
            break;
        }
        break;
    }
    case CK_COMBOBOX:
    {
        CGUIComboBox& rkBox = static_cast<CGUIComboBox&>(*rkHolder.pkObject);
        switch (uiWhich % 5)
        {
        case 0:
        {
            const Vok_String kText = rkIn.Text();
            rkBox.AddItem(kText, (rkIn.Byte() & 1) != 0);
            break;
        }
        case 1:
            rkBox.RemoveItem(rkIn.Text());
            break;
        case 2:
            // Selections from -1 to 3: byte 0 gives -1.
            rkBox.SetSelection(static_cast<int>(rkIn.Byte() % 5) - 1);
            break;
        case 3:
            rkBox.Open();
            break;
        default:
            rkBox.Close();
            break;
        }
        break;
    }
    case CK_KEYBOARD:
    case CK_ONSCREENKEYBOARD:
    {
        // The layout text without its terminating zero, in a new file for each action, so that
        // each load starts at the beginning.
        Vok_ROMFile kFile(reinterpret_cast<const Vok_UByte*>(acLayout), static_cast<Vok_UInt>(sizeof(acLayout) - 1));
        if (rkHolder.eKind == CK_KEYBOARD)
        {
            CGUIKeyboard& rkKeyboard = static_cast<CGUIKeyboard&>(*rkHolder.pkObject);
            if ((uiWhich % 2) == 0)
            {
                // Even bytes load the layout first; odd bytes only update the buttons for whatever
                // layout the keyboard holds already.
                rkKeyboard.LoadLayout(&kFile, "xml");
            }
            rkKeyboard.UpdateButtons();
        }
        else
        {
            static_cast<CGUIOnscreenKeyboard&>(*rkHolder.pkObject).LoadLayout(&kFile, "xml");
        }
        break;
    }
    case CK_PROGRESSBAR:
        // One animation step of 1.0 for a progress bar.
        rkHolder.pkObject->DoAnimate(1.0f);
        break;
    default:
        Setter(rkHolder, uiWhich);
        break;
    }
}

void Session::Draw(Holder& rkHolder)
{
    // The static cast expects the manager's wrapper to be the Gfx made at set-up.
    Gfx& rkGfx = static_cast<Gfx&>(CGUIComponentManager::GetInstance().GetGfxWrap());
    // Invalidation is brought up to date before the draw, with the clip set to the whole screen.
    m_rkRoot.UpdateInvalidation();
    rkGfx.SetCliprect(CGUIRect(0.0f, 0.0f, 800.0f, 480.0f));
    if (rkHolder.pkText != nullptr)
    {
        // A text without a containing object is not printed; only the draw's set-up runs for it.
        if (rkHolder.pkText->GetContainingObject() != nullptr)
        {
            rkHolder.pkText->PrintText();
        }
    }
    else
    {
        rkHolder.pkObject->DoDraw();
    }
    // The recorded calls are dropped so the recording does not grow from step to step.
    rkGfx.ClearCalls();
}

// A record of the kind written by a control of the kind that has had a few
// setters applied; with bFramed, as a dialog file (controls) or a text member
// (texts) whose record carries its class ID.
std::vector<uint8_t> Session::Record(ControlKind_t eKind, bool bBinary, bool bFramed)
{
    std::vector<uint8_t> aBytes;
    // A separate holder outside the slots, so the record comes from a fresh control; it is deleted
    // and checked before the bytes are returned.
    Holder kDonor{0, eKind, nullptr, nullptr};
    Create(kDonor, eKind);
    if (!kDonor.Alive())
    {
        return aBytes;
    }
    {
        AsHolder kAs(kDonor.iID, "setter of a writer");
        // Zero to three setters, each chosen by a byte; for a text every setter costs an extra
        // byte first, and odd values skip it.
        const unsigned int uiSetters = m_rkIn.Byte() % 4;
        for (unsigned int i = 0; i < uiSetters; ++i)
        {
            try
            {
                if ((kDonor.pkText == nullptr) || ((m_rkIn.Byte() % 2) == 0))
                {
                    Setter(kDonor, m_rkIn.Byte());
                }
            }
            catch (const CGUIException&)
            {
            }
        }
    }
    std::unique_ptr<zvtest::StreamBuilder> pkBuilder;
    if (bBinary)
    {
        // The builder matches the form the reader will use later, binary or XML.
        pkBuilder.reset(new zvtest::BinaryStreamBuilder());
    }
    else
    {
        pkBuilder.reset(new zvtest::XmlStreamBuilder());
    }
    {
        AsHolder kAs(kDonor.iID, "writing");
        zvtest::BuilderWriter kWriter(*pkBuilder);
        CGUIStreamableObject* pkStreamed =
            (kDonor.pkText != nullptr) ? static_cast<CGUIStreamableObject*>(kDonor.pkText) : kDonor.pkObject;
        // A framed text sits between GUIText comment tags, the form Load hands to
        // LoadTextFromStream.
        if (bFramed && (eKind == CK_TEXT))
        {
            pkBuilder->CommentTag("GUIText");
            pkStreamed->WriteToStream(true);
            pkBuilder->CommentTag("/GUIText");
        }
        else if (bFramed)
        {
            // A framed control follows a Dialog header with version 1, the form Load hands to
            // LoadDialogFromFile.
            pkBuilder->FileHeader("Dialog", 1);
            pkStreamed->WriteToStream(true);
        }
        else
        {
            pkStreamed->WriteToStream(false);
        }
    }
    // The donor is deleted and checked before the bytes are used, so everything its setters and
    // its writing requested must have been given back.
    Delete(kDonor);
    aBytes = pkBuilder->Bytes();
    return aBytes;
}

// Cuts the record short, changes one byte, or (XML) sets a class version.
void Session::Break(std::vector<uint8_t>& raBytes, bool bBinary)
{
    if (raBytes.empty())
    {
        return;
    }
    // Mode 0 cuts the record, mode 1 changes a byte, and mode 2 changes a class version in XML or
    // a byte in binary.
    const unsigned int uiMode = m_rkIn.Byte() % 3;
    // The position is scaled from a 16-bit word: 0x8000 on 10 bytes gives 5. Since the word is at
    // most 0xFFFF, the position always stays below the size.
    const size_t uiAt = static_cast<size_t>(m_rkIn.Word()) * raBytes.size() / 0x10000;
    if (uiMode == 0)
    {
        // Keeps the first uiAt bytes, possibly none.
        raBytes.resize(uiAt);
    }
    else if ((uiMode == 1) || bBinary)
    {
        raBytes[uiAt] = m_rkIn.Byte();
    }
    else
    {
        // The n-th class version of the record becomes a digit.
        static const std::string kTag = "<ClassVersion>";
        const std::string kText(raBytes.begin(), raBytes.end());
        size_t uiPos = kText.find(kTag);
        // A byte from 0 to 3 skips that many further tags; with fewer tags in the record, nothing
        // changes.
        for (unsigned int n = m_rkIn.Byte() % 4; (n != 0) && (uiPos != std::string::npos); --n)
        {
            uiPos = kText.find(kTag, uiPos + 1);
        }
        if (uiPos != std::string::npos)
        {
            // The text after the tag, up to the next '<', becomes one digit:
            // "<ClassVersion>12</ClassVersion>" becomes "<ClassVersion>7</ClassVersion>" for digit
            // 7. With no '<' after the tag, the rest of the record is dropped.
            const size_t uiEnd = kText.find('<', uiPos + kTag.size());
            std::string kNew = kText.substr(0, uiPos + kTag.size()) + std::to_string(m_rkIn.Byte() % 10) +
                               ((uiEnd == std::string::npos) ? std::string() : kText.substr(uiEnd));
            raBytes.assign(kNew.begin(), kNew.end());
        }
    }
}

// Has fnRead run with a reader of the form on the bytes.
template <typename Fn>
void WithReader(const std::vector<uint8_t>& aBytes, bool bBinary, Fn fnRead)
{
    // The copy has a zero byte after the data in memory, but the file's size stays that of the
    // record, so the zero lies outside the file.
    std::vector<uint8_t> aCopy(aBytes);
    aCopy.push_back(0);
    Vok_ROMFile kFile(aCopy.data(), static_cast<Vok_UInt>(aBytes.size()));
    std::unique_ptr<CGUIStreamReader> pkReader;
    if (bBinary)
    {
        pkReader.reset(new CGUIStreamReaderBinary());
    }
    else
    {
        pkReader.reset(new CGUIStreamReaderXML());
    }
    // fnRead receives neither the reader nor the file; it runs while the reader is set to the
    // file, and ResetStreamingFile follows whether it returned or threw.
    pkReader->SetStreamingFile(&kFile);
    try
    {
        fnRead();
    }
    catch (const CGUIException&)
    {
    }
    pkReader->ResetStreamingFile();
}

// A second read: the control reads a record of its class. A text reads only
// as the factory has it read (see the top of the file): a new text without a
// containing object takes the holder's place.
void Session::ReadInto(Holder& rkHolder, bool bBroken)
{
    // The parity of a byte picks the binary or the XML form, for both the writing and the reading.
    const bool bBinary = (m_rkIn.Byte() & 1) != 0;
    std::vector<uint8_t> aBytes = Record(rkHolder.eKind, bBinary, false);
    if (bBroken)
    {
        Break(aBytes, bBinary);
    }
    if (rkHolder.eKind == CK_TEXT)
    {
        // The old text is deleted and checked first; the text that reads is a new holder.
        Delete(rkHolder);
        const int iID = NewHolder(CK_TEXT, " (read)");
        if (iID < 0)
        {
            return;
        }
        AsHolder kAs(iID, "reading a record");
        // Made under the new holder, so whatever its constructor requests without a containing
        // object is charged there.
        rkHolder = Holder{iID, CK_TEXT, nullptr, new CGUIText(nullptr, Vok_String(""), 0.0f, 0.0f, true)};
        CGUIText* pkText = rkHolder.pkText;
        WithReader(aBytes, bBinary, [pkText] { pkText->ReadFromStream(); });
        return;
    }
    AsHolder kAs(rkHolder.iID, bBroken ? "reading a broken record" : "reading a record");
    CGUIObject* pkObject = rkHolder.pkObject;
    // The control reads over its current state; the frees of what it replaces are charged to its
    // own holder.
    WithReader(aBytes, bBinary, [pkObject] { pkObject->ReadFromStream(); });
}

// A new control (or text) through the factory, from a dialog file (a text
// member) holding a record of the holder's class.
void Session::Load(Holder& rkHolder, bool bBroken)
{
    const ControlKind_t eKind = rkHolder.eKind;
    const bool bBinary = (m_rkIn.Byte() & 1) != 0;
    std::vector<uint8_t> aBytes = Record(eKind, bBinary, true);
    if (bBroken)
    {
        Break(aBytes, bBinary);
    }
    // The old occupant ends before the factory runs, so its frees are not mixed with those of the
    // new holder.
    Delete(rkHolder);
    const int iID = NewHolder(eKind, " (loaded)");
    if (iID < 0)
    {
        return;
    }
    // Emptied before the load, so a load that throws or gives nothing leaves the slot empty.
    rkHolder = Holder{iID, eKind, nullptr, nullptr};
    {
        AsHolder kAs(iID, bBroken ? "loading a broken record" : "loading a record");
        CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
        // A text member is read from the reader's file, a dialog file from its
        // own (over the same bytes) with the reader of the form.
        WithReader(aBytes, bBinary, [&rkHolder, &rkFactories, &aBytes, eKind] {
            if (eKind == CK_TEXT)
            {
                // The text is taken from the reader's current file, between the GUIText tags.
                rkHolder.pkText = rkFactories.LoadTextFromStream();
            }
            else
            {
                // A second copy with a trailing zero, as WithReader makes, for the dialog's own
                // file.
                std::vector<uint8_t> aCopy(aBytes);
                aCopy.push_back(0);
                Vok_ROMFile kFile(aCopy.data(), static_cast<Vok_UInt>(aBytes.size()));
                rkHolder.pkObject = rkFactories.LoadDialogFromFile(&kFile);
            }
        });
        if (rkHolder.pkObject != nullptr)
        {
            // A loaded control is put under the root like a made one.
            rkHolder.pkObject->SetParent(&m_rkRoot);
        }
        // A load that gave nothing must have given back whatever it requested; CheckEnded reports
        // anything kept.
        if (!rkHolder.Alive())
        {
            CheckEnded(iID);
        }
    }
}

// Texts: a clone or a copy as a new holder, or an assignment from another
// text; the other controls copy texts themselves (the combo box's items take
// copies of the header's text), which their actions do.
void Session::Copy(Holder& rkHolder)
{
    const unsigned int uiWhich = m_rkIn.Byte();
    // For a control, operation 11 runs an action instead: the byte just read is set aside, and
    // Action reads its own.
    if (rkHolder.eKind != CK_TEXT)
    {
        AsHolder kAs(rkHolder.iID, "action");
        Action(rkHolder);
        return;
    }
    Holder& rkOther = m_akSlots[uiWhich % ciSlots];
    // Bit 3 set: an assignment from the text in the other slot, with its requests and frees
    // charged to this holder; a slot without a text, or this same slot, makes it do nothing.
    if ((uiWhich & 8) != 0)
    {
        if ((&rkOther != &rkHolder) && (rkOther.pkText != nullptr))
        {
            AsHolder kAs(rkHolder.iID, "assignment of another text");
            *rkHolder.pkText = *rkOther.pkText;
        }
        return;
    }
    // The copy goes into the other slot, replacing a text there or filling an empty slot, but
    // never replacing a control.
    if ((&rkOther == &rkHolder) || (rkOther.pkObject != nullptr))
    {
        return;
    }
    // Taken before the other slot is deleted; since the slots differ, the source text survives.
    const CGUIText* pkSource = rkHolder.pkText;
    Delete(rkOther);
    // Bit 4 picks Clone over the copy constructor.
    const int iID = NewHolder(CK_TEXT, ((uiWhich & 16) != 0) ? " (clone)" : " (copy)");
    if (iID < 0)
    {
        return;
    }
    AsHolder kAs(iID, ((uiWhich & 16) != 0) ? "clone" : "copy construction");
    rkOther = Holder{iID, CK_TEXT, nullptr, ((uiWhich & 16) != 0) ? pkSource->Clone() : new CGUIText(*pkSource)};
}

// DeInit is called for six kinds only; for every other kind the operation does nothing.
void Session::DeInit(Holder& rkHolder)
{
    AsHolder kAs(rkHolder.iID, "DeInit");
    switch (rkHolder.eKind)
    {
    case CK_BUTTON:
        static_cast<CGUIButton*>(rkHolder.pkObject)->DeInit();
        break;
    case CK_ICONBUTTON:
        static_cast<CGUIIconButton*>(rkHolder.pkObject)->DeInit();
        break;
    case CK_CHECKBOX:
        static_cast<CGUICheckBox*>(rkHolder.pkObject)->DeInit();
        break;
    case CK_RADIOBUTTON:
        static_cast<CGUIRadioButton*>(rkHolder.pkObject)->DeInit();
        break;
    case CK_IMAGE:
        static_cast<CGUIImage*>(rkHolder.pkObject)->DeInit();
        break;
    case CK_LISTITEM:
        static_cast<CGUIListItem*>(rkHolder.pkObject)->DeInit();
        break;
    default:
        break;
    }
}

void Session::OwnRequest()
{
    AsHolder kAs(ciTarget, "the target's own request or free");
    const unsigned int uiWhich = m_rkIn.Byte();
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    // An odd byte, with requests outstanding, frees one of them, chosen by the other bits: byte 5
    // with two entries gives 2 % 2, so it frees entry 0.
    if (((uiWhich & 1) != 0) && !m_akOwn.empty())
    {
        const size_t uiAt = (uiWhich >> 1) % m_akOwn.size();
        const std::pair<ResourceKind_t, int> kOwn = m_akOwn[uiAt];
        // The entry is removed before the free, so it is not freed twice.
        m_akOwn.erase(m_akOwn.begin() + static_cast<long>(uiAt));
        // m_akOwn holds only images and fonts, so anything that is not an image is a font.
        if (kOwn.first == RK_IMAGE)
        {
            rkResources.FreeImageResource(static_cast<ImageResource_t>(kOwn.second));
        }
        else
        {
            rkResources.FreeFontResource(static_cast<FontResource_t>(kOwn.second));
        }
        return;
    }
    if ((uiWhich & 2) != 0)
    {
        const ImageResource_t eImage = m_rkIn.Image();
        rkResources.RequestImageResource(eImage);
        // Recorded whatever the ID; a free of an ID that IndexOf ignores is ignored as well, so
        // such pairs stay balanced.
        m_akOwn.push_back(std::make_pair(RK_IMAGE, static_cast<int>(eImage)));
    }
    else
    {
        const FontResource_t eFont = m_rkIn.Font();
        rkResources.RequestFontResource(eFont);
        m_akOwn.push_back(std::make_pair(RK_FONT, static_cast<int>(eFont)));
    }
}

// Frees in the reverse order of the requests, each under the target holder, so the final check of
// the target finds its counts at 0.
void Session::FreeOwn()
{
    while (!m_akOwn.empty())
    {
        AsHolder kAs(ciTarget, "the target's own free at the end");
        const std::pair<ResourceKind_t, int> kOwn = m_akOwn.back();
        m_akOwn.pop_back();
        CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
        if (kOwn.first == RK_IMAGE)
        {
            rkResources.FreeImageResource(static_cast<ImageResource_t>(kOwn.second));
        }
        else
        {
            rkResources.FreeFontResource(static_cast<FontResource_t>(kOwn.second));
        }
    }
}

void Session::Step()
{
    // The operation byte 0x23 picks slot 2 and operation 3.
    const uint8_t ubOp = m_rkIn.Byte();
    Holder& rkHolder = m_akSlots[(ubOp >> 4) % ciSlots];
    const unsigned int uiOp = ubOp & 0x0F;
    // Operations 0 and 15 run on any slot; all the others need a live occupant.
    if (uiOp == 0)
    {
        Create(rkHolder, static_cast<ControlKind_t>(m_rkIn.Byte() % CK_KINDS));
        return;
    }
    if (uiOp == 15)
    {
        OwnRequest();
        return;
    }
    if (!rkHolder.Alive())
    {
        return;
    }
    try
    {
        // Operations 1 to 3 run a setter, 4 and 5 an action, 6 a draw, 7 and 8 a second read, 9
        // and 10 a factory load, 11 a copy, 12 DeInit, and 13 and 14 a deletion.
        switch (uiOp)
        {
        case 1:
        case 2:
        case 3:
        {
            AsHolder kAs(rkHolder.iID, "setter");
            Setter(rkHolder, m_rkIn.Byte());
            break;
        }
        case 4:
        case 5:
        {
            AsHolder kAs(rkHolder.iID, "action");
            Action(rkHolder);
            break;
        }
        case 6:
        {
            AsHolder kAs(rkHolder.iID, "drawing");
            Draw(rkHolder);
            break;
        }
        // Reads, loads, copies, DeInit and deletion set their own holders, so they need no
        // AsHolder scope here.
        case 7:
            ReadInto(rkHolder, false);
            break;
        case 8:
            ReadInto(rkHolder, true);
            break;
        case 9:
            Load(rkHolder, false);
            break;
        case 10:
            Load(rkHolder, true);
            break;
        case 11:
            Copy(rkHolder);
            break;
        case 12:
            DeInit(rkHolder);
            break;
        default:
            Delete(rkHolder);
            break;
        }
    }
    catch (const CGUIException&)
    {
    }
}

// Each slot is deleted and checked in turn, which together gives the oracle's rule that all counts
// are 0 once every object is deleted.
void Session::DeleteAll()
{
    for (Holder& rkHolder : m_akSlots)
    {
        Delete(rkHolder);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Warm-up runs with no ledger set, so none of its requests is counted.
    zvfuzz::WarmUpFirstUse();
    // The writer stack with its first capacity, which the first record written
    // makes.
    zvfuzz::BoardHeap::WarmUpWith([] {
        zvtest::XmlStreamBuilder kBuilder;
        zvtest::BuilderWriter kWriter(kBuilder);
    });
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs of more than 4096 bytes are skipped, and with at most 64 steps any longer input would
    // go unused anyway.
    if ((size < 1) || (size > 0x1000))
    {
        return 0;
    }
    Input kIn = {data, size, 0};
    const uint8_t ubFlags = kIn.Byte();
    // The ledger lies outside the board's heap, as the target's own notes.
    static Ledger s_kLedger;
    // Every field is reset because the static ledger still holds the previous input's state.
    s_kLedger.iCurrent = 0;
    s_kLedger.pcOperation = "set-up";
    // Holders 0 and 1 are fixed; made objects start at 2.
    s_kLedger.iNextHolder = ciTarget + 1;
    std::snprintf(s_kLedger.aacHolderNames[0], sizeof(s_kLedger.aacHolderNames[0]), "the environment");
    std::snprintf(s_kLedger.aacHolderNames[ciTarget], sizeof(s_kLedger.aacHolderNames[0]), "the target");
    for (auto& raCounts : s_kLedger.aiCounts)
    {
        for (auto& raKind : raCounts)
        {
            for (int& riCount : raKind)
            {
                riCount = 0;
            }
        }
    }

    zvfuzz::BoardHeap kHeap;
    // Counting starts here, after the heap exists; the set-up below runs with holder 0, the
    // environment, current.
    g_pkLedger = &s_kLedger;
    {
        Gfx* pkGfx = new Gfx();
        FixedFont* pkFont = new FixedFont();
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        // The fixed-width font wrapper stands in for real font measuring during this run.
        rkManager.SetFntWrap(pkFont);
        zvfuzz::NewManualTimer(1000);
        Root* pkRoot = new Root();
        CGUIFactoryManager::CreateInstance();
        rkManager.GetFactoryManager().AddUserFactory(new CGUIStandardFactory(), true);
        CGUIProperties& rkProperties = rkManager.GetProperties();
        rkProperties.SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, CGUIValue((ubFlags & 1) != 0));
        // Bit 1 picks default font 1 or -1, and both are registered below.
        rkProperties.SetGlobalProperty(GUI_PROP_DEFAULT_FONT, CGUIValue(((ubFlags & 2) != 0) ? 1 : -1));
        CGUIResourceManager& rkResources = rkManager.GetResourceManager();
        // Registration runs with holder 0 current, so anything it counts is charged to the
        // environment, whose counts are never checked.
        for (int iImage : {1, 2, 3, -1, -7, -12, -26, -41})
        {
            rkResources.RegisterImageResource("img.png", static_cast<ImageResource_t>(iImage), false);
        }
        for (int iFont : {-2, -1, 1, 2, 3})
        {
            rkResources.RegisterFontResource("font.ttf", static_cast<FontResource_t>(iFont), 12, 0, false);
        }

        Session kSession(*pkRoot, kIn);
        // At most 64 steps, and fewer if the input runs out first.
        for (unsigned int uiStep = 0; kIn.More() && (uiStep < 64); ++uiStep)
        {
            kSession.Step();
        }
        // The slots are deleted first, each checked as it ends; then the target's own requests are
        // freed and the target is checked under the operation "the end".
        kSession.DeleteAll();
        kSession.FreeOwn();
        s_kLedger.pcOperation = "the end";
        CheckEnded(ciTarget);

        // The root goes after every holder has been checked, so its frees are charged to the
        // environment.
        delete pkRoot;
        // The factory manager, timer, resource manager and properties are deleted within the run,
        // while the board heap still exists, and the next input creates them afresh.
        CGUIFactoryManager::DeleteInstance();
        if (rkManager.HasTimer())
        {
            rkManager.DeleteTimer();
        }
        CGUIResourceManager::DeleteInstance();
        CGUIProperties::DeleteInstance();
        // The font wrapper is unset before it is deleted, so the manager keeps no pointer to it.
        rkManager.SetFntWrap(nullptr);
        delete pkFont;
        delete pkGfx;
    }
    // Cleared before the heap's scope ends, so anything freed while the heap is torn down goes
    // uncounted.
    g_pkLedger = nullptr;
    return 0;
}
