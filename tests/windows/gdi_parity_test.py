"""The Windows sorvane on GDI (under Wine) and the Linux sorvane on FreeType
letter the same texts into the same drawing, on the four IPA faces and on
DejaVu Sans and DejaVu Serif, upright and in bold and italic that both systems
synthesise. The outlines: the same entities in the same order, every
coordinate within 0.05 + 0.0002 x |c| drawing units at a height of 200 (GDI
keeps its outlines on a grid of about 1/64, so the height of "A", and with it
the scale, may differ in the fourth digit), the tolerance scaled with the
height for the other heights. The hatch lines: at the same heights (but for a
line that runs along a horizontal edge of the other drawing's outline), every
end within that tolerance of the other drawing's outline, about the same count
and length. Their ends cannot be held to the coordinate tolerance themselves: a
shallow edge turns a difference dy across it into dy / slope along the scan
line, and a scan line grazing a vertex gains or loses a line. The largest
differences are printed for every face and case.

Lettered to a tolerance T, as chords and as arcs, at 10 and at 300 high, with
hatch and merged with an offset, the Windows drawing is read back with its
bulges as true arcs and measured against FreeType's outline (the Linux
command's chords to a twentieth of T) both ways: every point within T of it,
but for the outlines' own difference above at that coordinate; its hatch ends
likewise; the same contours with about as many vertices as the Linux drawing.
At a sign size that difference is far above a fine T: the largest distances,
as a share of T and what lies beyond T as a share of the difference, are
printed for every face and case.

Both systems see only the regular faces of these families, through a
fontconfig setup of the test's own and, on the Windows side, a Wine prefix
made with it: a bold or italic face installed beside them would be used
instead of the synthesis the styled cases are for. CFF faces stay out: Wine
turns their cubic outlines into quadratic ones.

A font file given with bold or italic is lettered in that file's face with
the style synthesised, whatever faces of its family are installed: the same
comparison runs on the regular files of two families in a second setup (and
Wine prefix) where their bold, italic and bold italic faces are installed too,
which the Windows command is shown to pick when asked for the family by name.

Environment: SORVANE_WINDOWS (sorvane.exe), SORVANE_LINUX (sorvane) and
WINE_RUN (the script that runs a program of the Windows build under Wine).
"""

import concurrent.futures
import os
import subprocess
import sys
import tempfile
import unittest

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "integration"))
from drawn_geometry import read_drawing  # noqa: E402
from two_way_distance import MEASURING_SHARE, drawn_contours  # noqa: E402

SORVANE_WINDOWS = os.environ["SORVANE_WINDOWS"]
SORVANE_LINUX = os.environ["SORVANE_LINUX"]
WINE_RUN = os.environ["WINE_RUN"]

FACES = ("IPAMincho", "IPAPMincho", "IPAGothic", "IPAPGothic", "DejaVu Sans", "DejaVu Serif")

# (name, text, options): heights, widths, oblique, hatch, synthesised styles.
CASES = (
    ("latin_and_japanese", "Sorvane AgQ&@ 1.5% Wavy 漢字かなカナ、東京都𠀋", []),
    ("small_narrow", "寸法 R2-D2", ["--height", "50", "--width", "0.7"]),
    ("upside_down_mirrored", "ﾊﾝｶｸ mirror", ["--height", "-100", "--width", "-1.2"]),
    ("oblique", "斜体 Oblique", ["--oblique", "15", "--div", "3"]),
    ("hatch", "塗袋 Ag", ["--hatch", "--pitch", "3"]),
    ("bold", "永太字 Bold Wavy", ["--bold"]),
    ("italic", "斜体 Italic Wavy", ["--italic"]),
    ("bold_italic_hatch", "永袋 Wavy&", ["--bold", "--italic", "--hatch", "--pitch", "3"]),
    ("wide_oblique", "幅広 Wavy 12.5", ["--width", "1.4", "--oblique", "-12"]),
    ("narrow_oblique_italic", "細 Sorvane", ["--height", "80", "--width", "0.6", "--oblique", "20", "--italic"]),
    # Shaped from the font file's bytes on both systems (GDI's GetFontData, the file itself).
    ("kerned", "AVATAR To Wa. 「東京」", ["--kerning"]),
    ("lines", "銘板 No.12\n二行目\n\nright", ["--align", "right", "--line-spacing", "1.8"]),
    ("vertical", "「縦書き」、ちょっとー。\n第12号 No.5", ["--vertical", "--align", "center", "--hatch", "--pitch", "4"]),
)

