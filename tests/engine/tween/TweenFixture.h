#pragma once
// A scene to run tweens in, stepped by fixed frames.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace shelter::test {

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.0625f;  // exact in binary, so frame sums land on whole seconds

  // Runs whole frames covering `seconds`.
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }
  TweenSystem& system() { return tween::SystemOf(scene); }
  GameObject& Object(const char* name = "Target", GameObject* parent = nullptr) {
    return scene.CreateObject(name, parent);
  }

  Application app;
  Scene scene{app};
};

}  // namespace shelter::test
