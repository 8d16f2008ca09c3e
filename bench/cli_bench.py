"""Times whole runs of the sorvane command on a 255-unit Japanese text.

usage: cli_bench.py SORVANE [--runs N] [-- extra sorvane options]
Prints the minimum, median and maximum wall time over the runs.
"""

import argparse
import statistics
import subprocess
import sys
import tempfile
import time

SENTENCE = "袋文字は輪郭線だけの文字で、図面の表題や銘板に使われます。"


def text_of_units(units):
    text = (SENTENCE * (units // len(SENTENCE) + 1))[:units]
    assert len(text.encode("utf-16-le")) // 2 == units
    return text


def main():
    argv = sys.argv[1:]
    extra = argv[argv.index("--") + 1:] if "--" in argv else []
    parser = argparse.ArgumentParser()
    parser.add_argument("sorvane")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args(argv[:argv.index("--")] if "--" in argv else argv)
    text = text_of_units(255)
    with tempfile.TemporaryDirectory() as folder:
        command = [args.sorvane, *extra, "-o", f"{folder}/bench.dxf", text]
        subprocess.run(command, check=True)  # warm the font caches
        times = []
        for _ in range(args.runs):
            start = time.perf_counter()
            subprocess.run(command, check=True)
            times.append(time.perf_counter() - start)
    print(f"{' '.join(extra) or 'defaults'}: runs {args.runs}, min {min(times):.3f} s, "
          f"median {statistics.median(times):.3f} s, max {max(times):.3f} s")


if __name__ == "__main__":
    main()
