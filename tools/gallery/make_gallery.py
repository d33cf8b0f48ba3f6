#!/usr/bin/env python3
"""Writes the gallery of controls into resources/gallery/: one of every
standard and advanced control in the built-in look, each with a short label.

    tools/gallery/make_gallery.py [folder]

Files written:
    StreamRuntimeConfig.xml   the run-time configuration: the built-in resource
                              set and the gallery's own lists, start dialog Gallery
    Gallery.xml               the start dialog: a row of tabs over a page area
    Gallery_<page>.xml        one dialog per page, loaded by its tab
    GalleryFragment.xml       a small dialog the fragment container shows
    GalleryData.xml           the data pool: the chart's values
    fonts_gallery.xml         the built-in fonts and the rich text's faces
    other_resources_gallery.xml  the keyboard layouts and the video clip

The dialogs are in the XML stream form, one value per line and nested records
indented. Lines that begin with "#" are notes for the reader: the stream reader
skips every text between tags.
"""
import os
import sys

# ---------------------------------------------------------------------------
# Writing the XML stream form.


class Value:
    """One value element: <Tag>value</Tag>."""
    def __init__(self, tag, value):
        self.tag, self.value = tag, value


class Block:
    """A record framed by an opening and a closing boundary tag, with an
    optional note in front of it."""
    def __init__(self, tag, items, note=None):
        assert note is None or ("<" not in note and ">" not in note)
        self.tag, self.items, self.note = tag, items, note


class Note:
    """A line for the reader; the stream reader skips it."""
    def __init__(self, text):
        assert "<" not in text and ">" not in text
        self.text = text


def render(items, depth=0):
    pad = "  " * depth
    out = []
    for item in items:
        if isinstance(item, Value):
            out.append("%s<%s>%s</%s>\n" % (pad, item.tag, item.value, item.tag))
        elif isinstance(item, Note):
            out.append("%s# %s\n" % (pad, item.text))
        else:
            if item.note:
                out.append("%s# %s\n" % (pad, item.note))
            out.append("%s<%s>\n" % (pad, item.tag))
            out.append(render(item.items, depth + 1))
            out.append("%s</%s>\n" % (pad, item.tag))
    return "".join(out)


def f(value):
    return "%.6f" % value


def b(value):
    return "true" if value else "false"


def hexa(argb):
    return "0x%08x" % argb


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


# ---------------------------------------------------------------------------
# Built-in IDs of the framework.

# Global properties: a colour value written as a (negative) number names the
# property, so the control follows the built-in look.
PROP_TEXT_COLOR = -16
PROP_PRESSED_TEXT_COLOR = -15
PROP_HIGHLIGHT_TEXT_COLOR = -14
PROP_COLOR = -13
PROP_PRESSED_COLOR = -12
PROP_HIGHLIGHT_COLOR = -11
PROP_FOREGROUND_COLOR = -10
PROP_BACKGROUND_COLOR = -9
PROP_BG_LIGHT_COLOR = -5
PROP_BG_DARK_COLOR = -4

FNT_KEYBOARD, FNT_DEFAULT = -2, -1

# Built-in images.
IMG = dict(
    CHECKBOX_SELECTED=dict(grayed=-1, normal=-2, pressed=-3, highlighted=-4, focussed=-5),
    CHECKBOX_NOTSELECTED=dict(grayed=-6, normal=-7, pressed=-8, highlighted=-9, focussed=-10),
    RB_NOTSELECTED=dict(grayed=-11, normal=-12, pressed=-13, highlighted=-14, focussed=-15),
    RB_SELECTED=dict(grayed=-16, normal=-17, pressed=-18, highlighted=-19, focussed=-20),
    IMGBTN=dict(normal=-25, pressed=-26, highlighted=-27, grayed=-28, focussed=-29),
    INPUTFIELD=dict(grayed=-37, focussed=-38, highlighted=-39, normal=-40),
    KEYBOARDBTN=dict(normal=-41, grayed=-42, highlighted=-43, pressed=-44, focussed=-45),
)
IMG_SLD_KNOB_PRESSED, IMG_SLD_KNOB_HIGHLIGHTED, IMG_SLD_KNOB_NORMAL, IMG_SLD_BG = -21, -22, -23, -24
IMG_SCROLLBAR_BACK_H, IMG_SCROLLBAR_SLD_H, IMG_SCROLLBAR_BACK_V, IMG_SCROLLBAR_SLD_V = -30, -31, -32, -33
IMG_BUTTON_LEFT, IMG_BUTTON_RIGHT, IMG_BUTTON_UP, IMG_BUTTON_DOWN = -34, -35, -36, -46
IMG_KNOB_HANDLE, IMG_KNOB_BG = -74, -75
ARROW = 32  # the arrow buttons' pictures are 32 x 32

# The band that marks the selected row of the wheel container: the accent,
# translucent, so that the row's text shows through it.
WHEEL_BAND = 0x332563EB

# A grayed-out label: pale, no property names it.
GRAYED_TEXT = 0xFFA0AAB4
# The gallery's own background and the captions of its groups.
BACKGROUND = 0xFFF3F5F8
CAPTION = 0xFF52606D

# ---------------------------------------------------------------------------
# Records shared by every control.


def gui_object(x, y, w, h, oid=0, focussable=False, invisible=False, grayed=False, disabled=False,
               click_through=False, alpha=255, behaviour=None, layouter=None):
    return Block("GUIObject", [
        Value("XPos", f(x)), Value("YPos", f(y)), Value("Width", f(w)), Value("Height", f(h)),
        Value("ObjectID", oid), Value("Focussable", b(focussable)), Value("Invisible", b(invisible)),
        Value("GrayedOut", b(grayed)), Value("Disabled", b(disabled)), Value("ClickThrough", b(click_through)),
        Value("Alpha", alpha), Value("OverriddenNeighbors", "false"),
        behaviour or Block("GUIBehaviour", [Value("BehaviourClassID", 0)]),
        layouter or Block("GUILayouter", [Value("LayouterClassID", 0)]),
    ])


def control(tag, class_id, versions, body, note=None):
    """A control written as a whole: its class ID, one class version per class
    level (the control's own first), then its record."""
    items = [Value("ControlClassID", class_id)] + [Value("ClassVersion", v) for v in versions]
    return Block(tag, items + body, note)


def children(items):
    return Block("Children", [Value("ChildCount", len([i for i in items if not isinstance(i, Note)]))] + items)


def composite(x, y, w, h, items, oid=0, note=None, **kw):
    return control("GUICompositeObject", -21, (1, 6), [gui_object(x, y, w, h, oid, **kw), children(items)], note)


def no_command():
    return Block("GUICommand", [Value("CommandClassID", 0)])


def no_text():
    return Block("GUIText", [Value("TextTypeID", 0)])


def colours(standard=PROP_TEXT_COLOR, highlighted=PROP_HIGHLIGHT_TEXT_COLOR, grayed=GRAYED_TEXT,
            pressed=PROP_PRESSED_TEXT_COLOR):
    def c(v):
        return hexa(v) if v >= 0 else str(v)
    return [Value("TextColorStandard", c(standard)), Value("TextColorHighlighted", c(highlighted)),
            Value("TextColorGrayedOut", c(grayed)), Value("TextColorPressed", c(pressed))]


H_LEFT, H_CENTERED, H_RIGHT = 0, 1, 2
V_TOP, V_CENTERED, V_BOTTOM = 0, 1, 2


def text_fields(string, w, h, x=0, y=0, font=FNT_DEFAULT, halign=H_LEFT, valign=V_CENTERED, single=True,
                auto_size=True, colour=None):
    return (colour or colours()) + [
        Value("TextFontID", font), Value("TextFontSpacing", f(0)), Value("LineSpacing", f(1)),
        Value("SingleLine", b(single)), Value("VerticalAlignment", valign), Value("HorizontalAlignment", halign),
        Value("TextXPos", f(x)), Value("TextYPos", f(y)), Value("TextWidth", f(w)), Value("TextHeight", f(h)),
        Value("AutoSize", b(auto_size)), Value("Rotation", 0), Value("TextID", -1), Value("Text", escape(string)),
    ]


def text(string, w, h, **kw):
    """A standard text that shows its own string in the default font."""
    return Block("StandardText", [Value("TextTypeID", -2), Value("ClassVersion", 7)] + text_fields(string, w, h, **kw))


def nine_patch(top=0, bottom=0, left=0, right=0):
    return Block("NinePatchBorders", [Value("Top", top), Value("Bottom", bottom), Value("Left", left),
                                      Value("Right", right)])


def rect(x, y, w, h):
    return [Value("ClassVersion", 1), Value("X", f(x)), Value("Y", f(y)), Value("Width", f(w)),
            Value("Height", f(h))]


# ---------------------------------------------------------------------------
# Labels and shapes.

PS_ELLIPSE, PS_RECTANGLE, PS_ARC, PS_RING = 4, 5, 6, 7


def shape(x, y, w, h, fill, border=None, kind=PS_RECTANGLE, thickness=0.0, filled=True, ring_width=0.0,
          start=0.0, end=360.0, oid=0, note=None):
    return control("GUIGeometryObject", -11, (5, 6), [
        gui_object(x, y, w, h, oid, click_through=True),
        Block("GUIGeometryObject", [
            Value("PrimitiveShape", kind), Value("Thickness", f(thickness)),
            Value("BorderColor", hexa(border if border is not None else fill)), Value("FillColor", hexa(fill)),
            Value("Filled", b(filled)), Value("StartAngle", f(start)), Value("EndAngle", f(end)),
            Value("RotationAngle", f(0)), Value("RingWidth", f(ring_width)),
        ]),
    ], note)


def text_field(x, y, w, h, string, halign=H_LEFT, valign=V_CENTERED, colour=None, single=True, oid=0,
               background=0, note=None, font=FNT_DEFAULT):
    """A text field: a text on an optional background image."""
    return control("GUITextField", -43, (2, 5, 6), [
        gui_object(x, y, w, h, oid, click_through=True),
        text(string, w, h, halign=halign, valign=valign, colour=colour, single=single, font=font),
        Block("GUIBaseTextField", [Value("BackgroundColor", hexa(0))]),
        Block("GUITextField", [Value("BackgroundImage", background), nine_patch()]),
    ], note)


def label(x, y, w, string, h=24):
    """The caption of a control: a single line in the caption colour."""
    return text_field(x, y, w, h, string, colour=colours(CAPTION, CAPTION, GRAYED_TEXT, CAPTION),
                      note='The caption "%s".' % string)


# ---------------------------------------------------------------------------
# Buttons, check boxes and radio buttons.


def button_images(images=None):
    i = images or IMG["IMGBTN"]
    return [Value("ImageIDNormal", i["normal"]), Value("ImageIDHighlighted", i["highlighted"]),
            Value("ImageIDPressed", i["pressed"]), Value("ImageIDGrayedOut", i["grayed"]),
            Value("ImageIDFocused", i["focussed"])]


BBT_STRETCH = 2


def button_part(images=None):
    """The own part of an image button: its five state images stretched as
    nine-patch pictures with borders of 5 pixels over the whole button."""
    return Block("GUIButton", button_images(images) + [
        nine_patch(5, 5, 5, 5), Value("ButtonBlitType", BBT_STRETCH),
        Block("ManualLayout", [Value("X", f(0)), Value("Y", f(0)), Value("Width", f(0)), Value("Height", f(0))]),
    ])


def button_label(string, w, h, x=0):
    return text(string, w - x, h, x=x, halign=H_CENTERED, valign=V_CENTERED)


def base_button(x, y, w, h, string, oid=0, note=None):
    return control("GUIBaseButton", -19, (2, 6), [
        gui_object(x, y, w, h, oid, focussable=True), no_command(), button_label(string, w, h)], note)


