// The resource images for the end-to-end tests.
#include "FirmwareFixture.h"

#include <fstream>
#include <iterator>

namespace apptest
{

namespace
{
// Reads the whole file as bytes; a path that cannot be opened gives an empty vector, which PowerUp
// takes as no image at all.
std::vector<uint8_t> ReadFile(const char* pcPath)
{
    std::ifstream kFile(pcPath, std::ios::binary);
    // istreambuf_iterator copies raw bytes and skips no whitespace, so the image arrives byte for
    // byte.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(kFile), std::istreambuf_iterator<char>());
}
}  // namespace

std::vector<uint8_t> FirmwareFixture::GameImage()
{
    return ReadFile(ZV_GAME_IMAGE);
}

std::vector<uint8_t> FirmwareFixture::GalleryImage()
{
    return ReadFile(ZV_GALLERY_IMAGE);
}

}  // namespace apptest
