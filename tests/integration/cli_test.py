"""The sorvane command on real fonts, its files read back by an independent DXF reader."""

import os
import re
import resource
import signal
import stat
import subprocess
import tempfile
import time
import unittest

import ezdxf

SORVANE = os.environ["SORVANE"]


def run(args, cwd):
    return subprocess.run([SORVANE, *args], cwd=cwd, capture_output=True, text=True)


def polylines(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    return doc, auditor, [e for e in doc.modelspace() if e.dxftype() == "POLYLINE"]


def vertices(polyline):
    return [(v.dxf.location.x, v.dxf.location.y) for v in polyline.vertices]


def inside_even_odd(point, rings):
    """Even-odd rule over every ring: inside the lettering, outside the counters."""
    x, y = point
    inside = False
    for ring in rings:
        for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
    return inside


def on_boundary(point, rings, tolerance=1e-6):
    """A hatch line may run exactly along a horizontal edge of the outline."""
    x, y = point
    for ring in rings:
        for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
            if abs(y0 - y) < tolerance and abs(y1 - y) < tolerance and min(x0, x1) <= x <= max(x0, x1):
                return True
    return False


def opened_in(pid, folder, timeout=60):
    """Waits until the process holds a file of the folder open; False if it ends first."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            for fd in os.listdir(f"/proc/{pid}/fd"):
                if os.readlink(f"/proc/{pid}/fd/{fd}").startswith(folder + os.sep):
                    return True
        except FileNotFoundError:  # the process, or that descriptor, is gone
            pass
        time.sleep(0.001)
    return False


def limited(resource_kind, limit):
    """A child set-up that caps one resource (the file size limit's signal ignored)."""
    def apply():
        resource.setrlimit(resource_kind, (limit, limit))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    return apply


def area(points):
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))) / 2


