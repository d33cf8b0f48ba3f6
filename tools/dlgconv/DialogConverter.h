// Converts dialog files between the XML and the binary stream form.
//
// A dialog is read through the framework's own reader of its form and its
// factory chain, so that each object's reader says what its record holds; a
// recording reader keeps every boundary and value as it was read. Those
// tokens are then written in the other form, value for value. Nothing of the
// record passes through the objects themselves: what an object makes of a
// value on reading (a text ID the language table lacks, a value out of its
// range) does not change what is written.
//
// Reading makes the objects, so the framework must be set up for it: the
// factories that know every class of the dialog, and wrappers that the
// objects may ask for (ConverterEnvironment, or the caller's own).
#ifndef ZVDLG_DIALOGCONVERTER_H
#define ZVDLG_DIALOGCONVERTER_H

#include <cstdint>
#include <string>
#include <vector>

#include "StreamToken.h"
#include "zvstream/StreamBuilder.h"

namespace zvdlg
{

enum DialogForm_t
{
    FORM_XML,
    FORM_BINARY
};

// Byte order and alignment of the binary form written.
struct BinaryLayout
{
    zvstream::BinaryStreamBuilder::Endian_t eEndian = zvstream::BinaryStreamBuilder::BIG;
    zvstream::BinaryStreamBuilder::Alignment_t eAlignment = zvstream::BinaryStreamBuilder::ALIGN_32BIT;
};

// XML when the first character that is not white space (after a UTF-8
// byte-order mark) is '<'; binary otherwise.
DialogForm_t DetectForm(const std::vector<uint8_t>& aFile);

// Reads a dialog file of the form given and gives what was read in reading
// order. False with the reason when the file is not a dialog that loads
// whole, or when anything but white space (and the closing root tag in XML)
// follows the dialog.
bool ReadDialog(const std::vector<uint8_t>& aFile, DialogForm_t eForm, std::vector<StreamToken>& raTokens,
                std::string& rkError);

// Writes the tokens as a file of the form given: XML in the layout for
// people to read, binary with zero pad bytes. False with the reason when a
// value has no text in XML (a NaN float).
bool WriteDialog(const std::vector<StreamToken>& aTokens, DialogForm_t eForm, const BinaryLayout& rkLayout,
                 std::vector<uint8_t>& raFile, std::string& rkError);

// Reads the file in the form it has and writes it in the form given.
bool ConvertDialog(const std::vector<uint8_t>& aInput, DialogForm_t eOutputForm, const BinaryLayout& rkLayout,
                   std::vector<uint8_t>& raOutput, std::string& rkError);

} // namespace zvdlg

#endif
