// The game's resource image for the end-to-end tests.
#include "FirmwareFixture.h"

#include <fstream>
#include <iterator>

namespace apptest
{

std::vector<uint8_t> FirmwareFixture::GameImage()
{
    std::ifstream kFile(ZV_GAME_IMAGE, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(kFile), std::istreambuf_iterator<char>());
}

}  // namespace apptest
