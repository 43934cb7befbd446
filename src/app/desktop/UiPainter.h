#pragma once
// Draws the engine's UI model into an ImGui draw list: every enabled canvas bottom first,
// each tree parent before children, images as coloured (optionally part-filled)
// rectangles or, when they name a sprite of the sheet, as its icon tinted by their colour, labels through the LabelPainter, everything faded by its groups. Engine
// screen points are y-up; ImGui's are y-down, so every point is flipped here.
#include "app/desktop/LabelPainter.h"
#include "engine/ui/Rect.h"

#include <imgui.h>

namespace shelter {
class Image;
class Scene;
}  // namespace shelter

namespace shelter::app {

class UiPainter {
 public:
  UiPainter(const ImFont* font, const SpriteArt* sprites) : labels_(font, sprites), sprites_(sprites) {}

  void Paint(Scene& scene, ImDrawList& list, float screenHeight);
  // A rectangle of engine screen space as ImGui's min and max corners.
  static void ToImGui(const Rect& r, float screenHeight, ImVec2& min, ImVec2& max);
  void PaintImage(ImDrawList& list, const Image& image, const Rect& area, float alpha, float screenHeight) const;
  // `scale`: screen pixels per UI unit of the label's frame.
  void PaintLabel(ImDrawList& list, const Label& label, const Rect& area, glm::vec2 scale, float alpha,
                  float screenHeight);

  LabelPainter& labels() { return labels_; }

 private:
  static void PaintRadial(ImDrawList& list, const Image& image, ImVec2 min, ImVec2 max, ImU32 color);

  LabelPainter labels_;
  const SpriteArt* sprites_;
};

}  // namespace shelter::app
