// Ends the main loop when the current pass ends.
#ifndef GUIQUITCMD_H
#define GUIQUITCMD_H

#include "GUICommand.h"

class CGUIQuitCmd : public CGUICommand
{
public:
    static constexpr unsigned QUIT_CMD_CLASS_VERSION = 1;

    CGUIQuitCmd();

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;
};

#endif
