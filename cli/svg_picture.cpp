#include "cli/svg_picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Locale-free shortest text of a coordinate.
std::string Num(double v) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3).ptr;
  return std::string(buf, end);
}

// SVG's Y runs down; the drawing's runs up.
std::string Point(const DrawingPoint& p) {
  return Num(static_cast<double>(p.x)) + "," + Num(static_cast<double>(-p.y));
}

// The path command that draws the segment from a to b: a line, or the arc of
// the bulge. The picture's Y runs down, so a counter-clockwise arc of the
// drawing is drawn with the negative sweep.
std::string SegmentTo(const DrawingPoint& a, const DrawingPoint& b, long double bulge) {
  if (bulge == 0) return "L" + Point(b);
  const long double chord = std::hypot(b.x - a.x, b.y - a.y);
  const double radius = static_cast<double>(chord * (1 + bulge * bulge) / (4 * std::fabs(bulge)));
  const char* largeArc = std::fabs(bulge) > 1 ? "1" : "0";
  const char* sweep = bulge > 0 ? "0" : "1";
  return "A" + Num(radius) + "," + Num(radius) + " 0 " + largeArc + " " + sweep + " " + Point(b);
}

}  // namespace

void SvgPicture::Include(const DrawingPoint& p) {
  const double x = static_cast<double>(p.x), y = static_cast<double>(p.y);
  if (bounds_.minX > bounds_.maxX) {
    bounds_ = {x, y, x, y};
    return;
  }
  bounds_ = {std::min(bounds_.minX, x), std::min(bounds_.minY, y), std::max(bounds_.maxX, x),
             std::max(bounds_.maxY, y)};
}

void SvgPicture::AddPolyline(std::u16string_view, std::span<const DrawingPoint> vertices) {
  std::string polygon = "<polygon stroke=\"black\" points=\"";
  for (const DrawingPoint& p : vertices) {
    polygon += Point(p) + " ";
    Include(p);
  }
  polygons_.Write(polygon + "\"/>\n");
}

void SvgPicture::AddArcPolyline(std::u16string_view, std::span<const BulgeVertex> vertices) {
  if (vertices.empty()) return;
  std::string path = "<path stroke=\"black\" d=\"M" + Point(vertices.front().point);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const BulgeVertex& from = vertices[i];
    const DrawingPoint& to = vertices[(i + 1) % vertices.size()].point;
    // The path's close draws the last segment when it is straight.
    if (i + 1 < vertices.size() || from.bulge != 0) path += SegmentTo(from.point, to, from.bulge);
    Include(from.point);
    // An arc's middle, which may stand out beyond its ends.
    Include({(from.point.x + to.x + from.bulge * (to.y - from.point.y)) / 2,
             (from.point.y + to.y - from.bulge * (to.x - from.point.x)) / 2, 0});
  }
  polygons_.Write(path + "Z\"/>\n");
}

void SvgPicture::AddLine(std::u16string_view, const DrawingPoint& p1, const DrawingPoint& p2) {
  hatch_.Write("M" + Point(p1) + "L" + Point(p2));
  Include(p1);
  Include(p2);
}

void SvgPicture::WriteTo(OutputFile& file) {
  const Bounds b = bounds_.minX > bounds_.maxX ? Bounds{0, 0, 1, 1} : bounds_;
  const double w = std::max(b.maxX - b.minX, 1e-9), h = std::max(b.maxY - b.minY, 1e-9);
  const double margin = std::max(w, h) * 0.02, stroke = std::max(w, h) / 1500;
  file.Write("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + Num(b.minX - margin) + " " +
             Num(-b.maxY - margin) + " " + Num(w + 2 * margin) + " " + Num(h + 2 * margin) +
             "\" width=\"1200\">\n<rect x=\"" + Num(b.minX - margin) + "\" y=\"" + Num(-b.maxY - margin) +
             "\" width=\"100%\" height=\"100%\" fill=\"white\"/>\n<g fill=\"none\" stroke-width=\"" +
             Num(stroke) + "\" stroke-linejoin=\"round\">\n");
  const auto write = [&file](std::string_view bytes) { file.Write(bytes); };
  if (!hatch_.Empty()) {
    file.Write("<path stroke=\"#2060c0\" d=\"");
    hatch_.ReadBack(write);
    file.Write("\"/>\n");
  }
  polygons_.ReadBack(write);
  file.Write("</g>\n</svg>\n");
}
