"""A drawing read back with ezdxf: its closed polylines as straight pieces and
true circular arcs (a vertex's bulge spans the piece to the next vertex), and
its hatch lines.
"""

import math
from dataclasses import dataclass, field

import ezdxf
import numpy as np


@dataclass
class Drawing:
    # Straight pieces of the contours: starts and ends, (n, 2) each.
    segment_starts: np.ndarray
    segment_ends: np.ndarray
    # Arc pieces: start, end and bulge (tan of a quarter of the swept angle, positive counter-clockwise).
    arc_starts: np.ndarray
    arc_ends: np.ndarray
    arc_bulges: np.ndarray
    hatch_starts: np.ndarray
    hatch_ends: np.ndarray
    vertex_count: int
    polyline_count: int
    audit_errors: list = field(default_factory=list)

    def contour_key(self):
        """The contours' whole geometry, to tell two drawings' contours apart."""
        arrays = (self.segment_starts, self.segment_ends, self.arc_starts, self.arc_ends, self.arc_bulges)
        return tuple(a.tobytes() for a in arrays)


def polyline_pieces(entity):
    """(start, end, bulge) for every piece of the polyline, the closing one included."""
    vertices = [((v.dxf.location.x, v.dxf.location.y), v.dxf.bulge) for v in entity.vertices]
    pieces = [(a, b, bulge) for (a, bulge), (b, _) in zip(vertices, vertices[1:])]
    if entity.is_closed and len(vertices) > 1:
        pieces.append((vertices[-1][0], vertices[0][0], vertices[-1][1]))
    return [p for p in pieces if p[0] != p[1]]


def as_points(points):
    return np.array(points, dtype=float).reshape(-1, 2)


def read_drawing(path):
    document = ezdxf.readfile(path)
    auditor = document.audit()
    segments, arcs, hatch = [], [], []
    vertex_count = polyline_count = 0
    for entity in document.modelspace():
        if entity.dxftype() == "POLYLINE":
            polyline_count += 1
            vertex_count += len(entity.vertices)
            for start, end, bulge in polyline_pieces(entity):
                (arcs if bulge != 0 else segments).append((start, end, bulge))
        elif entity.dxftype() == "LINE":
            hatch.append(((entity.dxf.start.x, entity.dxf.start.y), (entity.dxf.end.x, entity.dxf.end.y)))
    return Drawing(
        segment_starts=as_points([s[0] for s in segments]), segment_ends=as_points([s[1] for s in segments]),
        arc_starts=as_points([a[0] for a in arcs]), arc_ends=as_points([a[1] for a in arcs]),
        arc_bulges=np.array([a[2] for a in arcs], dtype=float),
        hatch_starts=as_points([h[0] for h in hatch]), hatch_ends=as_points([h[1] for h in hatch]),
        vertex_count=vertex_count, polyline_count=polyline_count,
        audit_errors=[str(e) for e in auditor.errors] + [str(f) for f in auditor.fixes])


def arc_points(start, end, bulge, largest_gap):
    """Points along the arc from start to end, ends included, at most largest_gap apart along it.

    The bulge b sweeps 4 atan(b) from start to end; the arc's middle stands
    b * chord / 2 off the chord, to its right for a positive bulge (the
    centre to its left while the sweep is below a half turn).
    """
    chord = end - start
    length = math.hypot(*chord)
    sweep = 4 * math.atan(bulge)
    radius = length / (2 * abs(math.sin(sweep / 2)))
    count = max(2, 1 + math.ceil(radius * abs(sweep) / largest_gap))
    normal = np.array([-chord[1], chord[0]]) / length
    # The centre lies on the chord's perpendicular bisector.
    centre = (start + end) / 2 + normal * (length / 2) * ((1 - bulge * bulge) / (2 * bulge))
    first = math.atan2(*(start - centre)[::-1])
    angles = first + np.linspace(0.0, sweep, count)
    return centre + radius * np.column_stack([np.cos(angles), np.sin(angles)])


def arc_chord_gap(radius, deviation):
    """The longest step along an arc of this radius whose chord stays within deviation of it."""
    if deviation >= radius:
        return radius
    return 2 * radius * math.acos(1 - deviation / radius)
