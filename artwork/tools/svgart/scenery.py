"""The stage's two backgrounds and the pieces that sit on them: the banner, the scanner's label
strip, the picture area's face guide and the rate prompt's panel."""

from . import palette as P
from .shapes import sparkle, star
from .svg import Svg, circle, el, ellipse, linear_gradient, path, radial_gradient, rect, stroke, text

STAGE_W, STAGE_H = 640, 1136

# [SECTION] Confetti: (kind, x, y, size, colour). A sparkle's size is its reach from its centre, a
# chip's is its angle (chips are 12 x 5), a dot's its radius.
SPARKLE, CHIP, DOT = "sparkle", "chip", "dot"
MINT, YELLOW, PINK, CYAN, LAVENDER = P.MINT, P.YELLOW, P.PINK, P.CYAN, P.LAVENDER

# The gender screen: a band under the top and one above the floor.
CONFETTI_GENDER = [
    (SPARKLE, 296.2, 74.8, 10.4, MINT),
    (SPARKLE, 165, 94.3, 10.2, MINT),
    (SPARKLE, 117.1, 54.3, 10.6, YELLOW),
    (CHIP, 387.226, 77.635, 167, MINT),
    (DOT, 439.458, 82.006, 4.585, LAVENDER),
    (SPARKLE, 99.8, 45.2, 10.1, PINK),
    (SPARKLE, 233.1, 77.3, 9.6, PINK),
    (SPARKLE, 319.9, 83, 8.6, MINT),
    (SPARKLE, 345.6, 104.5, 8.2, YELLOW),
    (SPARKLE, 184.8, 53.1, 7.4, YELLOW),
    (CHIP, 123.902, 53.272, 175, YELLOW),
    (SPARKLE, 70.3, 46.8, 10.9, YELLOW),
    (CHIP, 268.712, 35.843, 69, PINK),
    (CHIP, 238.446, 54.897, 30, YELLOW),
    (DOT, 137.298, 86.561, 5.391, YELLOW),
    (SPARKLE, 158.8, 74.7, 10.9, MINT),
    (DOT, 454.761, 63.538, 4.262, MINT),
    (DOT, 176.433, 51.584, 5.655, LAVENDER),
    (SPARKLE, 175.4, 61.5, 7.4, LAVENDER),
    (DOT, 564.651, 47.059, 4.831, CYAN),
    (DOT, 485.145, 60.894, 4.748, YELLOW),
    (SPARKLE, 191.5, 78.1, 7.5, CYAN),
    (CHIP, 363.636, 96.589, 46, PINK),
    (CHIP, 383.622, 54.865, 63, PINK),
    (DOT, 432.695, 42.678, 5.85, LAVENDER),
    (DOT, 511.095, 78.283, 3.327, MINT),
    (DOT, 326.178, 50.414, 5.471, MINT),
    (CHIP, 368.233, 53.475, 17, PINK),
    (SPARKLE, 133.2, 68.3, 8.1, LAVENDER),
    (DOT, 528.68, 46.318, 4.234, YELLOW),
    (DOT, 194.532, 33.728, 4.717, CYAN),
    (CHIP, 135.789, 58.972, 168, MINT),
    (SPARKLE, 436.5, 71.8, 10.7, PINK),
    (CHIP, 307.396, 58.598, 5, CYAN),
    (DOT, 307.285, 959.586, 3.033, CYAN),
    (SPARKLE, 257.4, 942.3, 9.4, MINT),
    (CHIP, 349.095, 959.759, 94, PINK),
    (SPARKLE, 151.1, 970.8, 7.8, YELLOW),
    (CHIP, 326.76, 966.866, 22, MINT),
    (DOT, 79.302, 932.735, 5.968, LAVENDER),
    (CHIP, 281.905, 949.968, 138, MINT),
    (CHIP, 226.27, 957.965, 13, PINK),
    (SPARKLE, 347.6, 952.8, 8.6, YELLOW),
    (SPARKLE, 368, 951.5, 9.6, MINT),
    (DOT, 111.332, 938.634, 4.089, CYAN),
    (DOT, 415.057, 960.32, 4.006, YELLOW),
    (SPARKLE, 199.5, 1062.4, 9.7, PINK),
    (DOT, 504.615, 1060.64, 4.594, PINK),
    (DOT, 176.954, 1046.79, 5.052, MINT),
    (DOT, 569.003, 1074.72, 5.382, PINK),
    (SPARKLE, 514.2, 1045.5, 10.8, MINT),
    (SPARKLE, 466.9, 1045.3, 10.1, PINK),
    (CHIP, 352.069, 1052.18, 163, CYAN),
    (CHIP, 226.881, 1039.69, 67, LAVENDER),
]

