// The keyboards when the heap runs out: a key, a page or a layout model that
// cannot be made is reported to the caller (null, a failed read), never used
// through a null pointer. Runs with the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllocationCut.h"

#include "GUIButton.h"
#include "GUICommand.h"
#include "GUIComponentManager.h"
#include "GUIKeyboard.h"
#include "GUIOnscreenKeyboard.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderBinary.h"
#include "HeapCutTest.h"
#include "RecordingGfxWrap.h"
#include "StreamBuilder.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

namespace
{

class KeyboardHeapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!zvtest::HeapExhaustion::UseRTOSHeap())
        {
            GTEST_SKIP() << "the allocator did not switch to the RTOS heap";
        }
        // Objects invalidate through the wrapper when they are destroyed.
        m_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
    }

    void TearDown() override
    {
        m_kHeap.Release();
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        zvtest::DeleteControlComponents();
        if (m_pkGfx != nullptr)
        {
            rkManager.DeleteGfxWrap();
        }
    }

    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    zvtest::HeapExhaustion m_kHeap;
};

#define EXHAUST_OR_SKIP()                                                                                    \
    if (!m_kHeap.Exhaust())                                                                                  \
    {                                                                                                        \
        GTEST_SKIP() << "new does not go to Vok_Malloc in this build";                                       \
    }

// Exhausts the heap right after it has made a key's button, so that what the
// key needs next cannot be had.
class ExhaustingKeyboard : public CGUIKeyboard
{
public:
    explicit ExhaustingKeyboard(zvtest::HeapExhaustion& rkHeap) : m_rkHeap(rkHeap) {}
    using CGUIKeyboard::CreateKeyboardButton;
    CGUIButton* CreateKeyboardButton(const Vok_String& kLabel, unsigned int uiKeyCode,
                                     CGUICompositeObject* pkParent) override
    {
        CGUIButton* pkButton = CGUIKeyboard::CreateKeyboardButton(kLabel, uiKeyCode, pkParent);
        m_bExhausted = m_bExhaust && m_rkHeap.Exhaust();
        return pkButton;
    }
    bool m_bExhaust = false;
    bool m_bExhausted = false;

private:
    zvtest::HeapExhaustion& m_rkHeap;
};

TEST_F(KeyboardHeapTest, KeysThatCannotBeMadeAreNullAndLeaveThePageAsItWas)
{
    CGUIKeyboard kKeyboard;
    CGUICompositeObject* pkPage = new CGUICompositeObject(&kKeyboard, 0.0f, 0.0f, 0.0f, 0.0f, OBJ_KEYBOARD_LAYOUT_ABC);
    // A character key, a special key and a page key, made once while there is
    // memory.
    const Vok_String akLabels[] = {Vok_String("B"), Vok_String("BACK"), Vok_String("abc")};
    const float avWidths[] = {0.25f, 0.25f, 0.5f};
    for (const Vok_String& rkLabel : akLabels)
    {
        ASSERT_NE(nullptr, kKeyboard.CreateKeyboardButton(rkLabel, pkPage));
    }
    const unsigned int uiKeys = pkPage->GetNumberOfChildren();

    EXHAUST_OR_SKIP();
    const CGUIButton* const apkMade[] = {kKeyboard.CreateKeyboardButton(akLabels[0], 0x42, pkPage),
                                         kKeyboard.CreateKeyboardButton(akLabels[0], pkPage),
                                         kKeyboard.CreateKeyboardButton(akLabels[1], pkPage),
                                         kKeyboard.CreateKeyboardButton(akLabels[2], pkPage)};
    kKeyboard.CreateKeyboardRow(pkPage, 1, 0, 0.0f, 3, avWidths, akLabels);
    const unsigned int uiKeysAfter = pkPage->GetNumberOfChildren();
    m_kHeap.Release();

    for (const CGUIButton* pkMade : apkMade)
    {
        EXPECT_EQ(nullptr, pkMade);
    }
    EXPECT_EQ(uiKeys, uiKeysAfter);
}

// A key whose page commands or whose place on the page cannot be made is not
// made, and nothing half made stays on the page.
TEST_F(KeyboardHeapTest, KeysMissingWhatTheyNeedAfterTheirButtonAreNotMade)
{
    struct Case
    {
        const char* pcLabel;
        bool bInARow;
    };
    const Case akCases[] = {{"123", false}, {"B", true}};
    for (const Case& rkCase : akCases)
    {
        ExhaustingKeyboard kKeyboard(m_kHeap);
        CGUICompositeObject* pkPage =
            new CGUICompositeObject(&kKeyboard, 0.0f, 0.0f, 0.0f, 0.0f, OBJ_KEYBOARD_LAYOUT_ABC);
        const Vok_String kLabel(rkCase.pcLabel);
        const float vWidth = 1.0f;
        // Made once while there is memory: a page key with both commands.
        CGUIButton* pkMade = kKeyboard.CreateKeyboardButton(kLabel, pkPage);
        ASSERT_NE(nullptr, pkMade);
        if (!rkCase.bInARow)
        {
            ASSERT_TRUE(pkMade->GetCommand());
            EXPECT_TRUE(pkMade->GetCommand()->GetAdditionalCmd(0)) << "shows its page and hides its own";
        }
        const unsigned int uiKeys = pkPage->GetNumberOfChildren();

        kKeyboard.m_bExhaust = true;
        if (rkCase.bInARow)
        {
            kKeyboard.CreateKeyboardRow(pkPage, 1, 0, 0.0f, 1, &vWidth, &kLabel);
            pkMade = nullptr;
        }
        else
        {
            pkMade = kKeyboard.CreateKeyboardButton(kLabel, pkPage);
        }
        const unsigned int uiKeysAfter = pkPage->GetNumberOfChildren();
        m_kHeap.Release();

        if (!kKeyboard.m_bExhausted)
        {
            GTEST_SKIP() << "new does not go to Vok_Malloc in this build";
        }
        EXPECT_EQ(nullptr, pkMade) << rkCase.pcLabel;
        EXPECT_EQ(uiKeys, uiKeysAfter) << rkCase.pcLabel;
    }
}

