#pragma once
// The process-wide frame hub: forwards the frame, late-frame and physics-step calls to
// whoever subscribes. Created once per process, before the first scene, on its own
// object that survives scene loads.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace shelter {
class Scene;
}

namespace shelter::game {

class Ticker final : public Component {
 public:
  ~Ticker() override;

  Multicast<> OnFrame;
  Multicast<> OnLateFrame;
  Multicast<> OnPhysicsStep;

  // The one ticker of the process; null until Create.
  static Ticker* Instance();
  // Makes the "Ticker" object and its component, once; later calls return the same one.
  static Ticker& Create(Scene& scene);

  void Update() override { OnFrame.Invoke(); }
  void LateUpdate() override { OnLateFrame.Invoke(); }
  void FixedUpdate() override { OnPhysicsStep.Invoke(); }
};

}  // namespace shelter::game
