/*
 * Checks the dialog converter against the framework's loader. LoadedTreeText loads a dialog
 * through the framework factories and writes the resulting object tree out as XML text, which
 * gives trees a form to compare by. ConverterRoundTripProblem reads, converts and reloads a dialog
 * in several binary layouts and returns a sentence naming the first check that fails. The checks
 * run in order and the first failure ends the run, so later checks are not reached; an empty
 * string means every check passed. The component manager and its factory manager are shared state
 * that the caller must have set up.
 */
#include "DialogRoundTrip.h"

#include <memory>

#include "DialogConverter.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIObject.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "Vok_File.h"
#include "zvstream/XmlTextWriter.h"

namespace zvtest
{

std::string LoadedTreeText(const std::vector<uint8_t>& aFile, bool bBinary)
{
    // Empty input gives the same empty result as a failed load, without reaching the factories.
    if (aFile.empty())
    {
        return std::string();
    }
    Vok_ROMFile kFile(aFile.data(), static_cast<Vok_UInt>(aFile.size()));
    std::unique_ptr<CGUIStreamReader> pkReader;
    if (bBinary)
    {
        pkReader.reset(new CGUIStreamReaderBinary());
    }
    else
    {
        pkReader.reset(new CGUIStreamReaderXML());
    }
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    std::unique_ptr<CGUIObject> pkRoot;
    // Any exception from the loader counts as a failed load instead of escaping into the test.
    try
    {
        pkRoot.reset(rkFactories.LoadDialogFromFile(&kFile));
    }
    catch (...)
    {
        return std::string();
    }
    pkReader.reset();
    // A root returned together with the loading error flag is still discarded; the unique pointer
    // frees it on return.
    if (!pkRoot || rkFactories.DialogLoadingError())
    {
        return std::string();
    }
    zvstream::XmlTextWriter kWriter;
    pkRoot->WriteToStream(true);
    return kWriter.Text();
}

std::string ConverterRoundTripProblem(const std::vector<uint8_t>& aXml, const std::vector<uint8_t>& aBin)
{
    using zvstream::BinaryStreamBuilder;
    std::vector<zvdlg::StreamToken> aFromXml;
    std::string kError;
    if (!zvdlg::ReadDialog(aXml, zvdlg::FORM_XML, aFromXml, kError))
    {
        return "the XML does not read: " + kError;
    }
    // Loaded once and compared with every binary below. It must be non-empty, so a binary that
    // fails to load, and so gives empty text, can never match it.
    const std::string kXmlTree = LoadedTreeText(aXml, false);
    if (kXmlTree.empty())
    {
        return "the XML does not load";
    }

    // The default layout comes first, then little-endian with 8- and 16-bit alignment, then
    // big-endian with 64-bit alignment.
    const zvdlg::BinaryLayout akLayouts[] = {
        {},
        {BinaryStreamBuilder::LITTLE, BinaryStreamBuilder::ALIGN_8BIT},
        {BinaryStreamBuilder::LITTLE, BinaryStreamBuilder::ALIGN_16BIT},
        {BinaryStreamBuilder::BIG, BinaryStreamBuilder::ALIGN_64BIT},
    };
    for (const zvdlg::BinaryLayout& rkLayout : akLayouts)
    {
        const std::string kLayout = " (layout " + std::to_string(rkLayout.eEndian) + "/" +
                                    std::to_string(rkLayout.eAlignment) + ")";
        std::vector<uint8_t> aBinary;
        if (!zvdlg::ConvertDialog(aXml, zvdlg::FORM_BINARY, rkLayout, aBinary, kError))
        {
            return "the XML does not convert to binary" + kLayout + ": " + kError;
        }
        std::vector<zvdlg::StreamToken> aFromBinary;
        if (!zvdlg::ReadDialog(aBinary, zvdlg::FORM_BINARY, aFromBinary, kError))
        {
            return "the converted binary does not read" + kLayout + ": " + kError;
        }
        std::string kDifference = zvdlg::FirstDifference(aFromXml, aFromBinary);
        if (!kDifference.empty())
        {
            return "the converted binary reads otherwise than the XML" + kLayout + ": " + kDifference;
        }
        std::vector<uint8_t> aXmlAgain;
        std::vector<uint8_t> aBinaryAgain;
        if (!zvdlg::ConvertDialog(aBinary, zvdlg::FORM_XML, rkLayout, aXmlAgain, kError) ||
            !zvdlg::ConvertDialog(aXmlAgain, zvdlg::FORM_BINARY, rkLayout, aBinaryAgain, kError))
        {
            return "the converted binary does not convert back and forth" + kLayout + ": " + kError;
        }
        // Bytes, not tokens, are compared here: a binary made from XML in one layout must come
        // back identical after a trip through XML in that same layout.
        if (aBinaryAgain != aBinary)
        {
            return "binary to XML to binary changes the bytes" + kLayout;
        }
        if (LoadedTreeText(aBinary, true) != kXmlTree)
        {
            return "the converted binary loads to another tree than the XML" + kLayout;
        }
    }

    if (!aBin.empty())
    {
        // The binary converts to XML that reads as the binary, that XML back
        // to binary reads so too, and the binary loads to the XML's tree.
        std::vector<zvdlg::StreamToken> aFromBin;
        if (!zvdlg::ReadDialog(aBin, zvdlg::FORM_BINARY, aFromBin, kError))
        {
            return "the binary does not read: " + kError;
        }
        std::vector<uint8_t> aConverted;
        std::vector<zvdlg::StreamToken> aFromConverted;
        // aBin is converted with the default layout only, unlike the XML's binaries above.
        if (!zvdlg::ConvertDialog(aBin, zvdlg::FORM_XML, zvdlg::BinaryLayout(), aConverted, kError) ||
            !zvdlg::ReadDialog(aConverted, zvdlg::FORM_XML, aFromConverted, kError))
        {
            return "the binary does not convert to XML that reads: " + kError;
        }
        std::string kDifference = zvdlg::FirstDifference(aFromBin, aFromConverted);
        if (!kDifference.empty())
        {
            return "the binary's XML reads otherwise than the binary: " + kDifference;
        }
        std::vector<uint8_t> aBinaryAgain;
        std::vector<zvdlg::StreamToken> aFromBinaryAgain;
        if (!zvdlg::ConvertDialog(aConverted, zvdlg::FORM_BINARY, zvdlg::BinaryLayout(), aBinaryAgain, kError) ||
            !zvdlg::ReadDialog(aBinaryAgain, zvdlg::FORM_BINARY, aFromBinaryAgain, kError))
        {
            return "the binary's XML does not convert back to binary that reads: " + kError;
        }
        // Compared by the tokens read, not by bytes against aBin, so aBin's own bytes need not
        // match what the default layout produces.
        kDifference = zvdlg::FirstDifference(aFromBin, aFromBinaryAgain);
        if (!kDifference.empty())
        {
            return "binary to XML to binary reads otherwise: " + kDifference;
        }
        if (LoadedTreeText(aBin, true) != kXmlTree)
        {
            return "the binary loads to another tree than the XML";
        }
    }
    return std::string();
}

} // namespace zvtest
