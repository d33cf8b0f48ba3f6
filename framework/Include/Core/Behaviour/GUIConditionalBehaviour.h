// On a click, compares one cell of the data pool with a stored value and
// queues the True or the False command.
#ifndef GUICONDITIONALBEHAVIOUR_H
#define GUICONDITIONALBEHAVIOUR_H

#include "GUICmdBehaviour.h"
#include "GUIDataPoolResource.h"
#include "GUIValue.h"

class CGUIConditionalBehaviour : public CGUICmdBehaviour
{
public:
    static constexpr unsigned CONDITIONAL_BEHAVIOUR_CLASS_VERSION = 2;

    CGUIConditionalBehaviour();

    // The comparison reads the cell at (m_uiX, m_uiY) of pool m_eDataPoolID, checks it against
    // m_kValue and then queues one of the two commands.
    void ExecuteCommand(const BehaviourType_t& eFromBehaviour) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    void SetDataPoolID(DataPoolResource_t eID) { m_eDataPoolID = eID; }
    DataPoolResource_t GetDataPoolID() const { return m_eDataPoolID; }
    // The cell is addressed by X then Y; GetIndex hands both back through references in the same
    // order.
    void SetIndex(unsigned int uiX, unsigned int uiY)
    {
        m_uiX = uiX;
        m_uiY = uiY;
    }
    void GetIndex(unsigned int& ruiX, unsigned int& ruiY) const
    {
        ruiX = m_uiX;
        ruiY = m_uiY;
    }
    void SetValue(const CGUIValue& kValue) { m_kValue = kValue; }
    const CGUIValue& GetValue() const { return m_kValue; }
    // A command left unset stays empty, and Queue does nothing for none, so a branch without a
    // command queues nothing.
    void SetTrueCommand(CGUICommandPtr pkCommand) { m_pkCommandTrue = pkCommand; }
    CGUICommandPtr GetTrueCommand() const { return m_pkCommandTrue; }
    void SetFalseCommand(CGUICommandPtr pkCommand) { m_pkCommandFalse = pkCommand; }
    CGUICommandPtr GetFalseCommand() const { return m_pkCommandFalse; }

private:
    DataPoolResource_t m_eDataPoolID;
    unsigned int m_uiX;
    unsigned int m_uiY;
    // Held by value, so SetValue stores a copy made by CGUIValue assignment.
    CGUIValue m_kValue;
    CGUICommandPtr m_pkCommandTrue;
    CGUICommandPtr m_pkCommandFalse;
};

#endif
