#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace shelter {

void Canvas::OnEnable() {
  if (!rectTransform()) Log::Warningf("Canvas '{}' has no RectTransform; it shows nothing", gameObject().path());
  scene().System<CanvasSystem>().Register(*this);
  // A canvas is useless without pointer input, so the first one brings the event system.
  scene().System<EventSystem>();
}

void Canvas::OnDisable() {
  if (auto* system = scene().FindSystem<CanvasSystem>()) system->Unregister(*this);
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace shelter
