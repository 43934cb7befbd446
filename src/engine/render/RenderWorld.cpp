#include "engine/render/RenderWorld.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

#include <algorithm>

namespace shelter {
namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
}  // namespace

void RenderWorld::Add(MeshRenderer& renderer) { AddOnce(renderers_, renderer); }
void RenderWorld::Remove(MeshRenderer& renderer) { std::erase(renderers_, &renderer); }
void RenderWorld::Add(Outline& outline) { AddOnce(outlines_, outline); }
void RenderWorld::Remove(Outline& outline) { std::erase(outlines_, &outline); }

const Outline* RenderWorld::OutlineOf(const MeshRenderer& renderer) const {
  if (outlines_.empty()) return nullptr;
  for (const GameObject* o = &renderer.gameObject(); o; o = o->parent()) {
    for (const Outline* outline : outlines_)
      if (&outline->gameObject() == o) return outline;
  }
  return nullptr;
}

}  // namespace shelter
