// Reads the input as a binary stream file: the header word, then every kind of
// value in turn until the data is used up.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "GUIException.h"
#include "GUIStreamReaderBinary.h"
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
    CGUIStreamReaderBinary kReader;
    kReader.SetStreamingFile(&kFile);

    Vok_TArray<unsigned char> aBinary;
    for (unsigned uiStep = 0; uiStep < 4096; ++uiStep)
    {
        try
        {
            switch (uiStep % 14)
            {
                case 0: kReader.ReadStreamingFileHeader(); break;
                case 1: kReader.ReadUByte(""); break;
                case 2: kReader.ReadByte(""); break;
                case 3: kReader.ReadUShort(""); break;
                case 4: kReader.ReadShort(""); break;
                case 5: kReader.ReadUInt(""); break;
                case 6: kReader.ReadInt(""); break;
                case 7: kReader.ReadHex(""); break;
                case 8: kReader.ReadFloat(""); break;
                case 9: kReader.ReadBool(""); break;
                case 10: kReader.ReadColor(""); break;
                case 11: kReader.ReadString(""); break;
                case 12: kReader.ReadBinary(aBinary, ""); break;
                default: kReader.DeleteCommentTag("GUIObject"); break;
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
