#pragma once
// The drawing file read back the plain way, pair by pair: each entity's type,
// layer (as the file's bytes) and points.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <set>
#include <string>
#include <vector>

struct ReadEntity {
  std::string type;
  std::string layer;
  std::vector<std::pair<double, double>> points;  // VERTEX and LINE points; a POLYLINE's vertices
};

// The ENTITIES section; a POLYLINE collects the points of its VERTEXes.
inline std::vector<ReadEntity> ReadEntities(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = std::min(bytes.find("\r\n", at), bytes.size());
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  std::vector<ReadEntity> entities;
  bool inEntities = false;
  std::size_t polyline = 0;  // index of the open POLYLINE + 1; 0 when none
  double x = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const int code = std::stoi(lines[i]);
    const std::string& value = lines[i + 1];
    if (code == 2 && value == "ENTITIES") inEntities = true;
    if (!inEntities) continue;
    if (code == 0) {
      if (value == "ENDSEC") break;
      entities.push_back({value, {}, {}});
      if (value == "POLYLINE") polyline = entities.size();
      if (value == "SEQEND") polyline = 0;
    } else if (code == 8) {
      entities.back().layer = value;
    } else if (code == 10 || code == 11) {
      x = std::stod(value);
    } else if (code == 20 || code == 21) {
      const std::string& type = entities.back().type;
      if (type == "POLYLINE") continue;  // the polyline's own 0,0 point
      entities.back().points.emplace_back(x, std::stod(value));
      if (type == "VERTEX" && polyline != 0) entities[polyline - 1].points.emplace_back(x, std::stod(value));
    }
  }
  return entities;
}

inline std::vector<ReadEntity> OfType(const std::vector<ReadEntity>& entities, const std::string& type) {
  std::vector<ReadEntity> found;
  std::ranges::copy_if(entities, std::back_inserter(found), [&](const ReadEntity& e) { return e.type == type; });
  return found;
}

// The highest point of the first `count` polylines.
inline double TopOfFirstPolylines(const std::vector<ReadEntity>& entities, std::size_t count) {
  double top = -1e300;
  const std::vector<ReadEntity> polylines = OfType(entities, "POLYLINE");
  for (std::size_t i = 0; i < count && i < polylines.size(); ++i) {
    for (const auto& [px, py] : polylines[i].points) top = std::max(top, py);
  }
  return top;
}

// The directions of the drawing's LINEs (its hatch lines), in whole degrees
// from 0 to 179.
inline std::set<int> LineDirections(const std::vector<ReadEntity>& entities) {
  std::set<int> directions;
  for (const ReadEntity& line : OfType(entities, "LINE")) {
    const auto [x0, y0] = line.points.at(0);
    const auto [x1, y1] = line.points.at(1);
    const long degrees = std::lround(std::atan2(y1 - y0, x1 - x0) * 180 / std::numbers::pi);
    directions.insert(static_cast<int>((degrees % 180 + 180) % 180));
  }
  return directions;
}
