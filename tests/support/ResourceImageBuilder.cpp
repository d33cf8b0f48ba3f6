/*
 * Lays out a resource image: a header, a directory with each entry's name, NUL, padding and two
 * big-endian words for data size and absolute data offset, then all data in the order added.
 * Positions are derived by walking the entries, so NamePosition and SizeWordPosition agree with
 * what Build writes.
 */
#include "ResourceImageBuilder.h"

namespace zvtest
{

namespace
{
// Characters of a UTF-8 name as the handler counts them for the padding: one
// per character of 1 to 3 bytes.
size_t CountCharacters(const std::string& kName)
{
    size_t uiCount = 0;
    size_t uiPos = 0;
    while (uiPos < kName.size())
    {
        const uint8_t b = static_cast<uint8_t>(kName[uiPos]);
        size_t uiSize = 1;
        // Lead bytes set the sequence length; four-byte characters are left out of the count while
        // their bytes are still stepped over.
        if (b >= 0xF0) uiSize = 4;
        else if (b >= 0xE0) uiSize = 3;
        else if (b >= 0xC0) uiSize = 2;
        if (uiSize <= 3) ++uiCount;
        uiPos += uiSize;
    }
    return uiCount;
}
} // namespace

ResourceImageBuilder::ResourceImageBuilder(uint32_t uiVersion, uint32_t uiAlignment) :
    m_uiVersion(uiVersion), m_uiAlignment(uiAlignment)
{
}

ResourceImageBuilder& ResourceImageBuilder::Add(const std::string& kName, const std::vector<uint8_t>& aData)
{
    m_aEntries.push_back(Entry{kName, aData});
    return *this;
}

ResourceImageBuilder& ResourceImageBuilder::Add(const std::string& kName, const std::string& kData)
{
    return Add(kName, std::vector<uint8_t>(kData.begin(), kData.end()));
}

size_t ResourceImageBuilder::DirectoryStart() const
{
    // Only version 2 has the 32-byte header; every other value, including wrong ones, gets 16.
    return (m_uiVersion == 2) ? 32 : 16;
}

uint32_t ResourceImageBuilder::EffectiveAlignment() const
{
    return (m_uiVersion == 2) ? m_uiAlignment : 4;
}

uint32_t ResourceImageBuilder::NamePadding(const std::string& kName) const
{
    const uint32_t uiAlignment = EffectiveAlignment();
    // Alignment 0 or 1 means no padding and avoids a modulo by zero.
    if (uiAlignment <= 1) return 0;
    // With alignment 4, "ab" gets 1 pad byte and "abcd" 3, so name, NUL and padding fill 4 and 8
    // bytes.
    return uiAlignment - 1 - static_cast<uint32_t>(CountCharacters(kName) % uiAlignment);
}

size_t ResourceImageBuilder::NamePosition(size_t i) const
{
    size_t uiPos = DirectoryStart();
    for (size_t j = 0; j < i; ++j)
    {
        // Each earlier entry takes its name bytes, NUL, padding and the size and offset words.
        uiPos += m_aEntries[j].kName.size() + 1 + NamePadding(m_aEntries[j].kName) + 8;
    }
    return uiPos;
}

size_t ResourceImageBuilder::SizeWordPosition(size_t i) const
{
    // Version 2, alignment 4, first entry "ab": name at 32, size word at 36, and the next entry at
    // 44.
    return NamePosition(i) + m_aEntries[i].kName.size() + 1 + NamePadding(m_aEntries[i].kName);
}

void ResourceImageBuilder::PutWord(std::vector<uint8_t>& aImage, size_t uiPos, uint32_t uiValue)
{
    if (aImage.size() < uiPos + 4) aImage.resize(uiPos + 4, 0);
    aImage[uiPos] = static_cast<uint8_t>(uiValue >> 24);
    aImage[uiPos + 1] = static_cast<uint8_t>(uiValue >> 16);
    aImage[uiPos + 2] = static_cast<uint8_t>(uiValue >> 8);
    aImage[uiPos + 3] = static_cast<uint8_t>(uiValue);
}

uint32_t ResourceImageBuilder::GetWord(const std::vector<uint8_t>& aImage, size_t uiPos)
{
    return (uint32_t(aImage[uiPos]) << 24) | (uint32_t(aImage[uiPos + 1]) << 16) | (uint32_t(aImage[uiPos + 2]) << 8) |
           uint32_t(aImage[uiPos + 3]);
}

std::vector<uint8_t> ResourceImageBuilder::Build() const
{
    // The header length is where an entry after the last would start, that is, where the data
    // begins.
    const size_t uiHeaderLength = NamePosition(m_aEntries.size());
    std::vector<uint8_t> aImage(DirectoryStart(), 0);
    PutWord(aImage, VERSION_POS, m_uiVersion);
    PutWord(aImage, HEADER_LENGTH_POS, static_cast<uint32_t>(uiHeaderLength));
    PutWord(aImage, FILE_COUNT_POS, static_cast<uint32_t>(m_aEntries.size()));
    // Older headers end at 16, where the directory begins, so they get no alignment field.
    if (m_uiVersion == 2) PutWord(aImage, ALIGNMENT_POS, m_uiAlignment);

    size_t uiDataPos = uiHeaderLength;
    for (const Entry& rkEntry : m_aEntries)
    {
        aImage.insert(aImage.end(), rkEntry.kName.begin(), rkEntry.kName.end());
        aImage.push_back(0);
        // Non-zero padding: the handler must skip it, not read it.
        aImage.insert(aImage.end(), NamePadding(rkEntry.kName), 0xEE);
        const size_t uiSizePos = aImage.size();
        PutWord(aImage, uiSizePos, static_cast<uint32_t>(rkEntry.aData.size()));
        PutWord(aImage, uiSizePos + 4, static_cast<uint32_t>(uiDataPos));
        uiDataPos += rkEntry.aData.size();
    }
    for (const Entry& rkEntry : m_aEntries)
    {
        aImage.insert(aImage.end(), rkEntry.aData.begin(), rkEntry.aData.end());
    }
    // Written last, once all data is appended.
    PutWord(aImage, FILE_SIZE_POS, static_cast<uint32_t>(aImage.size()));
    return aImage;
}

} // namespace zvtest
