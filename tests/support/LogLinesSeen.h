// Observers of the log for tests that cut the heap: they keep what they see
// in storage of their own, as nothing can be allocated while the heap is
// exhausted (a copy of a line, as LogCapture keeps, would be written through
// the null the firmware's new gives then).
#ifndef LOGLINESSEEN_H
#define LOGLINESSEEN_H

#include "GUIComponentManager.h"
#include "GUIObserver.h"
#include "GUITrace.h"
#include "Vok_String.h"

namespace zvtest
{

// Whether the text occurs in the line.
inline bool LineHolds(const Vok_String& kLine, const char* pcText)
{
    const unsigned short* pusUnits = kLine.GetInternalUTF16();
    const unsigned uiLength = kLine.GetLength();
    for (unsigned uiStart = 0; uiStart < uiLength; ++uiStart)
    {
        unsigned i = 0;
        while ((pcText[i] != 0) && (uiStart + i < uiLength) && (pusUnits[uiStart + i] == pcText[i]))
        {
            ++i;
        }
        if (pcText[i] == 0)
        {
            return true;
        }
    }
    return false;
}

// Tells whether a source file logged an ERROR line of its own, or a line the
// heap could not make, while it exists. The message of a line made on an
// exhausted heap may have lost its text, but not the source position.
class ErrorLineSeen : public CGUIObserver
{
public:
    // pcPosition: the start of the source's log position, as
    // "framework/Source/Core/GUIDataPool(".
    explicit ErrorLineSeen(const char* pcPosition) : m_pcPosition(pcPosition)
    {
        CGUIComponentManager::GetInstance().GetTrace().AddObserver(this);
    }
    ~ErrorLineSeen() override { CGUIComponentManager::GetInstance().GetTrace().RemoveObserver(this); }

    void OnNotification(const Vok_String& kMessage) override
    {
        m_bSeen = m_bSeen || (LineHolds(kMessage, m_pcPosition) && LineHolds(kMessage, "ERROR: ")) ||
                  LineHolds(kMessage, "ERROR: A log line could not be made");
    }
    using CGUIObserver::OnNotification;

    bool m_bSeen = false;

private:
    const char* m_pcPosition;
};

// Counts the lines logged while it exists that hold the text.
class LinesHolding : public CGUIObserver
{
public:
    explicit LinesHolding(const char* pcText) : m_pcText(pcText)
    {
        CGUIComponentManager::GetInstance().GetTrace().AddObserver(this);
    }
    ~LinesHolding() override { CGUIComponentManager::GetInstance().GetTrace().RemoveObserver(this); }

    void OnNotification(const Vok_String& kMessage) override { m_uiCount += LineHolds(kMessage, m_pcText) ? 1 : 0; }
    using CGUIObserver::OnNotification;

    unsigned m_uiCount = 0;

private:
    const char* m_pcText;
};

} // namespace zvtest

#endif