def button(x, y, w, h, string, oid=0, grayed=False, command=None, note=None):
    return control("GUIButton", -20, (4, 2, 6), [
        gui_object(x, y, w, h, oid, focussable=True, grayed=grayed), command or no_command(),
        button_label(string, w, h), button_part()], note)


def blend_button(x, y, w, h, string, oid=0, note=None):
    return control("GUIBlendButton", -27, (2, 4, 2, 6), [
        gui_object(x, y, w, h, oid, focussable=True), no_command(), button_label(string, w, h), button_part(),
        Block("GUIBlendButton", [Value("BlendDuration", 250), Value("CrossFade", "true")])], note)


def icon_button(x, y, w, h, string, icon, icon_size, oid=0, note=None):
    """An image button with an icon at its left, in front of its label."""
    icon_x, icon_y = 8, (h - icon_size) / 2
    return control("GUIIconButton", -2, (3, 4, 2, 6), [
        gui_object(x, y, w, h, oid, focussable=True), no_command(), button_label(string, w, h, x=40),
        button_part(),
        Block("GUIIconButton", [
            Value("IconPosX", f(icon_x)), Value("IconPosY", f(icon_y)),
            Value("IconIDNormal", icon), Value("IconIDHighlighted", icon), Value("IconIDPressed", icon),
            Value("IconIDGrayedOut", icon), Value("IconIDFocussed", icon), Value("IconAlpha", 255)])], note)


def primitive_button(x, y, w, h, string, oid=0, note=None):
    """A button whose state looks are child objects: a face per state, shown
    and hidden by the button, and the label over them."""
    face, pressed, highlighted, focussed = 101, 102, 103, 104
    looks = [
        shape(0, 0, w, h, 0xFFE4E9F0, 0xFF9AA5B1, thickness=1.0, oid=face),
        shape(0, 0, w, h, 0xFFC2CCD8, 0xFF3E4C59, thickness=1.0, oid=pressed),
        shape(0, 0, w, h, 0xFFDBE7FD, 0xFF2563EB, thickness=1.0, oid=highlighted),
        shape(0, 0, w, h, 0xFFE4E9F0, 0xFF2563EB, thickness=2.0, oid=focussed),
        text_field(0, 0, w, h, string, halign=H_CENTERED),
    ]
    return control("GUIPrimitiveButton", -50, (1, 1, 6), [
        gui_object(x, y, w, h, oid, focussable=True), children(looks),
        Block("GUIPrimitiveButton", [
            no_command(), no_text(), Value("Standard", face), Value("Pressed", pressed),
            Value("Highlighted", highlighted), Value("GrayedOut", 0), Value("Focused", focussed)])], note)


MANUAL_LAYOUT, ICON_LEFT_AUTOSCALE = 0, 1


def base_check_box_part(selected, w, h, icon=None):
    """The check box part: by default an icon as high as the control at its
    left; an icon rectangle (x, y, size) is kept where it is put instead."""
    if icon is None:
        return Block("GUIBaseCheckBox", [Value("Selected", b(selected)), Value("CheckBoxLayout", ICON_LEFT_AUTOSCALE)]
                     + rect(0, 0, h, h))
    x, y, size = icon
    return Block("GUIBaseCheckBox", [Value("Selected", b(selected)), Value("CheckBoxLayout", MANUAL_LAYOUT)]
                 + rect(x, y, size, size))


def selectable_images(prefix, selected, not_selected):
    states = (("Normal", "normal"), ("Highlighted", "highlighted"), ("Pressed", "pressed"),
              ("GrayedOut", "grayed"), ("Focussed", "focussed"))
    return ([Value(prefix[0] + s, selected[k]) for s, k in states] +
            [Value(prefix[1] + s, not_selected[k]) for s, k in states])


def check_box(x, y, w, h, string, selected=False, oid=0, grayed=False, note=None):
    """A check box with the built-in images: its box is as high as the control,
    its label beside it."""
    return control("GUICheckBox", -25, (3, 4, 2, 6), [
        gui_object(x, y, w, h, oid, focussable=True, grayed=grayed), no_command(),
        text(string, w - h - 5, h, x=h + 5), base_check_box_part(selected, w, h),
        Block("GUICheckBox", selectable_images(("SelectedImageID", "NotSelectedImageID"),
                                               IMG["CHECKBOX_SELECTED"], IMG["CHECKBOX_NOTSELECTED"]) +
              [nine_patch()])], note)


# The base check box and radio button fill their icon with a fixed dark grey and
# draw their frame and mark in the property colours over it: a box of 26 pixels,
# where the built-in images draw theirs in their 40 x 40 picture, keeps the dark
# face small and the mark (a tick, a dot inset by 5 pixels) plain to see.
BASE_ICON = 26


def base_icon(h):
    return ((h - BASE_ICON) / 2, (h - BASE_ICON) / 2, BASE_ICON)


def base_check_box(x, y, w, h, string, selected=False, oid=0, note=None):
    return control("GUIBaseCheckBox", -10, (4, 2, 6), [
        gui_object(x, y, w, h, oid, focussable=True), no_command(), text(string, w - h - 5, h, x=h + 5),
        base_check_box_part(selected, w, h, base_icon(h))], note)


def radio_button(x, y, w, h, string, selected=False, oid=0, grayed=False):
    return control("GUIRadioButton", -14, (3, 1, 4, 2, 6), [
        gui_object(x, y, w, h, oid, focussable=True, grayed=grayed), no_command(),
        text(string, w - h - 5, h, x=h + 5), base_check_box_part(selected, w, h),
        Block("GUIRadioButton", selectable_images(("SelectedID", "NotSelectedID"), IMG["RB_SELECTED"],
                                                  IMG["RB_NOTSELECTED"]) + [nine_patch()])])


def base_radio_button(x, y, w, h, string, selected=False, oid=0):
    return control("GUIBaseRadioButton", -15, (1, 4, 2, 6), [
        gui_object(x, y, w, h, oid, focussable=True), no_command(), text(string, w - h - 5, h, x=h + 5),
        base_check_box_part(selected, w, h, base_icon(h))])


def radio_group(x, y, w, h, buttons, oid=0, note=None):
    return control("GUIRadioButtonGroup", -24, (1, 1, 6), [gui_object(x, y, w, h, oid), children(buttons)], note)


# ---------------------------------------------------------------------------
# Bars: sliders, progress bars and their relatives.

OR_HORIZONTAL, OR_VERTICAL = 0, 1


def bar_part(value, minimum=0, maximum=100, step=1, extremes_valid=False, speed=1):
    """The value part every bar-like control shares: a range and the speed of
    its animated approach to a value (for a scroll bar: the pixels an arrow
    moves per step)."""
    return Block("GUIAbstractBar", [
        Value("ClassVersion", 1), Value("Base", 0), Value("ExtremeLevelsAreAlwaysValid", b(extremes_valid)),
        Value("MinValue", minimum), Value("MaxValue", maximum), Value("StepSize", step), Value("Value", value),
        Value("AnimationSpeed", speed), Value("AnimationInterval", 30)])


KNOB = 40  # the built-in knob images are 40 x 40


def base_slider_part(w, h, orientation, knob=KNOB):
    length = (w if orientation == OR_HORIZONTAL else h) - knob
    return Block("GUIBaseSlider", [
        Value("Orientation", orientation), Value("MinPos", f(0)), Value("MaxPos", f(length)),
        Value("TrackDistance", f(0)), Value("ScrollMode", 1), Value("ScrollDistance", 40)])


def base_slider(x, y, w, h, value, oid=0, note=None):
    return control("GUIBaseSlider", -17, (5, 4, 6), [
        gui_object(x, y, w, h, oid, focussable=True), bar_part(value), base_slider_part(w, h, OR_HORIZONTAL)], note)


def slider(x, y, w, h, value, orientation=OR_HORIZONTAL, oid=0, grayed=False, note=None):
    """A slider with the built-in images: a track stretched along the slider
    and a 40-pixel knob. The built-in set has no grayed-out knob; the grayed-out
    radio button stands in for it."""
    return control("GUISlider", -16, (4, 5, 4, 6), [
        gui_object(x, y, w, h, oid, focussable=True, grayed=grayed), bar_part(value),
        base_slider_part(w, h, orientation),
        Block("GUISlider", [
            Value("ImageIDBackground", IMG_SLD_BG), Value("ImageIDKnobNormal", IMG_SLD_KNOB_NORMAL),
            Value("ImageIDKnobHighlighted", IMG_SLD_KNOB_HIGHLIGHTED), Value("ImageIDKnobPressed", IMG_SLD_KNOB_PRESSED),
            Value("ImageIDKnobGrayedOut", IMG["RB_SELECTED"]["grayed"]), Value("BackgroundMargin", f(0)),
            Value("Stretch", "false"), nine_patch()])], note)


def progress_bar(x, y, w, h, value, activity=False, oid=0, note=None):
    """A progress bar on the slider's track, filled in the highlight colour."""
    return control("GUIProgressBar", -1, (7, 4, 6), [
        gui_object(x, y, w, h, oid), bar_part(value),
        Block("GUIProgressBar", [
            Value("Orientation", OR_HORIZONTAL), Value("BarX", f(0)), Value("BarY", f(0)), Value("BarWidth", f(w)),
            Value("BarHeight", f(h)), Value("ProgressBarType", 1 if activity else 0),
            Value("LoopMode", 1 if activity else 2), Value("ImageBackground", IMG_SLD_BG),
            Value("ImageForeground", 0), nine_patch(), Value("ForegroundColor", PROP_HIGHLIGHT_COLOR)])], note)


def range_slider(x, y, w, h, low, high, oid=0, note=None):
    """Two knobs on the slider's track; the range between them is drawn with
    the scroll bar's thumb."""
    return control("GUIRangeSlider", -60, (1, 4, 6), [
        gui_object(x, y, w, h, oid), bar_part(low),
        Block("GUIRangeSlider", [
            Value("BackgroundImage", IMG_SLD_BG), Value("HandleImage", IMG_SLD_KNOB_NORMAL),
            Value("RangeImage", IMG_SCROLLBAR_SLD_H), Value("Orientation", OR_HORIZONTAL), Value("MarginX", f(0)),
            Value("MarginY", f(0)), Value("Value2", high)])], note)


def segment_bar(x, y, w, h, value, segments, oid=0, note=None):
    """Segments drawn with the key images: the active ones pressed."""
    keys = IMG["KEYBOARDBTN"]
    return control("SegmentBar", -57, (1, 4, 6), [
        gui_object(x, y, w, h, oid), bar_part(value, 0, segments),
        Block("GUISegmentBar", [
            Value("InactiveImage", keys["normal"]), Value("ActiveImage", keys["pressed"]), nine_patch(5, 5, 5, 5),
            Value("Orientation", OR_HORIZONTAL), Value("MarginX", f(0)), Value("MarginY", f(0)), Value("Gap", f(6)),
            Value("SegmentWidth", f(16)), Value("SegmentHeight", f(16)), Value("AutoStretch", "true")])], note)


def radial_part(bar_width, start, end):
    return Block("GUIRadialBar", [
        Value("UnfilledColor", PROP_BG_DARK_COLOR), Value("FilledColor", PROP_HIGHLIGHT_COLOR),
        Value("UseArcs", "false"), Value("BarWidth", f(bar_width)), Value("StartAngle", f(start)),
        Value("EndAngle", f(end))])


def radial_progress_bar(x, y, size, value, oid=0, note=None):
    return control("GUIRadialProgressBar", -68, (1, 1, 4, 6), [
        gui_object(x, y, size, size, oid), bar_part(value), radial_part(12, 225, -45)], note)


