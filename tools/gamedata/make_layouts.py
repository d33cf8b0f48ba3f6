#!/usr/bin/env python3
"""Writes the built-in keyboard layouts (German, English, Russian, Arabic) as
version-2 XML layout files into resources/standard/ (the built-in resource set),
and the general-resource list that gives them the IDs -4 to -1.

    tools/gamedata/make_layouts.py [folder]

Special keys carry the texts the button keyboard turns into its symbols and
codes ("BACK", "SPACE", "ENTER"), page keys the page names ("ABC", "abc",
"123", "SYM"), so that both touch keyboards read the same files.
"""
import os
import sys

KT_PRINTABLE, KT_SPECIAL, KT_SEPARATOR = 1, 2, 3
KT_PAGE = {"ABC": 4, "abc": 5, "123": 6, "SYM": 7}
PT_LOWERCASE, PT_UPPERCASE, PT_NUMBERS, PT_SYMBOLS = 1, 2, 3, 4


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def tag(name, value):
    return "<%s>%s</%s>\n" % (name, value, name)


def key(text, weight=1, subs=""):
    """A key: a printable character, a page or special key name, or "" for a gap."""
    if text in KT_PAGE:
        kind, code = KT_PAGE[text], 0
    elif text == "BACK":
        kind, code = KT_SPECIAL, 8
    elif text == "SPACE":
        kind, code = KT_SPECIAL, 32
    elif text == "ENTER":
        kind, code = KT_SPECIAL, 13
    elif text == "":
        kind, code = KT_SEPARATOR, 0
    else:
        kind, code = KT_PRINTABLE, ord(text)
    out = "<Key>\n" + tag("Type", kind) + tag("String", esc(text)) + tag("Code", "0x%x" % code)
    out += tag("Weight", weight) + tag("NumSubKeys", len(subs))
    for sub in subs:
        out += ("<SubKey>\n" + tag("Type", KT_PRINTABLE) + tag("String", "") + tag("Code", "0x%x" % ord(sub)) +
                "</SubKey>\n")
    return out + "</Key>\n"


def row(keys):
    return "<Row>\n" + tag("NumKeys", len(keys)) + "".join(keys) + "</Row>\n"


def page(kind, rows):
    return "<Page>\n" + tag("Type", kind) + tag("Rows", len(rows)) + "".join(rows) + "</Page>\n"


def letters_page(kind, lines, subs, shift, case):
    rows = [row([key(case(c), 1, case(subs.get(c, ""))) for c in line]) for line in lines[:-1]]
    last = [key(shift, 2)] + [key(case(c), 1, case(subs.get(c, ""))) for c in lines[-1]] + [key("BACK", 2)]
    rows.append(row(last))
    rows.append(row([key("123", 2), key("SPACE", 6), key("ENTER", 2)]))
    return page(kind, rows)


def layout(pages):
    return ("<KeyboardLayout>\n" + tag("Version", 2) + tag("Pages", len(pages)) + "".join(pages) +
            "</KeyboardLayout>\n")


def numbers_page(digits, next_page):
    return page(PT_NUMBERS, [
        row([key(c) for c in digits]),
        row([key(c) for c in "-/:;()$&@\""]),
        row([key("SYM", 2)] + [key(c) for c in ".,?!'"] + [key("BACK", 2)]),
        row([key(next_page, 2), key("SPACE", 6), key("ENTER", 2)]),
    ])


def symbols_page(next_page):
    return page(PT_SYMBOLS, [
        row([key(c) for c in "[]{}#%^*+="]),
        row([key(c) for c in "_\\|~<>\u20ac\u00a3\u00a5\u2022"]),
        row([key("123", 2)] + [key(c) for c in ".,?!'"] + [key("BACK", 2)]),
        row([key(next_page, 2), key("SPACE", 6), key("ENTER", 2)]),
    ])


def upper(text):
    # Letters whose capital is no single character (the sharp s) stay small.
    return "".join(c.upper() if len(c.upper()) == 1 else c for c in text)


