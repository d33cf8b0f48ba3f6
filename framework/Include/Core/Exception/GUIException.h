// The framework's exceptions: thrown by value when work cannot go on, caught by
// reference. The streaming exceptions, which carry texts, are declared in
// GUIStreamingException.h. These two are header-only: the foundation's array
// stack throws them, and the foundation links nothing of the framework.
#ifndef GUIEXCEPTION_H
#define GUIEXCEPTION_H

#include "Vok_String.h"

class CGUIException
{
public:
    CGUIException() {}
    virtual ~CGUIException() {}

    virtual Vok_String Report() const { return Vok_String("A CGUIException is thrown: "); }
};

// Thrown when an empty array stack is popped or its top is read.
class CGUIStackUnderflowException : public CGUIException
{
public:
    CGUIStackUnderflowException() {}
    ~CGUIStackUnderflowException() override {}
};

#endif