// A file that takes the heap's memory when it is first read, so that reading a
// layout runs out of memory after its reader (and a model made before) exist.
class ExhaustingFile : public Vok_ROMFile
{
public:
    ExhaustingFile(const std::vector<uint8_t>& aData, zvtest::HeapExhaustion& rkHeap)
        : Vok_ROMFile(aData.data(), static_cast<Vok_UInt>(aData.size())), m_rkHeap(rkHeap)
    {
    }
    Vok_UInt Read8(Vok_UByte* pubData, Vok_UInt uiCount) override
    {
        Touch();
        return Vok_ROMFile::Read8(pubData, uiCount);
    }
    Vok_UInt Read16(Vok_UShort* pusData, Vok_UInt uiCount) override
    {
        Touch();
        return Vok_ROMFile::Read16(pusData, uiCount);
    }
    Vok_UInt Read32(Vok_UInt* puiData, Vok_UInt uiCount) override
    {
        Touch();
        return Vok_ROMFile::Read32(puiData, uiCount);
    }
    const Vok_UByte* GetConstantData() override
    {
        Touch();
        return Vok_ROMFile::GetConstantData();
    }
    Vok_UInt GetRemainingBytes() override
    {
        Touch();
        return Vok_ROMFile::GetRemainingBytes();
    }
    bool m_bExhausted = false;

private:
    void Touch()
    {
        if (!m_bTouched)
        {
            m_bTouched = true;
            m_bExhausted = m_rkHeap.Exhaust();
        }
    }
    zvtest::HeapExhaustion& m_rkHeap;
    bool m_bTouched = false;
};

// Layouts in binary form: version 2 with one page of one row of two keys, and
// version 1 with one key on the capital-letter page.
std::vector<uint8_t> Version2Layout()
{
    zvtest::BinaryStreamBuilder kOut;
    kOut.CommentTag("KeyboardLayout").Int("Version", 2).UInt("Pages", 1);
    kOut.CommentTag("Page").UInt("Type", PT_UPPERCASE).UInt("Rows", 1);
    kOut.CommentTag("Row").Int("NumKeys", 2);
    for (const char* pcKey : {"A", "B"})
    {
        kOut.CommentTag("Key").UInt("Type", KT_PRINTABLE_KEY).String("String", pcKey).Hex("Code", 0);
        kOut.UByte("Weight", 1).UInt("NumSubKeys", 0).CommentTag("/Key");
    }
    kOut.CommentTag("/Row").CommentTag("/Page").CommentTag("/KeyboardLayout");
    return kOut.Bytes();
}

std::vector<uint8_t> Version1Layout()
{
    zvtest::BinaryStreamBuilder kOut;
    kOut.CommentTag("KeyboardLayout").Int("Version", 1);
    for (int iGroup = 0; iGroup < 4; ++iGroup)
    {
        kOut.CommentTag("Group").UInt("RowCount", (iGroup == 0) ? 1 : 0);
        if (iGroup == 0)
        {
            kOut.CommentTag("Row").Float("RowWidth", 1.0f).UInt("CharCount", 1).String("Char", "A");
            kOut.CommentTag("/Row");
        }
        kOut.CommentTag("/Group");
    }
    kOut.CommentTag("/KeyboardLayout");
    return kOut.Bytes();
}

