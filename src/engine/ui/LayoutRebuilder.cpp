/*
 * Lays out a subtree by syncing it, resizing and placing from the leaves up, and syncing again.
 * Preferred sizes are pulled recursively: a group asks LayoutUtility about the children it
 * controls, which may ask a nested group in turn.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITree.h"

namespace shelter {

namespace {

// Hands each resolved frame down, so no element has to walk up its parents again. An inactive
// object, or a child without a RectTransform, ends its branch.
void SyncSubtree(RectTransform& rect, const RectFrame* parentFrame) {
  if (!rect.gameObject().activeInHierarchy()) return;
  rect.Sync(parentFrame);
  const RectFrame frame = rect.ComputeFrame(parentFrame);
  GameObject& object = rect.gameObject();
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (auto* child = object.child(i).GetComponent<RectTransform>()) SyncSubtree(*child, &frame);
}

void SyncFrom(RectTransform& rect) {
  RectFrame parent;
  const bool hasParent = UITree::ParentFrame(rect, parent);
  SyncSubtree(rect, hasParent ? &parent : nullptr);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  // Outside moves first, so the layout below can override them; then the layout's
  // results go back out to the Transforms.
  SyncFrom(rect);
  UITree::VisitChildrenFirst(rect, [](RectTransform& r) {
    // The fitter runs before the group on the same element, because the group aligns its children
    // within the size the fitter has just set.
    if (auto* fitter = r.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->SetLayout();
    if (auto* group = r.GetComponent<HorizontalLayoutGroup>(); group && group->enabled()) group->SetLayout();
  });
  SyncFrom(rect);
}

glm::vec2 LayoutUtility::PreferredSize(const RectTransform& rect) {
  if (auto* group = rect.GetComponent<HorizontalLayoutGroup>(); group && group->enabled()) return group->PreferredSize();
  if (auto* label = rect.GetComponent<Label>(); label && label->enabled()) return label->PreferredSize();
  return rect.ComputeFrame().size;
}

}  // namespace shelter
