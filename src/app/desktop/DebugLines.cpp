/*
 * Flattens queued lines, spheres and boxes into one list of vertex pairs, each pair a separate
 * segment in world space. Every shape goes through the same segment helper, so the list length
 * stays even, as drawing it as separate lines needs.
 */
#include "app/desktop/DebugLines.h"

#include "engine/render/DebugDraw.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <array>

namespace shelter::app {
namespace {

// One unit circle, computed once.
const std::array<glm::vec2, DebugLines::kCircleSegments>& UnitCircle() {
  static const auto circle = [] {
    std::array<glm::vec2, DebugLines::kCircleSegments> points{};
    for (int i = 0; i < DebugLines::kCircleSegments; ++i) {
      const float a = glm::two_pi<float>() * static_cast<float>(i) / DebugLines::kCircleSegments;
      points[static_cast<std::size_t>(i)] = {std::cos(a), std::sin(a)};
    }
    return points;
  }();
  return circle;
}

void Segment(std::vector<DebugVertex>& out, const glm::vec3& a, const glm::vec3& b, const glm::vec4& color) {
  out.push_back({a, color});
  out.push_back({b, color});
}

void Sphere(std::vector<DebugVertex>& out, const DebugDraw::Sphere& s) {
  const auto& circle = UnitCircle();
  const glm::vec4 color = s.color.ToVec4();
  for (int plane = 0; plane < 3; ++plane) {
    // The circle's two axes: xz (the ground), xy and yz.
    auto point = [&](const glm::vec2& p) {
      const glm::vec3 local = plane == 0 ? glm::vec3(p.x, 0.f, p.y)
                              : plane == 1 ? glm::vec3(p.x, p.y, 0.f)
                                           : glm::vec3(0.f, p.x, p.y);
      return s.center + local * s.radius;
    };
    // The modulo joins the last point to the first, closing the circle. A sphere comes to 3 × 32
    // segments, or 192 vertices.
    for (std::size_t i = 0; i < circle.size(); ++i)
      Segment(out, point(circle[i]), point(circle[(i + 1) % circle.size()]), color);
  }
}

void Box(std::vector<DebugVertex>& out, const DebugDraw::Box& b) {
  glm::vec3 corners[8];
  // Bits 0, 1 and 2 of the index choose the side in x, y and z: corner 5 is (0.5, -0.5, 0.5)
  // before the transform. Taking only clear bits below visits each edge once, so corner 5 gives
  // just the edge to corner 7.
  for (int c = 0; c < 8; ++c) {
    const glm::vec4 unit((c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f, 1.f);
    corners[c] = glm::vec3(b.transform * unit);
  }
  const glm::vec4 color = b.color.ToVec4();
  // Corners one bit apart share an edge.
  for (int c = 0; c < 8; ++c)
    for (int bit = 1; bit < 8; bit <<= 1)
      if (!(c & bit)) Segment(out, corners[c], corners[c | bit], color);
}

}  // namespace

void DebugLines::Build(const DebugDraw& draw, std::vector<DebugVertex>& out) {
  // Clearing keeps the vector's capacity for the next frame.
  out.clear();
  for (const auto& line : draw.lines()) Segment(out, line.from, line.to, line.color.ToVec4());
  for (const auto& sphere : draw.spheres()) Sphere(out, sphere);
  for (const auto& box : draw.boxes()) Box(out, box);
}

}  // namespace shelter::app
