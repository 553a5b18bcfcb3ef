#!/usr/bin/env python3
"""Writes the shape-template document VxSvgGraph.svg beside this script.

Every shape of the shape tool takes its outline, its computed points and its drag handles from
one template (a `g` element) of this document. The handle-less outlines are drawn here from plain
geometry and then scaled so that the bounding box of their point list (control points included)
has the size the shape tool is designed around.

    make_shape_templates.py            writes VxSvgGraph.svg
    make_shape_templates.py --check F  exits 1 when F differs from what would be written
"""
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUTPUT = HERE / "VxSvgGraph.svg"
STROKE = 'fill="none" stroke="#000000" stroke-miterlimit="10"'


def num(v):
    """Shortest decimal text of v with at most three decimals ("-0" becomes "0")."""
    text = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pair(p):
    return num(p[0]) + "," + num(p[1])


# ---- Outlines as lists of commands: ("M", p), ("L", p), ("C", c1, c2, p), ("Z",) ----------------

def points_of(cmds):
    out = []
    for c in cmds:
        out.extend(c[1:])
    return out


def fit(cmds, width, height):
    """Scales and moves the outline so that its point list spans (0, 0)-(width, height)."""
    pts = points_of(cmds)
    x0 = min(p[0] for p in pts)
    y0 = min(p[1] for p in pts)
    sx = width / (max(p[0] for p in pts) - x0)
    sy = height / (max(p[1] for p in pts) - y0)
    return [(c[0],) + tuple(((p[0] - x0) * sx, (p[1] - y0) * sy) for p in c[1:]) for c in cmds]


def polygon(corners):
    """M to the first corner, a line to every other corner, a line back to the first, Z."""
    cmds = [("M", corners[0])] + [("L", p) for p in corners[1:]]
    return cmds + [("L", corners[0]), ("Z",)]


def regular(n, start_degrees):
    return [(math.cos(math.radians(start_degrees + 360.0 * k / n)),
             math.sin(math.radians(start_degrees + 360.0 * k / n))) for k in range(n)]


def plus_corners(half):
    t = half
    return [(-t, -1), (t, -1), (t, -t), (1, -t), (1, t), (t, t), (t, 1), (-t, 1), (-t, t),
            (-1, t), (-1, -t), (-t, -t)]


def rotated(points, degrees):
    a = math.radians(degrees)
    return [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a))
            for x, y in points]


def arc(cx, cy, rx, ry, a0, a1):
    """One cubic for the elliptic arc from angle a0 to a1 (degrees, y down)."""
    t0, t1 = math.radians(a0), math.radians(a1)
    k = 4.0 / 3.0 * math.tan((t1 - t0) / 4.0)
    p0 = (cx + rx * math.cos(t0), cy + ry * math.sin(t0))
    p1 = (cx + rx * math.cos(t1), cy + ry * math.sin(t1))
    c1 = (p0[0] - k * rx * math.sin(t0), p0[1] + k * ry * math.cos(t0))
    c2 = (p1[0] + k * rx * math.sin(t1), p1[1] - k * ry * math.cos(t1))
    return ("C", c1, c2, p1)


def dot(cx, cy, r):
    """A closed circle of four quarter cubics starting at its rightmost point."""
    cmds = [("M", (cx + r, cy))]
    cmds += [arc(cx, cy, r, r, 90 * k, 90 * (k + 1)) for k in range(4)]
    return cmds + [("Z",)]


def trilateral():
    return polygon([(0.5, 0.0), (1.0, math.sqrt(3) / 2), (0.0, math.sqrt(3) / 2)])


def star():
    corners = []
    for k in range(10):
        r = 1.0 if k % 2 == 0 else 0.382
        a = math.radians(-90 + 36 * k)
        corners.append((r * math.cos(a), r * math.sin(a)))
    return polygon(corners)