def radial_slider(x, y, size, value, oid=0, note=None):
    """A ring with the slider's knob at the end of its filled part."""
    return control("GUIRadialSlider", -69, (1, 1, 4, 6), [
        gui_object(x, y, size, size, oid), bar_part(value), radial_part(12, 225, -45),
        Block("GUIRadialSlider", [Value("ImageKnob", IMG_SLD_KNOB_NORMAL)])], note)


# ---------------------------------------------------------------------------
# Dials.


def gauge(x, y, size, value, oid=0, note=None):
    """A dial on the knob's face: a needle sweeping over the top, from lower
    left (-30 degrees) to lower right (210 degrees)."""
    return control("GUIGauge", -12, (4, 4, 6), [
        gui_object(x, y, size, size, oid), bar_part(value),
        Block("GUIGauge", [
            Value("MinAngle", f(-30)), Value("MaxAngle", f(210)), Value("GaugeImageID", IMG_KNOB_BG),
            Value("NeedleImageID", 0), Value("NeedleColor", hexa(0xFF2563EB)), Value("ShadowColor", hexa(0xFFC5CCD6)),
            Value("NeedleLength", f(size / 2 - 16)), Value("NeedleWidth", f(4)), Value("Simulate", "false")])], note)


def knob(x, y, size, value, oid=0, note=None):
    """The rotary knob with the built-in face and handle."""
    return control("GUIKnob", -56, (2, 4, 6), [
        gui_object(x, y, size, size, oid, focussable=True), bar_part(value),
        Block("GUIKnob", [
            Value("AxisControl", "false"), Value("Orientation", 0), Value("SmoothControl", "false"),
            Value("ImageIDBackground", IMG_KNOB_BG), Value("ImageIDKnob", IMG_KNOB_HANDLE),
            Value("KnobColor", hexa(0xFF888888)), Value("KnobRadius", f(size / 2)), Value("LineColor", hexa(0xFF2563EB)),
            Value("LineWidth", f(3)), Value("LineLength", f(15)), Value("StartAngle", f(-135)),
            Value("EndAngle", f(135))])], note)


def circular_slider(x, y, size, value, oid=0, note=None):
    """The slider's knob running on a circle. Its built-in background is the
    linear slider's track, which does not suit a circle: a ring drawn behind it
    marks the path instead."""
    return control("GUICircularSlider", -6, (1, 4, 6), [
        gui_object(x, y, size, size, oid, focussable=True), bar_part(value),
        Block("GUICircularSlider", [
            Value("SmoothControl", "false"), Value("ImageIDBackground", 0),
            Value("ImageIDKnobNormal", IMG_SLD_KNOB_NORMAL), Value("ImageIDKnobHighlighted", IMG_SLD_KNOB_HIGHLIGHTED),
            Value("ImageIDKnobPressed", IMG_SLD_KNOB_PRESSED), Value("ImageIDKnobGrayedOut", IMG_SLD_KNOB_NORMAL),
            Value("CircleRadius", f(size / 2 - KNOB / 2)), Value("StartAngle", f(0)), Value("EndAngle", f(360))])],
        note)


def clock(x, y, size, hours, minutes, seconds, oid=0, note=None):
    """An analogue clock on the knob's face that runs by itself."""
    r = size / 2
    return control("GUIClock", -59, (2, 6), [
        gui_object(x, y, size, size, oid),
        Block("GUIClock", [
            Value("StartHours", hours), Value("StartMinutes", minutes), Value("StartSeconds", seconds),
            Value("ImageIDBackground", IMG_KNOB_BG),
            Value("ImageIDHourHandle", 0), Value("HourNeedleColor", hexa(0xFF1F2933)),
            Value("HourNeedleLength", f(r * 0.5)), Value("HourNeedleWidth", f(6)),
            Value("ImageIDMinuteHandle", 0), Value("MinuteNeedleColor", hexa(0xFF1F2933)),
            Value("MinuteNeedleLength", f(r * 0.75)), Value("MinuteNeedleWidth", f(4)),
            Value("ImageIDSecondHandle", 0), Value("SecondNeedleColor", hexa(0xFF2563EB)),
            Value("SecondNeedleLength", f(r * 0.8)), Value("SecondNeedleWidth", f(2)),
            Value("ShowSecondHandle", "true"), Value("Shadows", "false"), Value("ShadowColor", hexa(0x40000000)),
            Value("AutoStart", "true")])], note)


MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]


def calendar(x, y, w, h, day, month, year, oid=0, note=None):
    """A month under its headline; the selected day carries the pressed key."""
    texts = lambda names: [item for n in names for item in (Value("TextID", -1), Value("Text", n))]
    return control("GUICalendar", -58, (4, 6), [
        gui_object(x, y, w, h, oid),
        Block("GUICalendar", [
            Value("Day", day), Value("Month", month), Value("Year", year), Value("DayWidth", f(0)),
            Value("DayHeight", f(0)), Value("ShowHeadLine", "true"), Value("HeadlineHeight", f(32)),
            Value("HeadLineFont", FNT_DEFAULT), Value("HeadLineColor", PROP_TEXT_COLOR),
            Value("BackgroundImage", IMG["KEYBOARDBTN"]["normal"]), nine_patch(5, 5, 5, 5),
            Value("MarkerImage", IMG["KEYBOARDBTN"]["pressed"]), nine_patch(5, 5, 5, 5),
            Value("Font", FNT_DEFAULT), Value("FontColor", PROP_TEXT_COLOR), Value("InactiveFont", FNT_DEFAULT),
            Value("InactiveColor", hexa(GRAYED_TEXT)), Value("ShowWeekDays", "true"), Value("FirstDayOfWeek", 1),
            Value("FillEmptySpaces", "true"), Value("TouchControl", "true"),
            Block("MonthTexts", texts(MONTHS)), Block("DayTexts", texts(["S", "M", "T", "W", "T", "F", "S"]))])], note)


# ---------------------------------------------------------------------------
# Scroll bars, scroll views and lists.


def anchor(top, bottom, left, right):
    return Block("GUILayouterAnchor", [
        Value("LayouterClassID", -1), Value("ClassVersion", 1), Value("AnchorTop", b(top)),
        Value("AnchorBottom", b(bottom)), Value("AnchorLeft", b(left)), Value("AnchorRight", b(right)),
        Value("DistanceBottom", f(0)), Value("DistanceRight", f(0))])


def arrow_button(x, y, size, image, layout):
    return control("GUIButton", -20, (4, 2, 6), [
        gui_object(x, y, size, size, layouter=layout), no_command(), no_text(),
        Block("GUIButton", [Value(n, image) for n in ("ImageIDNormal", "ImageIDHighlighted", "ImageIDPressed",
                                                       "ImageIDGrayedOut", "ImageIDFocused")] + [
            nine_patch(5, 5, 5, 5), Value("ButtonBlitType", BBT_STRETCH),
            Block("ManualLayout", [Value("X", f(0)), Value("Y", f(0)), Value("Width", f(0)), Value("Height", f(0))])])])


def scroll_bar(tag, x, y, w, h, orientation, note=None):
    """A scroll bar of a scroll view: its slider between two arrow buttons.
    The view places it at its edge and sets its range and thumb."""
    if orientation == OR_HORIZONTAL:
        size, back, thumb, first, second = h, IMG_SCROLLBAR_BACK_H, IMG_SCROLLBAR_SLD_H, IMG_BUTTON_LEFT, IMG_BUTTON_RIGHT
        borders = nine_patch(2, 2, 0, 0)
        slider_rect = (size, 0, w - 2 * size, h)
        buttons = [arrow_button(0, 0, size, first, anchor(True, True, True, False)),
                   arrow_button(w - size, 0, size, second, anchor(True, True, False, True))]
    else:
        size, back, thumb, first, second = w, IMG_SCROLLBAR_BACK_V, IMG_SCROLLBAR_SLD_V, IMG_BUTTON_UP, IMG_BUTTON_DOWN
        borders = nine_patch(0, 0, 2, 2)
        slider_rect = (0, size, w, h - 2 * size)
        buttons = [arrow_button(0, 0, size, first, anchor(True, False, True, True)),
                   arrow_button(0, h - size, size, second, anchor(False, True, True, True))]
    sx, sy, sw, sh = slider_rect
    bar_slider = control("GUISlider", -16, (4, 5, 4, 6), [
        gui_object(sx, sy, sw, sh, layouter=anchor(True, True, True, True)),
        bar_part(0, 0, 1, extremes_valid=True, speed=8), base_slider_part(sw, sh, orientation, knob=size),
        Block("GUISlider", [
            Value("ImageIDBackground", back), Value("ImageIDKnobNormal", thumb), Value("ImageIDKnobHighlighted", thumb),
            Value("ImageIDKnobPressed", thumb), Value("ImageIDKnobGrayedOut", 0), Value("BackgroundMargin", f(0)),
            Value("Stretch", "true"), borders])])
    return control(tag, -4, (4, 1, 6), [
        gui_object(x, y, w, h), children([bar_slider] + buttons),
        Block("GUIScrollBar", [Value("ScrollInterval", 40), Value("ScrolledObject", 0)])], note)


AUTOMATIC, ALWAYS_VISIBLE, NEVER_VISIBLE = 0, 1, 2
BAR = 40  # scroll bars are as thick as a touch target


def scroll_view_parts(w, h, content, content_w, content_h, vertical=AUTOMATIC, horizontal=AUTOMATIC, inertia=1.0):
    """The children and the own part of a scroll view: a clipper holding the
    scrolled container, then the horizontal and the vertical scroll bar."""
    container = control("GUIScrolledContainer", -21, (1, 6), [
        gui_object(0, 0, content_w, content_h, click_through=True), children(content)])
    clipper = control("GUIClippingContainer", -21, (1, 6), [
        gui_object(0, 0, w, h, click_through=True), children([container])])
    bars = [scroll_bar("GUIHorizontalScrollBar", 0, h - BAR, w, BAR, OR_HORIZONTAL),
            scroll_bar("GUIVerticalScrollBar", w - BAR, 0, BAR, h, OR_VERTICAL)]
    own = Block("GUIScrollView", [
        Value("VerticalScrollbarPolicy", vertical), Value("HorizontalScrollbarPolicy", horizontal),
        Value("ScrollingInertia", f(inertia)), Value("ViewportXBorder", 0), Value("ViewportYBorder", 0)])
    return children([clipper] + bars), own


def scroll_view(x, y, w, h, content, content_w, content_h, oid=0, note=None):
    kids, own = scroll_view_parts(w, h, content, content_w, content_h)
    return control("GUIScrollView", -29, (3, 1, 6), [gui_object(x, y, w, h, oid), kids, own], note)


AA_VERTICAL = 2


def touch_scroll_view(x, y, w, h, content, content_w, content_h, oid=0, note=None):
    """A scroll view whose content follows the finger up and down and coasts
    on after a flick; it shows no scroll bars."""
    kids, own = scroll_view_parts(w, h, content, content_w, content_h, NEVER_VISIBLE, NEVER_VISIBLE, 3.0)
    return control("GUITouchScrollView", -48, (5, 3, 1, 6), [
        gui_object(x, y, w, h, oid), kids, own,
        Block("GUITouchScrollView", [
            Value("TargetDirection", AA_VERTICAL), Value("TargetPositionCenter", f(-1)),
            Value("OnlyScrollToDirectChildren", "true"),
            Value("KineticScrollingVertical", "true"), Value("KineticScrollingHorizontal", "true"),
            Value("BounceBackFactor", f(0.3)), Value("EasingType", 1), Value("EasingDuration", 600)])], note)


def list_item(x, y, w, h, string, selected=False):
    return control("GUIListItem", -34, (3, 2, 5, 6), [
        gui_object(x, y, w, h, focussable=True), text(string, w - 24, h, x=12),
        Block("GUIBaseTextField", [Value("BackgroundColor", hexa(0))]),
        Block("GUITextField", [Value("BackgroundImage", 0), nine_patch()]),
        Block("GUIListItem", [
            Value("Selected", b(selected)), Value("SelectedColor", PROP_COLOR), Value("RelXPosIcon", f(0)),
            Value("RelYPosIcon", f(0)), Value("IconSelected", 0), Value("IconNormal", 0)])])


