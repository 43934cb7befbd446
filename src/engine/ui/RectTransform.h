#pragma once
// The rectangle of a UI object, laid out against its parent's rectangle like a retained
// UI toolkit does it: two anchors (normalised points of the parent rectangle), a pivot
// (normalised point of this rectangle), the pivot's offset from the anchors and the size
// beyond the anchors' span. A RectTransform whose parent object has none is a root: it
// covers the whole screen (Application::screenSize) at scale 1, as a screen-overlay
// canvas does, and its own anchors and offsets are ignored.
//
// The object's Transform stays in step: its local position is the pivot's point in the
// parent rectangle (x, y; z is left alone) and its local scale scales the rectangle, so
// world-space code may read or move it. A local position written to the Transform from
// outside wins over anchoredPosition until the next Sync folds it back in.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

namespace shelter {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.f, 0.f};
  glm::vec2 sizeDelta{100.f, 100.f};

  void Awake() override { Sync(); }

  // The RectTransform of the parent object, or none for a root.
  RectTransform* parentRect() const;
  bool isRoot() const { return parentRect() == nullptr; }

  // Resolves this element through its parents (O(depth), allocates nothing).
  RectFrame ComputeFrame() const;
  // Resolves this element from its parent's frame; none means this is a root.
  RectFrame ComputeFrame(const RectFrame* parent) const;

  // The rectangle relative to the pivot, in this element's own (unscaled) units.
  Rect rect() const { return ComputeFrame().LocalRect(); }
  Rect ScreenRect() const { return ComputeFrame().ScreenRect(); }
  glm::vec2 ScreenCenter() const { return ScreenRect().center(); }
  glm::vec2 ScreenToLocalPoint(glm::vec2 screen) const { return ComputeFrame().ScreenToLocal(screen); }
  bool ContainsScreenPoint(glm::vec2 screen) const { return ScreenRect().Contains(screen); }

  // The pivot's point in the parent rectangle's local space (origin at the parent's pivot).
  glm::vec2 localPosition() const;
  // Moves the pivot to a point of the parent rectangle's local space (through
  // anchoredPosition); a root is placed by the screen and ignores it.
  void SetLocalPosition(glm::vec2 local);
  // Moves the pivot onto a screen point.
  void SetScreenPosition(glm::vec2 screen);
  // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // The point the anchors and pivot put the element at when anchoredPosition is zero.
  glm::vec2 AnchorReference(const RectFrame& parent) const;

  // Folds an outside Transform move into anchoredPosition, then writes the resolved
  // local position back into the Transform. The UI pass runs it whenever the canvas changed.
  void Sync();
  void Sync(const RectFrame* parent);

 private:
  glm::vec2 LocalPivot(const RectFrame& parent) const;
  bool MovedFromOutside() const;
  void WriteTransform(glm::vec2 local);

  glm::vec2 written_{0.f};
  bool synced_ = false;
};

}  // namespace shelter
