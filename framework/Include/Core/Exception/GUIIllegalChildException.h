// Thrown when a composite that accepts only some kinds of children is given
// another kind.
#ifndef GUIILLEGALCHILDEXCEPTION_H
#define GUIILLEGALCHILDEXCEPTION_H

#include "GUIException.h"

class CGUIIllegalChildException : public CGUIException
{
public:
    CGUIIllegalChildException() {}
    ~CGUIIllegalChildException() override {}
};

#endif
