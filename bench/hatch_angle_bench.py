"""Hatching at an angle and cross-hatching against horizontal hatching, paired.

usage: hatch_angle_bench.py SORVANE [--runs N] [--angle DEG]

Runs the dense hatch workload W4 of workloads.py (40 units of w2.txt in
IPAMincho, height 200, division count 5, pitch 0.0625) three ways in turn:
horizontal lines, lines at the angle (default 30), and cross-hatching at that
angle, so that a drift of the machine's speed hits all three alike. Prints,
for each way, the lines drawn, the median wall time and the median time per
line, then the medians of the pairwise ratios: turned against horizontal per
line drawn, and cross-hatched against the single turned family (whole time).
"""

import argparse
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import workloads  # noqa: E402

W4 = next(w for w in workloads.WORKLOADS if w[0] == "W4")


def command(sorvane, output, extra):
    _, text_file, units, family, height, div, pitch = W4
    text = workloads.first_units(workloads.HERE / text_file, units)
    return [sorvane, "--font-file", workloads.face_file(family), "--height", height, "--div", div, "--hatch",
            "--pitch", pitch, *extra, "-o", output, "--", text]


def lines_in(path):
    """LINE entities: the file's lines end with CR LF."""
    return pathlib.Path(path).read_bytes().count(b"\r\nLINE\r\n")


def timed(cmd):
    start = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sorvane")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--angle", default="30")
    args = parser.parse_args()
    ways = {"horizontal": [], "turned": ["--hatch-angle", args.angle],
            "cross": ["--hatch-angle", args.angle, "--cross-hatch"]}
    with tempfile.TemporaryDirectory() as folder:
        commands = {name: command(args.sorvane, f"{folder}/{name}.dxf", extra) for name, extra in ways.items()}
        for cmd in commands.values():
            subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)  # warm up
        lines = {name: lines_in(f"{folder}/{name}.dxf") for name in ways}
        times = {name: [] for name in ways}
        for _ in range(args.runs):
            for name, cmd in commands.items():
                times[name].append(timed(cmd))
    print(f"W4, angle {args.angle}, {args.runs} paired runs")
    print("| way | lines | median s | median µs per line |")
    print("|---|---|---|---|")
    for name in ways:
        median = statistics.median(times[name])
        print(f"| {name} | {lines[name]} | {median:.3f} | {median / lines[name] * 1e6:.3f} |")
    per_line = statistics.median((t / lines["turned"]) / (h / lines["horizontal"])
                                 for t, h in zip(times["turned"], times["horizontal"]))
    cross = statistics.median(c / t for c, t in zip(times["cross"], times["turned"]))
    print(f"turned / horizontal, time per line: {per_line:.3f}")
    print(f"cross-hatched / single turned family, time: {cross:.3f}")


if __name__ == "__main__":
    main()
