// The tests' name for the stream writer into an XML text (tools/streamwriter).
#ifndef XMLTEXTWRITER_H
#define XMLTEXTWRITER_H

#include "StreamBuilder.h"
#include "StringText.h"
#include "zvstream/XmlTextWriter.h"

namespace zvtest
{
using zvstream::XmlTextWriter;
} // namespace zvtest

#endif
