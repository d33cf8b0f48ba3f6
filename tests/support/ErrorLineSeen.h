// Tells whether a source file logged an ERROR line of its own, or a line the
// heap could not make, while it exists. It keeps what it saw in storage of its
// own: nothing can be allocated while the heap is exhausted. The message of a
// line made on an exhausted heap may have lost its text, but not the source
// position.
#ifndef ERRORLINESEEN_H
#define ERRORLINESEEN_H

#include "GUIComponentManager.h"
#include "GUIObserver.h"
#include "GUITrace.h"
#include "Vok_String.h"

namespace zvtest
{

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
        m_bSeen = m_bSeen || (Holds(kMessage, m_pcPosition) && Holds(kMessage, "ERROR: ")) ||
                  Holds(kMessage, "ERROR: A log line could not be made");
    }
    using CGUIObserver::OnNotification;

    bool m_bSeen = false;

private:
    static bool Holds(const Vok_String& kLine, const char* pcText)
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

    const char* m_pcPosition;
};

} // namespace zvtest

#endif
