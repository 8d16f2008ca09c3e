#pragma once
// Finding a face by family name through fontconfig: the system configuration
// with the built-in mapping of the Windows Japanese faces to their
// metric-compatible IPA faces on top.

#include <filesystem>
#include <string>

#include "platform/freetype/fontconfig_handles.h"

struct FoundFace {
  std::filesystem::path file;
  int index = 0;
  // The face belongs to the family asked for, or to a family the configuration
  // binds as strongly to it (a metric-compatible substitute); false when
  // fontconfig fell back to some other family.
  bool matchesRequest = false;
};

class FaceLookup {
 public:
  // Throws FontError when fontconfig cannot be set up.
  FaceLookup();

  // The best installed face with outlines for the family (UTF-8; empty for the
  // configuration's default face) in the weight and slant asked for; throws
  // FontError when there is none at all.
  FoundFace Find(const std::string& family, bool bold, bool italic) const;

 private:
  FcConfigPtr config_;
};
