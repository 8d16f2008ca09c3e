"""The nameplate text lettered by the sorvane command, one character to a line,
so that each glyph's origin is known (see exact_outline)."""

import os
import pathlib
import subprocess

from exact_outline import LINE_SPACING, one_per_line_text

# Kana, kanji, Latin letters, digits and signs, as on a machine's plate: 78 glyphs.
NAMEPLATE = ("株式会社ソルヴァン精機 工場 品質保証課 型式 SV-2048A 製造番号 No.7319 "
             "定格 200V 50/60Hz 製造 2026年12月 東京都千代田区 Precision")


def nameplate_characters(face):
    """The nameplate's characters that the face has."""
    return [c for c in one_per_line_text(NAMEPLATE) if face.has(c)]


def letter(sorvane, face, characters, height, folder, name, options):
    """Letters the characters one per line; returns the DXF's path."""
    folder = pathlib.Path(folder)
    text = folder / f"{name}.txt"
    text.write_text("\n".join(characters), encoding="utf-8")
    drawing = folder / f"{name}.dxf"
    command = [sorvane, *face.sorvane_options(), "--height", repr(height), "--line-spacing", repr(LINE_SPACING),
               "--text-file", os.fspath(text), "-o", os.fspath(drawing), *options]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"{command} failed: {result.stderr}")
    return drawing
