// Converts the input as a dialog file, in the form its first character tells,
// to the other form. What converts must convert back: the result reads as the
// input did, and a binary input comes back as the same values again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ConverterEnvironment.h"
#include "DialogConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0x8000) return 0;
    const std::vector<uint8_t> aInput(data, data + size);
    zvdlg::ConverterEnvironment kEnvironment;
    const zvdlg::DialogForm_t eForm = zvdlg::DetectForm(aInput);
    const zvdlg::DialogForm_t eOther = (eForm == zvdlg::FORM_XML) ? zvdlg::FORM_BINARY : zvdlg::FORM_XML;
    std::vector<zvdlg::StreamToken> aTokens;
    std::string kError;
    if (!zvdlg::ReadDialog(aInput, eForm, aTokens, kError)) return 0;
    zvdlg::BinaryLayout kLayout;
    kLayout.eAlignment = static_cast<zvstream::BinaryStreamBuilder::Alignment_t>(size % 4);
    std::vector<uint8_t> aOutput;
    if (!zvdlg::WriteDialog(aTokens, eOther, kLayout, aOutput, kError)) return 0;
    std::vector<zvdlg::StreamToken> aAgain;
    if (!zvdlg::ReadDialog(aOutput, eOther, aAgain, kError) || !zvdlg::FirstDifference(aTokens, aAgain).empty())
    {
        __builtin_trap();
    }
    return 0;
}
