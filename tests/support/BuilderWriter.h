// The tests' name for the stream writer over a stream builder (tools/streamwriter).
#ifndef BUILDERWRITER_H
#define BUILDERWRITER_H

#include "StreamBuilder.h"
#include "StringText.h"
#include "zvstream/BuilderWriter.h"

namespace zvtest
{
using zvstream::BuilderWriter;
} // namespace zvtest

#endif
