/*
 * Binds text names to the public fields of the three camera components through pointers to
 * members, all in one call on the registry passed in.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"

namespace shelter {

void RegisterCameraComponents(ComponentRegistry& registry) {
  // The names are separate literals, so renaming a member in C++ does not change the name
  // registered for it.
  registry.Add<Camera>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("keepWidthAspect", &Camera::keepWidthAspect)
      .Field("maxFieldOfView", &Camera::maxFieldOfView)
      .Field("subject", &Camera::subject)
      .Field("subjectHeight", &Camera::subjectHeight)
      .Field("minSubjectShare", &Camera::minSubjectShare)
      .Field("narrowAimHeight", &Camera::narrowAimHeight)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("isMain", &Camera::isMain);
  registry.Add<CameraBrain>().Field("blendTime", &CameraBrain::blendTime);
  // follow and lookAt are Transform pointers, registered the same way as the plain values. The
  // private serial and system pointer stay out.
  registry.Add<VirtualCamera>()
      .Field("priority", &VirtualCamera::priority)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("damping", &VirtualCamera::damping);
}

}  // namespace shelter
