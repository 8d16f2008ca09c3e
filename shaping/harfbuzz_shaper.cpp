#include "shaping/harfbuzz_shaper.h"

#include <hb-ot.h>
#include <hb.h>

#include <array>

#include "engine/outline/font_error.h"

namespace {

template <typename T, void (*Destroy)(T*)>
struct HbDeleter {
  void operator()(T* p) const { Destroy(p); }
};
using HbBlob = std::unique_ptr<hb_blob_t, HbDeleter<hb_blob_t, hb_blob_destroy>>;
using HbFace = std::unique_ptr<hb_face_t, HbDeleter<hb_face_t, hb_face_destroy>>;
using HbFont = std::unique_ptr<hb_font_t, HbDeleter<hb_font_t, hb_font_destroy>>;
using HbBuffer = std::unique_ptr<hb_buffer_t, HbDeleter<hb_buffer_t, hb_buffer_destroy>>;

// The faces are Japanese: the language picks Japanese forms where a font
// keeps several.
constexpr const char* kLanguage = "ja";

hb_feature_t Feature(const char* tag, bool on) {
  return {hb_tag_from_string(tag, -1), on ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Kerning and the proportional alternates of both directions, on or off;
// every other feature as the shaper's defaults have it (vertical forms in a
// column).
std::array<hb_feature_t, 4> FeaturesOf(const ShapingFeatures& features) {
  return {Feature("kern", features.kerning), Feature("vkrn", features.kerning),
          Feature("palt", features.proportional), Feature("vpal", features.proportional)};
}

// HarfBuzz reads a table only when shaping needs it: the blob owns a copy.
hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* source) {
  auto* bytes = new std::vector<std::uint8_t>(static_cast<const GlyphSource*>(source)->FaceTable(tag));
  return hb_blob_create(reinterpret_cast<const char*>(bytes->data()), static_cast<unsigned>(bytes->size()),
                        HB_MEMORY_MODE_READONLY, bytes,
                        [](void* owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); });
}

// The face over the font file the source holds in memory, whose tables
// HarfBuzz then reads in place; otherwise over copies of the tables it asks
// for, one by one.
HbFace FaceOf(const GlyphSource& glyphs) {
  const FontFileBytes file = glyphs.FaceFile();
  if (file.bytes.empty()) {
    return HbFace(hb_face_create_for_tables(ReferenceTable, const_cast<GlyphSource*>(&glyphs), nullptr));
  }
  const HbBlob blob(hb_blob_create(reinterpret_cast<const char*>(file.bytes.data()),
                                   static_cast<unsigned>(file.bytes.size()), HB_MEMORY_MODE_READONLY, nullptr,
                                   nullptr));
  return HbFace(hb_face_create(blob.get(), file.faceIndex));
}

}  // namespace

struct HarfBuzzShaper::Font {
  HbFace face;
  HbFont font;
};

HarfBuzzShaper::HarfBuzzShaper(const GlyphSource& glyphs) : font_(std::make_unique<Font>()) {
  font_->face = FaceOf(glyphs);
  const unsigned unitsPerEm = hb_face_get_upem(font_->face.get());
  if (hb_face_get_glyph_count(font_->face.get()) == 0 || glyphs.PixelsPerEm() <= 0) {
    throw FontError("the face gives no font tables to shape with");
  }
  font_->font.reset(hb_font_create(font_->face.get()));  // at the em in font units
  cellUnitsPerFontUnit_ = static_cast<double>(glyphs.PixelsPerEm()) / unitsPerEm;
  // The ideographic em box of the Han script's Japanese baselines, or the
  // shaper's fallback from the font's metrics.
  const hb_tag_t script = HB_TAG('h', 'a', 'n', 'i'), language = HB_TAG('J', 'A', 'N', ' ');
  hb_position_t top = 0, bottom = 0;
  hb_ot_layout_get_baseline_with_fallback(font_->font.get(), HB_OT_LAYOUT_BASELINE_TAG_IDEO_EMBOX_TOP_OR_RIGHT,
                                          HB_DIRECTION_LTR, script, language, &top);
  hb_ot_layout_get_baseline_with_fallback(font_->font.get(), HB_OT_LAYOUT_BASELINE_TAG_IDEO_EMBOX_BOTTOM_OR_LEFT,
                                          HB_DIRECTION_LTR, script, language, &bottom);
  emBoxMiddle_ = (static_cast<double>(top) + bottom) / 2 * cellUnitsPerFontUnit_;
}

HarfBuzzShaper::~HarfBuzzShaper() = default;

std::vector<ShapedGlyph> HarfBuzzShaper::Shape(std::u32string_view run, RunDirection direction,
                                               const ShapingFeatures& features) {
  HbBuffer buffer(hb_buffer_create());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.data()),
                      static_cast<int>(run.size()), 0, static_cast<int>(run.size()));
  hb_buffer_set_direction(buffer.get(),
                          direction == RunDirection::kTopToBottom ? HB_DIRECTION_TTB : HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string(kLanguage, -1));
  hb_buffer_guess_segment_properties(buffer.get());
  const auto shapingFeatures = FeaturesOf(features);
  hb_shape(font_->font.get(), buffer.get(), shapingFeatures.data(), static_cast<unsigned>(shapingFeatures.size()));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  const double k = cellUnitsPerFontUnit_;
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& p = positions[i];
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, {p.x_offset * k, p.y_offset * k},
                      {p.x_advance * k, p.y_advance * k}});
  }
  return glyphs;
}
