// Feeds random key, character, pointer and data pool sequences to an input
// field holding random text, and random edits to a word-wrapped editable
// text, and checks after every step that the caret and the selection stay
// inside the text, that the width list fits the string and that the edit's
// text never exceeds its maximum length.
//
// Input: byte 0 flags (bit 0 right-to-left layout, bit 1 password mode, bits
// 2-4 the accepted set), byte 1 the maximum length (255: unlimited), byte 2
// the length of the initial text in UTF-16 units that follow (two bytes
// each), then operations: a kind byte (low four bits the operation modulo 10, bit 4 a
// variant: provisional character, shift, focus) and its argument bytes.
//
// The fields, their texts and everything they make come from the board's 1 MiB
// heap; the font and the clock, kept for all inputs, are made first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BoardHeap.h"
#include "FntWrap.h"
#include "FuzzHarness.h"
#include "GUI.h"
#include "GUIBaseInputField.h"
#include "GUIBiDiHelper.h"
#include "GUIComponentManager.h"
#include "GUIEditableText.h"
#include "GUIEvent.h"
#include "GUIEventHandler.h"
#include "GUIValue.h"
#include "ManualTimer.h"
#include "RecordingGfxWrap.h"

namespace
{

// Characters of uneven widths, some of none, some wider than a line.
class UnevenFont : public CFntWrap
{
public:
    void Text(const float&, const float&, const Vok_String*) override {}
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        vWidth = 0.0f;
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        for (unsigned int i = 0; i < uiLength; ++i)
        {
            vWidth += static_cast<float>((pkText->GetInternalUTF16()[i] % 13) * 7);
        }
        vHeight = (uiLength == 0) ? 0.0f : 16.0f;
    }
};

class Root : public CGUI
{
public:
    Root() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};

struct Reader
{
    const uint8_t* m_pubData;
    size_t m_uiSize;
    size_t m_uiPos;
    bool More() const { return m_uiPos < m_uiSize; }
    uint8_t Byte() { return (m_uiPos < m_uiSize) ? m_pubData[m_uiPos++] : 0; }
    unsigned int Unit() { return static_cast<unsigned int>(Byte() | (Byte() << 8)); }
    Vok_String Text(unsigned int uiUnits)
    {
        std::vector<unsigned short> aUnits;
        for (unsigned int i = 0; (i < uiUnits) && More(); ++i)
        {
            unsigned int uiUnit = Unit();
            // No terminating zero inside the text.
            aUnits.push_back(static_cast<unsigned short>((uiUnit == 0) ? ' ' : uiUnit));
        }
        aUnits.push_back(0);
        return Vok_String(aUnits.data(), 0);
    }
};

void Check(bool bHolds)
{
    if (!bHolds)
    {
        abort();
    }
}

void CheckText(CGUIEditableText& rkText)
{
    const unsigned int uiLast = rkText.GetLastCursorPos();
    Check(rkText.GetIndexOfWidthList() <= uiLast);
    Check(rkText.GetSelectionStartIndex() <= rkText.GetSelectionEndIndex());
    Check(rkText.GetSelectionEndIndex() <= uiLast);
    if (rkText.IsTextSingleLine())
    {
        const Vok_String kShown = rkText.IsPasswordMode() ? rkText.GetText() : rkText.GetLogicalText();
        Check(rkText.GetWidths().GetQuantity() == kShown.GetLength() + 1);
    }
    rkText.GetCursorAbsRect();
    rkText.GetSelectedText();
}

