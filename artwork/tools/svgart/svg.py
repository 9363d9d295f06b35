"""A small SVG element tree and its pretty-printer.

Only what Qt's SVG renderer (SVG Tiny 1.2) draws is used: plain shapes, paths, linear and radial
gradients and opacity; words are text runs that the app draws itself (Text). Numbers are written
with at most three decimals, so the files read well and diff well, and the same sources always
give the same bytes.
"""

from xml.sax.saxutils import escape, quoteattr


def num(value):
    """A number as the files write it: an integer when it is one, else up to three decimals."""
    if isinstance(value, str):
        return value
    text = ("%.3f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attr_name(name):
    # Python keywords and dashes: stroke_width -> stroke-width, href_ -> href.
    return name.rstrip("_").replace("_", "-")


class Node:
    def __init__(self, tag, attrs=None, children=None, text=None):
        self.tag = tag
        self.attrs = [(name, num(value)) for name, value in (attrs or []) if value is not None]
        self.children = list(children or [])
        self.text = text

    def add(self, *nodes):
        for node in nodes:
            if isinstance(node, (list, tuple)):
                self.add(*node)
            elif node is not None:
                self.children.append(node)
        return self

    def lines(self, depth):
        pad = "  " * depth
        attrs = "".join(" %s=%s" % (name, quoteattr(value)) for name, value in self.attrs)
        if self.text is not None:
            return [pad + "<%s%s>%s</%s>" % (self.tag, attrs, escape(self.text), self.tag)]
        if not self.children:
            return [pad + "<%s%s/>" % (self.tag, attrs)]
        out = [pad + "<%s%s>" % (self.tag, attrs)]
        for child in self.children:
            out.extend(child.lines(depth + 1))
        out.append(pad + "</%s>" % self.tag)
        return out


def el(tag, *children, text=None, **attrs):
    """Any element: attributes as keywords (stroke_width for stroke-width), in the order given."""
    node = Node(tag, [(_attr_name(k), v) for k, v in attrs.items()], text=text)
    return node.add(*children)


class Svg(Node):
    def __init__(self, width, height):
        super().__init__("svg", [("xmlns", "http://www.w3.org/2000/svg"), ("version", "1.2"),
                                 ("baseProfile", "tiny"), ("width", width), ("height", height),
                                 ("viewBox", "0 0 %s %s" % (num(width), num(height)))])
        self.width = width
        self.height = height

    def document(self):
        """The whole file, pretty-printed: one element a line, children indented."""
        return "\n".join(['<?xml version="1.0" encoding="UTF-8"?>'] + self.lines(0)) + "\n"

    def layers(self):
        """What the app draws, bottom to top: this document without its texts, the texts' runs, and
        the document's shapes that lie over the texts (None when there are none), each with the
        document's definitions. Only texts directly in the root are drawn by the app, and they must
        sit together in the drawing order."""
        for child in self.children:
            if not isinstance(child, Text) and _holds_text(child):
                raise ValueError("svg: a text inside <%s> cannot be lifted" % child.tag)
        kinds = "".join("T" if isinstance(c, Text) else "d" if c.tag == "defs" else "s" for c in self.children)
        first, last = kinds.find("T"), kinds.rfind("T")
        if first >= 0 and "s" in kinds[first:last]:
            raise ValueError("svg: shapes between texts would need a layer of their own")
        if first < 0:
            return self, [], None
        under, over = _like(self), _like(self)
        under.children = [c for c in self.children[:first]] + [c for c in self.children[last + 1:] if c.tag == "defs"]
        over.children = [c for c in self.children if c.tag == "defs"] + \
            [c for c in self.children[last + 1:] if c.tag != "defs"]
        runs = [c.run for c in self.children[first:last + 1]]
        return under, runs, over if any(c.tag != "defs" for c in over.children) else None


def _holds_text(node):
    return any(isinstance(c, Text) or _holds_text(c) for c in node.children)


def _like(doc):
    copy = Svg(doc.width, doc.height)
    copy.attrs = list(doc.attrs)
    return copy


# [SECTION] Shapes

def rect(x, y, width, height, rx=0, **attrs):
    return el("rect", x=x, y=y, width=width, height=height, rx=rx, ry=rx, **attrs)


def circle(cx, cy, r, **attrs):
    return el("circle", cx=cx, cy=cy, r=r, **attrs)


def ellipse(cx, cy, rx, ry, **attrs):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)


