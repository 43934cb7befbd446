#pragma once
// Scene-file names of the dependency-injection components.
namespace shelter {
class ComponentRegistry;
void RegisterDiComponents(ComponentRegistry& registry);
}  // namespace shelter
