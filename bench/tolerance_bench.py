"""Lettering to a tolerance against the division count, paired, on W2 and W3.

usage: tolerance_bench.py SORVANE [--tolerance T] [--runs N] [--rounds R] [--only W2,W3]

For each workload of workloads.py (W2: 255 units of w2.txt in IPAMincho at
height 200, division count 5; W3: the same hatched at pitch 2) it first
prints the vertices and file size of each run's drawing, then times the
division run and the run with --tolerance T (default 0.05) in turn, as
option_cost.py does: per round the median wall time of each and the medians
of the pairwise ratios (tolerance / division) of wall and processor time;
the last line per workload is the median of the rounds' ratios.
"""

import argparse
import pathlib
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import option_cost  # noqa: E402
import workloads  # noqa: E402


def drawing_size(command, output):
    """VERTEX entities and bytes of the drawing the command writes."""
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    data = pathlib.Path(output).read_bytes()
    return data.count(b"\r\nVERTEX\r\n"), len(data)


def measure(workload, args, folder):
    plain, _, output = workloads.commands(args.sorvane, "unused", workload, folder)
    tolerance = plain[:1] + ["--tolerance", args.tolerance] + plain[1:]
    for name, command in (("division", plain), (f"tolerance {args.tolerance}", tolerance)):
        vertices, size = drawing_size(command, output)
        print(f"{workload[0]} {name}: {vertices} vertices, {size} bytes", flush=True)
    settings = argparse.Namespace(workload=workload[0], runs=args.runs, options=["--tolerance", args.tolerance])
    rounds = [option_cost.measure_round(plain, tolerance, settings) for _ in range(args.rounds)]
    wall = statistics.median(w for w, _ in rounds)
    processor = statistics.median(p for _, p in rounds)
    print(f"{workload[0]} median of {args.rounds} rounds: wall ratio {wall:.3f}, processor ratio {processor:.3f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sorvane")
    parser.add_argument("--tolerance", default="0.05")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--only", default="W2,W3")
    args = parser.parse_args()
    wanted = args.only.split(",")
    with tempfile.TemporaryDirectory() as folder:
        for workload in workloads.WORKLOADS:
            if workload[0] in wanted:
                measure(workload, args, folder)


if __name__ == "__main__":
    main()
