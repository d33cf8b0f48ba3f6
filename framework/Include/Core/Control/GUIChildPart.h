// A part that a control makes as a child of its own while it is constructed:
// a part the heap could not hold, or that the parent could not take among its
// children, is an exception for the control that makes it.
#ifndef GUICHILDPART_H
#define GUICHILDPART_H

#include "GUICompositeObject.h"
#include "GUIException.h"

namespace NGUIChildPart
{

// Gives pkPart when it was made and pkParent holds it as a child. Otherwise it
// deletes what was made (a part left without a parent has no owner) and
// throws CGUIException.
template <class Part_t>
Part_t* Held(Part_t* pkPart, const CGUICompositeObject* pkParent)
{
    if ((pkPart != nullptr) && (pkPart->GetParent() != pkParent))
    {
        delete pkPart;
        pkPart = nullptr;
    }
    if (pkPart == nullptr)
    {
        throw CGUIException();
    }
    return pkPart;
}

} // namespace NGUIChildPart

#endif
