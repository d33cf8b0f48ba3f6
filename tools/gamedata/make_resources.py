#!/usr/bin/env python3
"""Writes the maze game's resource files into resources/game/: the run-time
configuration, the dialogs Menu, Level_Tutorial, Level_1 and Overlay, the font
list and the language file. The dialogs are drawn with geometry objects, and
the hard-mode check box with the built-in images; the build packs the built-in
resource set (resources/standard/, the built-in images and properties) and the
DejaVu Sans font in beside these files.

    tools/gamedata/make_resources.py [folder]
"""
import os
import sys

# Object IDs the game code relies on.
DLG_MENU, BALL, BALLSHINE, GOAL, HOLES_HARD, HOLES, OBSTACLES = 1, 2, 3, 4, 5, 6, 7
SCREEN_LOSE, SCREEN_WIN, SCREEN_INFO, VISUAL_GLASSPANE = 8, 9, 10, 11
DLG_LEVEL_TUTORIAL, DLG_OVERLAY, DLG_LEVEL_1, CHECKBOX_HARD_MODE, MENU = 12, 13, 14, 15, 16

# Control class IDs.
GUI_COMPOSITEOBJECT = -21
GUI_GEOMETRYOBJECT = -11
GUI_PRIMITIVEBUTTON = -50
GUI_CHECKBOX = -25
GUI_TEXTFIELD = -43
# The built-in check box images, selected and not, in the order of the record:
# normal, highlighted, pressed, grayed out, focussed.
CHECKBOX_SELECTED_IMAGES = (-2, -4, -3, -1, -5)
CHECKBOX_NOT_SELECTED_IMAGES = (-7, -9, -8, -6, -10)
CMD_CALLAPPLICATION_UID = 0x2712
TT_STANDARD_TEXT = -2

PS_ELLIPSE, PS_RECTANGLE = 4, 5
FONT_LARGE, FONT_NORMAL = 1, 2

# Texts of the language file. Text ID i is line i of the file, counted from 1
# after the byte-order mark; ID 0 is the framework's empty dummy text and has no
# line, so TEXTS[0] is only a place holder and is not written.
TEXTS = [
    "",
    "Tilt Maze",
    "Tutorial",
    "Level 1",
    "Roll the ball into the goal.",
    "Hard mode",
    "Start",
    "You fell into a hole!",
    "You reached the goal!",
    "Button 1: play again    Button 2: menu",
    "Hard mode: more holes.",
]
T_TITLE, T_TUTORIAL, T_LEVEL1, T_HINT, T_HARD, T_START, T_LOST, T_WON, T_INFO, T_HINT1 = range(1, 11)


def tag(name, value):
    return "<%s>%s</%s>\n" % (name, value, name)


def f(value):
    return "%.6f" % value


def b(value):
    return "true" if value else "false"


def color(argb):
    return "0x%08x" % argb


def object_record(x, y, w, h, oid=0, invisible=False, click_through=False, alpha=255):
    return ("<ClassVersion>6</ClassVersion>\n<GUIObject>\n" + tag("XPos", f(x)) + tag("YPos", f(y)) +
            tag("Width", f(w)) + tag("Height", f(h)) + tag("ObjectID", oid) + tag("Focussable", "false") +
            tag("Invisible", b(invisible)) + tag("GrayedOut", "false") + tag("Disabled", "false") +
            tag("ClickThrough", b(click_through)) + tag("Alpha", alpha) + tag("OverriddenNeighbors", "false") +
            "<GUIBehaviour>\n" + tag("BehaviourClassID", 0) + "</GUIBehaviour>\n" +
            "<GUILayouter>\n" + tag("LayouterClassID", 0) + "</GUILayouter>\n</GUIObject>\n")


def composite(x, y, w, h, oid, children, invisible=False, click_through=False):
    return ("<GUICompositeObject>\n" + tag("ControlClassID", GUI_COMPOSITEOBJECT) + tag("ClassVersion", 1) +
            object_record(x, y, w, h, oid, invisible, click_through) + composite_children(children) +
            "</GUICompositeObject>\n")


def composite_children(children):
    return "<Children>\n" + tag("ChildCount", len(children)) + "".join(children) + "</Children>\n"