def line(x1, y1, x2, y2, **attrs):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **attrs)


def path(d, **attrs):
    return el("path", d=d, **attrs)


def stroke(d, colour, width, **attrs):
    """An open line with round ends and joins, the way every outline in the artwork is drawn."""
    return el("path", d=d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
              stroke_linejoin="round", **attrs)


def group(*children, **attrs):
    return el("g", *children, **attrs)


FONT = "DejaVu Sans"


class Text:
    """Words the app draws itself, through its glyph cache, at the place the SVG renderer would put a
    <text> with these attributes: a baseline's anchor point, a size, a weight, a colour. They are
    never written into the SVG; the writer lifts them into the frame's text runs (texts.json), in
    the order they are drawn. Several lines are one paragraph, `step` apart from baseline to
    baseline, so that a translation can break its lines where its own words fall. `room` is the
    widest a line may be (from `x` for a start anchor, about it for a middle one, up to it for an
    end one); words in another language that are wider are broken into as many lines as the English
    has, or as many as `lines` says the room holds, and drawn smaller only where that is not enough.
    `part` names what a text is to the app's layout (a result's "adjective", "animal" and the lines
    "about" it, which a language may arrange differently). A text with `translate` off (the app's
    name) is the same in every language."""

    tag = "text"

    def __init__(self, x, y, words, size, colour, bold=False, anchor="start", step=None, room=None, translate=True,
                 lines=None, part=None):
        written = [words] if isinstance(words, str) else list(words)
        held = max(len(written), lines or 1)
        if held > 1 and not step:
            raise ValueError("text: %r needs a line step" % (written,))
        self.run = {"words": "\n".join(written), "x": x, "y": y, "size": size, "font": FONT, "bold": bool(bold),
                    "anchor": anchor, "fill": colour}
        if held > 1:
            self.run["step"] = step
        if room:
            self.run["room"] = room
        if held > len(written):
            self.run["lines"] = held
        if part:
            self.run["part"] = part
        if not translate:
            self.run["translate"] = False

    def lines(self, depth):
        raise ValueError("text: %r is drawn by the app, not written into an SVG" % self.run["words"])


def text(x, y, words, size, colour, bold=False, anchor="start", step=None, room=None, translate=True, lines=None,
         part=None):
    """Words, or a list of lines a `step` apart, in `room` (see Text)."""
    return Text(x, y, words, size, colour, bold, anchor, step, room, translate, lines, part)


def d(template, *numbers):
    """Path data from a template with a {} for each number: d("M{},{} L{},{}", x, y, x + 10, y)."""
    return template.format(*(num(n) for n in numbers))


def points(*xy):
    """Path data through the points, "M x,y L x,y ..."; closed with Z when the last is "Z"."""
    close = xy and xy[-1] == "Z"
    xy = xy[:-1] if close else xy
    parts = ["%s%s,%s" % ("M" if i == 0 else "L", num(x), num(y)) for i, (x, y) in enumerate(xy)]
    return " ".join(parts) + (" Z" if close else "")


def linear_gradient(id, stops, x2=0, y2=1):
    """Stops as (offset, colour) or (offset, colour, opacity)."""
    return el("linearGradient", *[_stop(s) for s in stops], id=id, x1=0, y1=0, x2=x2, y2=y2)


def radial_gradient(id, stops, cx=0.5, cy=0.5, r=0.5):
    return el("radialGradient", *[_stop(s) for s in stops], id=id, cx=cx, cy=cy, r=r)


def _stop(s):
    return el("stop", offset=s[0], stop_color=s[1], stop_opacity=s[2] if len(s) > 2 else None)