def heart():
    return [("M", (0.5, 0.22)),
            ("C", (0.42, 0.05), (0.30, 0.0), (0.22, 0.0)),
            ("C", (0.08, 0.0), (0.0, 0.12), (0.0, 0.28)),
            ("C", (0.0, 0.55), (0.30, 0.75), (0.48, 1.0)),
            ("L", (0.52, 1.0)),
            ("C", (0.70, 0.75), (1.0, 0.55), (1.0, 0.28)),
            ("C", (1.0, 0.12), (0.92, 0.0), (0.78, 0.0)),
            ("C", (0.70, 0.0), (0.62, 0.03), (0.56, 0.10)),
            ("C", (0.53, 0.14), (0.51, 0.18), (0.5, 0.22)),
            ("Z",)]


def division():
    bar = polygon([(0.0, 0.42), (1.0, 0.42), (1.0, 0.58), (0.0, 0.58)])
    return dot(0.5, 0.11, 0.11) + bar + dot(0.5, 0.89, 0.11)


def flag():
    return polygon([(0.0, 0.0), (1.0, 0.0), (0.72, 0.26), (1.0, 0.52), (0.08, 0.52),
                    (0.08, 1.0), (0.0, 1.0)])


def dialog1():
    w, hb, r = 1.0, 0.78, 0.12
    k = 0.5523 * r
    return [("M", (r, 0.0)),
            ("L", (w / 2, 0.0)),
            ("L", (w - r, 0.0)),
            ("C", (w - r + k, 0.0), (w, r - k), (w, r)),
            ("L", (w, hb - r)),
            ("C", (w, hb - r + k), (w - r + k, hb), (w - r, hb)),
            ("L", (0.34, hb)),
            ("L", (0.08, 1.0)),
            ("L", (0.18, hb)),
            ("L", (r, hb)),
            ("C", (r - k, hb), (0.0, hb - r + k), (0.0, hb - r)),
            ("L", (0.0, r)),
            ("C", (0.0, r - k), (r - k, 0.0), (r, 0.0)),
            ("Z",)]


def dialog2():
    cx, cy, rx, ry = 0.0, 0.0, 1.0, 0.8
    top = -90.0
    left_base, right_base = 145.0, 115.0
    first = (left_base - 360.0 - top) / 2.0      # from the top down the left side to the tail
    cmds = [("M", (cx, cy - ry))]
    a = top
    for _ in range(2):
        cmds.append(arc(cx, cy, rx, ry, a, a + first))
        a += first
    cmds.append(("L", (-0.95, 1.2)))
    a = right_base
    cmds.append(("L", (cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))))
    step = (top - a) / 3.0
    for _ in range(3):
        cmds.append(arc(cx, cy, rx, ry, a, a + step))
        a += step
    return cmds + [("Z",)]


def single_arrow():
    return polygon([(0.0, 0.3), (0.55, 0.3), (0.55, 0.0), (1.0, 0.5), (0.55, 1.0),
                    (0.55, 0.7), (0.0, 0.7)])


def double_arrow():
    return polygon([(0.0, 0.5), (0.3, 0.0), (0.3, 0.28), (0.7, 0.28), (0.7, 0.0), (1.0, 0.5),
                    (0.7, 1.0), (0.7, 0.72), (0.3, 0.72), (0.3, 1.0)])


def equal():
    g = 0.24
    return (polygon([(0.0, 0.0), (1.0, 0.0), (1.0, 0.38), (0.0, 0.38)])
            + polygon([(0.0, 0.38 + g), (1.0, 0.38 + g), (1.0, 0.76 + g), (0.0, 0.76 + g)]))


def unequal():
    w, h = 173.9, 163.8
    bh, gap = 31.3, 19.9          # the bars of the equals sign
    b1 = (h - 2 * bh - gap) / 2
    b2 = b1 + bh + gap
    a, t = 118.0, 24.0
    k = (a - 30.0) / h

    def left(y):
        return a - k * y

    def right(y):
        return a + t - k * y

    return polygon([
        (a, 0.0), (a + t, 0.0), (right(b1), b1), (w, b1), (w, b1 + bh), (right(b1 + bh), b1 + bh),
        (right(b2), b2), (w, b2), (w, b2 + bh), (right(b2 + bh), b2 + bh), (right(h), h),
        (left(h), h), (left(b2 + bh), b2 + bh), (0.0, b2 + bh), (0.0, b2), (left(b2), b2),
        (left(b1 + bh), b1 + bh), (0.0, b1 + bh), (0.0, b1), (left(b1), b1)])


