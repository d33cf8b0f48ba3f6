// A child control made with a composite as its parent (new (std::nothrow)
// with the parent in its constructor) belongs to that composite only when the
// composite's lists could take it: on an exhausted heap their nodes can be
// refused, and the child is then made but has no parent. JoinedChild gives the
// child when it joined the parent; one that did not join is deleted (nothing
// else would own it) and null is given, as for a child that was not made.
#ifndef GUIJOINEDCHILD_H
#define GUIJOINEDCHILD_H

#include "GUICompositeObject.h"
#include "GUIException.h"

template <class T>
T* JoinedChild(T* pkChild, const CGUICompositeObject* pkParent)
{
    if ((pkChild != nullptr) && (pkChild->GetParent() != pkParent))
    {
        delete pkChild;
        return nullptr;
    }
    return pkChild;
}

// The same for a part a control cannot go without: a part that was not made,
// or did not join, is a CGUIException for the control that makes it.
template <class T>
T* HeldChild(T* pkChild, const CGUICompositeObject* pkParent)
{
    T* pkJoined = JoinedChild(pkChild, pkParent);
    if (pkJoined == nullptr)
    {
        throw CGUIException();
    }
    return pkJoined;
}

#endif