def shape(x, y, w, h, fill, border=None, kind=PS_RECTANGLE, thickness=0.0, oid=0, invisible=False,
          alpha=255):
    return ("<GUIGeometryObject>\n" + tag("ControlClassID", GUI_GEOMETRYOBJECT) + tag("ClassVersion", 5) +
            object_record(x, y, w, h, oid, invisible, True, alpha) + "<GUIGeometryObject>\n" +
            tag("PrimitiveShape", kind) + tag("Thickness", f(thickness)) +
            tag("BorderColor", color(border if border is not None else fill)) + tag("FillColor", color(fill)) +
            tag("Filled", "true") + tag("StartAngle", f(0)) + tag("EndAngle", f(360)) +
            tag("RotationAngle", f(0)) + tag("RingWidth", f(0)) + "</GUIGeometryObject>\n</GUIGeometryObject>\n")


def no_command():
    return "<GUICommand>\n" + tag("CommandClassID", 0) + "</GUICommand>\n"


def call_api(api, param):
    return ("<CallApplicationAPICmd>\n" + tag("CommandClassID", CMD_CALLAPPLICATION_UID) +
            tag("ClassVersion", 1) + tag("ApplicationAPI", api) + tag("Parameter", param) +
            tag("ClassVersion", 1) + tag("AdditionalCmdCount", 0) + "</CallApplicationAPICmd>\n")


def text(text_id, font, argb, w, h, x=0.0, y=0.0, halign=1, valign=1):
    return ("<GUIText>\n" + tag("TextTypeID", TT_STANDARD_TEXT) + tag("ClassVersion", 7) +
            tag("TextColorStandard", color(argb)) + tag("TextColorHighlighted", color(argb)) +
            tag("TextColorGrayedOut", color(0xFF808080)) + tag("TextColorPressed", color(0xFFFFFF00)) +
            tag("TextFontID", font) + tag("TextFontSpacing", f(0)) + tag("LineSpacing", f(1)) +
            tag("SingleLine", "true") + tag("VerticalAlignment", valign) + tag("HorizontalAlignment", halign) +
            tag("TextXPos", f(x)) + tag("TextYPos", f(y)) + tag("TextWidth", f(w)) + tag("TextHeight", f(h)) +
            tag("AutoSize", "true") + tag("Rotation", 0) + tag("TextID", text_id) + "</GUIText>\n")


def no_text():
    return "<GUIText>\n" + tag("TextTypeID", 0) + "</GUIText>\n"


def label(x, y, w, h, text_id, font=FONT_NORMAL, argb=0xFFFFFFFF, oid=0, halign=1):
    """A text shown by a primitive button without a command (it only draws)."""
    return button(x, y, w, h, text_id, None, [], oid=oid, font=font, text_color=argb, halign=halign,
                  click_through=True)


def button(x, y, w, h, text_id, command, children, oid=0, font=FONT_NORMAL, text_color=0xFFFFFFFF, halign=1,
           click_through=False, looks=(0, 0, 0)):
    """A primitive button. Its own caption is drawn before its children, so
    children lie over it; looks are the IDs of the children shown in the
    standard, pressed and highlighted states."""
    return ("<GUIPrimitiveButton>\n" + tag("ControlClassID", GUI_PRIMITIVEBUTTON) + tag("ClassVersion", 1) +
            tag("ClassVersion", 1) + object_record(x, y, w, h, oid, False, click_through) +
            composite_children(children) + "<GUIPrimitiveButton>\n" +
            (command if command is not None else no_command()) +
            (text(text_id, font, text_color, w, h, halign=halign) if text_id else no_text()) +
            tag("Standard", looks[0]) + tag("Pressed", looks[1]) + tag("Highlighted", looks[2]) +
            tag("GrayedOut", 0) + tag("Focused", 0) + "</GUIPrimitiveButton>\n</GUIPrimitiveButton>\n")


# IDs of a menu button's state looks; they are looked up among the button's own
# children only, so every button may use the same ones.
LOOK_STANDARD, LOOK_PRESSED, LOOK_HIGHLIGHTED = 101, 102, 103


def menu_button(x, y, w, h, text_id, command, oid=0):
    """A button drawn as a coloured box per state with its caption on top: the
    caption is the last child, since the button's own text would lie under the
    state looks."""
    return button(x, y, w, h, None, command, [
        shape(0, 0, w, h, 0xFF2E6FD8, 0xFFFFFFFF, thickness=2.0, oid=LOOK_STANDARD),
        shape(0, 0, w, h, 0xFF1A3F80, 0xFFFFFFFF, thickness=2.0, oid=LOOK_PRESSED, invisible=True),
        shape(0, 0, w, h, 0xFF4A86E8, 0xFFFFFFFF, thickness=2.0, oid=LOOK_HIGHLIGHTED, invisible=True),
        label(0, 0, w, h, text_id),
    ], oid=oid, looks=(LOOK_STANDARD, LOOK_PRESSED, LOOK_HIGHLIGHTED))