def tick():
    return [("M", (0.0, 0.58)),
            ("C", (0.05, 0.52), (0.12, 0.50), (0.17, 0.55)),
            ("L", (0.37, 0.76)),
            ("L", (0.88, 0.02)),
            ("L", (0.95, 0.0)),
            ("L", (1.0, 0.05)),
            ("C", (0.80, 0.35), (0.55, 0.70), (0.40, 1.0)),
            ("L", (0.0, 0.58)),
            ("Z",)]


def hand_cross():
    corners = rotated(plus_corners(0.2), 45)
    # Two long edges get a corner of their own halfway, so the cross wobbles as if drawn by hand.
    ring = []
    for i, p in enumerate(corners):
        ring.append(p)
        if i in (1, 7):
            q = corners[i + 1]
            ring.append(((p[0] + q[0]) / 2 + 0.03, (p[1] + q[1]) / 2 - 0.02))
    straight = {0, 4, 8}      # three of the four arm ends stay straight
    cmds = [("M", ring[0])]
    n = len(ring)
    for i in range(n):
        p, q = ring[i], ring[(i + 1) % n]
        if i in straight:
            cmds.append(("L", q))
            continue
        dx, dy = q[0] - p[0], q[1] - p[1]
        wobble = 0.04 if i % 2 else -0.04
        c1 = (p[0] + dx / 3 - dy * wobble, p[1] + dy / 3 + dx * wobble)
        c2 = (p[0] + 2 * dx / 3 + dy * wobble, p[1] + 2 * dy / 3 - dx * wobble)
        cmds.append(("C", c1, c2, q))
    return cmds + [("Z",)]


def absolute_d(cmds):
    pieces = []
    for c in cmds:
        if c[0] == "Z":
            pieces.append("z")
        else:
            pieces.append(c[0] + ",".join(pair(p) for p in c[1:]))
    return " ".join(pieces)


def relative_d(start, steps):
    """Open outline in relative commands: ("h", dx), ("v", dy), ("l", p), ("c", c1, c2, p), all
    points absolute here and written relative to the current point."""
    out = ["M" + pair(start)]
    cur = start
    for s in steps:
        if s[0] == "h":
            out.append("h" + num(s[1] - cur[0]))
            cur = (s[1], cur[1])
        elif s[0] == "v":
            out.append("v" + num(s[1] - cur[1]))
            cur = (cur[0], s[1])
        elif s[0] == "l":
            out.append("l" + pair((s[1][0] - cur[0], s[1][1] - cur[1])))
            cur = s[1]
        else:
            out.append("c" + ",".join(pair((p[0] - cur[0], p[1] - cur[1])) for p in s[1:]))
            cur = s[3]
    return " ".join(out)


def brace(width, height):
    def p(x, y):
        return (x * width, y * height)

    return relative_d(p(1.0, 0.0), [
        ("h", 0.8 * width), ("c", p(0.65, 0.0), p(0.55, 0.05), p(0.55, 0.15)),
        ("v", 0.42 * height), ("l", p(0.0, 0.5)), ("l", p(0.55, 0.58)), ("v", 0.85 * height),
        ("c", p(0.55, 0.95), p(0.65, 1.0), p(0.8, 1.0)), ("h", 1.0 * width)])


def bracket(width, height):
    def p(x, y):
        return (x * width, y * height)

    return relative_d(p(1.0, 0.0), [
        ("h", 0.3 * width), ("c", p(0.1, 0.0), p(0.0, 0.05), p(0.0, 0.15)),
        ("v", 0.85 * height), ("c", p(0.0, 0.95), p(0.1, 1.0), p(0.3, 1.0)), ("h", 1.0 * width)])


def regular_outline(n, start_degrees, w, h):
    return absolute_d(fit(polygon(regular(n, start_degrees)), w, h))


