// zv_dlgconv: converts a dialog file, or another file of a resource set,
// between the XML and the binary stream form. An XML file becomes binary, a
// binary one XML; the form of the input is told by its first byte: 0 or 1,
// the byte order a binary file begins with, or text (zvdlg::DetectForm). Text
// before an XML file's first tag is skipped, as the firmware's reader skips
// it, with a warning unless it is white space and note lines.
//
//   zv_dlgconv [--endian big|little] [--align 8|16|32|64] [--kind KIND] <input> <output>
//
// The kind of an XML file is told by its root tag; a binary file is a dialog
// unless its name begins with the prefix of a resource set's other files
// ("images_", "fonts_", "sounds_", "other_resources_", "properties_",
// "animations_") or --kind names it: dialog, images, fonts, sounds, resources,
// properties, datapool, animations. A binary file without a prefix that does
// not read as a dialog but reads whole as a data pool file (which has no
// prefix) is converted as one.
//
// The binary form is written big-endian with 32-bit alignment unless the
// options say otherwise; XML is written indented, one element a line. Every
// class of the framework's standard factory and of the application's factory
// is known.
//
// The framework reads objects inside objects by recursion, so the conversion
// runs on a thread with a large stack; objects and members nested deeper than
// the converter reads are refused.
//
// What reads whole but cannot be what its writer meant is converted with a
// warning on standard error for each (see zvdlg::Warnings).
//
// Exit code 0 on success (with or without warnings), 1 when the input is not
// a regular file, is empty or is not a dialog that loads whole (with a
// message), 2 on wrong usage.
#include <pthread.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "ConverterEnvironment.h"
#include "CustomExtensionFactory.h"
#include "DialogConverter.h"

namespace
{

int Usage()
{
    std::cerr << "usage: zv_dlgconv [--endian big|little] [--align 8|16|32|64] [--kind KIND] <input> <output>\n"
                 "Converts a dialog, or another file of a resource set, between the XML and the binary\n"
                 "stream form. KIND: dialog, images, fonts, sounds, resources, properties, datapool,\n"
                 "animations (told by the root tag of XML, by the name's prefix of binary).\n";
    return 2;
}

int Fail(const std::string& kMessage)
{
    std::cerr << "zv_dlgconv: " << kMessage << "\n";
    return 1;
}

bool EndsWith(const std::string& kText, const std::string& kEnd)
{
    return (kText.size() >= kEnd.size()) && (kText.compare(kText.size() - kEnd.size(), kEnd.size(), kEnd) == 0);
}

void* RunJob(void* pvJob)
{
    (*static_cast<std::function<void()>*>(pvJob))();
    return nullptr;
}

// Runs the job on a thread whose stack holds the deepest file the converter
// reads (see TokenRecorder::cuiMaxFrameDepth); where no such thread can be
// made, on a smaller one, and last on this one.
void RunWithLargeStack(std::function<void()> fnJob)
{
    const size_t auiStacks[] = {(sizeof(void*) >= 8) ? (size_t(1) << 30) : (size_t(256) << 20), size_t(64) << 20};
    for (size_t uiStack : auiStacks)
    {
        pthread_attr_t kAttributes;
        if (pthread_attr_init(&kAttributes) != 0)
        {
            break;
        }
        pthread_t kThread;
        const bool bMade = (pthread_attr_setstacksize(&kAttributes, uiStack) == 0) &&
                           (pthread_create(&kThread, &kAttributes, RunJob, &fnJob) == 0);
        pthread_attr_destroy(&kAttributes);
        if (bMade)
        {
            pthread_join(kThread, nullptr);
            return;
        }
    }
    fnJob();
}

} // namespace

