// lookgen: draws the built-in images of the standard controls with the raster
// engine and writes them, with the image list and the global properties of the
// built-in look, into a folder that the build packs into the resource images.
//
//   lookgen <folder>        writes <name>.png for every built-in image,
//                           images_standard.xml and properties_standard.xml
//   lookgen --clip <file>   writes the gallery's video clip (AVI, Motion-JPEG)
//
// Exit code 0 on success, 1 on an error (with a message), 2 on wrong usage.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "LookClip.h"
#include "LookFiles.h"
#include "LookImages.h"
#include "LookRaster.h"

namespace
{
bool WriteFile(const std::string& rkPath, const std::string& rkText)
{
    std::ofstream kOut(rkPath, std::ios::binary | std::ios::trunc);
    kOut << rkText;
    return static_cast<bool>(kOut);
}

int Fail(const std::string& rkMessage)
{
    std::fprintf(stderr, "lookgen: %s\n", rkMessage.c_str());
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    const bool bClip = (argc == 3) && (std::string(argv[1]) == "--clip");
    if ((argc != 2) && !bClip)
    {
        std::fprintf(stderr, "usage: lookgen <folder>\n       lookgen --clip <file>\n");
        return 2;
    }
    lookgen::Raster kRaster;
    if (!kRaster.IsValid())
    {
        return Fail("the raster engine did not start");
    }
    if (bClip)
    {
        const std::vector<uint8_t> aClip = lookgen::BouncingBallClip(kRaster);
        if (!WriteFile(argv[2], std::string(aClip.begin(), aClip.end())))
        {
            return Fail(std::string("cannot write ") + argv[2]);
        }
        return 0;
    }
    const std::string kFolder = argv[1];
    const auto& rkImages = lookgen::BuiltInImages();
    for (const lookgen::BuiltInImage& rkImage : rkImages)
    {
        lookgen::Canvas kPicture = rkImage.pfDraw(kRaster);
        kPicture.BleedIntoTransparency();
        const std::string kPath = kFolder + "/" + rkImage.pcName + ".png";
        if (!kPicture.WritePng(kPath))
        {
            return Fail("cannot write " + kPath);
        }
    }
    const std::string kList = lookgen::ImageList(rkImages);
    const std::string kProperties = lookgen::Properties();
    if (kList.empty() || kProperties.empty())
    {
        return Fail("the built-in images or properties are not in ascending ID order");
    }
    if (!WriteFile(kFolder + "/images_standard.xml", kList) ||
        !WriteFile(kFolder + "/properties_standard.xml", kProperties))
    {
        return Fail("cannot write the lists into " + kFolder);
    }
    return 0;
}