class CliOnRealFonts(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def letter(self, *args):
        result = run(list(args), self.dir.name)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def test_version_names_the_release_and_the_libraries_built_in(self):
        # The versions as the tree and the system hold them: the file VERSION, the
        # unpacked Debian sources the build compiles, the FreeType headers' package.
        top = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        with open(os.path.join(top, "VERSION")) as f:
            release = f.readline().strip()
        sources = os.listdir(os.path.join(top, "build-deps", "debian-src"))
        harfbuzz = next(re.fullmatch(r"harfbuzz-([\d.]+)\+dfsg", n) for n in sources if n.startswith("harfbuzz-"))
        clipper = next(re.fullmatch(r"libpolyclipping-([\d.]+)", n) for n in sources if n.startswith("libpolyclipping-"))
        freetype = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "libfreetype-dev"],
                                  capture_output=True, text=True, check=True).stdout.split("+")[0]
        result = self.letter("--version", "ABC", "-o", "abc.dxf")
        self.assertEqual(result.stdout.splitlines(), [
            f"sorvane {release}",
            f"FreeType {freetype} (glyphs)",
            f"HarfBuzz {harfbuzz.group(1)} (shaping)",
            f"Clipper {clipper.group(1)} (union, offsets and borders)",
        ])
        self.assertEqual(result.stderr, "")
        self.assertEqual(os.listdir(self.dir.name), [], "--version letters nothing")

    def test_latin_text_reads_back_with_a_clean_audit(self):
        self.letter("--font", "IPAMincho", "--height", "10", "ABC", "-o", "abc.dxf")
        doc, auditor, lines = polylines(self.path("abc.dxf"))
        self.assertEqual(doc.dxfversion, "AC1009")
        self.assertFalse(auditor.has_errors, [str(e) for e in auditor.errors])
        self.assertGreaterEqual(len(lines), 3 + 2 + 1)  # A: 2 contours, B: 3, C: 1
        self.assertTrue(all(p.is_closed for p in lines))

    def test_the_letter_a_has_the_typed_height_exactly(self):
        for face in ("IPAMincho", "IPAPGothic"):
            with self.subTest(face=face):
                self.letter("--font", face, "--height", "10", "A", "-o", "a.dxf")
                with open(self.path("a.dxf"), "rb") as f:
                    lines = f.read().split(b"\r\n")
                ys = [lines[i + 1] for i in range(len(lines) - 1) if lines[i] == b" 20" and lines[i + 1] != b"0.0"]
                self.assertEqual(max(ys, key=float), b"10.000000")

    def test_japanese_text_reads_back_with_a_clean_audit(self):
        self.letter("--font", "IPAPGothic", "--height", "10", "袋文字の試験", "-o", "jp.dxf")
        _, auditor, lines = polylines(self.path("jp.dxf"))
        self.assertFalse(auditor.has_errors)
        self.assertGreater(len(lines), 20)

    def test_cubic_outlines_draw_closed_complete_contours(self):
        # 口 is two nested squares in every face: both contours must be whole.
        self.letter("--font", "Noto Sans CJK JP", "--height", "10", "口", "-o", "cff.dxf")
        _, auditor, lines = polylines(self.path("cff.dxf"))
        self.assertFalse(auditor.has_errors)
        self.assertEqual(len(lines), 2)
        for polyline in lines:
            pts = vertices(polyline)
            xs, ys = [p[0] for p in pts], [p[1] for p in pts]
            box = (max(xs) - min(xs)) * (max(ys) - min(ys))
            self.assertGreater(max(xs) - min(xs), 3)
            self.assertGreater(area(pts), 0.8 * box)

    def test_hatch_fills_the_letters_and_leaves_the_counters_empty(self):
        self.letter("--font", "IPAMincho", "--height", "10", "--hatch", "--pitch", "0.25", "AOB8", "-o", "h.dxf")
        doc, auditor, outlines = polylines(self.path("h.dxf"))
        self.assertFalse(auditor.has_errors)
        rings = [vertices(p) for p in outlines]
        hatch = [e for e in doc.modelspace() if e.dxftype() == "LINE"]
        self.assertGreater(len(hatch), 4 * 20)
        for line in hatch:
            (x0, y0), (x1, y1) = (line.dxf.start.x, line.dxf.start.y), (line.dxf.end.x, line.dxf.end.y)
            self.assertEqual(y0, y1)
            self.assertLess(x0, x1)
            for k in range(1, 20):
                t = k / 20
                point = (x0 + t * (x1 - x0), y0)
                self.assertTrue(inside_even_odd(point, rings) or on_boundary(point, rings), (x0, x1, y0))

    def test_hatch_only_writes_lines(self):
        self.letter("--font", "IPAMincho", "--height", "10", "--no-outline", "O", "-o", "o.dxf")
        doc, auditor, outlines = polylines(self.path("o.dxf"))
        self.assertFalse(auditor.has_errors)
        self.assertEqual(outlines, [])
        self.assertGreater(len([e for e in doc.modelspace() if e.dxftype() == "LINE"]), 5)

    def test_default_face_writes_a_file_named_after_the_text(self):
        result = self.letter("袋文字")
        self.assertEqual(result.stderr, "")
        self.assertTrue(os.path.exists(self.path("袋文字.dxf")))

    def test_font_file_is_opened_without_reading_the_font_configuration(self):
        font = subprocess.run(["fc-match", "--format=%{file}", "IPAMincho"], capture_output=True, text=True,
                              check=True).stdout
        broken = self.path("broken.conf")
        with open(broken, "w") as f:
            f.write("not a configuration <")
        env = {**os.environ, "FONTCONFIG_FILE": broken}
        result = subprocess.run([SORVANE, "--font-file", font, "A", "-o", "a.dxf"], cwd=self.dir.name,
                                capture_output=True, text=True, env=env)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertTrue(os.path.exists(self.path("a.dxf")))

    def test_substituted_face_is_reported(self):
        result = self.letter("--font", "No Such Face Anywhere", "A", "-o", "x.dxf")
        self.assertIn("No Such Face Anywhere", result.stderr)

    def test_characters_the_face_lacks_are_named_once(self):
        result = self.letter("--font", "IPAMincho", "한A한", "-o", "lacks.dxf")
        self.assertEqual(result.stderr.count("has no glyph"), 1, result.stderr)
        self.assertIn('the face has no glyph for "한" (U+D55C)', result.stderr)
        whole = self.letter("--font", "IPAMincho", "銘板 A", "-o", "whole.dxf")
        self.assertNotIn("has no glyph", whole.stderr)

    def test_every_cut_line_is_named_with_its_number(self):
        result = self.letter("--font", "IPAMincho", "A" * 256 + "\nB\n" + "C" * 257, "-o", "cut.dxf")
        self.assertIn('units of line 1 are lettered; left out: "A"', result.stderr)
        self.assertIn('units of line 3 are lettered; left out: "CC"', result.stderr)

    def test_errors_are_one_line_with_a_failure_status_and_write_nothing(self):
        dejavu = subprocess.run(["fc-match", "-f", "%{file}", "DejaVu Sans"], capture_output=True, text=True).stdout
        not_a_font = self.path("notes.ttf")
        with open(not_a_font, "w") as f:
            f.write("not a font")
        not_utf8 = self.path("latin1.txt")
        with open(not_utf8, "wb") as f:
            f.write("café".encode("latin-1"))
        too_large = self.path("large.txt")
        with open(too_large, "w") as f:
            f.write("x" * (64 * 1024 + 1))
        cases = [
            (["--bogus", "A"], "not expected: --bogus"),
            (["--align", "middle", "A"], "'middle' is not left, center or right"),
            (["--line-spacing", "1e400", "A"], "--line-spacing: '1e400' is not a finite number"),
            (["--line-spacing", "x", "A"], "--line-spacing: 'x' is not a valid floating point value"),
            (["--line-spacing", "1e308", "A\nB"], "--line-spacing: puts line 2 beyond the range of the drawing's"),
            (["--text-file", self.path("missing.txt")], "missing.txt' cannot be read"),
            (["--text-file", not_utf8], "latin1.txt' is not UTF-8"),
            (["--text-file", too_large], "large.txt' is larger than 64 KiB"),
            (["--height", "1,5", "A"], "'1,5' is not a valid floating point value"),
            (["--font-file", self.path("missing.ttf"), "A"], "missing.ttf"),
            (["--font-file", not_a_font, "A"], "notes.ttf"),
            (["--font-file", self.dir.name, "A"], "is a directory"),
            (["--font-file", "/dev/null", "A"], "'/dev/null' is a character device"),
            (["--font-file", dejavu, "--face-index", "65536", "A"], "face index 65536 out of range"),
            (["-o", self.path("no/such/dir/out.dxf"), "A"], "no/such/dir/out.dxf"),
            (["--hatch", "--pitch", "0", "A"], "--pitch: the hatch pitch is 0"),
            (["--hatch", "--pitch", "0.0001", "A"], "--pitch: Hatch pitch too small"),
            (["--hatch", "--pitch", "", "A"], "--pitch: '' is not a valid floating point value"),
            (["--hatch", "--height", "", "A"], "--height: '' is not a valid floating point value"),
            (["--hatch", "--hatch-angle", "ten", "A"], "--hatch-angle: 'ten' is not a valid floating point value"),
            (["--hatch", "--hatch-angle", "-1e5000", "A"], "--hatch-angle: '-1e5000' is not a valid"),
            (["--codepage", "99999", "A"], "99999"),
            (["--height", "1e400", "A"], "--height: '1e400' is not a finite number"),
            (["--hatch", "--hatch-angle", "1e309", "A"], "--hatch-angle: '1e309' is not a finite number"),
            (["--oblique", "1e309", "A"], "--oblique: '1e309' is not a finite number"),
            (["A\tB"], "the text holds the control character U+0009 on line 1"),
            (["A\nB\x1bC"], "the text holds the control character U+001B on line 2"),
            (["A\rB"], "the text holds the control character U+000D on line 1"),
            (["A\u2028B"], "the text holds the control character U+2028 on line 1"),
            (["--text-file", "/dev"], "'/dev' is not a regular file"),
            (["--svg", "out.dxf", "A"], "--svg: 'out.dxf' is the drawing's own file"),
            (["--width", "1e308", "AB"], "width factor"),
            (["--layer", "0\r\n  0\r\nCIRCLE", "A"], 'layer "0\\r\\n  0\\r\\nCIRCLE" holds a control character'),
            (["--layer", "한글", "A"], 'layer "한글" holds a character code page 932 cannot represent'),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                result = run(args + ["-o", "out.dxf"] if "-o" not in args else args, self.dir.name)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertFalse(os.path.exists(self.path("out.dxf")))

    def test_a_newline_in_the_argument_or_the_text_file_starts_a_line(self):
        with open(self.path("sign.txt"), "w", encoding="utf-8") as f:
            f.write("銘板\nNo.12\n")
        self.letter("--font", "IPAGothic", "--height", "10", "銘板\nNo.12", "-o", "argument.dxf")
        self.letter("--font", "IPAGothic", "--height", "10", "--text-file", "sign.txt", "-o", "file.dxf")
        with open(self.path("argument.dxf"), "rb") as a, open(self.path("file.dxf"), "rb") as b:
            self.assertEqual(a.read(), b.read())
        _, _, lines = polylines(self.path("argument.dxf"))
        tops = sorted({round(max(y for _, y in vertices(p)), 3) for p in lines})
        # The second line's letters lie a line pitch (1.5 heights) below the first's.
        self.assertLess(tops[0], -10)
        self.assertGreater(tops[-1], 0)

    def test_two_columns_of_vertical_writing_run_right_to_left(self):
        self.letter("--font", "IPAMincho", "--height", "10", "--vertical", "縦書き\n二行目", "-o", "v.dxf")
        doc, auditor, lines = polylines(self.path("v.dxf"))
        self.assertFalse(auditor.has_errors)
        xs = sorted(x for p in lines for x, _ in vertices(p))
        ys = [y for p in lines for _, y in vertices(p)]
        # Two columns 15 apart, each about a letter wide, hanging below the origin.
        self.assertLess(max(ys), 1)
        self.assertLess(min(ys), -25)
        self.assertGreater(xs[-1] - xs[0], 20)
        self.assertLess(xs[-1] - xs[0], 30)

    def test_text_beyond_the_unit_limit_is_cut_and_the_rest_named(self):
        result = self.letter("--font", "IPAMincho", "x" * 250 + "ABCDEFG😀", "-o", "long.dxf")
        self.assertIn('only the first 255 UTF-16 units of the text are lettered; left out: "FG😀"', result.stderr)

    def test_contour_at_the_point_limit_is_named_with_a_division_count_that_fits(self):
        result = self.letter("--font", "IPAMincho", "--div", "100", "C", "-o", "c.dxf")
        match = re.search(r'a contour of "C" \(U\+0043\) reached the 1100-point limit.*--div (\d+) keeps', result.stderr)
        self.assertIsNotNone(match, result.stderr)
        again = self.letter("--font", "IPAMincho", "--div", match.group(1), "C", "-o", "c.dxf")
        self.assertEqual(again.stderr, "")
        _, _, lines = polylines(self.path("c.dxf"))
        self.assertTrue(all(len(vertices(p)) <= 1100 for p in lines))

    def test_zero_height_and_width_still_write_a_drawing(self):
        for field in ("--height", "--width"):
            with self.subTest(field=field):
                self.letter("--font", "IPAMincho", field, "0", "AB", "-o", "zero.dxf")
                _, auditor, lines = polylines(self.path("zero.dxf"))
                self.assertFalse(auditor.has_errors)
                self.assertGreater(len(lines), 0)

    def test_picture_failing_after_the_drawing_says_the_drawing_was_written(self):
        result = run(["A", "-o", "kept.dxf", "--svg", self.path("no/such/dir/a.svg")], self.dir.name)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("the DXF was written to 'kept.dxf', but not the picture", result.stderr)
        self.assertIn("no/such/dir/a.svg", result.stderr)
        self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
        self.assertTrue(os.path.exists(self.path("kept.dxf")))

    def test_picture_is_written_through_scratch_files_that_go_away(self):
        scratch = self.path("scratch")
        os.mkdir(scratch)
        environment = dict(os.environ, TMPDIR=scratch)
        for args in (["--hatch", "--cross-hatch", "AB", "-o", "p.dxf", "--svg", "p.svg"],
                     ["AB", "-o", "q.dxf", "--svg", self.path("no/such/dir/q.svg")],
                     ["--font-file", self.path("missing.ttf"), "AB", "-o", "r.dxf", "--svg", "r.svg"]):
            with self.subTest(args=args):
                subprocess.run([SORVANE, *args], cwd=self.dir.name, capture_output=True, env=environment)
                self.assertEqual(os.listdir(scratch), [])
        with open(self.path("p.svg")) as f:
            picture = f.read()
        self.assertTrue(picture.startswith("<svg "))
        self.assertTrue(picture.endswith("</g>\n</svg>\n"))
        self.assertLess(picture.index('<path stroke="#2060c0"'), picture.index("<polygon"), "hatch under the contours")

    def test_blank_text_writes_nothing_and_fails_saying_so(self):
        for text in ["  ", "\n\n", " \n "]:
            with self.subTest(text=text):
                result = run([text], self.dir.name)
                self.assertEqual(result.returncode, 1)
                self.assertIn("blank", result.stderr)
                self.assertEqual(os.listdir(self.dir.name), [])

    def test_text_from_standard_input_or_a_pipe(self):
        piped = subprocess.run([SORVANE, "--font", "IPAMincho", "--text-file", "-", "-o", "stdin.dxf"],
                               cwd=self.dir.name, input="銘板\nNo.12\n", capture_output=True, text=True)
        self.assertEqual(piped.returncode, 0, piped.stderr)
        self.letter("--font", "IPAMincho", "-o", "argument.dxf", "銘板\nNo.12")
        with open(self.path("stdin.dxf"), "rb") as a, open(self.path("argument.dxf"), "rb") as b:
            self.assertEqual(a.read(), b.read())
        fifo = self.path("fifo")
        os.mkfifo(fifo)
        writer = subprocess.Popen(["sh", "-c", f"printf 'AB' > '{fifo}'"])
        self.letter("--font", "IPAMincho", "--text-file", fifo, "-o", "fifo.dxf")
        writer.wait()
        self.assertTrue(os.path.exists(self.path("fifo.dxf")))
        too_much = subprocess.run([SORVANE, "--text-file", "-", "-o", "big.dxf"], cwd=self.dir.name,
                                  input="x" * (64 * 1024 + 1), capture_output=True, text=True)
        self.assertNotEqual(too_much.returncode, 0)
        self.assertIn("the text on standard input is larger than 64 KiB", too_much.stderr)
        self.assertFalse(os.path.exists(self.path("big.dxf")))

    def test_japanese_layer_reads_back_without_naming_the_code_page(self):
        self.letter("--font", "IPAMincho", "--layer", "看板", "A", "-o", "layer.dxf")
        doc = ezdxf.readfile(self.path("layer.dxf"))
        self.assertEqual({e.dxf.layer for e in doc.modelspace()}, {"看板"})

    def test_standard_output_carries_the_bytes_of_the_file(self):
        self.letter("--font", "IPAMincho", "--hatch", "AB", "-o", "file.dxf")
        streamed = subprocess.run([SORVANE, "--font", "IPAMincho", "--hatch", "AB", "-o", "-"], cwd=self.dir.name,
                                  capture_output=True)
        self.assertEqual(streamed.returncode, 0, streamed.stderr)
        with open(self.path("file.dxf"), "rb") as f:
            self.assertEqual(streamed.stdout, f.read())
        self.assertEqual(os.listdir(self.dir.name), ["file.dxf"])

    def test_output_onto_what_is_not_a_regular_file(self):
        os.mkfifo(self.path("pipe.dxf"))
        os.mkdir(self.path("real"))
        os.symlink("real/linked.dxf", self.path("link.dxf"))
        with open(self.path("private.dxf"), "w") as f:
            f.write("old")
        os.chmod(self.path("private.dxf"), 0o600)
        refused = run(["A", "-o", "pipe.dxf"], self.dir.name)
        self.assertNotEqual(refused.returncode, 0)
        self.assertIn("pipe.dxf", refused.stderr)
        self.assertIn("fifo", refused.stderr)
        self.assertTrue(stat.S_ISFIFO(os.lstat(self.path("pipe.dxf")).st_mode))
        self.letter("A", "-o", "link.dxf")
        self.assertEqual(os.readlink(self.path("link.dxf")), "real/linked.dxf")
        self.assertGreater(os.path.getsize(self.path("real/linked.dxf")), 1000)
        self.letter("A", "-o", "private.dxf")
        self.assertEqual(stat.S_IMODE(os.stat(self.path("private.dxf")).st_mode), 0o600)
        self.assertGreater(os.path.getsize(self.path("private.dxf")), 1000)
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["link.dxf", "pipe.dxf", "private.dxf", "real"])

    def test_running_out_says_so_and_leaves_the_old_file(self):
        target = self.path("out.dxf")
        dense = ["--font", "IPAPGothic", "--height", "200", "--hatch", "--pitch", "0.00036", "-o", target, "A"]
        # The drawing is made band by band and its picture is streamed through
        # scratch files: a dense hatch and its picture fit in 100 MB of address
        # space, where the picture alone once took several hundred.
        with open(target, "w") as f:
            f.write("old drawing")
        pictured = subprocess.run([SORVANE, "--svg", "picture.svg", *dense], cwd=self.dir.name, capture_output=True,
                                  text=True, preexec_fn=limited(resource.RLIMIT_AS, 100 << 20))
        self.assertEqual(pictured.returncode, 0, pictured.stderr)
        self.assertGreater(os.path.getsize(self.path("picture.svg")), 10 << 20)
        os.remove(self.path("picture.svg"))
        cases = [
            ("disk", limited(resource.RLIMIT_FSIZE, 1 << 20), [], [target, "File too large"]),
            ("disk for the picture", limited(resource.RLIMIT_FSIZE, 1 << 20), ["--svg", "picture.svg"],
             ["File too large"]),
        ]
        for name, limit, extra, messages in cases:
            with self.subTest(running_out_of=name):
                with open(target, "w") as f:
                    f.write("old drawing")
                args = extra + dense
                result = subprocess.run([SORVANE, *args], cwd=self.dir.name, capture_output=True, text=True,
                                        preexec_fn=limit)
                self.assertEqual(result.returncode, 1)
                for message in messages:
                    self.assertIn(message, result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertEqual(os.listdir(self.dir.name), ["out.dxf"])
                with open(target) as f:
                    self.assertEqual(f.read(), "old drawing")
        for angle in ("0", "30"):
            spared = subprocess.run([SORVANE, "--hatch-angle", angle, *dense], cwd=self.dir.name,
                                    preexec_fn=limited(resource.RLIMIT_AS, 100 << 20))
            self.assertEqual(spared.returncode, 0)

    def test_a_full_standard_output_is_reported(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([SORVANE, "A", "-o", "-"], cwd=self.dir.name, stdout=full,
                                    stderr=subprocess.PIPE, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("No space left on device", result.stderr)

    def test_an_interrupt_leaves_nothing_and_keeps_the_old_file(self):
        target = self.path("out.dxf")
        # About 60 MB of hatch lines: the signal comes while the file is written.
        args = [SORVANE, "--font", "IPAPGothic", "--height", "200", "--hatch", "--pitch", "0.002", "-o", target,
                "AAAA"]
        for sig in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=sig.name):
                with open(target, "w") as f:
                    f.write("old drawing")
                process = subprocess.Popen(args, cwd=self.dir.name, stderr=subprocess.DEVNULL)
                self.assertTrue(opened_in(process.pid, self.dir.name), "no file written in the folder")
                process.send_signal(sig)
                self.assertEqual(process.wait(timeout=60), -sig)
                self.assertEqual(os.listdir(self.dir.name), ["out.dxf"])
                with open(target) as f:
                    self.assertEqual(f.read(), "old drawing")

if __name__ == "__main__":
    unittest.main()
