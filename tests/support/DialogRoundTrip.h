// Checks of the dialog converter on a dialog, in the framework set-up of the
// caller (whose factories must know every class of the dialog).
#ifndef DIALOGROUNDTRIP_H
#define DIALOGROUNDTRIP_H

#include <cstdint>
#include <string>
#include <vector>

namespace zvtest
{

// What is wrong with converting the dialog, empty when nothing is. aXml is
// the dialog's XML form; aBin, when not empty, its binary form written from the
// same tree. Checked: the XML converted to binary (in every byte order and
// alignment) reads as the XML did, that binary converted to XML and back
// gives the same bytes, the binary loads to the same object tree as the XML,
// and aBin converts to XML and back to binary reading as aBin all along and
// loads to the same tree as the XML.
std::string ConverterRoundTripProblem(const std::vector<uint8_t>& aXml, const std::vector<uint8_t>& aBin);

// The dialog loaded through the framework's plain reader of its form and
// written again as XML by its objects; empty when it does not load.
std::string LoadedTreeText(const std::vector<uint8_t>& aFile, bool bBinary);

} // namespace zvtest

#endif