# The photo screen: one band above the floor, between the buttons.
CONFETTI_PHOTO = [
    (SPARKLE, 152.5, 962.8, 7.9, CYAN),
    (DOT, 466.317, 976.943, 4.583, LAVENDER),
    (SPARKLE, 464.2, 881.7, 7.6, LAVENDER),
    (SPARKLE, 445.7, 990.6, 11, YELLOW),
    (DOT, 455.351, 928.812, 3.987, MINT),
    (DOT, 318.776, 893.897, 5.223, CYAN),
    (SPARKLE, 114.2, 977, 9.2, YELLOW),
    (SPARKLE, 241.5, 938.2, 8.9, PINK),
    (DOT, 480.072, 888.955, 5.906, PINK),
    (CHIP, 516.983, 970.575, 18, LAVENDER),
    (DOT, 131.239, 937.159, 5.769, MINT),
    (CHIP, 513.78, 929.152, 128, CYAN),
    (DOT, 262.889, 999.381, 5.502, MINT),
    (DOT, 149.472, 965.92, 3.21, MINT),
]


def confetti(pieces):
    out = []
    for kind, x, y, size, colour in pieces:
        if kind == SPARKLE:
            out.append(sparkle(x, y, size, fill=colour, opacity=0.5))
        elif kind == CHIP:
            out.append(rect(x, y, 12, 5, 2, fill=colour, opacity=0.5,
                            transform="rotate(%s %.1f %.1f)" % (size, x, y)))
        else:
            out.append(circle(x, y, size, fill=colour, opacity=0.55))
    return out


# [SECTION] The stage and its backdrop

# The night-time stage: a sky, a glow, a checker floor, curtains at the sides and a valance along
# the top. It is the display's backdrop, not the screens': the app draws each piece out to the
# display's edges whatever its shape (scene.json "backdrop" says how), so the screens' own
# backgrounds hold only what is theirs, on nothing.
FLOOR_TILE = 40
FLOOR_LINE = 4
VALANCE_H = 36
CURTAIN_W = 60
GLOW_AT = (320, 560)
GLOW_R = (380, 420)


def sky():
    """Stretched over the whole display."""
    doc = Svg(STAGE_W, STAGE_H)
    doc.add(el("defs", linear_gradient("bg", [(0, P.NIGHT_TOP), (0.55, P.NIGHT), (1, P.NIGHT_DEEP)])),
            rect(0, 0, STAGE_W, STAGE_H, fill="url(#bg)"))
    return doc


def glow():
    """The light on the stage, drawn whole (scene.json places its canvas on the stage's units)."""
    rx, ry = GLOW_R
    doc = Svg(2 * rx, 2 * ry)
    doc.add(el("defs", radial_gradient("glow", [(0, P.GLOW, 0.45), (1, P.GLOW, 0)])),
            ellipse(rx, ry, rx, ry, fill="url(#glow)"))
    return doc


