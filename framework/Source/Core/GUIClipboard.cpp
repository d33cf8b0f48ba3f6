/*
 * Keeps one text string as the GUI clipboard, held in the component manager's slot. CreateInstance
 * makes it if the slot is empty, and DeleteInstance removes it. Putting replaces the text, reading
 * returns a copy, and clearing empties it.
 */
#include "GUIClipboard.h"

#include "GUIComponentManager.h"
#include "Vok_Time.h"

CGUIClipboard::CGUIClipboard() : m_kClipboardString()
{
}

CGUIClipboard::~CGUIClipboard()
{
}

void CGUIClipboard::CreateInstance()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!rkManager.HasClipboard())
    {
        const size_t tFailed = Vok_GetFailedAllocs();
        rkManager.SetClipboard(CGUIComponentManager::KeptWhole(new (std::nothrow) CGUIClipboard(), tFailed));
    }
}

void CGUIClipboard::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteClipboard();
}

void CGUIClipboard::PutString(const Vok_String& kStr)
{
    m_kClipboardString = kStr;
    Vok_Wait(100);
}

Vok_String CGUIClipboard::GetString() const
{
    return m_kClipboardString;
}

void CGUIClipboard::ClearClipboard()
{
    m_kClipboardString.Empty();
}
