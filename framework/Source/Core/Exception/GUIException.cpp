/*
 * Gives the base GUI exception a fixed report text with no detail.
 */
#include "GUIException.h"
#include "Vok_String.h"

Vok_String CGUIException::Report() const
{
    return Vok_String("A CGUIException is thrown: ");
}
