// An observer of the log that keeps the lines it receives in storage of its
// own, for tests that log while the heap is exhausted: nothing can be
// allocated then, GoogleTest's own records among it.
#ifndef FIXEDRECORD_H
#define FIXEDRECORD_H

#include <string>
#include <vector>

#include "GUIObserver.h"
#include "Vok_String.h"

namespace zvtest
{

class FixedRecord : public CGUIObserver
{
public:
    void OnNotification(const Vok_String& kMessage) override
    {
        if (m_uiLines == kMaxLines)
        {
            return;
        }
        char* pcLine = m_aacLines[m_uiLines++];
        const unsigned short* pusUnits = kMessage.GetInternalUTF16();
        unsigned i = 0;
        for (; (i < kMessage.GetLength()) && (i + 1 < kMaxChars); ++i)
        {
            pcLine[i] = static_cast<char>(pusUnits[i]);
        }
        pcLine[i] = 0;
    }
    using CGUIObserver::OnNotification;

    std::vector<std::string> Lines() const { return std::vector<std::string>(m_aacLines, m_aacLines + m_uiLines); }
    void Clear() { m_uiLines = 0; }

private:
    static constexpr unsigned kMaxLines = 16;
    static constexpr unsigned kMaxChars = 200;
    char m_aacLines[kMaxLines][kMaxChars] = {};
    unsigned m_uiLines = 0;
};

} // namespace zvtest

#endif
