// Converts the input, a file of the kind its first byte chooses (a dialog,
// resource list, properties, data pool or animations file) in the form its own
// first byte tells (0 or 1 binary, anything else XML text), to the other form.
// What converts must convert back: the result is of the other form by the same
// rule and reads as the input did. The converter is a host tool, not
// firmware: it runs on the host's heap, with no board heap scope.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ConverterEnvironment.h"
#include "DialogConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if ((size < 2) || (size > 0x8000)) return 0;
    const zvdlg::FileKind_t eKind = static_cast<zvdlg::FileKind_t>(data[0] % 8);
    const std::vector<uint8_t> aInput(data + 1, data + size);
    zvdlg::ConverterEnvironment kEnvironment;
    const zvdlg::DialogForm_t eForm = zvdlg::DetectForm(aInput);
    const zvdlg::DialogForm_t eOther = (eForm == zvdlg::FORM_XML) ? zvdlg::FORM_BINARY : zvdlg::FORM_XML;
    std::vector<zvdlg::StreamToken> aTokens;
    std::string kError;
    if (!zvdlg::ReadStreamFile(aInput, eForm, eKind, aTokens, kError)) return 0;
    zvdlg::BinaryLayout kLayout;
    kLayout.eAlignment = static_cast<zvstream::BinaryStreamBuilder::Alignment_t>((data[0] >> 3) % 4);
    std::vector<uint8_t> aOutput;
    if (!zvdlg::WriteStreamFile(aTokens, eOther, kLayout, aOutput, kError)) return 0;
    std::vector<zvdlg::StreamToken> aAgain;
    if ((zvdlg::DetectForm(aOutput) != eOther) || !zvdlg::ReadStreamFile(aOutput, eOther, eKind, aAgain, kError) ||
        !zvdlg::FirstDifference(aTokens, aAgain).empty())
    {
        __builtin_trap();
    }
    return 0;
}
