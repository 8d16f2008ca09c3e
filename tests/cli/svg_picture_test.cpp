// The picture draws a polyline's arcs with the path's arc commands. Each
// command is turned back into its circle the way a picture viewer does
// (centre from the end points, radius and flags) and must pass through the
// middle of the drawing's arc, which the bulge gives.

#include "cli/svg_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

class StringFile final : public OutputFile {
 public:
  void Write(std::string_view bytes) override { text += bytes; }
  void Finish() override {}
  std::string text;
};

struct Pt {
  double x, y;
};

struct ArcCommand {
  double radius;
  int largeArc, sweep;
  Pt to;
};

// The arc commands of the picture's one path, in order.
std::vector<ArcCommand> ArcCommands(const std::string& picture) {
  std::vector<ArcCommand> commands;
  for (std::size_t at = picture.find('A'); at != std::string::npos; at = picture.find('A', at + 1)) {
    ArcCommand c{};
    double ry = 0, rotation = 0;
    if (std::sscanf(picture.c_str() + at, "A%lf,%lf %lf %d %d %lf,%lf", &c.radius, &ry, &rotation, &c.largeArc,
                    &c.sweep, &c.to.x, &c.to.y) == 7) {
      commands.push_back(c);
    }
  }
  return commands;
}

double Angle(Pt u, Pt v) { return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y); }

// The middle of an arc command from `from`, by the picture format's
// conversion from end points to centre (rotation 0, equal radii).
Pt MiddleOf(Pt from, const ArcCommand& c) {
  const double r = c.radius;
  const double hx = (from.x - c.to.x) / 2, hy = (from.y - c.to.y) / 2;
  const double square = std::max(0.0, (r * r - hx * hx - hy * hy) / (hx * hx + hy * hy));
  const double k = (c.largeArc != c.sweep ? 1 : -1) * std::sqrt(square);
  const Pt centreOffset{k * hy, -k * hx};
  const Pt centre{centreOffset.x + (from.x + c.to.x) / 2, centreOffset.y + (from.y + c.to.y) / 2};
  const Pt u{(hx - centreOffset.x) / r, (hy - centreOffset.y) / r};
  const Pt v{(-hx - centreOffset.x) / r, (-hy - centreOffset.y) / r};
  const double start = std::atan2(u.y, u.x);
  double sweep = Angle(u, v);
  if (c.sweep == 0 && sweep > 0) sweep -= 2 * std::numbers::pi;
  if (c.sweep == 1 && sweep < 0) sweep += 2 * std::numbers::pi;
  return {centre.x + r * std::cos(start + sweep / 2), centre.y + r * std::sin(start + sweep / 2)};
}

struct BulgeCase {
  const char* name;
  long double bulge;
};

class SvgArcs : public testing::TestWithParam<BulgeCase> {};

TEST_P(SvgArcs, ArcPassesThroughTheDrawingArcsMiddle) {
  const long double bulge = GetParam().bulge;
  const DrawingPoint a{2, 1, 0}, b{8, 9, 0}, c{-4, 5, 0};
  SvgPicture picture;
  const BulgeVertex vertices[] = {{a, bulge}, {b, 0}, {c, 0}};
  picture.AddArcPolyline(u"0", vertices);
  StringFile file;
  picture.WriteTo(file);

  const std::vector<ArcCommand> arcs = ArcCommands(file.text);
  ASSERT_EQ(arcs.size(), 1u) << file.text;
  // The picture's Y runs down: the drawing's point (x, y) is (x, -y) there.
  const Pt middle = MiddleOf({2, -1}, arcs[0]);
  const double dx = 6, dy = 8;
  const double wantX = (2 + 8) / 2.0 + static_cast<double>(bulge) * dy / 2;
  const double wantY = (1 + 9) / 2.0 - static_cast<double>(bulge) * dx / 2;
  EXPECT_NEAR(middle.x, wantX, 0.002);
  EXPECT_NEAR(middle.y, -wantY, 0.002);
  EXPECT_NEAR(arcs[0].to.x, 8, 1e-9);
  EXPECT_NEAR(arcs[0].to.y, -9, 1e-9);
  EXPECT_NE(file.text.find("<path stroke=\"black\" d=\"M2.000,-1.000A"), std::string::npos) << file.text;
  EXPECT_NE(file.text.find("L-4.000,-5.000Z\"/>"), std::string::npos) << file.text;
}

INSTANTIATE_TEST_SUITE_P(Bulges, SvgArcs,
                         testing::Values(BulgeCase{"Counterclockwise", 0.3L}, BulgeCase{"Clockwise", -0.3L},
                                         BulgeCase{"HalfCircle", 1}, BulgeCase{"LargeCounterclockwise", 2.5L},
                                         BulgeCase{"LargeClockwise", -1.8L}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame takes in an arc that stands out beyond its ends.
TEST(SvgArcFrame, TakesInTheArcsMiddle) {
  SvgPicture picture;
  const BulgeVertex vertices[] = {{{0, 0, 0}, 0}, {{10, 0, 0}, 1}};  // a half circle below the line back
  picture.AddArcPolyline(u"0", vertices);
  StringFile file;
  picture.WriteTo(file);
  double x = 0, y = 0, w = 0, h = 0;
  const std::size_t at = file.text.find("viewBox=\"");
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(std::sscanf(file.text.c_str() + at, "viewBox=\"%lf %lf %lf %lf", &x, &y, &w, &h), 4);
  // From (10, 0) back to (0, 0) counter-clockwise: the arc rises to y = 5, which is -5 in the picture.
  EXPECT_LE(y, -5);
  EXPECT_GE(y + h, 0);
}

}  // namespace