void CheckEdit(CGUIBaseInputField& rkField)
{
    CGUIEdit* pkEdit = rkField.GetEdit();
    Check(pkEdit != nullptr);
    CheckText(*pkEdit->GetLabel());
    const Vok_Int iMax = pkEdit->GetMaxLength();
    Check(rkField.GetText().GetLength() <= static_cast<Vok_UInt>((iMax < 0) ? 0 : iMax));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CGUIComponentManager::GetInstance().SetFntWrap(new UnevenFont());
    new zvtest::ManualTimer(1000);
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if ((size < 3) || (size > 0x2000))
    {
        return 0;
    }
    Reader kIn = {data, size, 0};
    const uint8_t ubFlags = kIn.Byte();
    const uint8_t ubMax = kIn.Byte();
    const Vok_String kInitial = kIn.Text(kIn.Byte());

    zvfuzz::BoardHeap kHeap;
    zvtest::RecordingGfxWrap kGfx(800, 480);
    CGUIBiDiHelper::SetActive((ubFlags & 1) != 0);
    std::unique_ptr<Root> pkRoot(new Root());
    CGUIBaseInputField* pkField = new CGUIBaseInputField(pkRoot.get(), 50.0f, 50.0f, 200.0f, 30.0f, kInitial,
                                                         static_cast<CGUIEdit::AcceptedChars_t>((ubFlags >> 2) % 5));
    if (ubMax != 255)
    {
        pkField->SetMaxLength(ubMax);
        pkField->GetEdit()->SetTextString(kInitial);
    }
    pkField->GetLabel()->SetPasswordMode((ubFlags & 2) != 0);
    pkRoot->UpdateInvalidation();
    CGUIEventHandler& rkHandler = CGUIComponentManager::GetInstance().GetEventHandler();
    CGUIEditableText kWrapped(pkRoot.get(), kInitial, 0.0f, 0.0f, 60.0f, true);
    CheckEdit(*pkField);
    CheckText(kWrapped);

    for (unsigned int uiStep = 0; kIn.More() && (uiStep < 200); ++uiStep)
    {
        const uint8_t ubKind = kIn.Byte();
        switch ((ubKind & 0x0F) % 10)
        {
        case 0:
        {
            const unsigned int uiCode = kIn.Unit();
            const GUIKeyIdentifier_t eKey = ((ubKind & 0x10) != 0) ? GK_INTERMIT : GK_A;
            CGUIKeyboardEvent kEvent(ET_CHAR, uiCode, eKey, 0);
            rkHandler.HandleEvent(&kEvent);
            break;
        }
        case 1:
        {
            GUIKeyIdentifier_t eKey = static_cast<GUIKeyIdentifier_t>(kIn.Byte() % (GK_DIVIDE + 1));
            // The clipboard's store waits; it is left to the tests.
            if ((eKey == GK_COPY) || (eKey == GK_CUT))
            {
                eKey = GK_LEFT;
            }
            CGUIKeyboardEvent kEvent(ET_KEYDOWN, 0, eKey, ((ubKind & 0x10) != 0) ? CGUIEvent::GKM_SHIFT : 0);
            rkHandler.HandleEvent(&kEvent);
            break;
        }
        case 2:
        case 3:
        {
            const int iX = kIn.Byte() + 20;
            const int iY = kIn.Byte() % 100 + 20;
            CGUIMouseEvent kDown(ET_LBUTTONDOWN, iX, iY, true, false, 0, 0.0f);
            rkHandler.HandleEvent(&kDown);
            if (((ubKind & 0x0F) % 10) == 3)
            {
                CGUIMouseEvent kMove(ET_MOUSEMOVE, iX + kIn.Byte(), iY, true, false, 0, 0.0f);
                rkHandler.HandleEvent(&kMove);
            }
            CGUIMouseEvent kUp(ET_LBUTTONUP, iX, iY, false, false, 0, 0.0f);
            rkHandler.HandleEvent(&kUp);
            break;
        }
        case 4:
            pkField->GetEdit()->DoDoubleClick(100.0f, 60.0f);
            break;
        case 5:
            pkField->SetValue(CGUIValue(kIn.Text(kIn.Byte() % 40), CGUIValue::VOK_STRING));
            break;
        case 6:
            if ((ubKind & 0x10) != 0)
            {
                pkField->RequestFocus();
            }
            else
            {
                rkHandler.FocusLost();
            }
            break;
        case 7:
            kWrapped.Insert(kIn.Text(kIn.Byte() % 8));
            break;
        case 8:
        {
            const unsigned int uiA = kIn.Byte();
            const unsigned int uiB = kIn.Byte();
            kWrapped.RemoveString(uiA, uiB);
            kWrapped.SetCursorPosition(kIn.Byte(), kIn.Byte() % 8);
            break;
        }
        case 9:
        {
            const CGUIEditableText::CursorPos_t kPos =
                kWrapped.GetBestCursorPosition(static_cast<float>(kIn.Byte()), static_cast<float>(kIn.Byte()));
            kWrapped.ExtendSelection(kPos.m_uiCharIndex, kPos.m_uiLineIndex);
            kWrapped.PrintText();
            break;
        }
        default:
            break;
        }
        CheckEdit(*pkField);
        CheckText(kWrapped);
    }
    pkField->DoDraw();
    pkField->GetEdit()->DoDraw();
    pkRoot.reset();
    CGUIBiDiHelper::SetActive(false);
    return 0;
}
