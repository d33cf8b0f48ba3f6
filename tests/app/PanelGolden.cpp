// Golden frames of the panel.
#include "PanelGolden.h"

#include <png.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "PanelPng.h"
#include "zv_board_sim.h"

namespace apptest
{

// libpng's simplified reader converts any input format to 8-bit RGB, and each pixel keeps its top
// 5, 6 and 5 bits. For example, (255, 128, 0) packs as 31 << 11 | 32 << 5 | 0 = 0xFC00.
bool LoadPanelPng(const std::string& rkPath, std::vector<uint16_t>& raPixels, int& riWidth, int& riHeight)
{
    png_image kImage;
    std::memset(&kImage, 0, sizeof(kImage));
    kImage.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&kImage, rkPath.c_str()))
    {
        return false;
    }
    // The format has to be set between begin_read and finish_read, so that finish_read converts to
    // 3 bytes per pixel and PNG_IMAGE_SIZE sizes the buffer for packed rows.
    kImage.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> aRgb(PNG_IMAGE_SIZE(kImage));
    if (!png_image_finish_read(&kImage, nullptr, aRgb.data(), 0, nullptr))
    {
        png_image_free(&kImage);
        return false;
    }
    riWidth = static_cast<int>(kImage.width);
    riHeight = static_cast<int>(kImage.height);
    raPixels.resize(static_cast<size_t>(riWidth) * static_cast<size_t>(riHeight));
    for (size_t i = 0; i < raPixels.size(); ++i)
    {
        const uint8_t* pRgb = &aRgb[i * 3];
        raPixels[i] = static_cast<uint16_t>(((pRgb[0] >> 3) << 11) | ((pRgb[1] >> 2) << 5) | (pRgb[2] >> 3));
    }
    return true;
}

std::string SaveFailedFrame(const std::string& rkName, const uint16_t* pPixels)
{
    // mkdir makes one level only, so the output directory is made before its subdirectory. An
    // error such as an existing directory is ignored.
    const std::string kDir = std::string(ZV_TEST_OUTPUT_DIR) + "/failed_frames";
    mkdir(ZV_TEST_OUTPUT_DIR, 0777);
    mkdir(kDir.c_str(), 0777);
    const std::string kPath = kDir + "/" + rkName + ".png";
    if (!zvfront::SavePanelPng(kPath.c_str(), pPixels, ZV_PANEL_WIDTH, ZV_PANEL_HEIGHT))
    {
        // This text goes into the failure message in place of a path, so the message still reads
        // as a sentence.
        return "(could not be saved)";
    }
    return kPath;
}

::testing::AssertionResult MatchesGolden(const std::string& rkName, const uint16_t* pPixels)
{
    if (pPixels == nullptr)
    {
        return ::testing::AssertionFailure() << "the panel shows no buffer";
    }
    const std::string kGolden = std::string(ZV_GOLDEN_DIR) + "/" + rkName + ".png";
    // In update mode the panel is written as the golden without any comparison, and the assertion
    // passes.
    const char* pcUpdate = std::getenv("ZV_UPDATE_GOLDEN");
    if (pcUpdate != nullptr && std::strcmp(pcUpdate, "1") == 0)
    {
        if (!zvfront::SavePanelPng(kGolden.c_str(), pPixels, ZV_PANEL_WIDTH, ZV_PANEL_HEIGHT))
        {
            return ::testing::AssertionFailure() << "cannot write " << kGolden;
        }
        return ::testing::AssertionSuccess() << "wrote " << kGolden;
    }
    std::vector<uint16_t> aGolden;
    int iWidth = 0;
    int iHeight = 0;
    // The size check also guards the loop below, which reads one panel pixel for each golden
    // pixel.
    if (!LoadPanelPng(kGolden, aGolden, iWidth, iHeight) || iWidth != ZV_PANEL_WIDTH || iHeight != ZV_PANEL_HEIGHT)
    {
        return ::testing::AssertionFailure() << "no 800 x 480 golden frame " << kGolden << "; the panel is in "
                                             << SaveFailedFrame(rkName, pPixels);
    }
    size_t uiDiffering = 0;
    size_t uiFirst = 0;
    for (size_t i = 0; i < aGolden.size(); ++i)
    {
        if (aGolden[i] != pPixels[i])
        {
            // Only the first mismatch keeps its index. An index of 1605 on an 800-wide panel is
            // reported as (5, 2).
            uiFirst = uiDiffering == 0 ? i : uiFirst;
            ++uiDiffering;
        }
    }
    if (uiDiffering == 0)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << uiDiffering << " pixel(s) differ from " << kGolden << ", the first at ("
                                         << uiFirst % ZV_PANEL_WIDTH << ", " << uiFirst / ZV_PANEL_WIDTH
                                         << "); the panel is in " << SaveFailedFrame(rkName, pPixels);
}

}  // namespace apptest
