#pragma once
// One opened face at the 200-unit cell scale of a Windows font, with the style
// the face lacks synthesised: glyph outlines in the native layout and advance
// widths.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/outline/glyph_source.h"
#include "platform/freetype/freetype_handles.h"
#include "platform/freetype/gdi_scale.h"
#include "platform/freetype/synthetic_style.h"

class ScaledFace {
 public:
  // Throws FontError naming the file when the face has no outlines.
  ScaledFace(FtFace face, std::filesystem::path file, bool bold, bool italic);

  // A character the face lacks gets glyph 0, the .notdef box the Windows font
  // engine draws for it. Empty for a glyph without contours (a space) or a
  // failed read.
  std::vector<std::uint8_t> NativeOutline(char32_t code);
  std::vector<std::uint8_t> GlyphIndexOutline(std::uint32_t glyph);

  int AdvanceWidth(char32_t code);
  bool HasGlyph(char32_t code) const;

  // A table of the face's file; empty when there is none.
  std::vector<std::uint8_t> FaceTable(std::uint32_t tag) const;
  // The file as FreeType holds it in memory (mapped); empty bytes when
  // FreeType reads it piece by piece instead.
  FontFileBytes FaceFile() const;
  int PixelsPerEm() const { return scale_.PixelsPerEm(); }

  // Family, style and file (UTF-8), and the style synthesised.
  std::string Description() const;

 private:
  void ScaleToCell(FT_Outline& outline) const;

  FtFace face_;
  std::filesystem::path file_;
  GdiScale scale_;
  SyntheticStyle synthetic_;
};