def checkbox(x, y, w, h, text_id, oid):
    record = ("<GUICheckBox>\n" + tag("ControlClassID", GUI_CHECKBOX) + tag("ClassVersion", 3) +
              tag("ClassVersion", 4) + tag("ClassVersion", 2) + object_record(x, y, w, h, oid) +
              no_command() + text(text_id, FONT_NORMAL, 0xFFFFFFFF, w - 52, h, x=52, halign=0) +
              "<GUIBaseCheckBox>\n" + tag("Selected", "false") + tag("CheckBoxLayout", 0) +
              tag("ClassVersion", 1) + tag("X", f(0)) + tag("Y", f(0)) + tag("Width", f(h)) +
              tag("Height", f(h)) + "</GUIBaseCheckBox>\n<GUICheckBox>\n")
    for state, image in zip(("Normal", "Highlighted", "Pressed", "GrayedOut", "Focussed"),
                            CHECKBOX_SELECTED_IMAGES):
        record += tag("SelectedImageID" + state, image)
    for state, image in zip(("Normal", "Highlighted", "Pressed", "GrayedOut", "Focussed"),
                            CHECKBOX_NOT_SELECTED_IMAGES):
        record += tag("NotSelectedImageID" + state, image)
    record += ("<NinePatchBorders>\n" + tag("Top", 0) + tag("Bottom", 0) + tag("Left", 0) + tag("Right", 0) +
               "</NinePatchBorders>\n</GUICheckBox>\n</GUICheckBox>\n")
    return record


def dialog(root):
    return "<Dialog>\n" + tag("FileVersion", 1) + root + "</Dialog>\n"


WALL = 0xFF8B5A2B
WALL_EDGE = 0xFF5C3A1A
FLOOR = 0xFF2F4F2F
HOLE = 0xFF101010
GOAL_GREEN = 0xFF30C030
W, H = 800, 480
BALL_SIZE = 28


def walls(rects):
    return [shape(x, y, w, h, WALL, WALL_EDGE, thickness=2.0) for (x, y, w, h) in rects]


def holes(spots, oid, invisible=False):
    return composite(0, 0, W, H, oid, [shape(x - 16, y - 16, 32, 32, HOLE, 0xFF404040, PS_ELLIPSE, 2.0)
                                       for (x, y) in spots], invisible=invisible, click_through=True)


def ball(x, y):
    return composite(x, y, BALL_SIZE, BALL_SIZE, BALL, [
        shape(0, 0, BALL_SIZE, BALL_SIZE, 0xFFC0C0D0, 0xFF606070, PS_ELLIPSE, 2.0),
        shape(6, 6, 8, 8, 0xFFFFFFFF, kind=PS_ELLIPSE, oid=BALLSHINE),
    ], click_through=True)


BORDER = [(0, 0, W, 16), (0, H - 16, W, 16), (0, 0, 16, H), (W - 16, 0, 16, H)]


def level_tutorial():
    # A straight run through the gap of the middle wall leads into the goal;
    # the holes lie off that line.
    inner = BORDER + [(380, 16, 24, 150), (380, 314, 24, 150)]
    return dialog(composite(0, 0, W, H, DLG_LEVEL_TUTORIAL, [
        shape(0, 0, W, H, FLOOR),
        composite(0, 0, W, H, OBSTACLES, walls(inner), click_through=True),
        holes([(74, 400), (560, 110)], HOLES),
        shape(700, 212, 56, 56, GOAL_GREEN, 0xFF107010, PS_ELLIPSE, 3.0, oid=GOAL),
        label(410, 20, 370, 30, T_HINT, argb=0xFFFFFFFF),
        ball(60, 226),
    ]))


def level_1():
    inner = BORDER + [(150, 100, 24, 364), (300, 16, 24, 320), (450, 150, 24, 314), (600, 16, 24, 330)]
    start_menu = composite(200, 150, 400, 180, MENU, [
        shape(0, 0, 400, 180, 0xE0202040, 0xFFFFFFFF, thickness=2.0),
        label(0, 10, 400, 40, T_HINT1),
        checkbox(40, 60, 320, 40, T_HARD, CHECKBOX_HARD_MODE),
        menu_button(120, 115, 160, 50, T_START, call_api("Game", "start")),
    ])
    return dialog(composite(0, 0, W, H, DLG_LEVEL_1, [
        shape(0, 0, W, H, FLOOR),
        composite(0, 0, W, H, OBSTACLES, walls(inner), click_through=True),
        holes([(230, 60), (390, 420)], HOLES),
        holes([(230, 60), (390, 420), (64, 250), (520, 80), (700, 260)], HOLES_HARD, invisible=True),
        shape(700, 390, 56, 56, GOAL_GREEN, 0xFF107010, PS_ELLIPSE, 3.0, oid=GOAL),
        ball(50, 50),
        start_menu,
    ]))


