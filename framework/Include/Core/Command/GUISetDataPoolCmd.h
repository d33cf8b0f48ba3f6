// Writes one value into a cell of a data pool entry.
#ifndef GUISETDATAPOOLCMD_H
#define GUISETDATAPOOLCMD_H

#include "GUICommand.h"
#include "GUIDataPoolResource.h"
#include "GUIValue.h"

class CGUISetDataPoolCmd : public CGUICommand
{
public:
    static constexpr unsigned SETDATAPOOL_CMD_CLASS_VERSION = 2;

    CGUISetDataPoolCmd();

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

    DataPoolResource_t m_eDataPoolID;
    CGUIValue m_kValue;
    unsigned int m_uiX;
    unsigned int m_uiY;
};

#endif
