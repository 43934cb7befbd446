#include "game/junk/JunkWorkBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/Junk.h"

#include <algorithm>

namespace shelter::game {

void JunkWorkBar::Inject(Injector& in) {
  in.Optional(junk);
  in.Optional(interactiveJunk);
}

void JunkWorkBar::Start() {
  if (!junk || !interactiveJunk || !bar || !fill) {
    Log::Errorf("{} \"{}\" needs a Junk, an InteractiveJunk, a bar and a fill; it shows nothing", TypeName(),
                gameObject().path());
    return;
  }
  interactiveJunk->InteractionStarted.Add(this, &JunkWorkBar::Show);
  interactiveJunk->InteractionStoped.Add(this, &JunkWorkBar::Hide);
  junk->DamageRecived.Add(this, &JunkWorkBar::Refresh);
  subscribed = true;
  bar->SetActive(false);
}

void JunkWorkBar::OnDestroy() {
  if (!subscribed) return;
  // The junk and its interaction side belong to the same junk object as this component.
  interactiveJunk->InteractionStarted.Remove(this, &JunkWorkBar::Show);
  interactiveJunk->InteractionStoped.Remove(this, &JunkWorkBar::Hide);
  junk->DamageRecived.Remove(this, &JunkWorkBar::Refresh);
}

bool JunkWorkBar::Shown() const { return bar && bar->activeSelf(); }

void JunkWorkBar::Show() {
  Transform& t = bar->transform();
  // Upright over the junk and of its authored size, however the junk is turned or scaled.
  t.SetPositionAndRotation(transform().position() + glm::vec3(0.f, height, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
  const glm::vec3 parent = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.f);
  t.SetLocalScale(glm::vec3(1.f / std::max(parent.x, 1e-3f), 1.f / std::max(parent.y, 1e-3f),
                            1.f / std::max(parent.z, 1e-3f)));
  bar->SetActive(true);
  Refresh();
}

void JunkWorkBar::Hide() { bar->SetActive(false); }

void JunkWorkBar::Refresh() {
  filled = std::clamp(1.f - junk->healthFactor(), 0.f, 1.f);
  // A zero scale would collapse the fill's matrix; a sliver reads as empty.
  glm::vec3 s = fill->localScale();
  s.x = std::max(filled, 1e-3f);
  fill->SetLocalScale(s);
  if (junk->HP() <= 0.f) Hide();
}

}  // namespace shelter::game