VER_EXT = 0
ITEM_H = 40


def list_box_parts(w, h, items, selected=-1, item_w=None):
    item_w = item_w or (w - BAR)
    rows = [list_item(0, i * ITEM_H, item_w, ITEM_H, s, i == selected) for i, s in enumerate(items)]
    kids, own = scroll_view_parts(w, h, rows, item_w, ITEM_H * len(items), AUTOMATIC, NEVER_VISIBLE)
    list_part = Block("GUIListBox", [
        Value("BackgroundColor", PROP_FOREGROUND_COLOR), Value("DraggedFrameColor", hexa(0xFF2563EB)),
        Value("UnifyItemSize", "true"), Value("MultiSelection", "false"), Value("UseKeyboard", "false"),
        Value("HoverSelection", "false"), Value("DemonstrationMode", VER_EXT)])
    return kids, own, list_part


def list_box(x, y, w, h, items, selected=-1, oid=0, note=None):
    """A list of items in rows, on the foreground colour, with a vertical
    scroll bar while they do not fit."""
    kids, own, list_part = list_box_parts(w, h, items, selected)
    return control("GUIListBox", -35, (5, 3, 1, 6), [gui_object(x, y, w, h, oid), kids, own, list_part], note)


def input_field_part(images=None):
    i = images or IMG["INPUTFIELD"]
    return Block("GUIInputField", [
        Value("ImageIDNormal", i["normal"]), Value("ImageIDHighlighted", i["highlighted"]),
        Value("ImageIDGrayedOut", i["grayed"]), Value("ImageIDFocussed", i["focussed"]), nine_patch(10, 10, 10, 10)])


def edit(x, y, w, h, string, oid=0, accepted=0, max_length=64, grayed=False, note=None):
    """The single-line editor: an editable text with a blinking cursor."""
    editable = Block("GUIEditableText", [Value("TextTypeID", -1), Value("ClassVersion", 5), Value("ClassVersion", 7)] +
                     text_fields(string, w, h, auto_size=False) + [
        Block("GUIEditableText", [Value("CursorWidth", f(2)), Value("SelectionColor", PROP_HIGHLIGHT_COLOR),
                                  Value("PasswordMode", "false"), Value("PasswordCharacter", "*")])])
    return control("GUIEdit", -28, (5, 6), [
        gui_object(x, y, w, h, oid, focussable=True, grayed=grayed), editable,
        Block("GUIEdit", [Value("AcceptedCharSet", accepted), Value("MaxLength", max_length),
                          Value("ResetCursorWhenFocusLost", "true")])], note)


PAD = 12  # space between an input field's frame and its text


def input_field(x, y, w, h, string, oid=0, edit_oid=0, grayed=False, note=None):
    """An input field with the built-in images: an edit inside a framed box."""
    return control("GUIInputField", -40, (4, 2, 1, 6), [
        gui_object(x, y, w, h, oid, focussable=True, grayed=grayed),
        children([edit(PAD, 2, w - 2 * PAD, h - 4, string, oid=edit_oid, grayed=grayed)]), no_command(),
        input_field_part()], note)


def base_input_field(x, y, w, h, string, oid=0, note=None):
    """An input field drawn in the property colours: a frame and a face."""
    return control("GUIBaseInputField", -8, (2, 1, 6), [
        gui_object(x, y, w, h, oid, focussable=True), children([edit(PAD, 2, w - 2 * PAD, h - 4, string)]),
        no_command()], note)


def combo_box(x, y, w, h, items, selected, oid=0, note=None):
    """A header (an input field and a button with the arrow down) over a list
    that opens below it."""
    header_field = control("GUIInputField", -40, (4, 2, 1, 6), [
        gui_object(0, 0, w - h, h, focussable=True),
        children([edit(PAD, 2, w - h - 2 * PAD, h - 4, items[selected])]), no_command(), input_field_part()])
    header_button = arrow_button(w - h, 0, h, IMG_BUTTON_DOWN, None)
    header = control("GUIComboBoxHeader", -33, (2, 1, 6), [gui_object(0, 0, w, h), children([header_field, header_button])])
    rows = [list_item(0, i * ITEM_H, w - 2, ITEM_H, s, i == selected) for i, s in enumerate(items)]
    kids, own = scroll_view_parts(w - 2, 0, rows, w - 2, ITEM_H * len(items), AUTOMATIC, NEVER_VISIBLE)
    drop = control("GUIListBox", -35, (5, 3, 1, 6), [
        gui_object(1, h + 1, w - 2, 0, invisible=True), kids, own,
        Block("GUIListBox", [
            Value("BackgroundColor", PROP_FOREGROUND_COLOR), Value("DraggedFrameColor", hexa(0xFF2563EB)),
            Value("UnifyItemSize", "true"), Value("MultiSelection", "false"), Value("UseKeyboard", "true"),
            Value("HoverSelection", "true"), Value("DemonstrationMode", VER_EXT)])])
    return control("GUIComboBox", -32, (4, 1, 6), [
        gui_object(x, y, w, h, oid, focussable=True), children([header, drop]),
        Block("GUIComboBox", [Value("InputActionType", 1), Value("FrameBackgroundColor", PROP_BACKGROUND_COLOR),
                              Value("FrameBorderWidth", f(1)), Value("Selection", selected), no_command()])], note)


def wheel(x, y, w, h, minimum, maximum, value, oid=0, note=None):
    """A drum of numbers on an input field's face; the middle one in the accent."""
    return control("GUIWheel", -49, (7, 6), [
        gui_object(x, y, w, h, oid),
        Block("GUIWheel", [
            Value("BackgroundImageID", IMG["INPUTFIELD"]["normal"]), nine_patch(10, 10, 10, 10),
            Value("Orientation", OR_VERTICAL), Value("EasingType", 19), Value("EasingDuration", 800),
            Value("AnimatedUpdate", "true"), Value("EntriesFontID", FNT_DEFAULT), Value("EntriesFontColor", hexa(0xFF9AA5B1)),
            Value("FocussedEntryFontID", FNT_KEYBOARD), Value("FocussedEntryFontColor", hexa(0xFF2563EB)),
            Value("EntryWidth", f(w)), Value("EntryHeight", f(ITEM_H)), Value("FocussedValue", value),
            Value("Cyclic", "true"), Value("UseRange", "true"), Value("MinValue", minimum), Value("MaxValue", maximum),
            Value("StepSize", 1), Value("MinimalNumberOfDigits", 2), Value("FillUpString", "0"),
            Value("PrefixString", ""), Value("PostfixString", ""), Value("FillUpFromBeginOfText", "true")])], note)


def card(x, y, w, h, string, oid=0):
    """A button face with a caption, for the containers that move children."""
    return control("GUITextField", -43, (2, 5, 6), [
        gui_object(x, y, w, h, oid), text(string, w, h, halign=H_CENTERED),
        Block("GUIBaseTextField", [Value("BackgroundColor", hexa(0))]),
        Block("GUITextField", [Value("BackgroundImage", IMG["KEYBOARDBTN"]["normal"]), nine_patch(5, 5, 5, 5)])])


def wheel_container(x, y, w, h, names, current, oid=0, note=None):
    """Texts in a column that snaps the selected one to the second row. The
    container draws its children as they are, over its frame too, so its
    children are texts without a face of their own, which keep clear of the
    frame; the selected row is marked by selection_band."""
    rows = [text_field(0, i * ITEM_H, w - 2 * PAD, ITEM_H, n, halign=H_CENTERED) for i, n in enumerate(names)]
    return control("GUIWheelContainer", -62, (2, 1, 6), [
        gui_object(x, y, w, h, oid), children(rows),
        Block("GUIWheelContainer", [
            Value("Orientation", OR_VERTICAL), Value("Cyclic", "true"), Value("SnappingPosition", f(ITEM_H)),
            Value("MinimumDragDistance", f(10)), Value("SwipeDistance", f(20)), Value("CurrentIndex", current),
            Value("CenterChildren", "true"), Value("BackgroundImageID", IMG["INPUTFIELD"]["normal"]),
            nine_patch(10, 10, 10, 10), Value("EasingType", 19), Value("EasingDuration", 600)])], note)


def selection_band(x, y, w, note=None):
    """A pale accent band over the row of a wheel container where the selected
    child rests (its snapping position), inside the container's frame."""
    inset = 4
    return shape(x + inset, y + ITEM_H, w - 2 * inset, ITEM_H, WHEEL_BAND, note=note)


def carousel(x, y, w, h, names, oid=0, note=None):
    """Cards on a tilted ring; the front one is the largest."""
    cards = [card(0, 0, 64, 40, n) for n in names]
    return control("GUICarousel", -42, (4, 1, 6), [
        gui_object(x, y, w, h, oid), children(cards),
        Block("GUICarousel", [
            Value("SelectedItemIndex", 0), Value("RotateByCursorKeys", "false"), Value("Radius", f(w / 2 - 60)),
            Value("TiltAngle", f(75)), Value("NumberOfEntries", 0), Value("FlowMode", "false"),
            Value("PerspectiveFactor", f(0.3)), Value("Vertical", "false")])], note)


# ---------------------------------------------------------------------------
# Texts.

# The gallery's own fonts (fonts_gallery.xml) beside the two built-in ones.
FNT_BOLD, FNT_ITALIC, FNT_BOLD_ITALIC = 1, 2, 3


def base_text_field(x, y, w, h, string, background, single=True, halign=H_LEFT, valign=V_CENTERED, note=None):
    """A text on a plain background colour."""
    return control("GUIBaseTextField", -13, (5, 6), [
        gui_object(x, y, w, h, click_through=True),
        text(string, w - 2 * PAD, h, x=PAD, single=single, halign=halign, valign=valign),
        Block("GUIBaseTextField", [Value("BackgroundColor", hexa(background))])], note)


def framed_text_field(x, y, w, h, string, single=False, valign=V_TOP, note=None):
    """A text field on the input field's face: a multi-line text in a frame."""
    return control("GUITextField", -43, (2, 5, 6), [
        gui_object(x, y, w, h, click_through=True),
        text(string, w - 2 * PAD, h - 2 * PAD, x=PAD, y=PAD, single=single, valign=valign, auto_size=False),
        Block("GUIBaseTextField", [Value("BackgroundColor", hexa(0))]),
        Block("GUITextField", [Value("BackgroundImage", IMG["INPUTFIELD"]["normal"]), nine_patch(10, 10, 10, 10)])],
        note or "A text field on the input field's face.")


SCROLL_ALWAYS = 0


def scrolling_text_field(x, y, w, h, string, note=None):
    """A single line that runs through the field like a ticker."""
    scrolling = Block("GUIScrollingText", [Value("TextTypeID", -3), Value("ClassVersion", 2), Value("ClassVersion", 7)] +
                      text_fields(string, w - 2 * PAD, h, x=PAD, auto_size=False) + [
        Block("GUIScrollingText", [Value("ScrollingCondition", SCROLL_ALWAYS), Value("ScrollVertical", "false"),
                                   Value("AnimationInterval", 30), Value("AnimationStepSize", 1)])])
    return control("GUIScrollingTextField", -47, (4, 2, 5, 6), [
        gui_object(x, y, w, h), scrolling, Block("GUIBaseTextField", [Value("BackgroundColor", hexa(0))]),
        Block("GUITextField", [Value("BackgroundImage", IMG["INPUTFIELD"]["normal"]), nine_patch(10, 10, 10, 10)])],
        note)


