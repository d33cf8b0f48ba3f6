// The XML texts of the image list and the global properties file.
#include "LookFiles.h"

#include <cstdio>

#include "GUIFontResource.h"
#include "GUIGlobalProperty.h"
#include "LookTheme.h"

namespace lookgen
{

namespace
{
// Wraps a value in one XML element on a line of its own; the value is inserted unchanged.
std::string Element(const char* pcTag, const std::string& rkValue)
{
    return std::string("<") + pcTag + ">" + rkValue + "</" + pcTag + ">\n";
}

// Formats a value as 0x and eight lowercase hex digits, e.g. 255 becomes "0x000000ff"; the 16-byte
// buffer holds those ten characters and the terminator.
std::string Hex(uint32_t uiValue)
{
    char acText[16];
    std::snprintf(acText, sizeof(acText), "0x%08x", uiValue);
    return acText;
}

// The type codes of a property's value record.
enum ValueType
{
    // These numbers are written as they are into each PropertyType element; 2 is not used by any
    // property here.
    TYPE_INT = 0,
    TYPE_FLOAT = 1,
    TYPE_HEX = 3,
    TYPE_BOOL = 4
};

// One GlobalProp record of the file.
struct Property
{
    int iID;
    ValueType eType;
    std::string kValue;
    const char* pcComment;
};
} // namespace

// Walks every ID from the lowest one up to -1 and advances through the images only when the next
// one's ID matches. An ID with no image gets an entry with an empty path, so the list has no gaps.
std::string ImageList(const std::vector<BuiltInImage>& rkImages)
{
    // No images gives no file at all.
    if (rkImages.empty())
    {
        return std::string();
    }
    const int iFirst = rkImages.front().iID;
    // The IDs run from iFirst up to -1, so the count is -iFirst; a first ID of -5 gives 5 entries,
    // for -5 to -1.
    std::string kText = "<Images>\n" + Element("FileVersion", "1") + Element("IDofFirstImage", std::to_string(iFirst)) +
                        Element("ImageCount", std::to_string(-iFirst));
    size_t uiNext = 0;
    for (int iID = iFirst; iID < 0; ++iID)
    {
        std::string kPath;
        std::string kComment = "unused";
        if (uiNext < rkImages.size() && rkImages[uiNext].iID == iID)
        {
            kPath = std::string(rkImages[uiNext].pcName) + ".png";
            kComment = rkImages[uiNext].pcName;
            ++uiNext;
        }
        kText += "<Image>\n" + Element("ImagePath", kPath) + Element("Permanent", "false") +
                 Element("Comment", kComment) + "</Image>\n";
    }
    // Images left over mean the order was broken: the IDs were not ascending, one was repeated, or
    // one was not negative. In each case the whole text is thrown away.
    if (uiNext != rkImages.size())
    {
        return std::string();
    }
    return kText + "</Images>\n";
}

std::string Properties()
{
    using namespace theme;
    // The entries must have consecutive IDs, because the file gives only the first ID and a count.
    // The loop below rejects any gap or reordering.
    const std::vector<Property> akProperties = {
        {GUI_PROP_DEFAULT_LINE_WIDTH, TYPE_INT, "2", "line width of drawn marks"},
        {GUI_PROP_DEFAULT_TEXT_ALIGNMENT, TYPE_INT, "0", "texts aligned by property: left"},
        {GUI_PROP_DEFAULT_TEXT_COLOR, TYPE_HEX, Hex(cuiInk), "texts"},
        {GUI_PROP_DEFAULT_PRESSED_TEXT_COLOR, TYPE_HEX, Hex(cuiInk), "texts of pressed controls"},
        {GUI_PROP_DEFAULT_HIGHLIGHT_TEXT_COLOR, TYPE_HEX, Hex(cuiPropertyHighlightText),
         "texts of highlighted or focussed controls"},
        {GUI_PROP_DEFAULT_COLOR, TYPE_HEX, Hex(cuiPropertyColor), "controls at rest"},
        {GUI_PROP_DEFAULT_PRESSED_COLOR, TYPE_HEX, Hex(cuiPropertyPressedColor), "pressed controls"},
        {GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, TYPE_HEX, Hex(cuiPropertyHighlightColor),
         "highlighted or focussed controls, marks, text selection"},
        {GUI_PROP_DEFAULT_FOREGROUND_COLOR, TYPE_HEX, Hex(cuiSurface), "faces of lists and fields"},
        {GUI_PROP_DEFAULT_BACKGROUND_COLOR, TYPE_HEX, Hex(cuiBorder), "frames round lists"},
        {GUI_PROP_DEFAULT_FONT, TYPE_INT, std::to_string(FNT_DEFAULT), "the built-in default font"},
        {GUI_PROP_DEFAULT_FONT_SIZE, TYPE_INT, "20", "size of the default font"},
        {GUI_PROP_DEFAULT_FONT_SPACING, TYPE_FLOAT, "0.000000", "extra space between characters"},
        {GUI_PROP_DEFAULT_BG_LIGHT_COLOR, TYPE_HEX, Hex(cuiDisabled), "faces of grayed-out fields"},
        {GUI_PROP_DEFAULT_BG_DARK_COLOR, TYPE_HEX, Hex(cuiPropertyBgDark), "darker backgrounds"},
        {GUI_PROP_SLIDER_KNOB_SIZE, TYPE_INT, "40", "knob size of sliders without images"},
        {GUI_PROP_LISTBOX_DRAGGED_FRAME_COLOR, TYPE_HEX, Hex(cuiAccent), "frame of a dragged list item"},
        {GUI_PROP_USE_STANDARD_IMAGES, TYPE_BOOL, "1", "controls made in code take the built-in images"},
    };
    std::string kText = "<Properties>\n" + Element("FileVersion", "2") +
                        Element("IDofFirstProp", std::to_string(akProperties.front().iID)) +
                        Element("PropertyCount", std::to_string(akProperties.size()));
    int iExpected = akProperties.front().iID;
    for (const Property& rkProperty : akProperties)
    {
        // Each ID must be one more than the one before; a single mismatch gives an empty file
        // instead of a shifted one.
        if (rkProperty.iID != iExpected++)
        {
            return std::string();
        }
        kText += "<GlobalProp>\n" + Element("ClassVersion", "2") +
                 Element("PropertyType", std::to_string(rkProperty.eType)) +
                 Element("PropertyValue", rkProperty.kValue) + Element("Comment", rkProperty.pcComment) +
                 "</GlobalProp>\n";
    }
    return kText + "</Properties>\n";
}

} // namespace lookgen
