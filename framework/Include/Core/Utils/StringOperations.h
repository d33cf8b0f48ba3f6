// Text helpers: replacing characters and texts, resolving XML character
// entities, splitting a text at a separator.
#ifndef STRINGOPERATIONS_H
#define STRINGOPERATIONS_H

#include "Vok_String.h"
#include "Vok_TList_doubleLinked.h"

namespace StringOperations
{
typedef Vok_TListDoubleLinked<Vok_String> StringList;

// Replaces uiLen characters at uiPos by the replacement. A position at or beyond
// the end changes nothing; a length reaching past the end replaces up to the end.
void ReplaceCharacters(Vok_String& rkText, unsigned int uiPos, unsigned int uiLen,
                       const Vok_String& rkReplacement);

// Replaces every occurrence of the search text; a replacement is never searched
// again. An empty search text finds nothing. False, with the text unchanged,
// when the heap cannot hold the result.
bool ReplaceAll(Vok_String& rkText, const Vok_String& rkSearchText, const Vok_String& rkReplacement);

// Resolves the XML entities &quot; &apos; &gt; &lt; &amp; and turns &#10; into
// the two characters backslash and n. Each entity of the text is decoded once.
// False, with the text unchanged, when the heap cannot hold the result.
bool UnescapeXML(Vok_String& rkText);

// The pieces between separators in their order, empty pieces included; the
// empty text gives one empty piece.
StringList TokenizeString(const Vok_String& ckString, char ccSeparator);
} // namespace StringOperations

#endif
