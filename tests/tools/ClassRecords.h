// Every class that the standard factory and the application's factory make
// for dialogs (controls, texts, commands, behaviours, layouters), each with
// the record of a new object of it: written by the object, then read back
// through the framework with the converter's recording reader, so that the
// record is what the reading code asks for.
#ifndef CLASSRECORDS_H
#define CLASSRECORDS_H

#include <cstdint>
#include <string>
#include <vector>

#include "StreamToken.h"

namespace zvtest
{

// One field of a record as the guide lists it: a value, a boundary, or a
// whole object or member inside the record (its frame and all it holds).
struct RecordField
{
    std::string kTag;  // the value's tag, the boundary's name, or the frame's kind
    std::string kType; // "int", "float", ..., "boundary", or "object", "text", "command", "behaviour", "layouter"
    std::string kValue; // the value read, as text (for class versions)
};

struct ClassRecord
{
    std::string kKind;  // "control", "text", "command", "behaviour", "layouter"
    int iID;
    std::string kTag;   // the element tag the object writes itself under
    std::vector<RecordField> akFields; // inside the object's frame, after its class ID
    std::string kError; // why no record could be made; empty when there is one
    std::vector<uint8_t> aXml; // the record in XML as the object wrote it
};

// Needs the converter's set-up with the application's factory.
std::vector<ClassRecord> AllClassRecords();

// Whether a record of the record's kind in the text given reads whole.
bool RecordReads(const ClassRecord& rkRecord, const std::vector<uint8_t>& aXml);

// The fields of a read dialog or member between its frame's class ID and the
// frame's end, frames inside collapsed to one field each.
std::vector<RecordField> FieldsOf(const std::vector<zvdlg::StreamToken>& aTokens, size_t uiFirst, size_t uiEnd);

} // namespace zvtest

#endif
