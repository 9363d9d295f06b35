"""The buttons: one raised-button template and a table of what differs between them (size, colour,
icon and label). Icons are drawn around a point, so moving a label moves its icon with it."""

from . import palette as P
from .shapes import face_brackets, raised, star
from .svg import Svg, circle, d, path, points, rect, stroke, text


# [SECTION] Icons, each drawn from an anchor point

def icon_venus(cx, cy):
    size = 116  # the sign's height scale
    ring_y = cy - 35
    ring = size * 0.42
    top = ring_y + ring
    return [circle(cx, ring_y, ring, fill="none", stroke=P.INK, stroke_width=size * 0.14),
            stroke(d("M{},{} L{},{} M{},{} L{},{}", cx, top, cx, top + size * 0.61, cx - 29, cy + 52,
                     cx + 29, cy + 52), P.INK, size * 0.14)]


def icon_mars(cx, cy):
    size = 116
    tip_x, tip_y = cx + 67.28, cy - 73.28
    return [circle(cx - 13.92, cy + 7.92, size * 0.42, fill="none", stroke=P.INK, stroke_width=size * 0.14),
            stroke(d("M{},{} L{},{} M{},{} L{},{} L{},{}", cx + 20.88, cy - 26.88, tip_x, tip_y,
                     tip_x - 44.08, tip_y, tip_x, tip_y, tip_x, tip_y + 44.08), P.INK, size * 0.14)]


def icon_camera(cx, top, lens):
    """A camera body 60 wide with its viewfinder bump; `lens` shows through the lens ring."""
    return [rect(cx - 30, top + 8, 60, 40, 8, fill=P.INK), rect(cx - 12, top, 24, 10, 3, fill=P.INK),
            circle(cx, top + 28, 13, fill=lens), circle(cx, top + 28, 7, fill=P.INK)]


def icon_photo(cx, top, paper):
    """A framed landscape: two hills and a sun."""
    left = cx - 32
    return [rect(left, top, 64, 48, 6, fill=P.INK), rect(left + 6, top + 6, 52, 36, 3, fill=paper),
            path(d("M{},{} L{},{} L{},{} L{},{} L{},{} Z", left + 6, top + 42, left + 24, top + 20,
                   left + 36, top + 32, left + 44, top + 24, left + 58, top + 42), fill=P.INK),
            circle(left + 46, top + 16, 5, fill=P.INK)]


def icon_back(left, cy):
    """An arrow pointing left, its point at `left`."""
    return [stroke(d("M{},{} L{},{} M{},{} L{},{} L{},{}", left + 25, cy, left + 1, cy, left + 11, cy - 11,
                     left, cy, left + 11, cy + 11), P.INK, 6)]


def icon_again(left, cy):
    """A circular arrow: scan again."""
    return [stroke(d("M{},{} A12,12 0 1 1 {},{}", left + 10, cy + 2, left + 2, cy - 11), P.INK, 5),
            path(d("M{},{} L{},{} L{},{} Z", left, cy - 19, left + 12, cy - 12, left, cy - 4), fill=P.INK)]


def icon_share(left, cy):
    """Three joined dots."""
    return [stroke(points((left + 18, cy - 10), (left + 1, cy), (left + 18, cy + 10)), P.INK, 4),
            circle(left + 19, cy - 11, 7, fill=P.INK), circle(left, cy, 7, fill=P.INK),
            circle(left + 19, cy + 11, 7, fill=P.INK)]


def icon_face_scan(left, top, colour):
    """The scan glyph: a smiling face inside four corner brackets, 67.2 across."""
    unit = 2.8
    return face_brackets(left, top, 24 * unit, colour, 5) + [
        circle(left + 8.5 * unit, top + 10 * unit, 1.75 * unit, fill=colour),
        circle(left + 15.5 * unit, top + 10 * unit, 1.75 * unit, fill=colour),
        stroke(d("M{},{} Q{},{} {},{}", left + 8 * unit, top + 15.5 * unit, left + 12 * unit, top + 19 * unit,
                 left + 16 * unit, top + 15.5 * unit), colour, 4)]


# [SECTION] The table

# What goes on a button is a function of its width and height, made by one of these.
def _gender(icon, label):
    return lambda w, h: [circle(w / 2, 140, 92, fill=P.WHITE, opacity=0.9)] + icon(w / 2, 140) + [
        text(w / 2, 294, label, 40, P.INK, bold=True, anchor="middle", room=w - 40)]


def _icon_over_label(icon, label):
    return lambda w, h: icon + [text(w / 2, 114, label, 28, P.INK, bold=True, anchor="middle", room=w - 32)]


# The result's three buttons share one size of label, the least that reads on a narrow phone, and
# give it the button's whole width under the icon, where a translation has room to be longer.
RESULT_LABEL_SIZE = 21


def _icon_above_small_label(icon, half_width, label):
    """The icon centred in the top half (`half_width` is half the icon's width) and the label under it."""
    return lambda w, h: icon(w / 2 - half_width, 34) + [
        text(w / 2, 76, label, RESULT_LABEL_SIZE, P.INK, bold=True, anchor="middle", room=w - 24)]


def _label(label):
    return lambda w, h: [text(w / 2, 57, label, 32, P.INK, bold=True, anchor="middle", room=w - 30)]


