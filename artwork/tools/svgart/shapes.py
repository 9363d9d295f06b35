"""Shapes that several kinds of artwork share: the raised button, stars, sparkles, brackets."""

import math

from .palette import GLOSS_CORNER, GLOSS_HEIGHT, GLOSS_OPACITY, WHITE
from .svg import path, points, rect, stroke


def raised(width, height, lip, corner, face, lip_colour, gloss=True):
    """A chunky button: a darker lip `lip` units deep beneath the face, and a glossy highlight."""
    body = height - lip
    parts = [rect(0, lip, width, body, corner, fill=lip_colour), rect(0, 0, width, body, corner, fill=face)]
    if gloss:
        parts.append(rect(12, 6, width - 24, body * GLOSS_HEIGHT, corner * GLOSS_CORNER, fill=WHITE,
                          opacity=GLOSS_OPACITY))
    return parts


def star_points(cx, cy, outer, inner, tips=5):
    """A star with its first tip straight up, rounded to tenths as it was first drawn."""
    corners = []
    for k in range(2 * tips):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / tips
        corners.append(("%.1f" % (cx + radius * math.cos(angle)), "%.1f" % (cy + radius * math.sin(angle))))
    return points(*corners, "Z")


def star(cx, cy, outer, inner, **attrs):
    return path(star_points(cx, cy, outer, inner), **attrs)


def sparkle(cx, cy, size, **attrs):
    """A four-pointed twinkle: long points `size` from the centre, a narrow waist."""
    return path(star_points(cx, cy, size, 4, tips=4), **attrs)


def bracket(x, y, dx, dy, colour, width, **attrs):
    """A corner bracket with its corner at (x, y), arms dx across and dy up or down."""
    return stroke(points((x, y + dy), (x, y), (x + dx, y)), colour, width, **attrs)


def face_brackets(left, top, size, colour, width):
    """The scan glyph's four corner brackets around a face, `size` across."""
    arm = size * 0.2917
    right, bottom = left + size, top + size
    return [bracket(left, top, arm, arm, colour, width), bracket(right, top, -arm, arm, colour, width),
            bracket(left, bottom, arm, -arm, colour, width), bracket(right, bottom, -arm, -arm, colour, width)]
