#include "game/utilities/CustomMathUtilities.h"
#include "game/utilities/EventEffectBase.h"

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

namespace shelter::game {
namespace {

TEST(CustomMathUtilitiesTest, NoZMatrixDropsTheVerticalComponentAndIsACopy) {
  CustomMathUtilities::Build();
  glm::mat4 m = CustomMathUtilities::NoZMatrix();
  const glm::vec4 v = m * glm::vec4(3, 4, 5, 0);
  EXPECT_EQ(v, glm::vec4(3, 0, 5, 0));
  m[1][1] = 7;  // changing the copy leaves the shared matrix alone
  EXPECT_EQ(CustomMathUtilities::NoZMatrix()[1][1], 0.f);
}

struct CountingEffect : EventEffectBase {
  CountingEffect() { InitializeContext(); }
  EffectsContext GenerateContextScheme() override {
    return EffectsContext({{"target", std::any(42), std::type_index(typeid(int))}});
  }
  void ApplyToContext() override { ++applied; }
  int applied = 0;
};

TEST(EventEffectBaseTest, ContextComesFromTheSchemeAtConstruction) {
  CountingEffect e;
  ASSERT_EQ(e.Context().Value().size(), 1u);
  EXPECT_EQ(e.Context().Value()[0].name, "target");
  EXPECT_EQ(std::any_cast<int>(e.Context().Value()[0].elementReference), 42);
  EXPECT_TRUE(e.EffectName().empty());
}

}  // namespace
}  // namespace shelter::game
