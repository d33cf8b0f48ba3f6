// The texts and the text controls made in code, as application code makes
// them, with each allocation of their making refused in turn (measuring their
// strings with the font wrapper among them): the maker sees CGUIException and
// the heap is back where it was, or the text or control is whole (it shows
// its string, a field has its text object). Runs with the firmware's global
// new over Vok_Malloc.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "AllocationCut.h"
#include "FntWrapFreeType.h"
#include "FontFixture.h"
#include "GUIBaseTextField.h"
#include "GUIComponentManager.h"
#include "GUIControlLabel.h"
#include "GUIEdit.h"
#include "GUIEditableText.h"
#include "GUIException.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIRichText.h"
#include "GUIScrollingText.h"
#include "GUIScrollingTextField.h"
#include "GUIText.h"
#include "GUIValue.h"
#include "GUITrace.h"
#include "HeapExhaustion.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "Vok_Memory.h"

namespace
{

// The resource image with DejaVu Sans, made during static initialisation so
// that it stays outside the board's heap.
const std::vector<uint8_t> g_aImage = [] {
    zvtest::ResourceImageBuilder kBuilder;
    kBuilder.Add(zvtest::cpcDejaVuSans, zvtest::DejaVuSansBytes());
    return kBuilder.Build();
}();

// With the font wrapper and the default font, so that the texts measure
// themselves as they are made (the editable text does).
class TextControlsHeapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!zvtest::HeapExhaustion::UseRTOSHeap())
        {
            GTEST_SKIP() << "the allocator did not switch to the RTOS heap";
        }
        m_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
        CGUITrace::Log("DEBUG: ", "ready\n", "", "");
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &rkManager.GetResourceFileHandler();
        ASSERT_TRUE(m_pkFiles->SetResourceData(g_aImage.data(), static_cast<Vok_UInt>(g_aImage.size())));
        RenewFont();
    }

    // A font wrapper that has not met the font yet: its face, size and glyphs
    // are made when a text first measures.
    static void RenewFont()
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        if (rkManager.HasFntWrap())
        {
            rkManager.DeleteFntWrap();
        }
        ASSERT_TRUE(CFntWrapFreeType::CreateInstance(16384, 10, 10));
        const FontResource_t eFont = static_cast<FontResource_t>(1);
        rkManager.GetResourceManager().RegisterFontResource(zvtest::cpcDejaVuSans, eFont, 16, 0, false);
        rkManager.GetProperties().SetGlobalProperty(GUI_PROP_DEFAULT_FONT, CGUIValue(static_cast<Vok_Int>(eFont)));
    }

    void TearDown() override
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        if (rkManager.HasTimer())
        {
            rkManager.DeleteTimer();
        }
        CGUIResourceManager::DeleteInstance();
        CGUIProperties::DeleteInstance();
        if (rkManager.HasFntWrap())
        {
            rkManager.DeleteFntWrap();
        }
        delete m_pkFiles;
        if (m_pkGfx != nullptr)
        {
            rkManager.DeleteGfxWrap();
        }
    }

    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    CGUIResourceFileHandler* m_pkFiles = nullptr;
};

// What a case made: whether it is whole (asked once the heap refuses no more)
// and its deleter, in plain members (nothing of the test allocates while the
// cut is armed). A new-expression that got no memory made nothing.
struct Made
{
    void* pvMade = nullptr;
    bool (*pfnWhole)(const void*) = nullptr;
    void (*pfnDelete)(void*) = nullptr;
};

std::string Ascii(const Vok_String& rkText)
{
    std::string kOut;
    for (unsigned int i = 0; i < rkText.GetLength(); ++i)
    {
        kOut += static_cast<char>(rkText.GetInternalUTF16()[i]);
    }
    return kOut;
}

template <class T>
void DeleteAs(void* pvMade)
{
    delete static_cast<T*>(pvMade);
}

template <class T, bool (*pfnCheck)(const T&)>
bool CheckAs(const void* pvMade)
{
    return pfnCheck(*static_cast<const T*>(pvMade));
}

template <class T, bool (*pfnCheck)(const T&)>
Made Keep(T* pkMade)
{
    Made kMade;
    if (pkMade != nullptr)
    {
        kMade.pvMade = pkMade;
        kMade.pfnWhole = &CheckAs<T, pfnCheck>;
        kMade.pfnDelete = &DeleteAs<T>;
    }
    return kMade;
}

bool SaysHello(const CGUIText& rkText)
{
    return Ascii(rkText.GetText()) == "Hello";
}

bool HasDefaultTags(const CGUIRichText& rkText)
{
    return (Ascii(rkText.GetFormatTagBold()) == "b") && (Ascii(rkText.GetFormatTagOpening()) == "<") &&
           (Ascii(rkText.GetFormatTagClosing()) == ">") && (Ascii(rkText.GetFormatTagFinished()) == "/") &&
           (Ascii(rkText.GetFormatTagListItem()) == "li");
}

