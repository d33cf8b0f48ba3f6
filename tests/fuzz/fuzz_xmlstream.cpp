// Reads the input as an XML stream file: the root tag and file version, then
// every kind of value in turn until the data is used up.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "GUIException.h"
#include "GUIStreamReaderXML.h"
#include "Vok_File.h"
#include "Vok_String.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 0x40000) return 0;
    // The file's bytes, standing for the board's flash, in a block of exactly
    // their size; what the reader makes comes from the board's 1 MiB heap.
    std::vector<uint8_t> aData(data, data + size);
    zvfuzz::BoardHeap kHeap;
    Vok_ROMFile kFile(aData.data(), static_cast<Vok_UInt>(aData.size()));
    CGUIStreamReaderXML kReader;
    kReader.SetStreamingFile(&kFile);

    // Empty tags accept whatever tag the file has, so every kind of value is
    // tried on the file's own elements.
    Vok_TArray<unsigned char> aBinary;
    for (unsigned uiStep = 0; uiStep < 4096; ++uiStep)
    {
        try
        {
            switch (uiStep % 16)
            {
                case 0: kReader.DeleteCommentTag(""); break;
                case 1: kReader.ReadStreamingFileHeader(); break;
                case 2: kReader.ReadUByte(""); break;
                case 3: kReader.ReadByte(""); break;
                case 4: kReader.ReadUShort(""); break;
                case 5: kReader.ReadShort(""); break;
                case 6: kReader.ReadUInt(""); break;
                case 7: kReader.ReadInt(""); break;
                case 8: kReader.ReadHex(""); break;
                case 9: kReader.ReadFloat(""); break;
                case 10: kReader.ReadBool(""); break;
                case 11: kReader.ReadColor(""); break;
                case 12: kReader.ReadString(""); break;
                case 13: kReader.ReadBinary(aBinary, ""); break;
                case 14: kReader.DeleteCommentTag("GUIObject"); break;
                default: kReader.DeleteCommentTag(Vok_String("/GUIObject")); break;
            }
        }
        catch (const CGUIException&)
        {
            if (kFile.GetRemainingBytes() == 0) break;
        }
    }
    kReader.ResetStreamingFile();
    return 0;
}
