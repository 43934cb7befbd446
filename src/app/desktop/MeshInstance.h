#pragma once
// One drawn copy of a mesh as the instanced shaders read it: the object's matrix and the
// material's resolved properties. Plain data, uploaded as is.
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>

namespace shelter {
struct Mesh;
}

namespace shelter::app {

struct MeshInstance {
  glm::mat4 model{1.f};
  glm::vec4 color{1.f};     // rgb base, a final opacity
  glm::vec4 dirt{0.f};      // rgb dirt colour, a how much of it covers the base
  glm::vec4 emission{0.f};  // rgb added light; outlines keep their width in pixels in x
};

// What the renderer sorts and batches: an instance, the mesh it draws and its sort key.
struct DrawItem {
  const Mesh* mesh = nullptr;
  // The renderer's own handle on the mesh, valid for the frame; the GPU cache keeps a
  // weak copy of it to notice a mesh whose memory was reused.
  const std::shared_ptr<const Mesh>* owner = nullptr;
  float depth = 0.f;  // distance along the view, for back-to-front sorting
  // Position in the list as built, so equal depths (one renderer's material slots) keep
  // their order without a stable sort's scratch buffer.
  std::uint32_t order = 0;
  MeshInstance instance;
};

}  // namespace shelter::app
