// The simulator's account of the ERROR lines the firmware logs: the front-ends
// end a run whose log had any with a failure code, however the firmware went
// on (a dialog that names an image no list holds, a list box read without its
// container, a dialog switch to a file that is not there). The console lines
// stay as they are; the front-ends do not scan the console.
#ifndef ERRORLINEREPORT_H
#define ERRORLINEREPORT_H

#include "GUIObserver.h"

class Vok_String;

namespace NStreamRuntime
{

class CErrorLineReport : public CGUIObserver
{
public:
    // Has the log (made when there is none) tell the one report of the
    // process of each ERROR line, from now on and for the life of the log;
    // a second call adds nothing.
    static void Observe();

    // Tells the simulator of the line when it is an ERROR line (ErrorLevelAt).
    void OnNotification(const Vok_String& kLine) override;
    using CGUIObserver::OnNotification;
};

}  // namespace NStreamRuntime

#endif
