// Interface of everything the timer drives. An animatable starts and stops
// its animation by adding and removing its timer callback; the timer then calls
// DoAnimate with the time since the previous call in periods (-1.0 for a
// period of 0).
#ifndef GUIANIMATABLE_H
#define GUIANIMATABLE_H

class CGUIAnimatable
{
public:
    CGUIAnimatable() {}
    // Removes the object's timer callback, so that no callback outlives it.
    virtual ~CGUIAnimatable();

    // The defaults of the three operations only log at DEBUG level.
    virtual void DoAnimate(const float& vTimes = 1.0f);
    virtual void StartAnimation();
    virtual void StopAnimation();
    // True while the timer has a callback for this object.
    virtual bool IsAnimating() const;
};

#endif
