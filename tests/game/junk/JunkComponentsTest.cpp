/*
 * Checks junk components from three sides: the types and default field values the component
 * registry reports, the "junk" section of a state dump, and the distance kept by a static junk.
 * The registry test needs nothing but the five Register calls made in its fixture. The other two
 * build a JunkWorld over a temporary folder, create their objects inside the Start callback and
 * run a frame before they deal damage or measure.
 */
#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/buildings/WorldControlComponents.h"
#include "game/hero/HeroComponents.h"
#include "game/junk/JunkComponents.h"
#include "game/junk/JunkReward.h"
#include "game/junk/JunkTestWorld.h"
#include "game/junk/SimpleHeroJunkInteraction.h"

#include <gtest/gtest.h>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;

class JunkRegistryTest : public ::testing::Test {
 protected:
  JunkRegistryTest() {
    RegisterAnimationComponents(registry);
    RegisterAudioComponents(registry);
    RegisterHeroComponents(registry);
    RegisterJunkComponents(registry);
    RegisterWorldControlComponents(registry);
  }
  ComponentRegistry registry;
};

// The expected value is held as JSON so that one table can mix floats, integers, booleans, strings
// and arrays. Its JSON type also picks the comparison: 10.0 is compared with a tolerance, 5
// exactly.
struct DefaultCase {
  const char* type;
  const char* field;
  nlohmann::json value;
};

TEST_F(JunkRegistryTest, FieldsAndDefaultsAreTheComponentsOwn) {
  const std::vector<DefaultCase> cases{
      {"Junk", "maxHp", 10.0},
      {"Junk", "junkResourceAmount", 5},
      {"Junk", "guid", ""},
      {"InteractiveJunk", "interactDistance", 2.0},
      {"SimpleHeroJunkInteraction", "discreteDamageApplying", true},
      {"SimpleHeroJunkInteraction", "discreteDamageNomalizedTime", 0.5},
      {"UIInteractiveObjectActivator", "interactiveDistance", 3.0},
      {"UIInteractiveObjectActivator", "height", 1.0},
      {"UIInteractiveObjectActivator", "fadeDuration", 0.3},
      {"JunkToolsInfoView", "toolIcons", nlohmann::json::array()},
  };
  for (const DefaultCase& c : cases) {
    const ComponentTypeInfo* type = registry.Find(c.type);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer; the first
    // unregistered type ends the whole test.
    ASSERT_NE(type, nullptr) << c.type;
    const nlohmann::json defaults = type->Defaults();
    ASSERT_TRUE(defaults.contains(c.field)) << c.type << "." << c.field;
    // A float default widened to double is not the double literal: 0.3f becomes about 0.300000012,
    // which would fail an exact comparison with 0.3 but lies well within 1e-6.
    if (c.value.is_number_float()) {
      EXPECT_NEAR(defaults[c.field].get<double>(), c.value.get<double>(), 1e-6) << c.type << "." << c.field;
    } else {
      EXPECT_EQ(defaults[c.field], c.value) << c.type << "." << c.field;
    }
  }
  for (const char* type : {"SimpleHeroJunkInteraction", "HandGatheringInteraction"})
    EXPECT_NE(registry.Find(type)->fields.Find("heroAnimation"), nullptr) << type;
  EXPECT_NE(registry.Find("NiceUIWorldControlPanel")->fields.Find("scaleCurve"), nullptr);
  const FieldInfo* guid = registry.Find("Junk")->fields.Find("guid");
  ASSERT_NE(guid, nullptr);
  EXPECT_TRUE(guid->saveGuid);
  // These types are checked for registration alone; their fields and defaults are not compared.
  for (const char* type : {"InteractiveJunkOutline", "HandGatheringInteraction", "JunkReward", "JunkToolsInfo",
                           "WorldControlsContainer", "SimplePossibleActionIndicator", "NiceUIWorldControlPanel",
                           "SimpleUiControl", "InteractiveObjectPlaceholder"})
    EXPECT_NE(registry.Find(type), nullptr) << type;
}

