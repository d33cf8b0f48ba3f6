// The framework's exceptions: thrown by value when work cannot go on, caught by
// reference. The streaming exceptions, which carry texts, are declared in
// GUIStreamingException.h so that this header stays free of the string type
// (the foundation's array stack throws from here, and the string is built on it).
#ifndef GUIEXCEPTION_H
#define GUIEXCEPTION_H

class Vok_String;

class CGUIException
{
public:
    CGUIException() {}
    virtual ~CGUIException() {}

    // "A CGUIException is thrown: "
    virtual Vok_String Report() const;
};

// Thrown when an empty array stack is popped or its top is read.
class CGUIStackUnderflowException : public CGUIException
{
public:
    CGUIStackUnderflowException() {}
    virtual ~CGUIStackUnderflowException() {}
};

#endif
