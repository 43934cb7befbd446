#pragma once
// Scene-file names of the particle effect, its bursts and its enums.
namespace shelter {
class ComponentRegistry;
void RegisterParticlesComponents(ComponentRegistry& registry);
}  // namespace shelter
