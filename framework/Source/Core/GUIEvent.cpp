/*
 * Gives the base event and its mouse and keyboard events empty destructors, defined out of line.
 */
#include "GUIEvent.h"

CGUIEvent::~CGUIEvent()
{
}

CGUIMouseEvent::~CGUIMouseEvent()
{
}

CGUIKeyboardEvent::~CGUIKeyboardEvent()
{
}
