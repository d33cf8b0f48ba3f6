// Building and reading resource file images.
#include "ResPackImage.h"

#include <algorithm>
#include <map>

namespace respack
{

namespace
{

// A version 2 header holds the eight words that BuildImage writes. Versions 0 and 1 have four
// words.
const uint32_t kHeaderSizeV2 = 32;
const uint32_t kHeaderSizeV01 = 16;

// The word is written big-endian, most significant byte first: 0x00000120 gives 00 00 01 20.
void PutWord(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// Reads the four bytes at pos as a big-endian word. The caller must make sure that pos + 4 lies
// within the data.
uint32_t GetWord(const std::vector<uint8_t>& in, size_t pos)
{
    return (static_cast<uint32_t>(in[pos]) << 24) | (static_cast<uint32_t>(in[pos + 1]) << 16) |
           (static_cast<uint32_t>(in[pos + 2]) << 8) | static_cast<uint32_t>(in[pos + 3]);
}

// Pad bytes after a name of N characters and its NUL.
uint32_t NamePadding(size_t length, uint32_t alignment)
{
    // An alignment of 0 or 1 means no padding.
    if (alignment <= 1) return 0;
    // The padding is worked out from the character count, not the byte count. For 5 characters and
    // an alignment of 4: 4 - 1 - 1 = 2 pad bytes, so 5 + NUL + 2 = 8.
    return alignment - 1 - static_cast<uint32_t>(length % alignment);
}

// The name's characters as the handler's UTF-8 decoding counts them: the lead
// byte alone gives the size; an invalid lead byte makes the whole name empty,
// and characters of four or more bytes are dropped.
size_t HandlerLength(const std::string& name)
{
    size_t count = 0;
    size_t pos = 0;
    while (pos < name.size()) {
        const uint8_t b = static_cast<uint8_t>(name[pos]);
        size_t size;
        // Continuation bytes are not checked. A lead byte from 0x80 to 0xBF, 0xFE or 0xFF returns
        // 0 for the whole name.
        if (b < 0x80) size = 1;
        else if (b >= 0xC0 && b <= 0xDF) size = 2;
        else if (b >= 0xE0 && b <= 0xEF) size = 3;
        else if (b >= 0xF0 && b <= 0xF7) size = 4;
        else if (b >= 0xF8 && b <= 0xFB) size = 5;
        else if (b >= 0xFC && b <= 0xFD) size = 6;
        else return 0;
        // "aé" (61 C3 A9) counts 2.
        if (size <= 3) ++count;
        pos += size;
    }
    return count;
}

// The order in which the handler sorts its directory: the names' UTF-16 units
// compared as little-endian bytes. For the valid names written here this is
// the order of the units' low bytes, then their high bytes.
std::vector<uint8_t> SortKey(const std::string& name)
{
    // Sequences of one to three bytes are decoded without any checks. BuildImage calls this only
    // after CheckName has passed every name.
    std::vector<uint8_t> key;
    size_t pos = 0;
    while (pos < name.size()) {
        const uint8_t b = static_cast<uint8_t>(name[pos]);
        uint32_t unit;
        if (b < 0x80) {
            unit = b;
            pos += 1;
        } else if (b < 0xE0) {
            unit = ((b & 0x1Fu) << 6) | (static_cast<uint8_t>(name[pos + 1]) & 0x3Fu);
            pos += 2;
        } else {
            unit = ((b & 0x0Fu) << 12) | ((static_cast<uint8_t>(name[pos + 1]) & 0x3Fu) << 6) |
                   (static_cast<uint8_t>(name[pos + 2]) & 0x3Fu);
            pos += 3;
        }
        // 'A' gives 41 00 and 'é' (U+00E9) gives E9 00. The keys are compared as byte vectors, so
        // "a" sorts before "ab".
        key.push_back(static_cast<uint8_t>(unit));
        key.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return key;
}

} // namespace

// Returns an empty string for an acceptable name, and otherwise the reason. The tests run in
// order: empty, byte count, then each byte for CR, LF and NUL, then the UTF-8 encoding.
std::string CheckName(const std::string& name)
{
    if (name.empty()) return "the name is empty";
    if (name.size() > kMaxNameBytes) {
        return "the name has " + std::to_string(name.size()) + " bytes; at most " +
               std::to_string(kMaxNameBytes) + " are allowed";
    }
    size_t pos = 0;
    while (pos < name.size()) {
        const uint8_t b = static_cast<uint8_t>(name[pos]);
        if (b == 0x0A || b == 0x0D) return "the name holds a line break (CR or LF)";
        if (b == 0) return "the name holds a NUL byte";
        if (b < 0x80) {
            ++pos;
            continue;
        }
        // Lead bytes from F5 to FF and from 80 to C1 fall through to size 0 and are reported as
        // invalid.
        if (b >= 0xF0 && b <= 0xF4) {
            return "the name holds a character of four UTF-8 bytes, which the handler cannot "
                   "store";
        }
        size_t size = 0;
        uint32_t minimum = 0;
        // Starting two-byte sequences at C2 rules out the overlong C0 and C1 forms. The minimum of
        // 0x800 rules out overlong three-byte forms such as E0 80 80.
        if (b >= 0xC2 && b <= 0xDF) {
            size = 2;
            minimum = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            size = 3;
            minimum = 0x800;
        }
        // A sequence cut off by the end of the name is invalid.
        if (size == 0 || pos + size > name.size()) return "the name is not valid UTF-8";
        uint32_t code = b & (size == 2 ? 0x1Fu : 0x0Fu);
        for (size_t i = 1; i < size; ++i) {
            const uint8_t c = static_cast<uint8_t>(name[pos + i]);
            if ((c & 0xC0) != 0x80) return "the name is not valid UTF-8";
            code = (code << 6) | (c & 0x3Fu);
        }
        // Surrogates are rejected: ED A0 80 decodes to 0xD800.
        if (code < minimum || (code >= 0xD800 && code <= 0xDFFF)) {
            return "the name is not valid UTF-8";
        }
        pos += size;
    }
    return std::string();
}

size_t NameLength(const std::string& name)
{
    return HandlerLength(name);
}

bool BuildImage(const std::vector<InputFile>& files, std::vector<uint8_t>& image,
                std::string& error)
{
    std::vector<const InputFile*> sorted;
    std::map<std::string, const InputFile*> names;
    for (const InputFile& f : files) {
        // Names, duplicates and empty data are all checked before anything is sorted or written.
        // The image is left untouched when BuildImage returns false.
        const std::string why = CheckName(f.name);
        if (!why.empty()) {
            error = "cannot store '" + f.name + "': " + why;
            return false;
        }
        const auto inserted = names.emplace(f.name, &f);
        if (!inserted.second) {
            error = "two files have the name '" + f.name + "'";
            const InputFile& first = *inserted.first->second;
            if (!first.source.empty() && !f.source.empty()) {
                error += ": '" + first.source + "' and '" + f.source + "'";
            }
            return false;
        }
        if (f.data.empty()) {
            error = "cannot store '" + f.name + "': the file is empty, and the handler cannot "
                    "open an empty file";
            return false;
        }
        sorted.push_back(&f);
    }
    // Sorting by SortKey puts the directory in the handler's order.
    std::sort(sorted.begin(), sorted.end(), [](const InputFile* a, const InputFile* b) {
        return SortKey(a->name) < SortKey(b->name);
    });

    // Directory size, then the data, each file starting on a 4-byte boundary.
    uint64_t headerLength = kHeaderSizeV2;
    for (const InputFile* f : sorted) {
        // Each entry takes its name bytes, a NUL, the padding and two words (size, offset). For
        // "ab.png" with an alignment of 4: 6 + 1 + (4 - 1 - 2) + 8 = 16 bytes.
        headerLength += f->name.size() + 1 + NamePadding(NameLength(f->name), kNameAlignment) + 8;
    }
    // The data starts at the next multiple of 4: a header of 50 bytes puts the first file at 52.
    uint64_t end = (headerLength + 3) & ~uint64_t(3);
    std::vector<uint64_t> offsets;
    for (const InputFile* f : sorted) {
        offsets.push_back(end);
        // Each file's end is rounded up to 4: a 5-byte file at 52 puts the next one at 60.
        end = (end + f->data.size() + 3) & ~uint64_t(3);
    }
    // The total is checked in 64 bits before any 32-bit word is written.
    if (end > 0xFFFFFFFFull) {
        error = "the image would have " + std::to_string(end) +
                " bytes; offsets and sizes must fit 32 bits";
        return false;
    }

    image.clear();
    image.reserve(static_cast<size_t>(end));
    // The header words are: version, header length, file count, total size, alignment, and three
    // zero words.
    PutWord(image, kImageVersion);
    PutWord(image, static_cast<uint32_t>(headerLength));
    PutWord(image, static_cast<uint32_t>(sorted.size()));
    PutWord(image, static_cast<uint32_t>(end));
    PutWord(image, kNameAlignment);
    PutWord(image, 0);
    PutWord(image, 0);
    PutWord(image, 0);
    for (size_t i = 0; i < sorted.size(); ++i) {
        const InputFile* f = sorted[i];
        image.insert(image.end(), f->name.begin(), f->name.end());
        image.push_back(0);
        image.insert(image.end(), NamePadding(NameLength(f->name), kNameAlignment), 0);
        PutWord(image, static_cast<uint32_t>(f->data.size()));
        PutWord(image, static_cast<uint32_t>(offsets[i]));
    }
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Zero bytes fill up to each file's offset before its data.
        image.resize(static_cast<size_t>(offsets[i]), 0);
        image.insert(image.end(), sorted[i]->data.begin(), sorted[i]->data.end());
    }
    image.resize(static_cast<size_t>(end), 0);
    return true;
}

bool ParseImage(const std::vector<uint8_t>& image, ImageInfo& info, std::string& error)
{
    // info is reset first. On an error it keeps the entries read so far.
    info = ImageInfo();
    if (image.size() < kHeaderSizeV01) {
        error = "the image has " + std::to_string(image.size()) + " bytes, too few for a header";
        return false;
    }
    info.version = GetWord(image, 0);
    if (info.version > 2) {
        error = "the image has version " + std::to_string(info.version) +
                "; versions 0 to 2 are known";
        return false;
    }
    info.headerLength = GetWord(image, 4);
    info.fileCount = GetWord(image, 8);
    info.fileSize = GetWord(image, 12);
    uint32_t dirStart = kHeaderSizeV01;
    // Versions 0 and 1 assume an alignment of 4; version 2 reads it from the fifth word.
    info.alignment = 4;
    if (info.version == 2) {
        if (image.size() < kHeaderSizeV2) {
            error = "the image is too short for a version 2 header";
            return false;
        }
        info.alignment = GetWord(image, 16);
        dirStart = kHeaderSizeV2;
    }
    if (info.headerLength < dirStart || info.headerLength > image.size()) {
        error = "the header length " + std::to_string(info.headerLength) +
                " does not fit the image of " + std::to_string(image.size()) + " bytes";
        return false;
    }
    // Every entry takes at least its NUL and two words.
    if (info.fileCount > (info.headerLength - dirStart) / 9) {
        error = "the directory cannot hold " + std::to_string(info.fileCount) + " entries";
        return false;
    }
    size_t pos = dirStart;
    const size_t dirEnd = info.headerLength;
    for (uint32_t i = 0; i < info.fileCount; ++i) {
        size_t nul = pos;
        while (nul < dirEnd && image[nul] != 0) ++nul;
        if (nul >= dirEnd) {
            error = "entry " + std::to_string(i) + ": the name runs past the directory";
            return false;
        }
        ImageEntry e;
        e.name.assign(reinterpret_cast<const char*>(&image[pos]), nul - pos);
        if (e.name.size() > kMaxNameBytes) {
            error = "entry " + std::to_string(i) + ": the name is longer than " +
                    std::to_string(kMaxNameBytes) + " bytes";
            return false;
        }
        // The padding follows the same rule as BuildImage, using the image's own alignment.
        pos = nul + 1 + NamePadding(HandlerLength(e.name), info.alignment);
        // pos > dirEnd is tested first so that dirEnd - pos cannot wrap.
        if (pos > dirEnd || dirEnd - pos < 8) {
            error = "entry " + std::to_string(i) + " ('" + e.name + "') runs past the directory";
            return false;
        }
        e.size = GetWord(image, pos);
        e.offset = GetWord(image, pos + 4);
        pos += 8;
        // The sum is taken in 64 bits, so an offset plus size near 2^32 cannot wrap.
        if (static_cast<uint64_t>(e.offset) + e.size > image.size()) {
            error = "entry '" + e.name + "' (offset " + std::to_string(e.offset) + ", size " +
                    std::to_string(e.size) + ") lies outside the image";
            return false;
        }
        info.entries.push_back(e);
    }
    return true;
}

} // namespace respack
