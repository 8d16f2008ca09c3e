"""Union, offset and border of the sorvane command as the text grows, paired
in one run against GEOS (shapely) buffering the same merged contours
(bench/region_memory.py measures peak memory).

usage: region_scaling.py SORVANE

Texts are the first 50, 100 and 255 characters of bench/w2.txt in IPAMincho at
height 10. Ours is the whole command (face loading and the DXF included); GEOS
merges the plain drawing's contours (even-odd) and buffers them with round
joins at 8 segments per quarter turn, its default.
"""

import pathlib
import subprocess
import sys
import tempfile
import time

import ezdxf
from shapely.geometry import Polygon
from shapely.ops import unary_union

HERE = pathlib.Path(__file__).resolve().parent


def run(sorvane, args, text, out):
    start = time.perf_counter()
    subprocess.run([sorvane, "--font", "IPAMincho", "--height", "10", *args, "-o", out, "--", text], check=True,
                   capture_output=True)
    return time.perf_counter() - start


def merged_contours(path):
    polygons = [Polygon([(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]).buffer(0)
                for e in ezdxf.readfile(path).modelspace() if e.dxftype() == "POLYLINE"]
    region = Polygon()
    for p in polygons:
        region = region.symmetric_difference(p)
    return region


def main():
    sorvane = sys.argv[1]
    text = (HERE / "w2.txt").read_text().replace("\n", "")
    with tempfile.TemporaryDirectory() as folder:
        out = f"{folder}/o.dxf"
        print("| characters | option | ours s | GEOS buffer s | ratio |")
        print("|---|---|---|---|---|")
        for count in (50, 100, 255):
            part = text[:count]
            run(sorvane, [], part, out)
            region = merged_contours(out)
            for option in (["--offset", "2"], ["--border", "2"]):
                ours = min(run(sorvane, option, part, out) for _ in range(3))
                start = time.perf_counter()
                region.buffer(2)
                theirs = time.perf_counter() - start
                print(f"| {count} | {' '.join(option)} | {ours:.3f} | {theirs:.3f} | {ours / theirs:.2f} |")


if __name__ == "__main__":
    main()
