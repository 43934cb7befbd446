#pragma once
// A small bar over a junk while the hero works on it: it fills as the junk's health goes
// and is gone when the work stops or the junk is cleared, so a long piece of work shows
// how far along it is. It hangs upright at `height` metres above the junk, the same size
// whatever the junk's own rotation and scale.
#include "engine/core/Component.h"

namespace shelter {
class GameObject;
class Transform;
}  // namespace shelter

namespace shelter::game {

class InteractiveJunk;
class Junk;

class JunkWorkBar final : public Component {
 public:
  // Editor-set: the bar (authored inactive), the part whose x scale is the work done
  // (0 ... 1, growing from its own origin), and how high above the junk it hangs.
  GameObject* bar = nullptr;
  Transform* fill = nullptr;
  float height = 2.f;

  void Inject(Injector& in) override;
  void Start() override;
  void OnDestroy() override;

  bool Shown() const;
  // The share of the junk's health taken so far.
  float Filled() const { return filled; }

 private:
  void Show();
  void Hide();
  void Refresh();

  Junk* junk = nullptr;
  InteractiveJunk* interactiveJunk = nullptr;
  float filled = 0.f;
  bool subscribed = false;
};

}  // namespace shelter::game
