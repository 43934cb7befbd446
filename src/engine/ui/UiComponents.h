#pragma once
// Scene-file names of the UI components: canvases, rectangles, groups, graphics, controls
// and layout, with their structs and enums.
namespace shelter {
class ComponentRegistry;
void RegisterUiComponents(ComponentRegistry& registry);
}  // namespace shelter
