#pragma once
// Scene-file names of the render components, with the codecs for meshes (a primitive
// shape) and materials (inline, or shared by name through a MaterialLibrary).
namespace shelter {
class ComponentRegistry;
void RegisterRenderComponents(ComponentRegistry& registry);
}  // namespace shelter
