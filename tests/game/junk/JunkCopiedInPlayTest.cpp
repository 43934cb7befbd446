// A bundled junk template copied into the running shelter (as a level script or a designer
// spawning junk would) is a whole junk: its parts find their own junk through its context,
// not the scene's, and two copies do not share one.
#include "app/AppPaths.h"
#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFile.h"
#include "game/root/GameStartup.h"
#include "game/junk/GrassJunkAnimation.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/Junk.h"
#include "game/junk/JunkTestWorld.h"

#include <gtest/gtest.h>

namespace shelter::game {
namespace {

TEST(JunkCopiedInPlayTest, EachCopyOfABundledJunkWorksOnItsOwnJunk) {
  testing::TempFolder folder{"junk-copies"};
  Application application;
  application.persistentDataPath = folder.path();
  Scene scene(application);
  OnProcessStart(scene);
  auto file = SceneFile::Load(app::SharedRegistry(), app::DefaultScenePath());
  StartMainScene(scene, [&] { file->Build(scene); });
  scene.Frame(1.f / 60.f);

  const Prefab* grass = file->FindTemplate("Junk.Grass");
  ASSERT_NE(grass, nullptr);
  GameObject& a = scene.Instantiate(*grass);
  GameObject& b = scene.Instantiate(*grass);
  a.transform().SetPosition({40.f, 0.f, 40.f});
  b.transform().SetPosition({-40.f, 0.f, 40.f});
  scene.Frame(1.f / 60.f);

  Junk* junkA = a.GetComponent<Junk>();
  ASSERT_NE(junkA, nullptr);
  junkA->Damage(junkA->MaxHP() / 2.f);
  scene.Frame(1.f / 60.f);

  auto dirt = [](GameObject& copy) {
    const MeshRenderer* renderer = copy.GetComponent<GrassJunkAnimation>()->dirtRenderer;
    return renderer->sharedMaterial()->GetFloat("_Transparency");
  };
  EXPECT_FLOAT_EQ(dirt(a), 0.5f);
  EXPECT_FLOAT_EQ(dirt(b), 0.f);
  EXPECT_EQ(b.GetComponent<Junk>()->HP(), b.GetComponent<Junk>()->MaxHP());
  scene.UnloadMain();
}

}  // namespace
}  // namespace shelter::game
