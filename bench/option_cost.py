"""What an option of the sorvane command costs on a workload: the same run
with and without it, in turn, so that a drift of the machine's speed hits both
alike.

usage: option_cost.py SORVANE [--workload W2] [--runs N] -- OPTION...

Prints the median wall time of each and the median of the pairwise ratios
(with / without).
"""

import argparse
import statistics
import tempfile

import workloads


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sorvane")
    parser.add_argument("--workload", default="W2")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("options", nargs="+", help="the options whose cost is measured")
    args = parser.parse_args()
    workload = next(w for w in workloads.WORKLOADS if w[0] == args.workload)
    with tempfile.TemporaryDirectory() as folder:
        plain, _, _ = workloads.commands(args.sorvane, "unused", workload, folder)
        with_options = plain[:1] + args.options + plain[1:]
        workloads.timed_run(plain)  # warms the caches
        workloads.timed_run(with_options)
        pairs = [(workloads.timed_run(plain), workloads.timed_run(with_options)) for _ in range(args.runs)]
    base = statistics.median(a for a, _ in pairs)
    options = statistics.median(b for _, b in pairs)
    ratio = statistics.median(b / a for a, b in pairs)
    print(f"{args.workload} without: {base:.4f} s, with {' '.join(args.options)}: {options:.4f} s, "
          f"ratio {ratio:.3f} ({args.runs} pairs)")


if __name__ == "__main__":
    main()
