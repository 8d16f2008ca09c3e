#pragma once
// The glyph source on FreeType and fontconfig: faces found by family name
// (Japanese names included; the Windows Japanese faces map to their
// metric-compatible IPA faces) or opened from a file, scaled as a Windows font
// with a cell height of 200, bold and italic synthesised where the face lacks
// them.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/outline/glyph_source.h"

class FontSystem;
class ScaledFace;

class FreeTypeGlyphSource final : public GlyphSource {
 public:
  // Starts FreeType; no face is chosen yet (outlines are empty and advances 0
  // until one is). Throws FontError when FreeType cannot start.
  FreeTypeGlyphSource();
  ~FreeTypeGlyphSource() override;
  FreeTypeGlyphSource(FreeTypeGlyphSource&&) noexcept;
  FreeTypeGlyphSource& operator=(FreeTypeGlyphSource&&) noexcept;

  // The best installed face for the family, fontconfig and the built-in face
  // mapping being set up on the first call; throws FontError when fontconfig
  // cannot start or finds no usable font at all. The face kept may be a fallback of another
  // family: see UsedFaceMatchesRequest.
  void SetFace(const FaceStyle& style) override;

  // The face of a font file; throws FontError naming the file when it does
  // not exist, is no font, or holds no face with this index.
  void SetFontFile(const std::filesystem::path& file, int faceIndex, bool bold, bool italic);

  std::vector<std::uint8_t> NativeOutline(char32_t code) override;
  int AdvanceWidth(char32_t code) override;
  bool HasGlyph(char32_t code) override;
  std::vector<std::uint8_t> GlyphIndexOutline(std::uint32_t glyph) override;
  std::vector<std::uint8_t> FaceTable(std::uint32_t tag) const override;
  FontFileBytes FaceFile() const override;
  int PixelsPerEm() const override;

  // Family, style and file of the face in use (UTF-8).
  std::string UsedFaceDescription() const override;

  // False when fontconfig fell back to a family other than the one asked for.
  bool UsedFaceMatchesRequest() const;

 private:
  void Use(const std::filesystem::path& file, int faceIndex, bool bold, bool italic, bool matchesRequest);

  std::unique_ptr<FontSystem> fonts_;  // declared first: outlives the face
  std::unique_ptr<ScaledFace> face_;
  bool matchesRequest_ = false;
};
