"""Times the whole sorvane command against a minimal FreeType program.

usage: workloads.py SORVANE MINIMAL [--runs N] [--only W1,W2,...]

MINIMAL is the yardstick program: it takes FONT TEXT_FILE H N P OUT
[MAX_UTF16_UNITS] and does the same job the most direct way. Both run on the
same text, face, height, division count and pitch, in turn (sorvane, minimal,
sorvane, ...), so that a drift of the machine's speed hits both alike. For each
workload the script prints the median wall time of each, the median of the
pairwise ratios sorvane / minimal, the peak resident memory of each and the
sha256 of sorvane's output file.
"""

import argparse
import hashlib
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent


def face_file(family):
    found = subprocess.run(["fc-match", "--format=%{file}", family],
                           check=True, capture_output=True, text=True).stdout
    path = pathlib.Path(found).resolve()
    if path.name not in ("ipagp.ttf", "ipam.ttf"):
        sys.exit(f"{family} not installed (fc-match gives {found})")
    return str(path)


# name, text file, UTF-16 units used, face, height, division count, pitch (0: no hatch)
WORKLOADS = [
    ("W1", "w1.txt", 255, "IPAPGothic", "200", "5", "0"),
    ("W2", "w2.txt", 255, "IPAMincho", "200", "5", "0"),
    ("W3", "w2.txt", 255, "IPAMincho", "200", "5", "2"),
    ("W4", "w2.txt", 40, "IPAMincho", "200", "5", "0.0625"),
    ("W5", "w1.txt", 255, "IPAPGothic", "200", "50", "0"),
]


def first_units(path, units):
    line = path.read_text(encoding="utf-8").splitlines()[0]
    coded = line.encode("utf-16-le")[:2 * units]
    return coded.decode("utf-16-le")


def commands(sorvane, minimal, workload, folder):
    name, text_file, units, family, height, div, pitch = workload
    font = face_file(family)
    text_path = HERE / text_file
    ours = [sorvane, "--font-file", font, "--height", height, "--div", div]
    if pitch != "0":
        ours += ["--hatch", "--pitch", pitch]
    ours += ["-o", f"{folder}/{name}.dxf", "--", first_units(text_path, units)]
    theirs = [minimal, font, str(text_path), height, div, pitch, f"{folder}/{name}-minimal.dxf",
              str(units)]
    return ours, theirs, f"{folder}/{name}.dxf"


def timed_run(command):
    """Wall seconds of one whole process."""
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def peak_kib(command, folder):
    """Peak resident KiB of one whole process. A child forked from this
    script would inherit the script's own high-water mark, so GNU time,
    a small process, starts it and reports it."""
    report = f"{folder}/peak.txt"
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report, *command], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return int(pathlib.Path(report).read_text().split()[-1])


def measure(ours, theirs, runs, folder):
    peaks = (peak_kib(ours, folder), peak_kib(theirs, folder))  # also warms the caches
    pairs = [(timed_run(ours), timed_run(theirs)) for _ in range(runs)]
    return {
        "ours": statistics.median(a for a, _ in pairs),
        "theirs": statistics.median(b for _, b in pairs),
        "ratio": statistics.median(a / b for a, b in pairs),
        "ours_peak": peaks[0],
        "theirs_peak": peaks[1],
    }


def sha256(path):
    with open(path, "rb") as file:
        return hashlib.file_digest(file, "sha256").hexdigest()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sorvane")
    parser.add_argument("minimal")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--only", default="", help="comma-separated workload names")
    args = parser.parse_args()
    chosen = [w for w in WORKLOADS if not args.only or w[0] in args.only.split(",")]
    print("| workload | sorvane s | minimal s | ratio | sorvane peak MiB | minimal peak MiB | sha256 of sorvane's file |")
    print("|---|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as folder:
        for workload in chosen:
            ours, theirs, output = commands(args.sorvane, args.minimal, workload, folder)
            result = measure(ours, theirs, args.runs, folder)
            print(f"| {workload[0]} | {result['ours']:.4f} | {result['theirs']:.4f} | "
                  f"{result['ratio']:.2f} | {result['ours_peak'] / 1024:.1f} | "
                  f"{result['theirs_peak'] / 1024:.1f} | {sha256(output)} |", flush=True)


if __name__ == "__main__":
    main()
