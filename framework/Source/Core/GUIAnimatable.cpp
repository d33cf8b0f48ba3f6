/*
 * Default base for animatable objects. Starting, stopping and stepping only write a debug trace,
 * so a class that animates must override them, and whether it is animating is asked of the shared
 * timer. On destruction the object takes its animation callback off the timer, so the timer keeps
 * no pointer to it.
 */
#include "GUIAnimatable.h"

#include "GUIComponentManager.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "Vok_String.h"

// Source tag passed, with the line number, to each trace below.
static const char* const kpcSource = "framework/Source/Core/GUIAnimatable";

CGUIAnimatable::~CGUIAnimatable()
{
    // Only a timer that exists can hold a callback; none is made here.
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasTimer())
    {
        rkManager.GetTimer().RemoveAnimationCallback(this);
    }
}

void CGUIAnimatable::DoAnimate(const float& /*vTimes*/)
{
    CGUITrace::Log("DEBUG: ",
                   " GUIAnimatable's default DoAnimate() method has just been called. \nCould it be that you planned "
                   "to call an overridden DoAnimate()-method, but the overridden method's name or parameter list does "
                   "not match? \n",
                   kpcSource, Vok_String(__LINE__));
}

void CGUIAnimatable::StartAnimation()
{
    CGUITrace::Log("DEBUG: ",
                   " GUIAnimatable's default StartAnimation() method has just been called. \nCould it be that you "
                   "planned to call an overridden StartAnimation()-method, but the overridden method's name or "
                   "parameter list does not match? \n",
                   kpcSource, Vok_String(__LINE__));
}

void CGUIAnimatable::StopAnimation()
{
    CGUITrace::Log("DEBUG: ",
                   " GUIAnimatable's default StopAnimation() method has just been called. \nCould it be that you "
                   "planned to call an overridden StopAnimation()-method, but the overridden method's name or "
                   "parameter list does not match? \n",
                   kpcSource, Vok_String(__LINE__));
}

// Asks the component manager's timer about this object; the base keeps no animating flag of its
// own.
bool CGUIAnimatable::IsAnimating() const
{
    return CGUIComponentManager::GetInstance().GetTimer().IsAnimating(this);
}
