#pragma once
// Walks over a UI tree with each element's resolved frame and group state handed down,
// so visiting a whole canvas costs one step per element and allocates nothing. Objects
// that are inactive, or that carry no RectTransform, are skipped with their subtrees.
//
// Draw order: a parent before its children, earlier siblings before later ones; what is
// drawn later lies on top.
#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

namespace shelter::UITree {

struct Node {
  RectTransform& rect;
  const RectFrame& frame;
  const UIGroupState& group;
};

inline UIGroupState StateBelow(const GameObject& object, const UIGroupState& above) {
  const UIGroup* g = object.GetComponent<UIGroup>();
  return g ? above.Then(*g) : above;
}

// `f(const Node&)` for every element under (and including) `rect`, in draw order.
template <class F>
void VisitDrawOrder(RectTransform& rect, const RectFrame* parentFrame, const UIGroupState& above, F&& f) {
  GameObject& object = rect.gameObject();
  if (!object.activeInHierarchy()) return;
  const RectFrame frame = rect.ComputeFrame(parentFrame);
  const UIGroupState group = StateBelow(object, above);
  f(Node{rect, frame, group});
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (auto* child = object.child(i).GetComponent<RectTransform>()) VisitDrawOrder(*child, &frame, group, f);
}

// `f(const Node&) -> bool` from the topmost element down; stops at the first true.
template <class F>
bool VisitTopmostFirst(RectTransform& rect, const RectFrame* parentFrame, const UIGroupState& above, F&& f) {
  GameObject& object = rect.gameObject();
  if (!object.activeInHierarchy()) return false;
  const RectFrame frame = rect.ComputeFrame(parentFrame);
  const UIGroupState group = StateBelow(object, above);
  for (std::size_t i = object.childCount(); i-- > 0;)
    if (auto* child = object.child(i).GetComponent<RectTransform>())
      if (VisitTopmostFirst(*child, &frame, group, f)) return true;
  return f(Node{rect, frame, group});
}

// Children first, then the element (what layout needs: sizes settle bottom-up).
template <class F>
void VisitChildrenFirst(RectTransform& rect, F&& f) {
  GameObject& object = rect.gameObject();
  if (!object.activeInHierarchy()) return;
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (auto* child = object.child(i).GetComponent<RectTransform>()) VisitChildrenFirst(*child, f);
  f(rect);
}

// The frame and group state a walk starting at `rect` inherits from above it.
inline bool ParentFrame(const RectTransform& rect, RectFrame& out) {
  const RectTransform* parent = rect.parentRect();
  if (!parent) return false;
  out = parent->ComputeFrame();
  return true;
}
inline UIGroupState GroupAbove(const RectTransform& rect) {
  const GameObject* parent = rect.gameObject().parent();
  return parent ? UIGroup::Effective(*parent) : UIGroupState{};
}

// Convenience wrappers that start from whatever lies above `rect`.
template <class F>
void VisitDrawOrder(RectTransform& rect, F&& f) {
  RectFrame parent;
  const bool hasParent = ParentFrame(rect, parent);
  VisitDrawOrder(rect, hasParent ? &parent : nullptr, GroupAbove(rect), f);
}
template <class F>
bool VisitTopmostFirst(RectTransform& rect, F&& f) {
  RectFrame parent;
  const bool hasParent = ParentFrame(rect, parent);
  return VisitTopmostFirst(rect, hasParent ? &parent : nullptr, GroupAbove(rect), f);
}

}  // namespace shelter::UITree
