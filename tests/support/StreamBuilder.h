// The tests' names for the stream form writers of tools/streamwriter.
#ifndef STREAMBUILDER_H
#define STREAMBUILDER_H

#include "zvstream/StreamBuilder.h"

namespace zvtest
{
using zvstream::BinaryStreamBuilder;
using zvstream::StreamBuilder;
using zvstream::XmlStreamBuilder;
} // namespace zvtest

#endif