BUTTONS = [
    ("femaleBtn", 260, 350, 12, 40, P.PINK, P.PINK_LIP, _gender(icon_venus, "FEMALE")),
    ("maleBtn", 260, 350, 12, 40, P.CYAN, P.CYAN_LIP, _gender(icon_mars, "MALE")),
    ("makeBtn", 260, 150, 10, 32, P.MINT, P.MINT_LIP, _icon_over_label(icon_camera(130, 26, P.MINT), "USE CAMERA")),
    ("insertBtn", 260, 150, 10, 32, P.ORANGE, P.ORANGE_LIP, _icon_over_label(icon_photo(130, 26, P.ORANGE), "PICK A PHOTO")),
    ("sexBtn", 172, 96, 8, 26, P.LAVENDER, P.LAVENDER_LIP, _icon_above_small_label(icon_back, 12.5, "BACK")),
    ("newBtn", 172, 96, 8, 26, P.MINT, P.MINT_LIP, _icon_above_small_label(icon_again, 11, "SCAN AGAIN")),
    ("shareBtn", 172, 96, 8, 26, P.CYAN, P.CYAN_LIP, _icon_above_small_label(icon_share, 9.5, "SHARE")),
    ("yes", 210, 100, 10, 30, P.YELLOW, P.YELLOW_LIP, _label("YES!")),
    ("no", 210, 100, 10, 30, P.LAVENDER, P.LAVENDER_LIP, _label("NOT NOW")),
]


def button(name, width, height, lip, corner, face, lip_colour, content):
    doc = Svg(width, height)
    doc.add(raised(width, height, lip, corner, face, lip_colour), content(width, height))
    return doc


# [SECTION] Round buttons and the scan control's own frames

def camera_switch():
    """cameraBtn: switch between the front and back cameras, over the live picture."""
    doc = Svg(88, 88)
    doc.add(circle(44, 44, 42, fill=P.INK, opacity=0.82), circle(44, 44, 40, fill="none", stroke=P.WHITE, stroke_width=3),
            rect(22, 32, 44, 30, 6, fill=P.WHITE), rect(35, 27, 18, 8, 3, fill=P.WHITE),
            circle(44, 47, 10, fill=P.INK), circle(44, 47, 6, fill=P.CYAN),
            stroke("M24,24 A26,26 0 0 1 58,18", P.CYAN, 4), path("M58,11 L64,20 L53,22 Z", fill=P.CYAN),
            stroke("M64,70 A26,26 0 0 1 30,72", P.CYAN, 4), path("M30,79 L24,70 L35,68 Z", fill=P.CYAN))
    return doc


def rate_star():
    """feedbackButton: the gold star that opens the rate prompt."""
    doc = Svg(88, 88)
    doc.add(circle(44, 46, 42, fill=P.GOLD), circle(44, 43, 41, fill=P.YELLOW),
            circle(44, 43, 36, fill="none", stroke=P.WHITE, stroke_width=3, opacity=0.7),
            star(44, 45, 26, 11, fill=P.INK))
    return doc


def scan_ready():
    """scanBtn frame 1: the SCAN button."""
    doc = Svg(360, 150)
    doc.add(raised(360, 150, 12, 44, P.YELLOW, P.YELLOW_LIP), icon_face_scan(41.453, 32.4, P.INK),
            text(136.053, 91, "SCAN", 60, P.INK, bold=True, room=360 - 136.053 - 14))
    return doc


def scan_no_face():
    """scanBtn frame 2: no face was found."""
    doc = Svg(520, 170)
    doc.add(raised(520, 170, 10, 40, P.CORAL, P.CORAL_LIP), circle(84, 78, 44, fill=P.WHITE, opacity=0.9),
            circle(70, 70, 5, fill=P.INK), circle(98, 70, 5, fill=P.INK),
            stroke("M68,100 Q84,86 100,100", P.INK, 5),
            text(150, 72, "NO FACE FOUND", 37, P.INK, bold=True, room=352),
            text(150, 110, ["Face the camera in good light", "and try again."], 21, P.INK, step=28, room=352))
    return doc


def scan_scanning():
    """scanBtn frame 3, shown for the whole scan. It stays still while the net moves, so it shows
    what is going on (the scan glyph crossed by the beam, "hold still") and no figure of progress,
    which would read as stuck."""
    doc = Svg(360, 150)
    doc.add(raised(360, 150, 12, 44, P.NIGHT, P.NIGHT_PANEL, gloss=False),
            rect(3, 3, 354, 132, 41, fill="none", stroke=P.CYAN, stroke_width=4),
            icon_face_scan(30, 32.4, P.CYAN),
            rect(20, 64, 87.2, 4, 2, fill=P.MINT),
            text(120, 72, "SCANNING", 36, P.CYAN, bold=True, room=224),
            text(121, 106, "Hold still...", 22, P.WHITE, room=223))
    return doc


def pieces():
    """Every button, by file name."""
    out = {name + ".svg": button(name, *rest) for name, *rest in BUTTONS}
    out["cameraBtn.svg"] = camera_switch()
    out["feedbackButton.svg"] = rate_star()
    out["scanBtn-01.svg"] = scan_ready()
    out["scanBtn-02.svg"] = scan_no_face()
    out["scanBtn-03.svg"] = scan_scanning()
    return out