TEST(JunkDumpTest, EveryJunkWithPathGuidHealthActivityPositionToolsAndReward) {
  TempFolder folder("junk-dump");
  JunkWorld world(folder.path());
  Junk* damaged = nullptr;
  Junk* cleared = nullptr;
  world.Start([&](JunkWorld& w) {
    GameObject& area = w.scene->CreateObject("Area");
    damaged = &w.AddJunk("Damaged", {10.f, 0.f, 0.f}, 8.f, [&](GameObject& o, InteractiveJunk& ij) {
      // Each tool gets its own child object and interaction. The dump lists tools in the order
      // they were pushed here, so swapping Saw and Hand would change the expected JSON.
      for (const HeroToolTypeId tool : {HeroToolTypeId::Saw, HeroToolTypeId::Hand}) {
        auto& work = w.scene->CreateObject("Work", &o).AddComponent<SimpleHeroJunkInteraction>();
        work.tool = tool;
        ij.heroInteractions.push_back(&work);
      }
      o.AddComponent<JunkReward>().RewardAmount = InventoryItem(0, 7);
    }, &area);
    // The empty setup callback leaves this junk without interactions or a reward, which gives the
    // empty tools array and the null reward in the dump.
    cleared = &w.AddJunk("Cleared", {20.f, 0.f, 0.f}, 3.f, {}, &area);
  });
  world.Frame();
  // 8 minus 2.5 leaves 5.5, exact in binary, so the JSON can be compared for equality. The 5 dealt
  // to the other junk exceeds its 3, so it stops at 0 and is switched off, yet it still appears in
  // the dump.
  damaged->Damage(2.5f);
  cleared->Damage(5.f);
  StateDump dump;
  RegisterJunkDumpSections(dump);
  const StateDump::Json junk = dump.Write(*world.scene)["junk"];
  ASSERT_EQ(junk.size(), 2u);
  // The JSON library reads a brace list as an object when every element is a pair starting with a
  // string, so the reward becomes an object while {"Saw", "Hand"} stays an array.
  EXPECT_EQ(junk[0], (StateDump::Json{{"path", "Area/Damaged"}, {"guid", "Damaged"}, {"hp", 5.5},
                                      {"maxHp", 8.0}, {"active", true}, {"position", {10.0, 0.0, 0.0}},
                                      {"tools", {"Saw", "Hand"}}, {"reward", {{"type", 0}, {"count", 7}}}}));
  EXPECT_EQ(junk[1], (StateDump::Json{{"path", "Area/Cleared"}, {"guid", "Cleared"}, {"hp", 0.0},
                                      {"maxHp", 3.0}, {"active", false}, {"position", {20.0, 0.0, 0.0}},
                                      {"tools", StateDump::Json::array()}, {"reward", nullptr}}));
}

TEST(JunkStaticTest, StaticJunkMeasuresFromWhereItRegistered) {
  TempFolder folder("junk-static");
  JunkWorld world(folder.path());
  Junk* junk = nullptr;
  world.Start([&](JunkWorld& w) {
    junk = &w.AddJunk("Heap", {1.f, 0.f, 0.f});
    junk->gameObject().isStatic = true;
  });
  world.Steer(true);
  world.Frame();
  auto* interactive = junk->GetComponent<InteractiveJunk>();
  // Moving a static junk does not change its measured distance: it still counts from (1, 0, 0),
  // one unit from the hero, not from the new position.
  junk->transform().SetPosition({50.f, 0.f, 0.f});
  EXPECT_FLOAT_EQ(interactive->Distance(*world.hero), 1.f);
  // Switching the object off and on registers it again, and that is when the new position is
  // picked up, so the distance becomes 50.
  junk->gameObject().SetActive(false);
  junk->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(interactive->Distance(*world.hero), 50.f);
}

}  // namespace
}  // namespace shelter::game
