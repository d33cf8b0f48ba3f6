// The pictures of the built-in images. Sizes follow how the controls draw them:
// - check boxes, radio buttons and slider knobs are 40 x 40, the touch target
//   of an 800 x 480 panel, and are drawn at their size (a check box's icon
//   rectangle, the knob size a slider takes from its normal knob);
// - buttons, keys and input fields are nine-patch pictures, kept small: their
//   corners lie inside the borders the controls use (5 pixels; 10 for input
//   fields), their middle is plain so that it stretches to any size;
// - the slider track is a small square, stretched along the track at its own
//   height (its own width for a vertical slider);
// - the scroll bar parts stretch along the bar, keeping the 2 pixels across it
//   that the scroll bar's nine-patch fixes;
// - the knob's face and handle are stretched to the knob's size, the handle
//   turned.
// Every picture is kept in memory while a control uses it (3 bytes a pixel on
// the board), so none is larger than it needs to be.
#include "LookImages.h"

#include <cmath>

#include "GUIImageResource.h"
#include "LookShapes.h"
#include "LookTheme.h"

namespace lookgen
{

namespace
{
using namespace theme;

const float cvPi = 3.14159265358979f;

// One picture being drawn: shapes filled one over the other.
class Painter
{
public:
    Painter(Raster& rkRaster, int iWidth, int iHeight)
        : m_rkRaster(rkRaster), m_kCanvas(iWidth, iHeight)
    {
    }
    void Fill(const Outline& rkOutline, uint32_t uiArgb) { Fill(std::vector<Outline>{rkOutline}, uiArgb); }
    void Fill(const std::vector<Outline>& rkOutlines, uint32_t uiArgb)
    {
        m_kCanvas.Paint(m_rkRaster.Fill(m_kCanvas.Width(), m_kCanvas.Height(), rkOutlines), uiArgb);
    }
    // The band between an outline and a smaller one inside it.
    void Ring(const Outline& rkOuter, const Outline& rkInner, uint32_t uiArgb)
    {
        Mask kBand = m_rkRaster.Fill(m_kCanvas.Width(), m_kCanvas.Height(), rkOuter);
        kBand.Subtract(m_rkRaster.Fill(m_kCanvas.Width(), m_kCanvas.Height(), rkInner));
        m_kCanvas.Paint(kBand, uiArgb);
    }
    Canvas Done() { return m_kCanvas; }

private:
    Raster& m_rkRaster;
    Canvas m_kCanvas;
};

// A rounded box from (x1, y1) to (x2, y2): a frame of the given width in one
// colour around a face in another.
void Box(Painter& rkP, float x1, float y1, float x2, float y2, float r, float vFrame, uint32_t uiFace,
         uint32_t uiFrame)
{
    rkP.Fill(RoundRect(x1, y1, x2, y2, r), uiFrame);
    rkP.Fill(RoundRect(x1 + vFrame, y1 + vFrame, x2 - vFrame, y2 - vFrame, r - vFrame), uiFace);
}

// Check boxes: a 26-pixel box in the middle of 40 x 40; ticked, it is filled
// with the accent and carries a white tick. Focussed adds a ring round it.
struct CheckLook
{
    bool bTicked;
    uint32_t uiFace;
    uint32_t uiFrame;
    uint32_t uiTick;
    bool bFocusRing;
};

Canvas CheckBox(Raster& rkRaster, const CheckLook& rkLook)
{
    Painter kP(rkRaster, 40, 40);
    if (rkLook.bFocusRing)
    {
        kP.Ring(RoundRect(2, 2, 38, 38, 9), RoundRect(4.5f, 4.5f, 35.5f, 35.5f, 6.5f), cuiAccent);
    }
    Box(kP, 7, 7, 33, 33, 5, 2, rkLook.uiFace, rkLook.uiFrame);
    if (rkLook.bTicked)
    {
        kP.Fill(Stroke({{13.0f, 20.5f}, {18.0f, 25.5f}, {27.0f, 15.0f}}, 3.4f), rkLook.uiTick);
    }
    return kP.Done();
}

Canvas CheckSelGrayed(Raster& r) { return CheckBox(r, {true, cuiDisabledMark, cuiDisabledMark, cuiDisabled, false}); }
Canvas CheckSelNormal(Raster& r) { return CheckBox(r, {true, cuiAccent, cuiAccent, cuiSurface, false}); }
Canvas CheckSelPressed(Raster& r)
{
    return CheckBox(r, {true, cuiAccentPressed, cuiAccentPressed, cuiSurface, false});
}
Canvas CheckSelHighlighted(Raster& r)
{
    return CheckBox(r, {true, cuiAccentHover, cuiAccentPressed, cuiSurface, false});
}
Canvas CheckSelFocussed(Raster& r) { return CheckBox(r, {true, cuiAccent, cuiAccent, cuiSurface, true}); }
Canvas CheckNotGrayed(Raster& r) { return CheckBox(r, {false, cuiDisabled, cuiDisabledBorder, 0, false}); }
Canvas CheckNotNormal(Raster& r) { return CheckBox(r, {false, cuiSurface, cuiBorderStrong, 0, false}); }
Canvas CheckNotPressed(Raster& r) { return CheckBox(r, {false, cuiControlPressed, cuiBorderPressed, 0, false}); }
Canvas CheckNotHighlighted(Raster& r) { return CheckBox(r, {false, cuiAccentSoft, cuiAccent, 0, false}); }
Canvas CheckNotFocussed(Raster& r) { return CheckBox(r, {false, cuiSurface, cuiBorderStrong, 0, true}); }

// Radio buttons: a 26-pixel circle; selected, its frame takes the accent and
// a dot of the accent sits in its middle.
struct RadioLook
{
    bool bSelected;
    uint32_t uiFace;
    uint32_t uiFrame;
    bool bFocusRing;
};

Canvas Radio(Raster& rkRaster, const RadioLook& rkLook)
{
    Painter kP(rkRaster, 40, 40);
    if (rkLook.bFocusRing)
    {
        kP.Ring(Circle(20, 20, 18), Circle(20, 20, 15.5f), cuiAccent);
    }
    kP.Fill(Circle(20, 20, 13), rkLook.uiFrame);
    kP.Fill(Circle(20, 20, 11), rkLook.uiFace);
    if (rkLook.bSelected)
    {
        kP.Fill(Circle(20, 20, 6), rkLook.uiFrame);
    }
    return kP.Done();
}

Canvas RadioNotGrayed(Raster& r) { return Radio(r, {false, cuiDisabled, cuiDisabledBorder, false}); }
Canvas RadioNotNormal(Raster& r) { return Radio(r, {false, cuiSurface, cuiBorderStrong, false}); }
Canvas RadioNotPressed(Raster& r) { return Radio(r, {false, cuiControlPressed, cuiBorderPressed, false}); }
Canvas RadioNotHighlighted(Raster& r) { return Radio(r, {false, cuiAccentSoft, cuiAccent, false}); }
Canvas RadioNotFocussed(Raster& r) { return Radio(r, {false, cuiSurface, cuiBorderStrong, true}); }
Canvas RadioSelGrayed(Raster& r) { return Radio(r, {true, cuiDisabled, cuiDisabledMark, false}); }
Canvas RadioSelNormal(Raster& r) { return Radio(r, {true, cuiSurface, cuiAccent, false}); }
Canvas RadioSelPressed(Raster& r) { return Radio(r, {true, cuiControlPressed, cuiAccentPressed, false}); }
Canvas RadioSelHighlighted(Raster& r) { return Radio(r, {true, cuiAccentSoft, cuiAccent, false}); }
Canvas RadioSelFocussed(Raster& r) { return Radio(r, {true, cuiSurface, cuiAccent, true}); }

// Slider knobs: an accent disc with a white centre; pressed it grows and
// darkens, highlighted it glows.
Canvas Knob(Raster& rkRaster, float vRadius, uint32_t uiDisc, bool bHalo)
{
    Painter kP(rkRaster, 40, 40);
    if (bHalo)
    {
        kP.Fill(Circle(20, 20, 19), cuiAccentHalo);
    }
    kP.Fill(Circle(20, 20, vRadius), uiDisc);
    kP.Fill(Circle(20, 20, 4.5f), cuiSurface);
    return kP.Done();
}

Canvas SliderKnobPressed(Raster& r) { return Knob(r, 14, cuiAccentPressed, false); }
Canvas SliderKnobHighlighted(Raster& r) { return Knob(r, 13, cuiAccentHover, true); }
Canvas SliderKnobNormal(Raster& r) { return Knob(r, 13, cuiAccent, false); }

Canvas SliderTrack(Raster& rkRaster)
{
    Painter kP(rkRaster, 8, 8);
    kP.Fill(RoundRect(0, 0, 8, 8, 0), cuiTrack);
    return kP.Done();
}

// A 16 x 16 nine-patch face: a rounded box with a frame, a transparent margin
// round it, its corners inside the 5-pixel borders.
Canvas Face(Raster& rkRaster, float vMargin, uint32_t uiFace, uint32_t uiFrame, float vFrame)
{
    Painter kP(rkRaster, 16, 16);
    Box(kP, vMargin, vMargin, 16 - vMargin, 16 - vMargin, 5 - vMargin, vFrame, uiFace, uiFrame);
    return kP.Done();
}

// Buttons: a plain rounded face with a thin frame; the frame of a focussed
// button is a 2-pixel accent line.
Canvas Button(Raster& rkRaster, uint32_t uiFace, uint32_t uiFrame, float vFrame)
{
    return Face(rkRaster, 0, uiFace, uiFrame, vFrame);
}

Canvas ButtonStandard(Raster& r) { return Button(r, cuiControl, cuiBorder, 1); }
Canvas ButtonPressed(Raster& r) { return Button(r, cuiControlPressed, cuiBorderPressed, 1); }
Canvas ButtonHighlighted(Raster& r) { return Button(r, cuiAccentSoft, cuiAccent, 1); }
Canvas ButtonGrayedOut(Raster& r) { return Button(r, cuiDisabled, cuiDisabledBorder, 1); }
Canvas ButtonFocused(Raster& r) { return Button(r, cuiControl, cuiAccent, 2); }

// Scroll bars: a pale trough and a grey thumb, both stretched along the bar;
// the thumb keeps 2 pixels of the trough free on either side across the bar.
Canvas ScrollBack(Raster& rkRaster)
{
    Painter kP(rkRaster, 8, 8);
    kP.Fill(RoundRect(0, 0, 8, 8, 0), cuiControl);
    return kP.Done();
}

Canvas ScrollThumbH(Raster& rkRaster)
{
    Painter kP(rkRaster, 8, 8);
    kP.Fill(RoundRect(0, 2, 8, 6, 0), cuiThumb);
    return kP.Done();
}

Canvas ScrollThumbV(Raster& rkRaster)
{
    Painter kP(rkRaster, 8, 8);
    kP.Fill(RoundRect(2, 0, 6, 8, 0), cuiThumb);
    return kP.Done();
}

// Arrow buttons of the scroll bar: a button face with a dark triangle pointing
// in its direction (angle 0 points up, clockwise).
Canvas Arrow(Raster& rkRaster, float vDegrees)
{
    Painter kP(rkRaster, 32, 32);
    Box(kP, 0, 0, 32, 32, 5, 1, cuiControl, cuiTrack);
    const float a = vDegrees * cvPi / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    Outline kTriangle;
    for (const Point& rkCorner : {Point{0, -5}, Point{7, 4}, Point{-7, 4}})
    {
        kTriangle.push_back(Point{16 + rkCorner.x * c - rkCorner.y * s, 16 + rkCorner.x * s + rkCorner.y * c});
    }
    kP.Fill(kTriangle, cuiBorderStrong);
    return kP.Done();
}

Canvas ArrowLeft(Raster& r) { return Arrow(r, 270); }
Canvas ArrowRight(Raster& r) { return Arrow(r, 90); }
Canvas ArrowUp(Raster& r) { return Arrow(r, 0); }
Canvas ArrowDown(Raster& r) { return Arrow(r, 180); }

// Input fields: a white field with a 2-pixel frame; focussed, the frame takes
// the accent and a soft glow lies round it, in the 2 pixels the other states
// leave free.
Canvas Field(Raster& rkRaster, uint32_t uiFace, uint32_t uiFrame, bool bGlow)
{
    Painter kP(rkRaster, 24, 24);
    if (bGlow)
    {
        kP.Fill(RoundRect(0, 0, 24, 24, 8), cuiKeyPressed);
    }
    Box(kP, 2, 2, 22, 22, 6, 2, uiFace, uiFrame);
    return kP.Done();
}

Canvas FieldGrayedOut(Raster& r) { return Field(r, cuiDisabled, cuiDisabledBorder, false); }
Canvas FieldFocussed(Raster& r) { return Field(r, cuiSurface, cuiAccent, true); }
Canvas FieldHighlighted(Raster& r) { return Field(r, cuiSurface, cuiKeyPressedBorder, false); }
Canvas FieldStandard(Raster& r) { return Field(r, cuiSurface, cuiBorder, false); }

// Keys of the keyboards (and the tabs of the tab container, which use them):
// white keys with a thin frame, whose labels are black; pressed keys (and
// selected tabs) are light blue. A transparent pixel round each key keeps
// neighbouring keys apart.
Canvas Key(Raster& rkRaster, uint32_t uiFace, uint32_t uiFrame, float vFrame)
{
    return Face(rkRaster, 1, uiFace, uiFrame, vFrame);
}

Canvas KeyStandard(Raster& r) { return Key(r, cuiSurface, cuiTrack, 1); }
Canvas KeyGrayedOut(Raster& r) { return Key(r, cuiDisabled, cuiDisabledBorder, 1); }
Canvas KeyHighlighted(Raster& r) { return Key(r, cuiAccentSoft, cuiAccent, 1); }
Canvas KeyPressed(Raster& r) { return Key(r, cuiKeyPressed, cuiKeyPressedBorder, 1); }
Canvas KeyFocused(Raster& r) { return Key(r, cuiSurface, cuiAccent, 2); }

// The rotary knob: a face with twelve dots round its rim, and a handle (a
// white disc with an accent pointer at the top) that the knob turns over it.
Canvas KnobFace(Raster& rkRaster)
{
    Painter kP(rkRaster, 160, 160);
    Box(kP, 1, 1, 159, 159, 79, 2, cuiControl, cuiTrack);
    std::vector<Outline> akDots;
    for (int i = 0; i < 12; ++i)
    {
        const float a = static_cast<float>(i) * cvPi / 6.0f;
        akDots.push_back(Circle(80 + 68 * std::sin(a), 80 - 68 * std::cos(a), 3.0f));
    }
    kP.Fill(akDots, cuiBorder);
    return kP.Done();
}

Canvas KnobHandle(Raster& rkRaster)
{
    Painter kP(rkRaster, 160, 160);
    kP.Fill(Circle(80, 80, 58), 0x30000000);
    kP.Fill(Circle(80, 80, 56), cuiBorder);
    kP.Fill(Circle(80, 80, 54), cuiSurface);
    kP.Fill(Stroke({{80, 36}, {80, 60}}, 9), cuiAccent);
    return kP.Done();
}
} // namespace

const std::vector<BuiltInImage>& BuiltInImages()
{
    static const std::vector<BuiltInImage> s_akImages = {
        {IMG_STDCTRL_KNOB_BG, "stdctrl_knob_bg", KnobFace},
        {IMG_STDCTRL_KNOB_HANDLE, "stdctrl_knob_handle", KnobHandle},
        {IMG_STDCTRL_BUTTON_DOWN, "stdctrl_button_down", ArrowDown},
        {IMG_STDCTRL_KEYBOARDBTN_FOCUSED, "stdctrl_keyboardbtn_focused", KeyFocused},
        {IMG_STDCTRL_KEYBOARDBTN_PRESSED, "stdctrl_keyboardbtn_pressed", KeyPressed},
        {IMG_STDCTRL_KEYBOARDBTN_HIGHLIGHTED, "stdctrl_keyboardbtn_highlighted", KeyHighlighted},
        {IMG_STDCTRL_KEYBOARDBTN_GRAYED_OUT, "stdctrl_keyboardbtn_grayed_out", KeyGrayedOut},
        {IMG_STDCTRL_KEYBOARDBTN_STANDARD, "stdctrl_keyboardbtn_standard", KeyStandard},
        {IMG_STDCTRL_INPUTFIELD_STANDARD, "stdctrl_inputfield_standard", FieldStandard},
        {IMG_STDCTRL_INPUTFIELD_HIGHLIGHTED, "stdctrl_inputfield_highlighted", FieldHighlighted},
        {IMG_STDCTRL_INPUTFIELD_FOCUSSED, "stdctrl_inputfield_focussed", FieldFocussed},
        {IMG_STDCTRL_INPUTFIELD_GRAYEDOUT, "stdctrl_inputfield_grayedout", FieldGrayedOut},
        {IMG_STDCTRL_BUTTON_UP, "stdctrl_button_up", ArrowUp},
        {IMG_STDCTRL_BUTTON_RIGHT, "stdctrl_button_right", ArrowRight},
        {IMG_STDCTRL_BUTTON_LEFT, "stdctrl_button_left", ArrowLeft},
        {IMG_STDCTRL_SCROLLBAR_SLD_V, "stdctrl_scrollbar_sld_v", ScrollThumbV},
        {IMG_STDCTRL_SCROLLBAR_BACK_V, "stdctrl_scrollbar_back_v", ScrollBack},
        {IMG_STDCTRL_SCROLLBAR_SLD_H, "stdctrl_scrollbar_sld_h", ScrollThumbH},
        {IMG_STDCTRL_SCROLLBAR_BACK_H, "stdctrl_scrollbar_back_h", ScrollBack},
        {IMG_STDCTRL_IMGBTN_FOCUSED, "stdctrl_imgbtn_focused", ButtonFocused},
        {IMG_STDCTRL_IMGBTN_GRAYED_OUT, "stdctrl_imgbtn_grayed_out", ButtonGrayedOut},
        {IMG_STDCTRL_IMGBTN_HIGHLIGHTED, "stdctrl_imgbtn_highlighted", ButtonHighlighted},
        {IMG_STDCTRL_IMGBTN_PRESSED, "stdctrl_imgbtn_pressed", ButtonPressed},
        {IMG_STDCTRL_IMGBTN_STANDARD, "stdctrl_imgbtn_standard", ButtonStandard},
        {IMG_STDCTRL_SLD_BG, "stdctrl_sld_bg", SliderTrack},
        {IMG_STDCTRL_SLD_KNOB_NORMAL, "stdctrl_sld_knob_normal", SliderKnobNormal},
        {IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED, "stdctrl_sld_knob_highlighted", SliderKnobHighlighted},
        {IMG_STDCTRL_SLD_KNOB_PRESSED, "stdctrl_sld_knob_pressed", SliderKnobPressed},
        {IMG_STDCTRL_RB_SELECTED_FOCUSSED, "stdctrl_rb_selected_focussed", RadioSelFocussed},
        {IMG_STDCTRL_RB_SELECTED_HIGHLIGHTED, "stdctrl_rb_selected_highlighted", RadioSelHighlighted},
        {IMG_STDCTRL_RB_SELECTED_PRESSED, "stdctrl_rb_selected_pressed", RadioSelPressed},
        {IMG_STDCTRL_RB_SELECTED_NORMAL, "stdctrl_rb_selected_normal", RadioSelNormal},
        {IMG_STDCTRL_RB_SELECTED_GRAYEDOUT, "stdctrl_rb_selected_grayedout", RadioSelGrayed},
        {IMG_STDCTRL_RB_NOTSELECTED_FOCUSSED, "stdctrl_rb_notselected_focussed", RadioNotFocussed},
        {IMG_STDCTRL_RB_NOTSELECTED_HIGHLIGHTED, "stdctrl_rb_notselected_highlighted", RadioNotHighlighted},
        {IMG_STDCTRL_RB_NOTSELECTED_PRESSED, "stdctrl_rb_notselected_pressed", RadioNotPressed},
        {IMG_STDCTRL_RB_NOTSELECTED_NORMAL, "stdctrl_rb_notselected_normal", RadioNotNormal},
        {IMG_STDCTRL_RB_NOTSELECTED_GRAYEDOUT, "stdctrl_rb_notselected_grayedout", RadioNotGrayed},
        {IMG_STDCTRL_CHECKBOX_NOTSELECTED_FOCUSSED, "stdctrl_checkbox_notselected_focussed", CheckNotFocussed},
        {IMG_STDCTRL_CHECKBOX_NOTSELECTED_HIGHLIGHTED, "stdctrl_checkbox_notselected_highlighted",
         CheckNotHighlighted},
        {IMG_STDCTRL_CHECKBOX_NOTSELECTED_PRESSED, "stdctrl_checkbox_notselected_pressed", CheckNotPressed},
        {IMG_STDCTRL_CHECKBOX_NOTSELECTED_NORMAL, "stdctrl_checkbox_notselected_normal", CheckNotNormal},
        {IMG_STDCTRL_CHECKBOX_NOTSELECTED_GRAYEDOUT, "stdctrl_checkbox_notselected_grayedout", CheckNotGrayed},
        {IMG_STDCTRL_CHECKBOX_SELECTED_FOCUSSED, "stdctrl_checkbox_selected_focussed", CheckSelFocussed},
        {IMG_STDCTRL_CHECKBOX_SELECTED_HIGHLIGHTED, "stdctrl_checkbox_selected_highlighted", CheckSelHighlighted},
        {IMG_STDCTRL_CHECKBOX_SELECTED_PRESSED, "stdctrl_checkbox_selected_pressed", CheckSelPressed},
        {IMG_STDCTRL_CHECKBOX_SELECTED_NORMAL, "stdctrl_checkbox_selected_normal", CheckSelNormal},
        {IMG_STDCTRL_CHECKBOX_SELECTED_GRAYEDOUT, "stdctrl_checkbox_selected_grayedout", CheckSelGrayed},
    };
    return s_akImages;
}

} // namespace lookgen
