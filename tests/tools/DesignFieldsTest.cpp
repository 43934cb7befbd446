// `shelter-design fields`: what a designer may write on a component, read from the registry
// the game loads scenes with.
#include "DesignToolFixture.h"

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

#include <gmock/gmock.h>

namespace shelter::design::test {
namespace {

using ::testing::HasSubstr;

// The expected lines are built from the registry itself, so a newly registered type or field is
// checked here without a change to the test.
TEST(DesignFieldsTest, EveryRegisteredTypeListsEachOfItsFields) {
  const ComponentRegistry& registry = ToolRegistry();
  const DesignRun list = DesignToolTest::Run({"fields"});
  ASSERT_EQ(list.status, 0) << list.err;
  const std::vector<std::string> names = registry.Names();
  // Keeps the loop below from passing on a registry that holds hardly anything.
  ASSERT_GT(names.size(), 50u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_THAT(list.out, HasSubstr(name + "\n"));
    const DesignRun run = DesignToolTest::Run({"fields", name});
    ASSERT_EQ(run.status, 0) << run.err;
    const ComponentTypeInfo* type = registry.Find(name);
    ASSERT_NE(type, nullptr);
    // The pattern begins with a line break and two spaces, so the field has to open its own line,
    // and it stops before the default's value, which only the planted type below pins down.
    for (const FieldInfo& field : type->fields.all())
      EXPECT_THAT(run.out, HasSubstr("\n  " + field.name + ": " + field.codec->Expected() + "; default ")) << field.name;
  }
  // The components a level is made of say what their fields mean.
  const DesignRun level = DesignToolTest::Run({"fields", "GameLevel"});
  EXPECT_THAT(level.out, HasSubstr("  LevelIndex: an integer"));
  EXPECT_THAT(level.out, HasSubstr("the level's number"));
  EXPECT_THAT(DesignToolTest::Run({"fields", "Junk"}).out, HasSubstr("a save guid"));
}

// Two fields with known defaults, one registered with a meaning and one without, so both forms of
// a table entry can be compared as exact text.
class Planted : public Component {
 public:
  int plantedDepth = 7;
  float unexplained = 0.5f;
};

DesignRun RunWith(const ComponentRegistry& registry, std::vector<std::string> args) {
  return DesignToolTest::Run(registry, std::move(args));
}

TEST(DesignFieldsTest, APlantedFieldShowsWithItsTypeDefaultAndMeaning) {
  ComponentRegistry registry;
  // A registry local to the test keeps Planted out of the shared one.
  registry.Add<Planted>()
      .Field("plantedDepth", &Planted::plantedDepth, "how deep the planted thing sits")
      .Field("unexplained", &Planted::unexplained);
  const DesignRun run = RunWith(registry, {"fields", "Planted"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("Planted (2 fields)"));
  // The range is that of a 32-bit int, and the meaning follows on a line of its own, indented by
  // six spaces.
  EXPECT_THAT(run.out, HasSubstr("  plantedDepth: an integer from -2147483648 to 2147483647; default 7\n"
                                 "      how deep the planted thing sits\n"));
  EXPECT_THAT(run.out, HasSubstr("  unexplained: a number; default 0.5\n      (no meaning written yet)\n"));
  EXPECT_THAT(RunWith(registry, {"fields"}).out, HasSubstr("Planted\n"));

  // One letter is missing from the name: an unknown type gives status 2 and a message on err.
  const DesignRun unknown = RunWith(registry, {"fields", "Plantd"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, HasSubstr("no component type \"Plantd\""));
}

}  // namespace
}  // namespace shelter::design::test