def rich_text_field(x, y, w, h, markup, note=None):
    """A text field whose text is rich text: tags for bold, italic, colour,
    line breaks and lists."""
    tags = [("TagBold", "b"), ("TagItalic", "i"), ("TagUnderlined", "u"), ("TagColor", "color"),
            ("TagNoBreak", "nobr"), ("TagLineBreak", "br"), ("TagOrderedList", "ol"), ("TagUnorderedList", "ul"),
            ("TagListItem", "li"), ("TagOpening", "&lt;"), ("TagClosing", "&gt;"), ("TagFinished", "/")]
    rich = Block("GUIRichText", [Value("TextTypeID", -4), Value("ClassVersion", 3), Value("ClassVersion", 7)] +
                 text_fields(markup, w - 2 * PAD, h - 2 * PAD, x=PAD, y=PAD, single=False, valign=V_TOP,
                             auto_size=False) + [
        Block("GUIRichText", [Value("BoldFontID", FNT_BOLD), Value("ItalicFontID", FNT_ITALIC),
                              Value("Bold-ItalicFontID", FNT_BOLD_ITALIC)] + [Value(t, v) for t, v in tags])])
    return control("GUITextField", -43, (2, 5, 6), [
        gui_object(x, y, w, h, click_through=True), rich, Block("GUIBaseTextField", [Value("BackgroundColor", hexa(0))]),
        Block("GUITextField", [Value("BackgroundImage", IMG["INPUTFIELD"]["normal"]), nine_patch(10, 10, 10, 10)])],
        note or "A text field whose text is rich text.")


def message_box(x, y, w, h, message, oid=0, note=None):
    """A box with a message and an OK button that closes it; it can be dragged
    by its face. Its first child must be the button, 40 pixels high like the
    other touch targets, in a footer under the message."""
    footer, ok_w, ok_h = 56, 120, 40
    ok = control("GUIBaseButton", -19, (2, 6), [
        gui_object((w - ok_w) / 2, h - ok_h - 8, ok_w, ok_h, focussable=True), no_command(),
        button_label("OK", ok_w, ok_h)])
    body = base_text_field(1, 1, w - 2, h - footer - 1, message, 0xFFFFFFFF, single=False, halign=H_CENTERED)
    frame = shape(0, 0, w, h, 0xFFFFFFFF, 0xFF9AA5B1, thickness=1.0, filled=False)
    return control("GUIBaseMessageBox", -7, (2, 1, 6), [gui_object(x, y, w, h, oid), children([ok, body, frame])],
                   note)


# ---------------------------------------------------------------------------
# Pictures.

IBT_CENTER, IBT_STRETCH = 0, 1


def image(x, y, w, h, image_id, blit=IBT_STRETCH, oid=0, note=None):
    return control("GUIImage", -18, (4, 6), [
        gui_object(x, y, w, h, oid),
        Block("GUIImage", [Value("ImageID", image_id), Value("BlitType", blit), nine_patch()])], note)


def images_block(ids):
    return Block("Images", [Value("NumberOfImages", len(ids))] + [Value("ImageID", i) for i in ids])


def animated_image(x, y, w, h, ids, delay, oid=0, note=None):
    """Pictures shown one after the other, back and forth."""
    return control("GUIAnimatedImage", -41, (5, 6), [
        gui_object(x, y, w, h, oid),
        Block("GUIAnimatedImage", [images_block(ids), Value("BlitType", IBT_CENTER), Value("AutoStart", "true"),
                                   Value("Repeat", "true"), Value("Toggle", "true"), Value("FrameDelay", delay)])],
        note)


def image_stack(x, y, w, h, ids, oid=0, note=None):
    """Pictures stacked: drag up or down to step through them."""
    return control("GUIImageStack", -46, (3, 6), [
        gui_object(x, y, w, h, oid, focussable=True),
        Block("GUIImageStack", [images_block(ids), Value("FrameDelay", 300), Value("MaxScale", f(1.0)),
                                Value("MinScale", f(0.4)), Value("StaticScale", f(0.8))])], note)


def video(x, y, w, h, video_id, oid=0, note=None):
    return control("GUIVideo", -64, (2, 6), [
        gui_object(x, y, w, h, oid),
        Block("GUIVideo", [Value("VideoID", video_id), Value("StartFrame", 0), Value("AutoStart", "true"),
                           Value("Loop", "true"), Value("ShowTimeBar", "false")])], note)


# ---------------------------------------------------------------------------
# Containers.


def split_container(x, y, w, h, first, second, position, oid=0, note=None):
    """Two containers side by side and a handle between them to drag."""
    return control("GUISplitContainer", -52, (2, 1, 6), [
        gui_object(x, y, w, h, oid), children([first, second]),
        Block("GUISplitContainer", [
            Value("Orientation", OR_VERTICAL), Value("SplitterPosition", f(position)), Value("SplitterSize", f(8)),
            Value("SplitterEnlarge", 16), Value("SplitterImage", 0), Value("SplitterImageH", 0),
            Value("SplitterColor", PROP_BG_DARK_COLOR), Value("SplitterColorH", PROP_HIGHLIGHT_COLOR)])], note)


REPOSITION_ALIGN_TOP, REPOSITION_ALIGN_LEFT = 0, 2


def reposition(x, y, w, h, items, base=REPOSITION_ALIGN_TOP, gap=4.0, border=0.0, oid=0, tag="GUIRepositionCompositeObject",
               note=None):
    """Children lined up from a base point with a gap between them."""
    return control(tag, -3, (3, 1, 6), [
        gui_object(x, y, w, h, oid, click_through=True), children(items),
        Block("GUIRepositionCompositeObject", [Value("BasePoint", base), Value("GapBetweenChildren", f(gap)),
                                               Value("BorderSpace", f(border))])], note)


def expanding_composite(x, y, w, h, headline, items, oid=0, note=None):
    """A section whose headline button folds its body in and out."""
    head_h = 28
    expand = control("ExpandButton", -25, (3, 4, 2, 6), [
        gui_object(0, 0, w, head_h, focussable=True), no_command(), text(headline, w - head_h - 5, head_h, x=head_h + 5,
                                                                         font=FNT_KEYBOARD),
        base_check_box_part(True, w, head_h),
        Block("GUICheckBox", [Value(n, IMG_BUTTON_DOWN) for n in (
            "SelectedImageIDNormal", "SelectedImageIDHighlighted", "SelectedImageIDPressed",
            "SelectedImageIDGrayedOut", "SelectedImageIDFocussed")] + [Value(n, IMG_BUTTON_RIGHT) for n in (
            "NotSelectedImageIDNormal", "NotSelectedImageIDHighlighted", "NotSelectedImageIDPressed",
            "NotSelectedImageIDGrayedOut", "NotSelectedImageIDFocussed")] + [nine_patch()])])
    body = reposition(0, head_h, w, h - head_h, items, tag="Container")
    return control("GUIExpandingComposite", -26, (2, 1, 6), [
        gui_object(x, y, w, h, oid), children([expand, body]),
        Block("GUIExpandingComposite", [
            Value("Headline", escape(headline)), Value("FontID", FNT_KEYBOARD), Value("ImageCollapsed", IMG_BUTTON_RIGHT),
            Value("ImageExpanded", IMG_BUTTON_DOWN),
            Block("Animation", [Value("Animated", "true"), Value("DurationCollapse", 300),
                                Value("DurationExpand", 300)])])], note)


def fragment_container(x, y, w, h, fragment, oid=0, note=None):
    """Shows another dialog file inside itself."""
    return control("GUIFragmentContainer", -55, (1, 1, 6), [
        gui_object(x, y, w, h, oid), children([]),
        Block("GUIFragmentContainer", [Value("FragmentFileName", fragment), Value("AutoSize", "false")])], note)


def centre_focus_container(x, y, w, h, items, centre_x, centre_y, oid=0, note=None):
    """Slides itself so that its focussed child rests on a centre point;
    dragging moves the focus to the next child."""
    return control("GUICenterFocusContainer", -30, (3, 1, 6), [
        gui_object(x, y, w, h, oid), children(items),
        Block("GUICenterFocusContainer", [
            Value("CenterOnChildrenOnly", "true"), Value("InertiaX", f(4)), Value("InertiaY", f(4)),
            Value("CenterX", f(centre_x)), Value("CenterY", f(centre_y)), Value("VerticalDragSensitivity", 0),
            Value("HorizontalDragSensitivity", 40)])], note)


def page_container(x, y, w, h, pages, current=0, oid=0, note=None):
    """Pages side by side, swiped; radio images mark the current page."""
    return control("GUIPageContainer", -63, (2, 1, 6), [
        gui_object(x, y, w, h, oid), children(pages),
        Block("GUIPageContainer", [
            Value("Orientation", OR_HORIZONTAL), Value("DragActive", "true"), Value("DragDistance", f(10)),
            Value("SwipeDistance", f(60)), Value("Overshoot", f(60)), Value("CurrentIndex", current),
            Value("BackgroundImageID", 0), nine_patch(),
            Block("Indicators", [Value("Alignment", 1), Value("IndicatorActive", IMG["RB_SELECTED"]["normal"]),
                                 Value("IndicatorInactive", IMG["RB_NOTSELECTED"]["normal"]),
                                 Value("IndicatorWidth", f(24)), Value("IndicatorHeight", f(24)),
                                 Value("IndicatorNavigation", "true")]),
            Block("NormalEasing", [Value("EasingType", 19), Value("EasingDuration", 500)]),
            Block("BounceEasing", [Value("EasingType", 19), Value("EasingDuration", 500)])])], note)


def group_container(x, y, w, h, caption, items, oid=0, note=None):
    """A frame with a caption in its top edge round its children. The frame's
    right edge lies at the container's right edge less the margin, which
    without a margin is the first pixel outside the container: a margin of one
    pixel keeps it inside."""
    return control("GUIGroupContainer", -61, (1, 1, 6), [
        gui_object(x, y, w, h, oid), children(items),
        Block("GUIGroupContainer", [
            Value("FrameMarginX", f(1)), Value("FrameMarginY", f(12)), Value("FrameColor", hexa(0xFF9AA5B1)),
            Value("AutoSize", "false"),
            text(caption, len(caption) * 12 + 8, 24, x=12, valign=V_TOP, auto_size=False,
                 colour=colours(CAPTION, CAPTION, GRAYED_TEXT, CAPTION))])],
        note)


def tab_item(title, items, w, h):
    return control("GUITabItem", -53, (1, 1, 6), [
        gui_object(0, 0, w, h), children(items),
        Block("GUITabItem", [Value("Text", escape(title)), Value("TextID", 0)])])


def tab_container(x, y, w, h, pages, button_height=48, oid=0, note=None):
    """Pages under a row of tab buttons. The buttons are not written: the
    container makes one for every page when it is read, with the page's
    headline as its label and the key images of the built-in look."""
    box = control("GUITabButtonBox", -24, (1, 1, 6), [gui_object(0, 0, w, button_height), children([])])
    items = [tab_item(title, content, w, h - button_height) for title, content in pages]
    area = control("GUITabClientArea", -67, (1, 1, 6), [gui_object(0, button_height, w, h - button_height),
                                                       children(items)])
    keys = IMG["KEYBOARDBTN"]
    images = [("NotSelectedStandard", keys["normal"]), ("NotSelectedHighlighted", keys["highlighted"]),
              ("NotSelectedPressed", keys["pressed"]), ("NotSelectedFocussed", keys["focussed"]),
              ("NotSelectedGrayedOut", keys["grayed"])] + [
        ("Selected" + s, keys["pressed"]) for s in ("Standard", "Highlighted", "Pressed", "Focussed", "GrayedOut")]
    return control("GUITabContainer", -51, (2, 1, 6), [
        gui_object(x, y, w, h, oid), children([box, area]),
        Block("GUITabContainer", [
            Value("Alignment", 0), Value("ActiveTabIndex", 0),
            Block("ButtonBox", [Value("ButtonWidth", f(100)), Value("ButtonHeight", f(button_height)),
                                Value("MaxButtonWidth", f(w)), Value("MaxButtonHeight", f(button_height)),
                                Value("AutoSizeButtons", "true"), Value("CenterButtons", "false")]),
            Block("Images", [Value(n, i) for n, i in images] + [nine_patch(5, 5, 5, 5)]),
            Value("FontID", FNT_DEFAULT), Value("TextColorStandard", PROP_TEXT_COLOR),
            Value("TextColorHighlighted", PROP_TEXT_COLOR), Value("TextColorPressed", PROP_TEXT_COLOR),
            Value("TextColorGrayedOut", hexa(GRAYED_TEXT))])], note)


