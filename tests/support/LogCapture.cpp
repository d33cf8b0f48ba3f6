/*
 * Captures the log: the trace is created, this object observes it, and each message is stored as
 * one UTF-8 string. The counts and the joined text are all worked out from those stored strings.
 */
#include "LogCapture.h"

#include "GUIComponentManager.h"
#include "GUITrace.h"
#include "StringText.h"
#include "Vok_String.h"

namespace zvtest
{

LogCapture::LogCapture()
{
    CGUITrace::CreateInstance();
    CGUIComponentManager::GetInstance().GetTrace().AddObserver(this);
}

LogCapture::~LogCapture()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Skipped when the trace no longer exists.
    if (rkManager.HasTrace())
    {
        rkManager.GetTrace().RemoveObserver(this);
    }
}

void LogCapture::OnNotification(const Vok_String& kMessage)
{
    m_aLines.push_back(Utf8(kMessage));
}

size_t LogCapture::Count(const std::string& kText) const
{
    size_t uiCount = 0;
    for (const std::string& rkLine : m_aLines)
    {
        // A line counts once, however often the text occurs in it.
        if (rkLine.find(kText) != std::string::npos) ++uiCount;
    }
    return uiCount;
}

size_t LogCapture::CountLevel(const std::string& kLevel) const
{
    size_t uiCount = 0;
    for (const std::string& rkLine : m_aLines)
    {
        // A level matches at the start of a line, or after a source position that ends in "): ".
        if ((rkLine.compare(0, kLevel.size(), kLevel) == 0) || (rkLine.find("): " + kLevel) != std::string::npos))
        {
            ++uiCount;
        }
    }
    return uiCount;
}

std::string LogCapture::All() const
{
    std::string kAll;
    for (const std::string& rkLine : m_aLines)
    {
        // As the console shows them: a line without its break ends all the same.
        kAll += rkLine;
        if (rkLine.empty() || rkLine.back() != '\n') kAll += '\n';
    }
    return kAll;
}

} // namespace zvtest
