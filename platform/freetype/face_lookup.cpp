/*
 * Looks up a font file for a family through fontconfig and tells whether the face found belongs to
 * the family asked for. The constructor loads the system configuration with the built-in face
 * mapping on top. Find builds a request and applies the configuration's substitutions, sorts the
 * installed fonts by fontconfig's preference and takes the first one with outlines and a file. It
 * then checks that font's families against the request's strongly bound ones. The family pointers
 * taken from the request and the file name taken from the chosen font are valid only while request
 * and sorted live, so Describe copies them out inside Find.
 */
#include "platform/freetype/face_lookup.h"

#include <vector>

#include "face_mapping_conf.h"
#include "engine/outline/font_error.h"

namespace {

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

FcConfigPtr LoadConfigWithMapping() {
  FcConfigPtr config(FcInitLoadConfig());
  if (!config) throw FontError("fontconfig could not load the system configuration");
  // The mapping is parsed before the font list is built; with the last argument FcTrue, a parse
  // failure makes the call return false.
  if (!FcConfigParseAndLoadFromMemory(config.get(), FcText(kFaceMappingConf), FcTrue)) {
    throw FontError("fontconfig rejected the built-in face mapping");
  }
  if (!FcConfigBuildFonts(config.get())) throw FontError("fontconfig could not list the installed fonts");
  return config;
}

// The request with the configuration's substitutions applied: the family list
// then holds the name asked for, its aliases and the generic fallbacks.
FcPatternPtr SubstitutedRequest(FcConfig* config, const std::string& family, bool bold, bool italic) {
  FcPatternPtr pattern(FcPatternCreate());
  if (!family.empty()) FcPatternAddString(pattern.get(), FC_FAMILY, FcText(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
  // FcFontSort applies no substitutions of its own, so the configuration's pattern rules and then
  // the defaults must be applied here first.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// The families bound strongly in the request: the name asked for and the
// substitutes put on the same footing (binding "same"); generic fallbacks are
// bound weakly.
std::vector<const FcChar8*> StronglyBoundFamilies(const FcPattern* request) {
  std::vector<const FcChar8*> families;
  FcPatternIter iter;
  if (!FcPatternFindIter(request, &iter, FC_FAMILY)) return families;
  for (int i = 0; i < FcPatternIterValueCount(request, &iter); ++i) {
    FcValue value;
    FcValueBinding binding;
    if (FcPatternIterGetValue(request, &iter, i, &value, &binding) == FcResultMatch &&
        value.type == FcTypeString && binding == FcValueBindingStrong) {
      // These strings point into request and are not copies.
      families.push_back(value.u.s);
    }
  }
  return families;
}

std::string WithoutBlanks(const FcChar8* text) {
  std::string kept;
  // Only ASCII blanks are dropped, so "MS Gothic" and "msgothic" compare equal in SameFamily.
  for (const FcChar8* c = text; *c != 0; ++c) {
    if (*c != ' ') kept += static_cast<char>(*c);
  }
  return kept;
}

// Family names compare as fontconfig compares them: blanks and case ignored.
bool SameFamily(const FcChar8* a, const FcChar8* b) {
  return FcStrCmpIgnoreCase(FcText(WithoutBlanks(a).c_str()), FcText(WithoutBlanks(b).c_str())) == 0;
}

bool HasFamily(const FcPattern* font, const FcChar8* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (SameFamily(name, family)) return true;
  }
  return false;
}

bool IsRequestedFamily(const FcPattern* font, const FcPattern* request) {
  const std::vector<const FcChar8*> families = StronglyBoundFamilies(request);
  if (families.empty()) return true;  // no family asked for: any default face is right
  for (const FcChar8* family : families) {
    if (HasFamily(font, family)) return true;
  }
  return false;
}

// The first font in fontconfig's order of preference that has outlines.
const FcPattern* BestOutlineFont(const FcFontSet& sorted) {
  for (int i = 0; i < sorted.nfont; ++i) {
    FcBool outline = FcFalse;
    FcChar8* file = nullptr;
    // Fonts without outlines or without a file name are passed over, because the face must be
    // opened from a file.
    if (FcPatternGetBool(sorted.fonts[i], FC_OUTLINE, 0, &outline) == FcResultMatch && outline &&
        FcPatternGetString(sorted.fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
      return sorted.fonts[i];
    }
  }
  return nullptr;
}

FoundFace Describe(const FcPattern* font, const FcPattern* request) {
  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetString(font, FC_FILE, 0, &file);
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return {reinterpret_cast<const char*>(file), index, IsRequestedFamily(font, request)};
}

}  // namespace

FaceLookup::FaceLookup() : config_(LoadConfigWithMapping()) {}

FoundFace FaceLookup::Find(const std::string& family, bool bold, bool italic) const {
  FcPatternPtr request = SubstitutedRequest(config_.get(), family, bold, italic);
  FcResult result = FcResultNoMatch;
  // FcFalse keeps fonts that add no coverage; a null set and a set with no usable font both end in
  // FontError.
  FcFontSetPtr sorted(FcFontSort(config_.get(), request.get(), FcFalse, nullptr, &result));
  const FcPattern* font = sorted ? BestOutlineFont(*sorted) : nullptr;
  if (font == nullptr) {
    throw FontError("no usable font found for " + (family.empty() ? "the default face" : "the face '" + family + "'"));
  }
  return Describe(font, request.get());
}