def layer_container(x, y, w, h, items, oid=0, note=None):
    """Draws its children into a display layer of their own; this board has
    one layer only, so the children are drawn into the main one."""
    return control("GUILayerContainer", -65, (3, 1, 6), [
        gui_object(x, y, w, h, oid), children(items),
        Block("GUILayerContainer", [Value("LayerID", 0), Value("UserContent", "false"),
                                    Value("ApplyClipping", "false")])], note)


# ---------------------------------------------------------------------------
# Charts. Their values come from the application at run time: the chart's from
# the data pool, whose file the gallery brings; the graph's functions and the
# plot's values would come from code, so those two show their axes.

INK = 0xFF1F2933
ACCENT = 0xFF2563EB
HELPER = 0xFFD3D9E0


def chart(x, y, w, h, oid=0, note=None):
    """Bars of two series side by side, with their values from the data pool
    (GalleryData.xml names the chart's object ID). The X axis is a plain line:
    it has a label at every tick of its scaling, and with one interval over the
    six values that is a lone 0."""
    def colour_list(tag, count_tag, *c):
        return Block(tag, [Value(count_tag, len(c))] + [Value("Color", hexa(i)) for i in c])
    return control("GUIChart", -54, (2, 6), [
        gui_object(x, y, w, h, oid),
        Block("GUIChart", [
            Value("ImageIDBackground", 0),
            Block("Representation", [Value("DataRepresentation", 3), Value("X-Axis-Representation", 1),
                                     Value("Y-Axis-Representation", 3), Value("TextFontID", FNT_DEFAULT),
                                     Value("TextColor", hexa(CAPTION)), Value("AxisLineWidth", f(2)),
                                     Value("AxisColor", hexa(INK)), Value("PointSize", f(8))]),
            Block("HelperLines", [Value("AxisAlignment", 3), Value("HorizontalColor", hexa(HELPER)),
                                  Value("VerticalColor", hexa(HELPER))]),
            Value("DrawLineWidth", f(3)), colour_list("DrawLineColor", "LineColors", ACCENT),
            colour_list("DrawPointColor", "PointColors", ACCENT), colour_list("BarColor", "BarColors", ACCENT, 0xFFA8C7FA),
            Value("MinValueX", f(0)), Value("MaxValueX", f(6)), Value("MinValueY", f(0)), Value("MaxValueY", f(10)),
            Value("RestrictNavigation", "true"), Value("ScalingXAxis", 1), Value("ScalingYAxis", 2),
            Value("LengthOfScaling", f(6)), Value("ZoomFactorX", f(1.2)), Value("ZoomFactorY", f(1.2)),
            Value("StartValueX", 0),
            Block("Selection", [Value("EnableSelection", "false"), Value("SelectionColor", hexa(ACCENT)),
                                Value("PointSelectionTolerance", f(0))])])], note)


def graph(x, y, w, h, oid=0, note=None):
    return control("GUIGraph", -66, (1, 6), [
        gui_object(x, y, w, h, oid),
        Block("GUIGraph", [
            Block("X-Axis", [Value("AxisStyle", 0), Value("Scaling", f(0.05)), Value("Label-Spacing", 40),
                             Value("LogBase", 10), Value("Value-Spacing", 5)]),
            Block("Y-Axis", [Value("AxisStyle", 0), Value("Scaling", f(0.05)), Value("Label-Spacing", 40),
                             Value("LogBase", 10)]),
            Value("OffsetX", f(0)), Value("OffsetY", f(0)), Value("Font", FNT_DEFAULT),
            Value("AxisColor", hexa(INK)), Value("AxisLineWidth", f(2)),
            Block("HelperLines", [Value("AxisAlignment", 3), Value("HelperColor", hexa(HELPER)),
                                  Value("HelperLineWidth", f(1))]),
            Value("LineColors", 1), Value("Color", hexa(ACCENT)), Value("DrawLineWidth", f(2)),
            Value("Interactive", "true")])], note)


def plot(x, y, w, h, oid=0, note=None):
    return control("GUIPlot", -9, (1, 6), [
        gui_object(x, y, w, h, oid),
        Block("GUIPlot", [
            Value("NumberOfDataSources", 1), Value("BufferSize", 200), Value("AutomaticRefresh", "false"),
            Value("RefreshInterval", 100), Value("RetainValues", "true"), Value("Label-Spacing", 30),
            Value("ScalingX", f(10)), Value("ScalingY", f(0.5)), Value("Offset", f(0)), Value("PaddingX", f(44)),
            Value("PaddingY", f(8)), Value("Font", FNT_DEFAULT), Value("AxisColor", hexa(INK)),
            Value("AxisLineWidth", f(2)), Value("LineColors", 1), Value("Color", hexa(ACCENT)),
            Value("DrawLineWidth", f(1)), Value("Interactive", "true")])], note)


# ---------------------------------------------------------------------------
# Keyboards.

KBD_LAYOUT_ENGLISH = -3


def keyboard(x, y, w, h, oid=0, note=None):
    """The button keyboard: it builds one image button per key of the English
    layout when it is read; a key types into the focussed object."""
    keys = IMG["KEYBOARDBTN"]
    return control("GUIKeyboard", -5, (3, 1, 6), [
        gui_object(x, y, w, h, oid), children([]),
        Block("GUIKeyboard", [
            Value("Layout", KBD_LAYOUT_ENGLISH), Value("TargetObject", 0)] +
            colours(PROP_TEXT_COLOR, PROP_TEXT_COLOR, GRAYED_TEXT, PROP_TEXT_COLOR) + [
            Value("Font", FNT_KEYBOARD), Value("ImageIDNormal", keys["normal"]),
            Value("ImageIDHighlighted", keys["highlighted"]), Value("ImageIDPressed", keys["pressed"]),
            Value("ImageIDGrayedOut", keys["grayed"]), Value("ImageIDFocused", keys["focussed"])])], note)


def onscreen_keyboard(x, y, w, h, target, oid=0, note=None):
    """The on-screen keyboard: it draws the keys of the English layout itself,
    shows the touched key pressed and types into its target. (Its bubble over
    the touched key is switched off: the keyboard draws only inside its own
    area, so the bubble of a key in the top row would be cut off at the
    keyboard's top edge, and the key would show blank while it is held.)"""
    keys = IMG["KEYBOARDBTN"]
    return control("OnScreenKeyboard", -70, (3, 6), [
        gui_object(x, y, w, h, oid),
        Block("GUIOnscreenKeyboard", [
            Value("Layout", KBD_LAYOUT_ENGLISH), Value("Font", FNT_KEYBOARD), Value("FontColor", PROP_TEXT_COLOR),
            Value("FontColorSelected", PROP_TEXT_COLOR), Value("ButtonImage", keys["normal"]),
            Value("BackgroundColor", hexa(0xFFE4E9F0)), Value("ButtonImageSelected", keys["pressed"]),
            Value("BackgroundColorSelected", hexa(0xFFA8C7FA)), Value("OverlayImage", keys["pressed"]),
            Value("BackgroundColorOverlay", hexa(0xFFA8C7FA)), Value("UseOverlay", "false"),
            Value("AllowSubChars", "true"), nine_patch(5, 5, 5, 5), Value("TargetObject", target)])], note)


# ---------------------------------------------------------------------------
# The frame: a row of tabs over a page area. Every page is a dialog file of its
# own (Gallery_<name>.xml) that its tab loads into the page area in place of
# the page shown before, so that one page at a time is in memory.

W, H = 800, 480
TAB_HEIGHT = 48
PAGE_W, PAGE_H = W, H - TAB_HEIGHT
GALLERY, TABS, PAGE_AREA, PAGE = 1, 2, 3, 10
ICON_FILL_OBJECT = 5


def load_page_command(name):
    """Loads the page's dialog file into the page area and deletes the page
    shown before. Every page's root has the same object ID, and the new page is
    attached behind the old one, so the old one is the first the deletion
    finds."""
    return Block("GUILoadDialogCommand", [
        Value("CommandClassID", -2), Value("ClassVersion", 1), Value("DialogFileName", "Gallery_" + name),
        Value("ParentObjectID", PAGE_AREA), Value("DeleteObjectID", PAGE), Value("ClassVersion", 1),
        Value("AdditionalCmdCount", 0)])


def tab(x, w, name, selected):
    """A tab: a radio button drawn with the key images over its whole area."""
    keys = IMG["KEYBOARDBTN"]
    selected_images = dict(normal=keys["pressed"], highlighted=keys["pressed"], pressed=keys["pressed"],
                           grayed=keys["pressed"], focussed=keys["pressed"])
    return control("GUIRadioButton", -14, (3, 1, 4, 2, 6), [
        gui_object(x, 0, w, TAB_HEIGHT), load_page_command(name),
        text(name, w, TAB_HEIGHT, halign=H_CENTERED, colour=colours(PROP_TEXT_COLOR, PROP_TEXT_COLOR, GRAYED_TEXT,
                                                                    PROP_TEXT_COLOR)),
        Block("GUIBaseCheckBox", [Value("Selected", b(selected)), Value("CheckBoxLayout", ICON_FILL_OBJECT)] +
              rect(0, 0, w, TAB_HEIGHT)),
        Block("GUIRadioButton", selectable_images(("SelectedID", "NotSelectedID"), selected_images, keys) +
              [nine_patch(5, 5, 5, 5)])], "The tab of the page " + name + ".")


# What each kind of control on a page is, written in front of its record.
CONTROL_NOTES = {
    "GUIBaseButton": "A base button: a capsule in the property colours, no images.",
    "GUIButton": "A button: its five state images stretched as nine-patch pictures.",
    "GUIBlendButton": "A blend button: fades from one state image to the next.",
    "GUIIconButton": "An icon button: a button with an icon over its image.",
    "GUIPrimitiveButton": "A primitive button: child objects show its states.",
    "GUICheckBox": "A check box with the built-in images.",
    "GUIBaseCheckBox": "A base check box, drawn in the property colours.",
    "GUIRadioButtonGroup": "A radio button group: one of its buttons is selected.",
    "GUISlider": "A slider with the built-in track and knob.",
    "GUIBaseSlider": "A base slider, drawn with lines in the property colours.",
    "GUIProgressBar": "A progress bar on the slider's track.",
    "GUIRangeSlider": "A range slider: two knobs on one track.",
    "SegmentBar": "A segment bar of key images.",
    "GUIRadialProgressBar": "A radial progress bar: a ring in the property colours.",
    "GUIRadialSlider": "A radial slider: the ring with the slider's knob.",
    "GUIGauge": "A gauge: a needle over the knob's face.",
    "GUIKnob": "A knob: the built-in handle turned over the built-in face.",
    "GUICircularSlider": "A circular slider: the slider's knob on a circle.",
    "GUIClock": "A clock on the knob's face, running.",
    "GUICalendar": "A calendar of one month.",
    "GUIListBox": "A list box of twenty items, with a scroll bar.",
    "GUIComboBox": "A combo box: a header and a list that opens below it.",
    "GUIWheel": "A wheel of numbers.",
    "GUIWheelContainer": "A wheel container of texts.",
    "GUICarousel": "A carousel of cards.",
    "GUIBaseTextField": "A base text field: a text on a plain colour.",
    "GUIScrollingTextField": "A scrolling text field: a ticker.",
    "GUIInputField": "An input field with the built-in images.",
    "GUIBaseInputField": "A base input field, drawn in the property colours.",
    "GUIEdit": "An edit: the single-line editor alone.",
    "GUIBaseMessageBox": "A message box.",
    "GUIScrollView": "A scroll view with both scroll bars.",
    "GUITouchScrollView": "A touch scroll view.",
    "GUIImage": "An image: the knob's face.",
    "GUIImageStack": "An image stack.",
    "GUIAnimatedImage": "An animated image.",
    "GUIVideo": "A video: the gallery's clip, looping.",
    "GUISplitContainer": "A split container.",
    "GUIExpandingComposite": "An expanding composite: a section that folds.",
    "GUIGroupContainer": "A group container: a captioned frame.",
    "GUIRepositionCompositeObject": "A reposition composite: children in a row.",
    "GUIFragmentContainer": "A fragment container: shows GalleryFragment.xml.",
    "GUICenterFocusContainer": "A centre-focus container.",
    "GUIPageContainer": "A page container of three pages.",
    "GUILayerContainer": "A layer container.",
    "GUIChart": "A chart.",
    "GUIGraph": "A graph.",
    "GUIPlot": "A plot.",
    "GUITabContainer": "A tab container of three pages.",
    "OnScreenKeyboard": "The on-screen keyboard.",
    "GUIKeyboard": "The button keyboard.",
}