# Families whose regular font file is lettered in synthesised styles while
# their styled faces are installed.
FONT_FILE_FACES = ("DejaVu Serif", "DejaVu Sans")

# (name, text, options) of those font file runs.
FONT_FILE_CASES = (
    ("file_italic", "Sorvane AgQ&@ Wavy 1.5%", ["--italic"]),
    ("file_bold", "Sorvane AgQ&@ Wavy 1.5%", ["--bold"]),
    ("file_bold_italic_hatch", "Wavy Ag&", ["--bold", "--italic", "--hatch", "--pitch", "3"]),
)

# Faces lettered to a tolerance and as arcs.
CURVE_FACES = ("IPAMincho", "DejaVu Sans")
CURVE_TEXT = "Sorvane Wavy 0.5% 銘板 曲線"

# (name, options) lettered to a tolerance or as arcs: sizes, tolerances, arcs, hatch, union with an offset.
CURVE_CASES = (
    ("h10_t0.05", ["--height", "10", "--tolerance", "0.05"]),
    ("h10_t0.01", ["--height", "10", "--tolerance", "0.01"]),
    ("h300_t0.05", ["--height", "300", "--tolerance", "0.05"]),
    ("h300_t0.01", ["--height", "300", "--tolerance", "0.01"]),
    ("h10_arcs", ["--height", "10", "--arcs"]),
    ("h300_arcs", ["--height", "300", "--arcs"]),
    ("h300_arcs_t0.01", ["--height", "300", "--arcs", "--tolerance", "0.01"]),
    ("h10_arcs_t0.05_hatch", ["--height", "10", "--arcs", "--tolerance", "0.05", "--hatch", "--pitch", "0.5"]),
    ("h300_t0.01_hatch", ["--height", "300", "--tolerance", "0.01", "--hatch", "--pitch", "15"]),
    ("h20_arcs_union_offset", ["--height", "20", "--arcs", "--tolerance", "0.01", "--union", "--offset", "0.3"]),
)

# --arcs without --tolerance keeps within the height divided by this.
ARCS_ALONE_HEIGHT_SHARE = 4000
# FreeType's outline, which the Windows drawings are measured against, is the
# Linux command's chords to this share of the case's tolerance.
FINE_SHARE = 0.05
# The share by which the Windows drawing's vertex count may differ from the Linux one's.
VERTEX_SHARE = 0.02

# The styles of a family's faces, as fontconfig's weight and slant.
STYLES = {
    "regular": ("regular", "roman"),
    "bold": ("bold", "roman"),
    "italic": ("regular", "italic"),
    "bold italic": ("bold", "italic"),
}

# Wine starts a program slowly: the runs go in parallel, a few at a time.
PARALLEL_RUNS = 3

IPA_MINCHO_FILE = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"

COORDINATE_CODES = {"10", "20", "30", "11", "21", "31"}
OUTLINE_ENTITIES = {"POLYLINE", "VERTEX", "SEQEND"}


def height_of(options):
    return abs(float(options[options.index("--height") + 1])) if "--height" in options else 200.0


def entities(path):
    """The ENTITIES section as (type, [(code, value)...]) in file order."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp932").split("\r\n")
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    start = pairs.index(("2", "ENTITIES"))
    found = []
    for code, value in pairs[start + 1 :]:
        if code == "0":
            if value == "ENDSEC":
                break
            found.append((value, []))
        elif found:
            found[-1][1].append((code, value))
    return found


def outline_segments(found):
    """The closed polylines' edges as ((x0, y0), (x1, y1))."""
    segments, ring = [], []
    for kind, groups in found + [("SEQEND", [])]:
        values = dict(groups)
        if kind == "VERTEX":
            ring.append((float(values["10"]), float(values["20"])))
        elif kind == "SEQEND" and ring:
            segments += list(zip(ring, ring[1:] + ring[:1]))
            ring = []
    return segments


