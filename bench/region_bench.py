"""Union plus offset of a lettering: ours (build/bench/region_bench) against
GEOS through shapely on the same contours, paired in one run, and our peak
memory as the text grows.

usage: region_bench.py REGION_BENCH [--runs N] [--offset D]

The W3 workload's text (bench/w2.txt, IPAMincho, height 200, division count 5):
its first 50 glyphs are merged (each glyph even-odd) and grown by D with round
joins. Each pair times one union plus offset of ours (measured inside its
process, so loading the face is not counted) and then the same on shapely;
GEOS cuts its arcs to at least the accuracy ours does (quad_segs from our arc
tolerance). Prints the median of each, the median of the pairwise ratios, and
then our process's peak resident memory for 12 to 200 glyphs.
"""

import argparse
import math
import pathlib
import statistics
import subprocess
import tempfile
import time

from shapely.geometry import Polygon
from shapely.ops import unary_union

HERE = pathlib.Path(__file__).resolve().parent


def ours(program, glyphs, offset, contours_file, repeats=1):
    """One run's figures, with its peak resident KiB. A child forked from this
    script would inherit the script's own high-water mark, so GNU time, a
    small process, starts it and reports it."""
    peak_file = contours_file + ".peak"
    out = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file, program, "IPAMincho", str(HERE / "w2.txt"),
                          str(glyphs), str(offset), str(repeats), contours_file],
                         check=True, capture_output=True, text=True).stdout.split()
    figures = {out[i]: float(out[i + 1]) for i in range(0, len(out), 2)}
    figures["peak_kib"] = int(pathlib.Path(peak_file).read_text().split()[-1])
    return figures


def read_glyphs(path):
    glyphs = []
    for line in pathlib.Path(path).read_text().splitlines():
        if line == "glyph":
            glyphs.append([])
        else:
            numbers = [float(v) for v in line.split()]
            glyphs[-1].append(list(zip(numbers[0::2], numbers[1::2])))
    return glyphs


def theirs(glyphs, offset, quad_segs):
    start = time.perf_counter()
    shapes = []
    for contours in glyphs:
        shape = Polygon()
        for contour in contours:
            shape = shape.symmetric_difference(Polygon(contour).buffer(0))
        shapes.append(shape)
    unary_union(shapes).buffer(offset, resolution=quad_segs)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("region_bench")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--offset", type=float, default=2.0)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        contours_file = f"{folder}/contours.txt"
        first = ours(args.region_bench, 50, args.offset, contours_file)
        glyphs = read_glyphs(contours_file)
        # Chords of a quarter turn cut in q pieces stray by r (1 - cos(pi / 4q)).
        tolerance = first["arc_tolerance"]
        quad_segs = math.ceil(math.pi / (4 * math.acos(1 - tolerance / abs(args.offset))))
        pairs = []
        for _ in range(args.runs):
            pairs.append((ours(args.region_bench, 50, args.offset, contours_file)["seconds"],
                          theirs(glyphs, args.offset, quad_segs)))
        print(f"W3 text, 50 glyphs, {int(first['points_in'])} points, offset {args.offset} round "
              f"(arc tolerance {tolerance:.4g}, GEOS quad_segs {quad_segs})")
        print("| ours s | shapely/GEOS s | ratio ours/theirs |")
        print("|---|---|---|")
        print(f"| {statistics.median(a for a, _ in pairs):.4f} | {statistics.median(b for _, b in pairs):.4f} | "
              f"{statistics.median(a / b for a, b in pairs):.3f} |")
        print("\n| glyphs | points in | points out | ours s | peak MiB |")
        print("|---|---|---|---|---|")
        for count in (12, 25, 50, 100, 200):
            r = ours(args.region_bench, count, args.offset, contours_file, repeats=3)
            print(f"| {int(r['glyphs'])} | {int(r['points_in'])} | {int(r['points_out'])} | {r['seconds']:.4f} | "
                  f"{r['peak_kib'] / 1024:.1f} |")


if __name__ == "__main__":
    main()
