// Resource list files (images, fonts, sounds, general resources) written in
// either stream form through a stream builder, for the tests that read them.
#ifndef RESOURCELISTWRITER_H
#define RESOURCELISTWRITER_H

#include <string>
#include <vector>

#include "StreamBuilder.h"

namespace zvtest
{

// One entry of a list file.
struct ListEntry
{
    std::string kPath;
    bool bPermanent;
    int iSize;  // fonts
    int iStyle; // fonts
    std::string kComment = "c";
};

// A resource list file of the kind ("Images", "Fonts", "Sounds",
// "GeneralResources") in the builder's form.
inline void WriteList(StreamBuilder& rkOut, const std::string& kRoot, int iVersion, int iFirst, int iCount,
                      const std::vector<ListEntry>& akEntries)
{
    std::string kFirstTag, kCountTag, kEntryTag, kPathTag;
    if (kRoot == "Images")
    {
        kFirstTag = "IDofFirstImage", kCountTag = "ImageCount", kEntryTag = "Image", kPathTag = "ImagePath";
    }
    else if (kRoot == "Fonts")
    {
        kFirstTag = "IDofFirstFont", kCountTag = "FontCount", kEntryTag = "Font", kPathTag = "FontPath";
    }
    else if (kRoot == "Sounds")
    {
        kFirstTag = "IDofFirstSound", kCountTag = "SoundCount", kEntryTag = "Sound", kPathTag = "SoundPath";
    }
    else
    {
        kFirstTag = "IDofFirstResource", kCountTag = "ResourceCount", kEntryTag = "Resource",
        kPathTag = "ResourcePath";
    }
    rkOut.FileHeader(kRoot, static_cast<uint16_t>(iVersion));
    rkOut.Int(kFirstTag, iFirst).Int(kCountTag, iCount);
    for (const ListEntry& rkEntry : akEntries)
    {
        rkOut.CommentTag(kEntryTag);
        rkOut.String(kPathTag, rkEntry.kPath);
        if (kRoot == "Fonts")
        {
            rkOut.Int("FontSize", rkEntry.iSize).Int("FontStyle", rkEntry.iStyle);
        }
        rkOut.Bool("Permanent", rkEntry.bPermanent);
        rkOut.String("Comment", rkEntry.kComment);
        rkOut.CommentTag("/" + kEntryTag);
    }
    rkOut.CommentTag("/" + kRoot);
}

} // namespace zvtest

#endif