def hatch_lines(found):
    lines = []
    for kind, groups in found:
        if kind == "LINE":
            v = dict(groups)
            lines.append(((float(v["10"]), float(v["20"])), (float(v["11"]), float(v["21"]))))
    return lines


def distance_to_segment(p, segment):
    (x0, y0), (x1, y1) = segment
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((p[0] - x0) * dx + (p[1] - y0) * dy) / length2))
    return ((p[0] - x0 - t * dx) ** 2 + (p[1] - y0 - t * dy) ** 2) ** 0.5


class OutlineIndex:
    """Outline edges bucketed by height, for the distance of a point to them."""

    def __init__(self, segments, bucket=2.0):
        self.bucket = bucket
        self.buckets = {}
        for segment in segments:
            low, high = sorted((segment[0][1], segment[1][1]))
            for b in range(int(low // bucket), int(high // bucket) + 1):
                self.buckets.setdefault(b, []).append(segment)

    def distance(self, p, reach):
        nearest = float("inf")
        for b in range(int((p[1] - reach) // self.bucket), int((p[1] + reach) // self.bucket) + 1):
            for segment in self.buckets.get(b, ()):
                nearest = min(nearest, distance_to_segment(p, segment))
        return nearest


FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>{fonts}</dir><cachedir>{cache}</cachedir></fontconfig>
"""


def face_file(family, style="regular"):
    """The file of the family's face in one of STYLES, as the system's fontconfig finds it;
    the family must be installed with a face of that style (an oblique one counts as
    italic)."""
    weight, slant = STYLES[style]
    found = subprocess.run(
        ["fc-match", "--format=%{file}\n%{family}\n%{weight}\n%{slant}", f"{family}:weight={weight}:slant={slant}"],
        capture_output=True, text=True, check=True,
    ).stdout.split("\n")
    if len(found) < 4 or family not in found[1].split(","):
        raise AssertionError(f"{family} is not installed (fc-match gives {found})")
    # fontconfig's weights: regular 80, bold 200; slants: roman 0, italic 100, oblique 110.
    if (int(found[2]) >= 200) != (weight == "bold") or (int(found[3]) > 0) != (slant == "italic"):
        raise AssertionError(f"{family} has no {style} face installed (fc-match gives {found})")
    return found[0]


def outline_difference(height, c):
    """How far apart GDI's and FreeType's outlines may lie at coordinate c of a drawing of that height."""
    return 0.05 * height / 200.0 + 0.0002 * c


def option_value(options, name):
    return float(options[options.index(name) + 1]) if name in options else None


def curve_tolerance(options):
    """The distance a case's contours keep from their outline."""
    given = option_value(options, "--tolerance")
    return given if given is not None else height_of(options) / ARCS_ALONE_HEIGHT_SHARE


def fine_options(options):
    """The case's lettering as chords to a small share of its tolerance, without hatch."""
    kept, skip = [], False
    for option in options:
        if skip:
            skip = False
        elif option in ("--tolerance", "--pitch"):
            skip = True
        elif option not in ("--arcs", "--hatch"):
            kept.append(option)
    return kept + ["--tolerance", repr(curve_tolerance(options) * FINE_SHARE)]


def line_list(starts, ends):
    return [(tuple(a), tuple(b)) for a, b in zip(starts, ends)]


def note_largest(table, key, difference, where):
    if difference > table.get(key, (-float("inf"), None))[0]:
        table[key] = (difference, where)


class FontSetup:
    """A fontconfig setup that lists only the given font files, and the environments
    that run the two commands with it; the Windows one names a Wine prefix of its
    own, made on its first run."""

    def __init__(self, folder, files):
        os.mkdir(folder)
        fonts = os.path.join(folder, "fonts")
        os.mkdir(fonts)
        for file in files:
            os.symlink(file, os.path.join(fonts, os.path.basename(file)))
        self.conf = os.path.join(folder, "fonts.conf")
        with open(self.conf, "w") as f:
            f.write(FONTS_CONF.format(fonts=fonts, cache=os.path.join(folder, "cache")))
        self.linux_env = {**os.environ, "FONTCONFIG_FILE": self.conf}
        self.prefix = os.path.join(folder, "wineprefix")
        self.windows_env = {**self.linux_env, "SORVANE_WINE_PREFIX": self.prefix}

    def styles(self, families):
        """{family of families: [the style names of each face...]} of every face the setup
        lists, whatever language the names come in first."""
        found = {}
        for line in subprocess.run(
            ["fc-list", "--format=%{family}\t%{style}\n"], env=self.linux_env, capture_output=True, text=True,
            check=True,
        ).stdout.splitlines():
            names, styles = line.split("\t")
            for family in set(names.split(",")) & set(families):
                found.setdefault(family, []).append(styles)
        return found

    def stop_wine(self):
        subprocess.run(["wineserver", "-k"], env={**os.environ, "WINEPREFIX": self.prefix}, capture_output=True)


class GdiParity(unittest.TestCase):
    # {(face, case): (largest difference, where)}
    largest_outline = {}
    largest_outline_share = {}  # of the tolerance at that coordinate
    largest_hatch_end = {}
    # {(face, case): (largest, where)} of the curve cases: the distance between the Windows
    # drawing and FreeType's outline as a share of the case's tolerance, and what lies
    # beyond that tolerance as a share of the outlines' own difference.
    curve_share = {}
    curve_excess = {}
    # {(face, case): (Windows vertices, Linux vertices)}
    curve_vertices = {}

    @classmethod
    def setUpClass(cls):
        cls.fixture_dir = tempfile.TemporaryDirectory()
        cls.faces = FontSetup(os.path.join(cls.fixture_dir.name, "regular"), [face_file(f) for f in FACES])
        cls.styled_faces = FontSetup(
            os.path.join(cls.fixture_dir.name, "styled"),
            [face_file(family, style) for family in FONT_FILE_FACES for style in STYLES],
        )

    @classmethod
    def tearDownClass(cls):
        cls.faces.stop_wine()
        cls.styled_faces.stop_wine()
        cls.fixture_dir.cleanup()
        cls.print_largest()

    @classmethod
    def print_largest(cls):
        """Per face and case: the largest outline coordinate difference, the same as a
        share of its tolerance, and the largest distance of a hatch end from the other
        outline; then each face's largest difference with where it is."""
        if cls.largest_outline:
            print("\nlargest outline difference, as a share of its tolerance; hatch end distance:")
        for face in FACES:
            for name in (name for name, _, _ in CASES + FONT_FILE_CASES if (face, name) in cls.largest_outline):
                key = (face, name)
                outline, share = cls.largest_outline[key][0], cls.largest_outline_share[key][0]
                hatch = f"; {cls.largest_hatch_end[key][0]:.6f}" if key in cls.largest_hatch_end else ""
                print(f"  {face:13} {name:22} {outline:.6f}, {share:.3f}{hatch}")
        for face in FACES:
            keys = [key for key in cls.largest_outline if key[0] == face]
            if keys:
                outline = max(cls.largest_outline[key] for key in keys)
                share = max(cls.largest_outline_share[key] for key in keys)
                print(f"largest for {face}: {outline[0]:.6f} ({outline[1]}); share {share[0]:.3f} ({share[1]})")
        if cls.curve_share:
            print("\ncurves to a tolerance: the Windows drawing against FreeType's outline, the largest distance"
                  " as a share of the tolerance; beyond the tolerance, as a share of the outlines' difference:")
        for key in cls.curve_share:
            print(f"  {key[0]:12} {key[1]:22} {cls.curve_share[key][0]:.3f}, {cls.curve_excess[key][0]:.3f};"
                  " vertices {} vs {}".format(*cls.curve_vertices[key]))
            print(f"      {cls.curve_share[key][1]}; {cls.curve_excess[key][1]}")

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def letter(self, command, env, face_options, text, options, path):
        # sorvane never fails without a message: a run that fails printing
        # nothing is one Wine could not start, and is started once more.
        for _ in range(2):
            result = subprocess.run(
                [*command, *face_options, *options, "-o", path, "--", text], env=env, capture_output=True, timeout=300
            )
            if result.returncode == 0 or result.stderr:
                break
        return result.returncode, result.stderr.decode(errors="replace")

    def letter_runs(self, runs):
        """Runs {key: (command, env, face options, text, options)} a few at a time, each
        into a drawing of its own: {key: DXF path}, after checking each run."""
        paths = {key: os.path.join(self.dir.name, "-".join(key) + ".dxf") for key in runs}
        with concurrent.futures.ThreadPoolExecutor(PARALLEL_RUNS) as pool:
            results = {key: pool.submit(self.letter, *run, paths[key]) for key, run in runs.items()}
        for key, result in results.items():
            status, stderr = result.result()
            self.assertEqual(status, 0, f"{key}: {stderr}")
            self.assertNotIn("not found", stderr, f"{key}: the face must be the one asked for on both systems")
        return paths

    def systems(self, setup):
        return (
            ("windows", [WINE_RUN, SORVANE_WINDOWS], setup.windows_env),
            ("linux", [SORVANE_LINUX], setup.linux_env),
        )

    def letter_all(self):
        """Every case on both systems: {(face, case, system): DXF path}."""
        return self.letter_runs({
            (face, name, system): (command, env, ["--font", face], text, options)
            for face in FACES
            for name, text, options in CASES
            for system, command, env in self.systems(self.faces)
        })

    def test_only_regular_faces_are_seen(self):
        """The styled cases are synthesised on both systems only if no styled face is there."""
        found = self.faces.styles(FACES)
        self.assertEqual(found.keys(), set(FACES))
        for family, styles in found.items():
            self.assertEqual(len(styles), 1, f"{family}: {styles}")
            for word in ("Bold", "Italic", "Oblique"):
                self.assertNotIn(word, styles[0], family)

    def compare_outlines(self, windows, linux, tolerance_at, key):
        where = " ".join(key)
        windows = [e for e in windows if e[0] in OUTLINE_ENTITIES]
        linux = [e for e in linux if e[0] in OUTLINE_ENTITIES]
        self.assertGreater(len(linux), 0)
        ours, theirs = [t for t, _ in windows], [t for t, _ in linux]
        if ours != theirs:
            # Long lists: difflib would recurse too deep to show the difference.
            first = next((i for i, (a, b) in enumerate(zip(ours, theirs)) if a != b), min(len(ours), len(theirs)))
            self.fail(f"{where}: entity types and order differ from entity {first} "
                      f"({len(ours)} against {len(theirs)} entities)")
        for index, ((kind, w), (_, l)) in enumerate(zip(windows, linux)):
            self.assertEqual([c for c, _ in w], [c for c, _ in l], f"group codes of {kind} {index}")
            for (code, wv), (_, lv) in zip(w, l):
                if code not in COORDINATE_CODES:
                    self.assertEqual(wv, lv, f"group {code} of {kind} {index}")
                    continue
                a, b = float(wv), float(lv)
                difference = abs(a - b)
                message = f"{where}: {kind} {index} group {code}: {a} vs {b}"
                self.assertLessEqual(difference, tolerance_at(max(abs(a), abs(b))), message)
                note_largest(GdiParity.largest_outline, key, difference, message)
                share = difference / tolerance_at(max(abs(a), abs(b)))
                note_largest(GdiParity.largest_outline_share, key, share, message)

    def assert_along_edge(self, start, end, index, tolerance_at, message):
        """A line at a height where the other drawing has none must be one that grazes
        a horizontal edge: in a column each glyph has its scan lines at heights of its
        own, and one that runs along the glyph's edge falls in on one system and out on
        the other. Every point of it lies within the tolerance of the other outline."""
        for t in (0.25, 0.5, 0.75):
            p = (start[0] + t * (end[0] - start[0]), start[1])
            tolerance = tolerance_at(max(abs(p[0]), abs(p[1])))
            self.assertLessEqual(index.distance(p, tolerance), tolerance, message)

    def compare_hatch(self, windows, linux, tolerance_at, key):
        where = " ".join(key)
        for mine, other, side in ((windows, linux, "Windows"), (linux, windows, "Linux")):
            lines = hatch_lines(mine)
            heights = sorted({end[0][1] for end in hatch_lines(other)})
            index = OutlineIndex(outline_segments(other))
            for start, end in lines:
                if not any(abs(start[1] - y) <= tolerance_at(abs(y)) for y in heights):
                    self.assert_along_edge(start, end, index, tolerance_at, f"{where}: {side} line at {start[1]}")
                for p in (start, end):
                    tolerance = tolerance_at(max(abs(p[0]), abs(p[1])))
                    distance = index.distance(p, tolerance)
                    message = f"{where}: {side} hatch end {p}"
                    self.assertLessEqual(distance, tolerance, message)
                    note_largest(GdiParity.largest_hatch_end, key, distance, message)
        self.assert_hatch_alike(hatch_lines(windows), hatch_lines(linux), where)

    def assert_hatch_alike(self, w, l, where):
        """About the same count and total length of hatch lines on both systems."""
        self.assertGreater(len(l), 0)
        self.assertLessEqual(abs(len(w) - len(l)), 2 + len(l) // 100, f"{where}: line counts {len(w)} vs {len(l)}")
        length = lambda lines: sum(abs(b[0] - a[0]) for a, b in lines)
        self.assertAlmostEqual(length(w) / length(l), 1.0, delta=0.01, msg=f"{where}: hatch length")

    def compare_drawings(self, windows_file, linux_file, options, key):
        windows, linux = entities(windows_file), entities(linux_file)
        tolerance_at = lambda c: outline_difference(height_of(options), c)
        self.compare_outlines(windows, linux, tolerance_at, key)
        if "--hatch" in options:
            self.compare_hatch(windows, linux, tolerance_at, key)

    def test_same_drawing_on_both_systems(self):
        files = self.letter_all()
        for face in FACES:
            for name, text, options in CASES:
                with self.subTest(face=face, case=name):
                    self.compare_drawings(
                        files[(face, name, "windows")], files[(face, name, "linux")], options, (face, name)
                    )

    def test_styled_faces_are_seen_beside_the_font_files(self):
        """The second setup lists the bold, italic and bold italic faces of each family, and
        the Windows command asked for the family by name in a style letters with that face."""
        found = self.styled_faces.styles(FONT_FILE_FACES)
        self.assertEqual({family: len(styles) for family, styles in found.items()},
                         {family: len(STYLES) for family in FONT_FILE_FACES})
        _, command, env = self.systems(self.styled_faces)[0]
        text = "Sorvane AgQ&@"
        runs = {}
        for family in FONT_FILE_FACES:
            for style in ("bold", "italic"):
                by_name = ["--font", family, f"--{style}"]
                by_file = ["--font-file", "Z:" + face_file(family, style)]
                for how, face_options in (("name", by_name), ("file", by_file)):
                    runs[(family, style, how)] = (command, env, face_options, text, [])
        files = self.letter_runs(runs)
        for family in FONT_FILE_FACES:
            for style in ("bold", "italic"):
                with self.subTest(face=family, style=style):
                    with open(files[(family, style, "name")], "rb") as a, open(files[(family, style, "file")], "rb") as b:
                        self.assertEqual(a.read(), b.read())

    def test_font_file_style_is_synthesised_beside_the_styled_faces(self):
        """Bold and italic on a regular font file: the file's face, emboldened and sheared
        alike on both systems, not the installed styled face of its family."""
        runs = {}
        for face in FONT_FILE_FACES:
            file = face_file(face)
            for name, text, options in FONT_FILE_CASES:
                for system, command, env in self.systems(self.styled_faces):
                    path = "Z:" + file if system == "windows" else file
                    runs[(face, name, system)] = (command, env, ["--font-file", path], text, options)
        files = self.letter_runs(runs)
        for face in FONT_FILE_FACES:
            for name, _, options in FONT_FILE_CASES:
                with self.subTest(face=face, case=name):
                    self.compare_drawings(
                        files[(face, name, "windows")], files[(face, name, "linux")], options, (face, name)
                    )

    def letter_curve_cases(self, setup, faces):
        """The curve cases on both systems, and FreeType's outline of each as the Linux
        command's fine chords: {(face, case, "windows" | "linux" | "fine"): DXF path}."""
        (_, windows, windows_env), (_, linux, linux_env) = self.systems(setup)
        runs = {}
        for face in faces:
            for name, options in CURVE_CASES:
                runs[(face, name, "windows")] = (windows, windows_env, ["--font", face], CURVE_TEXT, options)
                runs[(face, name, "linux")] = (linux, linux_env, ["--font", face], CURVE_TEXT, options)
                runs[(face, name, "fine")] = (linux, linux_env, ["--font", face], CURVE_TEXT, fine_options(options))
        return self.letter_runs(runs)

    def assert_near_freetype(self, key, way, points, segments, tolerance, height, deviation):
        """Every point within the tolerance of FreeType's outline, give or take the
        outlines' own difference at its coordinate; notes the largest figures."""
        where = " ".join(key)
        distances = segments.distances(points)
        coordinates = np.max(np.abs(points), axis=1)
        own = tolerance * (1 + FINE_SHARE) + deviation
        allowed = own + outline_difference(height, coordinates)
        worst = int(np.argmax(distances - allowed))
        at = lambda i: f"{way} {distances[i]:.6f} at ({points[i][0]:.4f}, {points[i][1]:.4f})"
        self.assertLessEqual(distances[worst], allowed[worst], f"{where}: {at(worst)}, allowed {allowed[worst]:.6f}")
        farthest = int(np.argmax(distances))
        note_largest(GdiParity.curve_share, key, distances[farthest] / tolerance, at(farthest))
        beyond = (distances - own) / outline_difference(height, coordinates)
        most = int(np.argmax(beyond))
        note_largest(GdiParity.curve_excess, key, beyond[most], at(most))

    def compare_curves(self, files, face, name, options):
        """The Windows drawing: audited clean, arcs exactly when asked, the same contours with
        about as many vertices as the Linux one, and both ways within the tolerance of
        FreeType's outline but for GDI's difference; its hatch like the Linux hatch, the
        ends within the tolerance of FreeType's outline."""
        key = (face, name)
        where = " ".join(key)
        windows, linux, fine = (read_drawing(files[(face, name, kind)]) for kind in ("windows", "linux", "fine"))
        self.assertEqual(windows.audit_errors, [], where)
        self.assertEqual(len(windows.arc_bulges) > 0, "--arcs" in options, f"{where}: arcs exactly when asked")
        self.assertEqual(windows.polyline_count, linux.polyline_count, f"{where}: contours")
        GdiParity.curve_vertices[key] = (windows.vertex_count, linux.vertex_count)
        self.assertAlmostEqual(windows.vertex_count / linux.vertex_count, 1.0, delta=VERTEX_SHARE,
                               msg=f"{where}: vertices {windows.vertex_count} vs {linux.vertex_count}")
        tolerance, height = curve_tolerance(options), height_of(options)
        deviation = MEASURING_SHARE * tolerance
        ours = drawn_contours(windows, deviation, height / 100)
        freetype = drawn_contours(fine, deviation, height / 100)
        measured = [("contour off FreeType's outline", ours[0], freetype[1]),
                    ("FreeType's outline off the contours", freetype[0], ours[1])]
        if "--hatch" in options:
            self.assert_hatch_alike(line_list(windows.hatch_starts, windows.hatch_ends),
                                    line_list(linux.hatch_starts, linux.hatch_ends), where)
            ends = np.concatenate([windows.hatch_starts, windows.hatch_ends])
            measured.append(("hatch end off FreeType's outline", ends, freetype[1]))
        for way, points, segments in measured:
            self.assert_near_freetype(key, way, points, segments, tolerance, height, deviation)

    def test_curves_to_a_tolerance_on_both_systems(self):
        files = self.letter_curve_cases(self.faces, CURVE_FACES)
        for face in CURVE_FACES:
            for name, options in CURVE_CASES:
                with self.subTest(face=face, case=name):
                    self.compare_curves(files, face, name, options)

    def test_font_file_and_japanese_names_on_windows(self):
        """--font-file adds the file for the run only and letters as the installed face; a
        Japanese output name arrives intact through the UTF-16 command line."""
        by_file = os.path.join(self.dir.name, "ファイル.dxf")
        by_name = os.path.join(self.dir.name, "名前.dxf")
        font_file = "Z:" + IPA_MINCHO_FILE
        for options, path in ((["--font-file", font_file], by_file), (["--font", "IPAMincho"], by_name)):
            result = subprocess.run([WINE_RUN, SORVANE_WINDOWS, *options, "-o", path, "漢字 Ag"], capture_output=True)
            self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
        with open(by_file, "rb") as a, open(by_name, "rb") as b:
            self.assertEqual(a.read(), b.read())


if __name__ == "__main__":
    unittest.main()
