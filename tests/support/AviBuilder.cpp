/*
 * Builds test inputs for video code. EncodeJpeg compresses an RGB buffer into an in-memory JPEG
 * with libjpeg, and SolidJpeg feeds it a single colour. AviBuilder collects chunks through
 * chainable setters and lays them out as a RIFF file only when Build is called. Chunks added
 * between BeginRec and EndRec are folded into a single "rec " LIST item, so a BeginRec must come
 * before each EndRec. Build counts "00dc" chunks, top-level or inside records, for the frame
 * totals unless TotalFrames set one, then writes the header list, an optional JUNK chunk, the movi
 * list and, unless NoIndex was called, an idx1 index.
 */
#include "AviBuilder.h"

#include <cstdio>

#include <jpeglib.h>

namespace zvtest
{

namespace
{
// Writes the value least significant byte first: 0x12345678 becomes 78 56 34 12.
void Put32(AviBytes& rk, uint32_t uiValue)
{
    for (int i = 0; i < 4; ++i)
        rk.push_back(static_cast<uint8_t>(uiValue >> (8 * i)));
}

// Always writes exactly four bytes: "rec" becomes "rec ", and a longer id is cut to its first four
// characters.
void PutId(AviBytes& rk, const std::string& kId)
{
    for (size_t i = 0; i < 4; ++i)
        rk.push_back(static_cast<uint8_t>(i < kId.size() ? kId[i] : ' '));
}

// A chunk: id, size, data and a pad byte after an odd size.
void PutChunk(AviBytes& rk, const std::string& kId, const AviBytes& rkData)
{
    PutId(rk, kId);
    Put32(rk, static_cast<uint32_t>(rkData.size()));
    rk.insert(rk.end(), rkData.begin(), rkData.end());
    // The size field keeps the unpadded length. For example, 3 data bytes take 4 + 4 + 3 + 1 = 12
    // bytes in all.
    if (rkData.size() % 2 != 0)
        rk.push_back(0);
}
} // namespace

AviBytes EncodeJpeg(uint32_t uiWidth, uint32_t uiHeight, const AviBytes& rkRGB, int iQuality, bool bHuffmanTables)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* pubOut = nullptr;
    unsigned long ulSize = 0;
    // libjpeg allocates the output buffer and sets pubOut and ulSize once compression finishes.
    // The buffer is copied and freed at the end.
    jpeg_mem_dest(&cinfo, &pubOut, &ulSize);
    cinfo.image_width = uiWidth;
    cinfo.image_height = uiHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, iQuality, TRUE);
    if (!bHuffmanTables)
    {
        // Marked as sent, the standard tables are left out of the file.
        for (int i = 0; i < NUM_HUFF_TBLS; ++i)
        {
            if (cinfo.dc_huff_tbl_ptrs[i] != nullptr)
                cinfo.dc_huff_tbl_ptrs[i]->sent_table = TRUE;
            if (cinfo.ac_huff_tbl_ptrs[i] != nullptr)
                cinfo.ac_huff_tbl_ptrs[i]->sent_table = TRUE;
        }
    }
    // The second argument tells libjpeg whether to write all tables. With FALSE, the tables marked
    // as sent above are left out of the file.
    jpeg_start_compress(&cinfo, bHuffmanTables ? TRUE : FALSE);
    while (cinfo.next_scanline < uiHeight)
    {
        // rkRGB must hold uiWidth * uiHeight * 3 bytes. For width 2, row 1 starts at byte 1 * 2 *
        // 3 = 6.
        JSAMPROW pkRow = const_cast<JSAMPROW>(rkRGB.data() + static_cast<size_t>(cinfo.next_scanline) * uiWidth * 3);
        jpeg_write_scanlines(&cinfo, &pkRow, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    AviBytes aResult(pubOut, pubOut + ulSize);
    free(pubOut);
    return aResult;
}

AviBytes SolidJpeg(uint32_t uiWidth, uint32_t uiHeight, uint8_t ubR, uint8_t ubG, uint8_t ubB, bool bHuffmanTables)
{
    AviBytes aRGB;
    for (uint32_t i = 0; i < uiWidth * uiHeight; ++i)
    {
        aRGB.push_back(ubR);
        aRGB.push_back(ubG);
        aRGB.push_back(ubB);
    }
    // Every solid frame is encoded at quality 95.
    return EncodeJpeg(uiWidth, uiHeight, aRGB, 95, bHuffmanTables);
}

// A total of -1 means Build counts the frames itself, and a record start of -1 means no record is
// open.
AviBuilder::AviBuilder(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiMicroSecPerFrame)
    : m_uiWidth(uiWidth),
      m_uiHeight(uiHeight),
      m_uiMicroSecPerFrame(uiMicroSecPerFrame),
      m_iTotalFrames(-1),
      m_kStreamType("vids"),
      m_kCodec("MJPG"),
      m_uiJunk(0),
      m_bIndex(true),
      m_iRecStart(-1)
{
}

AviBuilder& AviBuilder::TotalFrames(uint32_t uiFrames)
{
    m_iTotalFrames = uiFrames;
    return *this;
}

AviBuilder& AviBuilder::StreamType(const std::string& kType)
{
    m_kStreamType = kType;
    return *this;
}

AviBuilder& AviBuilder::Codec(const std::string& kCodec)
{
    m_kCodec = kCodec;
    return *this;
}

AviBuilder& AviBuilder::Junk(uint32_t uiBytes)
{
    m_uiJunk = uiBytes;
    return *this;
}

AviBuilder& AviBuilder::Chunk(const std::string& kId, const AviBytes& rkData)
{
    m_akItems.push_back({kId, rkData});
    return *this;
}

AviBuilder& AviBuilder::BeginRec()
{
    m_iRecStart = static_cast<int>(m_akItems.size());
    return *this;
}

// Replaces every item added since BeginRec with one LIST item holding a "rec " list of them. For
// example, items A, B, C with BeginRec at index 1 become A, LIST(rec B C). BeginRec must have been
// called first.
AviBuilder& AviBuilder::EndRec()
{
    AviBytes aList;
    PutId(aList, "rec ");
    for (size_t i = static_cast<size_t>(m_iRecStart); i < m_akItems.size(); ++i)
        PutChunk(aList, m_akItems[i].kId, m_akItems[i].aData);
    m_akItems.resize(static_cast<size_t>(m_iRecStart));
    m_akItems.push_back({"LIST", aList});
    m_iRecStart = -1;
    return *this;
}

AviBuilder& AviBuilder::NoIndex()
{
    m_bIndex = false;
    return *this;
}

AviBytes AviBuilder::Build() const
{
    uint32_t uiFrames = 0;
    for (const Item& rkItem : m_akItems)
    {
        if (rkItem.kId == "00dc")
            ++uiFrames;
        if (rkItem.kId == "LIST")
        {
            // Count the frames inside a "rec " list.
            for (size_t i = 4; i + 8 <= rkItem.aData.size();)
            {
                const uint32_t uiSize = rkItem.aData[i + 4] | (rkItem.aData[i + 5] << 8) |
                                        (rkItem.aData[i + 6] << 16) | (rkItem.aData[i + 7] << 24);
                if (std::string(rkItem.aData.begin() + i, rkItem.aData.begin() + i + 4) == "00dc")
                    ++uiFrames;
                i += 8 + uiSize + (uiSize % 2);
            }
        }
    }
    // A total set through TotalFrames wins, even when it differs from the frames actually present.
    const uint32_t uiTotal = (m_iTotalFrames >= 0) ? static_cast<uint32_t>(m_iTotalFrames) : uiFrames;

    AviBytes aMainHeader;
    // Fourteen little-endian 32-bit fields: frame time first, frame total fifth, width and height
    // ninth and tenth.
    const uint32_t auiMain[14] = {m_uiMicroSecPerFrame, 0, 0, 0x10, uiTotal, 0, 1, 0, m_uiWidth, m_uiHeight, 0, 0, 0, 0};
    for (uint32_t ui : auiMain)
        Put32(aMainHeader, ui);

    AviBytes aStreamHeader;
    PutId(aStreamHeader, m_kStreamType);
    PutId(aStreamHeader, m_kCodec);
    // The rate is one second divided by the frame time, for example 1000000 / 40000 = 25. A frame
    // time of 0 is replaced by 1 to avoid division by zero.
    const uint32_t auiStream[12] = {0, 0, 0, 1, 1000000u / (m_uiMicroSecPerFrame ? m_uiMicroSecPerFrame : 1), 0,
                                   uiTotal, 0, 0xFFFFFFFFu, 0, 0, 0};
    for (uint32_t ui : auiStream)
        Put32(aStreamHeader, ui);

    AviBytes aStrl;
    PutId(aStrl, "strl");
    PutChunk(aStrl, "strh", aStreamHeader);

    AviBytes aHdrl;
    PutId(aHdrl, "hdrl");
    PutChunk(aHdrl, "avih", aMainHeader);
    PutChunk(aHdrl, "LIST", aStrl);

    AviBytes aMovi;
    PutId(aMovi, "movi");
    AviBytes aIndex;
    for (const Item& rkItem : m_akItems)
    {
        PutId(aIndex, rkItem.kId);
        Put32(aIndex, 0x10);
        // Offsets are counted from the start of the movi list data, including its "movi" type, so
        // the first item's offset is 4. The index records the unpadded data size.
        Put32(aIndex, static_cast<uint32_t>(aMovi.size()));
        Put32(aIndex, static_cast<uint32_t>(rkItem.aData.size()));
        PutChunk(aMovi, rkItem.kId, rkItem.aData);
    }

    AviBytes aBody;
    PutId(aBody, "AVI ");
    PutChunk(aBody, "LIST", aHdrl);
    // The JUNK chunk, when asked for, sits between the header list and the movi list, and holds
    // m_uiJunk zero bytes.
    if (m_uiJunk != 0)
        PutChunk(aBody, "JUNK", AviBytes(m_uiJunk, 0));
    PutChunk(aBody, "LIST", aMovi);
    if (m_bIndex)
        PutChunk(aBody, "idx1", aIndex);

    AviBytes aFile;
    // The whole body, starting with the "AVI " form type, is wrapped in one RIFF chunk.
    PutChunk(aFile, "RIFF", aBody);
    return aFile;
}

} // namespace zvtest
