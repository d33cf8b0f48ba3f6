// Converts dialog files, and the other files of a resource set, between the
// XML and the binary stream form.
//
// A file is read through the framework's own reader of its form and the
// framework's own reading code for its kind (the factory chain for a dialog,
// the resource manager for a resource list, ...), so that each object's reader
// says what its record holds; a recording reader keeps every boundary and
// value as it was read. Those tokens are then written in the other form,
// value for value. Nothing of the record passes through the objects
// themselves: what an object makes of a value on reading (a text ID the
// language table lacks, a value out of its range) does not change what is
// written.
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

// The kinds of files, each with its root tag and the prefix its name takes
// in a resource set ("fonts_list.bin"); a dialog and the data pool have none.
enum FileKind_t
{
    KIND_DIALOG,             // "Dialog"
    KIND_IMAGES,             // "Images", "images_"
    KIND_FONTS,              // "Fonts", "fonts_"
    KIND_SOUNDS,             // "Sounds", "sounds_"
    KIND_GENERAL_RESOURCES,  // "GeneralResources", "other_resources_"
    KIND_PROPERTIES,         // "Properties", "properties_"
    KIND_DATA_POOL,          // "DataPool"
    KIND_ANIMATIONS          // "Animations", "animations_"
};

// Byte order and alignment of the binary form written.
struct BinaryLayout
{
    zvstream::BinaryStreamBuilder::Endian_t eEndian = zvstream::BinaryStreamBuilder::BIG;
    zvstream::BinaryStreamBuilder::Alignment_t eAlignment = zvstream::BinaryStreamBuilder::ALIGN_32BIT;
};

// Binary when the file begins with the byte 0 or 1, XML otherwise: a binary
// file begins with its byte order (0 big-endian, 1 little-endian), which no
// text does, and the firmware's XML reader skips whatever comes before the
// first '<'.
DialogForm_t DetectForm(const std::vector<uint8_t>& aFile);

// Whether an XML file holds text before its first tag other than what is
// written there on purpose (a UTF-8 byte-order mark at the start, white space
// and note lines: a '#' that begins its line, up to the line's end or a '<' on
// it, as NStreamRuntime::XmlTextLeftAt passes over them); the firmware's reader
// skips it all the same. True with the line where that text begins (from 1);
// false when there is none or no tag follows it.
bool TextBeforeFirstTag(const std::vector<uint8_t>& aFile, size_t& ruiLine);
// What the tools warn of such text, after the file and the line.
extern const char* const pcTextBeforeFirstTagWarning;

// The kind an XML file's root tag names; false for another root.
bool KindOfXml(const std::vector<uint8_t>& aFile, FileKind_t& reKind);
// Why KindOfXml tells no kind, for a message: what the first tag is and on
// which line ("its first tag <Dialogue> at line 2 is none of ...").
std::string WhyNoKind(const std::vector<uint8_t>& aFile);
// The kind the name's prefix says (the name without folders); a dialog when
// it has none of the prefixes.
FileKind_t KindOfName(const std::string& kFileName);
// The kind of a name given on the command line ("dialog", "images", "fonts",
// "sounds", "resources", "properties", "datapool", "animations").
bool KindOfWord(const std::string& kWord, FileKind_t& reKind);

// Reads a file of the form and kind given and gives what was read in reading
// order. False with the reason when the file does not read whole, or when
// anything but white space (and the closing root tag in XML) follows it; in
// XML also when a value or a frame is closed by a tag of another name, or a
// control's frame is not named by its class's tag. Objects and members nested
// more than TokenRecorder::cuiMaxFrameDepth deep are refused: they are read by
// recursion, about a kilobyte of stack per level (several under the
// sanitizers), so a caller that reads deep files gives its thread the stack.
// Files other than dialogs are served to their reader through the resource
// file handler, whose images this replaces. kFileName, when given, is the
// name the framework's messages give the file (without its folders). A
// dialog during whose reading the framework logged an ERROR line (other than
// about text or resource IDs and the other files of the set, which the
// converter does not have) is refused with the line and the object where it
// was logged, but its tokens are given, for it reads whole.
bool ReadStreamFile(const std::vector<uint8_t>& aFile, DialogForm_t eForm, FileKind_t eKind,
                    std::vector<StreamToken>& raTokens, std::string& rkError,
                    const std::string& kFileName = std::string());
bool ReadDialog(const std::vector<uint8_t>& aFile, DialogForm_t eForm, std::vector<StreamToken>& raTokens,
                std::string& rkError);

// Writes the tokens as a file of the form given: XML in the layout for
// people to read, binary with zero pad bytes. False with the reason when a
// value has no text in XML (a NaN float).
bool WriteStreamFile(const std::vector<StreamToken>& aTokens, DialogForm_t eForm, const BinaryLayout& rkLayout,
                     std::vector<uint8_t>& raFile, std::string& rkError);

// What a file that reads whole holds but its writer cannot have meant, one
// message for each, beginning with where it is ("line 12: ", "byte 40: ") and
// naming the ID: in a data pool file a value of a number type whose XML text
// is not a number of that type (the reader takes what its beginning gives,
// "20 min" as 20, "min" fails); in a dialog an object ID other than 0 that a
// second object of the dialog has too, and an object's negative width or
// height.
std::vector<std::string> Warnings(const std::vector<StreamToken>& aTokens, FileKind_t eKind, DialogForm_t eForm);

// Reads the file in the form it has and writes it in the form given; the
// warnings about what it read go to paWarnings when it is given, first the
// one of text before an XML file's first tag (see TextBeforeFirstTag).
bool ConvertStreamFile(const std::vector<uint8_t>& aInput, FileKind_t eKind, DialogForm_t eOutputForm,
                       const BinaryLayout& rkLayout, std::vector<uint8_t>& raOutput, std::string& rkError,
                       const std::string& kFileName = std::string(),
                       std::vector<std::string>* paWarnings = nullptr);
bool ConvertDialog(const std::vector<uint8_t>& aInput, DialogForm_t eOutputForm, const BinaryLayout& rkLayout,
                   std::vector<uint8_t>& raOutput, std::string& rkError);

} // namespace zvdlg

#endif
