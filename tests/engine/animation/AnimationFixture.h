#pragma once
// A character-like hierarchy (Root/Body/Arm) with an animation player on the root.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace shelter::test {

class AnimationFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.0625f;  // exact in binary

  AnimationFixture()
      : root(scene.CreateObject("Root")),
        body(scene.CreateObject("Body", &root)),
        arm(scene.CreateObject("Arm", &body)),
        player(root.AddComponent<AnimationPlayer>()) {}

  // A clip moving Body/Arm along x from `from` to `to` over `length` seconds.
  static std::shared_ptr<AnimationClip> ArmClip(const char* name, float from, float to, float length = 1.f,
                                                WrapMode mode = WrapMode::Loop) {
    auto clip = std::make_shared<AnimationClip>(name, length, mode);
    clip->AddPositionKey("Body/Arm", 0.f, {from, 0.f, 0.f});
    clip->AddPositionKey("Body/Arm", length, {to, 0.f, 0.f});
    return clip;
  }

  void Run(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }
  float ArmX() const { return arm.transform().localPosition().x; }

  Application app;
  Scene scene{app};
  GameObject& root;
  GameObject& body;
  GameObject& arm;
  AnimationPlayer& player;
};

}  // namespace shelter::test