bool EditSaysHello(const CGUIEdit& rkEdit)
{
    return Ascii(rkEdit.GetGivenBackText()) == "Hello";
}

bool FieldSaysHello(const CGUIBaseTextField& rkField)
{
    return (rkField.GetLabel() != nullptr) && SaysHello(*rkField.GetLabel());
}

bool FieldScrollsHello(const CGUIScrollingTextField& rkField)
{
    return (dynamic_cast<const CGUIScrollingText*>(rkField.GetLabel()) != nullptr) && FieldSaysHello(rkField);
}

TEST_F(TextControlsHeapTest, ATextOrTextControlTheHeapCannotMakeWholeIsNotMade)
{
    const Vok_String kHello("Hello");
    const CGUIText kModel(nullptr, kHello, 0.0f, 0.0f, true);
    CGUIEdit kOwner(nullptr, 0.0f, 0.0f, 100.0f, 20.0f, Vok_String(""), CGUIEdit::AC_ALL, NO_HANDLE);
    struct Case
    {
        const char* pcName;
        std::function<Made()> fnMake;
        // The font wrapper meets the font first in the making; else the same
        // making has measured before the cut.
        bool bFontNew;
    };
    const Case akCases[] = {
        {"text", [&] { return Keep<CGUIText, SaysHello>(new (std::nothrow) CGUIText(&kOwner, kHello, 0, 0, true)); },
         false},
        {"text copy", [&] { return Keep<CGUIText, SaysHello>(new (std::nothrow) CGUIText(kModel)); }, false},
        {"text clone", [&] { return Keep<CGUIText, SaysHello>(kModel.Clone()); }, false},
        {"rich text", [&] {
             return Keep<CGUIRichText, HasDefaultTags>(
                 new (std::nothrow) CGUIRichText(&kOwner, Vok_String("<b>Hello</b>"), 0.0f, 0.0f, false));
         }, false},
        {"editable text", [&] {
             return Keep<CGUIText, SaysHello>(
                 new (std::nothrow) CGUIEditableText(&kOwner, kHello, 0.0f, 0.0f, 100.0f, false));
         }, false},
        {"edit", [&] {
             return Keep<CGUIEdit, EditSaysHello>(
                 new (std::nothrow) CGUIEdit(nullptr, 0.0f, 0.0f, 100.0f, 20.0f, kHello, CGUIEdit::AC_ALL, NO_HANDLE));
         }, false},
        {"text field", [&] {
             return Keep<CGUIBaseTextField, FieldSaysHello>(new (std::nothrow) CGUIBaseTextField(
                 nullptr, 0.0f, 0.0f, 100.0f, 20.0f, kHello, false, 0xFF000000u, NO_HANDLE));
         }, false},
        {"scrolling text field", [&] {
             return Keep<CGUIScrollingTextField, FieldScrollsHello>(new (std::nothrow) CGUIScrollingTextField(
                 nullptr, 0.0f, 0.0f, 100.0f, 20.0f, kHello, false, DUMMY_IMAGE, NO_HANDLE));
         }, false},
        {"control label", [&] { return Keep<CGUIText, SaysHello>(CGUIControlLabel::Create(&kOwner, kHello, true)); }, false},
        {"editable text, font new", [&] {
             return Keep<CGUIText, SaysHello>(
                 new (std::nothrow) CGUIEditableText(&kOwner, kHello, 0.0f, 0.0f, 100.0f, false));
         }, true},
        {"edit, font new", [&] {
             return Keep<CGUIEdit, EditSaysHello>(
                 new (std::nothrow) CGUIEdit(nullptr, 0.0f, 0.0f, 100.0f, 20.0f, kHello, CGUIEdit::AC_ALL, NO_HANDLE));
         }, true},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        // What a first making keeps (the font's request, the properties) is
        // made once.
        const Made kFirst = rkCase.fnMake();
        kFirst.pfnDelete(kFirst.pvMade);
        // The font's caches are compared afresh: what a refusal in the font
        // wrapper had it forget is made again, perhaps in other blocks.
        RenewFont();
        const size_t tUsedBefore = Vok_GetUsedMemory();
        std::vector<std::string> akWrong;
        unsigned int uiRefused = 0;
        uint64_t ulCut = 0;
        for (bool bReached = true; bReached; ++ulCut)
        {
            if (!rkCase.bFontNew)
            {
                const Made kWarm = rkCase.fnMake();
                kWarm.pfnDelete(kWarm.pvMade);
            }
            Made kMade;
            bool bThrown = false;
            bReached = zvtest::WithAllocationRefused(ulCut, [&] {
                try
                {
                    kMade = rkCase.fnMake();
                }
                catch (const CGUIException&)
                {
                    bThrown = true;
                }
            });
            const std::string kAt = "cut " + std::to_string(ulCut) + ": ";
            if (bThrown || (kMade.pvMade == nullptr))
            {
                ++uiRefused;
            }
            else
            {
                if (!kMade.pfnWhole(kMade.pvMade))
                {
                    akWrong.push_back(kAt + "made without being whole");
                }
                kMade.pfnDelete(kMade.pvMade);
            }
            RenewFont();
            if (Vok_GetUsedMemory() != tUsedBefore)
            {
                akWrong.push_back(kAt + std::to_string(Vok_GetUsedMemory() - tUsedBefore) + " bytes kept");
            }
        }
        EXPECT_GT(uiRefused, 0u);
        EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong cuts of " << ulCut << ", the first "
                                     << akWrong[0];
    }
}

