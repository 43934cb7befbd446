#pragma once
// Debug drawing: lines, wire spheres and wire boxes queued for one frame, which the desktop
// front end draws over the scene while its debug view is on (F3, or `shelter --debug-draw`).
//
// While drawing is off every call returns at once, so code may queue shapes unconditionally.
// Components with gizmos to show register as a GizmoSource while they are enabled and are
// asked for their shapes once per frame, at the end of the frame, only while drawing is on.
// The queue is emptied when the next frame begins and keeps its storage, so a steady frame
// allocates nothing; each list holds at most kMaxShapes entries and drops the rest.
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scene.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace shelter {

class DebugDraw;

// Something that has shapes to show in the debug view (a zone's search radius, a level's
// bounds). Register with DebugDraw::Add while enabled and Remove before going away.
class GizmoSource {
 public:
  virtual void DrawGizmos(DebugDraw& draw) = 0;

 protected:
  ~GizmoSource() = default;
};

class DebugDraw final : public SceneSystem {
 public:
  struct Line {
    glm::vec3 from{0.f};
    glm::vec3 to{0.f};
    Color color;
  };
  struct Sphere {
    glm::vec3 center{0.f};
    float radius = 0.f;
    Color color;
  };
  // The cube of edge 1 centred on the origin, placed in the world by `transform`.
  struct Box {
    glm::mat4 transform{1.f};
    Color color;
  };

  static constexpr std::size_t kMaxShapes = std::size_t{1} << 16;
  // After every other system, so sources read the frame's final poses.
  static constexpr int kOrder = 1000;

  using SceneSystem::SceneSystem;
  int Order() const override { return kOrder; }
  void BeginFrame() override { Clear(); }
  void EndOfFrame() override;

  bool enabled() const { return enabled_; }
  // Turning drawing off drops what is queued.
  void SetEnabled(bool enabled);

  void DrawLine(const glm::vec3& from, const glm::vec3& to, const Color& color);
  void DrawWireSphere(const glm::vec3& center, float radius, const Color& color);
  // An axis-aligned box.
  void DrawWireBox(const glm::vec3& center, const glm::vec3& size, const Color& color);
  void DrawWireBox(const Bounds& bounds, const Color& color) { DrawWireBox(bounds.center(), bounds.size(), color); }
  // A box given in the local space of `localToWorld` (a box collider on a turned object).
  void DrawWireBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size,
                   const Color& color);

  // Sources are asked in the order they were added; adding one twice keeps one entry.
  void Add(GizmoSource& source);
  void Remove(GizmoSource& source);
  std::size_t sourceCount() const { return sources_.size(); }
  // Asks every source for its shapes now (the end of each frame does it while drawing is on;
  // the front end calls it when the debug view is switched on between frames).
  void CollectSources();

  std::span<const Line> lines() const { return lines_; }
  std::span<const Sphere> spheres() const { return spheres_; }
  std::span<const Box> boxes() const { return boxes_; }
  bool empty() const { return lines_.empty() && spheres_.empty() && boxes_.empty(); }
  void Clear();

 private:
  std::vector<Line> lines_;
  std::vector<Sphere> spheres_;
  std::vector<Box> boxes_;
  std::vector<GizmoSource*> sources_;
  bool enabled_ = false;
  bool collected_ = false;
};

}  // namespace shelter
