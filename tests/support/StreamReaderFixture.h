// A test fixture with a stream reader of the given kind that is the active
// reader and reads a file over the bytes handed to Attach; the log written
// meanwhile is captured.
#ifndef STREAMREADERFIXTURE_H
#define STREAMREADERFIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "LogCapture.h"
#include "Vok_File.h"

namespace zvtest
{

template <typename Reader>
class StreamReaderFixture : public ::testing::Test
{
protected:
    void Attach(const std::vector<uint8_t>& aBytes)
    {
        m_aBytes = aBytes;
        // A file of 0 bytes would not open; an empty stream is one byte short
        // of anything a read wants anyway.
        m_pkFile.reset(new Vok_ROMFile(m_aBytes.data(), static_cast<Vok_UInt>(m_aBytes.size())));
        m_kReader.SetStreamingFile(m_pkFile.get());
    }
    // The text's bytes (a template, so that a braced list of bytes still picks
    // the overload above).
    template <typename Text, typename = std::enable_if_t<std::is_convertible<const Text&, std::string>::value>>
    void Attach(const Text& kText)
    {
        const std::string kString(kText);
        Attach(std::vector<uint8_t>(kString.begin(), kString.end()));
    }

    std::vector<uint8_t> m_aBytes;
    std::unique_ptr<Vok_ROMFile> m_pkFile;
    LogCapture m_kLog;
    Reader m_kReader;
};

} // namespace zvtest

#endif