def cased(lines, subs):
    return [letters_page(PT_UPPERCASE, lines, subs, "abc", upper),
            letters_page(PT_LOWERCASE, lines, subs, "ABC", str.lower)]


def german():
    lines = ["qwertzuiop\u00fc", "asdfghjkl\u00f6\u00e4", "yxcvbnm\u00df"]
    subs = {"a": "\u00e0\u00e1\u00e2", "e": "\u00e8\u00e9\u00ea\u00eb", "o": "\u00f2\u00f3\u00f4",
            "u": "\u00f9\u00fa\u00fb", "s": "\u015b\u0161"}
    return layout(cased(lines, subs) + [numbers_page("1234567890", "abc"), symbols_page("abc")])


def english():
    lines = ["qwertyuiop", "asdfghjkl", "zxcvbnm"]
    subs = {"a": "\u00e0\u00e1\u00e2\u00e4\u00e5\u00e6\u00e3", "e": "\u00e8\u00e9\u00ea\u00eb",
            "o": "\u00f2\u00f3\u00f4\u00f6\u00f8", "u": "\u00f9\u00fa\u00fb\u00fc", "n": "\u00f1",
            "c": "\u00e7"}
    return layout(cased(lines, subs) + [numbers_page("1234567890", "abc"), symbols_page("abc")])


def russian():
    lines = ["\u0439\u0446\u0443\u043a\u0435\u043d\u0433\u0448\u0449\u0437\u0445",
             "\u0444\u044b\u0432\u0430\u043f\u0440\u043e\u043b\u0434\u0436\u044d",
             "\u044f\u0447\u0441\u043c\u0438\u0442\u044c\u0431\u044e"]
    subs = {"\u0435": "\u0451", "\u044c": "\u044a"}
    return layout(cased(lines, subs) + [numbers_page("1234567890", "abc"), symbols_page("abc")])


def arabic():
    # Arabic letters have no case: one letter page, shown first.
    lines = ["\u0636\u0635\u062b\u0642\u0641\u063a\u0639\u0647\u062e\u062d\u062c",
             "\u0634\u0633\u064a\u0628\u0644\u0627\u062a\u0646\u0645\u0643\u0637",
             "\u0626\u0621\u0624\u0631\u0649\u0629\u0648\u0632\u0638\u062f"]
    subs = {"\u0627": "\u0623\u0625\u0622", "\u064a": "\u0649", "\u0647": "\u0629"}
    rows = [row([key(c, 1, subs.get(c, "")) for c in line]) for line in lines[:-1]]
    rows.append(row([key(c, 1, subs.get(c, "")) for c in lines[-1]] + [key("BACK", 2)]))
    rows.append(row([key("123", 2), key("SPACE", 6), key("ENTER", 2)]))
    letters = page(PT_LOWERCASE, rows)
    digits = "\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669\u0660"
    return layout([letters, numbers_page(digits, "abc"), symbols_page("abc")])


LAYOUTS = [("KeyboardLayout_German.xml", german), ("KeyboardLayout_English.xml", english),
           ("KeyboardLayout_Russian.xml", russian), ("KeyboardLayout_Arabic.xml", arabic)]


def resource_list():
    entries = ""
    for name, _ in LAYOUTS:
        entries += ("<Resource>\n" + tag("ResourcePath", name) + tag("Permanent", "false") +
                    tag("Comment", name[len("KeyboardLayout_"):-4] + " keyboard layout") + "</Resource>\n")
    return ("<GeneralResources>\n" + tag("FileVersion", 1) + tag("IDofFirstResource", -4) +
            tag("ResourceCount", len(LAYOUTS)) + entries + "</GeneralResources>\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                                 "resources", "standard")
    files = dict((name, make()) for name, make in LAYOUTS)
    files["other_resources_standard.xml"] = resource_list()
    for name, content in files.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as out:
            out.write(content)


if __name__ == "__main__":
    main()