// Without memory for the reader, for the button keyboard's pages or for the
// nodes of the on-screen keyboard's model, loading a layout fails as a read
// error does: false, and no model.
TEST_F(KeyboardHeapTest, LayoutsThatCannotBeBuiltFailTheLoad)
{
    const std::vector<uint8_t> aVersion2 = Version2Layout();
    const std::vector<uint8_t> aVersion1 = Version1Layout();
    const Vok_String kBinary("bin");
    {
        // Both layouts load while there is memory.
        CGUIKeyboard kKeyboard;
        CGUIOnscreenKeyboard kOnscreen;
        Vok_ROMFile kFile2(aVersion2.data(), static_cast<Vok_UInt>(aVersion2.size()));
        Vok_ROMFile kFile1(aVersion1.data(), static_cast<Vok_UInt>(aVersion1.size()));
        ASSERT_TRUE(kKeyboard.LoadLayout(&kFile2, kBinary));
        EXPECT_EQ(4u, kKeyboard.GetNumberOfChildren());
        kOnscreen.LoadLayout(&kFile1, kBinary);
        ASSERT_NE(nullptr, kOnscreen.GetLayoutModel());
        EXPECT_EQ(4u, kOnscreen.GetLayoutModel()->GetNumberOfPages());
    }

    // No reader.
    {
        CGUIKeyboard kKeyboard;
        CGUIOnscreenKeyboard kOnscreen;
        Vok_ROMFile kFile(aVersion2.data(), static_cast<Vok_UInt>(aVersion2.size()));
        EXHAUST_OR_SKIP();
        const bool bRead = kKeyboard.LoadLayout(&kFile, kBinary);
        kOnscreen.LoadLayout(&kFile, kBinary);
        const bool bModel = kOnscreen.GetLayoutModel() != nullptr;
        m_kHeap.Release();
        EXPECT_FALSE(bRead) << "no reader";
        EXPECT_FALSE(bModel) << "no reader";
    }

    // The reader exists; the pages cannot be made.
    {
        CGUIKeyboard kKeyboard;
        ExhaustingFile kFile(aVersion2, m_kHeap);
        const bool bRead = kKeyboard.LoadLayout(&kFile, kBinary);
        m_kHeap.Release();
        ASSERT_TRUE(kFile.m_bExhausted);
        EXPECT_FALSE(bRead) << "no pages";
    }

    // The model exists; its nodes cannot be made.
    {
        CGUIOnscreenKeyboard kOnscreen;
        Vok_ROMFile kFirst(aVersion1.data(), static_cast<Vok_UInt>(aVersion1.size()));
        kOnscreen.LoadLayout(&kFirst, kBinary);
        ASSERT_NE(nullptr, kOnscreen.GetLayoutModel());
        ExhaustingFile kFile(aVersion1, m_kHeap);
        kOnscreen.LoadLayout(&kFile, kBinary);
        const bool bModel = kOnscreen.GetLayoutModel() != nullptr;
        m_kHeap.Release();
        ASSERT_TRUE(kFile.m_bExhausted);
        EXPECT_FALSE(bModel) << "no model's nodes";
    }
}

// A keyboard whose layout is read with each allocation refused in turn, and a
// row of keys made the same way: a page or a key that its parent could not
// record as a child is not kept (its parent would never delete it), so the
// heap is back where it was once the keyboard has gone.
TEST_F(KeyboardHeapTest, APageOrKeyItsParentCannotRecordIsNotKept)
{
    const std::vector<uint8_t> aLayout = Version2Layout();
    const Vok_String kBinary("bin");
    const Vok_String akLabels[] = {Vok_String("A"), Vok_String("BACK"), Vok_String("abc")};
    const float avWidths[] = {0.25f, 0.25f, 0.5f};
    // The keyboard, and the page of the row, are made before the cut.
    const auto fnRun = [&](bool bRow, uint64_t ulCut) {
        CGUIKeyboard kKeyboard;
        CGUICompositeObject* pkPage =
            bRow ? new CGUICompositeObject(&kKeyboard, 0.0f, 0.0f, 0.0f, 0.0f, OBJ_KEYBOARD_LAYOUT_ABC) : nullptr;
        Vok_ROMFile kFile(aLayout.data(), static_cast<Vok_UInt>(aLayout.size()));
        const auto fnMake = [&] {
            if (bRow)
            {
                kKeyboard.CreateKeyboardRow(pkPage, 1, 0, 0.0f, 3, avWidths, akLabels);
            }
            else
            {
                kKeyboard.LoadLayout(&kFile, kBinary);
            }
        };
        return (ulCut == ZVSIM_NO_REFUSAL) ? zvtest::AllocationsOf(fnMake)
                                           : static_cast<uint64_t>(zvtest::WithAllocationRefused(ulCut, fnMake));
    };
    for (const bool bRow : {false, true})
    {
        SCOPED_TRACE(bRow ? "a row of keys" : "a layout");
        // The log and what a first load keeps are made once.
        fnRun(bRow, ZVSIM_NO_REFUSAL);
        const size_t tUsedBefore = Vok_GetUsedMemory();
        const uint64_t ulAllocations = fnRun(bRow, ZVSIM_NO_REFUSAL);
        ASSERT_EQ(tUsedBefore, Vok_GetUsedMemory());
        std::vector<std::string> akKept;
        for (uint64_t ulCut = 0; ulCut < ulAllocations; ++ulCut)
        {
            fnRun(bRow, ulCut);
            if (Vok_GetUsedMemory() != tUsedBefore)
            {
                akKept.push_back("cut " + std::to_string(ulCut) + ": " +
                                 std::to_string(Vok_GetUsedMemory() - tUsedBefore) + " bytes kept");
                break;
            }
        }
        EXPECT_TRUE(akKept.empty()) << akKept[0] << " of " << ulAllocations;
    }
}

} // namespace
