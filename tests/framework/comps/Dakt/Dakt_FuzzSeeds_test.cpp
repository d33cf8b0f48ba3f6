// Writes the seed corpus of the image fuzz target (tests/fuzz/corpus/image):
// one small file of every format and variant, and the damaged files the tests
// use. Run once by hand with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <png.h>

#include "DaktImages.h"

using namespace dakttest;

namespace
{

Bytes Rle(uint8_t ubBits)
{
    Bytes k = {'G', 'o', 'r', 'v', '_', 'R', 'L', 'E', ubBits, 1, 0, 0, 8, 8, 8, 8};
    Put32(k, 5);
    Put32(k, 2);
    Put32(k, 4);
    Put32(k, 0);
    Put32(k, 0);
    Put32(k, 56);
    for (uint32_t uiColor : {0xFF0000FFu, 0x80FF0000u, 0x0000FF00u, 0xFFFFFFFFu})
        Put32(k, uiColor);
    const uint16_t ausUnits[] = {3, 1, 0, 2, 3, 0, 4, 2, 0, 0};
    for (uint16_t us : ausUnits)
    {
        if (ubBits == 16)
            Put16(k, us);
        else
            k.push_back(static_cast<uint8_t>(us));
    }
    return k;
}

TEST(DaktFuzzSeeds, DISABLED_WriteCorpus)
{
    Bytes kPalette(1024, 0x40);
    Bytes kGrad;
    for (int i = 0; i < 12 * 10; ++i)
        kGrad.insert(kGrad.end(), {static_cast<uint8_t>(i * 2), static_cast<uint8_t>(255 - i), 0x40});
    Bytes kPng = Png({4, 3, PNG_COLOR_TYPE_RGB_ALPHA, 8, Bytes(48, 0x7F)});
    Bytes kPngCrc = kPng;
    kPngCrc[PngChunk(kPng, "IDAT") + 9] ^= 0x55;
    Bytes kJpeg = Jpeg(12, 10, 3, kGrad, 80);
    Bytes kJpegCut(kJpeg.begin(), kJpeg.begin() + kJpeg.size() / 2);

    const struct
    {
        const char* acName;
        Bytes kFile;
    } akSeeds[] = {
        {"jpeg_colour", kJpeg},
        {"jpeg_grey", Jpeg(8, 8, 1, Bytes(64, 0x80))},
        {"jpeg_cut", kJpegCut},
        {"png_rgba", kPng},
        {"png_bad_crc", kPngCrc},
        {"png_palette_trns", Png({2, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 1, 0}, {1, 2, 3, 4, 5, 6}, {0x80}})},
        {"png_grey16", Png({2, 1, PNG_COLOR_TYPE_GRAY, 16, {1, 2, 3, 4}, {}, {}, 0.45455})},
        {"png_grey1", Png({9, 1, PNG_COLOR_TYPE_GRAY, 1, {0xA5, 0x80}})},
        {"bmp24", Bmp({3, 2, 24, Bytes(24, 0x33)})},
        {"bmp8", Bmp({3, -2, 8, {0, 1, 2, 0, 3, 4, 5, 0}, kPalette})},
        {"bmp16", Bmp({2, 1, 16, {0xFF, 0x7F, 0x00, 0x80}})},
        {"bmp32", Bmp({1, 1, 32, {1, 2, 3, 4}})},
        {"bmp_65535", Bmp({65535, 65535, 24, Bytes(16, 0)})},
        {"tga24_id", Tga({2, 2, 2, 24, Bytes(12, 0x21), {'i', 'd'}})},
        {"tga8_cmap", Tga({1, 2, 1, 8, {0, 1}, {}, 2, 24, {1, 2, 3, 4, 5, 6}})},
        {"tga8_grey", Tga({3, 2, 1, 8, {0x10, 0xF0}})},
        {"raw565_a8", Raw(RAW_MAGIC, 3, 2, Dakt_Bitmap::RGB_565, Dakt_Bitmap::ALPHA_8, Bytes(18, 0x5A))},
        {"raw8888", Raw(RAW_MAGIC, 2, 1, Dakt_Bitmap::BGRA_8888, 0, {1, 2, 3, 0x80, 4, 5, 6, 0xFF})},
        {"raw_bgr565", Raw(RAW_MAGIC, 1, 1, Dakt_Bitmap::BGR_565, 0, {1, 2})},
        {"blu_alpha", Blu(BLU_MAGIC, 3, 2, 12, 1, Bytes(18, 0xA5))},
        {"blu_short", Blu(BLU_MAGIC, 30, 20, 1200, 0, Bytes(10, 0))},
        {"rle8", Rle(8)},
        {"rle16", Rle(16)},
    };
    std::string kDir = __FILE__;
    kDir = kDir.substr(0, kDir.rfind('/')) + "/../../../fuzz/corpus/image/";
    for (const auto& rkSeed : akSeeds)
    {
        std::ofstream kOut(kDir + rkSeed.acName, std::ios::binary);
        ASSERT_TRUE(kOut.good()) << rkSeed.acName;
        kOut.write(reinterpret_cast<const char*>(rkSeed.kFile.data()), rkSeed.kFile.size());
    }
}

}  // namespace
