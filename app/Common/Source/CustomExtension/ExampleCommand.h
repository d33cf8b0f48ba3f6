// Example of an application command: grows (or shrinks) an object by a step on
// every side, keeping its centre.
#ifndef EXAMPLECOMMAND_H
#define EXAMPLECOMMAND_H

#include "GUICommand.h"
#include "GUIObjectHandleIDs.h"

class ExampleCommand : public CGUICommand
{
public:
    static constexpr unsigned EXAMPLE_CMD_CLASS_VERSION = 1;
    static constexpr unsigned EXAMPLE_CMD_CLASS_MIN_VERSION = 1;
    static bool ms_bInitialized;

    ExampleCommand(ObjectHandle_t eTargetObject, float vStepSize);
    static CGUICommand* Create();

    void Do() override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    ObjectHandle_t m_eTargetObject;
    float m_vStepSize;
};

#endif
