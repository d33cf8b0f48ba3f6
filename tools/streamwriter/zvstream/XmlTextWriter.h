// A stream writer that puts every write into an XML text in memory, element by
// element as the XML stream form has them. It is the active writer while it
// exists.
#ifndef ZVSTREAM_XMLTEXTWRITER_H
#define ZVSTREAM_XMLTEXTWRITER_H

#include <string>

#include "zvstream/BuilderWriter.h"
#include "zvstream/StreamBuilder.h"

namespace zvstream
{

namespace detail
{
// Holds the text's builder, so that it exists before the writer that fills it.
struct XmlTextHolder
{
    XmlStreamBuilder m_kXml;
};
} // namespace detail

class XmlTextWriter : private detail::XmlTextHolder, public BuilderWriter
{
public:
    XmlTextWriter() : BuilderWriter(m_kXml) {}

    const std::string& Text() const { return m_kXml.Text(); }
};

} // namespace zvstream

#endif
