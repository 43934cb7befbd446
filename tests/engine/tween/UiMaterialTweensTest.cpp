// Shortcuts for the render and UI modules' types.
#include "TweenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TextReveal.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

namespace shelter::test {
namespace {

// Adds nothing to the base fixture; the separate name groups these tests.
class ShortcutTweens : public TweenFixture {};

TEST_F(ShortcutTweens, MaterialPropertiesReachTheirEnds) {
  auto material = std::make_shared<Material>("Trash");
  // Both properties start away from their end values, so the checks cannot pass without the
  // tweens.
  material->SetColor(Material::kEmissionColor, Color::Black());
  material->SetFloat(Material::kDirtAmount, 0.f);
  tween::MaterialColor(scene, material, Material::kEmissionColor, Color(1.f, 0.5f, 0.f, 1.f), 1.f);
  tween::MaterialFloat(scene, material, Material::kDirtAmount, 1.f, 1.f);
  Run(1.f);
  EXPECT_EQ(material->GetColor(Material::kEmissionColor), Color(1.f, 0.5f, 0.f, 1.f));
  EXPECT_FLOAT_EQ(material->GetFloat(Material::kDirtAmount), 1.f);
}

TEST_F(ShortcutTweens, AMaterialHighlightStoppedCompletingEndsOnItsStart) {
  auto material = std::make_shared<Material>("Trash");
  material->SetColor(Material::kEmissionColor, Color::Black());
  tween::MaterialColor(scene, material, Material::kEmissionColor, Color::White(), 1.f).SetLoops(6, LoopType::Yoyo);
  Run(2.5f);
  // A material belongs to no scene, so the scene is passed along to find its tweens. The kill
  // comes during the third of six loops and must jump to the end of the last one, which is back at
  // black and not at white.
  EXPECT_EQ(tween::Kill(scene, *material, true), 1);
  EXPECT_EQ(material->GetColor(Material::kEmissionColor), Color::Black());
}

TEST_F(ShortcutTweens, ATweenOfAReleasedMaterialEndsQuietly) {
  LogCapture log;
  auto material = std::make_shared<Material>("Gone");
  int completions = 0;
  Tween t = tween::MaterialFloat(scene, material, Material::kDirtAmount, 1.f, 1.f).OnComplete([&] { ++completions; });
  Run(0.25f);
  // This drops the test's own reference, and the tween must not hold one that keeps the material
  // alive. If it did, it would run on and report a completion.
  material.reset();
  Run(1.f);
  EXPECT_FALSE(t.IsActive());
  // The tween ends without completing, and without a log entry, since releasing a material during
  // a tween is no error.
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ShortcutTweens, UiValuesReachTheirEnds) {
  GameObject& o = Object("Panel");
  auto& rect = o.AddComponent<RectTransform>();
  auto& group = o.AddComponent<UIGroup>();
  GameObject& iconObject = Object("Icon", &o);
  iconObject.AddComponent<RectTransform>();
  auto& image = iconObject.AddComponent<Image>();
  GameObject& textObject = Object("Text", &o);
  textObject.AddComponent<RectTransform>();
  auto& label = textObject.AddComponent<Label>();
  // Starts at 0, so that reaching 1 shows the fade at work.
  group.alpha = 0.f;

  tween::Fade(group, 1.f, 1.f);
  tween::Fade(image, 0.25f, 1.f);
  tween::AnchorPos(rect, {0.f, 120.f}, 1.f);
  std::vector<std::string> typed;
  // The callback reads the label after the tween has written it, which records what a player would
  // see on each update.
  tween::Text(label, "+5 <sprite=0>", 1.f).OnUpdate([&] { typed.push_back(label.text); });
  Run(1.f);
  EXPECT_FLOAT_EQ(group.alpha, 1.f);
  EXPECT_FLOAT_EQ(image.color.a, 0.25f);
  EXPECT_EQ(rect.anchoredPosition, glm::vec2(0.f, 120.f));
  EXPECT_EQ(label.text, "+5 <sprite=0>");
  // Updates may repeat a text, so this checks only that each one is a proper cut: characters in
  // order and the sprite tag whole.
  for (const std::string& step : typed) EXPECT_EQ(step, RevealVisibleCharacters("+5 <sprite=0>", CountVisibleCharacters(step)));

  // The fade above left the alpha at 0.25. The colour tween has to change that channel too for the
  // comparison with red to hold.
  tween::GraphicColor(image, Color::Red(), 0.5f);
  Run(0.5f);
  EXPECT_EQ(image.color, Color::Red());
}

TEST_F(ShortcutTweens, ADestroyedUiComponentEndsItsTweenQuietly) {
  GameObject& o = Object("Panel");
  auto& group = o.AddComponent<UIGroup>();
  Tween t = tween::Fade(group, 0.f, 1.f);
  Run(0.25f);
  // Removes the component but keeps its object, so the tween has to follow the component's life
  // and not the object's.
  scene.Destroy(group);
  Run(1.f);
  EXPECT_FALSE(t.IsActive());
  // The object is still there to ask about, and no tween is left on it.
  EXPECT_EQ(tween::Kill(scene, o), 0);
}

}  // namespace
}  // namespace shelter::test
