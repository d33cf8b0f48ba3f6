/*
 * When destroyed, tells the manager's animation handler, if one exists, that this observer is
 * gone.
 */
#include "GUIAnimationObserver.h"

#include "GUIAnimationHandler.h"
#include "GUIComponentManager.h"

CGUIAnimationObserver::~CGUIAnimationObserver()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasAnimationHandler())
    {
        rkManager.GetAnimationHandler().NotifyOfDestruction(this);
    }
}
