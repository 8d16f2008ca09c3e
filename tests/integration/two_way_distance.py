"""How far a drawing's contours and the face's exact outline stray from each other.

Both ways are measured on points: from points along the drawn pieces (eight
pieces to every straight piece, so that the middle of a chord, where it
stands farthest off a curve, is among them; arcs at steps whose chords stay
within the measuring deviation) to the exact outline, and from points on the
exact outline to the drawn pieces. The exact curves enter as polylines
through points on them whose chords stay within the measuring deviation, a
small share of the tolerance: a measured distance may be off by that much.
"""

import math
from dataclasses import dataclass

import numpy as np

from drawn_geometry import arc_chord_gap, arc_points
from exact_outline import bezier_points, second_derivative_bound
from segment_distance import SegmentSet, points_along

# The measuring deviation as a share of the tolerance.
MEASURING_SHARE = 0.01
# Points along long pieces and the segment index, in heights of the letter "A".
SPACING_SHARE = 1 / 100
PIECES_PER_CHORD = 8


@dataclass
class Stray:
    distance: float
    at: tuple

    @staticmethod
    def farthest(points, segments):
        """The point farthest from the segments; none: no distance."""
        if len(points) == 0:
            return Stray(0.0, (math.nan, math.nan))
        i, distance = segments.farthest(points)
        return Stray(distance, tuple(points[i]))


def curve_point_count(control, deviation, spacing):
    """Points on a piece at even parameter steps: chords within deviation, no farther apart than spacing.

    A chord over a parameter step h strays at most |B''| h^2 / 8 from the curve.
    """
    steps_for_deviation = math.sqrt(second_derivative_bound(control) / (8 * deviation))
    control_length = np.sum(np.hypot(*np.diff(control, axis=0).T))
    return 1 + max(1, math.ceil(steps_for_deviation), math.ceil(control_length / spacing))


def outline_points(lettering, deviation, spacing):
    """Each piece of the exact outline as points on it."""
    return [bezier_points(p.points, curve_point_count(p.points, deviation, spacing)) for p in lettering.pieces]


def polyline_segments(polylines):
    starts = np.concatenate([p[:-1] for p in polylines]) if polylines else np.empty((0, 2))
    ends = np.concatenate([p[1:] for p in polylines]) if polylines else np.empty((0, 2))
    return starts, ends


def drawn_arcs(drawing, deviation, spacing):
    """The drawing's arcs as points on them: chords within deviation, no farther apart than spacing."""
    arcs = []
    for start, end, bulge in zip(drawing.arc_starts, drawing.arc_ends, drawing.arc_bulges):
        radius = math.hypot(*(end - start)) / (2 * abs(math.sin(2 * math.atan(bulge))))
        arcs.append(arc_points(start, end, bulge, min(spacing, arc_chord_gap(radius, deviation))))
    return arcs


class OutlineReference:
    """The exact outline of a lettering, measured against to a tolerance."""

    def __init__(self, lettering, tolerance):
        self.lettering = lettering
        self.deviation = MEASURING_SHARE * tolerance
        self.spacing = SPACING_SHARE * abs(lettering.height)
        exact = outline_points(lettering, self.deviation, self.spacing)
        self.points = np.concatenate(exact)
        self.segments = SegmentSet(*polyline_segments(exact), self.spacing)

    def largest_distance(self, points):
        """The point farthest from the outline, and how far."""
        return Stray.farthest(points, self.segments)


def drawn_contours(drawing, deviation, spacing):
    """The drawing's contours as points along them and as segments (arcs by chords within deviation)."""
    arcs = drawn_arcs(drawing, deviation, spacing)
    arc_starts, arc_ends = polyline_segments(arcs)
    segments = SegmentSet(np.concatenate([drawing.segment_starts, arc_starts]),
                          np.concatenate([drawing.segment_ends, arc_ends]), spacing)
    points = np.concatenate(
        [points_along(drawing.segment_starts, drawing.segment_ends, PIECES_PER_CHORD, spacing)] + arcs)
    return points, segments


def contour_strays(reference, drawing):
    """How far the drawing's contours stray from the outline, and the outline from them."""
    along_drawing, drawn = drawn_contours(drawing, reference.deviation, reference.spacing)
    from_drawing = reference.largest_distance(along_drawing)
    from_outline = Stray.farthest(reference.points, drawn)
    return from_drawing, from_outline


def hatch_end_stray(reference, drawing):
    """How far the hatch lines' ends lie from the outline."""
    return reference.largest_distance(np.concatenate([drawing.hatch_starts, drawing.hatch_ends]))
