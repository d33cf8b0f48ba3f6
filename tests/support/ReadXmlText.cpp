/*
 * Runs a read against an XML reader attached to an in-memory copy of the text.
 */
#include "ReadXmlText.h"

#include <vector>

#include "GUIStreamReaderXML.h"
#include "Vok_File.h"

namespace zvtest
{

void ReadXmlText(const std::string& kText, const std::function<void()>& fnRead)
{
    std::vector<unsigned char> aBytes(kText.begin(), kText.end());
    Vok_ROMFile kFile(aBytes.data(), static_cast<Vok_UInt>(aBytes.size()));
    CGUIStreamReaderXML kReader;
    kReader.SetStreamingFile(&kFile);
    try
    {
        fnRead();
    }
    catch (...)
    {
        // Detached on both paths, since the file lives only in this stack frame.
        kReader.ResetStreamingFile();
        throw;
    }
    kReader.ResetStreamingFile();
}

} // namespace zvtest
