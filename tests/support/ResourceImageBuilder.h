// Builds resource file images in memory for tests: any version (0 to 2, or a
// wrong one), any name alignment, entries in the order added (the handler
// sorts them itself), and helpers to damage a built image on purpose.
#ifndef RESOURCEIMAGEBUILDER_H
#define RESOURCEIMAGEBUILDER_H

#include <cstdint>
#include <string>
#include <vector>

namespace zvtest
{

class ResourceImageBuilder
{
public:
    // Version 0 and 1 images have a 16-byte header and names aligned to 4;
    // version 2 a 32-byte header with the given alignment.
    explicit ResourceImageBuilder(uint32_t uiVersion = 2, uint32_t uiAlignment = 4);

    // Adds a file; the name is stored as its bytes (UTF-8).
    ResourceImageBuilder& Add(const std::string& kName, const std::vector<uint8_t>& aData);
    ResourceImageBuilder& Add(const std::string& kName, const std::string& kData);

    std::vector<uint8_t> Build() const;

    // Position in the built image of entry i's name, and of its size word
    // (the offset word follows it).
    size_t NamePosition(size_t i) const;
    size_t SizeWordPosition(size_t i) const;
    // Pad bytes written after a name and its NUL.
    uint32_t NamePadding(const std::string& kName) const;

    // Header field positions.
    static const size_t VERSION_POS = 0;
    static const size_t HEADER_LENGTH_POS = 4;
    static const size_t FILE_COUNT_POS = 8;
    static const size_t FILE_SIZE_POS = 12;
    static const size_t ALIGNMENT_POS = 16;

    static void PutWord(std::vector<uint8_t>& aImage, size_t uiPos, uint32_t uiValue);
    static uint32_t GetWord(const std::vector<uint8_t>& aImage, size_t uiPos);

private:
    struct Entry
    {
        std::string kName;
        std::vector<uint8_t> aData;
    };

    size_t DirectoryStart() const;
    uint32_t EffectiveAlignment() const;

    uint32_t m_uiVersion;
    uint32_t m_uiAlignment;
    std::vector<Entry> m_aEntries;
};

} // namespace zvtest

#endif
