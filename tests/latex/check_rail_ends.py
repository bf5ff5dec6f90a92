"""Fails when a rail of a railroad diagram ends in the air: read from the
PDF's drawing operators (no pictures), every stroke drawn at the rails'
width (the most common one) must end on another stroke, within 0.6 pt.
Free ends are allowed only for the start and end marks (pairs of short
vertical bars) and where a diagram is cut by a page or column break
(within 10 pt of the top or the bottom of a page's line art).
usage: check_rail_ends.py FILE.pdf"""
import collections
import math
import sys

import pypdf
from pypdf.generic import ContentStream

EPS = 0.6
CELL = 4.0


def mul(a, b):
    return [a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
            a[2] * b[1] + a[3] * b[3], a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]]


def strokes(page, reader):
    """Each stroked subpath of the page: (line width, [(x, y), ...]) in page space."""
    ctm, stack, width, path, out = [1, 0, 0, 1, 0, 0], [], 1.0, [], []
    at = lambda x, y: (ctm[0] * x + ctm[2] * y + ctm[4], ctm[1] * x + ctm[3] * y + ctm[5])
    for operands, op in ContentStream(page.get_contents(), reader).operations:
        if op == b'q':
            stack.append((ctm, width))
        elif op == b'Q':
            ctm, width = stack.pop() if stack else (ctm, width)
        elif op == b'cm':
            ctm = mul([float(v) for v in operands], ctm)
        elif op == b'w':
            width = float(operands[0]) * math.hypot(ctm[0], ctm[1])
        elif op == b'm':
            path.append([at(float(operands[0]), float(operands[1]))])
        elif op == b'l' and path:
            path[-1].append(at(float(operands[0]), float(operands[1])))
        elif op == b'c' and path:
            p0 = path[-1][-1]
            p1, p2, p3 = (at(float(operands[i]), float(operands[i + 1])) for i in (0, 2, 4))
            for k in range(1, 9):
                t = k / 8
                path[-1].append(tuple((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d
                                      for a, b, c, d in zip(p0, p1, p2, p3)))
        elif op == b're':
            x, y, w, h = (float(v) for v in operands)
            path.append([at(x, y), at(x + w, y), at(x + w, y + h), at(x, y + h), at(x, y)])
        elif op == b'h' and path:
            path[-1].append(path[-1][0])
        elif op in (b'S', b's', b'B', b'b', b'B*', b'b*'):
            out += [(width, p) for p in path if len(p) > 1]
            path = []
        elif op in (b'n', b'f', b'F', b'f*'):
            path = []
    return out


def dist(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def free_ends(paths):
    grid = collections.defaultdict(list)
    for i, (_, pts) in enumerate(paths):
        for a, b in zip(pts, pts[1:]):
            for gx in range(int(min(a[0], b[0]) // CELL) - 1, int(max(a[0], b[0]) // CELL) + 2):
                for gy in range(int(min(a[1], b[1]) // CELL) - 1, int(max(a[1], b[1]) // CELL) + 2):
                    grid[gx, gy].append((i, a, b))
    ends = []
    for i, (_, pts) in enumerate(paths):
        if math.dist(pts[0], pts[-1]) < EPS and len(pts) > 2:
            continue  # a closed shape
        for p in (pts[0], pts[-1]):
            cell = grid[int(p[0] // CELL), int(p[1] // CELL)]
            if not any(j != i and dist(p, a, b) <= EPS for j, a, b in cell):
                ends.append((i, p))
    return ends


def main():
    reader = pypdf.PdfReader(sys.argv[1])
    bad = 0
    for number, page in enumerate(reader.pages, 1):
        all_strokes = strokes(page, reader)
        if not all_strokes:
            continue
        rail = collections.Counter(round(w, 2) for w, _ in all_strokes).most_common(1)[0][0]
        paths = [(w, p) for w, p in all_strokes if abs(round(w, 2) - rail) < 0.02]
        ys = [y for _, p in paths for _, y in p]
        top, bottom = max(ys), min(ys)
        ends = free_ends(paths)
        by_path = collections.defaultdict(list)
        for i, p in ends:
            by_path[i].append(p)
        vertical = lambda pts: abs(pts[0][0] - pts[-1][0]) < 0.1 and len(pts) == 2
        marks = [i for i, ps in by_path.items() if len(ps) == 2 and vertical(paths[i][1])
                 and 4 <= abs(paths[i][1][0][1] - paths[i][1][-1][1]) <= 16]
        for i, ps in by_path.items():
            pts = paths[i][1]
            if i in marks and any(j != i and abs(paths[j][1][0][0] - pts[0][0]) < 4 for j in marks):
                continue
            for p in ps:
                if abs(p[1] - top) < 10 or abs(p[1] - bottom) < 10:
                    continue  # cut by a page or column break
                bad += 1
                print('page %d: a rail ends in the air at (%.1f, %.1f)' % (number, p[0], p[1]))
    print('%d rail ends in the air' % bad)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
