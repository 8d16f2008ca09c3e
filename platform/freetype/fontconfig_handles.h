/*
 * Deleters that let std::unique_ptr release fontconfig configurations, patterns and font sets
 * through fontconfig's own destroy functions, so each owner frees its object once when it goes out
 * of scope.
 */
#pragma once
// Owners of the fontconfig objects this library creates.

#include <fontconfig/fontconfig.h>

#include <memory>

struct FcConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct FcPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FcFontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

using FcConfigPtr = std::unique_ptr<FcConfig, FcConfigDeleter>;
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;
using FcFontSetPtr = std::unique_ptr<FcFontSet, FcFontSetDeleter>;
