// Observer of animations: told of every status change of the animations whose
// observer list holds it. Its destruction takes it out of every such list.
#ifndef GUIANIMATIONOBSERVER_H
#define GUIANIMATIONOBSERVER_H

#include "GUIAnimation.h"

class CGUIAnimationObserver
{
public:
    CGUIAnimationObserver() {}
    virtual ~CGUIAnimationObserver();

    virtual void OnStatusChanged(CGUIAnimation::AnimationStatus_t eStatus, CGUIAnimation* pkAnimation) = 0;

private:
    CGUIAnimationObserver(const CGUIAnimationObserver&);
    CGUIAnimationObserver& operator=(const CGUIAnimationObserver&);
};

#endif
