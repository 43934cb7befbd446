#include "engine/camera/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace shelter {
namespace {

// Enabled cameras in the order they were enabled; one game scene lives at a time.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// Erasing an absent camera does nothing, so OnDisable and the destructor can both call this.
void Unregister(Camera* camera) { std::erase(Registry(), camera); }

}  // namespace

Camera::~Camera() { Unregister(this); }

// With several cameras marked isMain, the one enabled earliest wins; with none enabled the result
// is null.
Camera* Camera::main() {
  const auto& cameras = Registry();
  for (Camera* c : cameras)
    if (c->isMain) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
  if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Camera::OnDisable() { Unregister(this); }

glm::vec2 Camera::pixelSize() const { return scene().app().screenSize; }

// 1280 by 720 gives about 1.78; a screen of zero height gives 1 instead of a division by zero.
float Camera::aspect() const {
  const glm::vec2 size = pixelSize();
  return size.y > 0.f ? size.x / size.y : 1.f;
}

// Inverts the camera's placement, leaving out the object's scale, then flips z: a point 5 units
// ahead has z = 5 before the flip and -5 after it.
glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
  // The object looks along +Z; the renderer's view space looks along -Z.
  return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

float Camera::verticalFieldOfView() const {
  const float fov = std::clamp(fieldOfView, 0.01f, 179.f);
  const float a = aspect();
  if (!(keepWidthAspect > 0.f) || !(a > 0.f) || a >= keepWidthAspect) return fov;
  // Same half-width at unit depth: tan(v / 2) * a = tan(fov / 2) * keepWidthAspect.
  const float half = std::atan(std::tan(glm::radians(fov) * 0.5f) * keepWidthAspect / a);
  const float widest = std::clamp(maxFieldOfView, fov, 179.f);
  const float wanted = std::min(glm::degrees(half * 2.f), widest);
  return std::max(fov, std::min(wanted, SubjectLimit()));
}

// The widest vertical angle at which the subject still stands minSubjectShare of the
// screen tall. Its screen height share at angle v is k / tan(v / 2), with k half the
// difference of the head's and the feet's y over depth in view space.
float Camera::SubjectLimit() const {
  if (!subject || !(minSubjectShare > 0.f)) return 179.f;
  const glm::mat4 view = worldToCameraMatrix();
  const glm::vec3 feetWorld = subject->position();
  const glm::vec4 feet = view * glm::vec4(feetWorld, 1.f);
  const glm::vec4 head = view * glm::vec4(feetWorld + glm::vec3(0.f, subjectHeight, 0.f), 1.f);
  // View space looks down -Z: depth is -z.
  const float zf = -feet.z;
  const float zh = -head.z;
  if (zf <= 1e-4f || zh <= 1e-4f) return 179.f;
  const float k = 0.5f * (head.y / zh - feet.y / zf);
  if (!(k > 0.f)) return 179.f;
  return glm::degrees(2.f * std::atan(k / minSubjectShare));
}

float Camera::aimHeight() const {
  const float fov = std::clamp(fieldOfView, 0.01f, 179.f);
  const float widest = std::clamp(maxFieldOfView, fov, 179.f);
  if (!(widest > fov + 1e-3f)) return 0.5f;
  const float widened = std::clamp((verticalFieldOfView() - fov) / (widest - fov), 0.f, 1.f);
  return 0.5f + (std::clamp(narrowAimHeight, 0.05f, 0.95f) - 0.5f) * widened;
}

glm::mat4 Camera::projectionMatrix() const {
  const float fov = verticalFieldOfView();
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
  const float c = aimHeight();
  if (c == 0.5f) return glm::perspective(glm::radians(fov), aspect(), nearPlane, farPlane);
  // Off-centre: the axis at c of the height, the same angle from the bottom to the top.
  const float t = std::tan(glm::radians(fov) * 0.5f) * nearPlane;
  const float w = t * aspect();
  return glm::frustum(-w, w, -2.f * t * c, 2.f * t * (1.f - c), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 clip = projectionMatrix() * worldToCameraMatrix() * glm::vec4(world, 1.f);
  // clip.w is the depth along the view direction; keep its sign so points behind mirror.
  const float w = std::fabs(clip.w) < 1e-7f ? (clip.w < 0.f ? -1e-7f : 1e-7f) : clip.w;
  // Maps -1..1 to 0..1, so a point on the view axis lands at 0.5. The z returned is the unadjusted
  // depth, not a depth-buffer value.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, clip.w};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  const glm::vec2 size = pixelSize();
  return {v.x * size.x, v.y * size.y, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const float halfHeight = std::tan(glm::radians(verticalFieldOfView()) * 0.5f);
  const float depth = viewport.z;
  const float x = (viewport.x * 2.f - 1.f) * halfHeight * aspect() * depth;
  const float y = (viewport.y - aimHeight()) * 2.f * halfHeight * depth;
  const Transform& t = transform();
  return t.position() + t.right() * x + t.up() * y + t.forward() * depth;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 size = pixelSize();
  return ViewportToWorldPoint({size.x > 0 ? screen.x / size.x : 0.f, size.y > 0 ? screen.y / size.y : 0.f, screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 origin = transform().position();
  // Any positive depth would give the same direction. The ray starts at the camera's position, not
  // on the near plane.
  const glm::vec3 through = ScreenToWorldPoint({screen.x, screen.y, 1.f});
  return {origin, glm::normalize(through - origin)};
}

}  // namespace shelter
