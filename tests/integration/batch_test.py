"""Plates in batches through the sorvane command, the sheets read back by an independent DXF reader."""

import math
import os
import subprocess
import tempfile
import unittest

import ezdxf

SORVANE = os.environ["SORVANE"]

# A list as a spreadsheet saves it on a Japanese system: Shift_JIS, CR LF, texts quoted.
ROWS = [("山田　太郎", "総務部"), ("佐藤, 花子", "営業部\n第二課"), ('"鈴木"', "技術部")]


def excel_csv(rows, header=("氏名", "部署")):
    def quoted(field):
        return '"' + field.replace('"', '""') + '"'
    lines = [",".join(quoted(f) for f in header)] + [",".join(quoted(f) for f in row) for row in rows]
    return ("\r\n".join(lines) + "\r\n").encode("cp932")


def entities(path):
    """Each entity as its kind and its points, in the file's order."""
    doc = ezdxf.readfile(path)
    found = []
    for e in doc.modelspace():
        if e.dxftype() == "POLYLINE":
            found.append(("POLYLINE", [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]))
        elif e.dxftype() == "LINE":
            found.append(("LINE", [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]))
    return found


def box(found):
    xs = [x for _, points in found for x, _ in points]
    ys = [y for _, points in found for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


class Batches(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def run_sorvane(self, *args):
        return subprocess.run([SORVANE, *args], cwd=self.dir.name, capture_output=True, text=True)

    def letter(self, *args):
        result = self.run_sorvane(*args)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def single(self, text, options, name="single.dxf"):
        self.letter(*options, "-o", name, "--", text)
        return entities(self.path(name))

    def assert_plates_are_single_runs_in_their_cells(self, sheet, texts, options, columns):
        """Plate k is the entities of the single run of text k, moved as a whole; the cells do not overlap."""
        rest = sheet
        plates = []
        for text in texts:
            alone = self.single(text, options)
            self.assertGreater(len(alone), 0, text)
            mine, rest = rest[:len(alone)], rest[len(alone):]
            self.assertEqual([kind for kind, _ in mine], [kind for kind, _ in alone], text)
            dx = mine[0][1][0][0] - alone[0][1][0][0]
            dy = mine[0][1][0][1] - alone[0][1][0][1]
            for (_, moved), (_, points) in zip(mine, alone):
                self.assertEqual(len(moved), len(points))
                for (mx, my), (x, y) in zip(moved, points):
                    self.assertAlmostEqual(mx, x + dx, delta=1e-9)
                    self.assertAlmostEqual(my, y + dy, delta=1e-9)
            plates.append(((dx, dy), box(alone)))
        self.assertEqual(rest, [], "nothing but the plates")
        # Cells: every plate's box moved by its offset; a row of the sheet holds `columns` of them.
        moved = [(x0 + dx, y0 + dy, x1 + dx, y1 + dy) for (dx, dy), (x0, y0, x1, y1) in plates]
        for i, a in enumerate(moved):
            for j, b in enumerate(moved[:i]):
                apart = a[0] >= b[2] or b[0] >= a[2] or a[1] >= b[3] or b[1] >= a[3]
                self.assertTrue(apart, f"plates {j + 1} and {i + 1} overlap")
        offsets = [offset for offset, _ in plates]
        self.assertEqual(offsets[0], (0, 0))
        for k, (dx, dy) in enumerate(offsets):
            self.assertEqual(dy < 0, k >= columns, k)  # the first row stays on the first plate's line
            self.assertEqual(dx > 0, k % columns > 0, k)
        return offsets

    def test_each_plate_is_its_rows_single_run_moved_to_its_cell(self):
        self.write("list.csv", excel_csv(ROWS))
        texts = [f"{name}\n{dept} No.{k:03}" for k, (name, dept) in enumerate(ROWS, start=5)]
        cases = [
            ("plain", ["--font", "IPAMincho", "--height", "10"], 2),
            ("hatch at an angle", ["--font", "IPAGothic", "--height", "7.5", "--hatch", "--pitch", "0.7", "--hatch-angle", "30"], 1),
            ("border", ["--font", "IPAGothic", "--height", "10", "--border", "0.4"], 3),
            ("vertical", ["--font", "IPAMincho", "--height", "10", "--vertical"], 2),
        ]
        for label, options, columns in cases:
            with self.subTest(label):
                self.letter(*options, "--csv", "list.csv", "--serial-start", "5", "--grid", str(columns),
                            "-o", "sheet.dxf", "--", "{氏名}\n{2} No.{n:03}")
                self.assert_plates_are_single_runs_in_their_cells(entities(self.path("sheet.dxf")), texts, options, columns)

    def test_a_sheet_without_a_file_name_is_named_after_its_list(self):
        self.write("社員名簿.csv", excel_csv(ROWS))
        self.letter("--font", "IPAGothic", "--csv", "社員名簿.csv", "--", "{氏名}")
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["社員名簿.csv", "社員名簿.dxf"])
        self.assertEqual(len(entities(self.path("社員名簿.dxf"))),
                         sum(len(self.single(name, ["--font", "IPAGothic"])) for name, _ in ROWS))

    def test_a_count_makes_serial_plates_a_gap_apart(self):
        options = ["--font", "IPAGothic", "--height", "10"]
        self.letter(*options, "--count", "4", "--serial-start", "98", "--serial-step", "-3", "--grid", "3",
                    "--gap", "2.5", "-o", "sheet.dxf", "--", "No.{n:04}")
        texts = ["No.0098", "No.0095", "No.0092", "No.0089"]
        offsets = self.assert_plates_are_single_runs_in_their_cells(entities(self.path("sheet.dxf")), texts, options, 3)
        # Cells are the box holding every plate, rounded up to whole units, 2.5 apart.
        boxes = [box(self.single(text, options)) for text in texts]
        width = math.ceil(max(b[2] for b in boxes) - min(b[0] for b in boxes))
        height = math.ceil(max(b[3] for b in boxes) - min(b[1] for b in boxes))
        expected = [(0, 0), (width + 2.5, 0), (2 * (width + 2.5), 0), (0, -(height + 2.5))]
        for (dx, dy), (ex, ey) in zip(offsets, expected):
            self.assertAlmostEqual(dx, ex, delta=1e-9)
            self.assertAlmostEqual(dy, ey, delta=1e-9)

    def test_a_shift_jis_list_and_its_utf8_twin_give_the_same_drawing(self):
        self.write("sjis.csv", excel_csv(ROWS))
        utf8 = "氏名,部署\n" + "".join(
            ",".join('"' + f.replace('"', '""') + '"' if any(c in f for c in ',"\n') else f for f in row) + "\n"
            for row in ROWS)
        self.write("utf8.csv", utf8.encode("utf-8"))
        self.write("utf8-bom.csv", b"\xef\xbb\xbf" + utf8.encode("utf-8"))
        drawings = []
        for name, extra in (("sjis.csv", []), ("sjis.csv", ["--csv-encoding", "cp932"]), ("utf8.csv", []),
                            ("utf8-bom.csv", ["--csv-encoding", "utf-8"])):
            self.letter("--font", "IPAMincho", "--csv", name, *extra, "--grid", "2", "-o", "out.dxf", "--", "{氏名} {部署}")
            with open(self.path("out.dxf"), "rb") as f:
                drawings.append(f.read())
        self.assertGreater(len(drawings[0]), 10000)
        for drawing in drawings[1:]:
            self.assertEqual(drawing, drawings[0])

    def test_each_plate_in_its_own_file_is_its_single_run(self):
        rows = ROWS[:2] + [("鈴木", "技術部")]  # a quote is no character of a Windows file name
        self.write("list.csv", excel_csv(rows))
        os.mkdir(self.path("out"))
        options = ["--font", "IPAMincho", "--height", "10", "--hatch"]
        self.letter(*options, "--csv", "list.csv", "--each", "-o", "out/{n:02}-{氏名}.dxf", "--", "{氏名}\n{部署}")
        names = ["01-山田　太郎.dxf", "02-佐藤, 花子.dxf", "03-鈴木.dxf"]
        self.assertEqual(sorted(os.listdir(self.path("out"))), sorted(names))
        for name, (person, dept) in zip(names, rows):
            self.letter(*options, "-o", "single.dxf", "--", f"{person}\n{dept}")
            with open(self.path("out/" + name), "rb") as each, open(self.path("single.dxf"), "rb") as alone:
                self.assertEqual(each.read(), alone.read(), name)

    def test_bad_input_is_refused_and_nothing_is_written(self):
        self.write("list.csv", excel_csv(ROWS))
        self.write("short.csv", "a,b\nx,y\nz\n".encode())
        self.write("bad.csv", b"a,b\nx,\x81\n")
        self.write("header.csv", b"a,b\r\n")
        self.write("empty.csv", b"")
        self.write("names.csv", "f\nA\n../x\n".encode())
        self.write("same.csv", "f\nA\nB\nA\n".encode())
        with open(self.path("huge.csv"), "wb") as f:
            f.truncate(16 * 1024 * 1024 + 1)
        cases = [
            (["--csv", "list.csv", "--", "{名前}"], "'{名前}' names no column of the header (2 columns)"),
            (["--csv", "short.csv", "--", "{a}"], "row 3: the row has 1 fields, the header 2"),
            (["--csv", "bad.csv", "--", "{a}"], "row 2, column 2: the field is not Shift_JIS"),
            (["--csv", "list.csv", "--csv-encoding", "utf-8", "--", "{1}"], "row 1, column 1: the field is not UTF-8"),
            (["--csv", "list.csv", "--", "No.{n"], "'{' at character 4 is not closed"),
            (["--csv", "header.csv", "--", "{a}"], "no data row"),
            (["--csv", "empty.csv", "--", "{a}"], "the list is empty"),
            (["--csv", "huge.csv", "--", "{a}"], "is larger than 16 MiB"),
            (["--count", "100001", "--", "{n}"], "more than 100000"),
            (["--count", "0", "--", "{n}"], "a count of 0 makes no plate"),
            (["--csv", "names.csv", "--each", "-o", "{f}.dxf", "--", "{f}"], "row 3: the file name '../x.dxf' leaves the output folder"),
            (["--csv", "same.csv", "--each", "-o", "{f}.dxf", "--", "{f}"], "row 4: the file name 'A.dxf' is row 2's too"),
            (["--count", "3", "--each", "--", "{n}"], "--each: needs -o"),
            (["--count", "3", "--each", "-o", "p{n}.dxf", "--grid", "2", "--", "{n}"], "--grid: lays out a sheet"),
            (["--grid", "2", "--", "ABC"], "--grid: a batch option"),
            (["--csv", "list.csv", "--count", "3", "--", "x"], "either --csv or --count"),
            (["--count", "2", "--gap", "-1", "--", "x"], "--gap: needs 0 or more"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                before = sorted(os.listdir(self.dir.name))
                result = self.run_sorvane("--font", "IPAMincho", *args)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertEqual(sorted(os.listdir(self.dir.name)), before)


if __name__ == "__main__":
    unittest.main()
