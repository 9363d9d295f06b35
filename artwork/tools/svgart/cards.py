"""The result cards (scanBtn frames 4-27): one template, filled from the creature table.

A card is cream with a lip and a border in the gender's colour, a round badge on the left holding
the creature's face, a star in two corners, and on the right "YOU ARE THE", the adjective, the name
and two short lines.
"""

from . import palette as P
from .creatures import FEMALE, MALE
from .shapes import raised, star
from .svg import Svg, circle, group, rect, text

WIDTH, HEIGHT = 560, 300
LIP, CORNER, BORDER_WIDTH = 10, 38, 6
BADGE_X, BADGE_Y, BADGE_R, BADGE_RIM = 150, 148, 124, 8
FACE_SCALE = 0.92
TEXT_X = 284
TEXT_ROOM = WIDTH - TEXT_X - 14  # up to the border, with a margin
LINE_SIZE = 20  # 11.25 px on a phone 360 px wide, the least anyone is asked to read
LINES_HELD = 3  # what the card holds under the name: a translation may take the third
HEADING = ("YOU ARE THE", 20, P.CARD_HEADING)
ADJECTIVE_SIZE = 36
NAME_SIZE = 44  # the most the animal takes: a translation's longer name keeps at least 0.85 of it
LINE_SPACING = 1.35  # of the lines' font size

GENDERS = [(FEMALE, P.PINK, P.PINK_LIP), (MALE, P.CYAN, P.CYAN_LIP)]


def card(creature, border, lip):
    inset = BORDER_WIDTH / 2
    doc = Svg(WIDTH, HEIGHT)
    doc.add(raised(WIDTH, HEIGHT, LIP, CORNER, P.CREAM, lip, gloss=False),
            rect(inset, inset, WIDTH - 2 * inset, HEIGHT - LIP - 2 * inset, CORNER - inset, fill="none",
                 stroke=border, stroke_width=BORDER_WIDTH),
            circle(BADGE_X, BADGE_Y, BADGE_R, fill=border),
            circle(BADGE_X, BADGE_Y, BADGE_R - BADGE_RIM, fill=creature.badge),
            group(*creature.face, transform="translate(%d,%d) scale(%s)" % (BADGE_X, BADGE_Y, FACE_SCALE)),
            star(40, 40, 14, 6, fill=P.YELLOW),
            star(262, 252, 10, 4, fill=border),
            text(TEXT_X, 64, HEADING[0], HEADING[1], HEADING[2], bold=True, room=TEXT_ROOM),
            text(TEXT_X, 110, creature.adjective.upper(), ADJECTIVE_SIZE, creature.adjective_colour, bold=True,
                 room=TEXT_ROOM, part="adjective"),
            text(TEXT_X, 162, creature.name.upper(), min(NAME_SIZE, creature.name_size), P.INK, bold=True, room=TEXT_ROOM,
                 part="animal"),
            text(TEXT_X, 204, creature.lines, LINE_SIZE, P.INK_SOFT, step=LINE_SPACING * LINE_SIZE, room=TEXT_ROOM,
                 lines=LINES_HELD, part="about"))
    return doc


def pieces():
    out = {}
    frame = 4
    for creatures, border, lip in GENDERS:
        for creature in creatures:
            out["scanBtn-%02d.svg" % frame] = card(creature, border, lip)
            frame += 1
    return out
