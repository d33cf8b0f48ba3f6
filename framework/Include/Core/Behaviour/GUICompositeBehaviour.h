// Puts several behaviours on one object: the composite owns its members and
// passes the events to them in order, until one handles the event. A member
// whose handler deletes the object (and so the composite) ends the dispatch at
// once.
#ifndef GUICOMPOSITEBEHAVIOUR_H
#define GUICOMPOSITEBEHAVIOUR_H

#include "GUIBehaviourDecorator.h"
#include "GUIDeleteNotification.h"
#include "Vok_TList_doubleLinked.h"

class CGUICompositeBehaviour : public CGUIBehaviourDecorator, public CGUIDeleteNotification
{
public:
    typedef Vok_TListDoubleLinked<CGUIBehaviourDecorator*> BehaviourList;

    static constexpr unsigned COMPOSITE_BEHAVIOUR_CLASS_VERSION = 2;

    CGUICompositeBehaviour();
    // Deletes every member, then tells a watching caller.
    ~CGUICompositeBehaviour() override;

    // A member is appended or put at the front; null or a member already
    // held is ignored. The member leaves the object it was bound to.
    void AddBehaviour(CGUIBehaviourDecorator* pBehaviour, bool bAtFront);
    // Removes the member; a member bound to nothing then deletes itself.
    void RemoveBehaviour(CGUIBehaviourDecorator* pBehaviour);
    void RemoveAllBehaviours();
    // Appends a clone of every member of the source, in order.
    void CopyBehaviours(const CGUICompositeBehaviour& rSource);
    const BehaviourList& GetBehaviours() const { return m_Behaviours; }

    CGUIBehaviourDecorator* Clone() const override;
    bool IsCompositeBehaviour() const override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoLongClick(const float& vAbsX, const float& vAbsY) override;
    bool DoDoubleClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonUp(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseEnter(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseLeave(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseMove(const float& vAbsX, const float& vAbsY) override;
    bool FocusPrevious(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false) override;
    bool FocusNext(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false) override;
    void GetFocus() override;
    void LoseFocus() override;
    bool Decrease() override;
    bool Increase() override;
    bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    bool DoKeyUp(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    bool DoChar(const unsigned int& uiKey, const GUIKeyIdentifier_t& eKeyIdentifier,
                        const unsigned int& uiModifiers) override;
    bool DoScrollUp(const float& vAbsX, const float& vAbsY) override;
    bool DoScrollDown(const float& vAbsX, const float& vAbsY) override;
    bool DoScrollLeft(const float& vAbsX, const float& vAbsY) override;
    bool DoScrollRight(const float& vAbsX, const float& vAbsY) override;
    bool DoUserEvent(CGUIEvent* pEvent) override;

private:
    // Passes a call to the members in order and returns the last answer.
    // bStopOnHandled: stop at the first member that answers true. The walk
    // also stops when the composite was deleted by a member.
    template <typename Call>
    bool Dispatch(const Call& fnCall, bool bStopOnHandled);

    BehaviourList m_Behaviours;
};

#endif
