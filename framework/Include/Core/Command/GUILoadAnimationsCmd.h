// Reads an animations file into the animation handler, first removing the
// chains and animations it holds when asked to.
#ifndef GUILOADANIMATIONSCMD_H
#define GUILOADANIMATIONSCMD_H

#include "GUICommand.h"

class CGUILoadAnimationsCmd : public CGUICommand
{
public:
    static constexpr unsigned LOADANIMATIONS_CMD_CLASS_VERSION = 1;
    // "AnimationsFileName"
    static const char* const XMLTAG_DESTANIMATIONSFILENAME;

    CGUILoadAnimationsCmd();

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // With delete-existing, the handler's chains and animations are removed
    // first, so that exactly the file's content is left.
    void Do() override;

    Vok_String m_kFileName;
    bool m_bDeleteExistingAnimations;
};

#endif
