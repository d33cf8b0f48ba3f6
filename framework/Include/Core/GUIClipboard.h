// The text clipboard, a component of the component manager made on first use.
#ifndef GUICLIPBOARD_H
#define GUICLIPBOARD_H

#include "Vok_String.h"

class CGUIClipboard
{
public:
    // Creates and registers the clipboard unless the component manager has one.
    static void CreateInstance();
    // Has the component manager delete the clipboard.
    static void DeleteInstance();

    // Stores a copy of the text, then waits 100 ms before returning.
    void PutString(const Vok_String& kStr);
    // A copy of the stored text.
    Vok_String GetString() const;
    void ClearClipboard();

    ~CGUIClipboard();

private:
    CGUIClipboard();
    CGUIClipboard(const CGUIClipboard&);
    CGUIClipboard& operator=(const CGUIClipboard&);

    Vok_String m_kClipboardString;
};

#endif
