// What an XML stream file holds after its last read that its reader would
// not pass over: the file-load check of a run and the dialog converter refuse
// a file with such text (a data pool entry pasted after </DataPool>) by it.
// The converter and the packer also warn of text before an XML file's first
// tag, which the reader skips, unless it is white space and note lines alone.
#ifndef XMLTEXTLEFT_H
#define XMLTEXTLEFT_H

#include "Vok_Types.h"

class Vok_String;

namespace NStreamRuntime
{

// Where such text begins in the file's uiSize bytes from uiAt on, or uiSize
// when there is none. Passed over are white space and, unless the last read
// read the closing tag of the file's root already (bRootClosed), that tag
// (</kRootTag>, once; none when kRootTag is empty) and the note lines before
// it: a line that begins with '#' (after white space), which the stream
// reader passes over between tags up to its end, or up to a '<' in it, where
// the reader would read a tag. Needs no heap.
Vok_UInt XmlTextLeftAt(const Vok_UByte* pubData, Vok_UInt uiSize, Vok_UInt uiAt, const Vok_String& kRootTag,
                       bool bRootClosed);

}  // namespace NStreamRuntime

#endif
