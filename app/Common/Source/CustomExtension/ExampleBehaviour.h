// Example of an application behaviour: dragging moves or resizes its object.
#ifndef EXAMPLEBEHAVIOUR_H
#define EXAMPLEBEHAVIOUR_H

#include "GUIBehaviourDecorator.h"

class ExampleBehaviour : public CGUIBehaviourDecorator
{
public:
    // These values are what WriteToStream stores as "DragAction", so renumbering them changes the
    // meaning of saved records.
    enum DragAction : unsigned char
    {
        DA_MOVE = 0,
        DA_SIZE = 1
    };
    // The version written into the header; both constants are handed to ReadStreamingHeader.
    static constexpr unsigned EXAMPLE_BEHAVIOUR_CLASS_VERSION = 2;
    static constexpr unsigned EXAMPLE_BEHAVIOUR_CLASS_MIN_VERSION = 1;
    static bool ms_bInitialized;

    ExampleBehaviour(DragAction eDragAction, CGUIObject* pkObject);
    static CGUIBehaviourDecorator* Create();

    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    // Set by the constructor or ReadFromStream; it selects between moving and resizing in DoDrag.
    DragAction m_eDragAction;
};

#endif
