"""A face's own outlines, read with fontTools, placed where the lettering puts them.

The command loads a glyph unhinted in font units and scales each point into
the 200-unit cell: cell = font units * ppem / upem, held in 16.16 fixed point
and rounded to the nearest, with ppem = round(200 * upem / cell height in font
units). The height of "A" (its top above the baseline, in cell units) is made
the asked height. The curves themselves stay exact here: each piece is kept as
its control points (a line, a quadratic or a cubic), nothing is flattened.

Letters are set one per line (see one_per_line_text) with a line spacing of
LINE_SPACING heights, so that glyph k has its origin at (0, -k * spacing * H).
"""

import subprocess
from dataclasses import dataclass

import numpy as np
from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont

CELL = 200
FIXED_ONE = 65536
LINE_SPACING = 3.0
REFERENCE = "A"


@dataclass
class Face:
    family: str
    path: str
    index: int
    font: TTFont

    def has(self, character):
        return ord(character) in self.font.getBestCmap()

    def sorvane_options(self):
        return ["--font-file", self.path, "--face-index", str(self.index)]


def find_face(family):
    """The file fontconfig gives for the family, and the face's number in it."""
    found = subprocess.run(["fc-match", "--format=%{file}|%{index}|%{family}", "--", family],
                           check=True, capture_output=True, text=True).stdout
    path, index, families = found.split("|")
    if family not in families.split(","):
        raise RuntimeError(f"face {family} is not installed (fontconfig offers {families})")
    return Face(family, path, int(index), TTFont(path, fontNumber=int(index), lazy=True))


def rounded_quotient(numerator, denominator):
    """numerator / denominator to the nearest integer, halves away from zero (denominator > 0)."""
    magnitude = (2 * abs(numerator) + denominator) // (2 * denominator)
    return magnitude if numerator >= 0 else -magnitude


def cell_height_in_font_units(font):
    os2 = font["OS/2"] if "OS/2" in font else None
    if os2 is not None and os2.usWinAscent + os2.usWinDescent > 0:
        return os2.usWinAscent + os2.usWinDescent
    return font["hhea"].ascent - font["hhea"].descent


class CellScale:
    """Font units to the cell's 16.16 fixed point, as the glyph loader scales them."""

    def __init__(self, font):
        self.upem = font["head"].unitsPerEm
        self.ppem = rounded_quotient(CELL * self.upem, cell_height_in_font_units(font))

    def fixed(self, point):
        return tuple(rounded_quotient(int(round(v)) * self.ppem * FIXED_ONE, self.upem) for v in point)


def truncated_midpoint(a, b):
    """The on-curve point implied between two quadratic controls, truncated toward zero."""
    return tuple(int((p + q) / 2) for p, q in zip(a, b))


def quadratic_pieces(start, controls, end):
    """A TrueType run of controls as single quadratics, with their implied on-curve points."""
    pieces = []
    for i, control in enumerate(controls):
        piece_end = end if i + 1 == len(controls) else truncated_midpoint(control, controls[i + 1])
        pieces.append((start, control, piece_end))
        start = piece_end
    return pieces


def glyph_pieces(face, scale, character):
    """The glyph's closed contours, each a list of pieces of 2, 3 or 4 fixed-point control points."""
    pen = RecordingPen()
    glyph_set = face.font.getGlyphSet()
    glyph_set[face.font.getBestCmap()[ord(character)]].draw(pen)
    contours, pieces, start, current = [], [], None, None

    def close():
        if current is not None and current != start:
            pieces.append((current, start))
        if pieces:
            contours.append(pieces)

    for operator, arguments in pen.value:
        points = [scale.fixed(p) for p in arguments if p is not None]
        if operator == "moveTo":
            pieces, start, current = [], points[0], points[0]
        elif operator == "lineTo":
            pieces.append((current, points[0]))
            current = points[0]
        elif operator == "curveTo":
            pieces.append((current, *points))
            current = points[-1]
        elif operator == "qCurveTo":
            if arguments[-1] is None:  # only controls: the contour starts between the last two
                start = current = truncated_midpoint(points[-1], points[0])
                pieces.extend(quadratic_pieces(start, points, start))
            else:
                pieces.extend(quadratic_pieces(current, points[:-1], points[-1]))
                current = points[-1]
        elif operator in ("closePath", "endPath"):
            close()
            start = current = None
    return contours


def bezier_points(control, count):
    """count points of the piece at evenly spaced parameters from 0 to 1 (ends included)."""
    t = np.linspace(0.0, 1.0, count)[:, None]
    u = 1.0 - t
    if len(control) == 2:
        return u * control[0] + t * control[1]
    if len(control) == 3:
        return u * u * control[0] + 2 * u * t * control[1] + t * t * control[2]
    return u ** 3 * control[0] + 3 * u * u * t * control[1] + 3 * u * t * t * control[2] + t ** 3 * control[3]


def second_derivative_bound(control):
    """The largest length of the piece's second derivative over [0, 1]."""
    if len(control) == 2:
        return 0.0
    if len(control) == 3:
        return 2 * np.hypot(*(control[0] - 2 * control[1] + control[2]))
    first = np.hypot(*(control[0] - 2 * control[1] + control[2]))
    second = np.hypot(*(control[1] - 2 * control[2] + control[3]))
    return 6 * max(first, second)


def one_per_line_text(text):
    """The characters of the text drawn in the face, one to a line, blanks left out."""
    return [c for c in text if not c.isspace()]


@dataclass
class Piece:
    """One piece of a placed outline in drawing units: 2 (line), 3 or 4 control points."""
    points: np.ndarray
    glyph: int


class PlacedLettering:
    """The exact outline of characters lettered one per line at height H."""

    def __init__(self, face, characters, height):
        scale = CellScale(face.font)
        self.characters = characters
        self.height = height
        self.pitch = LINE_SPACING * height
        fixed_pieces = [glyph_pieces(face, scale, c) for c in characters]
        reference_top = max(np.max(bezier_points(np.array(piece, dtype=float), 65)[:, 1])
                            for contour in glyph_pieces(face, scale, REFERENCE) for piece in contour) / FIXED_ONE
        drawing_per_cell = height / reference_top
        self.pieces = []
        for k, contours in enumerate(fixed_pieces):
            origin = np.array([0.0, -k * self.pitch])
            for contour in contours:
                for piece in contour:
                    cell = np.array(piece, dtype=float) / FIXED_ONE
                    self.pieces.append(Piece(cell * drawing_per_cell + origin, k))

    def glyph_at(self, y):
        """The line (the character) a point of the drawing belongs to."""
        k = int(round((0.45 * self.height - y) / self.pitch))
        return self.characters[min(max(k, 0), len(self.characters) - 1)]
