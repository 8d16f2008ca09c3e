"""Plates in batches: one sheet of a list against a run per plate, and peak
memory as the list grows.

usage: batch_bench.py SORVANE [--plates N] [--separate N]

Speed: a list of N plates of 20 characters each (Japanese and digits from
bench/w2.txt, one row each) lettered onto one sheet by one command, against
the same plates lettered by one command each; the separate runs are timed
for the first --separate plates (default all) and scaled to N.
Memory: the command's maximum resident set, as /usr/bin/time reports it,
for sheets of 1000 and 10 000 plates (and with --each for 1000 files).
"""

import argparse
import csv
import pathlib
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
OPTIONS = ["--font", "IPAMincho", "--height", "10"]


def plate_texts(count):
    text = (HERE / "w2.txt").read_text().replace("\n", "").replace(" ", "")
    return [f"{text[(k * 17) % (len(text) - 20):][:15]}{k + 1:05d}" for k in range(count)]


def write_list(path, texts):
    with open(path, "w", newline="", encoding="utf-8") as f:
        writer = csv.writer(f, lineterminator="\r\n")
        writer.writerow(["name"])
        writer.writerows([t] for t in texts)


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, check=True, capture_output=True)
    return time.perf_counter() - start


def peak_mib(command, folder):
    peak = f"{folder}/peak"
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak, *command], check=True, capture_output=True)
    return int(pathlib.Path(peak).read_text().split()[-1]) / 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sorvane")
    parser.add_argument("--plates", type=int, default=1000)
    parser.add_argument("--separate", type=int, default=None)
    args = parser.parse_args()
    texts = plate_texts(args.plates)
    assert all(len(t) == 20 for t in texts)
    with tempfile.TemporaryDirectory() as folder:
        write_list(f"{folder}/list.csv", texts)
        sheet = [args.sorvane, *OPTIONS, "--csv", f"{folder}/list.csv", "--grid", "10", "-o", f"{folder}/sheet.dxf",
                 "--", "{name}"]
        subprocess.run(sheet, check=True)  # warm the font caches
        one_sheet = timed(sheet)
        separate = args.separate or args.plates
        runs = sum(timed([args.sorvane, *OPTIONS, "-o", f"{folder}/one.dxf", "--", t]) for t in texts[:separate])
        runs *= args.plates / separate
        print(f"{args.plates} plates of 20 characters: one sheet {one_sheet:.2f} s, separate runs {runs:.2f} s, "
              f"ratio {one_sheet / runs:.3f}")

        for count in (1000, 10000):
            write_list(f"{folder}/list{count}.csv", plate_texts(count))
            mib = peak_mib([args.sorvane, *OPTIONS, "--csv", f"{folder}/list{count}.csv", "--grid", "50",
                            "-o", f"{folder}/sheet{count}.dxf", "--", "{name}"], folder)
            size = pathlib.Path(f"{folder}/sheet{count}.dxf").stat().st_size / 2**20
            print(f"sheet of {count} plates: peak {mib:.1f} MiB, file {size:.0f} MiB")
        pathlib.Path(f"{folder}/each").mkdir()
        mib = peak_mib([args.sorvane, *OPTIONS, "--csv", f"{folder}/list1000.csv", "--each",
                        "-o", f"{folder}/each/plate-{{n:04}}.dxf", "--", "{name}"], folder)
        print(f"--each with 1000 plates: peak {mib:.1f} MiB, {len(list(pathlib.Path(folder, 'each').iterdir()))} files")


if __name__ == "__main__":
    sys.exit(main())
