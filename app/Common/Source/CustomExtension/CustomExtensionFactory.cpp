// The application's factory.
#include "CustomExtensionFactory.h"

#include <stdlib.h>

#include <new>

// Null until the first GetInstance call; the object is never destroyed.
CustomExtensionFactory* CustomExtensionFactory::ms_pkInstance = nullptr;

CustomExtensionFactory& CustomExtensionFactory::GetInstance()
{
    if (ms_pkInstance == nullptr)
    {
        // Made during static initialisation, before the RTOS heap exists, and
        // never deleted: it takes the C library's memory.
        void* pvMemory = malloc(sizeof(CustomExtensionFactory));
        if (pvMemory == nullptr)
        {
            abort();
        }
        // Placement new builds the factory inside the malloc'd block; abort ends the program when
        // no memory is left.
        ms_pkInstance = new (pvMemory) CustomExtensionFactory();
    }
    return *ms_pkInstance;
}

namespace
{
// A linear search in which the first entry with a matching ID and a non-null creator wins, so an
// entry registered later with the same ID is never used. No match yields nullptr; otherwise the
// call returns whatever the creator returns.
template <typename Result, typename Vector>
Result* Create(const Vector& rkVector, int iID)
{
    for (Vok_UInt i = 0; i < rkVector.GetQuantity(); ++i)
    {
        if (rkVector[i].m_iID == iID && rkVector[i].m_pkCreate != nullptr)
        {
            return rkVector[i].m_pkCreate();
        }
    }
    return nullptr;
}
}  // namespace

// Each Create method casts its ID to int and searches only its own vector, so equal numbers in
// different kinds do not clash.
CGUIObject* CustomExtensionFactory::CreateControl(const ControlClassID_t& eControlID)
{
    return Create<CGUIObject>(m_kControlVector, static_cast<int>(eControlID));
}

CGUILayouter* CustomExtensionFactory::CreateLayouter(const LayouterClassID_t& eLayouterID)
{
    return Create<CGUILayouter>(m_kLayouterVector, static_cast<int>(eLayouterID));
}

CGUIBehaviourDecorator* CustomExtensionFactory::CreateBehaviour(const BehaviourClassID_t& eBehaviourID)
{
    return Create<CGUIBehaviourDecorator>(m_kBehaviourVector, static_cast<int>(eBehaviourID));
}

CGUICommand* CustomExtensionFactory::CreateCommand(const CommandClassID_t& eCommandID)
{
    return Create<CGUICommand>(m_kCommandVector, static_cast<int>(eCommandID));
}

CGUIText* CustomExtensionFactory::CreateText(const TextTypeID_t& eTextType)
{
    return Create<CGUIText>(m_kTextTypeVector, static_cast<int>(eTextType));
}

CGUIAnimation* CustomExtensionFactory::CreateAnimation(const AnimationType_t& eAnimation)
{
    return Create<CGUIAnimation>(m_kAnimationVector, static_cast<int>(eAnimation));
}