def menu():
    return dialog(composite(0, 0, W, H, DLG_MENU, [
        shape(0, 0, W, H, 0xFF14243C),
        shape(250, 60, 300, 4, 0xFF2E6FD8),
        label(0, 80, W, 70, T_TITLE, FONT_LARGE),
        shape(385, 170, 30, 30, 0xFFC0C0D0, 0xFF606070, PS_ELLIPSE, 2.0),
        menu_button(300, 240, 200, 60, T_TUTORIAL, call_api("switchDialog", "Level_Tutorial")),
        menu_button(300, 330, 200, 60, T_LEVEL1, call_api("switchDialog", "Level_1")),
    ]))


def overlay():
    def screen(oid, text_id, argb):
        return composite(150, 140, 500, 110, oid, [
            shape(0, 0, 500, 110, argb, 0xFFFFFFFF, thickness=3.0),
            label(0, 0, 500, 110, text_id, FONT_LARGE),
        ], invisible=True, click_through=True)
    return dialog(composite(0, 0, W, H, DLG_OVERLAY, [
        shape(0, 0, W, H, 0x80000000, oid=VISUAL_GLASSPANE, invisible=True),
        screen(SCREEN_LOSE, T_LOST, 0xFFB02020),
        screen(SCREEN_WIN, T_WON, 0xFF208020),
        composite(150, 270, 500, 50, SCREEN_INFO, [
            shape(0, 0, 500, 50, 0xFF202040, 0xFFFFFFFF, thickness=2.0),
            label(0, 0, 500, 50, T_INFO),
        ], invisible=True, click_through=True),
    ], click_through=True))


def config():
    return ("<Configuration>\n" + tag("FileVersion", 5) + "<Display>\n" + tag("ScreenWidth", W) +
            tag("ScreenHeight", H) + tag("Resizable", "false") + "</Display>\n<Layers>\n" +
            tag("LayerCount", 1) + "<Layer>\n" + tag("ID", 0) + tag("Width", W) + tag("PaddedWidth", W) +
            tag("Height", H) + tag("ColorFormat", 0x02000000) + tag("BufferCount", 2) + "</Layer>\n</Layers>\n" +
            tag("ResourcePathPrefix", "") + "<Resources>\n" + tag("Animations", "") + tag("Images", "standard") +
            tag("Fonts", "list") + tag("Sounds", "") + tag("GeneralResources", "standard") + tag("DataPool", "") +
            tag("Properties", "standard") + tag("Language", "English.lng") + "</Resources>\n" +
            tag("BackgroundEnabled", "true") + tag("BackgroundColor", "0xff000000") + tag("Dialog", "Menu") +
            tag("StreamingMode", 0) + tag("ProfilingActive", "false") + tag("GfxWrap", 1) + tag("FntWrap", 0) +
            tag("FTCacheSize", 16384) + tag("FTMaxFaces", 10) + "</Configuration>\n")


def fonts():
    """The built-in fonts (IDs -2 and -1, as in resources/standard/fonts_standard.xml),
    the dummy ID 0 (an empty entry, not registered) and the game's two fonts."""
    def font(size, comment):
        path = "DejaVuSans.ttf" if size else ""
        return ("<Font>\n" + tag("FontPath", path) + tag("FontSize", size) + tag("FontStyle", 0) +
                tag("Permanent", "false") + tag("Comment", comment) + "</Font>\n")
    entries = [font(24, "built-in keyboard font"), font(20, "built-in default font"), font(0, "no font"),
               font(40, "DejaVu Sans 40"), font(22, "DejaVu Sans 22")]
    return ("<Fonts>\n" + tag("FileVersion", 1) + tag("IDofFirstFont", -2) + tag("FontCount", len(entries)) +
            "".join(entries) + "</Fonts>\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                                 "resources", "game")
    files = {
        "StreamRuntimeConfig.xml": config(),
        "Menu.xml": menu(),
        "Level_Tutorial.xml": level_tutorial(),
        "Level_1.xml": level_1(),
        "Overlay.xml": overlay(),
        "fonts_list.xml": fonts(),
    }
    for name, content in files.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as out:
            out.write(content)
    with open(os.path.join(folder, "English.lng"), "wb") as out:
        out.write(b"\xef\xbb\xbf" + "\n".join(TEXTS[1:]).encode("utf-8") + b"\n")


if __name__ == "__main__":
    main()