def page(items, note):
    """The root of a page's dialog file: as large as the page area, on the
    gallery's background. Every control on it gets a note of what it is."""
    for item in items:
        if isinstance(item, Block) and item.note is None:
            item.note = CONTROL_NOTES.get(item.tag)
    root = composite(0, 0, PAGE_W, PAGE_H, [shape(0, 0, PAGE_W, PAGE_H, BACKGROUND)] + items, oid=PAGE, note=note)
    return "<Dialog>\n<FileVersion>1</FileVersion>\n" + render([root]) + "</Dialog>\n"


LEFT, RIGHT = 24, 424


def page_buttons():
    return page([
        Note("Buttons, each in the look of its state: normal, highlighted, pressed, grayed out, focussed."),
        label(LEFT, 12, 360, "Base button"),
        base_button(LEFT, 38, 170, 48, "Base button", oid=1001),
        label(LEFT, 96, 360, "Button"),
        button(LEFT, 122, 170, 48, "Button", oid=1002),
        button(LEFT + 186, 122, 170, 48, "Grayed out", oid=1003, grayed=True),
        label(LEFT, 180, 360, "Blend button"),
        blend_button(LEFT, 206, 170, 48, "Blend", oid=1004),
        label(LEFT, 264, 360, "Icon button"),
        icon_button(LEFT, 290, 170, 48, "Icon", IMG_BUTTON_RIGHT, ARROW, oid=1005),
        label(LEFT, 348, 360, "Primitive button"),
        primitive_button(LEFT, 374, 170, 48, "Primitive", oid=1006),

        Note("Check boxes and radio buttons: the picture is as high as the control, the label beside it; the"),
        Note("base ones draw a 26-pixel box or circle where the pictures show theirs."),
        label(RIGHT, 12, 360, "Check box"),
        check_box(RIGHT, 38, 170, 40, "Wi-Fi", oid=1011),
        check_box(RIGHT + 186, 38, 170, 40, "Bluetooth", selected=True, oid=1012),
        check_box(RIGHT, 86, 170, 40, "Locked", grayed=True, oid=1013),
        check_box(RIGHT + 186, 86, 170, 40, "Locked", selected=True, grayed=True, oid=1014),
        label(RIGHT, 136, 360, "Base check box"),
        base_check_box(RIGHT, 162, 170, 40, "Base box", selected=True, oid=1015),
        label(RIGHT, 212, 360, "Radio buttons in a group"),
        radio_group(RIGHT, 238, 360, 88, [
            radio_button(0, 0, 170, 40, "Small", oid=1021),
            radio_button(186, 0, 170, 40, "Medium", selected=True, oid=1022),
            radio_button(0, 48, 170, 40, "Large", oid=1023),
            radio_button(186, 48, 170, 40, "Huge", grayed=True, oid=1024),
        ], oid=1020),
        label(RIGHT, 336, 360, "Base radio buttons"),
        radio_group(RIGHT, 362, 360, 40, [
            base_radio_button(0, 0, 170, 40, "Day", selected=True, oid=1031),
            base_radio_button(186, 0, 170, 40, "Night", oid=1032),
        ], oid=1030),
    ], "Page 1: buttons, check boxes and radio buttons.")


def page_sliders():
    return page([
        Note("Sliders and bars: each shows a value of its range; the sliders take touches and drags."),
        label(LEFT, 12, 360, "Slider"),
        slider(LEFT, 38, 360, 40, 40, oid=2001),
        label(LEFT, 88, 360, "Base slider"),
        base_slider(LEFT, 114, 360, 40, 70, oid=2002),
        label(LEFT, 164, 360, "Progress bar"),
        progress_bar(LEFT, 196, 360, 12, 65, oid=2003),
        label(LEFT, 220, 360, "Progress bar, busy"),
        progress_bar(LEFT, 252, 360, 12, 20, activity=True, oid=2004),
        label(LEFT, 276, 360, "Range slider"),
        range_slider(LEFT, 302, 360, 40, 25, 70, oid=2005),
        label(LEFT, 352, 360, "Segment bar"),
        segment_bar(LEFT, 378, 360, 36, 5, 8, oid=2006),

        label(RIGHT, 12, 170, "Radial progress"),
        radial_progress_bar(RIGHT + 5, 42, 160, 70, oid=2011),
        label(RIGHT + 190, 12, 170, "Radial slider"),
        radial_slider(RIGHT + 195, 42, 160, 40, oid=2012),
        label(RIGHT, 220, 360, "Vertical slider"),
        slider(RIGHT + 60, 250, 40, 170, 30, orientation=OR_VERTICAL, oid=2013),
        slider(RIGHT + 200, 250, 40, 170, 80, orientation=OR_VERTICAL, grayed=True, oid=2014),
    ], "Page 2: sliders, progress bars, range slider, segment bar and radial bars.")


def page_dials():
    ring = 160  # the size of the knob's face and handle
    return page([
        Note("Round controls: a gauge shows a value, the knob and the circular slider take drags."),
        label(LEFT, 12, 180, "Gauge"),
        gauge(LEFT + 10, 42, ring, 60, oid=3001),
        label(LEFT + 200, 12, 180, "Knob"),
        knob(LEFT + 210, 42, ring, 30, oid=3002),
        label(LEFT, 220, 180, "Circular slider"),
        shape(LEFT + 30, 270, ring - 40, ring - 40, 0, 0xFFC5CCD6, kind=PS_ELLIPSE, thickness=6.0, filled=False,
              note="The path of the circular slider's knob."),
        circular_slider(LEFT + 10, 250, ring, 25, oid=3003),
        label(LEFT + 200, 220, 180, "Clock"),
        clock(LEFT + 210, 250, ring, 10, 8, 30, oid=3004),
        label(RIGHT, 12, 352, "Calendar"),
        calendar(RIGHT, 38, 352, 382, 14, 3, 2025, oid=3005),
    ], "Page 3: gauge, knob, circular slider, clock and calendar.")


FRUITS = ["Apple", "Apricot", "Banana", "Blackberry", "Blueberry", "Cherry", "Coconut", "Cranberry", "Date",
          "Fig", "Grape", "Guava", "Kiwi", "Lemon", "Lime", "Mango", "Melon", "Orange", "Papaya", "Peach"]
COLOURS = ["Red", "Orange", "Yellow", "Green", "Blue", "Indigo", "Violet"]


def page_lists():
    return page([
        Note("Lists: a list box of twenty items with its scroll bar, a combo box that opens below its"),
        Note("header, a wheel of numbers, a wheel container of texts and a carousel of cards."),
        label(LEFT, 12, 260, "List box"),
        list_box(LEFT, 38, 260, 382, FRUITS, selected=2, oid=4001),
        label(300, 12, 220, "Combo box"),
        combo_box(300, 38, 220, 48, COLOURS, 4, oid=4002),
        label(540, 12, 110, "Wheel"),
        wheel(540, 38, 110, 200, 0, 59, 30, oid=4003),
        label(660, 12, 120, "Wheel box"),
        wheel_container(660, 38, 116, 200, [m[:3] for m in MONTHS], 2, oid=4004),
        selection_band(660, 38, 116, note="The band over the wheel container's selected row."),
        label(300, 252, 476, "Carousel"),
        carousel(300, 278, 476, 142, [str(i) for i in range(1, 9)], oid=4005),
    ], "Page 4: list box, combo box, wheel, wheel container and carousel.")


def page_text():
    return page([
        Note("Texts and text input: tap an input field to edit it (the keys page has keyboards)."),
        label(LEFT, 12, 360, "Text field"),
        framed_text_field(LEFT, 38, 360, 48, "A text on the input field's face", single=True, valign=V_CENTERED),
        label(LEFT, 94, 360, "Base text field"),
        base_text_field(LEFT, 120, 360, 48, "A text on a plain colour", 0xFFDBE7FD),
        label(LEFT, 176, 360, "Scrolling text field"),
        scrolling_text_field(LEFT, 202, 360, 48, "This line is longer than its field, so it runs through it."),
        label(LEFT, 258, 360, "Rich text"),
        rich_text_field(LEFT, 284, 360, 136, "<b>Bold</b>, <i>italic</i> and <color ff2563eb>blue</color ff2563eb> text"
                        "<ul><li>a list item</li><li>another one</li></ul>"),
        label(RIGHT, 12, 360, "Input field"),
        input_field(RIGHT, 38, 360, 48, "Edit me", oid=5001, edit_oid=5002),
        input_field(RIGHT, 94, 360, 48, "Grayed out", oid=5003, grayed=True),
        label(RIGHT, 150, 360, "Base input field"),
        base_input_field(RIGHT, 176, 360, 48, "Base field", oid=5004),
        label(RIGHT, 232, 170, "Edit"),
        edit(RIGHT, 258, 170, 40, "Plain edit", oid=5005),
        shape(RIGHT, 298, 170, 2, 0xFF9AA5B1, note="A line under the edit, which draws no frame of its own."),
        label(RIGHT + 190, 232, 170, "Message box"),
        message_box(RIGHT + 190, 258, 170, 162, "Tap OK to close me.", oid=5006),
    ], "Page 5: text fields, rich and scrolling text, input fields, an edit and a message box.")


def shapes_row(x, y):
    return [
        shape(x, y, 56, 56, 0xFFDBE7FD, ACCENT, thickness=2.0, note="Geometry objects: rectangle, ellipse, ring, arc."),
        shape(x + 72, y, 56, 56, 0xFFDBE7FD, ACCENT, kind=PS_ELLIPSE, thickness=2.0),
        shape(x + 144, y, 56, 56, ACCENT, ACCENT, kind=PS_RING, ring_width=10.0, start=0.0, end=270.0),
        shape(x + 216, y, 56, 56, 0xFF5B8DEF, 0xFF5B8DEF, kind=PS_ARC, start=30.0, end=300.0),
    ]


