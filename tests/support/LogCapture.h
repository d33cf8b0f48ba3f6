// Collects the log lines written while it exists, for tests that check what
// was logged. It observes the log like an output does.
#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include <string>
#include <vector>

#include "GUIObserver.h"

namespace zvtest
{

class LogCapture : public CGUIObserver
{
public:
    LogCapture();
    ~LogCapture() override;

    void OnNotification(const Vok_String& kMessage) override;
    using CGUIObserver::OnNotification;

    // Every line, as UTF-8.
    const std::vector<std::string>& Lines() const { return m_aLines; }
    // Lines that hold the text.
    size_t Count(const std::string& kText) const;
    bool Contains(const std::string& kText) const { return Count(kText) > 0; }
    // Lines of a level ("ERROR: " ...), wherever the source position puts it.
    size_t CountLevel(const std::string& kLevel) const;
    void Clear() { m_aLines.clear(); }
    // All lines joined as the console shows them (a line without a break
    // ends with one), for failure messages.
    std::string All() const;

private:
    std::vector<std::string> m_aLines;
};

} // namespace zvtest

#endif