OUTLINES = [
    ("VxBasicNormalItemTrilateral", absolute_d(fit(trilateral(), 189.0, 163.7))),
    ("VxBasicNormalItemPentagon", regular_outline(5, -90, 189.0, 179.7)),
    ("VxBasicNormalItemHexagon", regular_outline(6, 0, 204.1, 176.7)),
    ("VxBasicNormalItemHeptagon", regular_outline(7, -90, 189.0, 184.3)),
    ("VxBasicNormalItemOctagon", regular_outline(8, 22.5, 189.0, 189.0)),
    ("VxBasicRhombusItem", regular_outline(4, -90, 189.0, 189.0)),
    ("VxBasicPentacleItem", absolute_d(fit(star(), 157.3, 149.6))),
    ("VxBasicHeartShapeItem", absolute_d(fit(heart(), 189.0, 159.1))),
    ("VxBasicPlusItem", absolute_d(fit(polygon(plus_corners(0.18)), 173.9, 173.9))),
    ("VxBasicMinusItem", absolute_d(fit(polygon([(0, 0), (1, 0), (1, 1), (0, 1)]), 173.9, 31.3))),
    ("VxBasicMultiplicationItem",
     absolute_d(fit(polygon(rotated(plus_corners(0.2), 45)), 151.2, 151.2))),
    ("VxBasicDivisionItem", absolute_d(fit(division(), 173.9, 165.1))),
    ("VxBasicFlagItem", absolute_d(fit(flag(), 189.0, 193.1))),
    ("VxBasicDialog1Item", absolute_d(fit(dialog1(), 189.0, 161.8))),
    ("VxBasicDialog2Item", absolute_d(fit(dialog2(), 189.0, 188.9))),
    ("VxBasicSingleArrowItem", absolute_d(fit(single_arrow(), 226.8, 179.8))),
    ("VxBasicDoubleArrowItem", absolute_d(fit(double_arrow(), 226.8, 144.0))),
    ("VxBasicBraceItem", brace(42.6, 121.3)),
    ("VxBasicBracketItem", bracket(24.8, 120.6)),
    ("VxBasicEqualItem", absolute_d(fit(equal(), 173.9, 82.5))),
    ("VxBasicUnequalItem", absolute_d(unequal())),
    ("VxBasicRightItem", absolute_d(fit(tick(), 173.9, 158.2))),
    ("VxBasicWrongItem", absolute_d(fit(hand_cross(), 151.2, 150.5))),
]


# ---- Templates with handles ---------------------------------------------------------------------

def define(id_, type_, method, *paras):
    attrs = ['id="%s"' % id_, 'type="%s"' % type_, 'method="%s"' % method]
    attrs += ['para%d="%s"' % (i + 1, p) for i, p in enumerate(paras)]
    return "<define %s/>" % " ".join(attrs)


def build(process=None, customize=False, id_="bd1"):
    if customize:
        return '<build id="%s" customize="1"/>' % id_
    return '<build id="%s" process="%s"/>' % (id_, process)


def editor(id_, result, flag=None):
    if flag:
        return '<editor id="%s" bool="%s" result="%s"/>' % (id_, flag, result)
    return '<editor id="%s" result="%s"/>' % (id_, result)


def path(id_, d):
    return '<path id="%s" %s d="%s"/>' % (id_, STROKE, d)


def segment(labels, customize):
    a, b = labels
    parts = [path("A", "M50,50 l-50,-50")]
    logic = [define("DEP0", "point", "oneOf", "A:0"), define("DEP1", "point", "oneOf", "A:1"),
             define("DET0", "text", "samePoint", "DEP0", a, "Arial", "6", "0xff0000", "fix"),
             define("DET1", "text", "samePoint", "DEP1", b, "Arial", "6", "0xff0000", "fix"),
             build(customize=True) if customize else build("SAME_A"),
             editor("DEP0", "posTran_DEP0"), editor("DEP1", "posTran_DEP1")]
    return parts, logic


