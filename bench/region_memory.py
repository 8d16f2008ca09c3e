"""Peak memory and time of the sorvane command's union, offset and border,
each with and without hatch, as the text grows.

usage: region_memory.py SORVANE

Texts are bench/w2.txt cut into lines of 80 characters and repeated to 1, 4,
16 and 64 KiB, read with --text-file, in IPAMincho at height 10. Peak memory
is the command's maximum resident set as /usr/bin/time reports it.
"""

import pathlib
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
SIZES_KIB = (1, 4, 16, 64)
OPTIONS = (["--union"], ["--offset", "0.2"], ["--border", "2"])


def text_of(kib):
    text = (HERE / "w2.txt").read_text().replace("\n", "")
    line = text[:80] + "\n"
    lines = line * (kib * 1024 // len(line.encode()) + 1)
    return lines.encode()[:kib * 1024].decode(errors="ignore")


def measure(sorvane, args, text_file, folder):
    peak = f"{folder}/peak"
    start = time.perf_counter()
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak, sorvane, "--font", "IPAMincho", "--height", "10", *args,
                    "--text-file", text_file, "-o", f"{folder}/o.dxf"], check=True, capture_output=True)
    seconds = time.perf_counter() - start
    return int(pathlib.Path(peak).read_text().split()[-1]) / 1024, seconds


def main():
    sorvane = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        print("| option | " + " | ".join(f"{kib} KiB MiB / s" for kib in SIZES_KIB) + " |")
        print("|---|" + "---|" * len(SIZES_KIB))
        for option in OPTIONS:
            for hatch in ([], ["--hatch"]):
                cells = []
                for kib in SIZES_KIB:
                    text_file = f"{folder}/t{kib}.txt"
                    pathlib.Path(text_file).write_text(text_of(kib))
                    mib, seconds = measure(sorvane, [*option, *hatch], text_file, folder)
                    cells.append(f"{mib:.0f} / {seconds:.2f}")
                print(f"| {' '.join(option + hatch)} | " + " | ".join(cells) + " |", flush=True)


if __name__ == "__main__":
    main()