int main(int argc, char** argv)
{
    zvdlg::BinaryLayout kLayout;
    bool bKindGiven = false;
    zvdlg::FileKind_t eKind = zvdlg::KIND_DIALOG;
    std::vector<std::string> akFiles;
    for (int i = 1; i < argc; ++i)
    {
        const std::string kArgument = argv[i];
        if ((kArgument == "--endian") && (i + 1 < argc))
        {
            const std::string kValue = argv[++i];
            if (kValue == "big")
            {
                kLayout.eEndian = zvstream::BinaryStreamBuilder::BIG;
            }
            else if (kValue == "little")
            {
                kLayout.eEndian = zvstream::BinaryStreamBuilder::LITTLE;
            }
            else
            {
                return Usage();
            }
        }
        else if ((kArgument == "--align") && (i + 1 < argc))
        {
            const std::string kValue = argv[++i];
            if (kValue == "8")
            {
                kLayout.eAlignment = zvstream::BinaryStreamBuilder::ALIGN_8BIT;
            }
            else if (kValue == "16")
            {
                kLayout.eAlignment = zvstream::BinaryStreamBuilder::ALIGN_16BIT;
            }
            else if (kValue == "32")
            {
                kLayout.eAlignment = zvstream::BinaryStreamBuilder::ALIGN_32BIT;
            }
            else if (kValue == "64")
            {
                kLayout.eAlignment = zvstream::BinaryStreamBuilder::ALIGN_64BIT;
            }
            else
            {
                return Usage();
            }
        }
        else if ((kArgument == "--kind") && (i + 1 < argc))
        {
            if (!zvdlg::KindOfWord(argv[++i], eKind))
            {
                return Usage();
            }
            bKindGiven = true;
        }
        else if (!kArgument.empty() && (kArgument[0] == '-'))
        {
            return Usage();
        }
        else
        {
            akFiles.push_back(kArgument);
        }
    }
    if (akFiles.size() != 2)
    {
        return Usage();
    }
    const std::string& rkInput = akFiles[0];
    const std::string& rkOutput = akFiles[1];

    std::error_code kFolderError;
    if (std::filesystem::is_directory(rkInput, kFolderError))
    {
        return Fail("'" + rkInput + "' is a folder, not a file to convert");
    }
    // A pipe or a device would be read until it ends, which may be never (a
    // FIFO without a writer, /dev/zero): only a file's content is converted.
    std::error_code kTypeError;
    const std::filesystem::file_status kStatus = std::filesystem::status(rkInput, kTypeError);
    if (std::filesystem::exists(kStatus) && !std::filesystem::is_regular_file(kStatus))
    {
        return Fail("'" + rkInput + "' is not a regular file");
    }
    std::ifstream kIn(rkInput, std::ios::binary);
    if (!kIn)
    {
        return Fail("cannot open '" + rkInput + "'");
    }
    std::vector<uint8_t> aInput;
    try
    {
        aInput.assign(std::istreambuf_iterator<char>(kIn), std::istreambuf_iterator<char>());
    }
    catch (const std::exception&)
    {
        return Fail("cannot read '" + rkInput + "'");
    }
    if (kIn.bad())
    {
        return Fail("cannot read '" + rkInput + "'");
    }

    if (aInput.empty())
    {
        // An empty file is in neither form.
        return Fail(rkInput + ": the file is empty");
    }
    const zvdlg::DialogForm_t eInputForm = zvdlg::DetectForm(aInput);
    const zvdlg::DialogForm_t eOutputForm = (eInputForm == zvdlg::FORM_XML) ? zvdlg::FORM_BINARY : zvdlg::FORM_XML;
    if (!bKindGiven)
    {
        if (eInputForm == zvdlg::FORM_BINARY)
        {
            eKind = zvdlg::KindOfName(rkInput);
        }
        else if (!zvdlg::KindOfXml(aInput, eKind))
        {
            return Fail("'" + rkInput + "' is neither a dialog nor a file of a resource set: " +
                        zvdlg::WhyNoKind(aInput));
        }
    }
    // The framework finds a dialog by its suffix: an output named for the
    // other form would never be read as what it holds.
    if ((eOutputForm == zvdlg::FORM_XML) ? EndsWith(rkOutput, ".bin") : EndsWith(rkOutput, ".xml"))
    {
        return Fail("'" + rkInput + "' is in the " + ((eOutputForm == zvdlg::FORM_XML) ? "binary" : "XML") +
                    " form, so its output is " + ((eOutputForm == zvdlg::FORM_XML) ? "XML" : "binary") +
                    " and cannot be named '" + rkOutput + "'");
    }

    std::vector<uint8_t> aOutput;
    std::string kError;
    std::vector<std::string> akWarnings;
    bool bConverted = false;
    RunWithLargeStack([&] {
        zvdlg::ConverterEnvironment kEnvironment({&CustomExtensionFactory::GetInstance()});
        bConverted =
            zvdlg::ConvertStreamFile(aInput, eKind, eOutputForm, kLayout, aOutput, kError, rkInput, &akWarnings);
        if (!bConverted && !bKindGiven && (eInputForm == zvdlg::FORM_BINARY) && (eKind == zvdlg::KIND_DIALOG))
        {
            // A data pool file's name has no prefix that would tell it.
            std::string kPoolError;
            bConverted = zvdlg::ConvertStreamFile(aInput, zvdlg::KIND_DATA_POOL, eOutputForm, kLayout, aOutput,
                                                  kPoolError, rkInput, &akWarnings);
            if (!bConverted)
            {
                kError += "\n(A binary file whose name begins with none of the prefixes images_, fonts_, sounds_, "
                          "other_resources_, properties_ and animations_ is read as a dialog. Read as a data pool "
                          "file, whose name has no prefix either, it fails too: " +
                          kPoolError.substr(0, kPoolError.find('\n')) +
                          ". Name its kind with --kind, for a data pool file --kind datapool.)";
            }
        }
    });
    if (!bConverted)
    {
        return Fail(rkInput + ": " + kError);
    }
    // What reads but cannot be what was meant is converted all the same.
    for (const std::string& rkWarning : akWarnings)
    {
        const size_t uiColon = rkWarning.find(": ");
        std::cerr << "zv_dlgconv: " << rkInput << ", " << rkWarning.substr(0, uiColon) << ": warning: "
                  << rkWarning.substr((uiColon == std::string::npos) ? 0 : uiColon + 2) << "\n";
    }

    std::ofstream kOut(rkOutput, std::ios::binary | std::ios::trunc);
    if (!kOut)
    {
        return Fail("cannot write '" + rkOutput + "'");
    }
    kOut.write(reinterpret_cast<const char*>(aOutput.data()), static_cast<std::streamsize>(aOutput.size()));
    kOut.close();
    if (!kOut)
    {
        return Fail("cannot write '" + rkOutput + "'");
    }
    return 0;
}