WITH_HANDLES = [
    ("VxBasicSegmentItemWith1Arrow",) + segment(("", ""), True),
    ("VxBasicSegmentItemWith2Arrow",) + segment(("", ""), True),
    ("VxBasicSegmentItem",) + segment(("A", "B"), False),
    ("VxBasicTriangleItem", [path("A", "M70,-180 L0,0  L180,0z")],
     [define("DEP%d" % i, "point", "oneOf", "A:%d" % i) for i in range(3)] + [build("SAME_A")]
     + [editor("DEP%d" % i, "posTran_DEP%d" % i) for i in range(3)]),
    ("VxBasicTrapezoidItem", [path("A", "M-60,-60 L60,-60 L120,60 L-120,60z")],
     [define("DEP0", "point", "oneOf", "A:1"),
      define("DEP1", "point", "middle", "A:0", "A:1"),
      define("DEP2", "point", "oneOf", "A:2"),
      define("DEP3", "point", "middle", "A:2", "A:3"),
      define("DEL1", "line", "lineWithTwoPt", "DEP1", "DEP3"),
      define("DEL2", "line", "lineWithTwoPt", "DEP1", "DEP3"),
      define("DED1", "dis", "vertDis", "DEP0", "DEL1"),
      define("DED2", "dis", "vertDis", "DEP2", "DEL2"),
      define("DEB1", "bool", "satisfyRange", "DED1", "0", "DED2"),
      build("SAME_A"),
      editor("DEP0", "posTranX_DEP0 negTranX_A:0", "DEB1")]),
    ("VxBasicParallelogramItem", [path("A", "M-50,-70 L-90,70 L50,70 L90,-70z")],
     [define("DEP0", "point", "oneOf", "A:0"),
      define("DEL1", "line", "lineWithTwoPt", "A:0", "A:2"),
      define("DEL2", "line", "lineWithTwoPt", "A:1", "A:3"),
      define("DED2", "dis", "vertDis", "DEP0", "DEL2"),
      define("DED3", "dis", "vertDis", "A:3", "DEL1"),
      define("DEB2", "bool", "satisfyRange", "DED2", "0", "DED3"),
      build("SAME_A"),
      editor("DEP0", "posTranX_DEP0 negTranX_A:2", "DEB2")]),
    ("VxBasicRectangleItem", [path("A", "M0,0 L0,150 L150,150 L150,0z")],
     [define("DEP0", "point", "oneOf", "A:3"), build("SAME_A")]),
    ("VxBasic2DCircle",
     ['<circle id="A" %s cx="0" cy="0" r="50"/>' % STROKE,
      '<circle id="B" %s cx="0" cy="0" r="2"/>' % STROKE,
      path("C", "M0,0 L50,0")],
     [define("DEP0", "point", "null", "50", "0"), define("DEP1", "point", "null", "0", "0"),
      define("DEP2", "point", "middle", "DEP0", "DEP1"),
      build("SAME_A"), build(customize=True, id_="bd3"), build(customize=True, id_="bd2")]),
    ("VxBasicEllipseItem", ['<ellipse id="A" %s cx="0" cy="0" rx="100" ry="100"/>' % STROKE],
     [define("DEP0", "point", "null", "100", "0"), build("SAME_A")]),
]


def template(id_, translate, parts, logic):
    lines = ['<g id="%s" transform="translate(%s)">' % (id_, translate)]
    lines += ["\t" + p for p in parts]
    lines.append("\t<logic>")
    lines += ["\t\t" + item for item in logic]
    lines.append("\t</logic>")
    lines.append("</g>")
    return lines


def document():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Generator: resources/shapes/make_shape_templates.py; edit the script, not this"
             " file -->",
             '<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN"'
             ' "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">',
             '<svg version="1.1" id="Layer_1" xmlns="http://www.w3.org/2000/svg"'
             ' xmlns:xlink="http://www.w3.org/1999/xlink" x="0px" y="0px" width="1280px"'
             ' height="1280px" viewBox="0 0 1280 1280" enable-background="new 0 0 1280 1280"'
             ' xml:space="preserve">']
    for id_, parts, logic in WITH_HANDLES:
        lines += template(id_, "512,256", parts, logic)
    for id_, d in OUTLINES:
        translate = "128,0" if id_ in ("VxBasicBraceItem", "VxBasicBracketItem") else "258,0"
        lines += template(id_, translate, [path("A", d)],
                          [define("DEP0", "point", "null", "0", "0"), build("SAME_A")])
    lines.append("</svg>")
    return ("\ufeff" + "\r\n".join(lines) + "\r\n").encode("utf-8")


def main(argv):
    data = document()
    if len(argv) == 3 and argv[1] == "--check":
        if Path(argv[2]).read_bytes() != data:
            print("%s is not what %s writes; run the script" % (argv[2], Path(argv[0]).name))
            return 1
        return 0
    OUTPUT.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
