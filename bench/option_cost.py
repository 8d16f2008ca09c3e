"""What an option of the sorvane command costs on a workload: the same run
with and without it, in turn, so that a drift of the machine's speed hits both
alike.

usage: option_cost.py SORVANE [--workload W2] [--runs N] [--rounds R] -- OPTION...

Each round prints the median wall time of each and the median of its N
pairwise ratios (with / without), of wall time and of the processor time the
run took (user and system: what the option itself costs, less swayed than the
wall time by the disk and by other programs); the last line gives the median
of the rounds' ratios, the figures to quote on a shared, noisy machine.
"""

import argparse
import resource
import statistics
import tempfile

import workloads


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sorvane")
    parser.add_argument("--workload", default="W2")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("options", nargs="+", help="the options whose cost is measured")
    args = parser.parse_args()
    workload = next(w for w in workloads.WORKLOADS if w[0] == args.workload)
    with tempfile.TemporaryDirectory() as folder:
        plain, _, _ = workloads.commands(args.sorvane, "unused", workload, folder)
        with_options = plain[:1] + args.options + plain[1:]
        workloads.timed_run(plain)  # warms the caches
        workloads.timed_run(with_options)
        rounds = [measure_round(plain, with_options, args) for _ in range(args.rounds)]
    wall = statistics.median(w for w, _ in rounds)
    processor = statistics.median(p for _, p in rounds)
    print(f"median of {args.rounds} rounds: wall ratio {wall:.3f}, processor ratio {processor:.3f}")


def timed_run(command):
    """Wall and processor seconds of one whole process."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    wall = workloads.timed_run(command)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def measure_round(plain, with_options, args):
    """Times N pairs, prints the round's medians and returns its median wall and
    processor ratios."""
    pairs = [(timed_run(plain), timed_run(with_options)) for _ in range(args.runs)]
    base = statistics.median(a[0] for a, _ in pairs)
    options = statistics.median(b[0] for _, b in pairs)
    wall = statistics.median(b[0] / a[0] for a, b in pairs)
    processor = statistics.median(b[1] / a[1] for a, b in pairs)
    print(f"{args.workload} without: {base:.4f} s, with {' '.join(args.options)}: {options:.4f} s, "
          f"wall ratio {wall:.3f}, processor ratio {processor:.3f} ({args.runs} pairs)", flush=True)
    return wall, processor


if __name__ == "__main__":
    main()
