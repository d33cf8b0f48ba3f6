// The level of a log line as the log writes it, "[file(line): ]level message":
// the run's report and the dialog converter tell an ERROR line by it, and a
// message that quotes a user's text holding "): ERROR: " (a dialog named so)
// stays a line of its own level.
#ifndef LOGLINELEVEL_H
#define LOGLINELEVEL_H

class Vok_String;

namespace NStreamRuntime
{

// Where the level of an ERROR line begins, or Vok_String::npos for a line of
// another level: the level "ERROR: " begins the line or follows its source
// position, a source path without white space, '(', the line's number and
// "): ". The line may end with its break or not. Needs no heap.
unsigned ErrorLevelAt(const Vok_String& kLine);

}  // namespace NStreamRuntime

#endif
