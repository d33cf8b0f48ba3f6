// The colours of the built-in look: a light, flat theme. Controls are drawn on
// a pale background, texts and marks in a dark slate, and one blue accent marks
// what is selected, highlighted or focussed. Pressed looks are darker than
// normal ones, grayed-out ones pale and without contrast.
#ifndef LOOKGEN_LOOKTHEME_H
#define LOOKGEN_LOOKTHEME_H

#include <cstdint>

namespace lookgen
{
namespace theme
{

const uint32_t cuiBackground = 0xFFF3F5F8;     // dialogs
const uint32_t cuiSurface = 0xFFFFFFFF;        // fields, lists, keys, boxes
const uint32_t cuiControl = 0xFFE4E9F0;        // buttons and bars at rest
const uint32_t cuiControlPressed = 0xFFC2CCD8; // buttons while pressed
const uint32_t cuiBorder = 0xFF9AA5B1;         // frames at rest
const uint32_t cuiBorderStrong = 0xFF52606D;   // frames of boxes that are ticked
const uint32_t cuiBorderPressed = 0xFF3E4C59;
const uint32_t cuiInk = 0xFF1F2933;            // texts and marks
const uint32_t cuiTrack = 0xFFC5CCD6;          // slider tracks
const uint32_t cuiThumb = 0xFF9AA5B1;          // scroll bar thumbs
const uint32_t cuiAccent = 0xFF2563EB;         // selected, focussed
const uint32_t cuiAccentHover = 0xFF3B82F6;    // selected and highlighted
const uint32_t cuiAccentPressed = 0xFF1E40AF;  // selected and pressed
const uint32_t cuiAccentSoft = 0xFFDBE7FD;     // highlighted surfaces
const uint32_t cuiAccentHalo = 0x402563EB;     // the glow round a highlighted knob
const uint32_t cuiKeyPressed = 0xFFA8C7FA;     // pressed keys and selected tabs
const uint32_t cuiKeyPressedBorder = 0xFF5B8DEF;
const uint32_t cuiDisabled = 0xFFF0F2F5;       // grayed-out surfaces
const uint32_t cuiDisabledBorder = 0xFFCBD2D9;
const uint32_t cuiDisabledMark = 0xFFB8C2CC;

// The colours of the global properties that controls drawn without images use.
// The highlight colour is also the face under selected text and the colour of
// the marks that the base check box and radio button draw on their fixed dark
// faces; the highlighted text colour keeps a contrast of at least 4.5 with it,
// with the colour at rest and with the white faces.
const uint32_t cuiPropertyColor = 0xFFA8C7FA;          // at rest
const uint32_t cuiPropertyPressedColor = 0xFF3467D6;   // pressed
const uint32_t cuiPropertyHighlightColor = 0xFF8CB3F7; // highlighted or focussed; marks; text selection
const uint32_t cuiPropertyHighlightText = 0xFF1E3A8A;  // texts of highlighted or focussed controls
const uint32_t cuiPropertyBgDark = 0xFFD3D9E0;

} // namespace theme
} // namespace lookgen

#endif
