// The resource file image in memory: building one from named files and reading
// one back. An image is a big-endian header (version, header length, file count,
// image size, name alignment, three reserved words), a directory of
// NUL-terminated UTF-8 names, each padded by its length in UTF-16 units, with
// size and offset, and the file data behind it.
#ifndef RESPACKIMAGE_H
#define RESPACKIMAGE_H

#include <cstdint>
#include <string>
#include <vector>

namespace respack
{

// The version and name alignment of the images this tool writes.
const uint32_t kImageVersion = 2;
const uint32_t kNameAlignment = 4;
// Longest name the handler reads whole (it reads names into a 255-byte buffer).
const size_t kMaxNameBytes = 254;

struct InputFile
{
    std::string name;          // path inside the image, "/" between folders
    std::vector<uint8_t> data; // the file's bytes
    std::string source;        // where it was read from, for messages (may be empty)
};

struct ImageEntry
{
    std::string name;
    uint32_t size;
    uint32_t offset;
};

struct ImageInfo
{
    uint32_t version;
    uint32_t headerLength;
    uint32_t fileCount;
    uint32_t fileSize;
    uint32_t alignment;
    std::vector<ImageEntry> entries;
};

// Why the handler could not find a file stored under this name; empty when the
// name is fine.
std::string CheckName(const std::string& name);

// Characters of a valid name as the handler counts them for the padding: one
// per character (every character has 1 to 3 UTF-8 bytes).
size_t NameLength(const std::string& name);

// Builds an image of every file. False with a message when a name is refused,
// two files have the same name (both sources are named), a file is empty or
// the image would not fit 32-bit offsets.
bool BuildImage(const std::vector<InputFile>& files, std::vector<uint8_t>& image,
                std::string& error);

// Reads the header and directory of an image of versions 0 to 2, checking
// every field against the image's bytes. False with a message when the image
// is malformed.
bool ParseImage(const std::vector<uint8_t>& image, ImageInfo& info, std::string& error);

} // namespace respack

#endif
