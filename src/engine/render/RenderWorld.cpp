/*
 * Keeps the lists of enabled renderers and outlines and finds the outline that applies to a
 * renderer. Components add and remove themselves, and the slot stored in each one must match its
 * place in the list.
 */
#include "engine/render/RenderWorld.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

namespace shelter {
// Each item remembers its slot, so removal swaps the last item into it.
template <class T>
void RenderWorld::AddListed(std::vector<T*>& list, T& item) {
  // A new item's slot is 0, which may belong to another item, so the address is compared too.
  if (item.worldSlot_ < list.size() && list[item.worldSlot_] == &item) return;  // listed already
  item.worldSlot_ = list.size();
  list.push_back(&item);
}

template <class T>
void RenderWorld::RemoveListed(std::vector<T*>& list, T& item) {
  const std::size_t slot = item.worldSlot_;
  if (slot >= list.size() || list[slot] != &item) return;
  // Removing A from A, B, C leaves C, B with C's slot now 0.
  T* last = list.back();
  list[slot] = last;
  last->worldSlot_ = slot;
  list.pop_back();
}

void RenderWorld::Add(MeshRenderer& renderer) { AddListed(renderers_, renderer); }
void RenderWorld::Remove(MeshRenderer& renderer) { RemoveListed(renderers_, renderer); }
void RenderWorld::Add(Outline& outline) { AddListed(outlines_, outline); }
void RenderWorld::Remove(Outline& outline) { RemoveListed(outlines_, outline); }

const Outline* RenderWorld::OutlineOf(const MeshRenderer& renderer) const {
  if (outlines_.empty()) return nullptr;
  for (const GameObject* o = &renderer.gameObject(); o; o = o->parent()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      const auto* outline = dynamic_cast<const Outline*>(&o->component(i));
      // A disabled outline keeps its old slot number, so only the list entry proves it is listed.
      if (outline && outline->worldSlot_ < outlines_.size() && outlines_[outline->worldSlot_] == outline)
        return outline;
    }
  }
  return nullptr;
}

}  // namespace shelter
