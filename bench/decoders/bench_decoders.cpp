// The image loader beside the libraries alone: an 800 x 480 baseline JPEG, a
// 256 x 256 RGBA PNG and an 800 x 480 24-bit BMP and TGA, each loaded the way the
// graphics wrapper loads images (RGB565 colour, A8 alpha, the image's own
// size) and decoded by the library alone (for BMP and TGA: a plain conversion loop
// over the stored rows).
#include <benchmark/benchmark.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "Dakt.h"
#include "Dakt_Bmp.h"
#include "Dakt_Jpeg.h"
#include "Dakt_Png.h"
#include "Gorv_Config.h"
#include "Gorv_Screen.h"
#include "Vok_File.h"

namespace
{

// Each test file is held whole in memory as one of these and read back through a ROM file view or
// a library's memory source.
typedef std::vector<uint8_t> Bytes;

// A picture with some detail, so that the codecs have work to do.
uint8_t Sample(uint32_t x, uint32_t y, int c)
{
    // Each channel weights the coordinates differently and adds a 5-bit XOR texture, wrapped to a
    // byte: x = 10, y = 5 gives 10 + 15 + 15 = 40 for channel 0 and 30 + 5 + 15 = 50 for channel
    // 2.
    return static_cast<uint8_t>((x * (c + 1) + y * (3 - c) + ((x ^ y) & 0x1F)) & 0xFF);
}

Bytes MakeJpeg(uint32_t uiWidth, uint32_t uiHeight)
{
    // Top-down interleaved RGB rows, 800 * 480 * 3 = 1,152,000 bytes here, with the size formed in
    // size_t.
    Bytes kRows(static_cast<size_t>(uiWidth) * uiHeight * 3);
    for (uint32_t y = 0; y < uiHeight; ++y)
        for (uint32_t x = 0; x < uiWidth; ++x)
            for (int c = 0; c < 3; ++c)
                kRows[(static_cast<size_t>(y) * uiWidth + x) * 3 + c] = Sample(x, y, c);
    jpeg_compress_struct kInfo;
    jpeg_error_mgr kError;
    kInfo.err = jpeg_std_error(&kError);
    jpeg_create_compress(&kInfo);
    unsigned char* pubOut = nullptr;
    unsigned long ulSize = 0;
    // The library allocates and grows the output buffer itself and reports its address and length
    // through these two variables.
    jpeg_mem_dest(&kInfo, &pubOut, &ulSize);
    kInfo.image_width = uiWidth;
    kInfo.image_height = uiHeight;
    kInfo.input_components = 3;
    // The colour space and component count must be set before jpeg_set_defaults, which chooses its
    // defaults from them.
    kInfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&kInfo);
    // Forcing baseline keeps the quantisation table entries within baseline limits at quality 85.
    jpeg_set_quality(&kInfo, 85, TRUE);
    jpeg_start_compress(&kInfo, TRUE);
    while (kInfo.next_scanline < kInfo.image_height)
    {
        // next_scanline counts the rows written so far, so it is also the index of the next source
        // row.
        JSAMPROW pRow = &kRows[static_cast<size_t>(kInfo.next_scanline) * uiWidth * 3];
        jpeg_write_scanlines(&kInfo, &pRow, 1);
    }
    jpeg_finish_compress(&kInfo);
    jpeg_destroy_compress(&kInfo);
    // The bytes are copied out before the buffer is released with free, as the memory destination
    // allocates with malloc.
    Bytes k(pubOut, pubOut + ulSize);
    free(pubOut);
    return k;
}

void WritePng(png_structp pkPng, png_bytep pubData, png_size_t tLength)
{
    // The io pointer is the vector registered in MakePng, so each chunk the encoder emits is
    // appended in order.
    Bytes* pk = static_cast<Bytes*>(png_get_io_ptr(pkPng));
    pk->insert(pk->end(), pubData, pubData + tLength);
}

// Nothing is buffered outside the vector, so a flush has nothing to do.
void FlushPng(png_structp)
{
}

