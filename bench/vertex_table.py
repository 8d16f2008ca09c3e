"""Vertices of lettering to a tolerance against the fewest a greedy split needs.

usage: vertex_table.py SORVANE [--faces F1,F2] [--heights 10,300] [--tolerances 0.01,0.05]

For each face, height and tolerance T the nameplate text is lettered as
chords (--tolerance T) and as arcs (--tolerance T --arcs). The yardstick is a
greedy split of each curve piece of the face's exact outline (fontTools): from
t0 it takes the largest t1 whose chord stays within T of the piece, and so on
to the piece's end; a straight piece is one segment. Printed as a markdown
table: the vertices of both drawings, the greedy count, chords / greedy
(wanted at most 1.15), arcs / chords (wanted at most 0.75), the file sizes,
and how far each drawing and the exact outline stray from each other (the
larger of the two ways, as the curve check measures it).
"""

import argparse
import pathlib
import sys
import tempfile

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "integration"))
from drawn_geometry import read_drawing  # noqa: E402
from exact_outline import PlacedLettering, find_face  # noqa: E402
from nameplate_runs import letter, nameplate_characters  # noqa: E402
from segment_distance import point_segment_distances  # noqa: E402
from two_way_distance import OutlineReference, contour_strays  # noqa: E402

FACES = ["IPAMincho", "IPAGothic", "DejaVu Sans", "Noto Sans CJK JP"]
# Points on a stretch of curve at which its chord's distance is taken.
CHORD_SAMPLES = 33
BISECTION_STEPS = 30


def as_cubic(control):
    """A quadratic raised to a cubic with the same curve; a cubic as it is."""
    if len(control) == 4:
        return control
    return np.array([control[0], control[0] + 2 / 3 * (control[1] - control[0]),
                     control[2] + 2 / 3 * (control[1] - control[2]), control[2]])


def cubic_at(cubics, t):
    """Points of cubics (m, 4, 2) at parameters t (m, s): (m, s, 2)."""
    t = t[..., None]
    u = 1 - t
    c = cubics[:, None]
    return u ** 3 * c[:, :, 0] + 3 * u * u * t * c[:, :, 1] + 3 * u * t * t * c[:, :, 2] + t ** 3 * c[:, :, 3]


def chord_deviation(cubics, t0, t1):
    """How far each stretch [t0, t1] of curve stands off its chord."""
    t = t0[:, None] + (t1 - t0)[:, None] * np.linspace(0.0, 1.0, CHORD_SAMPLES)[None, :]
    points = cubic_at(cubics, t)
    starts = np.repeat(points[:, :1], CHORD_SAMPLES, axis=1)
    ends = np.repeat(points[:, -1:], CHORD_SAMPLES, axis=1)
    return point_segment_distances(points, starts, ends).max(axis=1)


def greedy_chords(cubics, tolerance):
    """The chords a greedy split of each curve takes, summed over the curves."""
    t0 = np.zeros(len(cubics))
    chords = 0
    while len(cubics):
        reaches_end = chord_deviation(cubics, t0, np.ones_like(t0)) <= tolerance
        chords += len(cubics)
        cubics, t0 = cubics[~reaches_end], t0[~reaches_end]
        low, high = t0.copy(), np.ones_like(t0)  # a chord to low fits, one to high does not
        for _ in range(BISECTION_STEPS):
            middle = (low + high) / 2
            fits = chord_deviation(cubics, t0, middle) <= tolerance
            low = np.where(fits, middle, low)
            high = np.where(fits, high, middle)
        t0 = low
    return chords


def fewest_vertices(lettering, tolerance):
    lines = [p.points for p in lettering.pieces if len(p.points) == 2 and not np.array_equal(*p.points)]
    curves = np.array([as_cubic(p.points) for p in lettering.pieces if len(p.points) > 2]).reshape(-1, 4, 2)
    return len(lines) + greedy_chords(curves, tolerance)


def stray(reference, drawing):
    return max(s.distance for s in contour_strays(reference, drawing))


def table_rows(sorvane, families, heights, tolerances, folder):
    for family in families:
        face = find_face(family)
        characters = nameplate_characters(face)
        for height in heights:
            lettering = PlacedLettering(face, characters, height)
            for tolerance in tolerances:
                reference = OutlineReference(lettering, tolerance)
                options = ["--tolerance", repr(tolerance)]
                chord_file = letter(sorvane, face, characters, height, folder, "chords", options)
                chord_drawing = read_drawing(chord_file)
                arc_file = letter(sorvane, face, characters, height, folder, "arcs", options + ["--arcs"])
                arc_drawing = read_drawing(arc_file)
                chords, arcs = chord_drawing.vertex_count, arc_drawing.vertex_count
                fewest = fewest_vertices(lettering, tolerance)
                yield (f"{family} ({len(characters)})", f"{height:g}", f"{tolerance:g}", chords, fewest,
                       f"{chords / fewest:.3f}", arcs, f"{arcs / chords:.3f}", f"{chord_file.stat().st_size / 1024:.0f}",
                       f"{arc_file.stat().st_size / 1024:.0f}", f"{stray(reference, chord_drawing):.5f}",
                       f"{stray(reference, arc_drawing):.5f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("sorvane")
    parser.add_argument("--faces", default=",".join(FACES))
    parser.add_argument("--heights", default="10,300")
    parser.add_argument("--tolerances", default="0.01,0.05")
    args = parser.parse_args()
    header = ("face (glyphs)", "H", "T", "chord vertices", "greedy fewest", "chords / greedy",
              "arc vertices", "arcs / chords", "chord file KiB", "arc file KiB", "chord stray", "arc stray")
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    with tempfile.TemporaryDirectory() as folder:
        for row in table_rows(args.sorvane, args.faces.split(","), [float(h) for h in args.heights.split(",")],
                              [float(t) for t in args.tolerances.split(",")], folder):
            print("| " + " | ".join(str(v) for v in row) + " |", flush=True)


if __name__ == "__main__":
    main()