def floor():
    """Along the display's bottom edge, repeated across: the stage's width of tiles."""
    doc = Svg(STAGE_W, FLOOR_TILE + FLOOR_LINE)
    doc.add([rect(x, FLOOR_LINE, FLOOR_TILE, FLOOR_TILE,
                  fill=P.FLOOR_LIGHT if (x // FLOOR_TILE) % 2 == 0 else P.FLOOR_DARK)
             for x in range(0, STAGE_W, FLOOR_TILE)])
    doc.add(rect(0, 0, STAGE_W, FLOOR_LINE, fill=P.YELLOW, opacity=0.6))
    return doc


def curtain(right):
    """At the display's left or right edge, as high as the display."""
    doc = Svg(CURTAIN_W, STAGE_H)
    edge = "M0,0 L60,0 Q44,300 52,560 Q40,820 56,1136 L0,1136 Z"
    if right:
        edge = "M60,0 L0,0 Q16,300 8,560 Q20,820 4,1136 L60,1136 Z"
    doc.add(el("defs", linear_gradient("cur", [(k / 4, colour) for k, colour in enumerate(P.CURTAIN)], x2=1, y2=0)),
            path(edge, fill="url(#cur)"))
    return doc


def valance():
    """Along the display's top edge, repeated across: the scalloped pelmet and its gold rim."""
    doc = Svg(STAGE_W, VALANCE_H)
    scallops = " ".join("Q%d,36 %d,0" % (x + 20, x + 40) for x in range(0, STAGE_W, 40))
    doc.add(path("M0,0 L0,0 %s L640,0 Z" % scallops, fill=P.VALANCE),
            rect(0, 0, STAGE_W, 8, fill=P.YELLOW, opacity=0.9))
    return doc


def stage(*content):
    """A screen's own background: what is drawn on the stage's backdrop, on nothing."""
    doc = Svg(STAGE_W, STAGE_H)
    doc.add(content)
    return doc


def background_gender():
    return stage(confetti(CONFETTI_GENDER),
                 text(320, 486, "Who is stepping in?", 34, P.WHITE, bold=True, anchor="middle", room=460),
                 text(320, 1012, "Just for fun. No photo leaves your phone.", 20, P.STAGE_TEXT_SOFT, anchor="middle",
                      room=460, step=26, lines=2))


def background_photo():
    """The photo screen, with the small title and the bezel the picture area sits in."""
    return stage(rect(72, 182, 496, 496, 40, fill=P.NIGHT_PANEL),
                 rect(78, 188, 484, 484, 36, fill="none", stroke=P.CYAN, stroke_width=4, opacity=0.8),
                 confetti(CONFETTI_PHOTO),
                 text(70, 84, "scanbooth", 40, P.YELLOW, bold=True, translate=False),
                 star(322.2, 64, 12, 5, fill=P.PINK), star(348.2, 48, 7, 3, fill=P.CYAN))


# [SECTION] Pieces on the stage

def banner():
    """topBanner: the marquee with the app's name, lit by two rows of bulbs."""
    doc = Svg(540, 250)
    doc.add(el("defs", linear_gradient("ban", [(0, P.BANNER_TOP), (1, P.NIGHT)])),
            rect(0, 10, 540, 240, 44, fill=P.NIGHT_PANEL), rect(0, 0, 540, 238, 44, fill="url(#ban)"),
            rect(14, 14, 512, 210, 34, fill="none", stroke=P.YELLOW, stroke_width=4))
    bulbs = 16
    for k in range(bulbs):
        x = 44 + k * (496 - 44) / (bulbs - 1)
        for y in (14, 224):
            doc.add(circle(x, y, 7, fill=P.BULB), circle(x, y, 4, fill=P.WHITE))
    doc.add(text(270, 128, "scanbooth", 64, P.YELLOW, bold=True, anchor="middle", translate=False),
            text(270, 184, "Which creature are you?", 30, P.WHITE, bold=True, anchor="middle", room=470),
            star(52, 70, 15, 6, fill=P.PINK), star(488, 70, 15, 6, fill=P.CYAN))
    return doc


def scanner_label():
    """net2: the "CREATURE SCANNER 3000" strip above the picture area."""
    doc = Svg(460, 40)
    doc.add(rect(0, 0, 460, 40, 20, fill=P.NIGHT_PANEL),
            rect(2, 2, 456, 36, 18, fill="none", stroke=P.CYAN, stroke_width=2, opacity=0.6),
            [circle(26 + 24 * k, 20, 7, fill=colour) for k, colour in enumerate((P.PINK, P.YELLOW, P.MINT))],
            text(84, 28, "CREATURE SCANNER 3000", 20, P.CYAN, bold=True, room=300))
    # A little level meter.
    for k, bar in enumerate((16, 10, 4, 16)):
        doc.add(rect(394 + 14 * k, 20 - bar / 2, 8, bar, 2, fill=P.MINT, opacity=0.8))
    return doc


def scanner_bed():
    """The picture area's ground: a soft glow and a faint grid, which read the same however much
    of them a picture covers."""
    doc = Svg(460, 460)
    doc.add(el("defs", radial_gradient("vc", [(0, P.AREA_GLOW), (1, P.AREA_EDGE)], cy=0.45, r=0.7)),
            rect(0, 0, 460, 460, fill="url(#vc)"))
    for k in range(9):
        at = 45 + 46 * k
        doc.add(rect(at, 0, 2, 460, fill=P.WHITE, opacity=0.04), rect(0, at, 460, 2, fill=P.WHITE, opacity=0.04))
    return doc


def face_guide():
    """videoCont: the picture area, asking for a face. Whatever is placed in the area sits over it,
    and the bands beside a letterboxed picture or a small camera show the area as it is, so the
    guide keeps to the middle that every placed source covers (a 320x240 camera: x 110 to 350; a
    16:9 picture: y 101 to 359). Beyond that the area is only its ground."""
    doc = scanner_bed()
    doc.add(ellipse(230, 214, 90, 106, fill=P.WHITE, opacity=0.05),
            ellipse(230, 214, 90, 106, fill="none", stroke=P.CYAN, stroke_width=4, stroke_dasharray="16 10",
                    stroke_linecap="round"),
            stroke("M196,196 Q206,189 216,196 M244,196 Q254,189 264,196 M210,262 Q230,276 250,262", P.CYAN, 3,
                   opacity=0.45),
            text(230, 350, "Place a face here", 20, P.WHITE, bold=True, anchor="middle", room=400))
    return doc


def rate_panel():
    """feedbackMenu: the rate prompt's panel (its two buttons are yes and no)."""
    doc = Svg(520, 400)
    doc.add(rect(6, 14, 508, 386, 44, fill=P.SHADOW, opacity=0.6), rect(0, 0, 516, 390, 42, fill=P.CREAM),
            rect(4, 4, 508, 382, 38, fill="none", stroke=P.YELLOW, stroke_width=6))
    for k in range(5):
        doc.add(star(150 + 55 * k, 70, 24, 10, fill=P.YELLOW),
                star(150 + 55 * k, 70, 24, 10, fill="none", stroke=P.GOLD, stroke_width=2.5, stroke_linejoin="round"))
    doc.add(text(258, 150, "Enjoying scanbooth?", 38, P.INK, bold=True, anchor="middle", room=460),
            text(258, 198, ["Rate us! It takes two taps and", "helps more creatures get found."], 22, P.INK_SOFT,
                 anchor="middle", step=30, room=460))
    return doc


def pieces():
    return {"background1.svg": background_gender(), "background2.svg": background_photo(), "topBanner.svg": banner(),
            "backdrop-sky.svg": sky(), "backdrop-glow.svg": glow(), "backdrop-floor.svg": floor(),
            "backdrop-curtain-left.svg": curtain(False), "backdrop-curtain-right.svg": curtain(True),
            "backdrop-valance.svg": valance(),
            "net2.svg": scanner_label(), "videoCont.svg": face_guide(),
            "feedbackMenu.svg": rate_panel()}