def page_views():
    grid = [shape(0, 0, 500, 300, 0xFFFFFFFF)] + [
        card(20 + (i % 4) * 120, 20 + (i // 4) * 70, 100, 50, "Cell %d" % (i + 1)) for i in range(16)]
    column = [shape(0, 0, 360, 620, 0xFFFFFFFF)] + [card(16, 16 + i * 60, 328, 48, "Row %d" % (i + 1)) for i in range(10)]
    return page([
        Note("Views and pictures: scroll views show a larger area, the pictures are the built-in images."),
        label(LEFT, 12, 360, "Scroll view"),
        scroll_view(LEFT, 38, 360, 196, grid, 500, 300, oid=6001),
        label(LEFT, 242, 360, "Touch scroll view: drag it"),
        touch_scroll_view(LEFT, 268, 360, 152, column, 360, 620, oid=6002),
        label(RIGHT, 12, 100, "Image"),
        image(RIGHT, 38, 96, 96, IMG_KNOB_BG, oid=6011),
        label(RIGHT + 110, 12, 130, "Image stack"),
        image_stack(RIGHT + 120, 38, 96, 96, [IMG["CHECKBOX_SELECTED"]["normal"], IMG["RB_SELECTED"]["normal"],
                                              IMG_SLD_KNOB_NORMAL], oid=6012),
        label(RIGHT + 250, 12, 110, "Animated"),
        animated_image(RIGHT + 250, 38, 96, 96, [IMG_SLD_KNOB_NORMAL, IMG_SLD_KNOB_HIGHLIGHTED, IMG_SLD_KNOB_PRESSED],
                       400, oid=6013),
        label(RIGHT, 144, 360, "Geometry objects"),
    ] + shapes_row(RIGHT, 170) + [
        label(RIGHT, 236, 360, "Video"),
        video(RIGHT, 262, 200, 150, VIDEO_CLIP, oid=6021),
    ], "Page 6: scroll views, images, geometry objects and video.")


def page_layout():
    chips = [card(0, 0, 60, 40, n) for n in ("One", "Two", "Six")]
    focus_row = [button(i * 110, 8, 100, 48, "Item %d" % (i + 1)) for i in range(6)]
    pages = [composite(0, 0, 352, 96, [card(8, 8, 336, 80, "Page %d: swipe" % (i + 1))]) for i in range(3)]
    return page([
        Note("Containers that arrange, fold, split, load or move their children."),
        label(LEFT, 12, 360, "Split container: drag the handle"),
        split_container(LEFT, 38, 360, 96,
                        base_text_field(0, 0, 176, 96, "Left", 0xFFDBE7FD, halign=H_CENTERED),
                        base_text_field(0, 0, 176, 96, "Right", 0xFFE4E9F0, halign=H_CENTERED), 180, oid=7001),
        label(LEFT, 144, 360, "Expanding composite"),
        expanding_composite(LEFT, 170, 360, 124, "Details", [
            base_text_field(0, 0, 360, 40, "Folds in and out", 0xFFFFFFFF),
            base_text_field(0, 0, 360, 40, "with its headline", 0xFFFFFFFF)], oid=7002),
        group_container(LEFT, 304, 144, 116, "Group", [card(12, 36, 120, 48, "Framed")], oid=7003),
        label(LEFT + 160, 304, 200, "Reposition"),
        reposition(LEFT + 160, 340, 200, 48, chips, base=REPOSITION_ALIGN_LEFT, gap=10.0, oid=7004),
        label(RIGHT, 12, 352, "Fragment container"),
        fragment_container(RIGHT, 38, 352, 96, "GalleryFragment", oid=7011),
        label(RIGHT, 144, 352, "Centre-focus container: drag"),
        composite(RIGHT, 170, 352, 64, [
            centre_focus_container(0, 0, 660, 64, focus_row, 126, 0, oid=7012)], oid=7013,
            note="A clipping frame round the centre-focus container."),
        label(RIGHT, 242, 352, "Page container: swipe"),
        page_container(RIGHT, 268, 352, 124, pages, oid=7014),
        layer_container(RIGHT, 396, 352, 24, [text_field(0, 0, 352, 24, "Layer container: drawn in layer 0",
                                                           colour=colours(CAPTION, CAPTION, GRAYED_TEXT, CAPTION))],
                        oid=7015),
    ], "Page 7: split, expanding, group, reposition, fragment, centre-focus, page and layer containers.")


def page_charts():
    sheets = [(title, [base_text_field(0, 0, 352, 116, body, 0xFFFFFFFF, halign=H_CENTERED)])
              for title, body in (("First", "The first page"), ("Second", "The second page"), ("Third", "The third"))]
    return page([
        Note("Charts, graphs and plots take their values from the application while it runs; here they show"),
        Note("their axes. Beside the plot, a tab container with three pages."),
        label(LEFT, 12, 360, "Chart"),
        chart(LEFT, 38, 360, 180, oid=8001),
        label(RIGHT, 12, 352, "Graph"),
        graph(RIGHT, 38, 352, 180, oid=8002),
        label(LEFT, 230, 360, "Plot"),
        plot(LEFT, 256, 360, 164, oid=8003),
        label(RIGHT, 230, 352, "Tab container"),
        tab_container(RIGHT, 256, 352, 164, sheets, oid=8004),
    ], "Page 8: chart, graph, plot and tab container.")


# A keyboard's four rows of keys, 42 pixels apart: a key's picture keeps a
# transparent pixel round its face, so each key shows 40 pixels high.
KEYBOARD_H = 4 * 42


def page_keys():
    first = 70
    second = first + KEYBOARD_H + 24
    return page([
        Note("Keyboards: the on-screen keyboard types into the input field above it; the button keyboard"),
        Note("types into whatever has the focus."),
        input_field(LEFT, 2, 752, 44, "", oid=9001, edit_oid=9002),
        label(LEFT, first - 23, 752, "On-screen keyboard", h=22),
        onscreen_keyboard(LEFT, first, 752, KEYBOARD_H, 9002, oid=9003),
        label(LEFT, second - 23, 752, "Button keyboard", h=22),
        keyboard(LEFT, second, 752, KEYBOARD_H, oid=9004),
    ], "Page 9: the on-screen keyboard and the button keyboard.")


def fragment():
    """The dialog that the fragment container of page 7 shows."""
    root = composite(0, 0, 352, 96, [
        base_text_field(0, 0, 352, 96, "Loaded from a file of its own", 0xFFDBE7FD, halign=H_CENTERED),
    ], oid=7100, note="A small dialog of its own, shown inside the gallery's fragment container.")
    return "<Dialog>\n<FileVersion>1</FileVersion>\n" + render([root]) + "</Dialog>\n"


PAGES = [("Buttons", page_buttons), ("Sliders", page_sliders), ("Dials", page_dials), ("Lists", page_lists),
         ("Text", page_text), ("Views", page_views), ("Layout", page_layout), ("Charts", page_charts),
         ("Keys", page_keys)]


def gallery():
    """The gallery's start dialog: the tabs and the page area, which shows the
    first page through a fragment container until a tab loads another."""
    w = W / len(PAGES)
    tabs = radio_group(0, 0, W, TAB_HEIGHT, [tab(i * w, w, name, i == 0) for i, (name, _) in enumerate(PAGES)],
                       oid=TABS, note="The tabs: a radio button per page; selecting one loads its page.")
    area = composite(0, TAB_HEIGHT, PAGE_W, PAGE_H, [
        fragment_container(0, 0, PAGE_W, PAGE_H, "Gallery_" + PAGES[0][0], oid=PAGE,
                           note="The first page, until a tab replaces it.")], oid=PAGE_AREA,
        note="The page area, which holds the page shown.")
    root = composite(0, 0, W, H, [area, tabs], oid=GALLERY, note="The gallery of controls.")
    return "<Dialog>\n<FileVersion>1</FileVersion>\n" + render([root]) + "</Dialog>\n"


def fonts():
    """The built-in fonts and the gallery's: bold, italic and bold italic for
    the rich text."""
    entries = [("DejaVuSans.ttf", 24, 0, "built-in keyboard font"), ("DejaVuSans.ttf", 20, 0, "built-in default font"),
               ("", 0, 0, "no font"), ("DejaVuSans-Bold.ttf", 20, 0, "bold"), ("DejaVuSans-Oblique.ttf", 20, 0, "italic"),
               ("DejaVuSans-BoldOblique.ttf", 20, 0, "bold italic")]
    return render([Block("Fonts", [Value("FileVersion", 1), Value("IDofFirstFont", -2), Value("FontCount", len(entries))] +
                         [Block("Font", [Value("FontPath", p), Value("FontSize", s), Value("FontStyle", st),
                                         Value("Permanent", "false"), Value("Comment", c)]) for p, s, st, c in entries])])


# ---------------------------------------------------------------------------
# The run-time configuration and the font list.


CHART_VALUES = [[3, 5, 4, 7, 6, 8], [2, 4, 6, 5, 7, 6]]


def data_pool():
    """The data pool: one entry of two rows (the chart's two series) of six
    values, bound to the chart by its object ID."""
    values = [Block("Value", [Value("ClassVersion", 2), Value("PropertyType", 1), Value("PropertyValue", f(v))])
              for row in CHART_VALUES for v in row]
    entry = Block("DataPoolEntry", [Value("NumberOfObservers", 1), Block("Observers", [Value("ObserverObjectID", 8001)]),
                                    Value("RowCount", len(CHART_VALUES)), Value("ColumnCount", len(CHART_VALUES[0]))]
                  + [item for v in values for item in v.items])
    return render([Block("DataPool", [Value("FileVersion", 3), Value("IDofFirstEntry", 1), Value("NumberOfEntries", 1),
                                      entry])])


VIDEO_CLIP = 1


def general_resources():
    """The built-in keyboard layouts (as in resources/standard/) and the
    gallery's video clip, which the build draws (GalleryClip.avi)."""
    entries = [("KeyboardLayout_German.xml", "German keyboard layout"),
               ("KeyboardLayout_English.xml", "English keyboard layout"),
               ("KeyboardLayout_Russian.xml", "Russian keyboard layout"),
               ("KeyboardLayout_Arabic.xml", "Arabic keyboard layout"), ("", "no resource"),
               ("GalleryClip.avi", "the video clip")]
    return render([Block("GeneralResources", [
        Value("FileVersion", 1), Value("IDofFirstResource", -4), Value("ResourceCount", len(entries))] + [
        Block("Resource", [Value("ResourcePath", p), Value("Permanent", "false"), Value("Comment", c)])
        for p, c in entries])])


def config():
    """The run-time configuration: the built-in resource set (images, fonts,
    properties, keyboard layouts) and the gallery as the start dialog."""
    v = Value
    return render([Block("Configuration", [
        v("FileVersion", 5),
        Block("Display", [v("ScreenWidth", W), v("ScreenHeight", H), v("Resizable", "false")]),
        Block("Layers", [v("LayerCount", 1), Block("Layer", [
            v("ID", 0), v("Width", W), v("PaddedWidth", W), v("Height", H), v("ColorFormat", 0x02000000),
            v("BufferCount", 2)])]),
        v("ResourcePathPrefix", ""),
        Block("Resources", [v("Animations", ""), v("Images", "standard"), v("Fonts", "gallery"), v("Sounds", ""),
                            v("GeneralResources", "gallery"), v("DataPool", "GalleryData"), v("Properties", "standard"),
                            v("Language", "")]),
        v("BackgroundEnabled", "true"), v("BackgroundColor", hexa(BACKGROUND)), v("Dialog", "Gallery"),
        v("StreamingMode", 0), v("ProfilingActive", "false"), v("GfxWrap", 1), v("FntWrap", 0),
        v("FTCacheSize", 16384), v("FTMaxFaces", 10),
    ])])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                                 "resources", "gallery")
    files = [("StreamRuntimeConfig.xml", config()), ("Gallery.xml", gallery()), ("GalleryFragment.xml", fragment()),
             ("fonts_gallery.xml", fonts()), ("GalleryData.xml", data_pool()),
             ("other_resources_gallery.xml", general_resources())] + [("Gallery_%s.xml" % name, make()) for name, make in PAGES]
    for name, content in files:
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as out:
            out.write(content)


if __name__ == "__main__":
    main()