Bytes MakePng(uint32_t uiSize)
{
    Bytes k;
    png_structp pkPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pkInfo = png_create_info_struct(pkPng);
    png_set_write_fn(pkPng, &k, WritePng, FlushPng);
    // 8 bits per channel RGBA without interlacing, so each row handed to png_write_row is uiSize *
    // 4 bytes.
    png_set_IHDR(pkPng, pkInfo, uiSize, uiSize, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The header chunks have to be written before the first row.
    png_write_info(pkPng, pkInfo);
    Bytes kRow(uiSize * 4);
    for (uint32_t y = 0; y < uiSize; ++y)
    {
        for (uint32_t x = 0; x < uiSize; ++x)
        {
            for (int c = 0; c < 3; ++c)
                kRow[x * 4 + c] = Sample(x, y, c);
            // Alpha is a diagonal ramp that wraps every 256 steps: x = 200, y = 100 gives 300 &
            // 0xFF = 44.
            kRow[x * 4 + 3] = static_cast<uint8_t>((x + y) & 0xFF);
        }
        png_write_row(pkPng, kRow.data());
    }
    // Only after the trailing chunks are written is k a complete file.
    png_write_end(pkPng, pkInfo);
    png_destroy_write_struct(&pkPng, &pkInfo);
    return k;
}

void Put32(Bytes& rk, uint32_t uiValue)
{
    // Lowest byte first: 54 becomes 0x36, 0, 0, 0.
    for (int i = 0; i < 4; ++i)
        rk.push_back(static_cast<uint8_t>(uiValue >> (8 * i)));
}

Bytes MakeBmp(uint32_t uiWidth, uint32_t uiHeight)
{
    // Rows are padded to a multiple of 4 bytes: 800 pixels need exactly 2400, while 801 pixels
    // would round 2403 up to 2404.
    const uint32_t uiRow = (uiWidth * 3 + 3) & ~3u;
    // The 14-byte file header holds the signature, the total size, a reserved zero and the offset
    // 54, which is 14 plus the 40-byte info header.
    Bytes k = {'B', 'M'};
    Put32(k, 54 + uiRow * uiHeight);
    Put32(k, 0);
    Put32(k, 54);
    Put32(k, 40);
    Put32(k, uiWidth);
    // A positive height marks the rows as stored bottom-up.
    Put32(k, uiHeight);
    // One plane and 24 bits per pixel, each a 16-bit little-endian field, then compression 0 and
    // the pixel data size.
    k.insert(k.end(), {1, 0, 24, 0});
    Put32(k, 0);
    Put32(k, uiRow * uiHeight);
    // The resolution fields, followed by zero used and important colour counts, since the image
    // has no palette.
    Put32(k, 2835);
    Put32(k, 2835);
    Put32(k, 0);
    Put32(k, 0);
    for (uint32_t y = 0; y < uiHeight; ++y)
    {
        // Channel 0 is stored first, so it lands in each pixel's blue slot.
        for (uint32_t x = 0; x < uiWidth; ++x)
            for (int c = 0; c < 3; ++c)
                k.push_back(Sample(x, y, c));
        k.resize(k.size() + (uiRow - uiWidth * 3), 0);
    }
    return k;
}

// An uncompressed true-colour TGA of bottom-up rows of blue, green, red.
Bytes MakeTga(uint32_t uiWidth, uint32_t uiHeight)
{
    Bytes k(18, 0);
    // Image type 2 is uncompressed true colour without a colour map; the other header bytes stay
    // zero.
    k[2] = 2;
    // Width and height are 16-bit little-endian, so 800 becomes 0x20, 0x03.
    k[12] = static_cast<uint8_t>(uiWidth);
    k[13] = static_cast<uint8_t>(uiWidth >> 8);
    k[14] = static_cast<uint8_t>(uiHeight);
    k[15] = static_cast<uint8_t>(uiHeight >> 8);
    // Byte 16 is the pixel depth; byte 17 stays zero, which leaves the origin at the bottom left.
    k[16] = 24;
    for (uint32_t y = 0; y < uiHeight; ++y)
        for (uint32_t x = 0; x < uiWidth; ++x)
            for (int c = 0; c < 3; ++c)
                k.push_back(Sample(x, y, c));
    return k;
}

// A raster library with an RGB565 screen and the decoders.
struct Loader
{
    // Set up in the order library, screen, decoders; the destructor tears them down in reverse.
    Loader()
    {
        pkLibrary = Gorv::Init();
        pkScreen = pkLibrary->CreateScreen(1, Gorv::BM_RGB565, 800, 480, 1, 16);
        Dakt::Init();
    }
    ~Loader()
    {
        Dakt::Exit();
        pkScreen->Release();
        Gorv::Exit();
    }
    // One load as the graphics wrapper does it.
    void Load(benchmark::State& rkState, Bytes& rkFile)
    {
        // Only this loop body is timed, so building the file and the loader stays outside the
        // measurement.
        for (auto _ : rkState)
        {
            // A fresh view in each iteration starts reading at offset 0 of the same bytes.
            Vok_ROMFile kFile(rkFile.data(), static_cast<Vok_UInt>(rkFile.size()));
            Dakt_Bitmap kImg(true);
            Dakt::Load_Img(&kFile, pkScreen, &kImg, Gorv::BM_RGB565, Gorv::BM_ALPHA8, 0, 0, 0);
            // A null bitmap means the load failed; the run is marked failed rather than timing
            // failed loads.
            if (kImg.GetBitmap() == nullptr)
            {
                rkState.SkipWithError("load failed");
                break;
            }
            // Keeps the decoded pixels observable so the compiler cannot drop the load.
            benchmark::DoNotOptimize(kImg.GetBitmap()->GetData());
        }
    }
    Gorv* pkLibrary;
    Gorv_Screen* pkScreen;
};

void BM_Loader_Jpeg800x480(benchmark::State& rkState)
{
    Bytes kFile = MakeJpeg(800, 480);
    Loader kLoader;
    kLoader.Load(rkState, kFile);
}
BENCHMARK(BM_Loader_Jpeg800x480)->Unit(benchmark::kMillisecond);

void BM_Libjpeg_Jpeg800x480(benchmark::State& rkState)
{
    Bytes kFile = MakeJpeg(800, 480);
    // This buffer is reused by every iteration, with one packed pixel per uint32.
    std::vector<uint32_t> auiPixels(800 * 480);
    for (auto _ : rkState)
    {
        jpeg_decompress_struct kInfo;
        jpeg_error_mgr kError;
        kInfo.err = jpeg_std_error(&kError);
        jpeg_create_decompress(&kInfo);
        jpeg_mem_src(&kInfo, kFile.data(), kFile.size());
        jpeg_read_header(&kInfo, TRUE);
        jpeg_start_decompress(&kInfo);
        // A one-row buffer from the image pool, which the library frees when decompression ends;
        // the width * 3 assumes three output components.
        JSAMPARRAY ppRow = (*kInfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&kInfo), JPOOL_IMAGE,
                                                      kInfo.output_width * 3, 1);
        uint32_t* puiOut = auiPixels.data();
        while (kInfo.output_scanline < kInfo.output_height)
        {
            jpeg_read_scanlines(&kInfo, ppRow, 1);
            const JSAMPLE* p = ppRow[0];
            // Each pixel is packed as 0x00RRGGBB: bytes 0x12, 0x34, 0x56 become 0x00123456.
            for (uint32_t x = 0; x < kInfo.output_width; ++x, p += 3)
                *puiOut++ = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
        jpeg_finish_decompress(&kInfo);
        jpeg_destroy_decompress(&kInfo);
        benchmark::DoNotOptimize(auiPixels.data());
    }
}
BENCHMARK(BM_Libjpeg_Jpeg800x480)->Unit(benchmark::kMillisecond);

void BM_Loader_PngRgba256(benchmark::State& rkState)
{
    Bytes kFile = MakePng(256);
    Loader kLoader;
    kLoader.Load(rkState, kFile);
}
BENCHMARK(BM_Loader_PngRgba256)->Unit(benchmark::kMillisecond);

struct PngReader
{
    // A pointer to the file, not owned, and the offset of the next byte to hand out.
    const Bytes* pkData;
    size_t tPosition;
};

void ReadPng(png_structp pkPng, png_bytep pubData, png_size_t tLength)
{
    PngReader* pk = static_cast<PngReader*>(png_get_io_ptr(pkPng));
    // Copies the next tLength bytes and advances the cursor, so consecutive reads walk the file in
    // order.
    std::memcpy(pubData, pk->pkData->data() + pk->tPosition, tLength);
    pk->tPosition += tLength;
}

void BM_Libpng_PngRgba256(benchmark::State& rkState)
{
    Bytes kFile = MakePng(256);
    std::vector<uint32_t> auiPixels(256 * 256);
    std::vector<png_bytep> apRows(256);
    // Each row pointer covers 256 uint32s, which is 1024 bytes, or 256 RGBA pixels.
    for (uint32_t y = 0; y < 256; ++y)
        apRows[y] = reinterpret_cast<png_bytep>(&auiPixels[y * 256]);
    for (auto _ : rkState)
    {
        // The cursor is reset in each iteration so every decode starts at the signature.
        PngReader kReader = {&kFile, 0};
        png_structp pkPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop pkInfo = png_create_info_struct(pkPng);
        png_set_read_fn(pkPng, &kReader, ReadPng);
        png_read_info(pkPng, pkInfo);
        // Byte order becomes B, G, R, A, which a little-endian uint32 reads as 0xAARRGGBB.
        png_set_bgr(pkPng);
        // Transforms take effect only once the info is updated, so they must be set before this
        // call.
        png_read_update_info(pkPng, pkInfo);
        png_read_image(pkPng, apRows.data());
        png_read_end(pkPng, nullptr);
        png_destroy_read_struct(&pkPng, &pkInfo, nullptr);
        benchmark::DoNotOptimize(auiPixels.data());
    }
}
BENCHMARK(BM_Libpng_PngRgba256)->Unit(benchmark::kMillisecond);

void BM_Loader_Bmp24_800x480(benchmark::State& rkState)
{
    Bytes kFile = MakeBmp(800, 480);
    Loader kLoader;
    kLoader.Load(rkState, kFile);
}
BENCHMARK(BM_Loader_Bmp24_800x480)->Unit(benchmark::kMillisecond);

void BM_Loader_Tga24_800x480(benchmark::State& rkState)
{
    Bytes kFile = MakeTga(800, 480);
    Loader kLoader;
    kLoader.Load(rkState, kFile);
}
BENCHMARK(BM_Loader_Tga24_800x480)->Unit(benchmark::kMillisecond);

// A decoder alone into the ARGB32 surface the loader makes for it: the
// loader's own share is the difference to the full load.
template <class Decoder>
void DecoderOnly(benchmark::State& rkState, Bytes& rkFile, Vok_UInt uiWidth, Vok_UInt uiHeight)
{
    Loader kLoader;
    // The ARGB32 target is created once and reused, so its allocation is not timed.
    Gorv_Bitmap* pkTemp = kLoader.pkScreen->CreateBitmap(Gorv::BM_ARGB32, uiWidth, uiHeight, Gorv::BBT_GORV, nullptr);
    Decoder kDecoder;
    for (auto _ : rkState)
    {
        Vok_ROMFile kFile(rkFile.data(), static_cast<Vok_UInt>(rkFile.size()));
        // Load runs only after a successful Init; on failure the loop stops without calling
        // Release.
        if (!kDecoder.Init(&kFile) || !kDecoder.Load(pkTemp))
        {
            rkState.SkipWithError("decode failed");
            break;
        }
        kDecoder.Release();
        benchmark::DoNotOptimize(pkTemp->GetData());
    }
    // Released before kLoader's destructor shuts down the screen that created it.
    pkTemp->Release();
}

void BM_DecoderOnly_Jpeg800x480(benchmark::State& rkState)
{
    Bytes kFile = MakeJpeg(800, 480);
    DecoderOnly<Dakt_Jpeg>(rkState, kFile, 800, 480);
}
BENCHMARK(BM_DecoderOnly_Jpeg800x480)->Unit(benchmark::kMillisecond);

void BM_DecoderOnly_PngRgba256(benchmark::State& rkState)
{
    Bytes kFile = MakePng(256);
    DecoderOnly<Dakt_Png>(rkState, kFile, 256, 256);
}
BENCHMARK(BM_DecoderOnly_PngRgba256)->Unit(benchmark::kMillisecond);

void BM_DecoderOnly_Bmp24_800x480(benchmark::State& rkState)
{
    Bytes kFile = MakeBmp(800, 480);
    DecoderOnly<Dakt_Bmp>(rkState, kFile, 800, 480);
}
BENCHMARK(BM_DecoderOnly_Bmp24_800x480)->Unit(benchmark::kMillisecond);

// Stored bottom-up rows of blue, green, red converted straight into 0xFFRRGGBB.
void BM_PlainLoop_Bmp24_800x480(benchmark::State& rkState)
{
    Bytes kFile = MakeBmp(800, 480);
    std::vector<uint32_t> auiPixels(800 * 480);
    // The stride of a stored row including padding, which is 2400 for 800 pixels.
    const uint32_t uiRow = (800 * 3 + 3) & ~3u;
    for (auto _ : rkState)
    {
        for (uint32_t y = 0; y < 480; ++y)
        {
            const uint8_t* p = kFile.data() + 54 + static_cast<size_t>(y) * uiRow;
            // Stored row y fills output row 479 - y, so the first stored row becomes the last
            // output row.
            uint32_t* puiOut = &auiPixels[static_cast<size_t>(479 - y) * 800];
            // p[0] is blue and p[2] is red: bytes 0x10, 0x20, 0x30 give 0xFF302010.
            for (uint32_t x = 0; x < 800; ++x, p += 3)
                puiOut[x] = 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        }
        benchmark::DoNotOptimize(auiPixels.data());
    }
}
BENCHMARK(BM_PlainLoop_Bmp24_800x480)->Unit(benchmark::kMillisecond);

// Stored bottom-up rows of blue, green, red without padding converted straight
// into 0xFFRRGGBB.
void BM_PlainLoop_Tga24_800x480(benchmark::State& rkState)
{
    Bytes kFile = MakeTga(800, 480);
    std::vector<uint32_t> auiPixels(800 * 480);
    for (auto _ : rkState)
    {
        for (uint32_t y = 0; y < 480; ++y)
        {
            // Skips the 18-byte header; rows are 2400 bytes apart with no padding.
            const uint8_t* p = kFile.data() + 18 + static_cast<size_t>(y) * 800 * 3;
            uint32_t* puiOut = &auiPixels[static_cast<size_t>(479 - y) * 800];
            for (uint32_t x = 0; x < 800; ++x, p += 3)
                puiOut[x] = 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        }
        benchmark::DoNotOptimize(auiPixels.data());
    }
}
BENCHMARK(BM_PlainLoop_Tga24_800x480)->Unit(benchmark::kMillisecond);

}  // namespace
