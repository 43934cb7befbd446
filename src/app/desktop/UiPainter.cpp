#include "app/desktop/UiPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITree.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shelter::app {
namespace {

ImU32 ToImColor(const Color& c, float alpha) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.f, 1.f)));
}

// The part of `area` a linear fill covers, in engine space.
Rect LinearFill(const Image& image, Rect area, float amount) {
  const bool horizontal = image.fillMethod == FillMethod::Horizontal;
  const int axis = horizontal ? 0 : 1;
  const float length = (area.max[axis] - area.min[axis]) * amount;
  // Origin 0 keeps the left or bottom edge, any other value the right or top one. An area from x
  // 100 to 300 at amount 0.25 becomes 100 to 150, or 250 to 300.
  if (image.fillOrigin == 0) area.max[axis] = area.min[axis] + length;
  else area.min[axis] = area.max[axis] - length;
  return area;
}

}  // namespace

void UiPainter::ToImGui(const Rect& r, float screenHeight, ImVec2& min, ImVec2& max) {
  // The flip swaps the edges: on a screen 1080 high, y 100 to 300 becomes 780 to 980, with the old
  // top as the new min.
  min = ImVec2(r.min.x, screenHeight - r.max.y);
  max = ImVec2(r.max.x, screenHeight - r.min.y);
}

void UiPainter::PaintRadial(ImDrawList& list, const Image& image, ImVec2 min, ImVec2 max, ImU32 color) {
  // Angles in ImGui space (y down, so positive turns clockwise on the screen). Origins:
  // 0 bottom, 1 right, 2 top, 3 left.
  constexpr float kPi = std::numbers::pi_v<float>;
  static constexpr float kStart[4] = {kPi * 0.5f, 0.f, -kPi * 0.5f, kPi};
  const float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
  // The sign sets the direction: a quarter fill clockwise from the top runs from -pi/2 to 0, which
  // is the right side.
  const float sweep = 2.f * kPi * image.GetFillAmount() * (image.fillClockwise ? 1.f : -1.f);
  const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
  // A circle round the rectangle's corners, clipped to it, covers it like a radial fill.
  const float rx = (max.x - min.x) * 0.71f;
  const float ry = (max.y - min.y) * 0.71f;
  // A full turn gets 48 triangles and a half turn 24; thin slices keep at least 3 so their outer
  // edge still reaches past the corners.
  const int segments = std::max(3, static_cast<int>(std::fabs(sweep) / (2.f * kPi) * 48.f));
  list.PushClipRect(min, max, true);
  ImVec2 previous(c.x + std::cos(start) * rx, c.y + std::sin(start) * ry);
  for (int i = 1; i <= segments; ++i) {
    const float a = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
    const ImVec2 next(c.x + std::cos(a) * rx, c.y + std::sin(a) * ry);
    list.AddTriangleFilled(c, previous, next, color);
    previous = next;
  }
  list.PopClipRect();
}

void UiPainter::PaintImage(ImDrawList& list, const Image& image, const Rect& area, float alpha,
                           float screenHeight) const {
  const ImU32 color = ToImColor(image.color, alpha);
  // Tested after packing to 8 bits, so an opacity that rounds to 0 is skipped too.
  if ((color >> IM_COL32_A_SHIFT) == 0) return;
  const float amount = image.type == ImageType::Filled ? image.GetFillAmount() : 1.f;
  if (amount <= 0.f) return;
  ImVec2 min;
  ImVec2 max;
  if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
    ToImGui(area, screenHeight, min, max);
    PaintRadial(list, image, min, max, color);
    return;
  }
  ToImGui(image.type == ImageType::Filled ? LinearFill(image, area, amount) : area, screenHeight, min, max);
  const int index = image.ResolveSprite();
  // A linear fill has already shrunk min and max here, so the sprite is given the filled part
  // only. No sheet, or no art at this index, falls through to the rectangle.
  if (index >= 0 && sprites_ && sprites_->Draw(list, min, max, index, image.color.a * alpha)) return;
  // Without art for it, an image that names a sprite is drawn as a rounded tile so icons
  // read apart from plain panels.
  const bool sprite = image.spriteIndex >= 0 || !image.sprite.empty();
  const float rounding = sprite ? std::min(max.x - min.x, max.y - min.y) * 0.2f : 0.f;
  list.AddRectFilled(min, max, color, rounding);
}

// Text is laid out in UI units (font sizes, wrap widths); on a screen with more pixels to
// the unit it is laid out in the unscaled box at the area's top left and its vertices are
// then scaled about that corner, so glyphs, inline icons and line breaks grow together.
void UiPainter::PaintLabel(ImDrawList& list, const Label& label, const Rect& area, glm::vec2 scale, float alpha,
                           float screenHeight) {
  const float s = scale.y;
  if (!(s > 0.f) || std::abs(s - 1.f) < 1e-4f || !(scale.x > 0.f)) {
    labels_.Draw(list, label, area, alpha, screenHeight);
    return;
  }
  const glm::vec2 size = area.size() / scale;
  const Rect unscaled{{area.min.x, area.max.y - size.y}, {area.min.x + size.x, area.max.y}};
  const int first = list.VtxBuffer.Size;
  labels_.Draw(list, label, unscaled, alpha, screenHeight);
  const ImVec2 corner(area.min.x, screenHeight - area.max.y);
  for (int i = first; i < list.VtxBuffer.Size; ++i) {
    ImVec2& p = list.VtxBuffer[i].pos;
    p = ImVec2(corner.x + (p.x - corner.x) * scale.x, corner.y + (p.y - corner.y) * s);
  }
}

void UiPainter::Paint(Scene& scene, ImDrawList& list, float screenHeight) {
  CanvasSystem* canvases = scene.FindSystem<CanvasSystem>();
  if (!canvases) return;
  for (Canvas* canvas : canvases->canvases()) {
    RectTransform* root = canvas->rectTransform();
    if (!root) continue;
    UITree::VisitDrawOrder(*root, [&](const UITree::Node& node) {
      const float alpha = node.group.alpha;
      if (alpha <= 0.f) return;
      GameObject& object = node.rect.gameObject();
      const Rect area = node.frame.ScreenRect();
      if (const Image* image = object.GetComponent<Image>(); image && image->isActiveAndEnabled())
        PaintImage(list, *image, area, alpha, screenHeight);
      if (const Label* label = object.GetComponent<Label>(); label && label->isActiveAndEnabled())
        PaintLabel(list, *label, area, node.frame.scale, alpha, screenHeight);
    });
  }
}

}  // namespace shelter::app
