#pragma once
// The application on a simulated desktop with the simulated IJCAD, a window
// of plain members, settings in memory and real fonts.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/app_files.h"
#include "app/application.h"
#include "engine/outline/glyph_outline.h"
#include "engine/fields/utf16.h"
#include "platform/freetype/freetype_glyph_source.h"
#include "platform/code_page_conversion.h"
#include "platform/output_files.h"
#include "tests/app/dxf_readback.h"
#include "tests/app/fake_form.h"
#include "tests/app/memory_profile.h"
#include "tests/app/scripted_ijcad.h"
#include "tests/dxf/temp_dir.h"

// The system's file operations, with blank-free names given by the test and
// files it hides.
class TestFiles final : public PortableAppFiles {
 public:
  bool Exists(const std::filesystem::path& file) override {
    return !hidden.contains(file) && PortableAppFiles::Exists(file);
  }
  std::optional<std::filesystem::path> BlankFreeName(const std::filesystem::path& file) override {
    const auto found = blankFreeNames.find(file);
    return found == blankFreeNames.end() ? std::nullopt : std::optional(found->second);
  }
  std::unique_ptr<OutputFile> OpenReplacement(const std::filesystem::path& target) override {
    return ::OpenReplacement(target);
  }
  std::map<std::filesystem::path, std::filesystem::path> blankFreeNames;
  std::set<std::filesystem::path> hidden;
};

// The real glyph source, recording every face it is given.
class FaceRecordingSource final : public GlyphSource {
 public:
  explicit FaceRecordingSource(GlyphSource& inner) : inner_(inner) {}
  void SetFace(const FaceStyle& style) override {
    faces.push_back(style);
    inner_.SetFace(style);
  }
  std::vector<std::uint8_t> NativeOutline(char32_t code) override { return inner_.NativeOutline(code); }
  int AdvanceWidth(char32_t code) override { return inner_.AdvanceWidth(code); }
  std::vector<std::uint8_t> GlyphIndexOutline(std::uint32_t index) override { return inner_.GlyphIndexOutline(index); }
  std::vector<std::uint8_t> FaceTable(std::uint32_t tag) const override { return inner_.FaceTable(tag); }
  int PixelsPerEm() const override { return inner_.PixelsPerEm(); }
  std::vector<FaceStyle> faces;

 private:
  GlyphSource& inner_;
};

class AppTest : public testing::Test {
 protected:
  void SetUp() override { Start(dir_.Path() / "Sorvane.exe"); }

  // A fresh application for the executable at this path, started up.
  void Start(const std::filesystem::path& executable) {
    executable_ = executable;
    app_ = std::make_unique<Application>(form_, glyphs_, link_, files_, settings_, AppEnvironment{executable, shiftJis_, shiftJis_});
    app_->WindowCreated();
  }

  std::filesystem::path TemporaryDrawing() const {
    return std::filesystem::path(executable_).replace_extension(".dxf");
  }

  // The highest point of the "A" that starts the lettering: its contours are
  // the drawing's first polylines.
  double TopOfLeadingA(const std::vector<ReadEntity>& entities) {
    const std::size_t contours = ReadGlyphOutline(glyphs_, U'A', form_.divisionCount).size();
    return TopOfFirstPolylines(entities, contours);
  }

  // One FreeType and fontconfig for the whole program: they take a while to start.
  static FreeTypeGlyphSource& Fonts() {
    static FreeTypeGlyphSource fonts;
    return fonts;
  }

  TempDir dir_;
  FakeDesktop desktop_;
  ScriptedIjcad ijcad_{desktop_};
  HostLink link_{desktop_};
  FakeForm form_;
  FaceRecordingSource glyphs_{Fonts()};
  TestFiles files_;
  SystemCodePage shiftJis_{932};
  MemoryProfile settings_;
  std::filesystem::path executable_;
  std::unique_ptr<Application> app_;
};

// Every entity that carries a layer carries this one.
inline void ExpectAllOnLayer(const std::vector<ReadEntity>& entities, const std::string& layer) {
  ASSERT_FALSE(OfType(entities, "POLYLINE").empty()) << "no lettering";
  for (const ReadEntity& e : entities) {
    if (e.type != "SEQEND") {
      EXPECT_EQ(e.layer, layer) << e.type;
    }
  }
}
