#pragma once
// The glyph source on GDI: the drawing font (chosen at cell height 200, the
// default character set, weight and italic from the style) selected into a
// memory device context in the default mapping mode, by the em that cell
// gives the face. Outlines are GDI's native outlines, unhinted, so that no
// point is moved to the pixel grid; advances are the font's design advances
// at that same em, rounded once.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/outline/glyph_source.h"

class PrivateFontFile;

class GdiGlyphSource final : public GlyphSource {
 public:
  // Throws FontError when GDI gives no device context.
  GdiGlyphSource();
  ~GdiGlyphSource() override;
  GdiGlyphSource(GdiGlyphSource&&) noexcept;
  GdiGlyphSource& operator=(GdiGlyphSource&&) noexcept;

  // GDI substitutes a face it lacks: see UsedFaceMatchesRequest. Throws FontError when
  // no font can be created at all.
  void SetFace(const FaceStyle& style) override;

  // A face of a font file, added to GDI for this process while it is in use.
  // Throws FontError naming the file when it cannot be read, is no font or
  // holds no such face.
  void SetFontFile(const std::filesystem::path& file, int faceIndex, bool bold, bool italic);

  // A character outside the Basic Multilingual Plane is read by its glyph
  // index, which the font's own character map gives.
  std::vector<std::uint8_t> NativeOutline(char32_t code) override;
  int AdvanceWidth(char32_t code) override;
  bool HasGlyph(char32_t code) override;
  std::vector<std::uint8_t> GlyphIndexOutline(std::uint32_t glyph) override;
  // The selected face's tables as GDI gives them (GetFontData).
  std::vector<std::uint8_t> FaceTable(std::uint32_t tag) const override;
  int PixelsPerEm() const override;

  // The face GDI selected (UTF-8), and whether bold is synthesised.
  std::string UsedFaceDescription() const;

  // False when no installed family has the name asked for, so that GDI
  // substituted another; true for a font file.
  bool UsedFaceMatchesRequest() const { return matchesRequest_; }

 private:
  class DrawingFont;

  std::unique_ptr<DrawingFont> font_;
  bool matchesRequest_ = false;
};
