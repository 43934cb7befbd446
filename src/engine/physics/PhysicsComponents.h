#pragma once
// Scene-file names of the rigid body and the colliders. A body's constraints are written
// as a list of flag names: "constraints": ["FreezeRotationX", "FreezeRotationZ"].
namespace shelter {
class ComponentRegistry;
void RegisterPhysicsComponents(ComponentRegistry& registry);
}  // namespace shelter
