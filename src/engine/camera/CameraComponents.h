#pragma once
// Scene-file names of the cameras: the camera itself, its brain and the virtual cameras.
namespace shelter {
class ComponentRegistry;
void RegisterCameraComponents(ComponentRegistry& registry);
}  // namespace shelter
