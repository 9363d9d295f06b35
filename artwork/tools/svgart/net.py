"""The scanner net over the picture area (17 frames, 460 x 460).

Frame 1 is the net at rest: four corner brackets. Frames 2-10 move the beam down from the top edge
to the bottom one, revealing the grid above it and lighting each landmark of a face as it passes;
frames 11-17 bring it back up, joining the landmarks below it into a mesh. Frame 17 leaves the beam
one step below the top, so playing 2-17 in a loop keeps it moving smoothly.

Every frame is worked out from the beam's position, so a frame is added by changing STEPS_DOWN and
STEPS_UP, and the face is changed in FEATURES and JOINS.
"""

from . import palette as P
from .shapes import bracket
from .svg import Svg, circle, el, group, line, linear_gradient, rect

SIZE = 460
STEPS_DOWN = 8                  # frames 2-10: the beam at 0, 1/8, ... 8/8 of the way down
STEPS_UP = 7                    # frames 11-17: back up to 1/8 from the top
STEP = SIZE / STEPS_DOWN
GRID = 46                       # the grid's spacing
TRAIL = 80                      # how far the beam's glow trails behind it
BRACKET_INSET, BRACKET_ARM = 14, 54

# The face's landmarks, feature by feature (the order in which they light up when level), each
# feature's points in the order its outline joins them; a closed outline ends where it starts.
FEATURES = [
    ("forehead", [(140, 95), (230, 68), (320, 95)], False),
    ("left brow", [(150, 150), (180, 140), (210, 148)], False),
    ("right brow", [(250, 148), (280, 140), (310, 150)], False),
    ("left eye", [(160, 185), (184, 176), (206, 186), (184, 194)], True),
    ("right eye", [(254, 186), (276, 176), (300, 185), (276, 194)], True),
    ("nose", [(230, 196), (230, 234), (212, 260), (230, 268), (248, 260)], False),
    ("mouth", [(190, 310), (212, 300), (230, 304), (248, 300), (270, 310), (230, 326)], True),
    ("jaw", [(104, 200), (112, 262), (134, 316), (170, 360), (230, 386), (290, 360), (326, 316), (348, 262), (356, 200)], False),
]
# The mesh draws the outlines in this order, then the joins between features.
OUTLINE_ORDER = ["jaw", "left brow", "right brow", "left eye", "right eye", "nose", "mouth", "forehead"]
JOINS = [
    ((140, 95), (104, 200)), ((320, 95), (356, 200)), ((140, 95), (150, 150)), ((320, 95), (310, 150)),
    ((230, 68), (230, 196)), ((210, 148), (230, 196)), ((250, 148), (230, 196)), ((206, 186), (212, 260)),
    ((254, 186), (248, 260)), ((212, 260), (190, 310)), ((248, 260), (270, 310)), ((190, 310), (134, 316)),
    ((270, 310), (326, 316)), ((230, 326), (230, 386)), ((160, 185), (112, 262)), ((300, 185), (348, 262)),
    ((184, 194), (212, 260)), ((276, 194), (248, 260)),
]


def landmarks():
    return [point for _, points, _ in FEATURES for point in points]


def mesh_edges():
    outlines = {name: (points, closed) for name, points, closed in FEATURES}
    edges = []
    for name in OUTLINE_ORDER:
        points, closed = outlines[name]
        ring = points + [points[0]] if closed else points
        edges += list(zip(ring, ring[1:]))
    return edges + JOINS


def brackets(opacity):
    near, far = BRACKET_INSET, SIZE - BRACKET_INSET
    arm = BRACKET_ARM
    return [bracket(x, y, dx, dy, P.CYAN, 7, opacity=opacity)
            for x, y, dx, dy in ((near, near, arm, arm), (far, near, -arm, arm), (near, far, arm, -arm), (far, far, -arm, -arm))]


def rest_frame():
    doc = Svg(SIZE, SIZE)
    doc.add(brackets(0.7))
    return doc


def sweep_frame(beam, going_down):
    """The net with the beam `beam` units from the top, on its way down or back up."""
    doc = Svg(SIZE, SIZE)
    # The glow is brightest at the beam and fades away behind it.
    fade = [(0, P.CYAN, 0), (1, P.CYAN, 0.45)] if going_down else [(0, P.CYAN, 0.45), (1, P.CYAN, 0)]
    doc.add(el("defs", linear_gradient("tr", fade)), brackets(0.95))

    revealed = beam if going_down else SIZE
    grid = []
    columns = range(1, SIZE // GRID) if revealed > 0 else []
    for k in columns:
        grid.append(line(k * GRID, 0, k * GRID, revealed, stroke=P.CYAN, stroke_width=1.5))
        if k * GRID < revealed:
            grid.append(line(0, k * GRID, SIZE, k * GRID, stroke=P.CYAN, stroke_width=1.5))
    doc.add(group(*grid, opacity=0.28))

    if not going_down:
        joined = [line(a[0], a[1], b[0], b[1]) for a, b in mesh_edges() if min(a[1], b[1]) >= beam]
        doc.add(group(*joined, stroke=P.WHITE, stroke_width=2, opacity=0.75, stroke_linecap="round"))
    for x, y in landmarks():
        if y <= beam or not going_down:
            doc.add(circle(x, y, 7, fill=P.CYAN, opacity=0.55), circle(x, y, 3.5, fill=P.WHITE))

    trail_top = max(0, beam - TRAIL) if going_down else beam
    trail = (beam - trail_top) if going_down else min(TRAIL, SIZE - beam)
    if trail > 0:
        doc.add(rect(0, trail_top, SIZE, trail, fill="url(#tr)"))
    # The bar itself stays whole on the canvas at either edge.
    bar = min(max(beam, 3), SIZE - 3)
    doc.add(rect(0, bar - 3, SIZE, 6, 3, fill=P.CYAN, opacity=0.8), rect(0, bar - 1, SIZE, 2, fill=P.WHITE),
            circle(8, bar, 8, fill=P.WHITE), circle(SIZE - 8, bar, 8, fill=P.WHITE))
    return doc


def frames():
    """Frame number -> drawing, 1-17."""
    out = {1: rest_frame()}
    for k in range(STEPS_DOWN + 1):
        out[2 + k] = sweep_frame(k * STEP, True)
    for k in range(1, STEPS_UP + 1):
        out[2 + STEPS_DOWN + k] = sweep_frame(SIZE - k * STEP, False)
    return out


def pieces():
    return {"net-%02d.svg" % number: doc for number, doc in frames().items()}
