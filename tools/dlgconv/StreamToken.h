// One thing the framework's reader took from a dialog file: an element
// boundary, the file header or one typed value, with the tag the reading code
// asked for and the value exactly as read.
#ifndef ZVDLG_STREAMTOKEN_H
#define ZVDLG_STREAMTOKEN_H

#include <cstdint>
#include <string>
#include <vector>

namespace zvdlg
{

struct StreamToken
{
    enum Kind_t
    {
        TAG,         // an element boundary; kTag is its name ("GUIButton", "/GUIButton")
        FILE_HEADER, // the file version, in uiValue
        UBYTE,
        BYTE,
        USHORT,
        SHORT,
        UINT,
        INT,
        HEX,
        FLOAT,       // uiValue holds the float's bits
        BOOL,
        COLOR,       // a literal ARGB colour
        COLOR_PROPERTY, // a global property ID (as 32 bits)
        COLOR_UNUSED,   // a binary colour of another type (uiType), which
                        // leaves the colour as it was; XML has no form for it
        STRING,      // kText, UTF-8
        BINARY       // aData
    };

    Kind_t eKind = TAG;
    std::string kTag;
    // Integers as their low 32 bits (signed kinds sign-extended), float bits,
    // 0 or 1 for a bool, the colour or property ID, the file version.
    uint32_t uiValue = 0;
    std::string kText;
    std::vector<uint8_t> aData;
    // The type of a COLOR_UNUSED colour (2 to 255).
    uint32_t uiType = 0;
    // A boundary that the reading code takes under any name (the frame of an
    // object or member): its name is not part of the dialog.
    bool bAnyName = false;
    // Where it was read: the line in an XML file, the byte offset in a binary
    // one.
    uint32_t uiPosition = 0;
    // A number's text as the XML file writes it (the reader takes what its
    // beginning gives: "20 min" reads as 20); empty in binary. Not part of
    // the value.
    std::string kSource;

    bool operator==(const StreamToken& rkOther) const
    {
        return (eKind == rkOther.eKind) && (kTag == rkOther.kTag) && (uiValue == rkOther.uiValue) &&
               (kText == rkOther.kText) && (aData == rkOther.aData) && (uiType == rkOther.uiType);
    }
    bool operator!=(const StreamToken& rkOther) const { return !(*this == rkOther); }
};

// The kind's name as the guide and the messages use it ("int", "float", ...).
const char* KindName(StreamToken::Kind_t eKind);

// A token as one line of text, for messages and comparisons.
std::string Describe(const StreamToken& rkToken);

// A tag's or a text's bytes as one line, for messages: a line break is written
// "\n", a carriage return "\r", another control character "\x" and two hex
// digits (a tag may run over lines: "# a < b" before <Dialog> begins the tag
// "< b\n<Dialog>").
std::string OneLine(const std::string& kText);

// Where two dialogs read differently: empty when they hold the same boundaries
// and values in the same order (the names of any-name boundaries aside),
// otherwise the first difference.
std::string FirstDifference(const std::vector<StreamToken>& aA, const std::vector<StreamToken>& aB);

} // namespace zvdlg

#endif