// A rich text given a new string with each allocation of its parsing refused
// in turn: it has the runs of a whole heap, or none (it measures and draws as
// nothing); never runs made of parts the heap cut short, such as a tag read
// as text or a bold run in the normal face.
TEST_F(TextControlsHeapTest, ARichTextWhoseParsingMeetsARefusalHasNoRuns)
{
    CGUIEdit kOwner(nullptr, 0.0f, 0.0f, 200.0f, 20.0f, Vok_String(""), CGUIEdit::AC_ALL, NO_HANDLE);
    CGUIRichText kText(&kOwner, Vok_String(""), 0.0f, 0.0f, false);
    const FontResource_t eFont = static_cast<FontResource_t>(1);
    kText.SetRichFonts(eFont, eFont, eFont, eFont);
    const Vok_String kMarked("one <b>two</b> <color=FF0000>three</color> four");
    const auto fnRuns = [&] {
        std::string kRuns;
        for (CGUIRichText::RichTextFragmentList::Iterator kIter = kText.GetParsedFragments().GetBegin();
             kIter.IsValid(); ++kIter)
        {
            kRuns += "[" + Ascii((*kIter).m_kText) + "/" + std::to_string((*kIter).m_eFontStyle) + "/" +
                     std::to_string((*kIter).m_uiColorStandard) + "/" + std::to_string((*kIter).m_vWidth) + "]";
        }
        return kRuns;
    };
    kText.SetTextString(kMarked);
    const std::string kWhole = fnRuns();
    ASSERT_NE(std::string::npos, kWhole.find("[two/4/")) << kWhole;

    std::vector<std::string> akWrong;
    uint64_t ulCut = 0;
    for (bool bReached = true; bReached; ++ulCut)
    {
        kText.SetTextString(Vok_String(""));
        bReached = zvtest::WithAllocationRefused(ulCut, [&] {
            try
            {
                kText.SetTextString(kMarked);
            }
            catch (const CGUIException&)
            {
            }
        });
        const std::string kRuns = fnRuns();
        if (!kRuns.empty() && (kRuns != kWhole))
        {
            akWrong.push_back("cut " + std::to_string(ulCut) + ": " + kRuns);
        }
    }
    EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong cuts of " << ulCut << ", the first " << akWrong[0]
                                 << " for " << kWhole;
}

// A text given a new string with each allocation of the setter refused in
// turn: it holds the new string, or the setter throws. Twice, once over a
// string it holds already and once over one it gets first.
TEST_F(TextControlsHeapTest, ATextWhoseNewStringTheHeapCutsShortThrows)
{
    CGUIEdit kOwner(nullptr, 0.0f, 0.0f, 200.0f, 20.0f, Vok_String(""), CGUIEdit::AC_ALL, NO_HANDLE);
    const Vok_String kNew("a string long enough to need a buffer of its own");
    for (const bool bHeld : {true, false})
    {
        SCOPED_TRACE(bHeld ? "over a string it holds" : "over a text ID");
        std::vector<std::string> akWrong;
        uint64_t ulCut = 0;
        for (bool bReached = true; bReached; ++ulCut)
        {
            CGUIText kText(&kOwner, Vok_String("old"), 0.0f, 0.0f, true);
            if (!bHeld)
            {
                kText.SetTextID(static_cast<TextResource_t>(0));
            }
            bool bThrown = false;
            bReached = zvtest::WithAllocationRefused(ulCut, [&] {
                try
                {
                    kText.SetTextString(kNew);
                }
                catch (const CGUIException&)
                {
                    bThrown = true;
                }
            });
            if (!bThrown && (kText.GetText() != kNew))
            {
                akWrong.push_back("cut " + std::to_string(ulCut) + ": " + Ascii(kText.GetText()));
            }
        }
        EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong cuts of " << ulCut << ", the first "
                                     << (akWrong.empty() ? "" : akWrong[0]);
    }
}

} // namespace
